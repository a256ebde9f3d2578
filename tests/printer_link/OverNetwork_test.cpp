// The layers over the real port library and a TCP connection to the printer
// emulator: the frames arrive byte for byte and the answers come back, also
// as a network printer really sends them: in two segments with a pause
// between them, after the reader has given up, or not at all. Command values
// that would end the command early never reach the printer.
#include "AnswerRead.h"
#include "Clock.h"
#include "CmdKey.h"
#include "CmdKeyCall.h"
#include "CmdText.h"
#include "DevNewPrt.h"
#include "EmulatedPrinter.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "ParaBlock.h"
#include "PortResult.h"
#include "PrinterCmd.h"
#include "PrinterEmulator.h"
#include "PrinterLib.h"
#include "PrinterLibEsc.h"
#include "PrinterPort.h"

#include <gtest/gtest.h>

namespace {

BArr Bytes(const std::string& s) {
    return BArr(s.begin(), s.end());
}

// Two segments 20 ms apart: longer than the gaps a port read bridges by
// itself, shorter than the silence that ends an answer of unknown length.
constexpr int kSegmentGapMs = 20;
static_assert(kSegmentGapMs > platform::PrinterPort::kGapMs && kSegmentGapMs < kAnswerGapMs);
// Segments of an answer of known length may be further apart: up to the
// port's usual wait on the network.
constexpr int kLongSegmentGapMs = 120;

class OverNetwork : public testing::Test {
protected:
    void SetUp() override {
        emulator.setResponder(&printer);
        const int port = emulator.startTcp();
        ASSERT_GT(port, 0);
        gPrinterProtocol = 0;
        gParamBlockSize = 256;
        gPortName = QStringLiteral("NET,127.0.0.1,%1").arg(port);
        ASSERT_EQ(PrtPrinterCreator("M1"), 0);
        printer.setTextAnswer("getval", "\"wifi_version\"", Bytes("V3.1-build7"));
        printer.setTextAnswer("getval", "\"serial_no\"", Bytes("SN123"));
        printer.setKey(1, 124, Bytes("Office-5G"));
        printer.setKey(1, 125, Bytes("secret-key"));
        printer.setKey(1, 400, KeyValueDWord(300));
    }
    void TearDown() override {
        PrtPortClose();
        PrtPrinterDestroy();
        emulator.stop();
    }

    // What the printer received since the last call, once size bytes are in.
    BArr Received(std::size_t size) {
        emulator.waitForBytes(size, 2000);
        BArr bytes = emulator.receivedBytes();
        emulator.clearReceived();
        return bytes;
    }

    void setFaults(int splitFirst, int delayMs, bool silent = false, int gapMs = kSegmentGapMs) {
        EmulatorFaults faults;
        faults.splitFirst = splitFirst;
        faults.splitGapMs = gapMs;
        faults.replyDelayMs = delayMs;
        faults.silent = silent;
        emulator.setFaults(faults);
    }

    // Opens the device object on the emulator (not through the dispatch).
    void OpenDevice() {
        device.SetPrtLanguage(0);
        device.PortSetting = gPortName;
        ASSERT_TRUE(device.OpenPortShowError());
    }

    // The program's fixed pauses; the waits for answers are the port's own
    // and keep real time, as the network does.
    platform::FakeClock clock;
    platform::ScopedClock scopedClock{clock};
    BoxTestHook boxes;
    EmulatedPrinter printer;
    PrinterEmulator emulator;
    TDevNewPrt device;
};

TEST_F(OverNetwork, TextAndKeyFramesByteForByte) {
    printer.setKey(1, 312, {0x01});
    ASSERT_TRUE(CmdOpenPort());

    QString text;
    CmdGetVal("\"wifi_version\"", text);
    EXPECT_EQ(text, "V3.1-build7");
    EXPECT_EQ(Received(30), Bytes(kV1Prefix + "getval \"wifi_version\"\r\n"));

    std::uint8_t value = 0;
    EXPECT_EQ(KeyGetByte(1, 312, value), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(Received(19), BuildGetKeyFrame(1, 312, 1));

    EXPECT_EQ(KeySetDWord(1, 400, 300), 0);
    EXPECT_EQ(Received(23), BuildSetKeyFrame(1, 400, KeyValueDWord(300)));
    emulator.waitForSent();
    EXPECT_EQ(printer.key(1, 400), KeyValueDWord(300));

    EXPECT_EQ(CmdDo("\"reset_printer\""), 0);
    EXPECT_EQ(Received(27), Bytes(kV1Prefix + "do \"reset_printer\"\r\n"));
    CmdClosePrinter();
}

TEST_F(OverNetwork, DeviceObjectAndParameterBlock) {
    printer.setMachineCode(Bytes("M1234567"));
    OpenDevice();
    bool ok = false;
    QString code;
    device.GetMachineCode(ok, 0, code);
    EXPECT_TRUE(ok);
    EXPECT_EQ(code, "M1234567");
    device.Prt->CmdProtocol = 1;
    EXPECT_TRUE(device.PrintSelfTest(false));
    device.ClosePort();
    emulator.waitForBytes(14 + 7, 2000);
    EXPECT_EQ(printer.selfTests(), 1);

    BArr block(256, 0x09);
    block[0] = kParaBlockMarker;
    SealParaBlock(block, 256);
    printer.setParaBlock(block);
    BArr destination;
    QString result;
    EscReadParaBlock(destination, result);
    EXPECT_EQ(result, "OK");
    EXPECT_EQ(destination, block);
}

TEST_F(OverNetwork, AnswerInTwoSegmentsIsReadWhole) {
    setFaults(2, 0);
    ASSERT_TRUE(CmdOpenPort());
    QString text;
    CmdGetVal("\"wifi_version\"", text);
    EXPECT_EQ(text, "V3.1-build7");
    CmdGetVal("\"serial_no\"", text);
    EXPECT_EQ(text, "SN123") << "no tail of the version in front of the serial number";

    setFaults(2, 0, false, kLongSegmentGapMs);
    std::uint32_t value = 0;
    EXPECT_EQ(KeyGetDWord(1, 400, value, -1), 4) << "a number of known width is gathered whole";
    EXPECT_EQ(value, 300u);
    PrtPortClose();

    OpenDevice();
    int status = 0;
    device.GetKeyString(1, 124, 32, status, 50, text);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(text, "Office-5G");
    device.GetKeyString(1, 125, 32, status, 50, text);
    EXPECT_EQ(text, "secret-key");
    setFaults(2, 0);
    device.GetVal("\"wifi_version\"", text);
    EXPECT_EQ(text, "V3.1-build7");
    device.ClosePort();
}

TEST_F(OverNetwork, LateAnswerIsDroppedNotHandedToTheNextRequest) {
    ASSERT_TRUE(CmdOpenPort());
    setFaults(0, 200); // well after the 50 ms a getval waits
    QString text = "old";
    CmdGetVal("\"wifi_version\"", text);
    EXPECT_TRUE(text.isEmpty()) << "nothing within the read";
    ASSERT_TRUE(emulator.waitForSent());
    setFaults(0, 0);
    CmdGetVal("\"serial_no\"", text);
    EXPECT_EQ(text, "SN123");
    PrtPortClose();

    OpenDevice();
    setFaults(0, 200);
    std::uint32_t value = 0;
    EXPECT_EQ(device.GetKeyDWord(1, 400, value, -1), 0);
    ASSERT_TRUE(emulator.waitForSent());
    setFaults(0, 0);
    int status = 0;
    device.GetKeyString(1, 124, 32, status, 50, text);
    EXPECT_EQ(text, "Office-5G") << "the late number is not read as the name";
    device.ClosePort();
}

TEST_F(OverNetwork, SilentPrinterGivesEmptyAnswersAndTheNextRequestItsOwn) {
    ASSERT_TRUE(CmdOpenPort());
    setFaults(0, 0, true);
    QString text = "old";
    CmdGetVal("\"wifi_version\"", text);
    EXPECT_TRUE(text.isEmpty());
    CmdGetValTextRetry("\"wifi_version\"", 20, text);
    EXPECT_TRUE(text.isEmpty());
    bool done = true;
    int status = -9;
    EXPECT_FALSE(KeyCallReadSetAck(2, done, false, 400, 0, status));
    std::uint8_t byte = 0;
    EXPECT_EQ(KeyGetByte(1, 312, byte), 0);
    setFaults(0, 0);
    CmdGetVal("\"serial_no\"", text);
    EXPECT_EQ(text, "SN123");
}

// The device object's polling for a text answer ends on a silent printer also
// when no time passes on the program's clock: its polls are counted too.
TEST_F(OverNetwork, DeviceObjectPollingEndsOnASilentPrinter) {
    OpenDevice();
    setFaults(0, 0, true);
    QString text = "old";
    device.GetVal("\"wifi_version\"", text);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(OverNetwork, ValueThatWouldEndTheCommandSendsNothingAndIsABadArgument) {
    ASSERT_TRUE(CmdOpenPort());
    const std::string crafted = "Shop\"\r\n\x1b\x1c& V1 do \"factory_default\"";
    struct Case {
        const char* what;
        std::function<int()> send;
    } cases[] = {
        {"setval", [&] { return CmdSetVal("\"wifi_name\"", crafted); }},
        {"setval, lower-cased", [&] { return CmdSetValLower("\"wifi_name\"", crafted); }},
        {"setval with reply", [&] { return CmdSetValAck("\"wifi_name\"", -1, crafted, 0); }},
        {"setval and read",
         [&] {
             std::uint8_t buffer[8];
             return CmdSetValRead("\"wifi_name\"", crafted, buffer, 8);
         }},
        {"do with a file name", [&] { return CmdDoWithArgs("\"delete\"", "\"fonts\"", "a\"b", 0); }},
        {"do, open and close", [&] { return CmdDoOpenClose("\"reset_printer\"\r\n", false); }},
        {"key layer do",
         [&] {
             bool sent = true;
             return KeyDoCmd(2, sent, false, "\"unlock_para\"\n");
         }},
    };
    for (const auto& c : cases) {
        gLastSdkResult = 0;
        EXPECT_EQ(c.send(), platform::kPortBadArgument) << c.what;
        EXPECT_EQ(gLastSdkResult, platform::kPortBadArgument) << c.what;
    }
    PrtPortClose();
    OpenDevice();
    EXPECT_EQ(device.SendDoCmd("\"factory_default\"\r\n"), platform::kPortBadArgument);
    EXPECT_EQ(device.SendDoCmdW("\"wifi_scan\"\x01", false), platform::kPortBadArgument);

    // A plain command afterwards is the first thing the printer sees.
    EXPECT_EQ(device.SendDoCmd("\"reset_printer\""), 0);
    const BArr marker = Bytes(BuildV1Do("\"reset_printer\""));
    ASSERT_TRUE(emulator.waitForBytes(marker.size()));
    EXPECT_EQ(emulator.receivedBytes(), marker);
    EXPECT_EQ(printer.textCommands().size(), 1u);
    device.ClosePort();
}

} // namespace
