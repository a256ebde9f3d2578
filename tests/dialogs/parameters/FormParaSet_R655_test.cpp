// The parameter-block dialogs of the label printers, R655 through the TSPL
// library and G655 through the CPCL library, against the emulated printer,
// opened through the main window's parameter button.
#include "BlockDialogFixture.h"
#include "CapabilityFlags.h"
#include "CommandsDll.h"
#include "TextHelpers.h"

#include <QLabel>

namespace {

using LabelDialogs = BlockDialogFixture;

// Shipped lists: ZW-R655 opens the R655 dialog, ZW-G655 and ZW-G6 the G655 one.
constexpr char kR655[] = "ZW-R655";
constexpr char kG655[] = "ZW-G655";
constexpr char kG6[] = "ZW-G6";

// Stand-by is the single byte 34 here, unlike the word in the K blocks. Byte 35 holds 0x5A so that
// a write of two bytes at 34 would be noticed. The word at 36 is in minutes, and those at 138 and
// 140 count 24 to the millimetre: 48 is 2 mm and 120 is 5 mm.
BArr R655Golden() {
    return Golden({{10, Text("Label 5", 16)},
                   {28, Text("1234", 6)},
                   {34, {30}},
                   {35, {0x5A}},
                   {36, Word(120)},
                   {42, {3}},
                   {45, {3}},
                   {64, {2}},
                   {78, {1}},
                   {88, {1}},
                   {138, Word(48)},
                   {140, Word(120)},
                   {147, {1}},
                   {161, {4}},
                   {238, {1}}});
}

// Replacements run in list order, each on the result of the one before, so a value that itself
// contained a later placeholder would be replaced in turn. The text is a copy, and the caller's
// string stays as it was.
QString Replaced(QString text, std::initializer_list<std::pair<const char*, QString>> values) {
    for (const auto& [placeholder, value] : values)
        text = ReplaceFirst(text, QString::fromLatin1(placeholder), value);
    return text;
}

// Holds the body shared by the two tests below. They differ only in whether the model is in the
// TSPL list and in the request form expected from that.
class R655RoundTrip : public LabelDialogs {
protected:
    // The block read and written in the form the printer's language asks
    // for: the TSPL printers' text requests or the two-byte ones.
    void roundTrip(const char* tsplModels, const char* writeForm) {
        // Written before the main window starts, so that the model's language is settled when the
        // dialog opens. Names in a list stand between commas; a lone comma is a list without
        // models.
        writeFile("ProtocolType.ini",
                  QByteArray("[Protocol]\r\nTSPL=") + tsplModels + "\r\nCPCL=,\r\nESC=,\r\nZPL=,\r\n");
        const BArr golden = R655Golden();
        printer.setParaBlock(golden);
        startWithPrinter(kR655);
        openParameters("T_frmParaSet_R655", [&](QDialog& d) {
            // Some values are converted for display: 120 minutes show as 2 hours, and the feeds 48
            // and 120 show as 2 and 5 mm. The others are shown as text or as the list item for
            // their code.
            const std::pair<const char*, QString> expected[] = {
                {"txtBTName", "Label 5"},
                {"txtBTPWD", "1234"},
                {"cmbStandBy", "30"},
                {"ComboBox3", "2"},
                {"cmbDensity", text("_DensityB")},
                {"cmbCodepage", "PC860(Portuguese)"},
                {"cmbInternationalCharacter", "Germany"},
                {"cmbPaperType", text("FormParaSet_R655_cmbPaperType_Item2")},
                {"txtFeedAfterLocation", "2"},
                {"txtFirstPageFeed", "5"},
                {"ComboBox2", text("FormParaSet_R655_cmbPhotoelectric_Item5")},
                {"ComboBox1", text("_Enable")},
            };
            for (const auto& [name, value] : expected)
                EXPECT_EQ(shown(d, name), value) << name;
            // Byte 147 is 1 in this block, which is what lets the name be edited.
            EXPECT_FALSE(control<QLineEdit>(d, "txtBTName")->isReadOnly());
            clickSet(d);
        });
        settle();
        EXPECT_EQ(printer.writtenParaBlock(), golden) << "an unchanged Set writes the block as read";
        EXPECT_EQ(printer.paraBlockRequestForm(), writeForm);

        // The first Set wrote the block unchanged, so the second round can again be compared with
        // the golden block. 10 mm become 240, 5 hours become 300 minutes, and density C, one item
        // after B with code 3, becomes 4.
        openParameters("T_frmParaSet_R655", [&](QDialog& d) {
            type(d, "txtFeedAfterLocation", "10");
            pick(d, "ComboBox3", "5");
            pick(d, "cmbDensity", text("_DensityC"));
            clickSet(d);
        });
        settle();
        EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|" + text("_ParaSet_OK"));
        EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{138, Word(240)}, {36, Word(300)}, {42, {4}}}))
            << "feed in mm x 24, power-off in hours x 60, density + 2; byte 35 untouched";
        EXPECT_TRUE(printer.writtenParaBlockSumOk());
        // Neither reading nor writing may keep the port open once the dialog has closed.
        EXPECT_TRUE(portReleased());
    }
};

TEST_F(R655RoundTrip, ATsplPrinterTakesTheTextRequests) {
    roundTrip(",ZW-R655,", "ZZZCW");
}

TEST_F(R655RoundTrip, AnotherPrinterTakesTheTwoByteRequests) {
    roundTrip(",", "12 63");
}

// Display rounds down, so writing back what is shown would lose data: 150 minutes would become
// 120, and a feed of 250 would become 240. Only fields the user really changed may be converted
// back.
TEST_F(LabelDialogs, R655KeepsWhatItsListsCannotShow) {
    // Standby 15, density 5 and power-off 420 minutes have no item; 150
    // minutes shows as 2 hours; 250 (not a whole millimetre) shows 10.
    const BArr golden =
        Golden({{34, {15}}, {36, Word(150)}, {42, {5}}, {138, Word(250)}, {140, Word(24)}, {147, {0}}});
    printer.setParaBlock(golden);
    startWithPrinter(kR655);
    openParameters("T_frmParaSet_R655", [&](QDialog& d) {
        const std::pair<const char*, QString> expected[] = {{"cmbStandBy", "<15>"},
                                                            {"ComboBox3", "2"},
                                                            {"cmbDensity", "<5>"},
                                                            {"txtFeedAfterLocation", "10"}};
        for (const auto& [name, value] : expected)
            EXPECT_EQ(shown(d, name), value) << name;
        EXPECT_TRUE(control<QLineEdit>(d, "txtBTName")->isReadOnly()) << "byte 147 is not 1";
        pick(d, "ComboBox3", "2"); // the item shown: the stored minutes stay
        type(d, "txtFirstPageFeed", "3");
        clickSet(d);
    });
    settle();
    // The first-page feed is the one real change: 3 mm x 24 = 72. The words at 36 and 138 keep 150
    // and 250.
    EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{140, Word(72)}}));

    // 420 minutes are 7 hours, for which the list has no item. The hours appear in brackets, not
    // the stored minutes.
    printer.setParaBlock(Golden({{36, Word(420)}}));
    openParameters("T_frmParaSet_R655", [&](QDialog& d) { EXPECT_EQ(shown(d, "ComboBox3"), "<7>"); });
}

// Two rounds with opposite settings. First the PIN is locked and pairing can be changed, then the
// PIN is free and pairing is locked. A locked field has to keep its byte whatever it holds.
TEST_F(LabelDialogs, R655PinAndPairingFollowThePermissions) {
    const BArr golden = Golden({{28, Text("12", 6)}, {88, {1}}});
    printer.setParaBlock(golden);
    startWithPrinter(kR655);
    // These globals are set after the start and before the dialog opens, because the dialog takes
    // its hints and its enabled fields from them.
    Perm_0102020001 = 2; // the PIN cannot be changed
    Perm_0102010001 = 1; // a note after the pairing hint
    SimplePairingMode = 2;
    openParameters("T_frmParaSet_R655", [&](QDialog& d) {
        EXPECT_FALSE(control<QLineEdit>(d, "txtBTPWD")->isEnabled());
        EXPECT_EQ(control<QLabel>(d, "txtSupport_BTPWD")->text(),
                  text("FormParaSet_R655_lblBTPWDLen") + " (" + text("Lang_Pos_00010004_12") + ")");
        EXPECT_EQ(control<QLabel>(d, "txtSupport_SimplePairing")->text(),
                  text("Lang_Pos_00010004_11") + " (" + text("Lang_All_00010026_32") + ")");
        auto* pairing = control<QCheckBox>(d, "chkSimplePairing");
        EXPECT_TRUE(pairing->isEnabled());
        EXPECT_TRUE(pairing->isChecked());
        pairing->setChecked(false);
        clickSet(d); // the two-digit PIN is not written, so not checked
    });
    settle();
    // Only the pairing byte changes, from 1 to 0. The two-digit PIN "12" goes back as it was read.
    EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{88, {0}}}));

    // Back to 0 for the second round, where the hints lose their notes and the pairing box is
    // locked.
    Perm_0102020001 = 0;
    Perm_0102010001 = 0;
    SimplePairingMode = 0;
    const BArr other = Golden({{28, Text("12", 6)}, {88, {7}}});
    printer.setParaBlock(other);
    openParameters("T_frmParaSet_R655", [&](QDialog& d) {
        EXPECT_FALSE(control<QCheckBox>(d, "chkSimplePairing")->isEnabled());
        EXPECT_EQ(control<QLabel>(d, "txtSupport_SimplePairing")->text(), text("Lang_Pos_00010003_11"));
        type(d, "txtBTPWD", "864"); // a PIN the user gives is checked
        clickSet(d);
        EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + text("_Err_BTPWD_Len"));
        // The refusal left the dialog open, so the PIN can be corrected in place. Four digits
        // pass, and four bytes are written at 28.
        type(d, "txtBTPWD", "8642");
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), Patched(other, {{28, Text("8642", 4)}})) << "byte 88 untouched";
}

// Unlike the K655 dialog, which closes when the port can't be opened, these two stay open with Set
// disabled, since there is no block to write.
TEST_F(LabelDialogs, APortThatDoesNotOpenLeavesTheDialogOpenWithoutABlock) {
    const struct {
        const char* model;
        const char* dialog;
    } cases[] = {{kR655, "T_frmParaSet_R655"}, {kG655, "T_frmParaSet_G655"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        startWithPrinter(c.model);
        emulator.stop();
        openParameters(c.dialog, [&](QDialog& d) {
            QTest::qWait(150);
            EXPECT_TRUE(d.isVisible()) << "no block: nothing closes it";
            EXPECT_FALSE(control<QPushButton>(d, "btnSet")->isEnabled());
            EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" +
                                     portFailureText("_Err_OpenPort", "PortReason_Refused", -4));
        });
        // The main window goes first, then the emulator gets a new port, which the next round's
        // start uses.
        windows.reset();
        port = emulator.startTcp();
    }
    EXPECT_TRUE(printer.writtenParaBlock().empty());
    // No read request may have reached the printer in either round.
    EXPECT_EQ(printer.paraBlockReads(), 0);
}

// The developers' manufacturer query goes through the command library: a
// stand-in library knows it and the printer answers a flag byte and a zero.
TEST_F(LabelDialogs, InDebugModeTheManufacturerAnswerDecidesTheSimplePairing) {
    struct DebugMode {
        DebugMode() { gDebugMode = true; }
        ~DebugMode() {
            gDebugMode = false;
            FreeCommandsDll();
        }
    } debug;
    const BArr golden = R655Golden();
    // The first two cases set the mode against the answer: mode 2 alone would enable the box and
    // mode 0 alone would disable it, so the result shows that a clear answer wins. In the third
    // case the second byte is not zero, and mode 0 decides.
    const struct {
        BArr answer;
        int mode; // SimplePairingMode
        bool enabled;
        std::uint8_t written; // byte 88 after a click on the box
    } cases[] = {
        {{0x01, 0x00}, 2, false, 1}, // the printer refuses: neither shown nor written
        {{0x00, 0x00}, 0, true, 0},  // the printer offers it
        {{0x00, 0x05}, 0, false, 1}, // no clear answer: the model's mode decides
    };
    startWithPrinter(kR655);
    // The shipped library knows no such command: nothing is sent for it.
    printer.setParaBlock(golden);
    SimplePairingMode = 2;
    dialogs.expect(QStringLiteral("TfrmParaSetDynamicA"), [](QDialog&) {});
    openParameters("T_frmParaSet_R655", [&](QDialog& d) {
        EXPECT_TRUE(control<QCheckBox>(d, "chkSimplePairing")->isEnabled()) << "the model's mode decides";
    });
    // Both lists have to be empty: no command was sent, and no stray bytes arrived that the
    // emulator could not read.
    EXPECT_TRUE(printer.rawRequests().empty());
    EXPECT_TRUE(printer.unparsed().empty());

    LoadCommandsDllFrom(QStringLiteral(ZORV_COMMANDS_DOUBLE)); // its command for every key: 1B 40
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each round starts with byte 88 at 1, whatever the round before wrote.
        printer.setParaBlock(golden);
        printer.setRawAnswer({0x1B, 0x40}, c.answer);
        SimplePairingMode = c.mode;
        dialogs.expect(QStringLiteral("TfrmParaSetDynamicA"), [](QDialog&) {});
        openParameters("T_frmParaSet_R655", [&](QDialog& d) {
            auto* pairing = control<QCheckBox>(d, "chkSimplePairing");
            EXPECT_EQ(pairing->isEnabled(), c.enabled);
            // Checked before Set is clicked, because the result of the write brings up a newer
            // box.
            EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|Test - Express:1(Default)");
            // A click on a disabled box does nothing, so byte 88 stays 1 in those cases; an
            // enabled box goes from checked to unchecked and writes 0.
            pairing->click();
            clickSet(d);
        });
        settle();
        EXPECT_EQ(printer.writtenParaBlock()[88], c.written);
        const auto requests = printer.rawRequests();
        // Searches for the command instead of comparing the whole list, so other raw requests
        // don't matter here.
        EXPECT_NE(std::find(requests.begin(), requests.end(), BArr{0x1B, 0x40}), requests.end());
    }
}

// Stand-by is a word again, and density is the plain list position, 1 for the second item. Code
// page numbers belong to the dialog: PC860 is 21 here but 3 in the R655 block.
BArr G655Golden() {
    return Golden({{10, Text("Route 66", 16)},
                   {28, Text("4321", 6)},
                   {34, Word(60)},
                   {36, Word(0)},
                   {42, {1}},
                   {45, {21}},
                   {64, {15}},
                   {78, {2}},
                   {88, {1}},
                   {212, {55}},
                   {246, {2}}});
}

// Two rounds on one main window: an unchanged Set first, then four changes. The port has to be
// free after each, or the next opening could not use it.
TEST_F(LabelDialogs, G655ReadsThroughItsOwnPortAndWritesWhatTheUserChanged) {
    const BArr golden = G655Golden();
    printer.setParaBlock(golden);
    startWithPrinter(kG655);
    openParameters("T_frmParaSet_G655", [&](QDialog& d) {
        const std::pair<const char*, QString> expected[] = {
            {"txtBTName", "Route 66"},
            {"txtBTPWD", "4321"},
            {"txtStandBy", "60"},
            {"txtPowerDown", "0"},
            {"cmbDensity", text("_Density2")},
            {"cmbCodepage", "PC860 [Portuguese]"},
            {"cmbInternationalCharacter", "China"},
            {"cmbPaperType", text("FormParaSet_G655_cmbPaperType_Item3")},
            {"txtLabelPWM", "55"},
            {"cbbArabicDeformation", text("FormSetArabic_rdoTrans3")},
        };
        for (const auto& [name, value] : expected)
            EXPECT_EQ(shown(d, name), value) << name;
        EXPECT_EQ(control<QComboBox>(d, "cmbDensity")->count(), 4);
        EXPECT_FALSE(control<QLineEdit>(d, "txtLabelPWM")->isEnabled());
        EXPECT_EQ(control<QLabel>(d, "lblBTPWDLen")->text(),
                  ReplaceFirst(text("Lang_All_00210063_12"), "{0}", "4"));
        // isVisibleTo() asks whether the field would show if the dialog did, so it tests the
        // field's own hidden state.
        EXPECT_FALSE(control<QLineEdit>(d, "txtFeedAfterLocation")->isVisibleTo(&d));
        clickSet(d);
    });
    settle();
    EXPECT_EQ(printer.writtenParaBlock(), golden) << "an unchanged Set writes the block as read";
    EXPECT_EQ(printer.paraBlockRequestForm(), "12 63");
    EXPECT_TRUE(portReleased());

    openParameters("T_frmParaSet_G655", [&](QDialog& d) {
        pick(d, "cmbCodepage", "PC866 (Cyrillic #2)");
        pick(d, "cbbArabicDeformation", text("FormSetArabic_rdoTrans4"));
        type(d, "txtStandBy", "120");
        type(d, "txtBTPWD", "12345"); // the fifth digit does not go in
        EXPECT_EQ(shown(d, "txtBTPWD"), "1234");
        clickSet(d);
    });
    settle();
    // Code page 24 and shaping 3 are the codes of the picked items. The PIN is expected as four
    // bytes, so the last two bytes of its six-byte field keep what was read.
    EXPECT_EQ(printer.writtenParaBlock(),
              Patched(golden, {{45, {24}}, {246, {3}}, {34, Word(120)}, {28, Text("1234", 4)}}));
    EXPECT_TRUE(portReleased());
}

// This model has a PIN of variable length and a fifth density, stored as 4. Byte 246 holds 9,
// which no shaping item stands for, so it shows in brackets and has to survive the write.
TEST_F(LabelDialogs, G655WithAFourToSixDigitPinAndTheFifthDensity) {
    addToParameterList("IPS4", kG6);
    const BArr golden = Golden({{28, Text("123456", 6)}, {42, {4}}, {212, {77}}, {246, {9}}});
    printer.setParaBlock(golden);
    startWithPrinter(kG6);
    const QString pin = text("Lang_All_00210129_23");
    const QString refused =
        Replaced(text("Lang_All_00210063_52"), {{"{0}", pin}, {"{1}", "4"}, {"{2}", "6"}});
    openParameters("T_frmParaSet_G655", [&](QDialog& d) {
        EXPECT_EQ(shown(d, "txtBTPWD"), "123456") << "six digits read";
        EXPECT_EQ(control<QComboBox>(d, "cmbDensity")->count(), 5);
        EXPECT_EQ(shown(d, "cmbDensity"), QStringLiteral("指定"));
        EXPECT_EQ(shown(d, "cbbArabicDeformation"), "<9>");
        EXPECT_EQ(control<QLabel>(d, "lblBTPWDLen")->text(),
                  Replaced(text("Lang_All_00210063_53"), {{"{1}", "4"}, {"{2}", "6"}}));
        // One digit too few and one too many. Here the edit lets the seventh digit in and Set does
        // the refusing, whereas the G655 edit with its fixed length stops at four digits.
        for (const char* typed : {"123", "1234567"}) {
            type(d, "txtBTPWD", typed);
            clickSet(d);
            EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + refused) << typed;
            EXPECT_TRUE(d.isVisible());
        }
        type(d, "txtBTPWD", "12345");
        clickSet(d);
    });
    settle();
    // The PIN is expected as a full six-byte field: with five bytes only, the old sixth digit
    // would stay and the printer would still hold "123456".
    EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{28, Text("12345", 6)}}))
        << "density, PWM and the unknown shaping byte kept";
}

// With a fixed length the message names the single number 4 instead of a range, and nothing is
// sent.
TEST_F(LabelDialogs, G655RefusesAPinOfAnotherLength) {
    printer.setParaBlock(G655Golden());
    startWithPrinter(kG655);
    openParameters("T_frmParaSet_G655", [&](QDialog& d) {
        type(d, "txtBTPWD", "123");
        clickSet(d);
        EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" +
                                 Replaced(text("Lang_All_00210063_16"),
                                          {{"{0}", text("Lang_All_00210129_23")}, {"{1}", "4"}}));
    });
    EXPECT_TRUE(printer.writtenParaBlock().empty());
}

// The length rule applies to a PIN the user enters, not to one already in the printer. Otherwise a
// stored "12" would block every other change in this dialog until a new PIN was given.
TEST_F(LabelDialogs, G655WritesAPinLeftAsReadAlsoWhenItBreaksTheLengthRule) {
    const BArr golden = Patched(G655Golden(), {{28, Text("12", 6)}});
    printer.setParaBlock(golden);
    startWithPrinter(kG655);
    openParameters("T_frmParaSet_G655", [&](QDialog& d) {
        EXPECT_EQ(shown(d, "txtBTPWD"), "12");
        type(d, "txtStandBy", "120");
        clickSet(d);
    });
    settle();
    // The success box proves that the write went through and was not stopped by the PIN check.
    EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|" + text("_ParaSet_OK"));
    EXPECT_EQ(printer.writtenParaBlock(), Patched(golden, {{34, Word(120)}}));
}

} // namespace
