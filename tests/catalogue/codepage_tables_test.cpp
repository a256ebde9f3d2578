// The code page catalogue: family lists for the combo boxes, the two
// name/number tables with their shared numbers, and the character sets.
#include "CodePageTables.h"

#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Fixes the position of single rows as well as the sizes. Position matters in table A, where
// several rows can share a number and a lookup returns the first of them, so moving a row can
// change an answer.
TEST(CodePageTables, TablesHaveTheirSizeAndTheirOddRows) {
    EXPECT_EQ(CodePageTableA.size(), 50u);
    EXPECT_EQ(CodePageTableB.size(), 45u);
    EXPECT_STREQ(CodePageTableA[44].name, "PC856");
    EXPECT_STREQ(CodePageTableA[49].name, "PC775");
    EXPECT_EQ(CodePageTableA[49].number, 33);
    EXPECT_STREQ(CodePageTableB[6].name, "PC863[Canadian-French]");
    EXPECT_STREQ(CodePageTableB[44].name, "KU42");
}

// With distinct numbers a search by number in table B has one possible answer, whatever the row
// order. Table A gives no such promise: 33 belongs to PC775 and also to WPC775.
TEST(CodePageTables, TableBNumbersAreAllDistinct) {
    for (std::size_t i = 0; i < CodePageTableB.size(); ++i)
        for (std::size_t j = i + 1; j < CodePageTableB.size(); ++j)
            EXPECT_NE(CodePageTableB[i].number, CodePageTableB[j].number) << CodePageTableB[i].name;
}

// One family key with the size and the two ends of its list. A count of 0 stands for a key that
// names no family, and first and last are then not looked at.
struct FamilyCase {
    const char* key;
    int count;
    const char* first;
    const char* last;
};

class CodePageComboFamilyTest : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(CodePageComboFamilyTest, OffersItsNamesAndSelectsTheFirst) {
    const FamilyCase& c = GetParam();
    QComboBox combo;
    // Entries from an earlier fill, which have to be gone afterwards, also when the key is unknown
    // and nothing replaces them.
    combo.addItems({"left", "over"});
    FillCodePageCombo(&combo, QString::fromUtf8(c.key));
    // Stops the test on a wrong count, because the item checks below index with that count.
    ASSERT_EQ(combo.count(), c.count);
    if (c.count == 0) {
        EXPECT_EQ(combo.currentIndex(), -1);
        return;
    }
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.itemText(0), QString::fromUtf8(c.first));
    EXPECT_EQ(combo.itemText(c.count - 1), QString::fromUtf8(c.last));
    EXPECT_EQ(combo.findText("PC775"), -1) << "no family offers PC775";
}

// Keys are compared exactly: ZORV has 48 names and zorv none. The empty key is a family of its own
// with 46 names, not an unknown one.
INSTANTIATE_TEST_SUITE_P(Families, CodePageComboFamilyTest,
                         ::testing::Values(FamilyCase{"ZORV", 48, "Default", "VISCII"},
                                           FamilyCase{"ZORV_WLG", 46, "Default", "CP790"},
                                           FamilyCase{"ZW-R_G655", 45, "Default", "PC856"},
                                           FamilyCase{"ZW-G655", 45, "Using CodePage PC437", "KU42"},
                                           FamilyCase{"", 46, "Default", "ABICOMP"},
                                           FamilyCase{"zorv", 0, "", ""}, FamilyCase{"ZW-R655", 0, "", ""}));

TEST(CodePageTables, ComboFillRaisesNoChangeSignal) {
    QComboBox combo;
    // A QComboBox normally reports an index change when it goes from empty to its first item, so
    // the fill has to keep the signal back. Otherwise a dialog's handler would take a refill for a
    // choice by the user. The second fill checks the same for a combo that already has a
    // selection.
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
    FillCodePageCombo(&combo, "ZORV");
    FillCodePageCombo(&combo, "ZW-G655");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(combo.count(), 45);
    EXPECT_EQ(combo.currentText(), "Using CodePage PC437");
}

// A dialog without the combo asks for a fill too: it changes nothing, not
// another combo's items or choice nor the names a family offers.
TEST(CodePageTables, ComboFillOfNoComboDoesNothing) {
    QComboBox combo;
    FillCodePageCombo(&combo, "ZW-G655");
    // A choice other than the first, so that a reset to index 0 would be noticed.
    combo.setCurrentIndex(3);
    const QStringList offered = CodePageComboNames("ZORV");
    FillCodePageCombo(nullptr, "ZORV");
    EXPECT_EQ(combo.count(), 45);
    EXPECT_EQ(combo.currentIndex(), 3);
    EXPECT_EQ(CodePageComboNames("ZORV"), offered);
}

// The empty field tells the direction: a name with no number asks for the number, and a number
// with no name asks for the name.
struct LookupCase {
    bool tableB;
    const char* name;
    const char* number;
    const char* expected;
};

class CodePageLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(CodePageLookupTest, FirstEqualRowWinsAndMissesGiveZero) {
    const LookupCase& c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    const QString number = QString::fromUtf8(c.number);
    const QString result =
        c.tableB ? CodePageNameToNumber2(name, number) : CodePageNameToNumber(name, number);
    EXPECT_EQ(result, QString::fromUtf8(c.expected));
}

// ABICOMP gives 67, but 67 gives CP790, the first row with that number, so a round trip need not
// return the same name. The result 0 is ambiguous for a caller: it is the number of Default and
// also the answer for an unknown name such as pc720. The tables disagree as well: KU42 is 20 in A
// and 60 in B.
INSTANTIATE_TEST_SUITE_P(
    Lookups, CodePageLookupTest,
    ::testing::Values(LookupCase{false, "Default", "", "0"},
                      LookupCase{false, "PC437(USA:Standard Europe)", "", "0"},
                      LookupCase{false, "ABICOMP", "", "67"}, LookupCase{false, "", "67", "CP790"},
                      LookupCase{false, "", "0", "Default"}, LookupCase{false, "", "33", "WPC775"},
                      LookupCase{false, "PC775", "", "33"}, LookupCase{false, "KU42", "", "20"},
                      LookupCase{false, "", "99", "0"}, LookupCase{false, "pc720", "", "0"},
                      LookupCase{false, "Default", "45", "0"}, LookupCase{true, "KU42", "", "60"},
                      LookupCase{true, "", "0", "Using CodePage PC437"},
                      LookupCase{true, "", "20", "Katakana"}, LookupCase{true, "Default", "", "0"},
                      LookupCase{true, "", "61", "0"}));

TEST(CodePageTables, CharacterSetsByNameWithTheirRomanNumerals) {
    struct Case {
        QString name;
        uint8_t number;
    };
    const Case cases[] = {
        {"U.S.A.", 0},
        {QString::fromUtf8("Denmark \u2160"), 4},
        {QString::fromUtf8("Spain \u2160"), 7},
        {QString::fromUtf8("Denmark \u2161"), 10},
        {QString::fromUtf8("Spain \u2161"), 11},
        {"China", 15},
        {"Spain II", 0},
        {"Denmark I", 0},
        {"china", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharSetNameToNumber(c.name), c.number) << c.name.toStdString();
}

} // namespace
