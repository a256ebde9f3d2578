/*
 * Checks the conversion between QString and the bytes of numbered Windows code pages, in both
 * directions. Tables cover text that converts exactly, characters a page lacks and malformed
 * bytes; further cases cover unknown page numbers and text long enough to need a large output.
 */
#include "CodePage.h"

#include <gtest/gtest.h>

namespace {

using platform::DecodeCodePage;
using platform::EncodeCodePage;

// Each row is checked both ways. In the first, the literal is split before "A" because a hex
// escape takes in every hex digit that follows it.
TEST(CodePageTest, RoundTripsThroughTheWindowsPages) {
    struct Case {
        int codePage;
        QString text;
        QByteArray bytes;
    } const cases[] = {
        {936, QStringLiteral("打印机A"),
         "\xB4\xF2\xD3\xA1\xBB\xFA"
         "A"},
        {950, QStringLiteral("印表機"), "\xA6\x4C\xAA\xED\xBE\xF7"},
        {866, QStringLiteral("Принтер"), "\x8F\xE0\xA8\xAD\xE2\xA5\xE0"},
        {855, QStringLiteral("Да"), "\xA7\xA0"},
        {1251, QStringLiteral("Принтер"), "\xCF\xF0\xE8\xED\xF2\xE5\xF0"},
        {1252, QStringLiteral("café €"), "caf\xE9 \x80"},
        {65001, QStringLiteral("打印 €"), "\xE6\x89\x93\xE5\x8D\xB0 \xE2\x82\xAC"},
        {54936, QStringLiteral("打"), "\xB4\xF2"},
        {28595, QStringLiteral("Да"), "\xB4\xD0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(EncodeCodePage(c.text, c.codePage), c.bytes);
        EXPECT_EQ(DecodeCodePage(c.bytes, c.codePage), c.text);
    }
}

// Only encoding is checked here, since a question mark cannot be turned back into the lost
// character. The euro sign in the 1251 row does have a byte, 0x88, so only the Chinese character
// is replaced.
TEST(CodePageTest, UnmappableCharactersBecomeQuestionMarks) {
    struct Case {
        int codePage;
        QString text;
        QByteArray bytes;
    } const cases[] = {
        {1252, QStringLiteral("a打b"), "a?b"},
        {1251, QStringLiteral("€ and 中"), "\x88 and ?"},
        {936, QStringLiteral("x\U0001F600y"), "x?y"}, // a surrogate pair is one character
        {20127, QStringLiteral("é"), "?"},
        {65001, QString(QChar(0xD800)) + "z", "?z"}, // a lone surrogate has no UTF-8 form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(EncodeCodePage(c.text, c.codePage), c.bytes);
    }
}

TEST(CodePageTest, InvalidBytesDecodeToReplacementCharacters) {
    // FF never occurs in UTF-8. It costs one replacement character, and the "b" after it must
    // still be decoded.
    EXPECT_EQ(DecodeCodePage("a\xFF"
                             "b",
                             65001),
              QStringLiteral("a\uFFFDb"));
    EXPECT_EQ(DecodeCodePage("ab\xB4", 936), QStringLiteral("ab\uFFFD")); // cut-off double byte
}

TEST(CodePageTest, UnknownPagesGiveNothing) {
    // Zero, a negative number and two unassigned ones must each give empty results in both
    // directions.
    for (int codePage : {0, -1, 12345, 99999}) {
        SCOPED_TRACE(codePage);
        EXPECT_FALSE(platform::IsKnownCodePage(codePage));
        EXPECT_TRUE(EncodeCodePage("abc", codePage).isEmpty());
        EXPECT_TRUE(DecodeCodePage("abc", codePage).isEmpty());
    }
    EXPECT_EQ(platform::CodePageIconvName(936), "CP936");
    // The name is not always "CP" plus the number: 28591 is known to iconv by its ISO name.
    EXPECT_EQ(platform::CodePageIconvName(28591), "ISO-8859-1");
}

TEST(CodePageTest, LongTextsGrowTheOutput) {
    // Two characters repeated 50000 times are 100000 characters, each two bytes in page 936, hence
    // 200000 bytes. A conversion that stopped when its first buffer was full would come back
    // short.
    const QString text = QString(QStringLiteral("打印")).repeated(50000);
    const QByteArray bytes = EncodeCodePage(text, 936);
    EXPECT_EQ(bytes.size(), 200000);
    EXPECT_EQ(DecodeCodePage(bytes, 936), text);
}

} // namespace
