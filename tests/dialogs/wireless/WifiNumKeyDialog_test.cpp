// The ZW-G365's Wi-Fi dialog through the main window's Wi-Fi button against
// the emulated printer: the read when it shows, station and access-point
// writes byte for byte, Wi-Fi off, the checks, the network scan and a close
// in the middle of it, the version button, a printer that falls silent and one
// that refuses a key.
#include "ConstLang.h"
#include "DialogMessages.h"
#include "Global.h"
#include "LangTextTable.h"
#include "TextHelpers.h"
#include "WifiDialogFixture.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QTabWidget>

#include <algorithm>

namespace {

// Drives one Wi-Fi dialog through its real controls and compares the command lines that reach the
// emulated printer with lines built here. A case passes a step to onDialog, which connects the
// printer, opens the dialog and runs the step while the window is up. The step calls mark() just
// before the click under test and traffic() right after it, so the dialog's opening read does not
// mix with the click's own lines. The results go into locals outside the step and are mostly
// compared once the dialog is gone. Cases that loop over rows call windows.reset() before the next
// row starts the program again.
const char* const kDialog = "TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365";
constexpr std::uint8_t kZone = 1;

// Brings a text to the fixed size of a key by filling it with zero bytes: "G365-AP" becomes its 7
// bytes and 25 zeros. A text longer than the size is cut without notice, so expected values must
// fit.
BArr Field(const QByteArray& text, std::size_t size = 32) {
    BArr bytes(text.begin(), text.end());
    bytes.resize(size, 0);
    return bytes;
}

// Two upper-case digits per byte and no separators, so {10, 1, 2, 3} gives "0A010203". The buffer
// holds the two digits and the terminating zero. Comparisons are by exact text, so the case of the
// digits and the leading zero matter.
std::string Hex(const BArr& bytes) {
    std::string text;
    char buffer[3];
    for (std::uint8_t byte : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X", byte);
        text += buffer;
    }
    return text;
}

// Builds the exact line a write must produce: SetKey(129, {10, 1, 2, 3}) is "setkey 1 129
// 0A010203". The 1 after the command is the zone written out and has to agree with kZone.
std::string SetKey(int key, const BArr& value) {
    return "setkey 1 " + std::to_string(key) + " " + Hex(value);
}

// Six characters that take nine bytes in UTF-8, one of two bytes and one of three. A dialog that
// mixed up characters and bytes, or read the name in another encoding, would show a different
// name.
const QString kStationName = QString::fromUtf8("Caf\xc3\xa9-\xe7\xbd\x91");

// The order is part of what is tested, as the whole list is compared at once. The last number of a
// getkey line equals the size of the value that SetUp stores under that key, for example 8 for key
// 113 and 4 for an address. The version is asked with getval because it is not a key.
const std::vector<std::string> kReadOrder = {
    "getkey 1 113 8",  R"(getval "wifi_version")", "getkey 1 120 1", "getkey 1 124 32",
    "getkey 1 130 1",  "getkey 1 129 4",           "getkey 1 133 4", "getkey 1 125 32",
    "getkey 1 122 32", "getkey 1 121 1",           "getkey 1 128 4", "getkey 1 123 32",
};

// Gives the emulated printer a complete set of Wi-Fi values before each case. The station and the
// access point get different names, addresses and passwords, so a field filled from the wrong key
// shows up in a comparison.
class NumKey : public WifiDialogFixture {
protected:
    // The base class goes first: it sets up the printer side and registers the Wi-Fi text protocol
    // that answers the version request.
    void SetUp() override {
        WifiDialogFixture::SetUp();
        printer.setAckMode(EmulatedPrinter::AckMode::Accepted); // the model acknowledges each key
        printer.setSaveAck(0x00);
        const std::pair<std::uint16_t, BArr> keys[] = {
            {113, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77}},
            {120, {2}}, // on, station (this model codes the station as 2)
            {124, Field(kStationName.toUtf8())},
            {130, {0}}, // fixed address
            {129, {192, 168, 1, 20}},
            {133, {192, 168, 1, 1}},
            {125, Field("stapass1")},
            {122, Field("G365-AP")},
            {121, {1}},
            {128, {192, 168, 4, 1}},
            {123, Field("appass12")},
        };
        // Stored before a dialog opens, since the dialog reads as soon as it shows.
        for (const auto& [key, value] : keys)
            printer.setKey(kZone, key, value);
        // Held by the text protocol and not in the key table, so a limit on key answers does not
        // count it.
        wifi.setValue("wifi_version", "WM-1.0.3");
    }

    // Allows a permission for the ZW-G365 in the command library's table.
    void permit(const char* number, int value) {
        // Call this before onDialog, so that the row is in the file when the program starts with
        // the printer. The row begins with a line end of its own and so does not depend on how the
        // file ended before. The file closes when the function returns, which puts the row on
        // disk.
        QFile table(root.path() + "/Vandir/PermissionTable.txt");
        ASSERT_TRUE(table.open(QIODevice::Append));
        table.write(QByteArray("\nZW-G365,") + number + "," + QByteArray::number(value) + "\n");
    }

    // Opens the dialog (which reads when it shows) and runs the step on it.
    void onDialog(const std::function<void(QDialog&)>& step, const char* model = "ZW-G365") {
        // The order matters: the printer is connected first, mark() then drops the traffic of the
        // connection, and the handler is registered before the button is pressed because the
        // dialog opens during that press. The handler holds references to the step and to this
        // call's arguments, so it has to run before onDialog returns.
        startWithPrinter(model);
        mark();
        dialogs.expect(kDialog, [&](QDialog& d) {
            // Taken before the step runs, because a step usually calls mark() and would lose the
            // lines of the opening read.
            shownRead = traffic();
            step(d);
        });
        press("btnWifi");
    }

    // The lines from the button press until the dialog was ready, replaced by each onDialog call.
    // They can begin with the main window's own check, so cases search in them or look at the end
    // instead of counting from the front.
    std::vector<std::string> shownRead;
};

// Compares each field with the value SetUp stored. Key 113 holds eight bytes and the field shows
// the first six. The access-point fields are checked as well although their page is hidden in
// station mode, since the read fills both pages whatever the mode is.
TEST_F(NumKey, ShowsWhatItReadsWhenItOpens) {
    onDialog([&](QDialog& d) {
        EXPECT_EQ(shown(d, "txtWifiMac"), "00:11:22:33:44:55");
        EXPECT_EQ(shown(d, "txtWifiProgramVer"), "WM-1.0.3");
        EXPECT_EQ(control<QComboBox>(d, "cmbWifiState")->currentText(), gOn);
        EXPECT_EQ(control<QComboBox>(d, "cmbWifiMode")->currentText(), text("Lang_WifiModeCaptionSTA"));
        auto* pages = control<QTabWidget>(d, "PagecA");
        EXPECT_EQ(pages->currentWidget()->objectName(), "TabsSTA");
        EXPECT_FALSE(pages->isTabVisible(pages->indexOf(d.findChild<QWidget*>("TabsAP"))));
        EXPECT_FALSE(pages->isTabVisible(pages->indexOf(d.findChild<QWidget*>("tabsSTA_2"))));
        EXPECT_EQ(control<QComboBox>(d, "cmbWifiSTA_WifiName")->currentText(), kStationName);
        EXPECT_EQ(control<QComboBox>(d, "cmbWifiSTA_DHCP")->currentText(), gDisable);
        EXPECT_EQ(shown(d, "edtWifiSTA_Ip"), "192.168.1.20");
        // Key 130 is 0, a fixed address, and so the address must be open for typing.
        EXPECT_FALSE(control<QLineEdit>(d, "edtWifiSTA_Ip")->isReadOnly());
        EXPECT_EQ(shown(d, "edtWifiSTA_DefGateway"), "192.168.1.1");
        EXPECT_EQ(shown(d, "edtWifiSTA_Pwd"), "stapass1");
        EXPECT_EQ(control<QLineEdit>(d, "edtWifiSTA_Pwd")->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(control<QCheckBox>(d, "chkShowPwd")->isChecked());
        EXPECT_EQ(shown(d, "txtWifiAP_WifiName"), "G365-AP");
        EXPECT_EQ(control<QComboBox>(d, "cmbWifiAP_PwdNeeded")->currentText(), text("Lang_NeededY"));
        EXPECT_EQ(shown(d, "edtWifiAP_Ip"), "192.168.4.1");
        EXPECT_EQ(shown(d, "edtWifiAP_Pwd"), "appass12");
        EXPECT_EQ(control<QLineEdit>(d, "edtWifiAP_Pwd")->echoMode(), QLineEdit::Password);
    });
    // After the main window's own check of the printer, the dialog's read.
    const auto begin = std::find(shownRead.begin(), shownRead.end(), kReadOrder.front());
    // If the first line of the read is missing, begin equals the end and an empty list is
    // compared, which fails the case without reading past the vector.
    EXPECT_EQ(std::vector<std::string>(begin, shownRead.end()), kReadOrder);
    // What was read outlives the dialog.
    EXPECT_EQ(gZorvVar->Device->Prt->StaSsidText, kStationName);
    EXPECT_EQ(boxes.count(), 0u);
}

// Only the six keys of the station page go out, with the state first. The access point's keys 122,
// 121, 128 and 123 are left alone although their fields are filled.
TEST_F(NumKey, AStationWriteSendsEachKeyThenSavesAndRestarts) {
    std::vector<std::string> written;
    onDialog([&](QDialog& d) {
        // The name is typed into the combo box because it is not among its items, where choose()
        // would fail. It takes 13 bytes in UTF-8, so key 124 ends in 19 zeros.
        control<QComboBox>(d, "cmbWifiSTA_WifiName")
            ->setEditText(QString::fromUtf8("\xe5\x8a\x9e\xe5\x85\xac\xe5\xae\xa4 Lab"));
        type(d, "edtWifiSTA_Ip", "10.1.2.3");
        type(d, "edtWifiSTA_DefGateway", "10.1.2.254");
        type(d, "edtWifiSTA_Pwd", "newpass9");
        mark();
        // Drops the pauses of the opening read, so that the 500 ms found below belongs to the
        // write.
        clock.clearSleeps();
        click(d, "btnWrite");
        written = traffic();
    });
    const std::vector<std::string> expected = {
        SetKey(120, {2}),
        SetKey(124, Field(QByteArray("\xe5\x8a\x9e\xe5\x85\xac\xe5\xae\xa4 Lab"))),
        SetKey(130, {0}),
        SetKey(129, {10, 1, 2, 3}),
        SetKey(133, {10, 1, 2, 254}),
        SetKey(125, Field("newpass9")),
        R"(do "save_param_zone")",
        R"(do "reset_printer")",
    };
    EXPECT_EQ(written, expected);
    // The printer stores its values before it restarts.
    EXPECT_NE(std::find(clock.sleeps().begin(), clock.sleeps().end(), 500), clock.sleeps().end());
    // Looks at the printer's own store as well, which shows that the line was understood and not
    // only sent.
    EXPECT_EQ(printer.key(kZone, 124), Field(QByteArray("\xe5\x8a\x9e\xe5\x85\xac\xe5\xae\xa4 Lab")));
    EXPECT_EQ(boxes.count(), 0u);
}

// Key 121 carries two settings one after the other, and the printer keeps the later one. The order
// of the lines is therefore part of the result: sent the other way round, the flag for a needed
// password would be what remains.
TEST_F(NumKey, AnAccessPointWriteSetsKey121TwiceTheAuthenticationStanding) {
    // Has to come before onDialog, since the permission already changes the opening read: with it
    // key 121 is asked for twice.
    permit("0103250002", 1); // the access point's authentication may be set
    std::vector<std::string> written;
    onDialog([&](QDialog& d) {
        choose(d, "cmbWifiMode", text("Lang_WifiModeCaptionAP"));
        type(d, "txtWifiAP_WifiName", "Shop-AP");
        type(d, "edtWifiAP_Ip", "172.16.0.1");
        // The number in the item's caption is not the byte that is sent. The item that begins with
        // "1:" goes out as 3.
        choose(d, "cmbWifiApWifiAuth", "1:" + text("Lang_All_00010004_11"));
        type(d, "edtWifiAP_Pwd", "ApSecret1");
        mark();
        click(d, "btnWrite");
        written = traffic();
    });
    // The access point's authentication is read as a fourth value under 121.
    EXPECT_EQ(std::count(shownRead.begin(), shownRead.end(), "getkey 1 121 1"), 2);
    const std::vector<std::string> expected = {
        SetKey(120, {1}), // this model codes the access point as 1
        SetKey(122, Field("Shop-AP")),
        SetKey(121, {1}), // password needed
        SetKey(128, {172, 16, 0, 1}),
        SetKey(121, {3}), // then the authentication mode
        SetKey(123, Field("ApSecret1")),
        R"(do "save_param_zone")",
        R"(do "reset_printer")",
    };
    EXPECT_EQ(written, expected);
    // The first write put 1 here and the second replaced it.
    EXPECT_EQ(printer.key(kZone, 121), BArr{3});
}

// With Wi-Fi off the name, address and password keys are left out, but the save and the restart
// still follow, as the state itself has to be stored.
TEST_F(NumKey, WifiOffSendsTheStateAloneThenSavesAndRestarts) {
    std::vector<std::string> written;
    onDialog([&](QDialog& d) {
        choose(d, "cmbWifiState", gOff);
        // Checked while the dialog is open, because a closed window would report its controls as
        // hidden in any case.
        EXPECT_FALSE(control<QTabWidget>(d, "PagecA")->isVisible());
        EXPECT_FALSE(control<QComboBox>(d, "cmbWifiMode")->isVisible());
        mark();
        click(d, "btnWrite");
        written = traffic();
    });
    const std::vector<std::string> expected = {SetKey(120, {0}), R"(do "save_param_zone")",
                                               R"(do "reset_printer")"};
    EXPECT_EQ(written, expected);
}

// Each row spoils one field and leaves the rest as read, so the message can only come from that
// field. The click must end in the expected message with nothing sent, not even the state key that
// starts a normal write.
TEST_F(NumKey, TheChecksRefuseBeforeAnythingIsSent) {
    // The message is a function so that its text is looked up after the dialog has run, not when
    // the table is built.
    struct Case {
        const char* name;
        std::function<void(QDialog&)> fill;
        std::function<QString()> message;
    };
    // Fills the placeholders one at a time: the field's name, then the limits 8 and 20. Seven
    // characters is the longest password that is still too short.
    const auto rangeText = [] {
        QString text = ReplaceFirst(gLang_All_00010021_11, "{0}", gLang_All_00010018_11);
        return ReplaceFirst(ReplaceFirst(text, "{1}", "8"), "{2}", "20");
    };
    const Case cases[] = {
        {"an access-point password of seven",
         [](QDialog& d) {
             choose(d, "cmbWifiMode", text("Lang_WifiModeCaptionAP"));
             type(d, "edtWifiAP_Pwd", "seven77");
         },
         rangeText},
        {"a station password of seven with DHCP on",
         [](QDialog& d) {
             // DHCP makes the fixed address unnecessary but not the password, so the length is
             // still checked.
             choose(d, "cmbWifiSTA_DHCP", gEnable);
             type(d, "edtWifiSTA_Pwd", "seven77");
         },
         rangeText},
        {"a station name of 33 UTF-8 bytes in 11 characters",
         [](QDialog& d) {
             // The character takes three bytes in UTF-8, so 11 of them make 33 bytes, one more
             // than the field's 32. A check that counted characters would let the name through.
             control<QComboBox>(d, "cmbWifiSTA_WifiName")->setEditText(QString(11, QChar(0x7F51)));
         },
         [] {
             return ReplaceFirst(
                 ReplaceFirst(text("FormWifiNumKey_FieldTooLong"), "{0}", gConstLang->Lang_WifiName), "{1}",
                 "32");
         }},
        {"an address with a leading zero", [](QDialog& d) { type(d, "edtWifiSTA_Ip", "010.0.0.1"); },
         [] { return gConstLang->Lang_Word_InvalidIP + gConstLang->Lang_Word_Exclamation; }},
        {"a gateway of three parts", [](QDialog& d) { type(d, "edtWifiSTA_DefGateway", "10.0.1"); },
         [] {
             return gLang_All_00010001_11 + ReplaceFirst(gLang_All_00010003_11, "{0}", gLang_Pos_00010081_12);
         }},
        {"no access-point name",
         [](QDialog& d) {
             choose(d, "cmbWifiMode", text("Lang_WifiModeCaptionAP"));
             // A single blank counts as no name.
             type(d, "txtWifiAP_WifiName", " ");
         },
         [] { return gConstLang->Lang_PInput + gConstLang->Lang_Word_Space + gConstLang->Lang_WifiName; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> sent;
        onDialog([&](QDialog& d) {
            c.fill(d);
            // Placed after the filling, so that only lines caused by the click are counted.
            mark();
            click(d, "btnWrite");
            sent = traffic();
        });
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(boxes.last().text, c.message());
        // Ends this row's program so that the next onDialog can start another one with the values
        // from SetUp.
        windows.reset();
    }
}

// Uses key clicks because they pass through the field's handling of typed input, which setText
// does not. A character that is not allowed is dropped alone and typing goes on after it.
TEST_F(NumKey, TypedAndPastedInputKeepsToTheLimits) {
    onDialog([&](QDialog& d) {
        auto* password = control<QLineEdit>(d, "edtWifiAP_Pwd");
        password->clear();
        QTest::keyClicks(password, "a,b" + QString(30, 'x'));
        // Of the 33 characters typed the comma is dropped and the rest stops at 20: "ab" and 18
        // times x.
        EXPECT_EQ(password->text(), "ab" + QString(18, 'x'));
        auto* address = control<QLineEdit>(d, "edtWifiSTA_Ip");
        address->clear();
        QTest::keyClicks(address, "10.a0.0.1");
        EXPECT_EQ(address->text(), "10.0.0.1");
        auto* name = control<QLineEdit>(d, "txtWifiAP_WifiName");
        name->clear();
        QTest::keyClicks(name, "Shop,AP" + QString(40, 'n'));
        // The limit is 31 here: "ShopAP" has 6 characters, which leaves room for 25 more. That is
        // one less than the 32 bytes of the key.
        EXPECT_EQ(name->text(), "ShopAP" + QString(25, 'n'));
    });
}

// Of the six lines three are listed. The line with an empty name, the one without tags and the one
// with the mode before the name are passed over. Office comes twice and is kept twice, with modes
// 3 and 5.
TEST_F(NumKey, AScanListsTheNetworksOfWellFormedLinesAndBringsTheirAuthentication) {
    wifi.setScanAnswer(TextBytes("[SSID]:Office [AUTH]:3 [RSSI]:-40\n"
                                 "[SSID]: [AUTH]:2 [RSSI]:-60\n"
                                 "no tags at all\n"
                                 " [AUTH]:4 [SSID]:Swapped [RSSI]:-70\n"
                                 "[SSID]:\xe5\xae\xb6 [AUTH]:1 [RSSI]:-80\n"
                                 "[SSID]:Office [AUTH]:5 [RSSI]:-90\n"));
    std::vector<std::string> sent;
    QStringList listed;
    QString authShown;
    onDialog([&](QDialog& d) {
        auto* names = control<QComboBox>(d, "cmbWifiSTA_WifiName");
        mark();
        clock.clearSleeps();
        click(d, "btnWifiSTA_WifiName_Scan");
        sent = traffic();
        for (int i = 0; i < names->count(); ++i)
            listed << names->itemText(i);
        // The name shown stays until the user picks one.
        EXPECT_EQ(names->currentText(), kStationName);
        // Picking a name brings its mode from the scan. The mode shown is 3, that of the first
        // Office line, and not the 5 of the second.
        names->setCurrentIndex(0);
        authShown = control<QComboBox>(d, "cmbWifiStaWifiAuth")->currentText();
    });
    EXPECT_EQ(sent, std::vector<std::string>{R"(do "wifi_scan")"});
    EXPECT_EQ(listed, (QStringList{"Office", QString::fromUtf8("\xe5\xae\xb6"), "Office"}));
    EXPECT_EQ(authShown, "3:" + text("Lang_All_00210188_14"));
}

// The window is closed from inside one of the scan's own pauses, as a user would do while it
// waits. The scan then has to end early, leave the list empty, close the port and show no message.
TEST_F(NumKey, ClosingTheWindowDuringAScanEndsItWithThePortClosed) {
    wifi.setScanAnswer(TextBytes("[SSID]:Office [AUTH]:3 [RSSI]:-40\n"));
    int sleptDuringScan = 0;
    std::vector<std::string> sent;
    onDialog([&](QDialog& d) {
        auto* names = control<QComboBox>(d, "cmbWifiSTA_WifiName");
        auto* scan = control<QPushButton>(d, "btnWifiSTA_WifiName_Scan");
        // Takes the place of the fixture's hook while the scan runs, so the printer is not told to
        // answer during these pauses.
        clock.onSleep = [&](int ms) {
            sleptDuringScan += ms;
            // The port-using controls wait for the scan.
            EXPECT_FALSE(scan->isEnabled());
            EXPECT_FALSE(control<QPushButton>(d, "btnRead")->isEnabled());
            // The visibility test keeps later pauses from closing the window a second time.
            if (sleptDuringScan >= 1000 && d.isVisible())
                d.close();
        };
        mark();
        click(d, "btnWifiSTA_WifiName_Scan");
        // The hook refers to locals of this step and must be gone before they are.
        clock.onSleep = nullptr;
        sent = traffic();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(names->count(), 0);
        EXPECT_FALSE(gZorvVar->Device->IsOpen());
        EXPECT_TRUE(emulator.waitUntilDisconnected());
    });
    // The close comes at the first pause that brings the total to 1000 ms. A total below 1100
    // shows that the scan gave up there and did not wait out its time.
    EXPECT_LT(sleptDuringScan, 1100);
    EXPECT_EQ(sent, std::vector<std::string>{R"(do "wifi_scan")"});
    EXPECT_EQ(boxes.count(), 0u);
}

// The limit counts key answers only, so the version between the two keys still arrives. The third
// key, 124, is asked and stays without an answer. The two values that came must be shown all the
// same.
TEST_F(NumKey, APrinterFallingSilentStopsTheReadWhichShowsWhatCame) {
    printer.setKeyAnswerLimit(2); // the MAC address and the state, then nothing
    onDialog([&](QDialog& d) {
        EXPECT_EQ(shown(d, "txtWifiMac"), "00:11:22:33:44:55");
        EXPECT_EQ(control<QComboBox>(d, "cmbWifiState")->currentText(), gOn);
    });
    // No key is asked after the one that failed.
    EXPECT_EQ(shownRead.back(), "getkey 1 124 32");
    // The station's network name did not come: named with its page's mode.
    EXPECT_EQ(
        boxes.last().text.toStdString(),
        readFaultText(false, onModePage("Lang_WifiModeCaptionSTA", gConstLang->Lang_WifiName)).toStdString());
    EXPECT_EQ(boxes.last().title, gMSG_Title_Error);
    EXPECT_FALSE(gZorvVar->Device->IsOpen());
}

// The version is changed after the dialog has opened, so the field can only get the new text
// through the button. With an empty version the field keeps "WM-1.0.3" and one message is
// expected.
TEST_F(NumKey, TheVersionButtonReadsTheVersionAsTheWindowsReadDoes) {
    const struct {
        const char* what;
        const char* version; // "": the module gives none
        const char* shownAfter;
    } cases[] = {
        {"a version", "WM-2.0.0", "WM-2.0.0"},
        {"no version keeps the field and says so", "", "WM-1.0.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wifi.setValue("wifi_version", "WM-1.0.3");
        std::vector<std::string> sent;
        onDialog([&](QDialog& d) {
            ASSERT_EQ(shown(d, "txtWifiProgramVer"), "WM-1.0.3");
            wifi.setValue("wifi_version", c.version);
            // Counted from here, so the check does not depend on boxes from earlier rows.
            const std::size_t boxesBefore = boxes.count();
            mark();
            click(d, "btnGetWifiProgramVer");
            sent = traffic();
            EXPECT_EQ(shown(d, "txtWifiProgramVer"), c.shownAfter);
            const bool told = *c.version == '\0';
            ASSERT_EQ(boxes.count(), boxesBefore + (told ? 1 : 0));
            if (told) {
                EXPECT_EQ(boxes.last().text,
                          readFaultText(false, CaptionName(control<QLineEdit>(d, "txtlbl_WifiProgramVer"))));
            }
        });
        EXPECT_EQ(sent, std::vector<std::string>{R"(getval "wifi_version")"});
        windows.reset();
    }
}

// The printer starts refusing only once the dialog is open, so the opening read goes through as
// usual. Key 120 is the first of the write, and its refusal must stop the other keys, the save and
// the restart.
TEST_F(NumKey, ARefusedKeyEndsTheWriteWithoutSaveOrRestart) {
    std::vector<std::string> written;
    onDialog([&](QDialog& d) {
        printer.setAckMode(EmulatedPrinter::AckMode::Refused);
        mark();
        click(d, "btnWrite");
        written = traffic();
    });
    EXPECT_EQ(written, std::vector<std::string>{SetKey(120, {2})});
    EXPECT_EQ(boxes.last().text, gParaSet_Fail + "\r\n" + text("FormParaSetKey_Refused"));
}

// Both forms must send two things, the reset and then the restart, with a pause of 500 ms. With
// command set 1 the reset is a text command, with 0 it arrives as a utility job and is looked up
// there.
TEST_F(NumKey, TheWifiRestoreResetsTheModuleThenRestartsThePrinter) {
    // The printer's command set, read by the main window's check, chooses the reset's form.
    const std::pair<std::uint8_t, const char*> cases[] = {{1, R"(do "reset_wifi")"}, {0, nullptr}};
    for (const auto& [commandSet, resetLine] : cases) {
        SCOPED_TRACE(commandSet);
        // Set before onDialog, as the main window's check reads it before the dialog opens.
        printer.setCommandSet(commandSet);
        // The list of jobs grows over the rows, so the new job is found by comparing with this
        // count.
        const std::size_t jobsBefore = printer.utilityJobs().size();
        std::vector<std::string> sent;
        onDialog([&](QDialog& d) {
            mark();
            clock.clearSleeps();
            click(d, "btnWifiRestoreFactorySetting");
            sent = traffic();
            EXPECT_NE(std::find(clock.sleeps().begin(), clock.sleeps().end(), 500), clock.sleeps().end());
        });
        // Must stop the case on failure, since the first two entries are read by index below.
        ASSERT_EQ(sent.size(), 2u);
        if (resetLine) {
            EXPECT_EQ(sent[0], resetLine);
        } else {
            ASSERT_EQ(printer.utilityJobs().size(), jobsBefore + 1);
            EXPECT_EQ(printer.utilityJobs().back(), "R-REST_WIFI");
        }
        EXPECT_EQ(sent[1], R"(do "reset_printer")");
        EXPECT_EQ(boxes.count(), 0u);
        windows.reset();
    }
}

// The added row leads the Wi-Fi button to this dialog although another model is connected. The
// dialog has to notice that by itself, before its opening read.
TEST_F(NumKey, ShownForAnotherModelItSaysSoAndClosesWithoutTraffic) {
    QFile table(root.path() + "/Vandir/PermissionTable.txt");
    ASSERT_TRUE(table.open(QIODevice::Append));
    table.write("\nZW-K655,0103510004,2\n");
    // Closed by hand because the file object lives until the end of the case, and the row could
    // still be in its buffer when the program starts.
    table.close();
    startWithPrinter("ZW-K655");
    mark();
    // No step is given, because the window closes without any input from the case.
    dialogs.expectSelfClose(kDialog);
    press("btnWifi");
    EXPECT_EQ(boxes.last().text, ReplaceFirst(text("Lang_All_00210257_11"), "{0}", "ZW-G365"));
    EXPECT_TRUE(traffic().empty());
}

} // namespace
