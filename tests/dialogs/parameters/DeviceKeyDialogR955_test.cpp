// The R955 family's parameter dialog on the device object, opened through the
// main window's parameter button against the emulated printer: the rows a
// model has, the read and the write byte for byte, the standby unit, the
// command set the device object follows, a printer that stops answering and
// the key-packet trace of debug mode.
#include "DeviceKeyDialogFixture.h"

#include <QTabWidget>

namespace {

// open() registers the step under this name before it presses the button.
const char* const kDialog = "TfrmParaSet_R955_2";

// open() fixes the order: start the program, set the permissions, mark the traffic, register the
// step, press the button. Inside the step, traffic() therefore begins with the main window's check
// followed by the dialog's read, and a second mark() narrows it to the write. The model caption
// and the two permissions passed to open() decide the rows and the standby unit.
class R955 : public DeviceKeyDialogFixture {
protected:
    void SetUp() override {
        DeviceKeyDialogFixture::SetUp();
        printer.setAckMode(EmulatedPrinter::AckMode::Accepted);
        printer.setMachineCode(BArr(8, 'M')); // the main window checks it first
        // Numbers are stored low byte first, so 600 or 0x0258 travels as 58020000. Keys 208 and
        // 207 count eighths of a millimetre: 16 is shown as 2 and 24 as 3.
        storeKeys({{206, {2}},
                   {203, {2}},
                   {215, {1}},
                   {400, LittleEndianBytes(600, 4)}, // 10 minutes in seconds
                   {401, LittleEndianBytes(60, 4)},
                   {208, LittleEndianBytes(16, 2)},
                   {207, LittleEndianBytes(24, 2)},
                   {312, {1}},
                   {301, {16}},
                   {304, {2}}});
    }

    // Starts the program on the printer; the permissions are set as the case
    // wants them before the dialog is made.
    void open(const QString& model, int codePagePermission, int minutesPermission,
              const std::function<void(QDialog&)>& step) {
        startWithPrinter(model);
        Perm_0142020002 = codePagePermission;
        Perm_0127000051 = minutesPermission;
        mark();
        dialogs.expect(kDialog, step);
        press("btnParameterSetting");
    }
    // The getkeys of the dialog's read: the main window's check before it
    // asks for the command set too.
    std::vector<std::string> dialogRead() {
        // Key 206 is the first one the dialog reads, so it marks where the main window's check
        // ends. If it was not asked for, the result is empty.
        std::vector<std::string> read = Lines(traffic(), "getkey");
        const auto first = std::find(read.begin(), read.end(), "getkey 1 206 1");
        return {first, read.end()};
    }
    static int commandProtocol() { return gZorvVar->Device->Prt->CmdProtocol; }
    // Values and Texts run in parallel: the position of the minutes in Values picks the text.
    // Minutes that are not in the table give an empty string instead of an index past the end.
    static QString standbyText(const char* minutes) {
        const auto& table = gZorvVar->StandbyOptions;
        const auto at = std::find(table.Values.begin(), table.Values.end(), QString::fromLatin1(minutes));
        return at == table.Values.end() ? QString()
                                        : table.Texts[static_cast<std::size_t>(at - table.Values.begin())];
    }
};

TEST_F(R955, TheG365ReadsItsRowsAndAnUnchangedWriteGivesThemBackWithSaveAndRestart) {
    std::vector<std::string> read;
    open("ZW-G365", 0, 0, [&](QDialog& d) {
        read = dialogRead();
        EXPECT_EQ(shown(d, "cmbPaperType"), gZorvVar->PaperTypeTexts[2]);
        EXPECT_EQ(shown(d, "cmbSuspend_time"), standbyText("10"));
        EXPECT_EQ(shown(d, "txtFeedAfterLocation"), "2");
        EXPECT_EQ(shown(d, "txtFirstPageFeed"), "3");
        // The model's command-set list has CPCL alone: the printer's ESC/POS
        // is kept as read.
        EXPECT_EQ(control<QComboBox>(d, "cmbProtocolType")->count(), 1);
        EXPECT_EQ(shown(d, "cmbProtocolType"), "<1>");
        EXPECT_EQ(commandProtocol(), 1) << "the device object follows the printer's command set";
        EXPECT_FALSE(control<QComboBox>(d, "cmbCodepage")->isVisible()) << "no code page for the model";
        EXPECT_FALSE(control<QComboBox>(d, "cbbArabicDeformation")->isVisible());
        EXPECT_FALSE(control<QLineEdit>(d, "txtPrtMachineCode")->isVisible());
        EXPECT_FALSE(control<QTabWidget>(d, "pagecA_2")->isVisible());
        mark();
        clock.clearSleeps();
        click(d, "btnWrite");
    });
    EXPECT_EQ(
        Lines(read, "getkey"),
        (std::vector<std::string>{"getkey 1 206 1", "getkey 1 203 1", "getkey 1 215 1", "getkey 1 400 4",
                                  "getkey 1 401 4", "getkey 1 208 2", "getkey 1 207 2", "getkey 1 312 1"}));
    // The write follows the order of the read and returns the stored bytes, including 312 01,
    // although the list has no entry for that command set.
    EXPECT_EQ(traffic(), (std::vector<std::string>{
                             "setkey 1 206 02", "setkey 1 203 02", "setkey 1 215 01", "setkey 1 400 58020000",
                             "setkey 1 401 3C000000", "setkey 1 208 1000", "setkey 1 207 1800",
                             "setkey 1 312 01", "do \"save_param_zone\"", "do \"reset_printer\""}));
    // The recorded sleeps were cleared just before the click, so a wait during the read would not
    // count.
    EXPECT_TRUE(waited(200));
    EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|" + text("_ParaSet_OK"));
}

TEST_F(R955, TheStandbyTimeTravelsInSecondsUnlessThePermissionKeepsMinutes) {
    struct Case {
        const char* name;
        int minutesPermission;
        std::uint32_t stored;
        const char* shownMinutes;
        std::string unchanged;
        std::string twenty;
    };
    // In seconds, 20 minutes are 1200 or 0x04B0. 630 seconds are 10.5 minutes: shown as 10, but
    // returned as 0x0276 when untouched, not rounded to 600. With the permission set, key 400
    // holds the minutes themselves, 0A for 10 and 14 for 20.
    const Case cases[] = {
        {"seconds", 0, 600, "10", "58020000", "B0040000"},
        {"seconds between two steps: shown as the lower, kept as read", 0, 630, "10", "76020000", "B0040000"},
        {"minutes", 1, 10, "10", "0A000000", "14000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool change : {false, true}) {
            // Stored again in both passes, because the write of the previous pass may have changed
            // the value.
            storeKeys({{400, LittleEndianBytes(c.stored, 4)}});
            open("ZW-G365", 0, c.minutesPermission, [&](QDialog& d) {
                EXPECT_EQ(shown(d, "cmbSuspend_time"), standbyText(c.shownMinutes));
                if (change)
                    choose(d, "cmbSuspend_time", standbyText("20"));
                mark();
                click(d, "btnWrite");
            });
            const std::vector<std::string> sent = Lines(traffic(), "setkey");
            ASSERT_GE(sent.size(), 4u);
            // Key 400 is the fourth setkey, after 206, 203 and 215.
            EXPECT_EQ(sent[3], "setkey 1 400 " + (change ? c.twenty : c.unchanged));
            windows.reset();
        }
    }
}

TEST_F(R955, TheR955WritesCodePageAndArabicShapingAndFollowsTheCommandSetOnlyAfterASuccessfulWrite) {
    struct Case {
        const char* name;
        bool saveAnswered;
        int protocolAfter;
    };
    // The printer starts with command set 1 and the user picks 0. The device object takes over 0
    // when the save was answered and stays at 1 when it was not, so switching as early as the
    // setkey would fail the second case.
    const Case cases[] = {{"saved", true, 0}, {"the save unanswered", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An answer of 0 lets the write succeed. Without a value the printer stays silent on the
        // save, and the restart is then missing from the traffic.
        printer.setSaveAck(c.saveAnswered ? std::optional<std::uint8_t>(0) : std::nullopt);
        // The previous case wrote 00 to 312 and 03 to 304, so these two are put back; the other
        // keys went out unchanged.
        storeKeys({{312, {1}}, {304, {2}}});
        std::vector<std::string> read;
        open("ZW-R955", 1, 0, [&](QDialog& d) {
            read = dialogRead();
            EXPECT_TRUE(control<QComboBox>(d, "cmbCodepage")->currentText().startsWith("16"));
            EXPECT_EQ(shown(d, "cbbArabicDeformation"), text("FormSetArabic_rdoTrans3"));
            choose(d, "cmbProtocolType", text("Lang_Word_ProtocolT_CPCL"));
            choose(d, "cbbArabicDeformation", text("FormSetArabic_rdoTrans4"));
            mark();
            click(d, "btnWrite");
        });
        ASSERT_EQ(read.size(), 10u);
        EXPECT_EQ(read[8], "getkey 1 301 1");
        EXPECT_EQ(read[9], "getkey 1 304 1");
        // Code page 16 goes back as 10 even though the command set changes in the same write.
        std::vector<std::string> expected = {
            "setkey 1 206 02",       "setkey 1 203 02",   "setkey 1 215 01",       "setkey 1 400 58020000",
            "setkey 1 401 3C000000", "setkey 1 208 1000", "setkey 1 207 1800",     "setkey 1 312 00",
            "setkey 1 301 10",       "setkey 1 304 03",   "do \"save_param_zone\""};
        if (c.saveAnswered)
            expected.push_back("do \"reset_printer\"");
        EXPECT_EQ(traffic(), expected);
        EXPECT_EQ(boxes.last().text, text(c.saveAnswered ? "_ParaSet_OK" : "_ParaSet_Fail"));
        EXPECT_EQ(commandProtocol(), c.protocolAfter);
        windows.reset();
    }
}

TEST_F(R955, APrinterThatStopsAnsweringHasOnlyTheRowsItGaveWritten) {
    // Silent from the standby time on.
    storeKeys({{400, {}}, {401, {}}, {208, {}}, {207, {}}, {312, {}}});
    open("ZW-G365", 0, 0, [&](QDialog& d) {
        EXPECT_EQ(shown(d, "cmbFeed_after_cover_in"), text("_Enable"));
        mark();
        click(d, "btnWrite");
    });
    // Keys 206, 203 and 215 were answered. The five silent rows are left out instead of being
    // written from whatever their widgets show, and the save and restart still follow.
    EXPECT_EQ(traffic(), (std::vector<std::string>{"setkey 1 206 02", "setkey 1 203 02", "setkey 1 215 01",
                                                   "do \"save_param_zone\"", "do \"reset_printer\""}));
    const QString message = boxes.last().text;
    EXPECT_TRUE(message.startsWith(text("_ParaSet_OK")));
    EXPECT_TRUE(message.contains(text("FormParaSetKey_NotWritten")));
    // The message reports success and adds the rows that were left out, so an unread row has to be
    // named while the paper type must not be.
    EXPECT_TRUE(message.contains(text("Lang_All_00210132_11"))) << message.toStdString();
    EXPECT_FALSE(message.contains(text("Lang_All_00210093_11"))) << "the paper type was read";
}

TEST_F(R955, InDebugModeTheByteKeysAreTracedWhileTheDialogTalksToThePrinter) {
    open("ZW-G365", 0, 0, [&](QDialog& d) {
        // Switched on after the dialog's first read, so the traced boxes come from the click on
        // btnRead. It is switched off again before the step ends.
        gDebugMode = true;
        const std::size_t before = boxes.count();
        click(d, "btnRead");
        std::vector<QString> traced;
        for (const auto& shownBox : boxes.shown())
            if (shownBox.request.text.startsWith("Test - CmdHexStr"))
                traced.push_back(shownBox.request.text);
        // The read asks for eight keys. The four of one byte, 206, 203, 215 and 312, are traced;
        // 400 and 401 with four bytes and 208 and 207 with two are not.
        EXPECT_EQ(traced.size(), 4u) << "paper type, density, feed after cover, command set";
        EXPECT_GT(boxes.count(), before);
        // The trace flag has to be down once the read has returned, even while debug mode is still
        // on.
        EXPECT_FALSE(KeyPacketTraceOn);
        gDebugMode = false;
    });
}

} // namespace
