// The serial-port parameter-block dialogs WLG3LV, WLG3BT4 and WLG36 against
// the emulated printer.
#include "BlockDialogFixture.h"

#include <QLayout>

namespace {

using SerialDialogs = BlockDialogFixture;

// PZ-WL305 is read without the sum test; WLG-II-LV with it.
constexpr char kLvUnchecked[] = "PZ-WL305";
constexpr char kLvChecked[] = "WLG-II-LV";
constexpr char kBt4[] = "WLG-II(BT4.0)";
constexpr char kWlg36[] = "WLG-III";

// Shared by the WLG3LV and WLG3BT4 tests. Simple pairing is read from byte 83 in the first and
// byte 43 in the second, so both hold 1. Bytes 67 and 82 carry values that the tests expect to
// survive unless the user picks something that replaces them.
BArr Wlg3Golden() {
    return Golden({{4, {2}},
                   {5, {2}},
                   {9, {1}},
                   {10, Text("Bar 12", 18)},
                   {28, Text("2468", 6)},
                   {34, Word(60)},
                   {36, Word(3600)},
                   {42, {5}},
                   {43, {1}},
                   {45, {17}},
                   {65, {9}},
                   {66, {2}},
                   {67, {7}},
                   {68, {1}},
                   {82, {0x33}},
                   {83, {1}}});
}

// Three picks must change exactly three bytes: the baud rate goes from 2 to 4, the font from 9 to
// 8 and the parity from 7 to 8. The other controls are shown but not touched, and their bytes must
// come back as read.
TEST_F(SerialDialogs, Wlg3LvShowsTheSerialLineAndWritesWhatTheUserPicked) {
    const BArr golden = Wlg3Golden();
    printer.setParaBlock(golden);
    startWithPrinter(kLvChecked);
    openParameters("T_frmParaSet_WLG3LV", [&](QDialog& d) {
        const std::pair<const char*, QString> expected[] = {
            {"cmbBaudrate", "38400"},
            {"cmbFlowControl", "XON/XOFF"},
            {"cmbDataBits", "7"},
            {"cmbParity", "NONE"},
            {"cmbStopBits", "2"},
            {"txtBTName", "Bar 12"},
            {"txtStandBy", "60"},
            {"txtPowerDown", "3600"},
            {"cmbDensity", "5"},
            {"cmbEnglishFontMode", "9x17"},
            {"cmbCodepage", "PC866(Cyrillic #2)"},
        };
        for (const auto& [name, value] : expected)
            EXPECT_EQ(shown(d, name), value) << name;
        EXPECT_TRUE(control<QCheckBox>(d, "chkSimplePairing")->isChecked()) << "byte 83";
        // findChild() returns null for a name that does not exist, which is how the missing
        // control is told from a hidden one.
        EXPECT_EQ(d.findChild<QComboBox*>("ComboBox1"), nullptr) << "no language mode";
        pick(d, "cmbBaudrate", "115200");
        pick(d, "cmbParity", "ODD");
        pick(d, "cmbEnglishFontMode", "8x16");
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{4, {4}}, {65, {8}}, {67, {8}}}))
        << "parity 7 showed as NONE; byte 82 is not this printer's";
}

// One damaged block is offered to two models. The first opens the dialog and writes the block back
// with a new sum; the second reports the sum and closes by itself.
TEST_F(SerialDialogs, Wlg3LvTestsTheSumOnlyForModelsThatSendOne) {
    BArr badSum = Wlg3Golden();
    // Flipping one bit without sealing again leaves the stored sum wrong. Byte 200 belongs to none
    // of the golden entries, so the values shown do not change.
    badSum[200] ^= 0x01;
    printer.setParaBlock(badSum);
    startWithPrinter(kLvUnchecked);
    openParameters("T_frmParaSet_WLG3LV", [&](QDialog& d) {
        EXPECT_EQ(shown(d, "txtBTName"), "Bar 12");
        clickSet(d);
    });
    settle();
    BArr resealed = badSum;
    // The expected block keeps the flipped bit; only its sum is made to fit again. The dialog is
    // not meant to repair the byte.
    SealParaBlock(resealed, 256);
    EXPECT_EQ(printer.writtenParaBlock(), resealed) << "written back with a sum of its own";

    printer.setParaBlock(badSum);
    // The list file is rewritten with the same port and another model name, then reloaded into the
    // same main window, so the model is the only thing that differs from the first half.
    writeFile("PrinterList.txt",
              QByteArray("\r\n") + kLvChecked + "|NET|" + portSetting().toUtf8() + "|\r\n");
    windows->Main->lvPrinterList->clear();
    windows->Main->LoadPrinterList();
    // The expectation is registered before the button is pressed, because the dialog comes and
    // goes during that press.
    dialogs.expectSelfClose(QStringLiteral("T_frmParaSet_WLG3LV"));
    press("btnParameterSetting");
    EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + text("_Err_CheckSum"));
}

// The printer's answer to the font_language question decides how many fonts are listed and whether
// the language mode can be chosen. Each case then checks which bytes a Set changes.
TEST_F(SerialDialogs, Bt4OffersTheFontsThePrinterNames) {
    // The last column lists the changed bytes. With answer 0, picking 8x16 writes 8 to byte 65 and
    // 16 to byte 82, while 9x24 writes only 10 to byte 65 and leaves 0x33 in byte 82. With answer
    // 1, picking 12x24 writes 12 and 24. Without a pick nothing changes.
    const struct {
        const char* reply; // nullptr: no answer
        int fonts;
        bool languageMode;
        const char* pick; // nullptr: the font is left alone
        std::vector<Bytes> written;
    } cases[] = {
        {"0", 4, false, "9x24", {{65, {10}}}},
        {"0", 4, false, "8x16", {{65, {8}}, {82, {16}}}},
        {"1", 2, true, "12x24", {{65, {12}}, {82, {24}}}},
        {"3", 2, true, nullptr, {}},
        {"4", 1, true, nullptr, {}},
        {nullptr, 0, true, nullptr, {}},
    };
    const BArr golden = Wlg3Golden();
    startWithPrinter(kBt4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply ? c.reply : "no answer");
        // The replies are one character long, so this range takes the character and leaves out the
        // terminating zero.
        if (c.reply)
            printer.setTextAnswer("getval", "\"font_language\"", BArr(c.reply, c.reply + 1));
        else
            printer.setTextAnswer("getval", "\"font_language\"", {});
        // The golden block is loaded again for every case, so that each starts from font 9 and not
        // from the font picked in the case before.
        printer.setParaBlock(golden);
        openParameters("T_frmParaSet_WLG3BT4", [&](QDialog& d) {
            EXPECT_EQ(control<QComboBox>(d, "cmbEnglishFontMode")->count(), c.fonts);
            EXPECT_EQ(control<QComboBox>(d, "ComboBox1")->isEnabled(), c.languageMode);
            EXPECT_EQ(shown(d, "ComboBox1"), text("FormParaSet_WLG3BT4_cmbLanguageMode2"));
            EXPECT_TRUE(control<QCheckBox>(d, "chkSimplePairing")->isChecked()) << "byte 43";
            // The lists of one, two or no fonts do not contain the stored 9. It is shown in angle
            // brackets, and a Set without a pick must send it back.
            if (c.fonts < 3) {
                EXPECT_EQ(shown(d, "cmbEnglishFontMode"), "<9>") << "the stored font is not offered";
            }
            if (c.pick)
                pick(d, "cmbEnglishFontMode", c.pick);
            clickSet(d);
        });
        settle();
        BArr expected = golden;
        for (const Bytes& bytes : c.written)
            expected[static_cast<std::size_t>(bytes.offset)] = bytes.bytes[0];
        // The bytes were put in directly, so the sum has to be made anew before the comparison.
        SealParaBlock(expected, 256);
        EXPECT_EQ(printer.writtenParaBlock(), expected);
        // back() on an empty vector is undefined, hence the ASSERT. That the question is the last
        // text command also shows that the Set sends no further one.
        ASSERT_FALSE(printer.textCommands().empty());
        EXPECT_EQ(printer.textCommands().back().name, "\"font_language\"");
    }
}

// The two flags use opposite values for on: auto-connect in byte 38 is on with 0x55, always
// visible in byte 55 is on with 0xAA. Byte 7 with 9 and the font with 0 are codes without an item,
// shown as <9> and <0>.
BArr Wlg36Golden(std::uint8_t autoConnect) {
    return Golden({{4, {5}},
                   {5, {1}},
                   {6, {3}},
                   {7, {9}},
                   {10, Text("Lab 3", 10)},
                   {20, Text("1357", 4)},
                   {26, Word(120)},
                   {28, Word(0)},
                   {34, {7}},
                   {37, {19}},
                   {38, {autoConnect}},
                   {39, Text("Scanner", 15)},
                   {55, {0xAA}},
                   {56, {2}},
                   {57, {0}},
                   {58, {1}},
                   {59, {9}},
                   {60, {0}}});
}

// Picking 9600 replaces the unknown infrared rate 9 with 0, whereas the unknown font is not
// touched and has to stay. Unticking always visible turns 0xAA into 0x55.
TEST_F(SerialDialogs, Wlg36ShowsBothPortsAndWritesWhatTheUserPicked) {
    const BArr golden = Wlg36Golden(0x55);
    printer.setParaBlock(golden);
    startWithPrinter(kWlg36);
    openParameters("T_frmParaSet_WLG36", [&](QDialog& d) {
        const std::pair<const char*, QString> expected[] = {
            {"cmbBaudrate", "4800"},       {"cmbFlowControl", "HW Flow Control"},
            {"cmbProtocol", "IRComm"},     {"cmbIRBaudrate", "<9>"},
            {"txtBTName", "Lab 3"},        {"txtStandBy", "120"},
            {"cmbDensity", "7"},           {"cmbCodepage", "PC858(Euro)"},
            {"txtDeviceName", "Scanner"},  {"cmbInternationalCharacter", "Germany"},
            {"cmbEnglishFontMode", "<0>"}, {"cmbDataBits", "8"},
            {"cmbParity", "EVEN"},         {"cmbStopBits", "1"},
        };
        for (const auto& [name, value] : expected)
            EXPECT_EQ(shown(d, name), value) << name;
        EXPECT_TRUE(control<QCheckBox>(d, "chkAutoConnect")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "chkAlwaysVisible")->isChecked()) << "0xAA is checked here";
        EXPECT_TRUE(control<QLineEdit>(d, "txtDeviceName")->isEnabled());
        pick(d, "cmbBaudrate", "115200");
        pick(d, "cmbIRBaudrate", "9600");
        control<QCheckBox>(d, "chkAlwaysVisible")->setChecked(false);
        type(d, "txtDeviceName", "Till scanner");
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(),
              Patched(golden, {{4, {4}}, {7, {0}}, {55, {0x55}}, {39, Text("Till scanner", 15)}}));
}

// The block holds the name Scanner, but the edit is blank and disabled while auto-connect is off.
// Ticking the box and pressing Set without typing must change only byte 38; the blank edit must
// not overwrite the stored name.
TEST_F(SerialDialogs, Wlg36KeepsTheDeviceNameWhileAutoConnectIsOff) {
    const BArr golden = Wlg36Golden(0xAA);
    printer.setParaBlock(golden);
    startWithPrinter(kWlg36);
    openParameters("T_frmParaSet_WLG36", [&](QDialog& d) {
        auto* name = control<QLineEdit>(d, "txtDeviceName");
        EXPECT_FALSE(control<QCheckBox>(d, "chkAutoConnect")->isChecked());
        EXPECT_FALSE(name->isEnabled());
        EXPECT_EQ(name->text(), "");
        control<QCheckBox>(d, "chkAutoConnect")->setChecked(true);
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{38, {0x55}}})) << "the name bytes are kept";
}

// F7 is entered only in the OnlyChinese list, so no list assigns it a dialog and the WLG36 one is
// the fallback. That list also hides the language group, whose bytes must nevertheless come back
// unchanged.
TEST_F(SerialDialogs, AModelNoListNamesGetsTheWlg36Dialog) {
    addToParameterList("OnlyChinese", "F7");
    const BArr golden = Wlg36Golden(0x55);
    printer.setParaBlock(golden);
    startWithPrinter(QStringLiteral("F7"));
    openParameters("T_frmParaSet_WLG36", [&](QDialog& d) {
        EXPECT_FALSE(control<QGroupBox>(d, "gpbLanguage")->isVisible());
        EXPECT_TRUE(control<QGroupBox>(d, "gpbOther")->isVisible());
        // The height is taken while the group is hidden, then compared with what the form would
        // need with the group shown.
        const int kept = d.height();
        auto* language = control<QGroupBox>(d, "gpbLanguage");
        language->show(); // what the form needs with the group
        // Activating the layout makes it count the group just shown; otherwise sizeHint() could
        // still be the one without it.
        d.layout()->activate();
        EXPECT_GE(kept, d.sizeHint().height()) << "the two columns keep the form's height";
        // Hidden again before the Set, so that the block is written in the state the user would
        // see.
        language->hide();
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), golden);
}

} // namespace
