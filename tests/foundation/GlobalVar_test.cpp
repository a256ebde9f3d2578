/*
 * Checks the utility object's address and hex parsers, byte dumps and copies, message boxes and
 * ini reading, and the creation and release of its single global instance. Most tests work on a
 * local object and leave the global one alone. Output buffers are filled with a marker value
 * beforehand, so a comparison also shows which bytes a call left untouched.
 */
#include "GlobalVar.h"
#include "MessageBoxes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>

namespace {

TEST(GlobalVarParsing, IpChecks) {
    TGlobalVar utility;
    struct Case {
        const char* text;
        bool valid;
    };
    // An address needs exactly four parts, each at most 255.
    const Case cases[] = {{"192.168.1.2", true}, {"192.168.1", false}, {"255.255.255.255", true},
                          {"1.2.3.4.5", false},  {"1.2.3.999", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(utility.IsValidIp(c.text), c.valid) << c.text;
}

// Only an address the strict parser takes is converted; nothing is written otherwise.
TEST(GlobalVarParsing, IpStrToBytesTakesOnlyValidAddresses) {
    TGlobalVar utility;
    struct Case {
        const char* text;
        bool ok;
        std::array<std::uint8_t, 4> bytes;
    };
    // The nines are the fill from before the call. They must survive a refusal even when the
    // leading parts are good, as in 10.0.0.300.
    const Case cases[] = {
        {"10.0.0.300", false, {9, 9, 9, 9}}, {"192.168.1.2", true, {192, 168, 1, 2}},
        {".1.2.3", false, {9, 9, 9, 9}},     {"1..2.3", false, {9, 9, 9, 9}},
        {"1.2.3.4.5", false, {9, 9, 9, 9}},  {"", false, {9, 9, 9, 9}},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, 4> out{9, 9, 9, 9};
        EXPECT_EQ(utility.IpStrToBytes(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.bytes) << c.text;
    }
}

TEST(GlobalVarParsing, HexStrToBytesReadsUpToSixPairs) {
    TGlobalVar utility;
    struct Case {
        const char* text;
        bool ok;
        std::array<std::uint8_t, 6> bytes;
    };
    // A single digit at the end is ignored, as is a seventh pair. A bad pair stops the parser with
    // false, but the pairs before it stay written: "A0ZZC2" leaves A0 and then the sevens. A sign
    // is no hex digit.
    const Case cases[] = {
        {"A0B1C2D3E4F5", true, {0xA0, 0xB1, 0xC2, 0xD3, 0xE4, 0xF5}},
        {"A0B1C", true, {0xA0, 0xB1, 7, 7, 7, 7}},
        {"A0B1C2D3E4F5FF", true, {0xA0, 0xB1, 0xC2, 0xD3, 0xE4, 0xF5}},
        {"A0ZZC2", false, {0xA0, 7, 7, 7, 7, 7}},
        {"+1", false, {7, 7, 7, 7, 7, 7}},
    };
    for (const auto& c : cases) {
        std::array<std::uint8_t, 6> out{7, 7, 7, 7, 7, 7};
        EXPECT_EQ(utility.HexStrToBytes(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.bytes) << c.text;
    }
}

TEST(GlobalVarBytes, DumpsAndCopies) {
    TGlobalVar utility;
    const BArr bytes{0x00, 0x01, 0x02, 0x1B, 0x1C};
    QString out = "old";
    // The numbers are the start index and the count: two bytes from index 3 are 1B and 1C, each
    // with a space before it.
    utility.BytesToHexStr(bytes, 3, 2, out);
    EXPECT_EQ(out, " 1B 1C");
    // A count of zero still clears the text left from the last call.
    utility.BytesToHexStr(bytes, 0, 0, out);
    EXPECT_EQ(out, "");
    utility.BytesToHexStr(bytes, 4, 9, out); // stops at the end
    EXPECT_EQ(out, " 1C");
    // Each entry is the byte's index and its decimal value, with a comma before the first one too.
    utility.BytesToDecList(BArr{0, 0, 0, 27, 28}, 3, 2, out);
    EXPECT_EQ(out, ",3:27,4:28");

    BArr buffer{1, 2, 3};
    // The argument is the last index, not a length, so 2 turns round all three bytes, while 3
    // already lies outside.
    utility.ReverseBytes(buffer, 2);
    EXPECT_EQ(buffer, (BArr{3, 2, 1}));
    utility.ReverseBytes(buffer, -1);
    utility.ReverseBytes(buffer, 3); // beyond the buffer: nothing
    EXPECT_EQ(buffer, (BArr{3, 2, 1}));

    BArr small(2, 0);
    // Input that is too long is refused without a partial copy; an exact fit, as with "AB" below,
    // is accepted.
    EXPECT_FALSE(utility.BytesToBuf(BArr{1, 2, 3}, small));
    EXPECT_EQ(small, (BArr{0, 0}));
    EXPECT_TRUE(utility.StrToAnsiBuf("AB", small));
    EXPECT_EQ(small, (BArr{'A', 'B'}));
    EXPECT_FALSE(utility.StrToAnsiBuf("ABC", small));
}

TEST(GlobalVarBoxes, InfoBoxCarriesTheMessageTitle) {
    BoxTestHook boxes;
    TGlobalVar utility;
    utility.TitleMessage = "Message";
    utility.ShowInfo("Saved");
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(boxes.last().icon, QMessageBox::Information);
    utility.ShowMsgBox2("a long text");
    EXPECT_EQ(boxes.last().kind, BoxKind::TextWindow);
    EXPECT_EQ(boxes.last().text, "a long text");
}

TEST(GlobalVarFiles, ReadIniStringOfAMissingFileIsEmpty) {
    TGlobalVar utility;
    QTemporaryDir dir;
    EXPECT_EQ(utility.ReadIniString(dir.filePath("none.ini"), "SysPm", "ToolLang"), "");
    QFile file(dir.filePath("a.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[SysPm]\r\nToolLang=2052\r\n");
    // Closing writes the buffered text to disk, so the reader finds the whole file.
    file.close();
    EXPECT_EQ(utility.ReadIniString(dir.filePath("a.ini"), "SysPm", "ToolLang"), "2052");
}

TEST(GlobalVarLifeCycle, OneInstance) {
    InitGlobalVar();
    TGlobalVar* first = gGlobalVar.get();
    // A second call must keep the existing object, since pointers to it may already be held.
    InitGlobalVar();
    EXPECT_EQ(gGlobalVar.get(), first);
    FreeGlobalVar();
    EXPECT_EQ(gGlobalVar, nullptr);
}

} // namespace
