// The rules of the code page and Arabic shaping dialogs without a window:
// the command a code page name becomes, and which mode a printer's answer names.
#include "FormSetArabic.h"
#include "FormSetCodepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

BArr Bytes(const std::string& text) {
    return BArr(text.begin(), text.end());
}

TEST(CodePageCommand, EscPosPrintersGetEscTWithTheTablesNumber) {
    const struct {
        const char* name;
        std::uint8_t number;
    } cases[] = {
        {"PC850(Multilingual)", 2},
        {"Default", 0},
        {"Katakana", 1},
        {"PC856", 66},
        {"ABICOMP", 67},
        {"PC775", 33}, // shares its number with WPC775
        {"", 0},       // an empty list: nothing shown
        {"Nowhere", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodePageCommand(QString::fromUtf8(c.name), false), (BArr{0x1B, 0x74, c.number})) << c.name;
}

TEST(CodePageCommand, CpclPrintersGetTheCountryJobWithoutAPrintLine) {
    const BArr header = {0x21, 0x20, 0x30, 0x20, 0x30, 0x20, 0x32, 0x30, 0x30,
                         0x20, 0x33, 0x30, 0x30, 0x20, 0x31, 0x0D, 0x0A};
    BArr expected = header;
    const BArr country = Bytes("COUNTRY Katakana\r\n");
    expected.insert(expected.end(), country.begin(), country.end());
    EXPECT_EQ(CodePageCommand(QStringLiteral("Katakana"), true), expected);
}

TEST(ArabicModeAnswer, ARawByteOrADigitNamesTheMode) {
    const struct {
        BArr answer;
        std::optional<int> mode;
    } cases[] = {
        {{0x00}, 0},
        {{0x02}, 2},
        {{0x03, 0x0D}, 3},
        {Bytes("1"), 1},
        {Bytes("3"), 3},
        {{0x04}, std::nullopt},
        {{0x07}, std::nullopt},
        {Bytes("4"), std::nullopt},
        {Bytes("OK"), std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string shown(c.answer.begin(), c.answer.end());
        EXPECT_EQ(ArabicModeFromAnswer(c.answer), c.mode) << shown;
    }
}

} // namespace
