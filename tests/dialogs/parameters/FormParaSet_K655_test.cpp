// The K655 and K355 parameter-block dialogs against the emulated printer,
// opened through the main window's parameter button.
#include "BlockDialogFixture.h"
#include "CmdKey.h"
#include "DeveloperMode.h"
#include "PrinterLibEsc.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLayout>

namespace {

using KDialogs = BlockDialogFixture;

// The K655 dialog serves PZ-WL605, the K355 dialog ZW-K355 (shipped lists).
constexpr char kK655Model[] = "PZ-WL605";
constexpr char kK355Model[] = "ZW-K355";

// Base block for most K tests, with offsets counted from the block's first byte. 34 and 36 hold
// two-byte numbers, the others text or single bytes. Byte 88 is 2 rather than 1 so that a check
// box which only knows 1 would show up. A larger size keeps the same offsets.
BArr KGolden(int size = 256) {
    return Golden({{10, Text("Kiosk 7", 16)},
                   {28, Text("1234", 6)},
                   {34, Word(300)},
                   {36, Word(0)},
                   {42, {2}},
                   {45, {21}},
                   {78, {1}},
                   {81, {1}},
                   {88, {2}},
                   {219, {0}}},
                  size);
}

// The expected block is the one read with only the word at 34 changed from 300 to 600. Comparing
// whole blocks also covers the bytes that no control shows, so a dialog that rebuilt the block
// from its controls would fail here.
TEST_F(KDialogs, ShowsTheBlockAndWritesOnlyTheChangedField) {
    const BArr golden = KGolden();
    printer.setParaBlock(golden);
    startWithPrinter(kK655Model);
    openParameters("T_frmParaSet_K655", [&](QDialog& d) {
        EXPECT_EQ(shown(d, "txtBTName"), "Kiosk 7") << "a name with a blank is shown whole";
        EXPECT_EQ(shown(d, "txtBTPWD"), "1234");
        EXPECT_EQ(control<QLineEdit>(d, "txtBTPWD")->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(control<QCheckBox>(d, "chkSimplePairing")->isChecked()) << "any value but 0 is checked";
        EXPECT_EQ(shown(d, "txtStandBy"), "300");
        EXPECT_EQ(shown(d, "txtPowerDown"), "0");
        // The list position is the stored byte: 2 selects the third density.
        EXPECT_EQ(shown(d, "cmbDensity"), text("_Density3"));
        EXPECT_EQ(shown(d, "cmbPaperType"), text("_PaperType_Label"));
        EXPECT_EQ(shown(d, "cmbLanguageMode"), text("Lang_Word_Jtzw"));
        EXPECT_EQ(shown(d, "cmbCodepage"), "TIS11(Thai)");
        type(d, "txtStandBy", "600");
        clickSet(d);
    });
    // The written block and the last message box are looked at only after settle(), once the
    // dialog has gone.
    settle();
    EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|" + text("_ParaSet_OK"));
    EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{34, Word(600)}}));
    EXPECT_TRUE(printer.writtenParaBlockSumOk());
}

// A combo box without an item for the stored byte shows it in angle brackets, as "<9>" for density
// 9, and Set must send that 9 back instead of the code of some listed item. The same holds for the
// language bytes, where 5 and 3 go back although the item shown would write other values.
TEST_F(KDialogs, ValuesNoItemStandsForAreShownAsNumbersAndWrittenBackUnchanged) {
    // Density 9, paper type 12 and code page 250 have no item; the language
    // bytes A = 5, C = 3 show the third item.
    const BArr golden = Golden({{42, {9}}, {78, {12}}, {45, {250}}, {81, {5}}, {219, {3}}, {88, {0}}});
    printer.setParaBlock(golden);
    startWithPrinter(kK655Model);
    openParameters("T_frmParaSet_K655", [&](QDialog& d) {
        EXPECT_EQ(shown(d, "cmbDensity"), "<9>");
        EXPECT_EQ(shown(d, "cmbPaperType"), "<12>");
        EXPECT_EQ(shown(d, "cmbCodepage"), "<250>");
        EXPECT_EQ(shown(d, "cmbLanguageMode"), text("FormParaSet_K355_cmbLanguageMode3"));
        EXPECT_FALSE(control<QCheckBox>(d, "chkSimplePairing")->isChecked());
        // The PIN field holds no 4-digit PIN: the user enters one.
        type(d, "txtBTPWD", "0000");
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{28, Text("0000", 4)}}));
}

// Set without an edit still writes. The result has to equal the block read byte for byte, and the
// request must have the two-byte form.
TEST_F(KDialogs, AnUnchangedSetWritesTheBlockBackAsRead) {
    const BArr golden = KGolden();
    printer.setParaBlock(golden);
    startWithPrinter(kK655Model);
    openParameters("T_frmParaSet_K655", [&](QDialog& d) { clickSet(d); });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), golden);
    EXPECT_EQ(printer.paraBlockRequestForm(), "12 63");
}

// One choice in the language list is spread over three separate bytes. Byte 227 starts at 7, a
// value no case writes, so item 0 must leave the 7 while items 1 and 2 replace it with 0 and 1.
// Byte 219, the third byte for models outside this list, has to stay 0.
TEST_F(KDialogs, LanguageItemsSetTheThreeLanguageBytes) {
    addToParameterList("K655_Sercal", kK655Model); // the third byte at 227
    const struct {
        int item;
        std::vector<Bytes> written; // A, B, C
    } cases[] = {
        {0, {{81, {0}}, {133, {1}}}}, // C unchanged
        {1, {{81, {1}}, {133, {0}}, {227, {0}}}},
        {2, {{81, {1}}, {133, {2}}, {227, {1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Shown as the item after the chosen one, so each pick is a change.
        const BArr golden =
            Golden({{81, {static_cast<std::uint8_t>(c.item == 0 ? 1 : 0)}}, {227, {7}}, {219, {0}}});
        printer.setParaBlock(golden);
        // The main window is started in the first round only; later rounds open a new dialog from
        // it, which reads the block set just above.
        if (!windows)
            startWithPrinter(kK655Model);
        openParameters("T_frmParaSet_K655", [&](QDialog& d) {
            control<QComboBox>(d, "cmbLanguageMode")->setCurrentIndex(c.item);
            clickSet(d);
        });
        settle();
        BArr expected = golden;
        // Each entry is one byte long, so only its first byte is copied. For item 2 this gives 81
        // = 1, 133 = 2 and 227 = 1.
        for (const Bytes& bytes : c.written)
            expected[static_cast<std::size_t>(bytes.offset)] = bytes.bytes[0];
        // Storing single bytes leaves the old sum in the expected block, so it is sealed again
        // before the comparison.
        SealParaBlock(expected, 256);
        EXPECT_EQ(printer.writtenParaBlock(), expected);
    }
}

// The same stored code means different papers on different models. Code 1 is the label paper in
// the list of seven, but the black mark item in the list of six, where label paper is code 5.
TEST_F(KDialogs, PaperTypeCodesFollowTheModelsOrder) {
    printer.setParaBlock(Golden({{78, {1}}}));
    startWithPrinter(kK355Model);
    openParameters("T_frmParaSet_K355", [&](QDialog& d) {
        EXPECT_EQ(control<QComboBox>(d, "cmbPaperType")->count(), 7);
        EXPECT_EQ(shown(d, "cmbPaperType"), text("_PaperType_Label"));
    });
    // The model joins the list while the main window is already running, and the next dialog must
    // follow it without a restart. Nothing was set in the first dialog, so byte 78 is still 1.
    addToParameterList("K355_Sercal", kK355Model);
    openParameters("T_frmParaSet_K355", [&](QDialog& d) {
        EXPECT_EQ(control<QComboBox>(d, "cmbPaperType")->count(), 6);
        EXPECT_EQ(shown(d, "cmbPaperType"), text("_PaperType_BlackMark_LB"));
        pick(d, "cmbPaperType", text("_PaperType_Label"));
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock()[78], 5);
}

// The offsets are those of the 256-byte block; the length is what differs. The comparison covers
// all 512 bytes, so a write cut off at 256 fails. The new name is shorter than the old one and is
// expected as a full 16-byte field, so no end of "Kiosk 7" may remain behind "Till2".
TEST_F(KDialogs, ALargeBlockModelReadsAndWrites512Bytes) {
    addToParameterList("Para512Length", kK355Model);
    const BArr golden = KGolden(512);
    printer.setParaBlock(golden);
    startWithPrinter(kK355Model);
    openParameters("T_frmParaSet_K355", [&](QDialog& d) {
        EXPECT_EQ(shown(d, "txtBTName"), "Kiosk 7");
        type(d, "txtBTName", "Till2");
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{10, Text("Till2", 16)}}));
}

// Hiding the group must not change what is written: the language bytes go back as read although
// the user can't see them.
TEST_F(KDialogs, OnlyChineseModelsHideTheLanguageGroupAndKeepItsBytes) {
    addToParameterList("OnlyChinese", kK655Model);
    const BArr golden = KGolden();
    printer.setParaBlock(golden);
    startWithPrinter(kK655Model);
    openParameters("T_frmParaSet_K655", [&](QDialog& d) {
        auto* language = control<QGroupBox>(d, "gpbLanguage");
        EXPECT_FALSE(language->isVisible());
        // isVisible() is also false for a child of a hidden window. This second group shows that
        // the dialog itself is up, so the result above comes from the language group alone.
        EXPECT_TRUE(control<QGroupBox>(d, "gpbOther")->isVisible());
        // Taken while the group is still hidden, because showing it below changes the layout.
        const int shrunk = d.height();
        clickSet(d);
        language->show(); // what the form would need with the group
        // Recalculates the layout at once, so that the size hint on the next line already includes
        // the group just shown.
        d.layout()->activate();
        EXPECT_LT(shrunk, d.sizeHint().height()) << "the form became lower";
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), golden);
}

// The length check runs before anything goes to the printer, so the emulator must have no written
// block at the end.
TEST_F(KDialogs, APinOfThreeDigitsIsRefusedAndNothingIsSent) {
    printer.setParaBlock(KGolden());
    startWithPrinter(kK655Model);
    openParameters("T_frmParaSet_K655", [&](QDialog& d) {
        type(d, "txtBTPWD", "123");
        clickSet(d);
        EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + text("_Err_BTPWD_Len"));
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
    });
    settle();
    EXPECT_TRUE(printer.writtenParaBlock().empty());
}

TEST_F(KDialogs, ANameLongerThanTheEditTakesIsShownWholeAndMayOnlyBeShortened) {
    // The printer holds 14 characters and a blank; the edit takes 10 without blanks.
    const BArr golden = Golden({{10, Text("Kiosk Terminal", 16)}});
    printer.setParaBlock(golden);
    startWithPrinter(kK655Model);
    openParameters("T_frmParaSet_K655", [&](QDialog& d) {
        auto* name = control<QLineEdit>(d, "txtBTName");
        EXPECT_EQ(name->text(), "Kiosk Terminal");
        // Moves the cursor to the end without selecting; with a selection the typed letter would
        // replace text instead of trying to lengthen it.
        name->end(false);
        QTest::keyClicks(name, "s");
        EXPECT_EQ(name->text(), "Kiosk Terminal") << "no longer than it was";
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(name, Qt::Key_Backspace);
        EXPECT_EQ(name->text(), "Kiosk Term") << "the blank read back stays while the text is shortened";
        QTest::keyClicks(name, " x");
        EXPECT_EQ(name->text(), "Kiosk Term") << "a typed blank is refused, and the limit is reached";
        // Five deletions from the start remove "Kiosk" and leave " Term". The cursor stays at 0,
        // so "Till" lands before the blank and gives the nine characters of "Till Term".
        name->home(false);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(name, Qt::Key_Delete);
        QTest::keyClicks(name, "Till");
        EXPECT_EQ(name->text(), "Till Term");
        clickSet(d);
        EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + text("_BTName") + " " +
                                 text("FormParaSet_K355_lblBTNameLen"))
            << "the name rule still holds for what is written";
        // Nine characters without a blank pass the rule, and the same dialog, left open by the
        // refusal, can now write.
        name->setText("KioskTerm");
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{10, Text("KioskTerm", 16)}}));
}

// Limits are applied when the edit loses focus, not with each key, so a value may be too low while
// it is being typed. Stand-by has a lower limit of 10, while power-down accepts 0.
TEST_F(KDialogs, NumbersAreClampedOnLeavingTheirEdit) {
    printer.setParaBlock(KGolden());
    startWithPrinter(kK655Model);
    openParameters("T_frmParaSet_K655", [&](QDialog& d) {
        const struct {
            const char* edit;
            const char* typed;
            const char* after;
        } cases[] = {
            {"txtStandBy", "5", "10"},
            {"txtStandBy", "", "10"}, // empty is 0, below the limit
            {"txtPowerDown", "", "0"},
            {"txtPowerDown", "99999", "9999"}, // the fifth digit is refused as typed
        };
        for (const auto& c : cases) {
            auto* edit = control<QLineEdit>(d, c.edit);
            edit->clear();
            QTest::keyClicks(edit, c.typed);
            // The event is sent directly and handled before sendEvent returns, so the test needs
            // no real change of focus and can check the text right away.
            QFocusEvent leave(QEvent::FocusOut);
            QApplication::sendEvent(edit, &leave);
            EXPECT_EQ(edit->text().toStdString(), c.after) << c.edit << " typed " << c.typed;
        }
    });
}

// Each kind of failure has its own message, and after each one the dialog closes by itself.
TEST_F(KDialogs, ABadOrMissingBlockIsReportedAndTheDialogClosesWithoutWriting) {
    BArr badMarker = KGolden();
    badMarker[0] = 0x77;
    BArr badSum = KGolden();
    // Flips one byte of the name and leaves the sum as it was, so the two no longer match.
    badSum[10] ^= 0xFF;
    const BArr full = KGolden();
    // The first 100 bytes are valid, marker included; the cut block is reported as a sum error and
    // not as a missing answer.
    const BArr shortBlock(full.begin(), full.begin() + 100);
    startWithPrinter(kK655Model);
    const struct {
        const char* what;
        BArr block; // empty: the printer stays silent
        bool portClosed;
        QString text;
    } cases[] = {
        {"noise without the marker", badMarker, false, text("_Err_Receive")},
        {"wrong sum", badSum, false, text("_Err_CheckSum")},
        {"short block", shortBlock, false, text("_Err_CheckSum")},
        {"silent printer", {}, false, text("_Err_ReadData")},
        {"no printer on the port", KGolden(), true,
         portFailureText("_Err_OpenPort", "PortReason_Refused", -4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        printer.setParaBlock(c.block);
        // The emulator is not started again in this loop, so the case with the closed port has to
        // stay last.
        if (c.portClosed)
            emulator.stop();
        // Announced before the button is pressed, since the dialog opens and closes during the
        // press.
        dialogs.expectSelfClose(QStringLiteral("T_frmParaSet_K655"));
        press("btnParameterSetting");
        EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + c.text);
    }
    EXPECT_TRUE(printer.writtenParaBlock().empty());
}

// The block was read, so Set is available, but the port can't be opened for writing. Two boxes
// follow: first the reason from the port, then the general failure of the setting.
TEST_F(KDialogs, AFailedWriteIsReportedAndTheDialogCloses) {
    printer.setParaBlock(KGolden());
    startWithPrinter(kK655Model);
    openParameters("T_frmParaSet_K655", [&](QDialog& d) {
        type(d, "txtStandBy", "600");
        emulator.stop(); // the printer went away after the read
        clickSet(d);
        EXPECT_FALSE(d.isVisible());
    });
    const auto shown = boxes.shown();
    // Stops the test here if fewer than two boxes were shown; the unsigned size() - 2 below would
    // otherwise wrap round to a huge index.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].request.text,
              portFailureText("_Err_OpenPort", "PortReason_Refused", -4));
    EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + text("_Err_ParaSet"));
}

TEST_F(KDialogs, TheBlockIsReachedAfterAnotherLayerReleasedThePrinterObject) {
    printer.setParaBlock(KGolden());
    startWithPrinter(kK655Model);
    // What an integer-key dialog does when it closes.
    ASSERT_TRUE(KeyOpenPort());
    KeyClosePort();
    // The precondition of this test: with a printer object still present, the dialog would not
    // have to make one.
    ASSERT_EQ(EscGetPrinterHandle(), nullptr);
    openParameters("T_frmParaSet_K655", [&](QDialog& d) {
        EXPECT_EQ(shown(d, "txtBTName"), "Kiosk 7");
        EXPECT_TRUE(control<QPushButton>(d, "btnSet")->isEnabled());
    });
    EXPECT_NE(EscGetPrinterHandle(), nullptr);
}

TEST_F(KDialogs, InDebugModeTheK355DialogStaysOpenWithoutABlock) {
    // Resets the global flag when the test ends, also after an early return, so later tests in
    // this process don't run in debug mode.
    struct DebugMode {
        DebugMode() { gDebugMode = true; }
        ~DebugMode() { gDebugMode = false; }
    } debug;
    startWithPrinter(kK355Model);                                           // the printer sends no block
    dialogs.expect(QStringLiteral("TfrmParaSetDynamicA"), [](QDialog&) {}); // shown first in debug mode
    openParameters("T_frmParaSet_K355", [&](QDialog& d) {
        // Gives the dialog time to close by itself, as the K655 dialog does for a silent printer
        // outside debug mode; without the wait the visibility check could pass too early.
        QTest::qWait(150);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(control<QPushButton>(d, "btnSet")->isEnabled()) << "nothing to write";
        EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + text("_Err_ReadData"));
    });
}

} // namespace
