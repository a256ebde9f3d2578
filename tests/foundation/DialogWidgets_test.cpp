// The widget helpers every dialog shares: secret edits, number fields, coded
// combos and the answerable file dialogs.
#include "CodedCombo.h"
#include "ConstLang.h"
#include "FileDialogs.h"
#include "NumberField.h"
#include "SecretEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(SecretEdit, MaskedWithAShowBoxNamedAfterTheEdit) {
    QWidget form;
    auto* edit = new QLineEdit(&form);
    edit->setObjectName("edtStaPwd");
    QCheckBox* show = MakeSecretEdit(edit);
    edit->setText("read back"); // a value read from the printer stays masked
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(show->objectName(), "chkShow_edtStaPwd");
    EXPECT_EQ(show->parentWidget(), &form);
    EXPECT_EQ(SecretEditShowBox(edit), show);
    show->setChecked(true);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
    show->setChecked(false);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
}

// A form whose show box has a name of its own: it is still found as the
// edit's box and retitled with the others.
TEST(SecretEdit, ShowBoxMayCarryTheFormsOwnName) {
    QWidget form;
    auto* edit = new QLineEdit(&form);
    edit->setObjectName("txtPassword");
    QCheckBox* show = MakeSecretEdit(edit, "chkShowPassword");
    EXPECT_EQ(show->objectName(), "chkShowPassword");
    EXPECT_EQ(SecretEditShowBox(edit), show);
    show->setText("old caption");
    RetitleSecretEdits(&form);
    EXPECT_NE(show->text(), "old caption");
    show->setChecked(true);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
}

TEST(NumberField, TypedAndPastedTextPassTheSameCheck) {
    QLineEdit edit;
    SetNumberField(&edit, 0, 255);
    edit.show();
    QTest::keyClicks(&edit, "2a5");
    EXPECT_EQ(edit.text(), "25");
    QTest::keyClicks(&edit, "6"); // beyond the limit: kept as typed for the check that uses it
    EXPECT_EQ(edit.text(), "256");
    EXPECT_EQ(NumberFieldValue(&edit), std::nullopt);

    struct Case {
        const char* pasted;
        const char* after;
    };
    for (const Case c : {Case{"300", "300"}, Case{"-1", ""}, Case{"12x", ""}, Case{"200", "200"}}) {
        edit.clear();
        QApplication::clipboard()->setText(c.pasted);
        edit.paste();
        EXPECT_EQ(edit.text(), c.after) << c.pasted;
    }
}

TEST(NumberField, LimitsAreCheckedAgainWhereTheValueIsUsed) {
    QLineEdit edit;
    SetNumberField(&edit, 10, 120);
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    for (const Case c : {Case{"60", 60}, Case{"5", std::nullopt}, Case{"", std::nullopt},
                         Case{"121", std::nullopt}, Case{"1e2", std::nullopt}}) {
        edit.setText(c.text); // text set by code passes no validator
        EXPECT_EQ(NumberFieldValue(&edit), c.value) << c.text;
    }
    QLineEdit plain;
    plain.setText("5");
    EXPECT_EQ(NumberFieldValue(&plain), std::nullopt);

    QLineEdit signedEdit;
    SetNumberField(&signedEdit, -40, 40);
    signedEdit.show();
    QTest::keyClicks(&signedEdit, "-5");
    EXPECT_EQ(signedEdit.text(), "-5");
    QTest::keyClicks(&signedEdit, "0"); // below the limit, kept as typed
    EXPECT_EQ(signedEdit.text(), "-50");
    EXPECT_EQ(NumberFieldValue(&signedEdit), std::nullopt);
    EXPECT_EQ(NumberFieldClamped(&signedEdit), -40);

    // A field whose check clamps may take a minus sign below a minimum of 0.
    QLineEdit clamped;
    SetNumberField(&clamped, 0, 10, true);
    clamped.show();
    QTest::keyClicks(&clamped, "-3");
    EXPECT_EQ(clamped.text(), "-3");
    EXPECT_EQ(NumberFieldClamped(&clamped), 0);
}

TEST(CodedCombo, AStoredValueNoItemRepresentsIsHandedBackUnchanged) {
    QComboBox combo;
    QSignalSpy changes(&combo, &QComboBox::currentIndexChanged);
    CodedCombo coded(&combo, {"0", "1", "2"}, {"Low", "Medium", "High"});
    EXPECT_EQ(CodedCombo::of(&combo), &coded);
    EXPECT_EQ(combo.count(), 3);

    coded.show("7");
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.placeholderText(), "7");
    EXPECT_EQ(coded.value(), "7");
    EXPECT_FALSE(coded.changed());

    coded.show("1");
    EXPECT_EQ(combo.currentText(), "Medium");
    EXPECT_EQ(coded.value(), "1");
    EXPECT_EQ(changes.count(), 0) << "showing a value runs no change handler";

    combo.setCurrentIndex(2); // the user picks
    EXPECT_EQ(coded.value(), "2");
    EXPECT_TRUE(coded.changed());
}

TEST(CodedCombo, ALossyMapKeepsTheStoredValueUntilAnotherItemIsPicked) {
    QComboBox combo;
    CodedCombo coded(&combo, {"0", "8", "9"}, {"NONE", "ODD", "EVEN"});
    coded.showAt("7", 0); // the printer's other code for "NONE"
    EXPECT_EQ(combo.currentText(), "NONE");
    EXPECT_EQ(coded.value(), "7");
    EXPECT_FALSE(coded.changed());

    combo.setCurrentIndex(1);
    EXPECT_EQ(coded.value(), "8");
    combo.setCurrentIndex(0); // picked back: still the stored value
    EXPECT_EQ(coded.value(), "7");
    EXPECT_FALSE(coded.changed());

    coded.showAt("12", 5); // beyond the items: none shown
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.placeholderText(), "12");
}

TEST(FileDialogs, ATestAnswersAndSeesEveryRequest) {
    FileDialogTestHook hook;
    hook.answerNext("/tmp/font.bin");
    EXPECT_EQ(AskOpenFileName(nullptr, "Font", "Fonts (*.bin)"), "/tmp/font.bin");
    EXPECT_EQ(AskSaveFileName(nullptr, "Log", "Text (*.txt)"), "") << "unanswered: cancelled";
    ASSERT_EQ(hook.shown().size(), 2u);
    EXPECT_EQ(hook.shown()[0].kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(hook.shown()[0].filter, "Fonts (*.bin)");
    EXPECT_EQ(hook.shown()[1].kind, FileDialogRequest::Kind::Save);
}

} // namespace
