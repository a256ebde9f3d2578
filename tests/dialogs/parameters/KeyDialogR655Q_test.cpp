// The ZW-R655Q's parameter dialog, opened through the main window's parameter
// button against the emulated printer: what it reads and shows, what it
// writes back byte for byte, and what it does when the printer falls silent
// or the PIN is short.
#include "DialogFactory.h"
#include "KeyDialogFixture.h"
#include "TextHelpers.h"

#include <algorithm>

namespace {

const char* const kDialog = "TfrmParaSet_M_IK__Special_ZW_R655Q";

class R655Q : public KeyDialogFixture {
protected:
    // Several values are chosen so that the display loses something: 90 minutes is shown as 1
    // hour, and 13 eighths of a millimetre as 1. The 40 at key 208 divides evenly into 5 mm.
    // Numbers longer than a byte are stored with the lowest byte first.
    void SetUp() override {
        KeyDialogFixture::SetUp();
        storeKeys({{105, TextBytes("1234")},
                   {106, {1}},
                   {206, {1}}, // a paper type the list only approximates
                   {203, {2}},
                   {400, LittleEndianBytes(30, 4)},
                   {401, LittleEndianBytes(90, 4)}, // 1.5 h
                   {208, LittleEndianBytes(40, 2)},
                   {207, LittleEndianBytes(13, 2)}, // 1.6 mm
                   {405, {3}},
                   {215, {1}},
                   {301, {16}}});
    }
};

// Each line names the zone, the key and the length in bytes. The order matters to the tests: the
// silent-printer test relies on the density, key 203, being the fourth question.
const std::vector<std::string> kReadOrder = {
    "getkey 1 105 4", "getkey 1 106 1", "getkey 1 206 1", "getkey 1 203 1",
    "getkey 1 400 4", "getkey 1 401 4", "getkey 1 208 2", "getkey 1 207 2",
    "getkey 1 405 1", "getkey 1 215 1", "getkey 1 301 1",
};

// A Set must send the values as read, not as shown. The hour field shows 1, but 5A000000 (90
// minutes) goes back, not 3C000000 (60). The feed shows 1 mm, but 0D00 (13) goes back, not 0800.
TEST_F(R655Q, ShowsWhatItReadsAndAnUnchangedSetReturnsEveryValueAsItCame) {
    startWithPrinter("ZW-R655Q");
    std::vector<std::string> read;
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        // The read traffic is saved before mark(), after which traffic() gives only what the Set
        // sends.
        read = traffic();
        EXPECT_EQ(control<QLineEdit>(d, "txtBTPWD")->text(), "1234");
        EXPECT_EQ(control<QLineEdit>(d, "txtBTPWD")->echoMode(), QLineEdit::Password);
        // 1 means "no simple pairing" for this model.
        EXPECT_FALSE(control<QCheckBox>(d, "chkSimplePairing")->isChecked());
        EXPECT_EQ(control<QComboBox>(d, "cmbPaperType")->currentText(),
                  text("FormParaSet_R655S_cmbPaperType_Item2"));
        EXPECT_EQ(control<QComboBox>(d, "cmbDensity")->currentText(), text("_DensityC"));
        EXPECT_EQ(control<QComboBox>(d, "cmbStandBy")->currentText(), "30");
        EXPECT_EQ(control<QComboBox>(d, "ComboBox3")->currentText(), "1");
        EXPECT_EQ(control<QLineEdit>(d, "txtFeedAfterLocation")->text(), "5");
        EXPECT_EQ(control<QLineEdit>(d, "txtFirstPageFeed")->text(), "1");
        EXPECT_EQ(control<QComboBox>(d, "ComboBox2")->currentIndex(), 3);
        EXPECT_EQ(control<QComboBox>(d, "ComboBox1")->currentText(), text("_Enable"));
        EXPECT_TRUE(control<QComboBox>(d, "cmbCodepage")->currentText().startsWith("16 : "));
        EXPECT_FALSE(control<QComboBox>(d, "cmbCodepage")->isEnabled()) << "the model may not set it";
        mark();
        // Waits made during the read are dropped, so the 200 looked for below must come from the
        // Set.
        clock.clearSleeps();
        clickSet(d);
    });
    press("btnParameterSetting");

    EXPECT_EQ(Lines(read, "getkey"), kReadOrder);
    // Key 301 is among the writes although its combo box is disabled: the code page goes back as
    // read. The save follows the last value and the reset follows the save.
    const std::vector<std::string> expected = {
        "setkey 1 105 31323334", "setkey 1 106 01",       "setkey 1 206 01",   "setkey 1 203 02",
        "setkey 1 400 1E000000", "setkey 1 401 5A000000", "setkey 1 208 2800", "setkey 1 207 0D00",
        "setkey 1 405 03",       "setkey 1 215 01",       "setkey 1 301 10",   "do \"save_param_zone\"",
        "do \"reset_printer\"",
    };
    EXPECT_EQ(traffic(), expected);
    EXPECT_EQ(printer.key(1, 401), LittleEndianBytes(90, 4));
    // The printer restarts a moment after the save.
    EXPECT_NE(std::find(clock.sleeps().begin(), clock.sleeps().end(), 200), clock.sleeps().end());
    EXPECT_EQ(boxes.last().text, text("_ParaSet_OK"));
}

struct WriteCase {
    const char* name;
    // Set as gParamArea before the dialog opens; it reappears as the first number of every setkey
    // line.
    int paramArea;
    std::vector<std::string> expected;
};

// The same edits are made for both areas. Only the writes follow the area, with an unlock in front
// for area 0; the reads come from zone 1 in both cases.
TEST_F(R655Q, ChangedValuesGoOutMappedToTheZoneInUse) {
    // The edits turn into bytes as follows: 60 is 3C; 6 hours are 360 minutes, 0x168, sent as
    // 68010000; 10 mm times 8 is 80, sent as 5000. The PIN 4321 goes out as its character codes
    // 34333231.
    const WriteCase cases[] = {
        {"customer area",
         1,
         {"setkey 1 105 34333231", "setkey 1 106 00", "setkey 1 206 00", "setkey 1 203 00",
          "setkey 1 400 3C000000", "setkey 1 401 68010000", "setkey 1 208 5000", "setkey 1 207 0000",
          "setkey 1 405 03", "setkey 1 215 00", "setkey 1 301 10", "do \"save_param_zone\"",
          "do \"reset_printer\""}},
        {"factory area: unlocked first, read from the customer area, written to the factory area",
         0,
         {"do \"unlock_para\"", "setkey 0 105 34333231", "setkey 0 106 00", "setkey 0 206 00",
          "setkey 0 203 00", "setkey 0 400 3C000000", "setkey 0 401 68010000", "setkey 0 208 5000",
          "setkey 0 207 0000", "setkey 0 405 03", "setkey 0 215 00", "setkey 0 301 10",
          "do \"save_param_zone\"", "do \"reset_printer\""}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        startWithPrinter("ZW-R655Q");
        // Set before the button is pressed, so that the dialog already finds the area when it
        // opens.
        gParamArea = c.paramArea;
        std::vector<std::string> read;
        dialogs.expect(kDialog, [&](QDialog& d) {
            waitForRead(d);
            read = traffic();
            type(d, "txtBTPWD", "4321");
            // The meaning is reversed for this model: a ticked box is sent as 00, while the stored
            // 01 was shown unticked.
            control<QCheckBox>(d, "chkSimplePairing")->setChecked(true); // ticked: 0 for this model
            pick(d, "cmbPaperType", text("FormParaSet_R655S_cmbPaperType_Item1"));
            pick(d, "cmbDensity", text("_DensityA"));
            pick(d, "cmbStandBy", "60");
            pick(d, "ComboBox3", "6");             // hours, sent in minutes
            type(d, "txtFeedAfterLocation", "10"); // millimetres, sent x 8
            type(d, "txtFirstPageFeed", "0");
            pick(d, "ComboBox1", text("_Disable"));
            mark();
            clickSet(d);
        });
        press("btnParameterSetting");
        EXPECT_EQ(Lines(read, "getkey"), kReadOrder);
        EXPECT_EQ(traffic(), c.expected);
        // The main window is taken down before the next round starts a new one, and the area goes
        // back to the customer's.
        windows.reset();
        gParamArea = 1;
    }
}

// The PIN is checked before anything goes out: neither a key nor a save may be sent, even though
// the other values are valid.
TEST_F(R655Q, APinWithoutFourCharactersSendsNothing) {
    startWithPrinter("ZW-R655Q");
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        type(d, "txtBTPWD", "123");
        mark();
        clickSet(d);
        EXPECT_TRUE(d.isVisible());
    });
    press("btnParameterSetting");
    EXPECT_EQ(boxes.last().text, text("_Err_BTPWD_Len"));
    EXPECT_TRUE(traffic().empty());
}

// Four questions but three answers: the density is asked and gets no reply, which ends the
// reading. A Set then writes the three known values, still saves and resets, and names what it
// left out, so that empty controls do not overwrite the printer's settings.
TEST_F(R655Q, APrinterFallingSilentAfterThreeValuesGetsOnlyThoseThreeBack) {
    printer.setKeyAnswerLimit(3);
    startWithPrinter("ZW-R655Q");
    std::vector<std::string> read;
    dialogs.expect(kDialog, [&](QDialog& d) {
        // The fourth value, the density, is named; nothing after it is asked.
        waitForRead(d, ReplaceFirst(text("FormParaSetKey_ReadStopped"), "{0}", text("Lang_All_00210095_11")));
        read = traffic();
        EXPECT_EQ(control<QLineEdit>(d, "txtBTPWD")->text(), "1234");
        // Index -1 means that no item is selected; the dialog does not offer a default that could
        // pass for the printer's value.
        EXPECT_EQ(control<QComboBox>(d, "cmbDensity")->currentIndex(), -1);
        mark();
        clickSet(d);
    });
    press("btnParameterSetting");
    EXPECT_EQ(Lines(read, "getkey"), std::vector<std::string>(kReadOrder.begin(), kReadOrder.begin() + 4));
    const std::vector<std::string> expected = {"setkey 1 105 31323334", "setkey 1 106 01", "setkey 1 206 01",
                                               "do \"save_param_zone\"", "do \"reset_printer\""};
    EXPECT_EQ(traffic(), expected);
    // The text starts with the success message and adds the names, so it cannot be compared as a
    // whole.
    EXPECT_TRUE(boxes.last().text.startsWith(text("_ParaSet_OK")));
    EXPECT_TRUE(boxes.last().text.contains(text("FormParaSetKey_NotWritten")));
    EXPECT_TRUE(boxes.last().text.contains(text("Lang_All_00210095_11")));
}

// A value that was not read is normally left out of the Set. Typing one lifts that for the PIN,
// and the success message then stands alone, with no list of unwritten values.
TEST_F(R655Q, APinTheUserTypesIsWrittenAlsoWhenThePrinterDidNotGiveOne) {
    storeKeys({{105, {}}}); // the PIN key answers nothing
    startWithPrinter("ZW-R655Q");
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        EXPECT_TRUE(control<QLineEdit>(d, "txtBTPWD")->text().isEmpty());
        type(d, "txtBTPWD", "5678");
        mark();
        clickSet(d);
    });
    press("btnParameterSetting");
    const std::vector<std::string> sets = Lines(traffic(), "setkey");
    // front() needs at least one element, so the test stops here if no key was written.
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets.front(), "setkey 1 105 35363738");
    EXPECT_EQ(boxes.last().text, text("_ParaSet_OK")) << "nothing left unwritten to name";
}

// Range checking happens on writing, not while typing. The edit still shows -3 or 12, but 0 and 10
// are sent: 10 times 8 is 80, or 5000 as a word. The 7 lies within the range and becomes 56, sent
// as 3800.
TEST_F(R655Q, FeedEditsKeepWhatWasTypedAndWriteItWithinTheirRange) {
    struct Case {
        const char* typed;
        const char* written; // the word of key 208, millimetres x 8
    } cases[] = {{"-3", "setkey 1 208 0000"}, {"12", "setkey 1 208 5000"}, {"7", "setkey 1 208 3800"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        startWithPrinter("ZW-R655Q");
        dialogs.expect(kDialog, [&](QDialog& d) {
            waitForRead(d);
            type(d, "txtFeedAfterLocation", c.typed);
            EXPECT_EQ(shown(d, "txtFeedAfterLocation"), c.typed) << "no typed character is dropped";
            mark();
            clickSet(d);
        });
        press("btnParameterSetting");
        const std::vector<std::string> sets = Lines(traffic(), "setkey");
        // Only the feed is of interest here, so the line is searched for among the writes and the
        // others are not compared.
        EXPECT_NE(std::find(sets.begin(), sets.end(), c.written), sets.end());
        windows.reset();
    }
}

// Without the confirmation the dialog must stop after the save: the reset command is absent, the
// box reports failure and the dialog stays open for another try.
TEST_F(R655Q, AFailedSaveIsReportedAsAFailureAndNothingIsReset) {
    printer.setSaveAck(std::nullopt); // the printer does not confirm the save
    startWithPrinter("ZW-R655Q");
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        mark();
        clickSet(d);
        EXPECT_TRUE(d.isVisible());
    });
    press("btnParameterSetting");
    EXPECT_EQ(boxes.last().text, text("_ParaSet_Fail"));
    EXPECT_EQ(Lines(traffic(), "do"), std::vector<std::string>{"do \"save_param_zone\""});
}

TEST_F(R655Q, AReadWhosePortDoesNotOpenIsToldOnceByThePort) {
    gDebugMode = true; // the read button is there in debug mode only
    startWithPrinter("ZW-R655Q");
    // Debug mode also brings up the skeleton, which needs an expectation of its own although
    // nothing is checked in it.
    dialogs.expect(QStringLiteral("TfrmParaSetDynamicA"), [](QDialog&) {}); // shown first in debug mode
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        // The first read has to finish while the emulator still answers. Only then is it stopped,
        // so that the click on the read button is what meets the closed port.
        emulator.stop();
        // The count is taken just before the click; a box from the dialog on top of the port's own
        // would make the difference two.
        const std::size_t before = boxes.count();
        control<QPushButton>(d, "btnGet")->click();
        EXPECT_EQ(boxes.count(), before + 1) << "no second box after the port's";
        EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" +
                                 portFailureText("_Err_OpenPort", "PortReason_Refused", -4));
        // No Set is pressed in this test, so the dialog has to be closed by hand for the button
        // press to return.
        d.reject();
    });
    press("btnParameterSetting");
}

// The dialog is shown directly through the factory, because the parameter button would choose one
// by model. It must notice the other model itself, name ZW-R655Q in the message and close before
// asking the printer anything.
TEST_F(R655Q, ShownForAnotherModelItSaysSoAndClosesWithoutTraffic) {
    startWithPrinter("ZW-R655S");
    mark();
    dialogs.expectSelfClose(kDialog);
    dialogs.run([] { DialogFactory::instance().showModal(QString::fromLatin1(kDialog)); });
    // Nothing pending means the dialog did appear, and nothing unexpected means that no other came
    // with it.
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_TRUE(dialogs.unexpected().isEmpty());
    EXPECT_EQ(boxes.last().text, ReplaceFirst(text("Lang_All_00210257_11"), "{0}", "ZW-R655Q"));
    EXPECT_TRUE(traffic().empty());
}

} // namespace
