// The layers over the real port library and a TCP connection to the printer
// emulator: the frames arrive byte for byte and the answers come back.
#include "Clock.h"
#include "CmdKey.h"
#include "CmdText.h"
#include "DevNewPrt.h"
#include "EmulatedPrinter.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "ParaBlock.h"
#include "PrinterCmd.h"
#include "PrinterEmulator.h"
#include "PrinterLib.h"
#include "PrinterLibEsc.h"

#include <gtest/gtest.h>

namespace {

BArr Bytes(const std::string& s) {
    return BArr(s.begin(), s.end());
}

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

    platform::FakeClock clock; // the program's own waits; the network keeps real time
    platform::ScopedClock scopedClock{clock};
    BoxTestHook boxes;
    EmulatedPrinter printer;
    PrinterEmulator emulator;
};

TEST_F(OverNetwork, TextAndKeyFramesByteForByte) {
    printer.setTextAnswer("getval", "\"wifi_version\"", Bytes("V3.1"));
    printer.setKey(1, 312, {0x01});
    ASSERT_TRUE(CmdOpenPort());

    QString text;
    CmdGetVal("\"wifi_version\"", text);
    EXPECT_EQ(text, "V3.1");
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
    TDevNewPrt device;
    device.SetPrtLanguage(0);
    device.PortSetting = gPortName;
    ASSERT_TRUE(device.OpenPortShowError());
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

} // namespace
