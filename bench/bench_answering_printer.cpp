// How long the printer link's readers take when the printer answers at once,
// on the network (loopback TCP to the printer emulator): a getval, a line
// with a text answer, and the ZW-K655 Wi-Fi window's read (the do that makes
// the printer gather its values, the poll round for its verdict, then the
// eight values one getval each). Each row names the routine; bound_ms is the
// time its own pauses add up to, measured_ms what one call took (wall clock,
// mean) and ratio the one over the other, which stays close to 1 when an
// answer costs nothing beyond the silence that tells it is whole.
//
// An answer of unknown length ends with two silences: the port read's own gap
// after the last byte, then the reader's look for a further piece.
//
//   build/bench/bench_answering_printer --benchmark_counters_tabular=true
#include "AnswerRead.h"
#include "BenchProgramFolder.h"
#include "CmdText.h"
#include "DialogFactory.h"
#include "EmulatedFrames.h"
#include "EmulatedPrinter.h"
#include "FormMain_Mobile.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PortSession.h"
#include "PrinterEmulator.h"
#include "PrinterLib.h"
#include "PrinterPort.h"
#include "ProgramMain.h"
#include "WifiTextProtocol.h"
#include "WirelessDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

constexpr int kAnswerEndMs = platform::PrinterPort::kGapMs + kAnswerGapMs;
// The Wi-Fi window waits one poll round before it reads the verdict.
constexpr int kPollRoundMs = 1000;
constexpr int kWifiValues = 8;

const char* const kLine = "! U1 getvar \"device.languages\"";

// The program started on a copy of its files with one ZW-K655 on the
// emulator's port, selected; the printer answers getvals, the line and the
// Wi-Fi text commands.
class AnsweringPrinter {
public:
    AnsweringPrinter() {
        printer.addProtocol(&wifi);
        printer.setRawAnswer(TextBytes(std::string(kLine) + "\r\n"), TextBytes("\"zpl,epl\""));
        wifi.holdStationValues();
        wifi.setVerdict("OK");
        emulator.setResponder(&printer);
        const int port = emulator.startTcp();
        folder.writeFile("PrinterList.txt",
                         QStringLiteral("\r\nZW-K655|NET|NET,127.0.0.1,%1|\r\n").arg(port).toUtf8());
        folder.writeFile("CurrentPrinter.ini", "[CurrentIndex]\r\nIndex=0\r\n");
        RegisterWirelessDialogs();
        windows = StartProgram();
        windows->Main->show();
        QCoreApplication::processEvents();
        started = port > 0 && gPortName.endsWith(QString::number(port));
    }
    ~AnsweringPrinter() {
        windows.reset();
        emulator.stop();
    }
    AnsweringPrinter(const AnsweringPrinter&) = delete;
    AnsweringPrinter& operator=(const AnsweringPrinter&) = delete;

    EmulatedPrinter printer;
    WifiTextProtocol wifi;
    PrinterEmulator emulator;
    BenchProgramFolder folder;
    BoxTestHook boxes;
    std::unique_ptr<ProgramWindows> windows;
    bool started = false;
};

// The K655 window's read button, as the user presses it. The printer gives
// its verdict as soon as it has the do, so it waits for the window's poll.
// False when the values did not all arrive.
bool ReadK655Window(AnsweringPrinter& p) {
    std::unique_ptr<QDialog> dialog =
        DialogFactory::instance().create(QStringLiteral("TfrmWifiSetting_Mobile_ZW_K655"));
    if (!dialog)
        return false;
    dialog->show();
    std::thread verdict([&p] {
        if (const auto answer = p.wifi.endOfPollRound())
            p.emulator.send(*answer);
    });
    dialog->findChild<QPushButton*>(QStringLiteral("btnRead"))->click();
    verdict.join();
    return p.boxes.count() == 0 &&
           dialog->findChild<QLineEdit*>(QStringLiteral("Edit3"))->text() == "192.168.1.20";
}

struct Routine {
    const char* name;
    int boundMs; // the routine's own pauses for a printer that answers at once
    std::function<bool(AnsweringPrinter&)> call;
};

const Routine kRoutines[] = {
    {"CmdGetVal", kAnswerEndMs,
     [](AnsweringPrinter&) {
         QString text;
         CmdGetVal("\"wifi_version\"", text);
         return text == "V1.2";
     }},
    {"CmdSendLineReadText", kAnswerEndMs,
     [](AnsweringPrinter&) {
         QString text;
         CmdSendLineReadText(kLine, 100, text);
         return text == "\"zpl,epl\"";
     }},
    {"K655 Wi-Fi read", kPollRoundMs + (1 + kWifiValues) * kAnswerEndMs, ReadK655Window},
};

void RunAnswering(benchmark::State& state, const Routine& routine) {
    AnsweringPrinter printer;
    if (!printer.started) {
        state.SkipWithError("the program did not select the emulated printer");
        return;
    }
    // Open for the whole run, as a window holds it for its exchange.
    PortSession port(PortSession::kOnceOpened);
    if (!port.open()) {
        state.SkipWithError("the emulator's port did not open");
        return;
    }
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool answered = routine.call(printer);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        totalMs += spent.count() * 1000;
        if (!answered) {
            state.SkipWithError("the answer did not come whole");
            return;
        }
    }
    const double measured = totalMs / static_cast<double>(state.iterations());
    state.counters["bound_ms"] = routine.boundMs;
    state.counters["measured_ms"] = measured;
    state.counters["ratio"] = measured / routine.boundMs;
}

const bool kRegistered = [] {
    for (const Routine& routine : kRoutines)
        benchmark::RegisterBenchmark((std::string("Answering/") + routine.name + "/NET").c_str(),
                                     RunAnswering, routine)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(routine.boundMs >= 1000 ? 3 : 20);
    return true;
}();

} // namespace
