/*
 * Checks the conversions between bytes, hex text, strings and code pages that printer commands and
 * answers pass through. Many expectations concern the edges: text that does not parse, ranges that
 * leave the buffer, and characters a code page lacks. Depending on the function, a bad range is
 * cut, ignored or reported as false, so callers can't swap one function for another. Message boxes
 * raised by the hex parser are counted through a test hook.
 */
#include "Conversions.h"
#include "Global.h"
#include "MessageBoxes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

BArr b(std::initializer_list<int> values) {
    BArr out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// The writers differ in their blanks: between the bytes, after each byte, before each byte or none
// at all. ByteToHex pads to two digits but does not cut larger values, so 0x1AB gives three.
TEST(HexText, Writers) {
    const BArr bytes = b({0x1B, 0x40, 0x0A});
    EXPECT_EQ(BytesToHexText(bytes), "1B 40 0A");
    EXPECT_EQ(BytesToHexText(BArr{}), "");
    EXPECT_EQ(BytesToHexSpaced(bytes), "1B 40 0A ");
    EXPECT_EQ(BytesToHexSpacedN(bytes, 2), "1B 40 ");
    EXPECT_EQ(BytesToHexSpacedN2(bytes, 0), "");
    EXPECT_EQ(BytesToHexSpacedN(bytes, 99), "1B 40 0A "); // never reads past the bytes
    EXPECT_EQ(BytesToHexN(bytes, 3), "1B400A");
    EXPECT_EQ(BytesRangeToHex(bytes, 1, 3), " 40 0A");
    EXPECT_EQ(ByteToHex(0x5), "05");
    EXPECT_EQ(ByteToHex(0x1AB), "1AB");
}

// Runs of commas, blanks and line breaks count as one separator, and a token that is too long
// keeps its low byte: 1FF gives FF. After a bad token the result keeps its length, but that byte
// and the later ones are 0, so 1B zz 0A gives 1B 00 00.
TEST(HexText, HexTextToBytes) {
    struct Case {
        const char* text;
        BArr bytes;
        bool ok;
    };
    const Case cases[] = {
        {"0x1B,0x40 0A", b({0x1B, 0x40, 0x0A}), true},
        {"1b\r\n40,,  0a", b({0x1B, 0x40, 0x0A}), true},
        {"1FF", b({0xFF}), true},
        {"", {}, true},
        {"1B zz 0A", b({0x1B, 0, 0}), false},
        {"0X1B", b({0}), false}, // only a lower-case x is a prefix
    };
    BoxTestHook boxes;
    for (const auto& c : cases) {
        // The hook gathers boxes over all rows, so each row compares with the count before its own
        // call.
        const std::size_t before = boxes.count();
        // Starts as the opposite of the expected answer, so a call that never sets ok fails the
        // test.
        bool ok = !c.ok;
        EXPECT_EQ(HexTextToBytes(c.text, &ok), c.bytes) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(boxes.count() - before, c.ok ? 0u : 1u) << c.text;
        if (!c.ok) {
            EXPECT_EQ(boxes.last().text, "Command Error!");
        }
    }
}

TEST(HexText, TokensCountAndParse) {
    struct Case {
        const char* text;
        int count;
    };
    // Blanks, dashes and slashes all separate tokens. Text without a token still counts as 1, so
    // the count can't be used to detect empty input.
    const Case cases[] = {{" 1B 1C 26", 3}, {"", 1}, {"   ", 1}, {"1B", 1}, {"1B-1C/2", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(CountHexTokens(c.text), c.count) << c.text;

    // The 0xEE filler shows which bytes were left alone. Writing starts at index 1, and the lone
    // digit 2 leaves index 3 untouched while the call still returns true.
    BArr buffer(6, 0xEE);
    EXPECT_TRUE(ParseHexTokens(" 1B 1C 2", 3, buffer, 1));
    EXPECT_EQ(buffer, b({0xEE, 0x1B, 0x1C, 0xEE, 0xEE, 0xEE})); // the short last token writes nothing
    BArr small(2, 0);
    EXPECT_TRUE(ParseHexTokens("01 02 03 04", 4, small, 0)); // the rest falls outside: not written
    EXPECT_EQ(small, b({1, 2}));
    EXPECT_FALSE(ParseHexTokens("01 QQ 03", 3, small, 0));
}

TEST(ByteTexts, ReadersOfPrinterAnswers) {
    const BArr answer = b({'A', 0, 'B', 0xFF, 'C', ' ', 'D'});
    // The zero byte is dropped instead of ending the text, and 0xFF becomes the character with the
    // same number, so seven bytes give six characters.
    EXPECT_EQ(BytesToText(answer, 0, 7), QString("AB") + QChar(0xFF) + "C D");
    // No zero follows index 2, yet the text stops after B: a 0xFF byte ends it as well.
    EXPECT_EQ(BytesToTextUntilZero(answer, 2, 5), "B");
    EXPECT_EQ(BytesToTextUntilZero(answer, 0, 1), "A");
    EXPECT_EQ(BytesToTextUntilBlank(b({'A', 'B', 0, 0})), "AB");
    EXPECT_EQ(BytesToTextUntilBlank(b({0, 'A'})), "");
    EXPECT_EQ(BytesToText(answer, 5, 100), " D");
    EXPECT_EQ(BytesToText(answer, -1, 3), "");
    EXPECT_EQ(ReadWordLE(b({0x34, 0x12}), 0), 0x1234);
    EXPECT_EQ(ReadWordLE(b({0x34}), 0), 0); // the second byte is missing
}

TEST(Bytes, CopyAndStringToBufferStayInsideTheirBuffers) {
    BArr target(4, 0);
    CopyBytes(b({1, 2}), target, 1, 2);
    EXPECT_EQ(target, b({0, 1, 2, 0}));
    // Three bytes from index 2 would need five places in a buffer of four. The copy is skipped as
    // a whole, not cut to fit.
    CopyBytes(b({9, 9, 9}), target, 2, 3); // would run past the end: nothing
    CopyBytes(b({9}), target, 0, 0);
    EXPECT_EQ(target, b({0, 1, 2, 0}));

    BArr buffer(3, 0);
    // Each character gives one byte, so U+4E2D is stored as 2D. Empty text and text longer than
    // the buffer return false.
    EXPECT_TRUE(StringToBuffer(QString("A") + QChar(0x4E2D), buffer));
    EXPECT_EQ(buffer, b({0x41, 0x2D, 0})); // low bytes only
    EXPECT_FALSE(StringToBuffer("", buffer));
    EXPECT_FALSE(StringToBuffer("ABCD", buffer));
    EXPECT_EQ(AnsiStringToBytes(BytesToAnsiString(b({0, 0x80, 0xFF}))), b({0, 0x80, 0xFF}));
}

TEST(CodePages, TheConversionsPrintersUse) {
    const QString cyrillicA = QString(QChar(0x0410));
    const QString zhong = QString(QChar(0x4E2D));
    EXPECT_EQ(ToCp866Bytes(cyrillicA), b({0x80}));
    EXPECT_EQ(Cp866BytesToString(b({0x80})), cyrillicA);
    EXPECT_EQ(ToCp855Bytes(zhong), b({'?'})); // the page lacks it
    EXPECT_EQ(Cp855BytesToString(ToCp855Bytes(cyrillicA)), cyrillicA);
    EXPECT_EQ(ToCp950Bytes(zhong).size(), 2u);
    EXPECT_EQ(Cp950BytesToString(ToCp950Bytes(zhong)), zhong);
    EXPECT_EQ(Utf8BytesToUtf8String(b({0xE4, 0xB8, 0xAD})), QByteArray("\xE4\xB8\xAD"));
    EXPECT_EQ(Utf8BytesToUtf8String(b({0xFF})), QByteArray("\xEF\xBF\xBD")); // U+FFFD

    struct Case {
        QString text;
        int codePage;
        BArr bytes;
    };
    const Case cases[] = {
        {"AB", 65001, b({0x41, 0x42})},
        {zhong, 65001, b({0xE4, 0xB8, 0xAD})},
        {zhong, 936, b({0xD6, 0xD0})},
        {"", 65001, {}},
        {"AB", 123456, {}}, // no such page
    };
    for (const auto& c : cases) {
        // The leftover 7 proves that the output is replaced even when there is nothing to convert
        // or the code page does not exist.
        BArr out = b({7});
        StringToCodePageBytes(c.text, c.codePage, out);
        EXPECT_EQ(out, c.bytes) << c.text.toStdString() << " in " << c.codePage;
    }
}

TEST(WideBuffers, CopyCutsAndTerminates) {
    char16_t buffer[4] = {u'x', u'x', u'x', u'x'};
    // Four places hold three characters and the closing zero, so the text is cut after abc.
    // Reading back also stops at the end of an array that has no zero.
    CopyToPChar(buffer, "abcdef");
    EXPECT_EQ(PCharToString(buffer), "abc");
    EXPECT_EQ(buffer[3], u'\0');
    const char16_t unterminated[2] = {u'h', u'i'};
    EXPECT_EQ(PCharToString(unterminated), "hi");
}

} // namespace
