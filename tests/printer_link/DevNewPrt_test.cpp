// The device object against the printer side of the protocol, in process:
// frames byte for byte, the waits it asks for, acknowledgements, late and bad answers.
#include "AnswerRead.h"
#include "Clock.h"
#include "ConstVar.h"
#include "DevNewPrt.h"
#include "EmulatedPortLibrary.h"
#include "EmulatedPrinter.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PrinterCmd.h"
#include "PrinterLibEsc.h"
#include "PrinterLibTspl.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Drives TDevNewPrt with a fake clock and an emulated port. A call on the device goes through the
// ESC or TSPL unit to EmulatedPortLibrary and on to EmulatedPrinter; the answer returns the same
// way, and pauses land in the clock's sleep list instead of taking time. Tests prepare the printer
// or force port results, make the call, then check the return value, the last frame, the answer
// waits and the sleeps. The units are shared by the process, so a test that attaches its library
// must detach it again. Expected bytes are written as text with B or as tokens with Hex.
BArr B(const std::string& s) {
    return BArr(s.begin(), s.end());
}

// A text that does not parse fails the test without stopping it, and the caller goes on with
// whatever is in out.
BArr Hex(const std::string& text) {
    BArr out;
    EXPECT_TRUE(ParseHexTokens(text, out)) << text;
    return out;
}

constexpr int P = platform::kWaitReadTimeout; // the port's usual wait for the rest of a known end
constexpr int G = kAnswerGapMs;               // the silence that ends an answer of unknown length

// The time a call would have cost on a real clock, in milliseconds; an empty list gives 0.
int Total(const std::vector<int>& sleeps) {
    return std::accumulate(sleeps.begin(), sleeps.end(), 0);
}

class DeviceObject : public testing::Test {
protected:
    // The order counts: the unit gets its library first, then a printer object, and the language
    // ties the device to that unit before the port is opened. The ASSERT keeps a test body from
    // running on a closed port.
    void SetUp() override {
        EscUnit().setLibrary(&library);
        EscUnit().create("M1");
        device.SetPrtLanguage(0);
        gDebugMode = false;
        gDeviceFeatureHooks = {};
        ASSERT_TRUE(device.OpenPortShowError());
    }
    // The hooks can hold references to a test's locals, and the shared unit points at a member of
    // this fixture. Both are let go here, before the members are destroyed.
    void TearDown() override {
        gDeviceFeatureHooks = {};
        EscUnit().setLibrary(nullptr);
    }

    BArr LastWrite() const { return library.lastWrite(); }

    // Member order matters: scopedClock refers to clock and library to printer, so each is
    // declared after what it uses and destroyed before it.
    platform::FakeClock clock;
    platform::ScopedClock scopedClock{clock};
    BoxTestHook boxes;
    EmulatedPrinter printer;
    EmulatedPortLibrary library{printer};
    EmulatedPortLibrary* port = &library;
    TDevNewPrt device;
};

// The result is the number of bytes that came, and they are taken low byte first: 40 02 gives
// 0x0240, 2C 01 00 00 gives 300. When one byte of a word comes, the result is 1 and the high byte
// is zero. When nothing comes, the result is 0 and the caller's variable keeps its 0xAA.
TEST_F(DeviceObject, NumericGetkeysSendTheFrameWaitAndReadTheWidth) {
    struct Case {
        const char* what;
        std::uint16_t key;
        BArr stored;
        int result;
        std::uint32_t value;
        std::vector<int> waits;  // the first-byte wait of each read of the answer
        std::vector<int> sleeps; // what the waits cost on the test's clock
    } cases[] = {
        {"byte, 0 ms: the port's usual wait", 312, {0x01}, 1, 1, {P}, {}},
        {"word", 204, {0x40, 0x02}, 2, 0x0240, {50}, {}},
        {"word, one byte came: a look for the other", 207, {0x08}, 1, 0x08, {50, P}, {}},
        {"dword", 400, {0x2C, 0x01, 0x00, 0x00}, 4, 300, {50}, {}},
        {"nothing came: the 50 ms pause", 401, {}, 0, 0xAA, {50}, {50}},
    };
    for (const auto& c : cases) {
        printer.setKey(1, c.key, c.stored);
        clock.clearSleeps();
        std::uint32_t value = 0xAA;
        int result = 0;
        // The key picks the reader: 312 the byte reader with a wait of 0, 400 and 401 the dword
        // reader with -1, the others the word reader without a wait argument. The latter two end
        // up with a first wait of 50 ms.
        if (c.key == 312) {
            std::uint8_t byte = 0xAA;
            result = device.GetKeyByte(1, c.key, byte, 0);
            value = byte;
            // Key 312 is 0x0138 and goes out low byte first as 38 01; the last 01 is the width
            // asked for.
            EXPECT_EQ(LastWrite(), Hex("1B 1C 26 20 56 31 20 67 65 74 6B 65 79 0D 0A 01 38 01 01"));
        } else if (c.key == 400 || c.key == 401) {
            result = device.GetKeyDWord(1, c.key, value, -1);
        } else {
            std::uint16_t word = 0xAA;
            result = device.GetKeyWord(1, c.key, word);
            value = word;
        }
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(value, c.value) << c.what;
        // Unlike the sleeps, this list is not cleared in the loop, so the comparison relies on it
        // holding just the waits of the latest request.
        EXPECT_EQ(port->answerWaits, c.waits) << c.what;
        EXPECT_EQ(clock.sleeps(), c.sleeps) << c.what;
    }
}

TEST_F(DeviceObject, ReadErrorsGiveMinusOneExceptForTheNoErrorWordReader) {
    printer.setKey(1, 204, {0x40, 0x02});
    port->readResult = -7;
    std::uint8_t byte = 0;
    std::uint16_t word = 0;
    std::uint32_t dword = 0;
    EXPECT_EQ(device.GetKeyByte(1, 312, byte, 0), -1);
    EXPECT_EQ(device.GetKeyWord(1, 204, word), -1);
    // The port still answers -7, but this reader ignores the code and goes by the two bytes that
    // came.
    EXPECT_EQ(device.GetKeyWordNoErr(1, 204, word), 2);
    EXPECT_EQ(word, 0x0240);
    EXPECT_EQ(device.GetKeyDWord(1, 400, dword, -1), -1);
}

// A set frame is 19 bytes plus the width of the value: 20 for a byte, 23 for a dword, 51 for a
// text of 32. Short text is filled up with zeros and long text is cut, so the stored value has
// exactly the given width. The width counts bytes, not characters: Café takes 5 in UTF-8 and gets
// three zeros to reach 8.
TEST_F(DeviceObject, SetkeysCarryTheValueByWidthAndTextRule) {
    struct Case {
        const char* what;
        // The setters report success differently, the numeric ones with 0 and the text and byte
        // ones with true; the lambdas bring both to a bool.
        std::function<bool()> send;
        std::uint16_t key;
        BArr stored;
        std::size_t frameSize;
    } cases[] = {
        {"byte", [&] { return device.SetKeyByte(1, 203, 7) == 0; }, 203, {7}, 20},
        {"word", [&] { return device.SetKeyWord(1, 204, 0x0240) == 0; }, 204, {0x40, 0x02}, 21},
        {"dword 300", [&] { return device.SetKeyDWord(1, 400, 300) == 0; }, 400, Hex("2C 01 00 00"), 23},
        {"10 chars in 32", [&] { return device.SetKeyString(1, 124, "HomeWifi12", false, 32); }, 124,
         [] {
             BArr v = B("HomeWifi12");
             v.resize(32, 0);
             return v;
         }(),
         51},
        {"40 chars cut to 32", [&] { return device.SetKeyString(1, 125, std::string(40, 'k'), false, 32); },
         125, BArr(32, 'k'), 51},
        {"lower-cased", [&] { return device.SetKeyString(1, 105, "AbCd", true, 4); }, 105, B("abcd"), 23},
        {"UTF-8", [&] { return device.SetKeyStringUtf8(1, 116, QString::fromUtf8("Café"), false, 8); }, 116,
         Hex("43 61 66 C3 A9 00 00 00"), 27},
        {"six bytes",
         [&] {
             return device.SetKeyBytes(1, 107, {1, 2, 3, 4, 5, 6});
         },
         107,
         {1, 2, 3, 4, 5, 6},
         25},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.send()) << c.what;
        EXPECT_EQ(printer.key(1, c.key), c.stored) << c.what;
        EXPECT_EQ(LastWrite().size(), c.frameSize) << c.what;
    }
    EXPECT_EQ(device.SetKeyDWord(1, 400, 300), 0);
    const BArr frame = LastWrite();
    // From offset 16 on: key 400 (0x0190) low byte first, the width 4, then 300 (0x012C) low byte
    // first.
    EXPECT_EQ(BArr(frame.begin() + 16, frame.end()), Hex("90 01 04 2C 01 00 00"));
    EXPECT_TRUE(clock.sleeps().empty()) << "plain setkeys read no answer";

    // A failed write gives -1 from a numeric setter and false from a text setter.
    port->writeResult = -5;
    EXPECT_EQ(device.SetKeyByte(1, 203, 1), -1);
    EXPECT_FALSE(device.SetKeyString(1, 124, "x", false, 32));
    EXPECT_FALSE(device.SetKeyString(1, 124, "x", false, 300)) << "a length beyond one byte is refused";
}

TEST_F(DeviceObject, AcknowledgedSetkeysAndTheSeparateReaders) {
    using Mode = EmulatedPrinter::AckMode;
    struct Case {
        Mode mode;
        bool inlineOk;   // one answer of 3 bytes, waited for up to 100 ms
        bool separateOk; // up to 6 reads, 50 ms apart
        // Status 4 counts as accepted just like 0, while 1 is a refusal. The -9 is the value the
        // variable starts with below, so it marks the cases where ReadKeyAck leaves the status
        // untouched.
        int status;
    } cases[] = {
        {Mode::Accepted, true, true, 0},     {Mode::Status4, true, true, 4}, {Mode::Refused, false, false, 1},
        {Mode::WrongEcho, false, false, -9}, {Mode::None, false, false, -9}, {Mode::Split, true, true, 0},
    };
    for (const auto& c : cases) {
        printer.setAckMode(c.mode);
        clock.clearSleeps();
        EXPECT_EQ(device.SetKeyDWordAck(1, 400, 300), c.inlineOk) << static_cast<int>(c.mode);
        EXPECT_EQ(port->answerWaits.front(), 100);
        EXPECT_EQ(clock.sleeps(), c.mode == Mode::None ? std::vector<int>{100} : std::vector<int>{})
            << static_cast<int>(c.mode);
        // Takes away whatever this mode left on the line, so that the second half judges the
        // acknowledgement of its own request.
        device.DrainInput();

        // The plain setter returns without reading, which leaves the acknowledgement on the line
        // for ReadKeyAck.
        EXPECT_EQ(device.SetKeyDWord(1, 400, 300), 0);
        int status = -9;
        clock.clearSleeps();
        EXPECT_EQ(device.ReadKeyAck(400, 1, status), c.separateOk) << static_cast<int>(c.mode);
        EXPECT_EQ(status, c.status) << static_cast<int>(c.mode);
        // Six reads have five pauses between them and none after the last, so a silent printer
        // costs 5 * 50 = 250 ms. A split acknowledgement is put together without a pause.
        const std::vector<int> expectedSleeps =
            c.mode == Mode::None ? std::vector<int>(5, 50) : std::vector<int>{};
        EXPECT_EQ(clock.sleeps(), expectedSleeps) << static_cast<int>(c.mode);
        device.DrainInput();
    }
}

TEST_F(DeviceObject, SaveAcknowledgementByte) {
    std::uint8_t value = 0;
    printer.setSaveAck(std::uint8_t{0x5A});
    EXPECT_EQ(device.SaveParamArea(false), 0);
    // SaveParamArea returns after the write, and its answer of one byte is fetched in this second
    // step. The byte is handed back as it came, and a silent printer costs the same five pauses of
    // 50 ms as in ReadKeyAck.
    EXPECT_TRUE(device.ReadAckByte(value));
    EXPECT_EQ(value, 0x5A);
    printer.setSaveAck(std::nullopt);
    EXPECT_EQ(device.SaveParamArea(false), 0);
    clock.clearSleeps();
    EXPECT_FALSE(device.ReadAckByte(value));
    EXPECT_EQ(clock.sleeps(), std::vector<int>(5, 50));
}

TEST_F(DeviceObject, KeyStringReaders) {
    // The explicit length of 9 keeps the zero byte and the four letters behind it. Without it the
    // string would end at Shop and the cut would not be tested.
    printer.setKey(1, 122, B(std::string("Shop\0junk", 9)));
    printer.setKey(1, 116, Hex("43 61 66 C3 A9 00 41"));
    // Status becomes 1 for a text, 0 when nothing came and -1 when the port failed; it starts at
    // 9, which is none of these.
    int status = 9;
    QString text;
    device.GetKeyString(1, 122, 32, status, 30, text);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(text, "Shop") << "stops at the first zero byte";
    EXPECT_EQ(port->answerWaits, std::vector<int>{30}) << "a zero byte ends the answer: no wait for more";

    device.GetKeyStringUtf8(1, 116, 32, status, text);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(text, QString::fromUtf8("Café"));
    EXPECT_EQ(port->answerWaits, std::vector<int>{100});
    EXPECT_TRUE(clock.sleeps().empty()) << "answers that are there are taken at once";

    device.GetKeyString(1, 999, 32, status, 30, text);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(clock.sleeps(), std::vector<int>{30}) << "a silent printer costs the caller's pause";

    port->readResult = -7;
    device.GetKeyString(1, 999, 32, status, 0, text);
    EXPECT_EQ(status, -1);
    // The read works again before the write is made to fail, so the next -1 can come from the
    // write alone.
    port->readResult = 0;
    port->writeResult = -5;
    device.GetKeyString(1, 122, 32, status, 0, text);
    EXPECT_EQ(status, -1);
    EXPECT_TRUE(text.isEmpty());

    port->writeResult = 0;
    // Raw bytes have no end mark, so the count decides: six of six give 1, three of six give -1.
    // The text readers above accept an answer shorter than the width.
    BArr buffer;
    printer.setKey(1, 107, {1, 2, 3, 4, 5, 6});
    device.GetKeyBytes(1, 107, buffer, 6, status, 20);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(buffer, (BArr{1, 2, 3, 4, 5, 6}));
    printer.setKey(1, 107, {1, 2, 3});
    device.GetKeyBytes(1, 107, buffer, 6, status, 20);
    EXPECT_EQ(status, -1) << "fewer than n bytes";
}

TEST_F(DeviceObject, GetValWaits100msThenPollsEvery10msUpTo2s) {
    printer.setTextAnswer("getval", "\"wifi_version\"", B("V2.10"));
    QString text;
    device.GetVal("\"wifi_version\"", text);
    EXPECT_EQ(text, "V2.10");
    // 7 bytes of prefix, 7 for getval and its space, 14 for the quoted name and 2 for the line end
    // make 30.
    EXPECT_EQ(LastWrite().size(), 30u);
    EXPECT_EQ(port->answerWaits, (std::vector<int>{100, G}));
    EXPECT_EQ(clock.sleeps(), std::vector<int>{G})
        << "an answer that is there is taken at once, the gap ends it";

    struct Case {
        const char* what;
        bool debug;
        int answerAtMs; // after the frame; 0: never
        // An answer at 130 comes after the first 100 ms and three polls of 10; the gap is then
        // added once. Silence costs 100 + 2000 ms, or 100 + 6000 in debug mode, and the upper
        // limit leaves room for one more poll.
        int minTotal;
        int maxTotal;
    } cases[] = {
        {"answer during the third poll, then the gap", false, 130, 130 + G, 130 + G},
        {"no answer", false, 0, 2100, 2110},
        {"no answer, debug mode", true, 0, 6100, 6110},
    };
    for (const auto& c : cases) {
        gDebugMode = c.debug;
        clock.clearSleeps();
        // Plays the printer on the fake clock: when the sleeps add up to exactly answerAtMs, the
        // answer is put on the line. A first wait of 100 and steps of 10 meet 130; a step that
        // jumped over it would leave the answer out and fail the text check. The hook is removed
        // after the call so that later sleeps inject nothing.
        clock.onSleep = [&, c](int) {
            if (c.answerAtMs > 0 && Total(clock.sleeps()) == c.answerAtMs)
                port->inject(B("ready"));
        };
        device.GetVal("\"printer_status\"", text);
        clock.onSleep = nullptr;
        EXPECT_EQ(text, c.answerAtMs > 0 ? "ready" : "") << c.what;
        const int total = Total(clock.sleeps());
        EXPECT_GE(total, c.minTotal) << c.what;
        EXPECT_LE(total, c.maxTotal) << c.what;
        EXPECT_EQ(clock.sleeps().front(), 100) << c.what;
    }
    gDebugMode = false;

    port->readResult = -7;
    clock.clearSleeps();
    device.GetVal("\"printer_status\"", text);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(Total(clock.sleeps()), 100) << "a failing read ends the polling at once";
    port->readResult = 0;
}

TEST_F(DeviceObject, OpenAcceptsOnlyZeroAndFollowsTheLibrary) {
    device.ClosePort();
    gErr_OpenPort = "Cannot open the port";
    // An open uses up one result, so the two 5s serve the two calls below. This also shows that
    // the ESC side does not try again after a 5, whereas the TSPL class in the next test does.
    port->forcedOpenResults = {5, 5};
    QString error;
    // OpenPort reports the failure through the text alone; OpenPortShowError puts the same text
    // into a box.
    EXPECT_FALSE(device.OpenPort(false, error));
    EXPECT_EQ(error, "Cannot open the port\n5");
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_FALSE(device.OpenPortShowError());
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, "Cannot open the port\n5");
    EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
    EscUnit().close(); // 5 left the library's port open as it was

    device.PortSetting = "NET,10.0.0.9";
    EXPECT_TRUE(device.OpenPortShowError());
    // Open is reported as -1 and closed as 0, so a caller has to compare with 0 and not with 1.
    EXPECT_EQ(device.IsOpen(), -1);
    EXPECT_EQ(port->openedSettings.back(), "NET,10.0.0.9");
    const int opens = port->opens;
    // A marker value: it survives because an open on an open port returns before it touches the
    // last result.
    device.LastOpenResult = 77;
    EXPECT_TRUE(device.OpenPort(false, error));
    EXPECT_EQ(port->opens, opens) << "already open: the library is not called";
    EXPECT_EQ(device.LastOpenResult, 77);

    // Another layer destroyed the printer object: the device object no longer
    // counts itself open and opens again (and fails with -6).
    EscUnit().destroy();
    EXPECT_EQ(device.IsOpen(), 0);
    EXPECT_FALSE(device.OpenPort(false, error));
    EXPECT_EQ(device.LastOpenResult, -6);
    EXPECT_EQ(port->opens, opens) << "-6 comes without calling the library";

    // With a printer selected, the open makes the object again for its model.
    const QString selected = gSdkPrinterModel;
    gSdkPrinterModel = "M1";
    EXPECT_TRUE(device.OpenPort(false, error));
    EXPECT_NE(EscUnit().handle(), nullptr);
    // The model name is a global that an open reads, so the former value goes back at once.
    gSdkPrinterModel = selected;
    device.ClosePort();
    const int closes = port->closes;
    device.ClosePort();
    EXPECT_EQ(port->closes, closes) << "closing a closed port does nothing";

    // A printer selection starts closed.
    EXPECT_TRUE(device.OpenPortShowError());
    // Choosing the language resets the open state even when the language is the same as before, so
    // a caller has to open the port again afterwards.
    device.SetPrtLanguage(0);
    EXPECT_EQ(device.IsOpen(), 0);
}

TEST(DeviceClasses, LanguagePicksTheLibraryAndTsplRetriesAnOpenAnswered5) {
    // Languages 1, 2 and 4 share code 1. The order matters: the loop leaves the device on the last
    // pair, and the opens below go through device.Prt to TsplUnit, so the list has to end with a
    // language of code 1.
    const std::pair<int, int> languages[] = {{0, 0}, {3, 3}, {1, 1}, {4, 1}, {2, 1}};
    TDevNewPrt device;
    for (const auto& [language, code] : languages) {
        device.SetPrtLanguage(language);
        EXPECT_EQ(device.Prt->LanguageCode, code) << language;
        EXPECT_EQ(device.Prt->NoHandleResult, -6);
        EXPECT_EQ(device.Prt->CmdProtocol, 0);
    }

    EmulatedPrinter printer;
    EmulatedPortLibrary library(printer);
    TsplUnit().setLibrary(&library);
    TsplUnit().create("T1");
    // After a 5 the port is closed and opened once more: {5, 0} gives 0 with two opens and one
    // close. A second 5 is returned as it is, and -4 is not tried again. This is why the closes
    // are one fewer than the opens.
    const struct {
        std::deque<int> answers;
        int result;
        int opens;
    } cases[] = {{{5, 0}, 0, 2}, {{5, 5}, 5, 2}, {{0}, 0, 1}, {{-4}, -4, 1}};
    for (const auto& c : cases) {
        library.forcedOpenResults = c.answers;
        library.opens = 0;
        library.closes = 0;
        EXPECT_EQ(device.Prt->PortOpen("COM1"), c.result);
        EXPECT_EQ(library.opens, c.opens);
        EXPECT_EQ(library.closes, c.opens - 1);
    }
    TsplUnit().destroy();
    EXPECT_EQ(device.Prt->PortOpen("COM1"), -6);
    // The library is a local of this test while the unit lives on, so the pointer has to go before
    // the test ends.
    TsplUnit().setLibrary(nullptr);
}

TEST_F(DeviceObject, DoCommandsSkipTheWriteWhenTheOpenFails) {
    struct Case {
        const char* what;
        std::function<int(bool)> send;
        std::string frame;
    } cases[] = {
        {"reset", [&](bool f) { return device.ResetPrinter(f); }, "do \"reset_printer\""},
        {"unlock", [&](bool f) { return device.UnlockParams(f); }, "do \"unlock_para\""},
        {"save", [&](bool f) { return device.SaveParamArea(f); }, "do \"save_param_zone\""},
        {"wide name", [&](bool f) { return device.SendDoCmdW("\"factory_default\"", f); },
         "do \"factory_default\""},
    };
    for (const auto& c : cases) {
        port->writes.clear();
        // With true the command handles the port itself: it opens if needed, writes one frame and
        // closes again, even though the fixture had opened the port.
        EXPECT_EQ(c.send(true), 0) << c.what;
        ASSERT_EQ(port->writes.size(), 1u) << c.what;
        EXPECT_EQ(LastWrite(), B(kV1Prefix + c.frame + "\r\n")) << c.what;
        EXPECT_EQ(device.IsOpen(), 0) << c.what << ": closed again";

        // This relies on the send above having closed the port. With the port still open, the open
        // would return early and the -4 would not be used.
        port->forcedOpenResults = {-4};
        EXPECT_EQ(c.send(true), -1) << c.what;
        EXPECT_EQ(port->writes.size(), 1u) << c.what << ": nothing written after a failed open";
    }
    // The loop left the port closed, and a command sent with false needs it open.
    EXPECT_TRUE(device.OpenPortShowError());
    EXPECT_EQ(device.ResetPrinter(false), 0) << "without the flag the caller's open port is used";
    port->writeResult = -5;
    EXPECT_EQ(device.ResetPrinter(false), -1);
    // 7 bytes of prefix, 3 for do and its space, 15 for the quoted name and 2 for the line end
    // make 27.
    EXPECT_EQ(BArr(B(device.BuildDoFrame("\"reset_printer\""))).size(), 27u);
}

// Under CPCL a reset goes out as a utility job, unless the wifi hook answers true or the Bluetooth
// permission is 2; then the do command is sent. Under ESC the do command is used, and ResetWifiV1
// sends it under CPCL too. The self-test depends on the command set alone.
TEST_F(DeviceObject, ResetsAndSelfTestFollowTheCommandSet) {
    const int esc = kConstVarValues.CmdProtocolEsc;
    const int cpcl = kConstVarValues.CmdProtocolCpcl;
    const std::string doWifi = kV1Prefix + "do \"reset_wifi\"\r\n";
    const std::string doBt = kV1Prefix + "do \"bt_para_reset\"\r\n";
    struct Case {
        const char* what;
        int protocol;
        bool wifiByDo;
        int btPerm;
        std::function<bool()> send;
        std::string frame;
    } cases[] = {
        {"wifi, CPCL", cpcl, false, 0, [&] { return device.ResetWifi(false); },
         BuildUtilityJob("R-REST_WIFI")},
        {"wifi, ESC", esc, false, 0, [&] { return device.ResetWifi(false); }, doWifi},
        {"wifi, by-do flag", cpcl, true, 0, [&] { return device.ResetWifi(false); }, doWifi},
        {"wifi V1 always do", cpcl, false, 0, [&] { return device.ResetWifiV1(false); }, doWifi},
        {"bt, CPCL", cpcl, false, 0, [&] { return device.ResetBluetooth(false); },
         BuildUtilityJob("R-REST_BT")},
        {"bt, permission 2", cpcl, false, 2, [&] { return device.ResetBluetooth(false); }, doBt},
        {"bt, ESC", esc, false, 1, [&] { return device.ResetBluetooth(false); }, doBt},
        {"self-test, ESC", esc, false, 0, [&] { return device.PrintSelfTest(false); },
         std::string("\x1d\x28\x41\x02\x00\x00\x02", 7)},
        {"self-test, CPCL", cpcl, false, 0, [&] { return device.PrintSelfTest(false); },
         "! UTILITIES\r\nR-SELFPRINT\r\nPRINT\r\n"},
    };
    for (const auto& c : cases) {
        device.Prt->CmdProtocol = c.protocol;
        // The hooks refer to the current table entry and are set anew for the next one; the last
        // pair is dropped in TearDown.
        gDeviceFeatureHooks.WifiResetByDo = [&] { return c.wifiByDo; };
        gDeviceFeatureHooks.Perm_0102090001 = [&] { return c.btPerm; };
        EXPECT_TRUE(c.send()) << c.what;
        EXPECT_EQ(LastWrite(), B(c.frame)) << c.what;
    }
    // The ESC self-test is counted on its own, while the CPCL one arrives as a utility job. The
    // five cases sent as do commands appear in neither result.
    EXPECT_EQ(printer.selfTests(), 1);
    EXPECT_EQ(printer.utilityJobs(), (std::vector<std::string>{"R-REST_WIFI", "R-REST_BT", "R-SELFPRINT"}));

    port->writeResult = -5;
    EXPECT_FALSE(device.PrintSelfTest(false));
}

// All eight bytes have to come even when the text is shorter: 41 42 00 and five more bytes give
// AB, while seven letters without a zero give a failure and an empty text.
TEST_F(DeviceObject, MachineCodeNeedsAllEightBytes) {
    struct Case {
        BArr answer;
        bool ok;
        QString text;
    } cases[] = {
        {B("M1234567"), true, "M1234567"},
        {Hex("41 42 00 43 44 45 46 47"), true, "AB"},
        {Hex("41 42 43 44 45 46 47"), false, ""},
        {{}, false, ""},
    };
    for (const auto& c : cases) {
        printer.setMachineCode(c.answer);
        // Starts at the opposite of the expected flag, and the text at a leftover, so both have to
        // be written on failure as well.
        bool ok = !c.ok;
        QString text = "old";
        clock.clearSleeps();
        device.GetMachineCode(ok, 0, text);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(LastWrite(), Hex("1B 1C 5A 5A 5A 47 45 54 4D 41 43 48 0D 0A"));
        EXPECT_EQ(port->answerWaits.front(), 50);
        EXPECT_EQ(clock.sleeps(), c.answer.empty() ? std::vector<int>{50} : std::vector<int>{})
            << "the 50 ms pause is spent only when nothing comes";
    }
}

TEST_F(DeviceObject, LateAnswerIsDroppedByTheNextRequest) {
    printer.setKey(1, 312, {0x01});
    printer.setKey(1, 301, {0x15});
    printer.setLateAnswers(true);
    std::uint8_t value = 0xEE;
    // The 01 for key 312 reaches the line after this read has given up, and stays there until the
    // next request clears it. The two keys hold different values, 0x01 and 0x15, so a stale byte
    // would show.
    EXPECT_EQ(device.GetKeyByte(1, 312, value, 50), 0) << "the answer comes after the read";
    printer.setLateAnswers(false);
    EXPECT_EQ(device.GetKeyByte(1, 301, value, 50), 1);
    EXPECT_EQ(value, 0x15) << "key 301's own answer, not key 312's late one";

    // The same before a setkey whose acknowledgement is read separately.
    printer.setAckMode(EmulatedPrinter::AckMode::Accepted);
    printer.setLateAnswers(true);
    EXPECT_EQ(device.GetKeyByte(1, 312, value, 50), 0);
    printer.setLateAnswers(false);
    // The setter has to clear the line before it writes its frame. Clearing later could take the
    // acknowledgement too, and without clearing ReadKeyAck would meet the stale 01 first.
    EXPECT_EQ(device.SetKeyByte(1, 203, 7), 0);
    int status = -9;
    EXPECT_TRUE(device.ReadKeyAck(203, 1, status));
    EXPECT_EQ(status, 0);
}

TEST_F(DeviceObject, BadAnswersNeitherCrashNorHang) {
    using Fault = EmulatedPrinter::AnswerFault;
    printer.setKey(1, 124, B("Office"));
    printer.setTextAnswer("getval", "\"wifi_version\"", B("V2"));
    printer.setMachineCode(B("M1234567"));
    // The values read are not checked, since random bytes can look like a proper answer. What
    // counts is that the calls return, stay within the time limit and leave a line that can be
    // drained.
    for (Fault fault : {Fault::Silent, Fault::RandomBytes, Fault::Oversize}) {
        printer.setAnswerFault(fault);
        clock.clearSleeps();
        QString text;
        int status = 0;
        bool ok = false;
        std::uint32_t dword = 0;
        device.GetVal("\"wifi_version\"", text);
        device.GetKeyString(1, 124, 32, status, 0, text);
        device.GetKeyDWord(1, 400, dword, -1);
        device.GetMachineCode(ok, 0, text);
        device.SetKeyByteAck(1, 203, 1);
        device.DrainInput();
        // The limit holds for one fault, as the sleeps are cleared at the start of the pass. A
        // silent GetVal alone takes 2100 to 2110 ms, which leaves about 390 ms for the other four
        // requests.
        EXPECT_LE(Total(clock.sleeps()), 2500) << static_cast<int>(fault);
        EXPECT_EQ(port->pendingPieces(), 0u) << "the drain left the line empty";
    }
}

TEST_F(DeviceObject, ByteKeysFillThePacketTrace) {
    printer.setKey(1, 312, {0x01});
    std::uint8_t value = 0;
    device.GetKeyByte(1, 312, value, 0);
    // A space goes in front of each byte, so the text begins with one.
    EXPECT_EQ(KeyPacketTraceFrame, " 1B 1C 26 20 56 31 20 67 65 74 6B 65 79 0D 0A 01 38 01 01");
    // 3801 is key 312 (0x0138) as its two bytes stand in the frame, low byte first at offsets 16
    // and 17.
    EXPECT_EQ(KeyPacketTraceKey, "IKey(FromPara):312,Hex(0~16~17):3801");
    EXPECT_EQ(KeyPacketTraceValue, "Value(FromDev):1");
    device.GetKeyByte(1, 999, value, 0);
    // The trace outlives a call, so a read without an answer empties the value; otherwise the 1 of
    // key 312 would seem to belong to key 999.
    EXPECT_TRUE(KeyPacketTraceValue.isEmpty()) << "nothing came";
    device.SetKeyByte(1, 203, 9);
    // The value comes right after the first 19 bytes of the frame, hence offset 19.
    EXPECT_EQ(KeyPacketTraceValue, "Value(0~19)(ToDev):9");
    EXPECT_EQ(boxes.count(), 0u) << "no box outside debug mode";
}

TEST(DeviceObjectStatic, PortTypeByKind) {
    // The names are matched with their case: usb gives 0, the same as an empty text.
    const std::pair<QString, int> cases[] = {{"USB", 1}, {"COM", 2}, {"LPT", 3},
                                             {"NET", 4}, {"usb", 0}, {"", 0}};
    for (const auto& [kind, type] : cases)
        EXPECT_EQ(TDevNewPrt::GetPortType(kind), type) << kind.toStdString();
}

TEST(DeviceObjectStatic, WithoutADeviceClassNothingCrashes) {
    // No language has been set, so the device has no printer class behind it. An open then fails
    // with -6, the same code as for a missing printer object, and key calls give -1.
    TDevNewPrt device;
    QString text;
    std::uint8_t byte = 0;
    EXPECT_FALSE(device.OpenPort(false, text));
    EXPECT_EQ(device.LastOpenResult, -6);
    EXPECT_EQ(device.SetKeyByte(1, 203, 1), -1);
    EXPECT_EQ(device.GetKeyByte(1, 203, byte, 0), -1);
    EXPECT_FALSE(device.ReadAckByte(byte));
}

} // namespace
