// The integer-key layer and its guard wrappers over the dispatch and an emulated printer.
#include "CmdKey.h"
#include "CmdKeyCall.h"
#include "LayerFixture.h"

namespace {

using KeyLayer = LayerFixture;

// The first argument is the kind, and each wrapper accepts a different one: 3 for a dword, 2 for a
// do, 4 for text. On a wrong kind the KeyCall wrappers return -1, but KeyDoCmd and KeySetStrByKind
// return 0, the same as success. For those two only the flag or the frame count tells whether
// something was sent.
TEST_F(KeyLayer, GuardsLetOnlyTheirKindThrough) {
    Open();
    // Low byte first: 2C 01 00 00 is 0x012C, which is 300.
    printer.setKey(1, 400, Hex("2C 01 00 00"));
    struct Case {
        const char* what;
        std::function<int()> call;
        int result;
        std::size_t writes; // frames sent
    } cases[] = {
        {"set dword, kind 2",
         [] {
             bool d;
             return KeyCallSetDWord(2, d, 0, 1, 400, 300);
         },
         -1, 0},
        {"set dword, kind 3",
         [] {
             bool d;
             return KeyCallSetDWord(3, d, 0, 1, 401, 600);
         },
         0, 1},
        {"get dword, kind 4",
         [] {
             bool d;
             std::uint32_t v;
             return KeyCallGetDWord(4, d, 0, 1, 400, v, -1);
         },
         -1, 0},
        {"get dword, kind 3",
         [] {
             bool d;
             std::uint32_t v = 0;
             // Packs the byte count and the value into one int for the table: 4 bytes read and the
             // value 300 give 4 * 1000 + 300 = 4300.
             return KeyCallGetDWord(3, d, 0, 1, 400, v, -1) * 1000 + static_cast<int>(v);
         },
         4300, 1},
        {"do, kind 3",
         [] {
             bool s;
             return KeyCallDoCmd(3, s, false, "\"reset_printer\"");
         },
         -1, 0},
        {"do, kind 2",
         [] {
             bool s;
             return KeyCallDoCmd(2, s, false, "\"reset_printer\"");
         },
         0, 1},
        {"set text, kind 3",
         [] {
             bool s;
             return KeySetStrByKind(3, s, 0, 1, 104, "x", false, 32);
         },
         0, 0},
        {"set text, kind 4",
         [] {
             bool s;
             return KeySetStrByKind(4, s, 0, 1, 104, "Printer", false, 32);
         },
         0, 1},
        {"do, raw kind 4",
         [] {
             bool s;
             return KeyDoCmd(4, s, false, "\"reset_printer\"");
         },
         0, 0},
    };
    for (const auto& c : cases) {
        // The library's list of writes grows through the whole test, so each case is measured by
        // the difference. A get counts as one write, its request frame.
        const std::size_t before = library.writes.size();
        EXPECT_EQ(c.call(), c.result) << c.what;
        EXPECT_EQ(library.writes.size() - before, c.writes) << c.what;
    }
    // 600 is 0x0258, stored low byte first. It was written by the kind 3 case above.
    EXPECT_EQ(printer.key(1, 401), Hex("58 02 00 00"));
    // Starts as false, so the true below can only come from the call.
    bool sent = false;
    KeySetStrByKind(4, sent, 0, 1, 104, "Printer", false, 32);
    EXPECT_TRUE(sent);
}

TEST_F(KeyLayer, SetkeyFrames) {
    Open();
    EXPECT_EQ(KeySetStr(1, 105, "1234", false, 4), 0);
    const BArr frame = LastWrite();
    // 7 bytes of prefix, 6 of "setkey", 2 of line end, then 4 for area, key number (two bytes) and
    // length, and the 4 data bytes: 23.
    ASSERT_EQ(frame.size(), 23u);
    EXPECT_EQ(BArr(frame.end() - 4, frame.end()), B("1234"));
    EXPECT_EQ(KeySetByte(1, 203, 9), 0);
    EXPECT_EQ(KeySetWord(1, 207, 0x0140), 0);
    EXPECT_EQ(KeySetDWord(1, 400, 300), 0);
    EXPECT_EQ(printer.key(1, 203), BArr{9});
    // A word goes out low byte first, so 0x0140 is held as 40 01.
    EXPECT_EQ(printer.key(1, 207), Hex("40 01"));
    EXPECT_EQ(KeySetStr(0, 104, "BT-Name", true, 8), 0);
    // Seven characters in a field of 8 leave one zero at the end.
    EXPECT_EQ(printer.key(0, 104), Hex("62 74 2D 6E 61 6D 65 00")) << "factory area, lower-cased";
    // The setter turns any such write code into a plain -1; the library's own code has to be taken
    // from gLastSdkResult.
    library.writeResult = -5;
    EXPECT_EQ(KeySetByte(1, 203, 9), -1);
    EXPECT_EQ(gLastSdkResult, -5);
}

TEST_F(KeyLayer, NumericReaders) {
    Open();
    printer.setKey(1, 312, {0x01});
    // One byte only, for a key that is read below as a word.
    printer.setKey(1, 207, {0x40});
    printer.setKey(1, 400, Hex("2C 01 00 00"));
    struct Case {
        const char* what;
        std::function<int(std::uint32_t&)> read;
        int result;
        std::uint32_t value;
        std::vector<int> sleeps; // what the reads waited, on the test's clock
    } cases[] = {
        {"byte",
         [](std::uint32_t& v) {
             std::uint8_t b = 0;
             const int r = KeyGetByte(1, 312, b);
             v = b;
             return r;
         },
         1,
         1,
         {}},
        {"word, one byte came: the count tells the caller",
         [](std::uint32_t& v) {
             std::uint16_t w = 0;
             const int r = KeyGetWord(1, 207, w);
             v = w;
             return r;
         },
         1,
         0x40,
         {}},
        {"dword", [](std::uint32_t& v) { return KeyGetDWord(1, 400, v, -1); }, 4, 300, {}},
        {"silent: the 50 ms pause and no more",
         [](std::uint32_t& v) {
             std::uint8_t b = 0;
             // No value was set for key 999, so the emulated printer stays silent and the read
             // ends with a count of 0.
             const int r = KeyGetByte(1, 999, b);
             v = b;
             return r;
         },
         0,
         0,
         {50}},
        {"silent dword", [](std::uint32_t& v) { return KeyGetDWord(1, 998, v, -1); }, 0, 0, {50}},
    };
    for (const auto& c : cases) {
        // Sleeps add up on the clock, so the list is emptied to leave just this case's waits.
        clock.clearSleeps();
        std::uint32_t value = 0;
        EXPECT_EQ(c.read(value), c.result) << c.what;
        EXPECT_EQ(value, c.value) << c.what;
        EXPECT_EQ(clock.sleeps(), c.sleeps) << c.what;
    }

    // The answers still arrive, now with an error code beside them. The word and dword readers
    // turn that into -1, while KeyGetByte returns its count of 1, so its callers cannot see a
    // failed read in the result.
    library.readResult = -7;
    std::uint8_t byte = 0;
    std::uint16_t word = 0;
    std::uint32_t dword = 0;
    EXPECT_EQ(KeyGetByte(1, 312, byte), 1) << "the byte reader never answers -1";
    EXPECT_EQ(KeyGetWord(1, 207, word), -1);
    EXPECT_EQ(KeyGetDWord(1, 400, dword, -1), -1);
}

TEST_F(KeyLayer, TextReaders) {
    Open();
    // The printer holds a field of 20 bytes, the name and 13 zeros. The explicit length keeps the
    // zeros, and the readers below must leave them out of the text.
    printer.setKey(1, 104, B(std::string("Printer\0\0\0\0\0\0\0\0\0\0\0\0\0", 20)));
    QString text;
    bool got = false;
    clock.clearSleeps();
    KeyGetStrByKind(4, got, 0, 1, 104, 32, text);
    EXPECT_TRUE(got);
    EXPECT_EQ(text, "Printer");
    EXPECT_TRUE(clock.sleeps().empty()) << "an answer that is there is taken at once";
    KeyGetStrByKind(4, got, 0, 1, 999, 32, text);
    EXPECT_FALSE(got);
    EXPECT_EQ(clock.sleeps(), std::vector<int>{60}) << "a silent printer costs the 60 ms pause";

    // 20 bytes arrive where 32 were asked for, so this is the short, failed read that must not
    // leave the earlier text behind.
    library.readResult = -7;
    KeyGetStrByKind(4, got, 0, 1, 104, 32, text);
    EXPECT_FALSE(got);
    EXPECT_TRUE(text.isEmpty()) << "an error with fewer than n bytes empties the text";
    library.readResult = 0;
    KeyGetStrByKind(3, got, 0, 1, 104, 32, text);
    EXPECT_FALSE(got);

    clock.clearSleeps();
    KeyGetStr(1, 104, 32, text);
    EXPECT_EQ(text, "Printer");
    EXPECT_TRUE(clock.sleeps().empty());

    KeyGetStrExResult ex;
    // The 0 is the pause in ms and the 4 limits the text: "Printer" is cut to "Prin", while
    // countRead still reports all 20 bytes that came.
    KeyGetStrEx(1, 104, 32, true, true, 0, 4, ex);
    EXPECT_EQ(ex.text, "Prin");
    EXPECT_EQ(ex.textCopy, "Prin");
    EXPECT_EQ(ex.countRead, 20);
    EXPECT_EQ(ex.writeCode, 0);
    KeyGetStrEx(1, 999, 32, true, true, 0, 4, ex);
    EXPECT_EQ(clock.sleeps(), std::vector<int>{50}) << "0 ms means 50 ms";
}

TEST_F(KeyLayer, OpenDoCloseAndFailedOpens) {
    EXPECT_EQ(KeyOpenDoClose("\"save_param_zone\""), 0);
    EXPECT_EQ(LastWrite(), B(kV1Prefix + "do \"save_param_zone\"\r\n"));
    EXPECT_EQ(library.destroys, 1) << "closing releases the printer object";

    // The close above released the printer object, so a new one is made before the next open.
    EscUnit().create("M1");
    library.forcedOpenResults = {-2};
    // Taken once and compared after the three failed opens that follow, so it covers all of them.
    const std::size_t writes = library.writes.size();
    EXPECT_EQ(KeyOpenDoClose("\"save_param_zone\""), -1);
    EXPECT_EQ(boxes.last().text, "ErrOpen\n-2");

    EscUnit().create("M1");
    library.forcedOpenResults = {-2};
    // Set to true so that the false after the failed open must have been written by the call.
    bool flag = true;
    EXPECT_EQ(KeyDoCmd(2, flag, true, "\"reset_printer\""), -1);
    EXPECT_FALSE(flag);
    EscUnit().create("M1");
    library.forcedOpenResults = {-2};
    KeyClearInput(2, flag, true);
    EXPECT_FALSE(flag);
    EXPECT_EQ(library.writes.size(), writes) << "nothing sent after a failed open";

    EscUnit().create("M1");
    // CmdOpenPort takes 5 as open as well, but CmdOpenPortOnce reports it as a failure.
    library.forcedOpenResults = {5};
    EXPECT_EQ(KeyDoCmd(2, flag, true, "\"reset_printer\""), 0) << "5 counts as open here";
    EXPECT_TRUE(flag);
}

// The acknowledgement of a set is three bytes: the key number low byte first, then a status, so 90
// 01 00 accepts key 400 (0x0190). Status 0 and 4 count as success. Status 1 is a refusal but is
// still handed to the caller.
TEST_F(KeyLayer, AcknowledgementReaders) {
    using Mode = EmulatedPrinter::AckMode;
    Open();
    struct Case {
        Mode mode;
        bool ok;
        int status;
        std::size_t sleeps;
    } cases[] = {
        {Mode::Accepted, true, 0, 0},    {Mode::Status4, true, 4, 0}, {Mode::Refused, false, 1, 0},
        {Mode::WrongEcho, false, -9, 0}, {Mode::Split, true, 0, 0},   {Mode::None, false, -9, 5},
    };
    for (const auto& c : cases) {
        printer.setAckMode(c.mode);
        ASSERT_EQ(KeySetDWord(1, 400, 300), 0);
        // Cleared after the set, so only the waits of the acknowledgement reader are counted: none
        // for bytes already there, five of 50 ms for silence.
        clock.clearSleeps();
        bool done = true;
        // A value no mode sends. Finding it again after a wrong echo or silence shows that the
        // reader leaves status alone when it has no valid acknowledgement.
        int status = -9;
        EXPECT_EQ(KeyCallReadSetAck(2, done, false, 400, 0, status), c.ok) << static_cast<int>(c.mode);
        // The flag comes back false even for an accepted set, so here the return value alone
        // carries the verdict. KeyCallReadAckByte below does set its flag on success.
        EXPECT_FALSE(done);
        EXPECT_EQ(status, c.status) << static_cast<int>(c.mode);
        EXPECT_EQ(clock.sleeps(), std::vector<int>(c.sleeps, 50)) << static_cast<int>(c.mode);
    }
    bool done = true;
    int status = 0;
    // Kind 3 is refused, though the same call with kind 2 was let through above.
    EXPECT_FALSE(KeyCallReadSetAck(3, done, false, 400, 0, status));

    printer.setSaveAck(std::uint8_t{0x01});
    ASSERT_EQ(KeyDoCmd(2, done, false, "\"save_param_zone\""), 0);
    std::uint8_t value = 0;
    EXPECT_TRUE(KeyCallReadAckByte(2, done, false, value));
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 0x01);
    // The single byte was taken by the read before, so this one finds nothing and clears the flag
    // again.
    EXPECT_FALSE(KeyCallReadAckByte(2, done, false, value));
    EXPECT_FALSE(done);
}

// The frames of a key as the printer reads them, byte for byte, and the
// tables' names and numbers it must get: the do names as its firmware spells
// them (misspellings included) and the keys of the dialogs.
TEST_F(KeyLayer, TheKeyTablesHoldWhatGoesToThePrinter) {
    Open();
    // Joins a text head and binary fields given in hex, since a frame is a readable command line
    // followed by raw bytes.
    const auto frame = [](const std::string& head, const char* fields) {
        BArr bytes = B(head);
        const BArr tail = Hex(fields);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    ASSERT_EQ(KeySetByte(1, 203, 9), 0);
    // Area 1, key 203 as CB 00, length 1, value 9. The getkey frame below has the same fields
    // without the value.
    EXPECT_EQ(LastWrite(), frame("\x1b\x1c& V1 setkey\r\n", "01 CB 00 01 09"));
    std::uint8_t value = 0;
    EXPECT_EQ(KeyGetByte(1, 203, value), 1);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(LastWrite(), frame("\x1b\x1c& V1 getkey\r\n", "01 CB 00 01"));
    // Both tables begin with the same four entries: line end, prefix, getkey and setkey. Code that
    // indexes them relies on this order, and the do names start at index 4.
    for (const auto* names : {&CmdKeyNames, &ConstKeyINames}) {
        EXPECT_EQ((*names)[0], "\r\n");
        EXPECT_EQ((*names)[1], "\x1b\x1c& V1 ");
        EXPECT_EQ((*names)[2], "getkey");
        EXPECT_EQ((*names)[3], "setkey");
    }
    EXPECT_EQ(CmdKeyNames[4], "\"factory_default\"");
    EXPECT_EQ(CmdKeyNames[7], "\"configguration_page\"");
    EXPECT_EQ(ConstKeyINames[4], "\"calibrate_sensor\"");
    EXPECT_EQ(ConstKeyDoNames[1], "\"paper_learn\"");
    EXPECT_EQ(kCmdKeyWifiVersion, "\"wifi_version\"");
    EXPECT_EQ(CmdKeyIds.front(), 104);
    EXPECT_EQ(CmdKeyIds.back(), 405);
    EXPECT_EQ(ConstKeyIKeys, (std::array<std::uint16_t, 5>{113, 301, 304, 312, 438}));
    // A do takes its name as one word in quotes.
    std::vector<std::string_view> doNames(CmdKeyNames.begin() + 4, CmdKeyNames.end());
    doNames.insert(doNames.end(), ConstKeyINames.begin() + 4, ConstKeyINames.end());
    // This table has no such leading entries, so it is taken from its beginning.
    doNames.insert(doNames.end(), ConstKeyDoNames.begin(), ConstKeyDoNames.end());
    // The first quote or space after the opening quote must be the last character. A name "paper
    // learn" in quotes would fail: its space is at index 6, its closing quote at 12.
    for (const std::string_view name : doNames)
        EXPECT_TRUE(name.size() > 2 && name.front() == '"' && name.back() == '"' &&
                    name.find_first_of("\" ", 1) == name.size() - 1)
            << name << ": one quoted word";
}

// The text fills the field from its start, the rest zero whatever it held;
// a longer text is cut at the field's end.
TEST(KeyTables, CopiedTextFillsItsField) {
    struct Case {
        const char* text;
        std::size_t field;
        BArr expected;
    };
    const Case cases[] = {
        {"abc", 6, {'a', 'b', 'c', 0, 0, 0}},
        {"abcdef", 6, {'a', 'b', 'c', 'd', 'e', 'f'}},
        {"abcdefgh", 4, {'a', 'b', 'c', 'd'}},
        {"", 3, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Filled with 0xEE beforehand, so the zeros after a short text must have been written by
        // KeyCopyText. When the text fills or exceeds the field, no ending zero is added.
        BArr bytes(c.field, 0xEE);
        KeyCopyText(c.text, bytes);
        EXPECT_EQ(bytes, c.expected) << c.text;
    }
}

} // namespace
