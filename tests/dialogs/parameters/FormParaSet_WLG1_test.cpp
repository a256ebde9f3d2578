// The WLG1 parameter-block dialog against the emulated printer: its own
// layout, the address as twelve digits, and a Set that leaves it open.
#include "BlockDialogFixture.h"
#include "ConstLang.h"

#include <QApplication>

namespace {

using Wlg1Dialog = BlockDialogFixture;

constexpr char kModel[] = "WLG-II";

BArr Wlg1Golden() {
    return Golden({{4, {30}},
                   {5, {0x12}},
                   {6, Word(100)},
                   {10, {3}},
                   {12, {1}},
                   {14, {0}},
                   {38, {16}},
                   {44, Text("Shop 9", 16)},
                   {66, Text("4321", 6)},
                   {75, {0}},
                   {77, Text("192168001010", 12)}});
}

// Three Sets in one opening. Each compares the whole block with the one before plus the edits made
// since, so a byte that changes by accident fails the test as surely as a wrong edit.
TEST_F(Wlg1Dialog, ShowsTheBlockAndStaysOpenWithWhatItWroteAsBaseline) {
    const BArr golden = Wlg1Golden();
    printer.setParaBlock(golden);
    startWithPrinter(kModel);
    BArr first;
    openParameters("T_frmParaSet_WLG1", [&](QDialog& d) {
        const std::pair<const char*, QString> expected[] = {
            {"txtStandBy", "30"},    {"txtPowerDown", "100"},
            {"cmbDensity", "3"},     {"cmbMenuLanguage", "Chinese"},
            {"cmbPaperType", "Fax"}, {"cmbCodepage", "WPC1252"},
            {"txtBTName", "Shop 9"}, {"txtBTPWD", "4321"},
            {"txtIP1", "192"},       {"txtIP2", "168"},
            {"txtIP3", "001"},       {"txtIP4", "010"},
        };
        for (const auto& [name, value] : expected)
            EXPECT_EQ(shown(d, name), value) << name;
        // The box is the inverse of byte 75: stored 0 ticks it, and unticking it further down
        // writes 1.
        EXPECT_TRUE(control<QCheckBox>(d, "chkImportPassword")->isChecked()) << "stored 0: checked";
        EXPECT_FALSE(control<QLineEdit>(d, "txtZPrintWidth")->isVisibleTo(&d));

        // The single digit has to be padded on the way out: 2 becomes 002 and the address
        // 192168002010.
        type(d, "txtIP3", "2");
        clickSet(d);
        EXPECT_TRUE(d.isVisible()) << "a successful Set leaves the dialog open";
        EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|" + text("_ParaSet_OK"));
        settle();
        first = printer.writtenParaBlock();
        EXPECT_EQ(first, Patched(golden, {{77, Text("192168002010", 12)}})) << "byte 5 untouched";

        clickSet(d); // nothing changed since: the written block again
        settle();
        EXPECT_EQ(printer.writtenParaBlock(), first);

        // The last comparison starts from the block of the first Set, not from the golden one. It
        // would fail if the dialog went back to the address it read at opening.
        type(d, "txtStandBy", "45");
        control<QCheckBox>(d, "chkImportPassword")->setChecked(false);
        clickSet(d);
        settle();
        EXPECT_EQ(printer.writtenParaBlock(), Patched(first, {{4, {45}}, {75, {1}}}));
    });
}

// Twelve zero bytes are no digits, so the octets start blank. Typing only the first one leaves
// three empty, which is enough for the whole Set to be refused.
TEST_F(Wlg1Dialog, AnIncompleteAddressIsRefusedAndTheStoredOneKept) {
    printer.setParaBlock(Golden({{66, Text("4321", 6)}, {77, BArr(12, 0)}}));
    startWithPrinter(kModel);
    openParameters("T_frmParaSet_WLG1", [&](QDialog& d) {
        EXPECT_EQ(shown(d, "txtIP1"), "");
        type(d, "txtIP1", "10");
        clickSet(d);
        EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + gConstLang->Lang_Word_InvalidIP);
        EXPECT_TRUE(d.isVisible());
    });
    settle();
    // An empty block means the printer received no write at all, not merely one without the
    // address.
    EXPECT_TRUE(printer.writtenParaBlock().empty());
}

// The stored PIN does not pass the length rule, yet a Set that only changes the stand-by time
// succeeds. Once the user types 12 into the PIN edit, the same rule stops the Set.
TEST_F(Wlg1Dialog, AStoredPinWithoutFourDigitsIsCheckedOnlyWhenTheUserChangesIt) {
    const BArr golden = Patched(Wlg1Golden(), {{66, Text("", 6)}}); // the printer keeps no PIN
    printer.setParaBlock(golden);
    startWithPrinter(kModel);
    openParameters("T_frmParaSet_WLG1", [&](QDialog& d) {
        type(d, "txtStandBy", "45");
        clickSet(d);
        EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|" + text("_ParaSet_OK"));
        settle();
        EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{4, {45}}})) << "the PIN goes back as kept";

        type(d, "txtBTPWD", "12");
        // The Set above has already written a block, so emptiness proves nothing here. The refused
        // Set is checked against this copy instead.
        const BArr before = printer.writtenParaBlock();
        clickSet(d);
        EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + text("_Err_BTPWD_Len"));
        settle();
        EXPECT_EQ(printer.writtenParaBlock(), before) << "nothing sent";
    });
}

TEST_F(Wlg1Dialog, AddressAndTimeEditsAsTheUserTypesAndLeavesThem) {
    // Stand-by 150 lies above the 99 that the edit is cut to when left, and language 2 has no
    // item. Both must still appear as they were read.
    printer.setParaBlock(Golden({{4, {150}}, {12, {2}}, {66, Text("4321", 6)}}));
    startWithPrinter(kModel);
    openParameters("T_frmParaSet_WLG1", [&](QDialog& d) {
        EXPECT_EQ(shown(d, "txtStandBy"), "150") << "shown as stored";
        EXPECT_EQ(shown(d, "cmbMenuLanguage"), "<2>") << "no item stands for 2";
        // A widget has keyboard focus only inside the active window, so without this the
        // hasFocus() check below could fail for reasons unrelated to the dot.
        QApplication::setActiveWindow(&d);
        auto* ip1 = control<QLineEdit>(d, "txtIP1");
        auto* ip2 = control<QLineEdit>(d, "txtIP2");
        ip1->setFocus();
        ip1->clear();
        // Key events go through the edit's input handling, which setText() would bypass; the dot
        // is consumed there and moves the focus.
        QTest::keyClicks(ip1, "10.");
        EXPECT_EQ(ip1->text(), "10");
        EXPECT_TRUE(ip2->hasFocus()) << "the dot moves on";
        EXPECT_EQ(ip2->text().contains('.'), false);
        QTest::keyClicks(ip2, "300x");
        EXPECT_EQ(ip2->text(), "300") << "a number beyond the limit stays as typed until the check";

        // Each row gives the edit, the text put in and the text after leaving it. Empty or too
        // small goes up to the lower limit, too large down to the upper one. The rows run in order
        // on one dialog, so stand-by ends at 99 for the Set.
        const struct {
            const char* edit;
            const char* set;
            const char* after;
        } leaving[] = {{"txtStandBy", "", "1"},
                       {"txtStandBy", "150", "99"},
                       {"txtIP3", "", "0"},
                       {"txtIP4", "300", "255"},
                       {"txtPowerDown", "5", "10"}};
        for (const auto& c : leaving) {
            auto* edit = control<QLineEdit>(d, c.edit);
            edit->setText(c.set);
            // Sending the event directly runs the leaving code at once and does not depend on
            // where the focus really is.
            QFocusEvent leave(QEvent::FocusOut);
            QApplication::sendEvent(edit, &leave);
            EXPECT_EQ(edit->text().toStdString(), c.after) << c.edit << " " << c.set;
        }
        clickSet(d);
    });
    settle();
    const BArr written = printer.writtenParaBlock();
    // The size has to be certain before bytes 4, 12 and 77 to 88 are read.
    ASSERT_EQ(written.size(), 256u);
    EXPECT_EQ(written[4], 99);
    EXPECT_EQ(written[12], 2) << "the menu language is written back as stored";
    // The octets are 10 as typed, 300 cut to 255, the empty one turned to 0, and 300 cut to 255,
    // each padded to three digits.
    EXPECT_EQ(Range(written, 77, 12), Text("010255000255", 12)) << "the octet typed as 300 is clamped";
}

} // namespace
