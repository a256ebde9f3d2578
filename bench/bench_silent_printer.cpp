// How long each routine of the printer link takes when the printer does not
// answer, on the network (loopback TCP) and on a serial line (a
// pseudo-terminal), both served by the printer emulator with its silence
// fault, and on USB over a bus that lets every read wait out its time-out as
// a silent device does (USB-sim). Each row names the routine and the port;
// bound_ms is the time the routine's own pauses add up to, measured_ms what
// one call took (wall clock, mean). A routine stays within its bound on every
// port when measured_ms is at most a few milliseconds above bound_ms.
//
//   build/bench/bench_silent_printer --benchmark_counters_tabular=true
#include "CmdKey.h"
#include "CmdKeyCall.h"
#include "CmdText.h"
#include "DevNewPrt.h"
#include "EmulatedPrinter.h"
#include "Global.h"
#include "ParaBlock.h"
#include "PortSetting.h"
#include "PrinterEmulator.h"
#include "PrinterLib.h"
#include "UsbBus.h"

#include <benchmark/benchmark.h>
#include <libusb.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

// One printer on the bus that takes every byte and answers nothing: each
// read waits out its time-out, as libusb does for a silent device.
class SilentUsbBus : public platform::UsbBus {
public:
    std::vector<std::vector<platform::UsbAltSettingInfo>> devices() override {
        return {{{0, 0, 7, {{0x02, LIBUSB_TRANSFER_TYPE_BULK, 64}, {0x81, LIBUSB_TRANSFER_TYPE_BULK, 64}}}}};
    }
    int open(std::size_t) override { return 0; }
    int claim(int) override { return 0; }
    int setAltSetting(int, int) override { return 0; }
    void release(int) override {}
    void close() override {}
    int bulkTransfer(std::uint8_t endpoint, std::uint8_t*, int length, int* transferred,
                     unsigned timeoutMs) override {
        if (!(endpoint & 0x80)) {
            *transferred = length;
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        *transferred = 0;
        return LIBUSB_ERROR_TIMEOUT;
    }
};

// A printer of the emulator that takes every byte and answers nothing, with
// the port open through the dispatch and a device object on the same port.
class SilentPrinter {
public:
    explicit SilentPrinter(const std::string& transport) {
        EmulatorFaults faults;
        faults.silent = true;
        emulator.setFaults(faults);
        emulator.setResponder(&printer);
        if (transport == "NET") {
            const int port = emulator.startTcp();
            gPortName = QStringLiteral("NET,127.0.0.1,%1").arg(port);
        } else if (transport == "USB-sim") {
            usb.emplace([] { return std::make_unique<SilentUsbBus>(); });
            gPortName = QStringLiteral("USB");
        } else {
            platform::SetComDevicePath(9, emulator.startPty());
            gPortName = QStringLiteral("COM9,115200,n,8,1,n");
        }
        gPrinterProtocol = 0;
        gSdkPrinterModel = QStringLiteral("BENCH");
        gDebugMode = false;
        PrtPrinterCreator(gSdkPrinterModel);
        open = PrtPortOpen(gPortName) == 0;
        device.SetPrtLanguage(0);
        device.PortSetting = gPortName;
    }
    ~SilentPrinter() {
        PrtPortClose();
        PrtPrinterDestroy();
        emulator.stop();
        platform::ClearComDevicePaths();
    }
    SilentPrinter(const SilentPrinter&) = delete;
    SilentPrinter& operator=(const SilentPrinter&) = delete;

    EmulatedPrinter printer;
    PrinterEmulator emulator;
    std::optional<platform::ScopedUsbBus> usb;
    TDevNewPrt device;
    bool open = false;
};

struct Routine {
    const char* name;
    int boundMs; // the routine's own pauses for a printer that stays silent
    std::function<void(SilentPrinter&)> call;
};

const Routine kRoutines[] = {
    {"CmdGetVal", 50,
     [](SilentPrinter&) {
         QString text;
         CmdGetVal("\"wifi_version\"", text);
     }},
    {"CmdSetValAck", 80, [](SilentPrinter&) { CmdSetValAck("\"wifi_mode\"", -1, "1", 0); }},
    {"CmdGetValTextRetry(100)", 500,
     [](SilentPrinter&) {
         QString text;
         CmdGetValTextRetry("\"wifi_version\"", 100, text);
     }},
    {"CmdSendLineReadAnsi", 300,
     [](SilentPrinter&) {
         QString text;
         CmdSendLineReadAnsi("~!T", 0, text);
     }},
    {"KeyGetByte", 50,
     [](SilentPrinter&) {
         std::uint8_t value = 0;
         KeyGetByte(1, 312, value);
     }},
    {"KeyCallReadSetAck", 250,
     [](SilentPrinter&) {
         bool done = false;
         int status = 0;
         KeyCallReadSetAck(2, done, false, 400, 0, status);
     }},
    {"KeyReadAckByte", 250,
     [](SilentPrinter&) {
         bool done = false;
         std::uint8_t value = 0;
         KeyReadAckByte(2, done, false, value);
     }},
    {"TDevNewPrt.ReadKeyAck", 250,
     [](SilentPrinter& p) {
         int status = 0;
         p.device.ReadKeyAck(400, 1, status);
     }},
    {"TDevNewPrt.SetKeyByteAck", 100, [](SilentPrinter& p) { p.device.SetKeyByteAck(1, 203, 1); }},
    {"TDevNewPrt.GetKeyString(100)", 100,
     [](SilentPrinter& p) {
         int status = 0;
         QString text;
         p.device.GetKeyString(1, 124, 32, status, 100, text);
     }},
    {"TDevNewPrt.GetMachineCode", 50,
     [](SilentPrinter& p) {
         bool ok = false;
         QString code;
         p.device.GetMachineCode(ok, 0, code);
     }},
    {"TDevNewPrt.GetVal", 2100,
     [](SilentPrinter& p) {
         QString text;
         p.device.GetVal("\"wifi_version\"", text);
     }},
    {"EscReadParaBlock", 750,
     [](SilentPrinter&) {
         // The block routines open the port themselves.
         PrtPortClose();
         BArr block;
         QString result;
         EscReadParaBlock(block, result);
         PrtPortOpen(gPortName);
     }},
};

void RunSilent(benchmark::State& state, const Routine& routine, const std::string& transport) {
    SilentPrinter printer(transport);
    if (!printer.open) {
        state.SkipWithError("the emulator's port did not open");
        return;
    }
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        routine.call(printer);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        totalMs += spent.count() * 1000;
    }
    state.counters["bound_ms"] = routine.boundMs;
    state.counters["measured_ms"] = totalMs / static_cast<double>(state.iterations());
}

const bool kRegistered = [] {
    for (const Routine& routine : kRoutines) {
        for (const char* transport : {"NET", "COM", "USB-sim"}) {
            const std::string name = std::string("Silent/") + routine.name + "/" + transport;
            benchmark::RegisterBenchmark(name.c_str(), RunSilent, routine, std::string(transport))
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(routine.boundMs >= 1000 ? 2 : 5);
        }
    }
    return true;
}();

} // namespace
