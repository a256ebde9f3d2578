// The G655PRO family's parameter dialog, opened through the main window's
// parameter button against the emulated printer: what it reads and shows, the
// acknowledged write chain byte for byte, the refusals that stop it, the
// worked values of its rows, the code page on its own and the Bluetooth reset.
#include "DeviceKeyDialogFixture.h"
#include "DialogMessages.h"
#include "OptionTables.h"

#include <QLabel>

namespace {

// The step for this dialog is registered under this name before the parameter button is pressed,
// because the press is what opens the dialog.
const char* const kDialog = "TfrmParaSet_G655PRO";

// A test runs in two halves. The step given to dialogs.expect runs while the dialog is open: it
// checks the widgets, calls mark() and clicks. The code after the press then compares the traffic
// recorded since that mark. Read and write meet in the emulated printer's key store, so the
// expected setkey lines follow from the values stored before the dialog opened.
class G655PRO : public DeviceKeyDialogFixture {
protected:
    void SetUp() override {
        DeviceKeyDialogFixture::SetUp();
        printer.setAckMode(EmulatedPrinter::AckMode::Accepted);
        // SetUp runs on the fully built fixture, so this virtual call reaches the override of a
        // derived fixture.
        storePrinterKeys();
    }
    // The printer's values; a write changes them, so each case starts anew.
    virtual void storePrinterKeys() {
        // Numbers are stored low byte first and lengths count eighths of a millimetre, so 576 is
        // 72 mm. Texts fill a fixed field padded with zeros. Several values would expose a lossy
        // round trip: state 2 instead of 1, and -12, which is no whole number of millimetres.
        storeKeys({{138, {2}}, // on, as any state but 0
                   {104, Field("Shop G6", 31)},
                   {119, Field("0FFF", 8)},
                   {106, {0}}, // a PIN is needed
                   {105, Field("2468", 31)},
                   {118, {1}},
                   {115, {0}},
                   {403, {1}},
                   {404, {2}},
                   {230, {5}},
                   {206, {1}},
                   {203, {7}}, // a density the list does not have
                   {215, {1}},
                   {234, {0}},
                   {208, LittleEndianBytes(-12, 2)}, // -1.5 mm
                   {204, LittleEndianBytes(576, 2)},
                   {207, LittleEndianBytes(16, 2)},
                   {202, {3}},
                   {400, LittleEndianBytes(1200, 4)},
                   {401, LittleEndianBytes(120, 4)},
                   {312, {1}},
                   {301, {16}}});
    }

    // Opens the dialog of the printer, runs the step on it after its read.
    void withDialog(const QString& model, const std::function<void(QDialog&)>& step) {
        // Stored again although SetUp did so, because the looping tests come through here once per
        // case. Whatever a test put into these keys before the call is overwritten.
        storePrinterKeys();
        startWithPrinter(model);
        dialogs.expect(kDialog, step);
        press("btnParameterSetting");
    }

    // The setkeys that give the stored values back, in the order of the write.
    static std::vector<std::string> UnchangedWrite(int zone, bool factory) {
        // The zone is the first number of a setkey line, then come the key and its value in
        // upper-case hex. The write order is not the read order: 301 follows the paper keys here
        // but is read last, and the buzzer keys 403 and 404 come after the other rows. A factory
        // write adds four lines: the unlock and keys 119, 118 and 115.
        const std::string z = std::to_string(zone) + " ";
        std::vector<std::string> lines;
        if (factory)
            lines.push_back("do \"unlock_para\"");
        lines.push_back("setkey " + z + "138 02");
        lines.push_back("setkey " + z + "104 " + FieldHex("Shop G6", 31));
        if (factory)
            lines.push_back("setkey " + z + "119 " + FieldHex("0FFF", 8));
        lines.push_back("setkey " + z + "106 00");
        lines.push_back("setkey " + z + "105 " + FieldHex("2468", 31));
        if (factory) {
            lines.push_back("setkey " + z + "118 01");
            lines.push_back("setkey " + z + "115 00");
        }
        // The values are the stored bytes: 576 is 0x0240 and goes as 4002, -12 is 0xFFF4 and goes
        // as F4FF, 1200 is 0x04B0 and goes as B0040000. The refusal test cuts this list by
        // position, so adding or moving a line here changes its counts.
        for (const char* line :
             {"206 01", "230 05", "301 10", "203 07", "215 01", "234 00", "208 F4FF", "204 4002", "207 1000",
              "202 03", "400 B0040000", "401 78000000", "312 01", "403 01", "404 02"})
            lines.push_back("setkey " + z + line);
        lines.push_back("do \"save_param_zone\"");
        lines.push_back("do \"reset_printer\"");
        return lines;
    }
};

TEST_F(G655PRO, ReadsEveryRowAndAnUnchangedWriteGivesEveryValueBackThroughTheChain) {
    std::vector<std::string> read;
    withDialog("ZW-G655PRO", [&](QDialog& d) {
        // Copied before mark(), so this holds the dialog's read, while the later traffic() starts
        // at the click on btnWrite.
        read = traffic();
        // The stored state is 2. It shows as enabled, but the write has to send 02 back and not
        // 01.
        EXPECT_EQ(shown(d, "cmbBTState"), text("_Enable"));
        EXPECT_EQ(shown(d, "txtBTName"), "Shop G6");
        EXPECT_EQ(shown(d, "edtSvcmask"), "0FFF");
        EXPECT_EQ(shown(d, "cbbSimplePairing"), text("Lang_NeededY"));
        EXPECT_EQ(shown(d, "txtBTPWD"), "2468");
        EXPECT_EQ(control<QLineEdit>(d, "txtBTPWD")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(shown(d, "cbbMulticonn"), text("Lang_Word_Open"));
        EXPECT_FALSE(control<QComboBox>(d, "cbbMulticonn")->isEnabled()) << "written in factory mode only";
        EXPECT_EQ(shown(d, "cmbBuzzerVolume"), text("_Density2"));
        EXPECT_EQ(shown(d, "cmbPaperType"), text("FormParaSet_R655S_cmbPaperType_Item7"));
        // A number without a list entry is shown raw in angle brackets, and the write still sends
        // 203 07 instead of falling back to a listed density.
        EXPECT_EQ(shown(d, "cmbDensity"), "<7>");
        // -12 eighths are -1.5 mm. The unchanged write must return F4FF, so an untouched field
        // goes out as its stored word; computed from the shown -1 it would be -8, sent as F8FF.
        EXPECT_EQ(shown(d, "txtFeedAfterLocation"), "-1") << "eighths cut toward zero";
        EXPECT_EQ(shown(d, "txtPrintWidth"), "72");
        EXPECT_EQ(shown(d, "txtFirstPageFeed"), "2");
        EXPECT_EQ(control<QComboBox>(d, "cbbPrintSpeed")->currentText(), "3");
        EXPECT_EQ(control<QComboBox>(d, "cbbStandByTime")->currentText(), "1200") << "shown whole";
        EXPECT_EQ(shown(d, "cmbProtocolType"), text("Lang_All_00010006_14"));
        EXPECT_EQ(shown(d, "cmbCodepage"), "16 : WPC1252");
        EXPECT_FALSE(control<QPushButton>(d, "btnGetCodepage")->isVisible()) << "read with the others";
        EXPECT_FALSE(control<QComboBox>(d, "cmbBlack_Position")->isVisible());
        EXPECT_FALSE(control<QComboBox>(d, "cbbArabicDeformation")->isEnabled());
        EXPECT_NE(gZorvVar->PaperTypeMap, nullptr);
        mark();
        // Waits recorded so far are dropped, so the 1000 ms checked after the dialog has closed
        // cannot come from the read.
        clock.clearSleeps();
        click(d, "btnWrite");
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
    });

    // The last number of a line is the length of the value in bytes. Key 230 is asked for twice,
    // before and after 206, and the comparison is exact, so dropping one of the two requests fails
    // here.
    const std::vector<std::string> readOrder = {
        "getkey 1 138 1", "getkey 1 104 31", "getkey 1 119 8", "getkey 1 106 1", "getkey 1 105 31",
        "getkey 1 118 1", "getkey 1 115 1",  "getkey 1 403 1", "getkey 1 404 1", "getkey 1 230 1",
        "getkey 1 206 1", "getkey 1 230 1",  "getkey 1 203 1", "getkey 1 215 1", "getkey 1 234 1",
        "getkey 1 208 2", "getkey 1 204 2",  "getkey 1 207 2", "getkey 1 202 1", "getkey 1 400 4",
        "getkey 1 401 4", "getkey 1 312 1",  "getkey 1 301 1",
    };
    EXPECT_EQ(Lines(read, "getkey"), readOrder);
    EXPECT_EQ(traffic(), UnchangedWrite(1, false)) << "no unlock outside the factory area";
    EXPECT_TRUE(waited(1000)) << "the save settles before the restart";
    EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|" + text("_ParaSet_OK"));
    EXPECT_EQ(gZorvVar->PaperTypeMap, nullptr) << "the map went with the dialog";
}

TEST_F(G655PRO, TheOtherCaptionOfTheFamilyOpensItWithTheBuzzerAndTheCodePageInTheWrite) {
    // The same dialog name is expected for this caption. The checks pick rows that depend on the
    // model: the one in G655PROOther has no visible buzzer row, offers three paper types and shows
    // no code page until its button is clicked.
    withDialog("ZW-G6 PRO", [&](QDialog& d) {
        EXPECT_TRUE(control<QComboBox>(d, "cmbBuzzerVolume")->isVisible());
        EXPECT_EQ(shown(d, "cmbCodepage"), "16 : WPC1252");
        EXPECT_EQ(shown(d, "cmbPaperType"), text("FormParaSet_R655S_cmbPaperType_Item7"));
    });
}

TEST_F(G655PRO, InTheFactoryAreaTheWriteUnlocksFirstAndTheFactoryRowsGoToo) {
    // The fixture's TearDown clears this flag, so it does not leak into the next test.
    gFactoryMode = true;
    startWithPrinter("ZW-G655PRO");
    // Set between the start of the program and the press of the button. withDialog does both in
    // one call, so this test opens the dialog itself. Area 0 becomes the zone number in the setkey
    // lines.
    gZorvVar->ParameterArea = 0;
    std::vector<std::string> unchanged;
    dialogs.expect(kDialog, [&](QDialog& d) {
        EXPECT_TRUE(control<QComboBox>(d, "cbbMulticonn")->isEnabled());
        mark();
        click(d, "btnWrite");
        unchanged = traffic();

        // The write fills the mask up to four digits with leading zeros, 1F to 001F, and the field
        // shows the completed form afterwards.
        type(d, "edtSvcmask", "1F");
        mark();
        click(d, "btnWrite");
        EXPECT_EQ(shown(d, "edtSvcmask"), "001F");
    });
    press("btnParameterSetting");
    EXPECT_EQ(unchanged, UnchangedWrite(0, true));
    // Filtering for setkey drops the unlock command in front, so index 2 is key 119, after 138 and
    // 104.
    const std::vector<std::string> masked = Lines(traffic(), "setkey");
    ASSERT_GE(masked.size(), 3u);
    EXPECT_EQ(masked[2], "setkey 0 119 " + FieldHex("001F", 8)) << "four digits in an 8-byte field";
    // The other tests expect zone 1 in their lines.
    gZorvVar->ParameterArea = 1;
}

// linesSent includes the refused line itself, since the printer can refuse a setkey only after it
// was sent.
struct RefusalCase {
    const char* name;
    std::uint16_t refusedKey;
    std::size_t linesSent; // of the unchanged write
    const char* label;     // the row named in the failure
};

TEST_F(G655PRO, ARefusedAcknowledgementFailsTheWriteWithNoSaveAndNoRestart) {
    // Counted in UnchangedWrite(1, false): 203 is the eighth line, after 138, 104, 106, 105, 206,
    // 230 and 301, and 403 is the eighteenth, right before 404. A change to the write order means
    // counting again.
    const RefusalCase cases[] = {
        {"a key in the middle: nothing after it is sent", 203, 8, "lblDensity"},
        {"the Bluetooth state, the first key", 138, 1, "lblBTState"},
        {"the buzzer switch: its level is not sent", 403, 18, "lblBuzzerVolume"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        printer.setAckModeFor(c.refusedKey, EmulatedPrinter::AckMode::Refused);
        QString row;
        withDialog("ZW-G655PRO", [&](QDialog& d) {
            // Taken while the dialog is open, since the label belongs to it and the message is
            // compared after it has closed.
            row = CaptionName(control<QLabel>(d, c.label));
            mark();
            click(d, "btnWrite");
        });
        std::vector<std::string> expected = UnchangedWrite(1, false);
        // Cutting the full list also proves that neither save nor restart went out, as they are
        // its last two lines.
        expected.resize(c.linesSent);
        EXPECT_EQ(traffic(), expected);
        EXPECT_EQ(boxes.last().text,
                  text("_ParaSet_Fail") + "\r\n" + text("FormParaSetKey_RefusedItem").replace("{0}", row));
        // The printer is shared by the cases, so a refusal left in place could stop a later case
        // at this key.
        printer.setAckModeFor(c.refusedKey, EmulatedPrinter::AckMode::Accepted);
        windows.reset();
    }
}

TEST_F(G655PRO, WithTwoAcknowledgementsPerSetkeyEachSecondOneIsTakenAndTheWriteSucceeds) {
    printer.setAcksPerSetKey(2);
    withDialog("ZW-G655PRO", [&](QDialog& d) {
        // Has to match the printer's two acknowledgements per setkey. If the second one stayed
        // unread, it could be taken for the answer to the next key. It is set after the dialog's
        // read and before the write.
        SetKeyAckMode = 2;
        mark();
        click(d, "btnWrite");
    });
    EXPECT_EQ(traffic(), UnchangedWrite(1, false));
    EXPECT_EQ(boxes.last().text, text("_ParaSet_OK"));
}

struct ChangeCase {
    const char* name;
    std::function<void(QDialog&)> change;
    std::vector<std::string> sent;    // setkey lines that must be in the write, in this order
    std::vector<std::string> notSent; // setkey prefixes that must not
};

TEST_F(G655PRO, ChangedRowsGoOutAsTheirWorkedFrames) {
    // Millimetres become eighths in a 16-bit word, low byte first: -5 is -40 or 0xFFD8, sent as
    // D8FF, and 48 is 384 or 0x0180, sent as 8001. Untouched rows still go out as stored, which is
    // why 301 10 can serve as the line that follows the paper keys.
    const ChangeCase cases[] = {
        {"feed after positioning -5 mm as the word -40",
         [](QDialog& d) { type(d, "txtFeedAfterLocation", "-5"); },
         {"setkey 1 208 D8FF"},
         {}},
        {"zero first page feed, print width 48 mm",
         [](QDialog& d) {
             type(d, "txtFirstPageFeed", "0");
             type(d, "txtPrintWidth", "48");
         },
         {"setkey 1 204 8001", "setkey 1 207 0000"},
         {}},
        {"a paper kind of key 230 goes as two keys",
         [](QDialog& d) { choose(d, "cmbPaperType", text("FormParaSet_R655S_cmbPaperType_Item4")); },
         {"setkey 1 206 01", "setkey 1 230 01", "setkey 1 301 10"},
         {}},
        {"label paper goes as key 206 alone",
         [](QDialog& d) { choose(d, "cmbPaperType", text("_PaperType_Label")); },
         {"setkey 1 206 02", "setkey 1 301 10"},
         {"setkey 1 230"}},
        {"buzzer at level 3",
         [](QDialog& d) { choose(d, "cmbBuzzerVolume", text("_Density3")); },
         {"setkey 1 403 01", "setkey 1 404 03"},
         {}},
        {"buzzer off: key 403 alone",
         [](QDialog& d) { choose(d, "cmbBuzzerVolume", text("_Off")); },
         {"setkey 1 403 00"},
         {"setkey 1 404"}},
        {"no PIN needed: no PIN read back, none written",
         [](QDialog& d) {
             // The choice empties and locks the PIN field at once. The write then sends 106 as 01
             // and skips 105, so the empty field does not overwrite the PIN on the printer.
             choose(d, "cbbSimplePairing", text("Lang_NeededN"));
             EXPECT_TRUE(control<QLineEdit>(d, "txtBTPWD")->isReadOnly());
             EXPECT_TRUE(control<QLineEdit>(d, "txtBTPWD")->text().isEmpty());
         },
         {"setkey 1 106 01", "setkey 1 206 01"},
         {"setkey 1 105"}},
        {"a new PIN and name",
         [](QDialog& d) {
             type(d, "txtBTName", "Counter 2");
             type(d, "txtBTPWD", "1357");
         },
         {"setkey 1 104 " + FieldHex("Counter 2", 31), "setkey 1 106 00",
          "setkey 1 105 " + FieldHex("1357", 31)},
         {}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        withDialog("ZW-G655PRO", [&](QDialog& d) {
            c.change(d);
            mark();
            click(d, "btnWrite");
        });
        const std::vector<std::string> sent = Lines(traffic(), "setkey");
        // The search resumes at the last match, so the lines must come in the listed order but may
        // have others between them. A missing line leaves the position at the end, and the lines
        // listed after it then fail too.
        auto at = sent.begin();
        for (const std::string& line : c.sent) {
            at = std::find(at, sent.end(), line);
            EXPECT_NE(at, sent.end()) << line << "\n" << ::testing::PrintToString(sent);
        }
        for (const std::string& prefix : c.notSent)
            EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [&](const std::string& line) {
                // With position 0, rfind can match at the start of the line alone, which makes
                // this a prefix test. The prefixes carry no value, so the key is caught whatever
                // is written to it.
                return line.rfind(prefix, 0) == 0;
            })) << prefix;
        EXPECT_EQ(boxes.last().text, text("_ParaSet_OK"));
        windows.reset();
    }
}

struct CheckCase {
    const char* name;
    std::function<void(QDialog&)> change;
    std::function<QString()> message; // once the program runs in its language
};

TEST_F(G655PRO, AValueOutsideItsRangeStopsTheWriteBeforeAnythingIsSent) {
    // The returned function copies key, low and high, because these parameters are gone by the
    // time it is called.
    const auto range = [](const char* key, const char* low, const char* high) {
        return [=] { return text(key).replace("{0}", low).replace("{1}", high); };
    };
    // 11 lies just past the upper limit of 10. 5000 mm would be 40000 eighths, more than the 32767
    // a signed 16-bit word can hold. A name of a single blank counts as empty.
    const CheckCase cases[] = {
        {"feed after positioning 11 mm",
         [](QDialog& d) { control<QLineEdit>(d, "txtFeedAfterLocation")->setText("11"); },
         range("Lang_FeedAfterLocation_Range", "-5", "10")},
        {"first page feed not a number",
         [](QDialog& d) { control<QLineEdit>(d, "txtFirstPageFeed")->setText("abc"); },
         range("Lang_FirstPageFeed_Range", "0", "10")},
        {"a print width no word holds",
         [](QDialog& d) { control<QLineEdit>(d, "txtPrintWidth")->setText("5000"); },
         [] {
             return text("FormParaSetKey_BadValue") + " " +
                    text("FormPrintTextLabel_lblPrintableWidth").remove(":");
         }},
        {"a PIN of three digits", [](QDialog& d) { type(d, "txtBTPWD", "135"); },
         [] { return text("_Err_BTPWD_Len"); }},
        {"an empty Bluetooth name", [](QDialog& d) { type(d, "txtBTName", " "); },
         [] { return text("Lang_PInput") + "[" + text("Lang_Word_BtName") + "]"; }},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        withDialog("ZW-G655PRO", [&](QDialog& d) {
            c.change(d);
            mark();
            click(d, "btnWrite");
        });
        // The check covers the whole dialog before the first setkey: even rows ahead of the bad
        // one in the write order, such as key 138, are not sent.
        EXPECT_TRUE(traffic().empty());
        EXPECT_EQ(boxes.last().text, c.message());
        windows.reset();
    }
}

TEST_F(G655PRO, BluetoothOffOrUnansweredLeavesTheBluetoothRowsAlone) {
    // A missing state means no answer, which is kept apart from 0, the state off.
    struct Case {
        const char* name;
        std::optional<std::uint8_t> state;
        std::vector<std::string> bluetoothWrite;
    };
    const Case cases[] = {
        {"off: the state alone is written", 0, {"setkey 1 138 00"}},
        {"no answer: nothing of it is written", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> read;
        // withDialog would store state 2 again over the value of the case, so the steps are
        // spelled out here.
        storePrinterKeys();
        storeKeys({{138, c.state ? BArr{*c.state} : BArr{}}}); // an empty value: no answer
        startWithPrinter("ZW-G655PRO");
        dialogs.expect(kDialog, [&](QDialog& d) {
            read = Lines(traffic(), "getkey");
            // A state that did not come is not shown as off: the list keeps what it showed.
            EXPECT_EQ(shown(d, "cmbBTState"), c.state ? text("_Disable") : QStringLiteral("<>"));
            EXPECT_TRUE(control<QLineEdit>(d, "txtBTName")->text().isEmpty());
            EXPECT_TRUE(control<QLineEdit>(d, "txtBTName")->isReadOnly());
            EXPECT_FALSE(control<QComboBox>(d, "cbbSimplePairing")->isEnabled());
            mark();
            click(d, "btnWrite");
        });
        press("btnParameterSetting");
        ASSERT_GE(read.size(), 2u);
        // read[0] is the state itself. That 403 comes next shows that 104, 119, 106, 105, 118 and
        // 115 were skipped.
        EXPECT_EQ(read[1], "getkey 1 403 1") << "no Bluetooth key after the state";
        std::vector<std::string> written = Lines(traffic(), "setkey");
        // Keeps the expected Bluetooth lines and one more, which must be the paper type: 138 00
        // then 206 01 for off, 206 01 at once without an answer. A surplus Bluetooth line would
        // take its place. The minimum keeps resize from padding a short list with empty strings.
        written.resize(std::min<std::size_t>(written.size(), c.bluetoothWrite.size() + 1));
        std::vector<std::string> expected = c.bluetoothWrite;
        expected.push_back("setkey 1 206 01");
        EXPECT_EQ(written, expected);
        // The note about unwritten rows belongs to the unanswered state. With Bluetooth off,
        // leaving out the name and PIN is not reported.
        EXPECT_EQ(boxes.last().text.contains(text("FormParaSetKey_NotWritten")), !c.state);
        windows.reset();
    }
}

TEST_F(G655PRO, TheCommandSetChoosesTheCodePagesByItsKey) {
    withDialog("ZW-G655PRO", [&](QDialog& d) {
        auto* pages = control<QComboBox>(d, "cmbCodepage");
        EXPECT_EQ(pages->count(), 47);
        QStringList numbers;
        for (int i = 0; i < pages->count(); ++i)
            numbers << pages->itemText(i).section(" : ", 0, 0);
        // The size stays at 47 only if no number repeats; the item count alone would not notice a
        // page listed twice.
        numbers.removeDuplicates();
        EXPECT_EQ(numbers.size(), 47) << "each code page once";
        // Another command set refills the page list and selects its first entry. The stored page
        // 16 does not carry over, so the write sends 301 00 together with 312 00.
        choose(d, "cmbProtocolType", text("Lang_All_00010006_15"));
        EXPECT_EQ(pages->count(), 10);
        EXPECT_EQ(pages->currentText(), "0 : CP_850");
        mark();
        click(d, "btnWrite");
    });
    const std::vector<std::string> sent = Lines(traffic(), "setkey");
    EXPECT_NE(std::find(sent.begin(), sent.end(), "setkey 1 301 00"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "setkey 1 312 00"), sent.end());
}

TEST_F(G655PRO, TheBluetoothResetGoesThroughThePortOfTheDeviceObject) {
    withDialog("ZW-G655PRO", [&](QDialog& d) {
        mark();
        clock.clearSleeps();
        // Counted just before the click, so connections made while the dialog opened do not
        // matter. A rise of one means the reset and the restart share a connection.
        const int connections = emulator.connectionCount();
        const std::size_t boxesBefore = boxes.count();
        click(d, "btnBTRestoreFactorySetting");
        EXPECT_EQ(traffic(), (std::vector<std::string>{"do \"bt_para_reset\"", "do \"reset_printer\""}));
        EXPECT_TRUE(waited(500));
        EXPECT_EQ(emulator.connectionCount(), connections + 1) << "one port for both";
        EXPECT_EQ(boxes.count(), boxesBefore) << "no message";
    });
}

// A G655PRO dialog model outside both lists: three paper types, the black-mark
// position, no buzzer, and the code page read and set with its own buttons.
class G655PROOther : public G655PRO {
protected:
    void SetUp() override {
        G655PRO::SetUp();
        addToParameterList("G655PRO_ParameterSetting", "WV6 PRO");
        printer.setAcksPerSetKey(2); // the model acknowledges every setkey twice
    }
    void storePrinterKeys() override {
        // The base values go in first and the two paper keys then replace theirs. In the other
        // order 206 and 230 would be back at 1 and 5.
        G655PRO::storePrinterKeys();
        storeKeys({{206, {0}}, {230, {1}}});
    }
};

TEST_F(G655PROOther, TheBlackMarkPositionShowsAndIsWrittenWithBlackMarkPaperOnly) {
    withDialog("WV6 PRO", [&](QDialog& d) {
        auto* paper = control<QComboBox>(d, "cmbPaperType");
        EXPECT_EQ(paper->count(), 3);
        EXPECT_FALSE(control<QComboBox>(d, "cmbBuzzerVolume")->isVisible());
        EXPECT_FALSE(control<QComboBox>(d, "cmbBlack_Position")->isVisible());
        choose(d, "cmbPaperType", text("_PaperType_BlackMark"));
        EXPECT_TRUE(control<QComboBox>(d, "cmbBlack_Position")->isVisible());
        EXPECT_EQ(shown(d, "cmbBlack_Position"), text("FormParaSet_R655S_cmbPaperType_Item3"));
        mark();
        click(d, "btnWrite");
        const std::vector<std::string> sent = Lines(traffic(), "setkey");
        EXPECT_NE(std::find(sent.begin(), sent.end(), "setkey 1 230 01"), sent.end());
        EXPECT_TRUE(std::none_of(sent.begin(), sent.end(),
                                 [](const std::string& l) { return l.rfind("setkey 1 403", 0) == 0; }));

        // The dialog is still open after the first write, so this also shows that the position row
        // and key 230 follow a later change of paper.
        choose(d, "cmbPaperType", text("_PaperType_Label"));
        EXPECT_FALSE(control<QComboBox>(d, "cmbBlack_Position")->isVisible());
        mark();
        click(d, "btnWrite");
        const std::vector<std::string> again = Lines(traffic(), "setkey");
        EXPECT_TRUE(std::none_of(again.begin(), again.end(),
                                 [](const std::string& l) { return l.rfind("setkey 1 230", 0) == 0; }));
    });
}

TEST_F(G655PROOther, TheCodePageButtonsReadAndSetItWithSaveAndRestart) {
    startWithPrinter("WV6 PRO");
    Perm_0142020002 = 1;
    KeyTextList rows;
    FillCodePageList(&rows);
    ASSERT_GE(rows.size(), 2);
    // A row has the form number=text. The part before the first equals sign is the page number
    // sent to the printer, the rest is what the list shows.
    const int first = rows[0].section('=', 0, 0).toInt();
    const int second = rows[1].section('=', 0, 0).toInt();
    // The printer holds the second page, so the read has to move the list to rows[1]. The later
    // choice of rows[0] differs from it, and a set button that sent back the page it had read
    // would fail.
    storeKeys({{301, {static_cast<std::uint8_t>(second)}}});
    dialogs.expect(kDialog, [&](QDialog& d) {
        auto* pages = control<QComboBox>(d, "cmbCodepage");
        EXPECT_TRUE(pages->isEnabled());
        EXPECT_LT(pages->currentIndex(), 0) << "read with its own button";
        EXPECT_EQ(control<QPushButton>(d, "btnGetCodepage")->text(), QString::fromUtf8("\u21BA"));
        EXPECT_EQ(control<QPushButton>(d, "btnSetCodepage")->text(), QString::fromUtf8("\u221A"));
        mark();
        click(d, "btnGetCodepage");
        EXPECT_EQ(traffic(), std::vector<std::string>{"getkey 1 301 1"});
        EXPECT_EQ(pages->currentText(), rows[1].section('=', 1));

        choose(d, "cmbCodepage", rows[0].section('=', 1));
        mark();
        clock.clearSleeps();
        click(d, "btnSetCodepage");
        const std::string page = Hex({static_cast<std::uint8_t>(first)});
        EXPECT_EQ(traffic(), (std::vector<std::string>{"setkey 1 301 " + page, "do \"save_param_zone\"",
                                                       "do \"reset_printer\""}));
        EXPECT_FALSE(waited(1000)) << "no wait between save and restart";
        EXPECT_EQ(boxes.last().text, text("_ParaSet_OK"));

        // The refusal begins after one accepted round, so the same button and page show both
        // outcomes in one open dialog.
        printer.setAckModeFor(301, EmulatedPrinter::AckMode::Refused);
        mark();
        click(d, "btnSetCodepage");
        EXPECT_EQ(traffic(), std::vector<std::string>{"setkey 1 301 " + page}) << "no save after a refusal";
        EXPECT_TRUE(boxes.last().text.startsWith(text("_ParaSet_Fail") + "\r\n"));
        EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
    });
    press("btnParameterSetting");
}

} // namespace
