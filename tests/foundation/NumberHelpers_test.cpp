/*
 * Checks rounding, reading and formatting of numbers with tables of inputs and expected results.
 * Several of the functions work through text, where the decimal and group signs could follow the
 * process's default locale, so some tests switch that locale for their own scope. Reading and
 * rounding must not change with it, while the thousands format must follow it.
 */
#include "NumberHelpers.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Sets the process's default locale for one test.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    // Runs however the scope is left, so a failed assertion cannot pass the changed locale on to
    // later tests.
    ~ScopedLocale() { QLocale::setDefault(saved_); }

private:
    // A default-constructed QLocale is the current default locale. Members are built before the
    // constructor's body runs, so this holds the locale from before the change.
    QLocale saved_;
};

TEST(FixDecimals, RoundsInDecimalAsWritten) {
    struct Case {
        int decimals;
        double x, expected;
    };
    // Halves go away from zero in the decimal form: 2.675 is stored slightly below its written
    // value and must still give 2.68, and -2.345 gives -2.35. A negative count of decimals acts
    // like 0, so 7.6 gives 8.
    const Case cases[] = {
        {2, 12.3456, 12.35}, {2, 0.125, 0.13},
        {0, 2.5, 3},         {2, 2.675, 2.68},
        {2, -2.345, -2.35},  {2, 3.14159, 3.14},
        {0, 0.4, 0},         {1, 9.96, 10.0},
        {3, 1e-9, 0},        {2, 1234567.891, 1234567.89},
        {-1, 7.6, 8},        {20, 0.1 + 0.2, 0.3}, // cut to 15 significant digits first
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FixDecimals(c.decimals, c.x), c.expected) << c.decimals << ", " << c.x;
}

TEST(FixDecimals, SameUnderALocaleWithADecimalComma) {
    ScopedLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_DOUBLE_EQ(FixDecimals(2, 3.14159), 3.14);
}

TEST(TextToFloat, ReadsTheLeadingNumberWithAPoint) {
    struct Case {
        const char* text;
        double expected;
    };
    // Reading stops at the first character that does not fit: "12,5" gives 12 and "5e" gives 5.
    // Text without a leading number gives 0.
    const Case cases[] = {{"12.5", 12.5}, {"  -3", -3}, {"+4.25e2", 425},   {"1E-2", 0.01},
                          {"abc", 0},     {"", 0},      {"12,5", 12},       {"7.10", 7.1},
                          {"5e", 5},      {".5", 0.5},  {"1234.10", 1234.1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TextToFloat(c.text), c.expected) << c.text;
    // In German the point separates thousands, so a reader that followed the locale would not see
    // 2.5 here.
    ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_DOUBLE_EQ(TextToFloat("2.5"), 2.5);
}

TEST(IncNumberText, AddsOneWithALeadingZeroBelowTen) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The zero is put before any result below ten, including negative ones: -5 + 1 = -4 becomes
    // "0-4".
    const Case cases[] = {{"0", "01"}, {"8", "09"}, {"9", "10"}, {"41", "42"}, {"-5", "0-4"}};
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(IncNumberText(c.text, &ok), c.expected) << c.text;
        EXPECT_TRUE(ok);
    }
}

TEST(IncNumberText, NonDigitsReportAnErrorInsteadOfThrowing) {
    for (const char* bad : {"", "abc", "1.5", "12a"}) {
        // Starts as true so that the check below proves the function sets it to false.
        bool ok = true;
        EXPECT_EQ(IncNumberText(bad, &ok), "") << bad;
        EXPECT_FALSE(ok) << bad;
    }
}

TEST(FormatThousands, GroupsWithTheLocalesSeparator) {
    ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {{"0", "0"}, {"999", "999"}, {"-1234", "-1,234"}, {"1234567", "1,234,567"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatThousands(c.text), c.expected) << c.text;
}

TEST(FormatThousandsEx, FallsBackToTheTrimmedIntegerWhenTheLocaleReadsACommaDecimal) {
    {
        ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
        // The old text shows that a success clears the error.
        QString error = "old", result;
        FormatThousandsEx("1234567", error, result);
        EXPECT_EQ(result, "1,234,567");
        EXPECT_EQ(error, "");
    }
    ScopedLocale russian(QLocale(QLocale::Russian, QLocale::Russia));
    QString error, result;
    FormatThousandsEx(" 1234 ", error, result);
    EXPECT_EQ(result, "1234");
    EXPECT_EQ(error, "");
    // Neither way of reading accepts "12x", so the result is emptied and the error text carries
    // both codes.
    FormatThousandsEx("12x", error, result);
    EXPECT_EQ(result, "");
    EXPECT_TRUE(error.contains("(ERRNO:20210507_182601)"));
    EXPECT_TRUE(error.endsWith("(ERRNO:20210507_182602)"));
}

} // namespace
