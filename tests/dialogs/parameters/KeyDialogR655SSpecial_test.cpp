// The ZW-R655S family's parameter dialog, opened through the main window's
// parameter button against the emulated printer: the command set steering
// the sensor and the code pages, the write order, the factory-mode zones, and
// the variants of the ES, U and Vietnamese models.
#include "KeyDialogFixture.h"
#include "OptionTables.h"
#include "TextHelpers.h"

#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

// The tests hand this name to dialogs.expect before they press the button, so that the handler is
// in place by the time the dialog opens.
const char* const kDialog = "TfrmParaSet_M_IK__Special_ZW_R655S";

// Gives a text as the hex digits of a fixed-width key: two upper-case digits a byte, zero bytes up
// to the width, and anything beyond the width cut off. Field("AB", 4) gives "41420000".
std::string Field(const std::string& text, int width) {
    std::string hex;
    char buffer[3];
    for (int i = 0; i < width; ++i) {
        // The cast keeps a byte above 0x7F from being sign-extended; as a negative int it would
        // print eight digits, and the three-char buffer would keep only the leading "FF".
        std::snprintf(buffer, sizeof buffer, "%02X",
                      i < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[i]) : 0);
        hex += buffer;
    }
    return hex;
}

// Each test starts from the same stored values and overrides single keys afterwards; the expected
// setkey lines are these values in hex wherever a test leaves a control alone.
class R655SSpecial : public KeyDialogFixture {
protected:
    void SetUp() override {
        KeyDialogFixture::SetUp();
        storePrinterKeys();
    }
    // Kept apart from SetUp so that a test running several cases can put the values back before
    // each of them.
    void storePrinterKeys() {
        // Multi-byte numbers are stored low byte first: 30 in four bytes is 1E000000, and -16 in
        // two bytes is F0FF. The two feed values, 208 and 207, count eighths of a millimetre, so
        // -16 stands for -2 mm and 40 for 5 mm.
        storeKeys({{105, TextBytes("1357")},
                   {312, {0}}, // CPCL
                   {106, {1}},
                   {104, TextBytes("Shop-R655S")},
                   {116, TextBytes("Shop-VN")},
                   {206, {2}},
                   {230, {7}},
                   {402, {1}},
                   {300, {0}},
                   {310, {2}},
                   {248, {1}},
                   {400, LittleEndianBytes(30, 4)},
                   {401, LittleEndianBytes(120, 4)},
                   {208, LittleEndianBytes(-16, 2)},
                   {207, LittleEndianBytes(40, 2)},
                   {405, {3}},
                   {203, {1}},
                   {215, {1}},
                   {241, {8}},
                   {315, LittleEndianBytes(24, 2)},
                   {304, {2}},
                   {301, {16}}});
    }
};

// Nothing is changed in the dialog, so each value must go out exactly as it was stored. The two
// cases differ only in key 312: with 0 the sensor row shows and key 405 is read and written, with
// 1 the row is hidden and 405 appears in neither list.
TEST_F(R655SSpecial, TheCommandSetDecidesTheSensorAndTheCodePagesAndAnUnchangedSetWritesInItsOrder) {
    struct Case {
        std::uint8_t commandSet;
        const char* protocol;
        // Stands both for the visibility of ComboBox2 and for the presence of key 405 in the
        // expected lists.
        bool sensor;
    };
    for (const Case& c : {Case{0, "cpcl", true}, Case{1, "esc", false}}) {
        SCOPED_TRACE(c.protocol);
        // Has to come before the setKey below, because it sets key 312 back to 0 and would undo
        // the command set of the case.
        storePrinterKeys();
        printer.setKey(1, 312, {c.commandSet});
        startWithPrinter("ZW-R655S");
        std::vector<std::string> read;
        dialogs.expect(kDialog, [&](QDialog& d) {
            waitForRead(d);
            // Copied before mark(), since the traffic compared after it holds the writes alone;
            // the variable lives outside the handler so that the order can be checked once the
            // dialog is gone.
            read = traffic();
            EXPECT_EQ(CodePageProtocol, c.protocol);
            EXPECT_EQ(shown(d, "txtBTName"), "Shop-R655S");
            EXPECT_EQ(shown(d, "txtBTPWD"), "1357");
            EXPECT_FALSE(control<QCheckBox>(d, "chkSimplePairing")->isChecked()) << "1: no simple pairing";
            EXPECT_EQ(shown(d, "cmbPaperType"), text("Lang_All_00210094_12"));
            EXPECT_EQ(control<QComboBox>(d, "ComboBox2")->isVisible(), c.sensor);
            EXPECT_EQ(shown(d, "cmbDensity"), text("_DensityB"));
            // The two times have different units: key 400 is shown as stored, in seconds, while
            // key 401 holds minutes and is shown in hours, 120 / 60 = 2.
            EXPECT_EQ(shown(d, "cmbStandBy"), "30");
            EXPECT_EQ(shown(d, "ComboBox3"), "2");
            // Shows that the word is read as signed: F0FF is -16, and -16 / 8 = -2. Read as
            // unsigned it would be 65520.
            EXPECT_EQ(shown(d, "txtFeedAfterLocation"), "-2");
            EXPECT_EQ(shown(d, "txtFirstPageFeed"), "5");
            EXPECT_EQ(shown(d, "ComboBox1"), text("_Enable"));
            EXPECT_EQ(shown(d, "cbbArabicDeformation"), text("FormSetArabic_rdoTrans3"));
            EXPECT_TRUE(shown(d, "cmbCodepage").startsWith("16 : ")) << shown(d, "cmbCodepage").toStdString();
            mark();
            // Drops the waits recorded during the read, so that a wait of 2000 found later can
            // only come from the write.
            clock.clearSleeps();
            clickSet(d);
        });
        press("btnParameterSetting");

        // Each line gives the area, the key and the number of bytes asked for. The command set,
        // key 312, is asked second, ahead of the sensor key 405 that depends on it.
        std::vector<std::string> readOrder = {
            "getkey 1 105 32", "getkey 1 312 1", "getkey 1 106 1", "getkey 1 104 32", "getkey 1 206 1",
            "getkey 1 400 4",  "getkey 1 401 4", "getkey 1 208 2", "getkey 1 207 2",  "getkey 1 405 1",
            "getkey 1 203 1",  "getkey 1 215 1", "getkey 1 304 1", "getkey 1 301 1"};
        // The write order is not the read order: the name goes before the PIN, and 405 and 203
        // move ahead of the times. Key 312 is read but never sent back. Saving precedes the
        // restart.
        std::vector<std::string> written = {"setkey 1 104 " + Field("Shop-R655S", 32),
                                            "setkey 1 105 31333537",
                                            "setkey 1 106 01",
                                            "setkey 1 206 02",
                                            "setkey 1 405 03",
                                            "setkey 1 203 01",
                                            "setkey 1 400 1E000000",
                                            "setkey 1 401 78000000",
                                            "setkey 1 208 F0FF",
                                            "setkey 1 207 2800",
                                            "setkey 1 215 01",
                                            "setkey 1 304 02",
                                            "setkey 1 301 10",
                                            "do \"save_param_zone\"",
                                            "do \"reset_printer\""};
        // Both lists are written for the case with a sensor and cut down here. The entries must be
        // present in them, as erasing at end() is undefined.
        if (!c.sensor) {
            readOrder.erase(std::find(readOrder.begin(), readOrder.end(), "getkey 1 405 1"));
            written.erase(std::find(written.begin(), written.end(), "setkey 1 405 03"));
        }
        EXPECT_EQ(Lines(read, "getkey"), readOrder);
        EXPECT_EQ(traffic(), written);
        EXPECT_NE(std::find(clock.sleeps().begin(), clock.sleeps().end(), 2000), clock.sleeps().end())
            << "the printer restarts two seconds after the save";
        EXPECT_EQ(boxes.last().text, text("_ParaSet_OK"));
        windows.reset();
    }
}

// Covers the conversion of changed values as well as the area. Keys 405, 203, 215 and 301 are not
// touched in the dialog and still go out, with the values that were read.
TEST_F(R655SSpecial, InFactoryModeTheValuesAreReadFromTheCustomerAreaAndWrittenToTheFactoryArea) {
    startWithPrinter("ZW-R655S");
    // With 0 here the write begins with unlock_para and the setkey lines carry area 0, the name
    // excepted.
    gParamArea = 0;
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        type(d, "txtBTName", "Counter 1");
        type(d, "txtBTPWD", "2468");
        control<QCheckBox>(d, "chkSimplePairing")->setChecked(true); // ticked: 0
        pick(d, "cmbPaperType", text("Lang_All_00210094_11"));
        pick(d, "cmbStandBy", "60");
        // 6 x 60 = 360 minutes, which is 0x168 and goes out as 68010000.
        pick(d, "ComboBox3", "6"); // hours, sent in minutes
        type(d, "txtFeedAfterLocation", "10");
        // -3 x 8 = -24, as a 16-bit word 0xFFE8, sent low byte first as E8FF. The 10 mm typed
        // above become 80, sent as 5000.
        type(d, "txtFirstPageFeed", "-3"); // millimetres, sent x 8 as a signed word
        pick(d, "cbbArabicDeformation", text("FormSetArabic_rdoTrans1"));
        mark();
        clickSet(d);
    });
    press("btnParameterSetting");
    const std::vector<std::string> written = {
        "do \"unlock_para\"",     "setkey 1 104 " + Field("Counter 1", 32), // the name stays in 1
        "setkey 0 105 32343638",  "setkey 0 106 00",
        "setkey 0 206 00",        "setkey 0 405 03",
        "setkey 0 203 01",        "setkey 0 400 3C000000",
        "setkey 0 401 68010000",  "setkey 0 208 5000",
        "setkey 0 207 E8FF",      "setkey 0 215 01",
        "setkey 0 304 00",        "setkey 0 301 10",
        "do \"save_param_zone\"", "do \"reset_printer\""};
    EXPECT_EQ(traffic(), written);
}

// An extended paper type is the pair 206 = 1 and a number in key 230: 13 is shown as Item4, and
// choosing Item6 sends 14 (0E). A plain type needs key 206 alone, so key 230 must then stay out of
// the write.
TEST_F(R655SSpecial, TheEsModelsKeepExtendedPaperTypesInASecondKeyAndTheirFeedTypeInAnother) {
    struct Case {
        const char* choice;
        // The setkey lines this choice leads to; they are put between the pairing flag and the
        // density in the expected write.
        std::vector<std::string> paper;
    };
    const Case cases[] = {
        {"FormParaSet_R655S_cmbPaperType_Item6", {"setkey 1 206 01", "setkey 1 230 0E"}},
        {"Lang_All_00210094_11", {"setkey 1 206 00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        storePrinterKeys();
        // Replaces the 2 and 7 just stored, so that both cases open on an extended type and the
        // second one has to leave it.
        printer.setKey(1, 206, {1});
        printer.setKey(1, 230, {13});
        startWithPrinter("ZW-R655ES");
        std::vector<std::string> read;
        dialogs.expect(kDialog, [&](QDialog& d) {
            waitForRead(d);
            read = traffic();
            EXPECT_EQ(shown(d, "cmbPaperType"), text("FormParaSet_R655S_cmbPaperType_Item4"))
                << "206 = 1, 230 = 13";
            // Comes from key 241, which these models use where the others read key 215; it is
            // written back as 08.
            EXPECT_EQ(shown(d, "ComboBox1"), text("_Enable")) << "8 is on for these models";
            // With these three rows hidden, the keys 405, 301 and 304 are missing from the read
            // below, and so is the command set, 312.
            EXPECT_FALSE(control<QComboBox>(d, "ComboBox2")->isVisible());
            EXPECT_FALSE(control<QComboBox>(d, "cmbCodepage")->isVisible());
            EXPECT_FALSE(control<QComboBox>(d, "cbbArabicDeformation")->isVisible());
            pick(d, "cmbPaperType", text(c.choice));
            mark();
            clickSet(d);
        });
        press("btnParameterSetting");
        EXPECT_EQ(Lines(read, "getkey"),
                  (std::vector<std::string>{"getkey 1 105 32", "getkey 1 106 1", "getkey 1 104 32",
                                            "getkey 1 206 1", "getkey 1 230 1", "getkey 1 400 4",
                                            "getkey 1 401 4", "getkey 1 208 2", "getkey 1 207 2",
                                            "getkey 1 203 1", "getkey 1 241 1"}));
        std::vector<std::string> written = {"setkey 1 104 " + Field("Shop-R655S", 32),
                                            "setkey 1 105 31333537", "setkey 1 106 01"};
        written.insert(written.end(), c.paper.begin(), c.paper.end());
        for (const char* line :
             {"setkey 1 203 01", "setkey 1 400 1E000000", "setkey 1 401 78000000", "setkey 1 208 F0FF",
              "setkey 1 207 2800", "setkey 1 241 08", "do \"save_param_zone\""})
            written.push_back(line);
        EXPECT_EQ(traffic(), written) << "no restart for these models";
        windows.reset();
    }
}

// Key 400 still holds seconds but is shown in minutes, and key 401 holds minutes and is shown
// unconverted. This is the reverse of the ZW-R655S, which shows the first as stored and divides
// the second by 60.
TEST_F(R655SSpecial, TheSingleUModelCountsInMinutesAndHasLanguagesButNoName) {
    printer.setKey(1, 400, LittleEndianBytes(120, 4)); // 2 minutes
    printer.setKey(1, 401, LittleEndianBytes(30, 4));  // 30 minutes
    printer.setKey(1, 301, {0});
    startWithPrinter("ZW-R355U");
    std::vector<std::string> read;
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        read = traffic();
        EXPECT_FALSE(control<QLineEdit>(d, "txtBTName")->isVisible());
        // The menu language is key 402, stored as 1, and the other language is key 300, stored as
        // 0. Choosing English for the menu therefore turns 402 into 00 and leaves 300 at 00.
        EXPECT_EQ(shown(d, "cmbMenuLanague"), text("lblChina"));
        EXPECT_EQ(shown(d, "cmbLanague"), text("lblEnglish"));
        EXPECT_EQ(shown(d, "cmbStandBy"), "2");
        EXPECT_EQ(control<QLabel>(d, "Label10")->text(), "M");
        EXPECT_EQ(shown(d, "ComboBox3"), "30");
        EXPECT_EQ(control<QLabel>(d, "Label1")->text(), "(0 - 5)mm");
        // 5 x 60 = 300 seconds, 0x12C, sent as 2C010000; the 120 below goes out unchanged as
        // 78000000.
        pick(d, "cmbStandBy", "5");  // minutes, sent in seconds
        pick(d, "ComboBox3", "120"); // minutes as they are
        pick(d, "cmbMenuLanague", text("lblEnglish"));
        mark();
        clickSet(d);
    });
    press("btnParameterSetting");
    // Keys 104 and 312 must not be asked for: the model shows no name and its read does not depend
    // on a command set.
    EXPECT_EQ(
        Lines(read, "getkey"),
        (std::vector<std::string>{"getkey 1 105 32", "getkey 1 106 1", "getkey 1 206 1", "getkey 1 402 1",
                                  "getkey 1 300 1", "getkey 1 400 4", "getkey 1 401 4", "getkey 1 208 2",
                                  "getkey 1 207 2", "getkey 1 203 1", "getkey 1 215 1", "getkey 1 301 1"}));
    const std::vector<std::string> written = {
        "setkey 1 105 31333537",  "setkey 1 106 01",     "setkey 1 206 02",       "setkey 1 402 00",
        "setkey 1 300 00",        "setkey 1 203 01",     "setkey 1 400 2C010000", "setkey 1 401 78000000",
        "setkey 1 208 F0FF",      "setkey 1 207 2800",   "setkey 1 215 01",       "setkey 1 301 00",
        "do \"save_param_zone\"", "do \"reset_printer\""};
    EXPECT_EQ(traffic(), written);
}

TEST_F(R655SSpecial, TheVietnameseModelsKeepTheNameUnderItsOwnKey) {
    startWithPrinter("TWR6");
    std::vector<std::string> read;
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        read = traffic();
        // Keys 104 and 116 hold different names in the stored values, so this text proves which of
        // them was read.
        EXPECT_EQ(shown(d, "txtBTName"), "Shop-VN");
        EXPECT_EQ(shown(d, "cmbYNLanguage"), "UTF-8");
        EXPECT_EQ(shown(d, "txtHorizontalOffset"), "3");
        type(d, "txtBTName", "Shop-2");
        // The offset counts eighths of a millimetre too: the stored 24 was shown as 3, and -1
        // becomes -8, sent as F8FF.
        type(d, "txtHorizontalOffset", "-1");
        mark();
        clickSet(d);
    });
    press("btnParameterSetting");
    // Only the keys peculiar to these models are looked up; the full order is not pinned down
    // here. The absence of key 104 matters as much as the presence of 116.
    const auto reads = Lines(read, "getkey");
    EXPECT_NE(std::find(reads.begin(), reads.end(), "getkey 1 116 32"), reads.end());
    EXPECT_EQ(std::find(reads.begin(), reads.end(), "getkey 1 104 32"), reads.end());
    const auto writes = traffic();
    EXPECT_EQ(writes.front(), "setkey 1 116 " + Field("Shop-2", 32));
    EXPECT_NE(std::find(writes.begin(), writes.end(), "setkey 1 315 F8FF"), writes.end());
    EXPECT_NE(std::find(writes.begin(), writes.end(), "setkey 1 310 02"), writes.end());
}

// A PIN of another length is shown uncut, but the write is refused as a whole: an error box
// appears, not one command goes out, and the dialog stays open for a correction.
TEST_F(R655SSpecial, ThePinIsShownAsTheyGaveItAndMustBeFourDigitsToWrite) {
    printer.setKey(1, 105, TextBytes("123456"));
    startWithPrinter("ZW-R655S");
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        auto* pin = control<QLineEdit>(d, "txtBTPWD");
        EXPECT_EQ(pin->text(), "123456");
        EXPECT_EQ(pin->echoMode(), QLineEdit::Password);
        mark();
        clickSet(d);
        EXPECT_EQ(boxes.last().text, text("_Err_BTPWD_Len"));
        EXPECT_TRUE(traffic().empty());
        pin->setFocus();
        // Moves the cursor to the end without selecting, so that each Backspace removes one digit:
        // 123456 becomes 1234. With the text selected, the first key press would empty the field.
        pin->end(false);
        QTest::keyClick(pin, Qt::Key_Backspace);
        QTest::keyClick(pin, Qt::Key_Backspace);
        clickSet(d);
    });
    press("btnParameterSetting");
    // The refused click sent nothing, so whatever is found here belongs to the second one.
    const auto writes = traffic();
    EXPECT_NE(std::find(writes.begin(), writes.end(), "setkey 1 105 31323334"), writes.end());
}

// A value that was not read must not be overwritten with an empty or default one. Of the three
// answers only the PIN and the pairing flag are written back, as the command set is never sent.
TEST_F(R655SSpecial, APrinterFallingSilentAfterThreeValuesGetsOnlyThoseBack) {
    printer.setKeyAnswerLimit(3); // PIN, command set, pairing
    startWithPrinter("ZW-R655S");
    dialogs.expect(kDialog, [&](QDialog& d) {
        // The read stops at the fourth request, and the expected message has its placeholder
        // filled with the text for the value that did not come.
        waitForRead(d, ReplaceFirst(text("FormParaSetKey_ReadStopped"), "{0}", text("Lang_All_00210129_12")));
        EXPECT_EQ(shown(d, "txtBTName"), "");
        mark();
        clickSet(d);
    });
    press("btnParameterSetting");
    const std::vector<std::string> written = {"setkey 1 105 31333537", "setkey 1 106 01",
                                              "do \"save_param_zone\"", "do \"reset_printer\""};
    EXPECT_EQ(traffic(), written);
    EXPECT_TRUE(boxes.last().text.contains(text("FormParaSetKey_NotWritten")));
}

// The first part changes the mode and checks both the list and the write; the second reopens the
// dialog from the same window with another stored mode.
TEST_F(R655SSpecial, TheSensorModeChoosesTheDensityLevelsAndAFixedModeLocksIt) {
    startWithPrinter("ZW-R655S");
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        auto* density = control<QComboBox>(d, "cmbDensity");
        EXPECT_EQ(density->count(), 3);
        pick(d, "ComboBox2", text("csutomerItem")); // the custom mode offers a fourth level
        EXPECT_EQ(density->count(), 4);
        // Changing the mode changes the number of levels, and this guards against losing the
        // selection when it does.
        EXPECT_EQ(density->currentText(), text("_DensityB")) << "the level shown stays";
        pick(d, "cmbDensity", text("_DensityA"));
        mark();
        clickSet(d);
    });
    press("btnParameterSetting");
    const auto writes = traffic();
    // The custom mode goes out as 28 (1C) in key 405, and the level chosen from the longer list as
    // 3 in key 203.
    EXPECT_NE(std::find(writes.begin(), writes.end(), "setkey 1 405 1C"), writes.end());
    EXPECT_NE(std::find(writes.begin(), writes.end(), "setkey 1 203 03"), writes.end());

    // Set between the two openings, because the dialog reads the printer anew each time; it
    // replaces the mode of the first part.
    printer.setKey(1, 405, {24}); // fixed by the printer
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        EXPECT_FALSE(control<QComboBox>(d, "ComboBox2")->isEnabled());
    });
    press("btnParameterSetting");
}

} // namespace
