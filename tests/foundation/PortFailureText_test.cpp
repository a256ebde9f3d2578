// The words of a failed port call: the step, the cause the port layer
// recorded (or the code's own) with the port as the user knows it, and the
// library's code last.
#include "PortFailureText.h"

#include "PortResult.h"
#include "ProgramFolderFixture.h"

#include <array>

namespace {

using platform::PortReason;

const char kLanguage[] = "[1033]\r\n"
                         "PortReason_Refused=refused by {0}\r\n"
                         "PortReason_Unreachable=no answer from {0}\r\n"
                         "PortReason_NotFound=no port {0}\r\n"
                         "Lang_Word_cannotFindUSBPrinter=no USB printer\r\n"
                         "PortReason_Busy={0} busy\r\n"
                         "PortReason_Permission={0} not allowed\r\n"
                         "PortReason_BadSetting=setting {0} unusable\r\n"
                         "PortReason_WriteStalled=printer stopped taking data\r\n"
                         "PortFailure_Code=code {0}\r\n";

class PortFailureTextTest : public ProgramFolderFixture {
protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        writeFile("files/Lang.ini", kLanguage);
        saved = {gLangFile, gLangId, gPortName, gErr_OpenPort, gErr_WriteData};
        gLangFile = "Lang.ini";
        gLangId = "1033";
        gErr_OpenPort = "Cannot open";
        gErr_WriteData = "Cannot send";
    }
    void TearDown() override {
        gLangFile = saved[0];
        gLangId = saved[1];
        gPortName = saved[2];
        gErr_OpenPort = saved[3];
        gErr_WriteData = saved[4];
        platform::PortFailure(0, PortReason::None);
        ProgramFolderFixture::TearDown();
    }
    std::array<QString, 5> saved;
};

TEST_F(PortFailureTextTest, NamesTheCauseAndThePortAndEndsWithTheCode) {
    const struct {
        const char* port;
        PortStep step;
        int code;
        PortReason recorded; // None: the transport recorded nothing
        QString text;
    } cases[] = {
        {"NET,10.0.0.7,9101", PortStep::Open, -4, PortReason::Refused,
         "Cannot open\nrefused by 10.0.0.7:9101\ncode -4"},
        // A -4 without a recorded cause is the code's own class.
        {"NET,10.0.0.7", PortStep::Open, -4, PortReason::None,
         "Cannot open\nno answer from 10.0.0.7:9100\ncode -4"},
        {"USB", PortStep::Open, -2, PortReason::NotFound, "Cannot open\nno USB printer\ncode -2"},
        {"COM3,9600,n,8,1,n", PortStep::Open, -2, PortReason::NotFound, "Cannot open\nno port COM3\ncode -2"},
        {"COM3,9600", PortStep::Open, -3, PortReason::Permission, "Cannot open\nCOM3 not allowed\ncode -3"},
        {"USB", PortStep::Open, -3, PortReason::Busy, "Cannot open\nUSB busy\ncode -3"},
        // A setting that cannot be understood is shown whole.
        {"NET,10.0.0", PortStep::Open, -1, PortReason::None,
         "Cannot open\nsetting NET,10.0.0 unusable\ncode -1"},
        {"LPT1", PortStep::Send, -5, PortReason::WriteStalled,
         "Cannot send\nprinter stopped taking data\ncode -5"},
        // No words for the cause: the step and the code still tell what happened.
        {"LPT1", PortStep::Send, -5, PortReason::ConnectionLost, "Cannot send\ncode -5"},
        {"USB", PortStep::Open, -99, PortReason::None, "Cannot open\ncode -99"},
    };
    for (const auto& c : cases) {
        gPortName = c.port;
        platform::PortFailure(0, PortReason::None);
        if (c.recorded != PortReason::None)
            platform::PortFailure(c.code, c.recorded);
        EXPECT_EQ(PortFailureText(c.step, c.code).toStdString(), c.text.toStdString())
            << c.port << " " << c.code;
    }
}

// The recorded cause belongs to the failure that recorded it: a later failure
// with another code is worded by its own code.
TEST_F(PortFailureTextTest, ARecordedCauseWordsOnlyItsOwnCode) {
    gPortName = "NET,10.0.0.7";
    platform::PortFailure(-4, PortReason::Refused);
    EXPECT_EQ(PortFailureText(PortStep::Open, -3).toStdString(), "Cannot open\n10.0.0.7:9100 busy\ncode -3");
    EXPECT_EQ(PortFailureText(PortStep::Open, -4, "NET,10.0.0.8").toStdString(),
              "Cannot open\nrefused by 10.0.0.8:9100\ncode -4");
}

} // namespace
