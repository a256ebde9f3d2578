// The WLJ3 and WXL3 parameter-block dialogs against the emulated printer.
#include "BlockDialogFixture.h"

namespace {

using SmallSerialDialogs = BlockDialogFixture;

// Shipped lists: WLJ3 opens the WLJ3 dialog, W-3 the WXL3 one.
constexpr char kWlj3[] = "WLJ3";
constexpr char kWxl3[] = "W-3";

// The name fills all ten bytes from 10 to 19 and the PIN follows at 20, so no zero byte ends the
// name; a reader that looks for one would run into the PIN. The argument goes to byte 79, where
// 0xFF means auto-connect is on.
BArr Wlj3Golden(std::uint8_t autoConnect) {
    return Golden({{4, {2}},
                   {10, Text("Desk 10abc", 10)},
                   {20, Text("2580", 4)},
                   {26, Word(90)},
                   {28, Word(7200)},
                   {39, Text("Host PC", 15)},
                   {79, {autoConnect}},
                   {105, {0xFF}}});
}

// The dialog is opened twice on one main window. The first Set changes nothing and must reproduce
// the block, which lets the second be compared with the same golden block plus four edits.
TEST_F(SmallSerialDialogs, Wlj3ShowsTheBlockAndWritesWhatTheUserChanged) {
    const BArr golden = Wlj3Golden(0xFF);
    printer.setParaBlock(golden);
    startWithPrinter(kWlj3);
    openParameters("T_frmParaSet_WLJ3", [&](QDialog& d) {
        const std::pair<const char*, QString> expected[] = {
            {"cmbBaudrate", "38400"}, {"txtBTName", "Desk 10abc"}, {"txtBTPWD", "2580"},
            {"txtStandBy", "90"},     {"txtPowerDown", "7200"},    {"txtHostName", "Host PC"},
        };
        for (const auto& [name, value] : expected)
            EXPECT_EQ(shown(d, name), value) << name;
        EXPECT_TRUE(control<QCheckBox>(d, "chkAutoConnect")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "chkSimplePairing")->isChecked());
        EXPECT_TRUE(control<QLineEdit>(d, "txtHostName")->isEnabled());
        EXPECT_EQ(d.findChild<QGroupBox*>("gpbLanguage"), nullptr) << "no language group";
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), golden) << "an unchanged Set writes the block as read";

    openParameters("T_frmParaSet_WLJ3", [&](QDialog& d) {
        pick(d, "cmbBaudrate", "115200");
        // Nine characters in a ten-byte field: the last byte must be cleared, or the old name's
        // final c would remain behind the new one.
        type(d, "txtBTName", "Till12345");
        type(d, "txtHostName", "Back office 2");
        // Off is written as 0x00 to byte 105, the counterpart of the 0xFF it was read with.
        control<QCheckBox>(d, "chkSimplePairing")->setChecked(false);
        clickSet(d);
    });
    settle();
    EXPECT_EQ(
        printer.writtenParaBlock(),
        Patched(golden,
                {{4, {4}}, {10, Text("Till12345", 10)}, {39, Text("Back office 2", 15)}, {105, {0x00}}}))
        << "a nine-character name ends in one zero byte";
}

// Two values the dialog does not know meet here: 0x01 for auto-connect counts as off, and baud
// code 5 has no item, although the WLG36 dialog shows 4800 for it. The codes are therefore
// particular to each dialog.
TEST_F(SmallSerialDialogs, Wlj3KeepsTheHostNameWhileAutoConnectIsOff) {
    // 0x01 is not "on": only 0xFF counts.
    const BArr golden = Patched(Wlj3Golden(0x01), {{4, {5}}});
    printer.setParaBlock(golden);
    startWithPrinter(kWlj3);
    openParameters("T_frmParaSet_WLJ3", [&](QDialog& d) {
        auto* host = control<QLineEdit>(d, "txtHostName");
        EXPECT_FALSE(control<QCheckBox>(d, "chkAutoConnect")->isChecked());
        EXPECT_FALSE(host->isEnabled());
        EXPECT_EQ(host->text(), "");
        EXPECT_EQ(shown(d, "cmbBaudrate"), "<5>");
        // Ticking the box writes the proper 0xFF over the 0x01. The host edit was blank until now,
        // and a Set without typing must leave the stored Host PC in place.
        control<QCheckBox>(d, "chkAutoConnect")->setChecked(true);
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{79, {0xFF}}}))
        << "the stored host name and the unknown baud code stay";
}

// The values reach for the edges: 65535 is the largest number a two-byte word can hold, and the
// device class at 88 is kept as four hexadecimal characters, not as a number.
BArr Wxl3Golden() {
    return Golden({{4, {0}},
                   {10, Text("Kiosk printer 16", 18)},
                   {28, Text("0000", 4)},
                   {34, Word(300)},
                   {36, Word(65535)},
                   {42, {6}},
                   {45, {16}},
                   {63, {0xAA}},
                   {66, {1}},
                   {88, Text("1F00", 4)}});
}

// After an unchanged Set, a second opening tries what the edits let in and what the picks write:
// Label is 0 where Receipt was 1, and always visible goes from 0xAA to 0x55.
TEST_F(SmallSerialDialogs, Wxl3ShowsTheBlockAndWritesWhatTheUserChanged) {
    const BArr golden = Wxl3Golden();
    printer.setParaBlock(golden);
    startWithPrinter(kWxl3);
    openParameters("T_frmParaSet_WXL3", [&](QDialog& d) {
        const std::pair<const char*, QString> expected[] = {
            {"cmbBaudrate", "9600"},
            {"txtBTName", "Kiosk printer 16"},
            {"txtBTPWD", "0000"},
            {"txtStandBy", "300"},
            {"txtPowerDown", "65535"},
            {"cmbDensity", "6"},
            {"cmbCodepage", "WPC1252"},
            {"txtDeviceName", "1F00"},
            {"cmbPaperType", text("_PaperType_Receipt")},
        };
        for (const auto& [name, value] : expected)
            EXPECT_EQ(shown(d, name), value) << name;
        EXPECT_TRUE(control<QCheckBox>(d, "chkAlwaysVisible")->isChecked());
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), golden) << "an unchanged Set writes the block as read";

    openParameters("T_frmParaSet_WXL3", [&](QDialog& d) {
        // Of the six characters, 0a5f fills the edit, G is not a hexadecimal digit and 9 would be
        // the fifth. The lower case is kept up to the block, unlike the stored 1F00 in capitals.
        type(d, "txtDeviceName", "0a5fG9"); // neither G nor a fifth digit goes in
        EXPECT_EQ(shown(d, "txtDeviceName"), "0a5f");
        type(d, "txtStandBy", "12x");
        EXPECT_EQ(shown(d, "txtStandBy"), "12");
        pick(d, "cmbPaperType", text("_PaperType_Label"));
        control<QCheckBox>(d, "chkAlwaysVisible")->setChecked(false);
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(),
              Patched(golden, {{88, Text("0a5f", 4)}, {34, Word(12)}, {66, {0}}, {63, {0x55}}}));
}

// A short class and an empty one both count as wrong: empty is not taken as leave it unchanged.
TEST_F(SmallSerialDialogs, Wxl3TakesADeviceClassOfExactlyFourDigits) {
    const BArr golden = Wxl3Golden();
    printer.setParaBlock(golden);
    startWithPrinter(kWxl3);
    openParameters("T_frmParaSet_WXL3", [&](QDialog& d) {
        for (const char* typed : {"1F", ""}) {
            type(d, "txtDeviceName", typed);
            // The first character is zero only for the empty string. Clearing the edit explicitly
            // makes sure that the 1F from the round before is gone.
            if (!*typed)
                control<QLineEdit>(d, "txtDeviceName")->clear();
            clickSet(d);
            EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + text("FormParaSet_WXL3_lblDeviceName") +
                                     " " + text("FormParaSet_WXL3_lblDeviceNameLen"))
                << typed;
            EXPECT_TRUE(d.isVisible());
        }
    });
    settle();
    // Checked once after both rounds, as neither refused Set may have written anything.
    EXPECT_TRUE(printer.writtenParaBlock().empty());
}

// Codes 250 and 7 match no item. One belongs to the hidden group and the other is shown as <7>; a
// Set must return both, not the value of whichever item happens to be selected.
TEST_F(SmallSerialDialogs, Wxl3ForAnOnlyChineseModelHidesTheLanguageGroupAndKeepsItsBytes) {
    addToParameterList("OnlyChinese", kWxl3);
    const BArr golden = Patched(Wxl3Golden(), {{45, {250}}, {66, {7}}});
    printer.setParaBlock(golden);
    startWithPrinter(kWxl3);
    openParameters("T_frmParaSet_WXL3", [&](QDialog& d) {
        EXPECT_FALSE(control<QGroupBox>(d, "gpbLanguage")->isVisible());
        EXPECT_EQ(shown(d, "cmbPaperType"), "<7>");
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), golden);
}

} // namespace
