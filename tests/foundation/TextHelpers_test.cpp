/*
 * Checks small text functions that work on their arguments alone: splitting, counting, replacing,
 * trimming captions and parsing IPv4 addresses. Tables of input and expected output pin the edge
 * cases, above all where similar functions differ, such as keeping or dropping empty parts and
 * counting with or without overlap. No state is shared, so the tests can run in any order.
 */
#include "TextHelpers.h"

#include <gtest/gtest.h>

namespace {

// Each separator found adds a part, so "a,b," gives three and an empty text gives one empty part.
// An empty separator leaves the text whole, unlike QString::split, which would cut between the
// characters.
TEST(SplitText, KeepsEmptyParts) {
    struct Case {
        QString text, separator;
        QStringList parts;
    };
    const Case cases[] = {
        {"a,b,", ",", {"a", "b", ""}},
        {"", ",", {""}},
        {"a\r\nb", "\r\n", {"a", "b"}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitText(c.text, c.separator), c.parts) << c.text.toStdString();
        // The old entry shows that the list is replaced, not appended to.
        QStringList list{"old"};
        SplitTextTo(c.text, c.separator, list);
        EXPECT_EQ(list, c.parts);
    }
}

TEST(SplitSkipEmpty, DropsEmptyParts) {
    struct Case {
        QString text, separator;
        QStringList parts;
    };
    const Case cases[] = {
        {"abc\r\nde", "\r\n", {"abc", "de"}},
        {"\r\nabc\r\n", "\r\n", {"abc"}},
        {"a,,b", ",", {"a", "b"}},
        {"whole", "", {"whole"}},
    };
    for (const auto& c : cases) {
        QStringList list{"old"};
        SplitSkipEmpty(c.text, c.separator, list);
        EXPECT_EQ(list, c.parts) << c.text.toStdString();
    }
}

TEST(SplitByLength, LastPieceHoldsTheRest) {
    EXPECT_EQ(SplitByLength("abcdefg", 3), QStringList({"abc", "def", "g"}));
    // An empty text gives no pieces at all, where SplitText gives one empty part.
    EXPECT_EQ(SplitByLength("", 3), QStringList());
    EXPECT_EQ(SplitByLength("ab", 0), QStringList({"a", "b"})); // never loops on 0
}

// The text to look for comes first in both counting functions. Both ignore case; they differ in
// where the search goes on: "aa" is found in "AAA" at 0 and 1 when it moves by one character, but
// once when it moves past the match.
TEST(CountingAndReplacing, CaseAndOverlap) {
    EXPECT_EQ(CountSubstring(".", "192.168.1.10"), 3);
    EXPECT_EQ(CountSubstring("aa", "AAA"), 2);    // overlapping
    EXPECT_EQ(CountSubstrNoCase("aa", "AAA"), 1); // not overlapping
    EXPECT_EQ(CountSubstrNoCase("", "abc"), 0);
    EXPECT_TRUE(IsSameText("Abc", "aBC"));
    EXPECT_FALSE(IsSameText(QString(QChar(0xE9)), QString(QChar(0xC9)))); // only A-Z fold
    // Replaces every match and ignores case, while ReplaceFirst below stops after one.
    EXPECT_EQ(ReplaceText("aXbxc", "x", "-"), "a-b-c");
    EXPECT_EQ(ReplaceFirst("{0} and {0}", "{0}", "R655"), "R655 and {0}");
}

// One strict parser behind every address check: four decimal parts 0-255,
// no octal (leading zero), no blanks, no short forms.
TEST(CaptionName, DropsTheColonsAndBlanksThatEndIt) {
    // Blanks in front go as well, but a colon inside stays: "Time: 10:30" ends in a digit, so
    // nothing is cut.
    const struct {
        QString caption, name;
    } cases[] = {
        {"Name:", "Name"},
        {" Name : ", "Name"},
        {QString::fromUtf8("名称\xef\xbc\x9a"), QString::fromUtf8("名称")}, // the full-width colon
        {"Time: 10:30", "Time: 10:30"},
        {"::", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptionName(c.caption), c.name) << c.caption.toStdString();
}

TEST(IpTexts, StrictParser) {
    struct Case {
        QString text;
        std::optional<std::array<std::uint8_t, 4>> octets;
    };
    using Octets = std::array<std::uint8_t, 4>;
    const Case cases[] = {
        {"192.168.1.2", Octets{192, 168, 1, 2}},
        {"0.0.0.0", Octets{0, 0, 0, 0}},
        {"255.255.255.255", Octets{255, 255, 255, 255}},
        {"010.1.1.1", std::nullopt},
        {"1.2.3", std::nullopt},
        {"256.1.1.1", std::nullopt},
        {" 1.2.3.4", std::nullopt},
        {"1.2.3.4 ", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"10", std::nullopt},
        {"1.2.3.+4", std::nullopt},
        {"1.2..4", std::nullopt},
        {"0x1.2.3.4", std::nullopt},
        {"1.2.3.4 junk", std::nullopt},
        {QString("1.2.3.4") + QChar(0) + "x", std::nullopt},
        {QString::fromUtf8("1.2.3.\xd9\xa4"), std::nullopt}, // an Arabic-Indic digit
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseIpv4(c.text), c.octets) << c.text.toStdString();
        // The three checks share one signature, so they run through one loop and must agree with
        // the parser on every row.
        for (bool (*check)(const QString&) : {IsIpAddress, IsIpAddressStrict, IsIpAddressStrict2})
            EXPECT_EQ(check(c.text), c.octets.has_value()) << c.text.toStdString();
    }
}

} // namespace
