// The rules of the integer-key items that need no printer: the three model
// tests, the lookup of a printer number in a list, the clamp of a number edit.
#include "Global.h"
#include "KeyItems.h"
#include "NumberField.h"
#include "TextField.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ListCase {
    const char* name;
    // Picks the global that is looked up: Model reads gPrinterModel, Feature gFeatureModel and
    // Name gPrinterDefName.
    ModelTest test;
    const char* list;
    bool listed;
};

// The three globals get different values, so a test that looked at the wrong one would fail:
// ",Q8," holds the model but must not match by caption.
TEST(KeyItems, EachModelTestLooksAtItsOwnGlobal) {
    const QString saved[] = {gPrinterModel, gFeatureModel, gPrinterDefName};
    gPrinterModel = QStringLiteral("Q8");
    gFeatureModel = QStringLiteral("ZW-R655S");
    gPrinterDefName = QStringLiteral("ZW-R355U");
    const ListCase cases[] = {
        {"model followed by a comma anywhere", ModelTest::Model, ",ZW-R655U,ZW-R355U,Q8,", true},
        {"the model test is loose", ModelTest::Model, ",XQ8,", true},
        {"the model test needs the comma", ModelTest::Model, ",Q8X,", false},
        {"feature model framed", ModelTest::Feature, ",K6PLUS,ZW-R655S,", true},
        {"feature model framed, not part of a name", ModelTest::Feature, ",ZW-R655SX,", false},
        {"caption framed", ModelTest::Name, ",ZW-R355U,", true},
        {"caption is not the model", ModelTest::Name, ",Q8,", false},
        {"an empty list holds nobody", ModelTest::Feature, ",", false},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QLatin1String list(c.list);
        EXPECT_EQ(ModelListed(c.test, list), c.listed);
        // The two conditions must give opposite answers for the same list, and both are asked
        // while the globals above are still in place.
        EXPECT_EQ(MembersOf(c.test, list).holds(), c.listed);
        EXPECT_EQ(OthersThan(c.test, list).holds(), !c.listed);
    }
    // A condition made without a list sets no limit, so it holds whatever the model is.
    EXPECT_TRUE(ModelCondition{}.holds());
    // The checks above are EXPECT, which carry on after a failure, so the globals are put back for
    // later tests; a failed ASSERT would return before this.
    gPrinterModel = saved[0];
    gFeatureModel = saved[1];
    gPrinterDefName = saved[2];
}

struct ChoiceCase {
    const char* name;
    QStringList values;
    const char* code;
    // The first number is the step unit, the second the index for any other value, -1 for none.
    // With {60, -1}, 90 gives index 1, the item "60"; with {1, 1}, "1" is not in the list and
    // gives index 1.
    ChoiceRule rule;
    // Position in values, or -1 when no item fits.
    int index;
};

TEST(KeyItems, APrinterNumberFindsItsItem) {
    const QStringList hours = {"0", "60", "120", "180"};
    const ChoiceCase cases[] = {
        {"exact value", hours, "120", {}, 2},
        {"between two steps without a unit: none", hours, "90", {}, -1},
        {"between two steps: the lower step", hours, "90", {60, -1}, 1},
        {"beyond the last step: none", hours, "600", {60, -1}, -1},
        {"any other value: the named item", {"0", "2"}, "1", {1, 1}, 1},
        {"exact wins over the other item", {"0", "2"}, "0", {1, 1}, 0},
        {"a pair of keys", {"0", "2", "1/7", "1/13"}, "1/13", {}, 3},
        {"an unknown pair", {"0", "2", "1/7", "1/13"}, "1/5", {}, -1},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChoiceIndex(c.values, QString::fromLatin1(c.code), c.rule), c.index);
    }
}

struct ClampCase {
    const char* text;
    std::int64_t minimum;
    std::int64_t maximum;
    // Text without a number counts as 0 before the clamp: "" becomes 5 in 5..360, and "-" becomes
    // 0 in -10..10.
    const char* clamped;
};

TEST(KeyItems, ANumberEditIsClampedWhenLeft) {
    const ClampCase cases[] = {
        {"", 0, 10, "0"},       {"12", 0, 10, "10"},     {"-3", 0, 10, "0"},  {"7", 0, 10, "7"},
        {"12", -10, 10, "10"},  {"-12", -10, 10, "-10"}, {"-", -10, 10, "0"}, {"2", 5, 360, "5"},
        {"999", 5, 360, "360"}, {"", 5, 360, "5"},       {" 8 ", 0, 10, "8"},
    };
    for (const ClampCase& c : cases)
        EXPECT_EQ(ClampNumberText(QString::fromLatin1(c.text), c.minimum, c.maximum), c.clamped)
            << "'" << c.text << "' in " << c.minimum << ".." << c.maximum;
}

TEST(KeyItems, EditsTakeWhatTheirRuleAllowsAndSettleWhenLeft) {
    QLineEdit minutes;
    InstallNumberEdit(&minutes, 5, 360);
    minutes.show();
    QTest::keyClicks(&minutes, "2x");
    EXPECT_EQ(minutes.text(), "2") << "a number below the minimum may still grow";
    // Sending the event directly runs the clamp at once, without depending on real window focus.
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(&minutes, &leave);
    EXPECT_EQ(minutes.text(), "5");

    QLineEdit pin;
    SetTextField(&pin, 4, IsDigitChar);
    pin.show();
    // The refused "a" takes up no place, so 3 and 4 still fit and only 5 exceeds the limit of
    // four.
    QTest::keyClicks(&pin, "12a345");
    EXPECT_EQ(pin.text(), "1234");
    pin.setText("123456"); // as the printer gave it: shown whole
    // Moves the cursor to the end without selecting, so Backspace removes just the 6.
    pin.end(false);
    QTest::keyClick(&pin, Qt::Key_Backspace);
    EXPECT_EQ(pin.text(), "12345") << "a long text may be shortened";
    QTest::keyClicks(&pin, "7");
    EXPECT_EQ(pin.text(), "12345") << "but not lengthened";

    QLineEdit name;
    SetTextField(&name, 15, IsNameChar);
    name.show();
    // The blank is refused while letters and the digit pass.
    QTest::keyClicks(&name, "Desk 2");
    EXPECT_EQ(name.text(), "Desk2");
}

} // namespace
