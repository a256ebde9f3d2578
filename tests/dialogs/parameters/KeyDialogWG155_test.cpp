// The WG155 family's parameter dialog, opened through the main window's
// parameter button against the emulated printer: a model with PIN and one
// without, and the port it holds while it is open.
#include "KeyDialogFixture.h"

#include <QTest>

namespace {

const char* const kDialog = "T_frmParaSet_WG155";

// These values serve all the tests; key 203 is the one the first test changes, so it alone is
// stored again there.
class WG155 : public KeyDialogFixture {
protected:
    void SetUp() override {
        KeyDialogFixture::SetUp();
        storeKeys({{104, TextBytes("WG155-Desk")},
                   {105, TextBytes("2468")},
                   {106, {1}},
                   {401, LittleEndianBytes(30, 4)},
                   {203, {1}}});
    }
};

// Ten characters make 20 digits, and 44 zeros fill the 32 bytes of the key.
const std::string kName = "57473135352D4465736B" + std::string(44, '0'); // "WG155-Desk" in 32 bytes

struct ModelCase {
    const char* model;
    // Also decides whether the power-off time and the box asking for the PIN are visible.
    bool withPin;
    std::vector<std::string> read;
    std::vector<std::string> written;
    const char* restartText;
};

// The handler does not wait for the read: its traffic is complete when the dialog shows. On
// writing, the PIN goes before the name, the reverse of the read.
TEST_F(WG155, ReadsOnShowHoldsThePortAndWritesTheValuesBack) {
    const ModelCase cases[] = {
        {"WG155",
         true,
         {"getkey 1 104 32", "getkey 1 105 5", "getkey 1 106 1", "getkey 1 401 4", "getkey 1 203 1"},
         {"setkey 1 105 32343638", "setkey 1 104 " + kName, "setkey 1 106 01", "setkey 1 401 1E000000",
          "setkey 1 203 03000000", "do \"save_param_zone\""},
         "_Msg_RestarPrinter"},
        {"SG8", // no PIN and no power-off time; the pairing flag all the same
         false,
         {"getkey 1 104 32", "getkey 1 106 1", "getkey 1 203 1"},
         {"setkey 1 104 " + kName, "setkey 1 106 01", "setkey 1 203 03000000", "do \"save_param_zone\""},
         "msgSRP"},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.model);
        // Puts the density back to 1, as the case before wrote 3 and each case expects to be shown
        // 1.
        storeKeys({{203, {1}}});
        startWithPrinter(c.model);
        std::vector<std::string> read;
        dialogs.expect(kDialog, [&](QDialog& d) {
            read = traffic();
            EXPECT_TRUE(emulator.connected()) << "the port stays open while the dialog shows";
            EXPECT_EQ(shown(d, "txtBTName"), "WG155-Desk");
            EXPECT_EQ(control<QLineEdit>(d, "txtBTPWD")->isVisible(), c.withPin);
            EXPECT_EQ(control<QLineEdit>(d, "txtPowerDown")->isVisible(), c.withPin);
            EXPECT_EQ(control<QCheckBox>(d, "chkImportPassword")->isVisible(), c.withPin);
            // Key 106 = 1 means ticked here, the opposite of the pairing box in the R655S dialogs.
            // It holds for the model that hides the box too, because the flag is still read and
            // written.
            EXPECT_TRUE(control<QCheckBox>(d, "chkImportPassword")->isChecked());
            // Without a PIN the model never asks for key 401, so the field keeps its design value
            // of 10 instead of the stored 30.
            EXPECT_EQ(shown(d, "txtPowerDown"), c.withPin ? "30" : "10");
            EXPECT_EQ(shown(d, "cmbDensity"), "1");
            // Read as a single byte but written as 03000000.
            pick(d, "cmbDensity", "3"); // stored in four bytes
            mark();
            clickSet(d);
        });
        press("btnParameterSetting");
        EXPECT_EQ(Lines(read, "getkey"), c.read);
        EXPECT_EQ(traffic(), c.written);
        EXPECT_EQ(boxes.last().title, text("_MSG_Title_Message"));
        EXPECT_EQ(boxes.last().text, text("_ParaSet_OK") + "\r\n" + text(c.restartText));
        // The port may close a little after the dialog, so the check is repeated while events are
        // processed instead of being made once.
        QTRY_VERIFY(!emulator.connected());
        windows.reset();
    }
}

// The third request, for key 106, gets no answer. Only the two values received are written back,
// and the message must say that others were not.
TEST_F(WG155, APrinterFallingSilentIsReportedAndThePortIsClosed) {
    printer.setKeyAnswerLimit(2); // name and PIN, then nothing
    startWithPrinter("WG155");
    dialogs.expect(kDialog, [&](QDialog& d) {
        // The read ends at the first value that does not come, and names it.
        EXPECT_EQ(boxes.last().text.toStdString(),
                  readFaultText(false, text("FormParaSet_WLG1_chkImportPassword")).toStdString());
        QTRY_VERIFY(!emulator.connected());
        EXPECT_EQ(shown(d, "txtBTPWD"), "2468");
        EXPECT_EQ(shown(d, "txtPowerDown"), "10") << "not read: the design value stays";
        // No selection at all, so a density that was never read cannot be mistaken for a real
        // level.
        EXPECT_EQ(control<QComboBox>(d, "cmbDensity")->currentIndex(), -1);
        mark();
        clickSet(d); // opens the port again and writes what was read
    });
    press("btnParameterSetting");
    const std::vector<std::string> written = {"setkey 1 105 32343638", "setkey 1 104 " + kName,
                                              "do \"save_param_zone\""};
    EXPECT_EQ(traffic(), written);
    EXPECT_TRUE(boxes.last().text.contains(text("FormParaSetKey_NotWritten")));
}

// The four-digit rule applies only while the box is ticked. Here the write goes through without
// key 105, and the other keys follow as usual.
TEST_F(WG155, WithoutThePinAskedForAnEmptyPinIsNeitherCheckedNorWritten) {
    storeKeys({{105, {}}, {106, {0}}}); // no PIN, and none asked for on pairing
    startWithPrinter("WG155");
    dialogs.expect(kDialog, [&](QDialog& d) {
        EXPECT_FALSE(control<QCheckBox>(d, "chkImportPassword")->isChecked());
        EXPECT_TRUE(shown(d, "txtBTPWD").isEmpty());
        mark();
        clickSet(d);
    });
    press("btnParameterSetting");
    const std::vector<std::string> written = {"setkey 1 104 " + kName, "setkey 1 106 00",
                                              "setkey 1 401 1E000000", "setkey 1 203 01000000",
                                              "do \"save_param_zone\""};
    EXPECT_EQ(traffic(), written);
    EXPECT_EQ(boxes.last().text, text("_ParaSet_OK") + "\r\n" + text("_Msg_RestarPrinter"));
}

// The port held during the display has to be released on this way out too, and closing must not
// send anything, not even the save command.
TEST_F(WG155, ClosingWithoutWritingClosesThePort) {
    startWithPrinter("WG155");
    dialogs.expect(kDialog, [&](QDialog& d) {
        EXPECT_TRUE(emulator.connected());
        mark();
        control<QPushButton>(d, "btnClose")->click();
    });
    press("btnParameterSetting");
    QTRY_VERIFY(!emulator.connected());
    EXPECT_TRUE(traffic().empty());
}

} // namespace
