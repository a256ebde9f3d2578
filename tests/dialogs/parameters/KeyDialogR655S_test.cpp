// The R655S family's parameter dialog, opened through the main window's
// parameter button against the emulated printer: the ZW-G625 with its own
// rows and units, and a model of the family without them.
#include "KeyDialogFixture.h"

#include <QLabel>

namespace {

const char* const kDialog = "T_frmParaSet_R655S";

// The stored numbers are chosen to tell the models apart: 24 and 60 give whole millimetres when
// divided by 12, but 60 / 8 leaves a fraction.
class R655S : public KeyDialogFixture {
protected:
    void SetUp() override {
        KeyDialogFixture::SetUp();
        storePrinterKeys();
    }
    // Called again by the test with several cases, so that each starts from these values whatever
    // the one before wrote.
    void storePrinterKeys() {
        storeKeys({{104, TextBytes("Printer-G625")},
                   {105, TextBytes("5678")},
                   {106, {0}},
                   {206, {2}},
                   {203, {3}},
                   {400, LittleEndianBytes(120, 4)},
                   {401, LittleEndianBytes(190, 4)}, // between 3 h and 4 h
                   {208, LittleEndianBytes(24, 2)},
                   {207, LittleEndianBytes(60, 2)},
                   {405, {2}},
                   {215, {1}}});
    }
};

// Twelve characters make 24 digits; with the 40 zeros that is 64 digits, or 32 bytes. The padding
// has to be adapted when the name changes length.
const std::string kName = "5072696E7465722D47363235" + std::string(40, '0'); // "Printer-G625" in 32 bytes

// An untouched dialog must return the stored bytes even where the display rounds. The feeds are
// shown as 24 / 12 = 2 and 60 / 12 = 5 and go back as 24 and 60.
TEST_F(R655S, TheZwG625ShowsItsNameInTwelfthsOfAMillimetreAndWritesBackWhatItRead) {
    startWithPrinter("ZW-G625");
    std::vector<std::string> read;
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        read = traffic();
        EXPECT_EQ(shown(d, "edtBtName"), "Printer-G625");
        EXPECT_EQ(shown(d, "txtBTPWD"), "5678");
        EXPECT_FALSE(control<QCheckBox>(d, "chkSimplePairing")->isChecked());
        EXPECT_EQ(shown(d, "cmbPaperType"), text("Lang_All_00210094_12"));
        EXPECT_TRUE(shown(d, "cmbPrintDensity").endsWith(text("_DensityC")));
        EXPECT_EQ(shown(d, "cmbSleepStandBy"), "120");
        // 190 minutes are no whole number of hours and are shown as 3. The write below still sends
        // 190 (BE000000) and not 180, so an unchanged choice keeps the exact value read.
        EXPECT_EQ(shown(d, "cmbShutdownTime"), "3");
        EXPECT_EQ(shown(d, "txtFeedAfterLocation"), "2");
        EXPECT_EQ(shown(d, "txtFirstPageFeed"), "5");
        EXPECT_EQ(control<QLabel>(d, "Label1")->text(), "(0-5)" + text("Lang_All_00210105_11"));
        // The model has no photoelectric and feed-type rows, and they leave no gap.
        EXPECT_FALSE(control<QComboBox>(d, "ComboBox2")->isVisible());
        EXPECT_FALSE(control<QComboBox>(d, "ComboBox1")->isVisible());
        // The distance between two neighbouring rows is the measure; the next row down must follow
        // at the same distance, although two rows are hidden.
        const int step =
            control<QComboBox>(d, "cmbPaperType")->y() - control<QComboBox>(d, "cmbPrintDensity")->y();
        EXPECT_GT(step, 0);
        EXPECT_EQ(control<QComboBox>(d, "cmbSleepStandBy")->y() - control<QComboBox>(d, "cmbPaperType")->y(),
                  step);
        mark();
        clickSet(d);
    });
    press("btnParameterSetting");

    // Keys 405 and 215 are stored in the printer but not asked for, since the model has no rows
    // for them. The PIN is asked for in four bytes.
    const std::vector<std::string> readOrder = {"getkey 1 104 32", "getkey 1 105 4", "getkey 1 106 1",
                                                "getkey 1 206 1",  "getkey 1 203 1", "getkey 1 400 4",
                                                "getkey 1 401 4",  "getkey 1 208 2", "getkey 1 207 2"};
    EXPECT_EQ(Lines(read, "getkey"), readOrder);
    // Ends with the save; no restart command follows for this model.
    const std::vector<std::string> expected = {
        "setkey 1 104 " + kName, "setkey 1 105 35363738",  "setkey 1 106 00",       "setkey 1 206 02",
        "setkey 1 203 03",       "setkey 1 400 78000000",  "setkey 1 401 BE000000", "setkey 1 208 1800",
        "setkey 1 207 3C00",     "do \"save_param_zone\"",
    };
    EXPECT_EQ(traffic(), expected);
    EXPECT_EQ(boxes.last().text, text("_ParaSet_OK"));
}

// The same changes are made in both areas, so the two expected writes differ only in the area
// number and the leading unlock_para. Unlike the dialog of the ZW-R655S, this one writes the name
// to the factory area as well.
TEST_F(R655S, ChangedValuesGoOutInTheModelsUnitsToTheAreaInUse) {
    struct Case {
        const char* name;
        int paramArea;
        std::vector<std::string> read;
        std::vector<std::string> written;
    };
    // Six characters are 12 digits, and 52 zeros fill them up to 32 bytes.
    const std::string newName = "4465736B2032" + std::string(52, '0'); // "Desk 2"
    const Case cases[] = {
        {"customer area",
         1,
         {"getkey 1 104 32", "getkey 1 105 4", "getkey 1 106 1", "getkey 1 206 1", "getkey 1 203 1",
          "getkey 1 400 4", "getkey 1 401 4", "getkey 1 208 2", "getkey 1 207 2"},
         {"setkey 1 104 " + newName, "setkey 1 105 31313131", "setkey 1 106 01", "setkey 1 206 00",
          "setkey 1 203 01", "setkey 1 400 58020000", "setkey 1 401 68010000", "setkey 1 208 0C00",
          "setkey 1 207 3000", "do \"save_param_zone\""}},
        {"factory area: the PIN the factory area lacks is asked in the customer area",
         0,
         {"getkey 0 104 32", "getkey 0 105 4", "getkey 1 105 4", "getkey 0 106 1", "getkey 0 206 1",
          "getkey 0 203 1", "getkey 0 400 4", "getkey 0 401 4", "getkey 0 208 2", "getkey 0 207 2"},
         {"do \"unlock_para\"", "setkey 0 104 " + newName, "setkey 0 105 31313131", "setkey 0 106 01",
          "setkey 0 206 00", "setkey 0 203 01", "setkey 0 400 58020000", "setkey 0 401 68010000",
          "setkey 0 208 0C00", "setkey 0 207 3000", "do \"save_param_zone\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storePrinterKeys();
        // Must follow storePrinterKeys. It forces the second request for the PIN, visible as
        // "getkey 1 105 4" right after "getkey 0 105 4"; in the customer case area 0 is not asked
        // at all.
        printer.setKey(0, 105, {}); // the factory area answers no PIN
        startWithPrinter("ZW-G625");
        gParamArea = c.paramArea;
        std::vector<std::string> read;
        dialogs.expect(kDialog, [&](QDialog& d) {
            waitForRead(d);
            read = traffic();
            // Holds in both cases: in the factory case the digits come from the customer area,
            // while the new PIN is later written to area 0.
            EXPECT_EQ(shown(d, "txtBTPWD"), "5678");
            type(d, "edtBtName", "Desk 2");
            type(d, "txtBTPWD", "1111");
            control<QCheckBox>(d, "chkSimplePairing")->setChecked(true);
            pick(d, "cmbPaperType", text("Lang_All_00210094_11"));
            // Chosen by position: the first level is stored as 1, so key 203 goes out as 01.
            pick(d, "cmbPrintDensity", control<QComboBox>(d, "cmbPrintDensity")->itemText(0));
            // 600 is 0x258 and goes out as 58020000; the 6 hours below are 360 minutes, sent as
            // 68010000.
            pick(d, "cmbSleepStandBy", "600");    // seconds
            pick(d, "cmbShutdownTime", "6");      // hours, sent in minutes
            // 1 x 12 = 12 (0C00), and the 4 below gives 48 (3000).
            type(d, "txtFeedAfterLocation", "1"); // millimetres, sent x 12
            type(d, "txtFirstPageFeed", "4");
            mark();
            clickSet(d);
        });
        press("btnParameterSetting");
        EXPECT_EQ(Lines(read, "getkey"), c.read);
        EXPECT_EQ(traffic(), c.written);
        windows.reset();
        // The area is a global that outlives the window, so it is put back for whatever runs next.
        gParamArea = 1;
    }
}

// The same stored words as for the ZW-G625 mean other lengths here: 24 / 8 = 3, and 60 / 8 = 7.5,
// shown as 7.
TEST_F(R655S, AModelWithoutTheZwG625sRowsReadsTheSensorAndFeedTypeInEighths) {
    // The name is entered in the list before the window starts, so that the parameter button leads
    // to this dialog for it.
    addToParameterList("R655S_ParameterSetting", "ZW-R655X");
    startWithPrinter("ZW-R655X");
    std::vector<std::string> read;
    dialogs.expect(kDialog, [&](QDialog& d) {
        waitForRead(d);
        read = traffic();
        EXPECT_FALSE(control<QLineEdit>(d, "edtBtName")->isVisible());
        EXPECT_EQ(control<QComboBox>(d, "ComboBox2")->currentIndex(), 2);
        EXPECT_EQ(shown(d, "ComboBox1"), text("_Enable"));
        EXPECT_EQ(shown(d, "txtFeedAfterLocation"), "3");
        EXPECT_EQ(shown(d, "txtFirstPageFeed"), "7");
        EXPECT_EQ(control<QLabel>(d, "Label18")->text(), "(0-10)" + text("Lang_All_00210105_11"));
        EXPECT_EQ(control<QLabel>(d, "Label16")->text(), text("Lang_All_00210120_14"));
        // 10 x 8 = 80, sent as 5000. The other feed is left alone and returns as the stored 24
        // (1800).
        type(d, "txtFirstPageFeed", "10");
        pick(d, "ComboBox2", text("FormParaSet_R655S_cmbPhotoelectric_Item1"));
        mark();
        clickSet(d);
    });
    press("btnParameterSetting");
    // The sensor and the feed type, 405 and 215, come last in the read and in the write, and key
    // 104 is left out as there is no name row.
    const std::vector<std::string> readOrder = {
        "getkey 1 105 4", "getkey 1 106 1", "getkey 1 206 1", "getkey 1 203 1", "getkey 1 400 4",
        "getkey 1 401 4", "getkey 1 208 2", "getkey 1 207 2", "getkey 1 405 1", "getkey 1 215 1"};
    EXPECT_EQ(Lines(read, "getkey"), readOrder);
    const std::vector<std::string> written = {
        "setkey 1 105 35363738", "setkey 1 106 00",       "setkey 1 206 02",   "setkey 1 203 03",
        "setkey 1 400 78000000", "setkey 1 401 BE000000", "setkey 1 208 1800", "setkey 1 207 5000",
        "setkey 1 405 00",       "setkey 1 215 01"}; // a model outside the save list saves by itself
    EXPECT_EQ(traffic(), written);
}

} // namespace
