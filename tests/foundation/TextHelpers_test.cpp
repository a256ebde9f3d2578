#include "TextHelpers.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(SplitByLength("", 3), QStringList());
    EXPECT_EQ(SplitByLength("ab", 0), QStringList({"a", "b"})); // never loops on 0
}

TEST(CountingAndReplacing, CaseAndOverlap) {
    EXPECT_EQ(CountSubstring(".", "192.168.1.10"), 3);
    EXPECT_EQ(CountSubstring("aa", "AAA"), 2);    // overlapping
    EXPECT_EQ(CountSubstrNoCase("aa", "AAA"), 1); // not overlapping
    EXPECT_EQ(CountSubstrNoCase("", "abc"), 0);
    EXPECT_TRUE(IsSameText("Abc", "aBC"));
    EXPECT_FALSE(IsSameText(QString(QChar(0xE9)), QString(QChar(0xC9)))); // only A-Z fold
    EXPECT_EQ(ReplaceText("aXbxc", "x", "-"), "a-b-c");
    EXPECT_EQ(ReplaceFirst("{0} and {0}", "{0}", "R655"), "R655 and {0}");
}

TEST(IpTexts, ParserAndDotCount) {
    struct Case {
        const char* text;
        bool loose, strict;
    };
    const Case cases[] = {
        {"192.168.1.2", true, true}, {"192.168.1", true, false},      {"255.255.255.255", false, false},
        {"10", true, false},         {"192.168.1.300", false, false}, {"192.168.1.10.5", false, false},
        {"", false, false},          {"abc", false, false},           {"1.2.3.4 junk", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsIpAddress(c.text), c.loose) << c.text;
        EXPECT_EQ(IsIpAddressStrict(c.text), c.strict) << c.text;
        EXPECT_EQ(IsIpAddressStrict2(c.text), c.strict) << c.text;
    }
    EXPECT_FALSE(IsIpAddress(QString("1.2.3.4") + QChar(0) + "x"));
}

} // namespace
