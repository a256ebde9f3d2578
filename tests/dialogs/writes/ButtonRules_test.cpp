// What every dialog's buttons do, tried on the windows where users met the
// faults, opened through the main window against the emulated printer: a
// double click on a set button writes once, and Enter in an edit presses no
// button at all.
#include "WriteDialogFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ButtonRules : public WriteDialogFixture {
protected:
    void SetUp() override {
        WriteDialogFixture::SetUp();
        storeKeys(kParameters);
    }
};

struct DialogCase {
    const char* model;
    const char* opener; // the main window's button
    const char* dialog;
    const char* control; // the set button, or the edit
};

TEST_F(ButtonRules, ADoubleClickOnSetWritesOnce) {
    const DialogCase cases[] = {
        {"ZW-G655PRO", "btnParameterSetting", "TfrmParaSet_G655PRO", "btnWrite"},
        {"ZW-R955", "btnSetBTFunction2", "TfrmSet_Bt_1", "btnSet"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        startWithPrinter(QString::fromLatin1(c.model));
        dialogs.expect(QString::fromLatin1(c.dialog), [&](QDialog& d) {
            settle();
            mark();
            auto* set = control<QPushButton>(d, c.control);
            // As the window system delivers it: press, release, press, double click, release.
            QTest::mouseDClick(d.windowHandle(), Qt::LeftButton, {}, set->mapTo(&d, set->rect().center()));
            EXPECT_FALSE(set->isDown());
        });
        press(c.opener);
        const std::vector<std::string> sent = traffic();
        const std::vector<std::string> saves = Lines(sent, "do");
        EXPECT_EQ(std::count(saves.begin(), saves.end(), "do \"save_param_zone\""), 1);
        const std::vector<std::string> keys = Lines(sent, "setkey");
        EXPECT_FALSE(keys.empty());
        EXPECT_EQ(std::count(keys.begin(), keys.end(), keys.front()), 1) << "the write did not start again";
        windows.reset();
    }
}

TEST_F(ButtonRules, EnterInAnEditPressesNoButton) {
    const DialogCase cases[] = {
        {"Q68R", "btnRfidSet", "TfrmRfidSet", "edtRfidW"},
        {"ZW-K655", "btnWifi", "TfrmWifiSetting_Mobile_ZW_K655", "Edit7"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        startWithPrinter(QString::fromLatin1(c.model));
        dialogs.expect(QString::fromLatin1(c.dialog), [&](QDialog& d) {
            settle();
            const std::size_t boxesBefore = boxes.count();
            auto* edit = control<QLineEdit>(d, c.control);
            edit->setFocus();
            QTest::keyClicks(edit, "AB12");
            mark();
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_TRUE(traffic().empty());
            EXPECT_EQ(boxes.count(), boxesBefore);
            EXPECT_EQ(edit->text(), "AB12");
            EXPECT_TRUE(d.isVisible());
        });
        press(c.opener);
        windows.reset();
    }
}

} // namespace
