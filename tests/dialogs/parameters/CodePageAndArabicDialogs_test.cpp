// The code page and Arabic shaping dialogs against the emulated printer,
// opened through the main window's buttons.
#include "BlockDialogFixture.h"
#include "EmulatedPortLibrary.h"
#include "PrinterLibEsc.h"
#include "ZorvVar.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

#include <string>

namespace {

using CodePageDialog = BlockDialogFixture;
using ArabicDialog = BlockDialogFixture;

// Opens the code page and Arabic dialogs by their buttons on the main window and checks the bytes
// that reach the emulated printer, the box shown and the state of the port. The model passed to
// startWithPrinter decides which command language and list of names a test sees. The port is open
// while a dialog is and must be released once it closes. Where sent bytes are compared, the
// received bytes are cleared just before the set button is clicked, so that only its command is
// left.
constexpr char kEscModel[] = "ZW-K655";   // ESC/POS; the Arabic button is shown for it
constexpr char kLabelModel[] = "ZW-R655"; // in the R655 parameter list
constexpr char kCpclModel[] = "ZW-G365";  // a CPCL printer

BArr Bytes(const std::string& text) {
    return BArr(text.begin(), text.end());
}

TEST_F(CodePageDialog, EscPosPrintersGetEscTWithThePagesNumber) {
    startWithPrinter(kEscModel);
    dialogs.expect("T_frmSetCodepage", [&](QDialog& d) {
        auto* pages = control<QComboBox>(d, "cmbCodepage");
        EXPECT_EQ(pages->count(), 46) << "the default names";
        EXPECT_EQ(pages->currentText(), "Default");
        EXPECT_EQ(pages->itemText(45), "ABICOMP");
        pick(d, "cmbCodepage", "PC850(Multilingual)");
        // Lets traffic from opening the dialog arrive first; bytes that came in after the clearing
        // would be mixed with the command.
        settle();
        emulator.clearReceived();
        control<QPushButton>(d, "btnSet")->click();
        settle();
        // ESC t selects the character table, and the third byte is the number of PC850, not its
        // place in the list.
        EXPECT_EQ(emulator.receivedBytes(), (BArr{0x1B, 0x74, 0x02}));
        EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|" + text("_ParaSet_OK"));
        // Expecting false makes portReleased() wait its full two seconds, which also shows that
        // the port is not merely slow to close.
        EXPECT_FALSE(portReleased()) << "the port stays open while the dialog is";
    });
    press("btnSetCodepage");
    EXPECT_TRUE(portReleased());
}

TEST_F(CodePageDialog, CpclPrintersGetTheCountryJob) {
    startWithPrinter(kCpclModel);
    dialogs.expect("T_frmSetCodepage", [&](QDialog& d) {
        pick(d, "cmbCodepage", "Katakana");
        settle();
        emulator.clearReceived();
        control<QPushButton>(d, "btnSet")->click();
        settle();
    });
    press("btnSetCodepage");
    // CPCL receives the page as text, under the name picked in the list, where ESC/POS gets a
    // number.
    EXPECT_EQ(emulator.receivedBytes(), Bytes("! 0 0 200 300 1\r\nCOUNTRY Katakana\r\n"));
}

TEST_F(CodePageDialog, TheLabelFamilyOffersItsOwnNames) {
    startWithPrinter(kLabelModel);
    dialogs.expect("T_frmSetCodepage", [&](QDialog& d) {
        auto* pages = control<QComboBox>(d, "cmbCodepage");
        // One name fewer than the default list, so the last index is 44.
        EXPECT_EQ(pages->count(), 45);
        EXPECT_EQ(pages->itemText(44), "PC856");
    });
    press("btnSetCodepage");
}

TEST_F(CodePageDialog, ThePortIsClosedOnEveryWayOut) {
    const struct {
        const char* way;
        std::function<void(QDialog&)> close;
    } ways[] = {
        {"close button", [](QDialog& d) { control<QPushButton>(d, "btnClose")->click(); }},
        {"window close box", [](QDialog& d) { d.close(); }},
        {"escape key", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    startWithPrinter(kEscModel);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const int connections = emulator.connectionCount();
        dialogs.expect("T_frmSetCodepage", [&](QDialog& d) {
            // Proves that this round really opened a connection. Without it, the check for a
            // released port could pass because the port was never opened.
            ASSERT_TRUE(emulator.waitForConnections(connections + 1));
            way.close(d);
            EXPECT_FALSE(d.isVisible());
        });
        press("btnSetCodepage");
        EXPECT_TRUE(portReleased());
    }
}

TEST_F(CodePageDialog, APortThatDoesNotOpenIsReportedAndNothingIsSet) {
    startWithPrinter(kEscModel);
    // Stopped after start-up, so the program runs normally and only the dialog's own attempt to
    // connect fails.
    emulator.stop();
    dialogs.expect("T_frmSetCodepage", [&](QDialog& d) {
        EXPECT_EQ(boxes.last().title, text("_MSG_Title_Error"));
        EXPECT_EQ(boxes.last().text, gZorvVar->GetPortOpenErrorText(gLastSdkResult));
        EXPECT_FALSE(control<QPushButton>(d, "btnSet")->isEnabled());
    });
    press("btnSetCodepage");
}

class ArabicDialogs : public BlockDialogFixture {
protected:
    // Presses the Arabic button; the step runs on the dialog.
    void openArabic(ModalDialogDriver::Step step) {
        dialogs.expect("T_frmSetArabic", std::move(step));
        press("Button3");
    }
    // Null when no mode is selected, which the tests use to tell an unknown mode from the first
    // one.
    static QAbstractButton* checked(QDialog& d) { return d.findChild<QButtonGroup*>()->checkedButton(); }
};

TEST_F(ArabicDialogs, TheModeThePrinterAnswersIsShown) {
    const struct {
        const char* what;
        BArr answer;
        const char* selected; // nullptr: none
    } cases[] = {
        {"raw byte", {0x02}, "rdoTrans3"}, {"digit", Bytes("3"), "rdoTrans4"},
        {"raw zero", {0x00}, "rdoTrans1"}, {"out of range", {0x07}, nullptr},
        {"no answer", {}, nullptr},
    };
    startWithPrinter(kEscModel);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the dialog opens, since it asks for the mode on opening. A raw byte and an
        // ASCII digit both count, and the buttons are numbered one higher: 0x02 selects rdoTrans3
        // and "3" selects rdoTrans4.
        printer.setTextAnswer("getval", "\"arabic_mode\"", c.answer);
        openArabic([&](QDialog& d) {
            QAbstractButton* mode = checked(d);
            auto* set = control<QPushButton>(d, "btnSet");
            if (c.selected) {
                ASSERT_NE(mode, nullptr);
                EXPECT_EQ(mode->objectName(), c.selected);
                EXPECT_TRUE(set->isEnabled());
                // Leaves only the step; the checks after the dialog has closed still run for this
                // case.
                return;
            }
            EXPECT_EQ(mode, nullptr);
            EXPECT_FALSE(set->isEnabled()) << "nothing to set until the user picks";
            control<QRadioButton>(d, "rdoTrans2")->click();
            EXPECT_TRUE(set->isEnabled());
        });
        EXPECT_TRUE(portReleased());
        const auto commands = printer.textCommands();
        ASSERT_FALSE(commands.empty());
        // The query is still the last command, so picking a mode without pressing set sends
        // nothing.
        EXPECT_EQ(commands.back().verb, "getval");
        EXPECT_EQ(commands.back().name, "\"arabic_mode\"");
    }
    EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(ArabicDialogs, SettingAModeSendsItAndAsksForARestart) {
    printer.setTextAnswer("getval", "\"arabic_mode\"", {0x00});
    startWithPrinter(kEscModel);
    openArabic([&](QDialog& d) {
        control<QRadioButton>(d, "rdoTrans4")->click();
        settle();
        emulator.clearReceived();
        control<QPushButton>(d, "btnSet")->click();
        settle();
    });
    // The fourth button sends "3", in quotes and counted from zero as in the answers.
    EXPECT_EQ(emulator.receivedBytes(), Bytes("\x1b\x1c& V1 setval \"arabic_mode\" \"3\"\r\n"));
    EXPECT_EQ(lastBox(),
              text("_MSG_Title_Message") + "|" + text("_ParaSet_OK") + "\r\n" + text("_Msg_RestarPrinter"));
    EXPECT_TRUE(portReleased());
}

TEST_F(ArabicDialogs, AWriteThatFailsIsReportedWithoutTheRestartMessage) {
    // A valid answer enables the set button at once, so the step can click it without picking a
    // mode.
    printer.setTextAnswer("getval", "\"arabic_mode\"", {0x01});
    startWithPrinter(kEscModel);
    EmulatedPrinter refusing;
    EmulatedPortLibrary library(refusing);
    library.writeResult = -5;
    // Declared after the library and therefore destroyed before it, so the unit lets go of the
    // library while it still exists, even when a check ends the test early.
    struct Restore {
        ~Restore() { EscUnit().setLibrary(nullptr); }
    } restore;
    openArabic([&](QDialog& d) {
        // Swapped in only now, so that opening the port and reading the mode use the working
        // connection and just the write fails with -5.
        EscUnit().setLibrary(&library); // the printer now refuses every write
        control<QPushButton>(d, "btnSet")->click();
    });
    EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" +
                             portFailureText("_Err_WriteData", "PortReason_WriteFailed", -5));
    // A failed write must not leave the port open either.
    EXPECT_FALSE(library.portOpen());
}

} // namespace
