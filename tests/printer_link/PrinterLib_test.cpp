// The three library units and the port dispatch over fake libraries that
// record every call, with a fake clock that records every pause.
#include "Clock.h"
#include "Global.h"
#include "PortResult.h"
#include "PrinterLib.h"
#include "PrinterLibCpcl.h"
#include "PrinterLibEsc.h"
#include "PrinterLibTspl.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using platform::PrinterHandle;

namespace {

using CallLog = std::vector<std::string>;

// A port library that logs "<name>:<call>" and answers from scripts.
class RecordingPortLibrary : public platform::PortLibraryApi {
public:
    // Holds the log by reference, so the log must outlive the library. Several libraries can share
    // one log, which then shows the order of calls across them.
    RecordingPortLibrary(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}

    std::deque<int> openResults; // 0 once the script runs out
    // One scripted answer. The count may be larger than the size asked for, to play a library that
    // claims too much.
    struct Read {
        int result;
        std::int32_t count;
    };
    std::deque<Read> reads; // nothing (0, count 0) once the script runs out

    // Handles are numbered from 1 within each library, so none is null and a later destroy can be
    // matched to its creation.
    int PrinterCreator(PrinterHandle* handle, const QString& model) override {
        log("PrinterCreator " + model.toStdString());
        *handle = reinterpret_cast<PrinterHandle>(++made_);
        return 0;
    }
    // Logs the handle's number, which tells whether the old object or its replacement was
    // destroyed.
    int PrinterDestroy(PrinterHandle* handle) override {
        log("PrinterDestroy " + std::to_string(reinterpret_cast<std::uintptr_t>(*handle)));
        return 0;
    }
    int PortOpen(PrinterHandle, const QString& setting) override {
        log("PortOpen " + setting.toStdString());
        return next(openResults);
    }
    int PortClose(PrinterHandle) override { return log("PortClose"), 0; }
    int WriteData(PrinterHandle, const std::uint8_t*, std::int32_t length) override {
        return log("WriteData " + std::to_string(length)), 0;
    }
    int ReadData(PrinterHandle, std::uint8_t* buffer, std::int32_t size, std::int32_t* count) override {
        log("ReadData " + std::to_string(size));
        return scripted(buffer, size, count);
    }
    // Logs the wait as well, so the retry rows can prove that the pause is handed to the library.
    // It draws on the same script as ReadData.
    int ReadDataWithin(PrinterHandle, std::uint8_t* buffer, std::int32_t capacity, std::uint8_t,
                       std::int32_t waitMs, std::int32_t* count) override {
        log("ReadData " + std::to_string(capacity) + " within " + std::to_string(waitMs));
        return scripted(buffer, capacity, count);
    }
    int ReadDataEOF(PrinterHandle, std::uint8_t*, std::int32_t, std::int32_t capacity, std::uint8_t,
                    std::uint8_t endByte, std::int32_t* count) override {
        log("ReadDataEOF " + std::to_string(capacity) + " " + std::to_string(endByte));
        *count = 0;
        return 0;
    }
    int PrintTextS(PrinterHandle, const QString& text) override {
        return log("PrintTextS " + text.toStdString()), 0;
    }
    int SetAlign(PrinterHandle, std::int32_t value) override {
        return log("SetAlign " + std::to_string(value)), 0;
    }
    int DefineNVImage(PrinterHandle, const QString&, std::int32_t, std::uint8_t) override {
        return log("DefineNVImage"), 0;
    }
    int PrintNVImage(PrinterHandle, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
        return log("PrintNVImage"), 0;
    }
    int DefineNVImageCompatible(PrinterHandle, const QStringList&, std::int32_t count) override {
        return log("DefineNVImageCompatible " + std::to_string(count)), 0;
    }
    int PrintNVImageCompatible(PrinterHandle, std::int32_t number, std::int32_t mode) override {
        return log("PrintNVImageCompatible " + std::to_string(number) + " " + std::to_string(mode)), 0;
    }

    // Runs after a read has filled the buffer and the count but before it returns, so a test can
    // change global state between two reads.
    std::function<void()> afterRead;

private:
    // Copies no more than size bytes but reports the scripted count as it is. With {0, 500} and a
    // size of 6 it writes 6 bytes and claims 500, leaving it to the caller to limit the count.
    int scripted(std::uint8_t* buffer, std::int32_t size, std::int32_t* count) {
        const Read read = reads.empty() ? Read{0, 0} : reads.front();
        if (!reads.empty())
            reads.pop_front();
        for (std::int32_t i = 0; i < std::min(read.count, size); ++i)
            buffer[i] = static_cast<std::uint8_t>(filled_++);
        *count = read.count;
        if (afterRead)
            afterRead();
        return read.result;
    }
    void log(const std::string& call) { log_.push_back(name_ + ":" + call); }
    // Takes the next scripted answer, or 0 when none is left. A test that expects a failure on a
    // later call must therefore script that call too.
    static int next(std::deque<int>& script) {
        const int value = script.empty() ? 0 : script.front();
        if (!script.empty())
            script.pop_front();
        return value;
    }

    std::string name_;
    CallLog& log_;
    std::uintptr_t made_ = 0;
    // Runs on across reads, so the bytes of two reads form one rising sequence and a gap or an
    // overlap shows.
    std::uint8_t filled_ = 0;
};

// The log is declared before the libraries, so it is built first and destroyed last, as their
// references to it need.
struct World {
    CallLog log;
    RecordingPortLibrary esc{"esc", log};
    RecordingPortLibrary cpcl{"cpcl", log};
    RecordingPortLibrary tspl{"tspl", log};
    platform::FakeClock clock;
    // Larger than the biggest read in the table, 256, so the last byte keeps its 0xEE unless
    // something writes too far.
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(300, 0xEE);
    std::int32_t count = -1;
};

// One row: global settings, preparation, the call under test, and what it must log and return.
// Calls made by arrange are not part of the expected list.
struct DispatchCase {
    const char* name;
    int protocol;
    const char* portName;                // gPortName
    const char* sdkModel;                // gSdkPrinterModel
    std::function<void(World&)> arrange; // runs before the log is cleared
    std::function<int(World&)> act;
    CallLog calls;
    int result;
    // Empty in every row: waiting for data is left to the library's timed read, so the clock must
    // record no pause.
    std::vector<int> sleeps;
    std::int32_t count = -1; // checked when not -1
};

// gtest finds this by its name and uses it to print a parameter, which otherwise would appear as a
// dump of raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* os) {
    *os << c.name;
}

int readRetry(World& w, int size, int tries, int delay) {
    return PrtReadDataRetry(w.buffer.data(), size, w.count, tries, delay);
}

// Protocol 0 goes to the ESC/POS library and 3 to CPCL, while 1, 2 and 4 go to TSPL. Rows without
// a model keep the object that arrange made, since the dispatch's open remakes it only when
// gSdkPrinterModel is set.
const DispatchCase kCases[] = {
    {"open without a printer object makes no library call",
     0,
     "USB",
     "",
     nullptr,
     [](World&) { return PrtPortOpen("USB"); },
     {},
     platform::kPortNoPrinter,
     {}},
    {"CPCL and TSPL opens without an object too",
     3,
     "USB",
     "",
     nullptr,
     [](World&) { return CpclPortOpen("USB") + TsplPortOpen("COM1,9600,n,8,1,n") + TsplPortOpen("USB"); },
     {},
     3 * platform::kPortNoPrinter,
     {}},
    {"write, read and close without an object answer -6 and never reach the library",
     1,
     "USB",
     "",
     nullptr,
     [](World& w) -> int {
         // A local count, so the world's own stays at -1.
         std::int32_t count = 0;
         // The Prt calls go by protocol 1 to the TSPL unit and the Esc calls straight to theirs,
         // so one row covers both ways in.
         const int results[] = {PrtWriteData(w.buffer.data(), 4),
                                PrtReadData(w.buffer.data(), 4, count),
                                PrtReadDataEOF(w.buffer.data(), 0, 4, 0, 13, count),
                                PrtPortClose(),
                                EscSetAlign(1),
                                EscPrintTextS("x"),
                                EscPrinterDestroy()};
         // Returns the first answer that differs, so a failure shows the wrong value instead of a
         // plain mismatch.
         for (const int result : results)
             if (result != platform::kPortNoPrinter)
                 return result;
         return platform::kPortNoPrinter;
     },
     {},
     platform::kPortNoPrinter,
     {}},
    {"the dispatch's open remakes the object of the selected model",
     3,
     "USB",
     "RP4",
     nullptr,
     [](World&) { return PrtPortOpen("USB"); },
     {"cpcl:PrinterCreator RP4", "cpcl:PortOpen USB"},
     0,
     {}},
    {"a creator destroys the object it replaces",
     0,
     "USB",
     "",
     [](World&) { PrtPrinterCreator("A"); },
     [](World&) { return PrtPrinterCreator("B"); },
     {"esc:PrinterDestroy 1", "esc:PrinterCreator B"},
     0,
     {}},
    {"ESC/POS passes 5 back",
     0,
     "USB",
     "",
     [](World& w) {
         // Without this object the open would end in kPortNoPrinter before it reached the script.
         EscPrinterCreator("M");
         w.esc.openResults = {5};
     },
     [](World&) { return PrtPortOpen("USB"); },
     {"esc:PortOpen USB"},
     5,
     {}},
    {"CPCL passes 5 back",
     3,
     "USB",
     "",
     [](World& w) {
         CpclPrinterCreator("M");
         w.cpcl.openResults = {5};
     },
     [](World&) { return PrtPortOpen("USB"); },
     {"cpcl:PortOpen USB"},
     5,
     {}},
    {"TSPL closes and opens again on 5 and returns the second answer",
     1,
     "USB",
     "",
     [](World& w) {
         TsplPrinterCreator("M");
         // The first open takes the 5 and the one after the close takes the 0, which is the answer
         // passed on.
         w.tspl.openResults = {5, 0};
     },
     [](World&) { return PrtPortOpen("USB"); },
     {"tspl:PortOpen USB", "tspl:PortClose", "tspl:PortOpen USB"},
     0,
     {}},
    {"TSPL returns a second 5 as it is",
     1,
     "USB",
     "",
     [](World& w) {
         TsplPrinterCreator("M");
         // Only one repeat is made. A third open would find the script empty, answer 0 and hide
         // the second 5.
         w.tspl.openResults = {5, 5};
     },
     [](World&) { return PrtPortOpen("USB"); },
     {"tspl:PortOpen USB", "tspl:PortClose", "tspl:PortOpen USB"},
     5,
     {}},
    {"a second TSPL open of the same serial port answers 0 without the library",
     1,
     "COM2,9600,n,8,1,n",
     "",
     [](World&) {
         TsplPrinterCreator("M");
         // This open succeeds and sets the hold. The call under test then gives 0 * 10 +
         // TsplComOpen, so the expected -1 means that the flag is -1 while the port is held.
         TsplPortOpen("COM2,9600,n,8,1,n");
     },
     [](World&) { return TsplPortOpen("COM2,9600,n,8,1,n") * 10 + TsplComOpen; },
     {},
     -1,
     {}},
    {"after a close the serial port is opened through the library again, whatever gPortName holds",
     1,
     "USB",
     "",
     [](World&) {
         TsplPrinterCreator("M");
         TsplPortOpen("COM2,9600,n,8,1,n");
         // The close must drop the hold, or the next open would answer 0 without reaching the
         // library.
         TsplPortClose();
     },
     [](World&) { return TsplPortOpen("COM2,9600,n,8,1,n"); },
     {"tspl:PortOpen COM2,9600,n,8,1,n"},
     0,
     {}},
    {"another serial setting is not taken for the one held",
     1,
     "COM2",
     "",
     [](World& w) {
         TsplPrinterCreator("M");
         TsplPortOpen("COM2,9600,n,8,1,n");
         // Scripted only after the first open, which would otherwise take the 5 itself and repeat.
         w.tspl.openResults = {5, 0};
     },
     [](World&) { return TsplPortOpen("COM3,9600,n,8,1,n"); },
     {"tspl:PortOpen COM3,9600,n,8,1,n", "tspl:PortClose", "tspl:PortOpen COM3,9600,n,8,1,n"},
     0,
     {}},
    {"a failed TSPL serial open leaves the flag clear",
     1,
     "COM2",
     "",
     [](World& w) {
         TsplPrinterCreator("M");
         // The failure comes back unchanged and is not repeated: -2 * 10 plus a clear flag of 0
         // gives -20.
         w.tspl.openResults = {-2};
     },
     [](World&) { return TsplPortOpen("COM2,9600,n,8,1,n") * 10 + TsplComOpen; },
     {"tspl:PortOpen COM2,9600,n,8,1,n"},
     -20,
     {}},
    {"a new TSPL object ends the hold on the serial port",
     1,
     "COM2",
     "",
     [](World&) {
         TsplPrinterCreator("M");
         TsplPortOpen("COM2,9600,n,8,1,n");
         // The port was opened through the object replaced here, so the hold must not carry over
         // to the new one.
         TsplPrinterCreator("N");
     },
     [](World&) { return TsplPortOpen("COM2,9600,n,8,1,n"); },
     {"tspl:PortOpen COM2,9600,n,8,1,n"},
     0,
     {}},
    {"protocol 4 goes to the TSPL library",
     4,
     "USB",
     "",
     [](World&) { TsplPrinterCreator("M"); },
     [](World& w) { return PrtWriteData(w.buffer.data(), 3); },
     {"tspl:WriteData 3"},
     0,
     {}},
    {"protocol 2 goes to the TSPL library",
     2,
     "USB",
     "",
     [](World&) { TsplPrinterCreator("M"); },
     [](World& w) { return PrtReadDataEOF(w.buffer.data(), 0, 1024, 0, 13, w.count); },
     {"tspl:ReadDataEOF 1024 13"},
     0,
     {}},
    {"retries: everything in the first read, no pause",
     0,
     "USB",
     "",
     [](World& w) {
         EscPrinterCreator("M");
         w.esc.reads = {{0, 256}};
     },
     [](World& w) { return readRetry(w, 256, 2, 100); },
     {"esc:ReadData 256 within 100"},
     0,
     {},
     256},
    {"retries: 100 then 156 bytes, the second read asks only for what is missing",
     0,
     "USB",
     "",
     [](World& w) {
         EscPrinterCreator("M");
         // After 100 of 256 bytes the second read asks for 156. The count is then complete, and
         // the three tries left are not used.
         w.esc.reads = {{0, 100}, {0, 156}};
     },
     [](World& w) { return readRetry(w, 256, 5, 150); },
     {"esc:ReadData 256 within 150", "esc:ReadData 156 within 150"},
     0,
     {},
     256},
    {"retries: nothing comes, every read waits up to the pause for its first byte",
     0,
     "USB",
     "",
     [](World& w) {
         EscPrinterCreator("M");
         // The result of the last read is returned, here -7. The tries count every read, the first
         // included, so 2 tries make two reads.
         w.esc.reads = {{0, 0}, {-7, 0}};
     },
     [](World& w) { return readRetry(w, 64, 2, 100); },
     {"esc:ReadData 64 within 100", "esc:ReadData 64 within 100"},
     -7,
     {},
     0},
    {"retries: a library that claims more than asked never moves the count past size",
     0,
     "USB",
     "",
     [](World& w) {
         EscPrinterCreator("M");
         // 10 bytes leave 6 to ask for. The claimed 500 is cut to those 6, so the count ends at 16
         // and not at 510.
         w.esc.reads = {{0, 10}, {0, 500}};
     },
     [](World& w) { return readRetry(w, 16, 3, 100); },
     {"esc:ReadData 16 within 100", "esc:ReadData 6 within 100"},
     0,
     {},
     16},
    {"retries follow a change of protocol between two reads",
     0,
     "USB",
     "",
     [](World& w) {
         EscPrinterCreator("M");
         CpclPrinterCreator("M");
         w.esc.reads = {{0, 1}};
         w.cpcl.reads = {{0, 3}};
         // The first read switches the protocol, so the 3 missing bytes are asked of CPCL. The
         // library is thus chosen anew for each read, and both need an object.
         w.esc.afterRead = [] { gPrinterProtocol = 3; };
     },
     [](World& w) { return readRetry(w, 4, 2, 100); },
     {"esc:ReadData 4 within 100", "cpcl:ReadData 3 within 100"},
     0,
     {},
     4},
    {"unit retries stay on their library",
     3,
     "USB",
     "",
     [](World& w) {
         TsplPrinterCreator("M");
         // The protocol is set to 3, yet both reads reach TSPL: a unit's own retry does not look
         // at gPrinterProtocol.
         w.tspl.reads = {{0, 2}, {0, 2}};
     },
     [](World& w) { return TsplReadDataRetry(w.buffer.data(), 4, w.count, 2, 100); },
     {"tspl:ReadData 4 within 100", "tspl:ReadData 2 within 100"},
     0,
     {},
     4},
    {"the ESC/POS extras pass their arguments in order",
     3,
     "USB",
     "",
     [](World&) { EscPrinterCreator("M"); },
     [](World&) {
         return EscSetAlign(2) + EscPrintNVImageCompatible(3, 0) + EscDefineNVImageCompatible({"a", "b"}, 2) +
                EscPrintTextS("hi");
     },
     {"esc:SetAlign 2", "esc:PrintNVImageCompatible 3 0", "esc:DefineNVImageCompatible 2",
      "esc:PrintTextS hi"},
     0,
     {}},
};

// The units and the global settings outlive a single test, while the world with its fakes is new
// for each one. Set-up and tear-down keep the two in step.
class Dispatch : public ::testing::TestWithParam<DispatchCase> {
protected:
    void SetUp() override {
        EscUnit().setLibrary(&world.esc);
        CpclUnit().setLibrary(&world.cpcl);
        TsplUnit().setLibrary(&world.tspl);
        TsplPrinterDestroy(); // clears the serial hold left by an earlier test
        world.log.clear();
    }
    // The units still point at the fakes inside world, which is destroyed right after this, so
    // they must let go first. The globals are put back because the rows, and one read callback,
    // change them.
    void TearDown() override {
        for (PortLibraryUnit* unit : {&EscUnit(), &CpclUnit(), &TsplUnit()})
            unit->setLibrary(nullptr);
        gPrinterProtocol = 0;
        gPortName = "USB";
        gSdkPrinterModel.clear();
    }

    World world;
};

// The order matters: settings first, since arrange may go through the dispatch, then arrange, then
// clearing the log and the pauses so that only the call under test is compared.
TEST_P(Dispatch, EdgeCase) {
    const DispatchCase& c = GetParam();
    // Lasts to the end of the test, so arrange runs on the fake clock as well.
    platform::ScopedClock useFake(world.clock);
    gPrinterProtocol = c.protocol;
    gPortName = c.portName;
    gSdkPrinterModel = c.sdkModel;
    if (c.arrange)
        c.arrange(world);
    world.log.clear();
    world.clock.clearSleeps();
    const int result = c.act(world);
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(world.log, c.calls) << c.name;
    EXPECT_EQ(world.clock.sleeps(), c.sleeps) << c.name;
    if (c.count != -1) {
        EXPECT_EQ(world.count, c.count) << c.name;
    }
    EXPECT_EQ(world.buffer.back(), 0xEE) << "nothing written past the destination";
}

INSTANTIATE_TEST_SUITE_P(Table, Dispatch, ::testing::ValuesIn(kCases));

// The table checks sizes and counts but not where the bytes go. Here 3 and then 2 bytes must fill
// places 0 to 4 as one sequence, which fails if the second read starts at the buffer's beginning
// again.
TEST(DispatchRetries, BytesOfEveryReadLandBehindEachOther) {
    CallLog log;
    RecordingPortLibrary esc("esc", log);
    platform::FakeClock clock;
    platform::ScopedClock useFake(clock);
    EscUnit().setLibrary(&esc);
    EscPrinterCreator("M");
    esc.reads = {{0, 3}, {0, 2}};
    // The sixth byte lies outside the 5 asked for and must keep its 0xEE.
    std::uint8_t destination[6] = {0, 0, 0, 0, 0, 0xEE};
    std::int32_t count = 0;
    EXPECT_EQ(EscReadDataRetry(destination, 5, count, 2, 100), 0);
    EXPECT_EQ(count, 5);
    const std::uint8_t expected[6] = {0, 1, 2, 3, 4, 0xEE};
    EXPECT_TRUE(std::equal(destination, destination + 6, expected));
    // The unit must drop its pointer before the local library goes out of scope.
    EscUnit().setLibrary(nullptr);
}

} // namespace
