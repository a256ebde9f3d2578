// Restoring a minimized window is no new show: the command console and the
// test-text dialogs keep what the user chose, and the console does not make
// its printer object again under a running send.
#include "CapabilityFlags.h"
#include "FormCommandConsole.h"
#include "FormPrintText.h"
#include "FormPrintTextMobile.h"
#include "LangTextTable.h"
#include "PrinterWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Shows real windows, changes their controls, minimizes and restores them, and checks that nothing
// the user set was loaded anew. The language file, the code page variable and the capability flags
// are set before a test makes its window. Controls are found by object name, and the fixture's
// library object counts printer creations and records the bytes written.
class WindowRestoreTest : public PrinterWindowFixture {
protected:
    void SetUp() override {
        PrinterWindowFixture::SetUp();
        qputenv("ANSI_CODEPAGE", "1252");
        // The names and codes pair by position, so index 2 in the tests is Russian with code page
        // 866. The quotes around " times" keep its leading blank, which the last check needs to
        // read "2 times".
        writeLanguageFile({"FormPrintText_cmbLanguage_Item=English,UTF-8,Russian",
                           "FormPrintText_cmbLanguage_ItemCode=1252,65001,866",
                           "FormCommandTest_lblRecycleTimes=\" times\""});
        gLang_All_00210275_51 = "Method {[0]}";
        InitCapabilityFlags();
    }
    void TearDown() override {
        InitCapabilityFlags();
        gLang_All_00210275_51.clear();
        qunsetenv("ANSI_CODEPAGE");
        PrinterWindowFixture::TearDown();
    }

    // What the window system does when the user minimizes and restores it.
    static void MinimizeAndRestore(QWidget& window) {
        window.setWindowState(Qt::WindowMinimized);
        window.setWindowState(Qt::WindowNoState);
    }

    template <typename T> static T* Control(QWidget& window, const char* name) {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // A click toggles the box, so call this once for each window. The click comes through the
    // mouse as a user's would, so the box's click handlers run before the index is set.
    static void ChooseLanguage(QWidget& window, const char* box, int index) {
        QTest::mouseClick(Control<QCheckBox>(window, box), Qt::LeftButton);
        Control<QComboBox>(window, "cmbInternationalCharacter")->setCurrentIndex(index);
    }
};

TEST_F(WindowRestoreTest, TestTextDialogsKeepTheUsersChoices) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        const char* languageBox;
        const char* sizeField; // an edit or editable combo the user changed
    };
    // Each dialog is made by a function at its own turn and destroyed at the end of it, so the two
    // are never alive together.
    const Case cases[] = {
        {"label", [] { return std::make_unique<T_frmPrintTextMobile>(); }, "cbxLanguage",
         "txtPrintableWidth"},
        {"general", [] { return std::make_unique<T_frmPrintText>(); }, "CheckBox1", "cmbPrintableHeight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> window = c.make();
        window->show();
        ChooseLanguage(*window, c.languageBox, 2);
        // The typed lookup gives null when the field is a combo box, and the other branch then
        // sets its text.
        if (auto* edit = window->findChild<QLineEdit*>(c.sizeField))
            edit->setText("40");
        else
            Control<QComboBox>(*window, c.sizeField)->setCurrentText("40");

        MinimizeAndRestore(*window);

        EXPECT_EQ(Control<QComboBox>(*window, "cmbInternationalCharacter")->currentIndex(), 2);
        if (auto* edit = window->findChild<QLineEdit*>(c.sizeField))
            EXPECT_EQ(edit->text(), "40");
        else
            EXPECT_EQ(Control<QComboBox>(*window, c.sizeField)->currentText(), "40");
    }
}

TEST_F(WindowRestoreTest, ConsoleKeepsItsPrinterObjectCountAndEncoding) {
    T_frm_Mobile_CommandTest console;
    // An empty answer stands for a cancelled choice, so no file dialog can open and block the
    // test.
    console.ChooseFile = [] { return QString(); };
    console.show();
    Control<QComboBox>(console, "cmbFileLoadMethod")->setCurrentIndex(1);
    Control<QCheckBox>(console, "chkRecycle")->setChecked(true);
    Control<QTextEdit>(console, "RE1")->setPlainText("1B 40");
    QTest::mouseClick(Control<QPushButton>(console, "btnSend"), Qt::LeftButton);
    console.timSendTimer();
    // Taken after the send has begun, so creations needed to get that far are not counted against
    // the restore.
    const int creates = library.creates;

    MinimizeAndRestore(console);

    EXPECT_EQ(library.creates, creates);
    EXPECT_EQ(Control<QComboBox>(console, "cmbFileLoadMethod")->currentIndex(), 1);
    EXPECT_EQ(console.SendCount, 1);
    EXPECT_TRUE(library.portOpen());
    // Only the bytes of the next tick are compared. That tick is the second one, so the count goes
    // from 1 to 2.
    library.writes.clear();
    console.timSendTimer();
    EXPECT_EQ(library.writes, (std::vector<BArr>{{0x1B, 0x40}}));
    EXPECT_EQ(Control<QLabel>(console, "lblRecycleTimes")->text(), "2 times");
}

} // namespace
