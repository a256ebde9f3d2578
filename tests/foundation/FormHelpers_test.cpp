/*
 * Checks the helpers that forms share: model list lookups, combo box selection and filling,
 * message boxes, key filters and the form font. The widgets are real but not shown, and input
 * reaches them through simulated key strokes or direct calls. Several helpers read their texts or
 * settings from globals, so a test that changes such a string first puts it under a guard that
 * writes the old value back. Boxes are caught by a hook, which supplies the answer and records
 * what would have been shown.
 */
#include "FormHelpers.h"
#include "Global.h"
#include "LangTextTable.h"
#include "MessageBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Gives the globals a test changes their values back at its end.
class RestoreTexts {
public:
    explicit RestoreTexts(std::initializer_list<QString*> texts) {
        // Only the pointers and copies of the values are kept, so the strings must outlive the
        // guard, and it must be created before the first change.
        for (QString* text : texts)
            saved_.emplace_back(text, *text);
    }
    ~RestoreTexts() {
        for (auto& [text, value] : saved_)
            *text = value;
    }

private:
    std::vector<std::pair<QString*, QString>> saved_;
};

TEST(ModelLists, MembershipTests) {
    struct Case {
        const char* model;
        const char* list;
        bool framed, followedByComma, inText, followedNoCase;
    };
    // The flags rise from strict to loose. "R65" in ",R655S," is only found as plain text. "R655"
    // in ",XR655," is also followed by a comma, but lacks the comma in front that a framed match
    // needs.
    const Case cases[] = {
        {"R655", ",R655S,R655,", true, true, true, true},
        {"R65", ",R655S,", false, false, true, false},
        {"R655", ",XR655,", false, true, true, true},
        {"", ",R655,,K355,", false, false, false, false}, // an empty name is in no list
        {"", ",", false, false, false, false},
        {"r655", ",R655,", false, false, false, true},
        {"R655", "r655,k355,", false, false, false, true}, // no leading comma needed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsInCommaList(c.model, c.list), c.framed) << c.model << " in " << c.list;
        EXPECT_EQ(InCommaList(c.model, c.list), c.framed);
        EXPECT_EQ(IsModelFollowedByComma(c.model, c.list), c.followedByComma) << c.model << " in " << c.list;
        EXPECT_EQ(IsModelInText(c.model, c.list), c.inText) << c.model << " in " << c.list;
        EXPECT_EQ(IsModelFollowedByCommaNoCase(c.model, c.list), c.followedNoCase)
            << c.model << " in " << c.list;
    }
    const RestoreTexts restore{&gFeatureModel};
    // An empty model must not match the empty entry between the two commas at the end.
    gFeatureModel = "";
    EXPECT_FALSE(IsFeatureModelListed(",R655,,"));
    gFeatureModel = "K355";
    EXPECT_TRUE(IsFeatureModelListed(",R655,K355,"));
}

TEST(Combos, SelectionRulesWithoutChangeSignals) {
    QComboBox combo;
    combo.addItems({"Auto", "Label", "Receipt"});
    combo.setCurrentIndex(1);
    // The spy starts after the first selection, so the count of zero at the end covers just the
    // helper calls.
    QSignalSpy changes(&combo, &QComboBox::currentIndexChanged);

    SelectComboTextNoCase(&combo, "RECEIPT");
    EXPECT_EQ(combo.currentIndex(), 2);
    // An unknown text falls back to the first item instead of keeping the old selection.
    SelectComboTextNoCase(&combo, "none");
    EXPECT_EQ(combo.currentIndex(), 0);
    // Letter case counts here: "label" is not "Label", so the first item is chosen.
    SelectComboTextOrFirst(&combo, "label");
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_TRUE(SelectComboItem(&combo, "Label"));
    // A failed search returns false and leaves the selection at "Label", where the call before put
    // it.
    EXPECT_FALSE(SelectComboItem(&combo, "none"));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(changes.count(), 0);
}

TEST(Combos, FillsAndNameValueLists) {
    QComboBox combo;
    const QStringList list{"0=Off", "1=On", "2=On"};
    // Only the part after the equals sign is shown, and no item is selected afterwards.
    FillComboFromValues(&combo, &list);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), "On");
    EXPECT_EQ(combo.currentIndex(), -1);
    // Without a list the combo keeps its three items.
    FillComboFromValues(&combo, nullptr);
    EXPECT_EQ(combo.count(), 3);

    int found = -1;
    QString text = "old";
    ListNameToValue("1", &list, found, text);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(text, "On");
    ListValueToName("On", &list, found, text);
    EXPECT_EQ(text, "1"); // the first match
    // A name that is not in the list resets both outputs, so neither the number nor the text of an
    // earlier lookup survives.
    ListNameToValue("9", &list, found, text);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(text, "");
    ListNameToValue("1", nullptr, found, text);
    EXPECT_EQ(found, 0);

    const RestoreTexts restore{&gAlignLeft};
    gAlignLeft = "Left";
    // The combo still holds three items from the fill above, so a count of three shows that they
    // are replaced and not added to.
    FillAlignCombo(&combo);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), "Left");
}

TEST(Boxes, TitlesAndDebugOnlyBoxes) {
    BoxTestHook boxes;
    const bool savedDebug = gDebugMode;
    const RestoreTexts restore{&gMSG_Title_Warn, &gMSG_Title_Message, &gLang_Pos_00010030_11};
    gMSG_Title_Warn = "Warning";
    gMSG_Title_Message = "Message";
    // The answer has to be queued before the call that opens the box.
    boxes.answerNext(QMessageBox::Ok);
    EXPECT_TRUE(AskOkCancel("Reset the printer?"));
    EXPECT_EQ(boxes.last().title, "Warning");
    EXPECT_EQ(boxes.last().defaultButton, QMessageBox::Cancel);

    gDebugMode = false;
    // Outside debug mode neither call may open a box, and the input helper returns its default
    // text instead.
    const std::size_t before = boxes.count();
    ShowDebugPrinterMessage("R655", 1);
    EXPECT_EQ(DebugInputText("c", "p", "default"), "default");
    EXPECT_EQ(boxes.count(), before);

    gDebugMode = true;
    // Only the first {0} is replaced; the second stays in the text as it is.
    gLang_Pos_00010030_11 = "Printer {0} found {0}";
    ShowDebugPrinterMessage("R655", 1);
    EXPECT_EQ(boxes.last().text, "Printer R655 found {0}");
    EXPECT_EQ(boxes.last().title, "Message");
    ShowDebugPrinterMessage("X", 2);
    EXPECT_EQ(boxes.last().text, "Other Prt...(X)");
    // Kind 3 opens nothing, so kinds 1 and 2 account for the two boxes counted below.
    ShowDebugPrinterMessage("X", 3);
    EXPECT_EQ(boxes.count(), before + 2);
    // The guard above holds strings only, so this flag is put back by hand.
    gDebugMode = savedDebug;
}

TEST(KeyFilters, TypedAndPastedText) {
    struct Case {
        char16_t ch;
        bool alnum, digit;
    };
    // Code 8 is the backspace, which has to pass both filters or typed text could not be
    // corrected. 0xE9 is a letter, but only A to Z, a to z and the digits count.
    const Case cases[] = {{8, true, true},     {u'7', true, true},   {u'q', true, false},
                          {u'Z', true, false}, {u' ', false, false}, {u'-', false, false},
                          {0xE9, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsAlnumKey(QChar(c.ch)), c.alnum) << int(c.ch);
        EXPECT_EQ(IsDigitKey(QChar(c.ch)), c.digit) << int(c.ch);
    }
    QChar key(u'a');
    EXPECT_TRUE(UpcaseKey(key));
    EXPECT_EQ(key, QChar(u'A'));

    QLineEdit digits, upper;
    InstallKeyFilter(&digits, KeyFilter::Digit);
    InstallKeyFilter(&upper, KeyFilter::Upcase);
    QTest::keyClicks(&digits, "12a3");
    EXPECT_EQ(digits.text(), "123");
    QTest::keyClick(&digits, Qt::Key_Left); // navigation still works
    // The cursor stands between 2 and 3 after the step to the left, so the 2 is deleted and "13"
    // remains.
    QTest::keyClick(&digits, Qt::Key_Backspace);
    EXPECT_EQ(digits.text(), "13");
    digits.clear();
    // The whole insertion is refused; it is not cut down to "45".
    digits.insert("4x5"); // pasted text passes the same check
    EXPECT_EQ(digits.text(), "");
    QTest::keyClicks(&upper, "ab1");
    EXPECT_EQ(upper.text(), "AB1");
}

TEST(FormFont, ListedControlsTakeItOthersKeepTheirs) {
    const RestoreTexts restore{&gFontName, &gFontSize, &gFontCharset};
    QWidget form;
    auto* label = new QLabel("Name", &form);
    label->setObjectName("lblName");
    auto* group = new QGroupBox(&form);
    group->setObjectName("grpBox");
    auto* check = new QCheckBox(group);
    check->setObjectName("chkOn");
    auto* memo = new QPlainTextEdit(group);
    memo->setObjectName("mmoInfo");
    // The default size depends on the platform, so it is read before the font is applied instead
    // of being written as a number.
    const int memoSize = memo->font().pointSize();

    gFontName = "Noto Sans";
    gFontSize = "17";
    gFontCharset = "134";
    ApplyFormFont(&form);
    for (QWidget* w : std::initializer_list<QWidget*>{&form, label, group, check})
        EXPECT_EQ(w->font().pointSize(), 17) << w->objectName().toStdString();
    EXPECT_EQ(memo->font().pointSize(), memoSize);

    // A size that is empty, not a number or not whole changes nothing, so the label stays at 17
    // from the call before.
    for (const char* bad : {"", "big", "9.5"}) {
        gFontSize = bad;
        ApplyFormFont(&form);
        EXPECT_EQ(label->font().pointSize(), 17) << bad;
    }
    // The size is valid this time, but a charset that is no number makes the helper refuse the
    // whole font.
    gFontSize = "11";
    gFontCharset = "x";
    ApplyFormFont(&form);
    EXPECT_EQ(label->font().pointSize(), 17);
}

} // namespace
