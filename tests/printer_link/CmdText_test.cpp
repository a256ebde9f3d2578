// The text-command layer over the port dispatch and an emulated printer.
#include "AnswerRead.h"
#include "CmdText.h"
#include "LayerFixture.h"

namespace {

using TextLayer = LayerFixture;

// Both open routines leave the library's code in gLastSdkResult, whether they accept it or not,
// and a failure shows one message box. They differ on 5, which only CmdOpenPort takes as open.
TEST_F(TextLayer, OpenRoutinesAndWhatTheyAccept) {
    struct Case {
        const char* what;
        std::function<bool()> open;
        std::deque<int> answers;
        bool ok;
        int boxes;
    } cases[] = {
        {"open, 0", CmdOpenPort, {0}, true, 0},
        {"open, 5", CmdOpenPort, {5}, true, 0},
        {"open, -4", CmdOpenPort, {-4}, false, 1},
        {"once, 0", CmdOpenPortOnce, {0}, true, 0},
        {"once, 5 is a failure", CmdOpenPortOnce, {5}, false, 1},
    };
    for (const auto& c : cases) {
        library.forcedOpenResults = c.answers;
        // Without this reset, CmdOpenPortOnce would take the port as held after a success and not
        // open it, and the next forced answer would stay unused.
        gPortOpened = 0;
        const std::size_t before = boxes.count();
        EXPECT_EQ(c.open(), c.ok) << c.what;
        EXPECT_EQ(static_cast<int>(boxes.count() - before), c.boxes) << c.what;
        EXPECT_EQ(gLastSdkResult, c.answers.front()) << c.what;
    }
    // Left by the last case, CmdOpenPortOnce with 5; the box carries the library's code on its
    // second line.
    EXPECT_EQ(boxes.last().text, "ErrOpen\n5");
    EXPECT_EQ(boxes.last().title, "Error");
    EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
}

TEST_F(TextLayer, OpenOnceHoldsThePortUntilCloseOnce) {
    // One forced failure; the open after it gets the library's normal answer.
    library.forcedOpenResults = {-4};
    EXPECT_FALSE(CmdOpenPortOnce());
    EXPECT_EQ(gPortOpened, 0);
    EXPECT_TRUE(CmdOpenPortOnce()) << "tries again after a failure";
    // -1 marks the port as held by CmdOpenPortOnce, 0 as not held. A failed open leaves it at 0,
    // which is what allows the second try.
    EXPECT_EQ(gPortOpened, -1);
    const int opens = library.opens;
    EXPECT_TRUE(CmdOpenPortOnce());
    EXPECT_EQ(library.opens, opens) << "held: nothing opened";
    CmdClosePortOnce();
    EXPECT_EQ(gPortOpened, 0);
    EXPECT_FALSE(library.portOpen());
    EXPECT_EQ(library.destroys, 0) << "the printer object stays";

    Open();
    // Unlike CmdClosePortOnce, this releases the printer object as well, so the port cannot simply
    // be opened again afterwards.
    CmdClosePrinter();
    EXPECT_EQ(library.destroys, 1);
    EXPECT_FALSE(CmdOpenPort()) << "no printer object and no model to make one for";
    EXPECT_EQ(gLastSdkResult, -6);
}

TEST_F(TextLayer, FramesOnTheWire) {
    Open();
    const std::string v1 = kV1Prefix;
    struct Case {
        const char* what;
        std::function<int()> send;
        std::string frame;
    } cases[] = {
        {"do", [] { return CmdDo("\"reset_printer\""); }, v1 + "do \"reset_printer\"\r\n"},
        {"do 2", [] { return CmdDo2("\"paper_learn\"", 0, 0); }, v1 + "do \"paper_learn\"\r\n"},
        {"do with arguments", [] { return CmdDoWithArgs("\"delete\"", "\"fonts\"", "F1.ttf", 0); },
         v1 + "do \"delete\" \"fonts\" \"F1.ttf\"\r\n"},
        {"setval", [] { return CmdSetVal("\"wifi_name\"", "Shop A"); },
         v1 + "setval \"wifi_name\" \"Shop A\"\r\n"},
        {"setval lower", [] { return CmdSetValLower("\"wifi_mode\"", "STA"); },
         v1 + "setval \"wifi_mode\" \"sta\"\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.send(), 0) << c.what;
        EXPECT_EQ(LastWrite(), B(c.frame)) << c.what;
    }
    EXPECT_EQ(CmdTextCLS(), "CLS\r\n");
    EXPECT_EQ(CmdTextPRINT(), "PRINT\r\n");
    // 7 bytes of prefix, 3 of "do ", 15 of the quoted name and 2 of line end make 27.
    EXPECT_EQ(CmdBuildDo("\"reset_printer\"").size(), 27);

    QString text;
    CmdGetVal("\"wifi_version\"", text);
    // 7 + 7 for "getval " + 14 for the quoted name + 2 = 30.
    EXPECT_EQ(LastWrite().size(), 30u);
    std::uint8_t value = 0;
    CmdGetKeyByte(1, 312, value);
    // After the line end come area 01, key 312 as 38 01 (0x0138, low byte first) and the length
    // 01.
    EXPECT_EQ(LastWrite(), Hex("1B 1C 26 20 56 31 20 67 65 74 6B 65 79 0D 0A 01 38 01 01"));

    bool sent = true;
    const std::size_t writes = library.writes.size();
    // The result is 0 although nothing is sent; a caller learns of the refused kind from the flag
    // alone.
    EXPECT_EQ(CmdSetKey(3, sent, 1, 124, "x", false, 32), 0);
    EXPECT_FALSE(sent);
    EXPECT_EQ(library.writes.size(), writes) << "kind 3 sends nothing";
    EXPECT_EQ(CmdSetKey(4, sent, 1, 124, "HOME", true, 8), 0);
    EXPECT_TRUE(sent);
    // The text is lower-cased and its field of 8 is filled up with zeros.
    EXPECT_EQ(printer.key(1, 124), Hex("68 6F 6D 65 00 00 00 00"));

    library.writeResult = -5;
    EXPECT_EQ(CmdDo("\"reset_printer\""), -1);
    EXPECT_EQ(gLastSdkResult, -5);
}

TEST_F(TextLayer, DoOpenCloseOpensSendsAndReleasesThePrinter) {
    EXPECT_EQ(CmdDoOpenClose("\"paper_learn\"", true), 0);
    EXPECT_EQ(LastWrite(), B(kV1Prefix + "do \"paper_learn\"\r\n"));
    EXPECT_EQ(library.destroys, 1);
    // The run above released the printer object; a new one lets the next call get as far as the
    // forced open failure.
    EscUnit().create("M1");
    library.forcedOpenResults = {-3};
    const std::size_t writes = library.writes.size();
    EXPECT_EQ(CmdDoOpenClose("\"paper_learn\"", true), -1);
    EXPECT_EQ(library.writes.size(), writes);
}

// Each reader takes a first wait from the caller or its own default. An answer that is already
// there costs none of that wait, so a case can record a read with a 50 ms wait and show only the
// gap among its sleeps. A silent printer costs the wait in full.
TEST_F(TextLayer, GetvalReadersWaitAndReadAsGiven) {
    Open();
    // A zero in the middle. The readers that take everything drop it and join the parts to V1.2.
    printer.setTextAnswer("getval", "\"wifi_version\"", B(std::string("V1\0.2", 5)));
    // CmdGetValText stops at the zero instead, so "tail" does not get into the text.
    printer.setTextAnswer("getval", "\"ok\"", B(std::string("OK\0tail", 7)));
    // No ending zero, so CmdGetValText keeps looking for one: after "O" it reads with the port's
    // wait and then twice without waiting, and it returns an empty text.
    printer.setTextAnswer("getval", "\"half\"", B("O"));
    constexpr int P = platform::kWaitReadTimeout; // the port's usual wait for the rest of a known end
    constexpr int G = kAnswerGapMs;               // the silence that ends an answer of unknown length
    struct Case {
        const char* what;
        std::function<void(QString&)> read;
        QString text;
        std::vector<int> waits;  // the first-byte wait of each read of the answer
        std::vector<int> sleeps; // what those waits cost on the test's clock
    } cases[] = {
        {"getval: taken at once, then a look for a tail within the gap",
         [](QString& t) { CmdGetVal("\"wifi_version\"", t); },
         "V1.2",
         {50, G},
         {G}},
        {"getval, empty name: nothing sent, the pause spent",
         [](QString& t) { CmdGetVal("", t); },
         "",
         {50},
         {50}},
        {"EOF", [](QString& t) { CmdGetValEOF("\"wifi_version\"", 70, t); }, "V1.2", {70, G}, {G}},
        {"EOF, silent", [](QString& t) { CmdGetValEOF("\"none\"", 70, t); }, "", {70}, {70}},
        {"text, zero ends at once", [](QString& t) { CmdGetValText("\"ok\"", 40, t); }, "OK", {40}, {}},
        {"text, the later reads find nothing",
         [](QString& t) { CmdGetValText("\"half\"", 40, t); },
         "",
         {40, P, 0, 0},
         {}},
        {"text retry, nothing: five pauses between six reads",
         [](QString& t) { CmdGetValTextRetry("\"none\"", 30, t); },
         "",
         {0, 30, 30, 30, 30, 30},
         std::vector<int>(5, 30)},
        {"text retry, at once",
         [](QString& t) { CmdGetValTextRetry("\"wifi_version\"", 30, t); },
         "V1.2",
         {0, G},
         {G}},
        {"line, nothing", [](QString& t) { CmdSendLineReadText("HELLO", 25, t); }, "",
         std::vector<int>(4, 25), std::vector<int>(4, 25)},
        {"bytes, nothing",
         [](QString& t) {
             CmdSendBytesReadText({0x10, 0x04, 0x01}, 25, t);
         },
         "",
         {0, 25, 25, 25},
         std::vector<int>(3, 25)},
        {"ANSI line, nothing: 15 rounds", [](QString& t) { CmdSendLineReadAnsi("X", 0, t); }, "",
         std::vector<int>(15, 20), std::vector<int>(15, 20)},
    };
    for (const auto& c : cases) {
        clock.clearSleeps();
        library.answerWaits.clear();
        // Old content shows that a reader which gets nothing empties the text and does not leave
        // it as it was.
        QString text = "old";
        c.read(text);
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(library.answerWaits, c.waits) << c.what;
        EXPECT_EQ(clock.sleeps(), c.sleeps) << c.what;
        // Removes what a reader left behind, which would otherwise be open to the next case, above
        // all to one that sends nothing.
        CmdClearInput();
    }
    clock.clearSleeps();
    QString text;
    CmdSendLineReadAnsi("X", 0, text);
    // 15 rounds of 20 ms.
    EXPECT_EQ(Total(clock.sleeps()), 300) << "the ANSI reader gives up after about 300 ms";
}

TEST_F(TextLayer, StreamReadersJoinPiecesUntilTheLineGoesQuiet) {
    Open();
    // Both pieces are in before the call and are still read, so with an empty line the reader
    // keeps what has already arrived.
    library.inject(B("AB"));
    library.inject(B("C\xE9"));
    QString text;
    clock.clearSleeps();
    CmdSendLineReadShort("", text);
    // Each byte becomes the Latin-1 character of the same number, so 0xE9 turns into one character
    // and not into a broken UTF-8 sequence.
    EXPECT_EQ(text, QString::fromLatin1("ABC\xE9"));
    EXPECT_EQ(clock.sleeps(), (std::vector<int>{kAnswerGapMs, 1}))
        << "pieces taken as they come; the gap after the last one and a quiet 1 ms read end it";
}

TEST_F(TextLayer, SetvalWithReplyHandsTheReplyBack) {
    Open();
    printer.setTextAnswer("setval", "\"wifi_mode\"", B("NG"));
    QString reply;
    clock.clearSleeps();
    // The result is 0 although the printer answers NG: it reports the sending only, and the caller
    // has to judge the reply.
    EXPECT_EQ(CmdSetValLowerAck("\"wifi_mode\"", -1, "AP", &reply), 0);
    EXPECT_EQ(reply, "NG");
    EXPECT_EQ(clock.sleeps(), std::vector<int>{kAnswerGapMs})
        << "a reply that is there is taken at once and ends after the gap";
    // The printer got the value lower-cased and quoted.
    EXPECT_EQ(printer.textCommands().back().args, "\"ap\"");
    clock.clearSleeps();
    EXPECT_EQ(CmdSetValLowerAck("\"wifi_dhcp\"", -1, "1", &reply), 0);
    // The reply still held NG from the call before, so silence must empty it.
    EXPECT_TRUE(reply.isEmpty());
    EXPECT_EQ(clock.sleeps(), std::vector<int>{80}) << "the 30 ms pause and the 50 ms read, as one wait";

    printer.setTextAnswer("setval", "\"wifi_name\"", B("OK"));
    EXPECT_EQ(CmdSetValAck("\"wifi_name\"", -1, "Shop", 0, &reply), 0);
    EXPECT_EQ(reply, "OK");

    std::uint8_t buffer[16] = {};
    clock.clearSleeps();
    // The result is the number of reply bytes, 2 for OK. Silence gives 0 and a failed write -1, so
    // the two can be told apart.
    EXPECT_EQ(CmdSetValRead("\"wifi_name\"", "Shop", buffer, 16), 2);
    EXPECT_EQ(clock.sleeps(), std::vector<int>{kAnswerGapMs});
    clock.clearSleeps();
    EXPECT_EQ(CmdSetValRead("\"wifi_ip\"", "10.0.0.2", buffer, 16), 0);
    EXPECT_EQ(clock.sleeps(), std::vector<int>{100}) << "a silent printer costs the 100 ms pause";
    library.writeResult = -5;
    EXPECT_EQ(CmdSetValRead("\"wifi_name\"", "Shop", buffer, 16), -1);
}

TEST_F(TextLayer, ByteReadersReportCountsAndErrors) {
    Open();
    printer.setTextAnswer("getval", "\"mileage\"", B("1234"));
    printer.setKey(1, 301, {0x15});
    std::uint8_t buffer[8] = {};
    EXPECT_EQ(CmdGetValBytes("\"mileage\"", buffer, 8), 4);
    EXPECT_EQ(CmdGetValRaw("\"mileage\"", buffer, 2, 10), 2) << "never more than the buffer";
    // Two of the four bytes did not fit the buffer and are still waiting; they are cleared before
    // a key is read.
    CmdClearInput();
    std::uint8_t value = 0;
    EXPECT_EQ(CmdGetKeyByte(1, 301, value), 1);
    EXPECT_EQ(value, 0x15);
    EXPECT_EQ(CmdGetKeyByte(1, 999, value), 0);

    // From here the bytes arrive together with an error code. The readers differ in what they make
    // of it: a count, -1 with the code recorded, or -1 with nothing recorded.
    library.readResult = -7;
    EXPECT_EQ(CmdGetValRaw("\"mileage\"", buffer, 8, 10), 4) << "the raw reader ignores the read code";
    EXPECT_EQ(gLastSdkResult, 0) << "the raw reader keeps the write's code";
    EXPECT_EQ(CmdGetValBytes("\"mileage\"", buffer, 8), -1);
    EXPECT_EQ(gLastSdkResult, -7);
    // A value no call here produces, so any write to it by the quiet reader would show.
    gLastSdkResult = 42;
    EXPECT_EQ(CmdGetKeyByteQuiet(1, 301, value), -1);
    EXPECT_EQ(gLastSdkResult, 42) << "the quiet reader leaves the result alone";
}

TEST_F(TextLayer, DispatchGetvalJoinsTextAroundZerosAndEmptiesOnAFailedRead) {
    Open();
    // The literal is split after the zero because \034 in one piece would be read as a single
    // octal escape. The answer is 5 bytes, and its text has 4 characters without the zero.
    printer.setTextAnswer("getval", "\"printed_length\"",
                          B(std::string("12\0"
                                        "34",
                                        5)));
    int count = 0;
    QString text;
    PrtGetVal("\"printed_length\"", count, text);
    EXPECT_EQ(text, "1234");
    EXPECT_EQ(count, 5);
    library.readResult = -7;
    PrtGetVal("\"printed_length\"", count, text);
    // The bytes did arrive, but the failed read makes the text worthless, so callers must not take
    // count 5 as a sign that there is text.
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(count, 5) << "the count keeps what the read reported";

    // A failed write reopens and sends once more.
    library.readResult = 0;
    library.writeResult = -5;
    CmdGetValTrace("\"x\"", count, text);
    // count still held 5 from the read before, so the failed call has reset it.
    EXPECT_EQ(count, 0);
}

TEST_F(TextLayer, LateAnswerIsDroppedByTheNextRequestButReadByAPollThatSendsNothing) {
    Open();
    printer.setTextAnswer("getval", "\"wifi_version\"", B("V1"));
    printer.setTextAnswer("getval", "\"wifi_mac\"", B("AA:BB"));
    // With late answers the reply reaches the port only after the read for it has ended, and it
    // then lies in the input before the next request.
    printer.setLateAnswers(true);
    QString text;
    CmdGetVal("\"wifi_version\"", text);
    EXPECT_TRUE(text.isEmpty()) << "the answer came after the read";
    printer.setLateAnswers(false);
    // If the old input were not dropped first, this would return V1 as the address.
    CmdGetVal("\"wifi_mac\"", text);
    EXPECT_EQ(text, "AA:BB") << "the stale answer went before the request did";

    // Polling for a verdict sends nothing, so it drops nothing: the late
    // verdict is read by a later poll.
    printer.setTextAnswer("do", "\"wifi_update_params\"", B("OK"));
    printer.setLateAnswers(true);
    EXPECT_EQ(CmdDo("\"wifi_update_params\""), 0);
    printer.setLateAnswers(false);
    QStringList polls;
    // At most three polls, ending at the first OK. The first one finds nothing and the second gets
    // the verdict.
    for (int poll = 0; poll < 3 && !polls.contains("OK"); ++poll) {
        // An empty name sends no request. Asking with a real name here would throw the verdict
        // away.
        CmdGetVal("", text);
        polls << text;
    }
    EXPECT_EQ(polls, (QStringList{"", "OK"}));
}

// Runs the same readers against a silent printer, random bytes and an oversized answer. The
// contents do not matter, only that each call returns with bounded time and text.
TEST_F(TextLayer, BadAnswersNeitherCrashNorHang) {
    using Fault = EmulatedPrinter::AnswerFault;
    Open();
    printer.setTextAnswer("getval", "\"wifi_version\"", B("V1"));
    for (Fault fault : {Fault::Silent, Fault::RandomBytes, Fault::Oversize}) {
        printer.setAnswerFault(fault);
        clock.clearSleeps();
        QString text;
        int count = 0;
        CmdGetVal("\"wifi_version\"", text);
        CmdGetValText("\"wifi_version\"", 10, text);
        CmdGetValTextRetry("\"wifi_version\"", 10, text);
        // The request is written out by hand, since this reader takes a plain line and does not
        // build a getval itself.
        CmdSendLineReadAnsi(std::string("\x1b\x1c& V1 getval \"wifi_version\""), 0, text);
        PrtGetVal("\"wifi_version\"", count, text);
        // Input left over from one fault must not reach the reads of the next.
        CmdClearInput();
        // The sum over all the calls of one fault on the test's clock. With a silent printer the
        // ANSI reader alone takes about 300 ms of it.
        EXPECT_LE(Total(clock.sleeps()), 1000) << static_cast<int>(fault);
        EXPECT_LE(text.size(), 8192);
    }
}

} // namespace
