// The simple Wi-Fi dialog of the ZW-G655PRO against the emulated printer,
// opened through the main window's Wi-Fi button: its read chain, the
// acknowledged writes, a refused acknowledgement and the restore.
#include "WifiSettingFixture.h"

namespace {

using SimpleWifi = WifiSettingFixture;
using Frames = std::vector<std::string>;

// The model decides which dialog the Wi-Fi button opens; with this one it is the simple dialog
// named below.
constexpr char kModel[] = "ZW-G655PRO";
constexpr char kSimple[] = "TfrmWifiSetting_Mobile_3";

// Shared by two tests: a complete read matches the whole list, a broken one a leading part of it.
// Compared with the full dialog there is no status, MAC, mask, gateway or port request.
const Frames kReadOrder = {"getkey 1 120 1", "getkey 1 124 32", "getkey 1 130 1",
                           "getkey 1 129 4", "getkey 1 125 32", "getkey 1 122 32",
                           "getkey 1 121 1", "getkey 1 128 4",  "getkey 1 123 32"};

TEST_F(SimpleWifi, ReadsTheChainAndShowsIt) {
    stationPrinter();
    // Replaces the 8 from stationPrinter; with 1 the dialog shows that the access point needs a
    // password.
    key(121, {1});
    startWithPrinter(kModel);
    openWifi(kSimple, [&](QDialog& d) {
        EXPECT_EQ(shown(d, "cmbWifiState"), text("_On"));
        EXPECT_EQ(shown(d, "cmbWifiMode"), text("Lang_WifiModeCaptionSTA"));
        EXPECT_EQ(shown(d, "txtWifiSTA_WifiName"), "Office");
        EXPECT_EQ(shown(d, "cmbWifiSTA_DHCP"), text("_Disable"));
        EXPECT_EQ(shown(d, "edtWifiSTA_Ip"), "192.168.1.20");
        EXPECT_EQ(shown(d, "edtWifiSTA_Pwd"), "station-secret");
        EXPECT_EQ(control<QLineEdit>(d, "edtWifiSTA_Pwd")->echoMode(), QLineEdit::Password);
        // The box starts unchecked, so one click checks it and the password becomes readable.
        control<QCheckBox>(d, "chkShowPwd")->click();
        EXPECT_EQ(control<QLineEdit>(d, "edtWifiSTA_Pwd")->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(shown(d, "txtWifiAP_WifiName"), "Printer-AP");
        EXPECT_EQ(shown(d, "cmbWifiAP_PwdNeeded"), text("Lang_NeededY"));
        EXPECT_EQ(shown(d, "edtWifiAP_Ip"), "192.168.4.1");
    });
    EXPECT_EQ(traffic(), kReadOrder);
    // A read without faults reports nothing to the user.
    EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(SimpleWifi, TheReadEndsAtTheFirstItemThatFails) {
    stationPrinter();
    // Two bytes where the read asks for four. Key 129 is the fourth request, so three items are
    // good before the fault.
    key(129, {20, 1}); // the address comes short
    startWithPrinter(kModel);
    openWifi(kSimple, [&](QDialog& d) {
        // The message is checked while the dialog is still open, since the read on opening has
        // already shown it. It names the item together with the mode page it is on.
        EXPECT_EQ(lastBox().toStdString(),
                  (text("_MSG_Title_Error") + "|" +
                   readFaultText(true, onModePage("Lang_WifiModeCaptionSTA", text("FormWifiSetting_lblIP"))))
                      .toStdString());
        EXPECT_EQ(shown(d, "txtWifiSTA_WifiName"), "Office") << "what was read before is shown";
    });
    // The failing request itself is the fourth and last; the password and the access-point keys
    // are not asked for after it.
    EXPECT_EQ(traffic(), Frames(kReadOrder.begin(), kReadOrder.begin() + 4));
}

TEST_F(SimpleWifi, WritesTheStationWithAnAcknowledgementForEveryKey) {
    stationPrinter();
    // Applies to all keys, because this dialog waits for an answer after each one before it sends
    // the next.
    printer.setAckMode(EmulatedPrinter::AckMode::Accepted);
    startWithPrinter(kModel);
    openWifi(kSimple, [&](QDialog& d) {
        type(d, "txtWifiSTA_WifiName", "Lab");
        type(d, "edtWifiSTA_Ip", "10.1.2.3");
        type(d, "edtWifiSTA_Pwd", "12345678");
        click(d, "btnWrite");
    });
    EXPECT_EQ(Lines(traffic(), "setkey"),
              (Frames{"setkey 1 120 01", "setkey 1 124 " + FieldHex("Lab"), "setkey 1 130 00",
                      "setkey 1 129 0302010A", "setkey 1 125 " + FieldHex("12345678")}));
    EXPECT_EQ(Lines(traffic(), "do"), (Frames{"do \"save_param_zone\"", "do \"reset_printer\""}));
    // The text ends here; the full dialog adds a second line, msgSRP, to the same message.
    EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|" + text("_ParaSet_OK"));
}

TEST_F(SimpleWifi, DhcpLeavesTheAddressOutAndANotNeededPasswordIsNotSent) {
    stationPrinter();
    // This kind of acknowledgement has to count as success too: both writes below run to their
    // last key with it.
    printer.setAckMode(EmulatedPrinter::AckMode::Status4);
    startWithPrinter(kModel);
    openWifi(kSimple, [&](QDialog& d) {
        pick(d, "cmbWifiSTA_DHCP", text("_Enable"));
        EXPECT_FALSE(control<QLineEdit>(d, "edtWifiSTA_Ip")->isVisible());
        click(d, "btnWrite");
    });
    // There is no line for key 129, since DHCP supplies the address. The name and password were
    // not typed but come from the read on opening.
    EXPECT_EQ(Lines(traffic(), "setkey"),
              (Frames{"setkey 1 120 01", "setkey 1 124 " + FieldHex("Office"), "setkey 1 130 01",
                      "setkey 1 125 " + FieldHex("station-secret")}));
    // openWifi clears the received bytes, so the list after this step belongs to the second write
    // alone.
    openWifi(kSimple, [&](QDialog& d) {
        pick(d, "cmbWifiMode", text("Lang_WifiModeCaptionAP"));
        pick(d, "cmbWifiAP_PwdNeeded", text("Lang_NeededN"));
        EXPECT_FALSE(control<QLineEdit>(d, "edtWifiAP_Pwd")->isVisible());
        click(d, "btnWrite");
    });
    // Key 121 goes out as 00 and key 123 is missing, although the read had filled the hidden
    // password field.
    EXPECT_EQ(Lines(traffic(), "setkey"), (Frames{"setkey 1 120 02", "setkey 1 122 " + FieldHex("Printer-AP"),
                                                  "setkey 1 121 00", "setkey 1 128 0104A8C0"}));
}

TEST_F(SimpleWifi, ARefusedAcknowledgementEndsTheWriteUnsaved) {
    stationPrinter();
    printer.setAckMode(EmulatedPrinter::AckMode::Accepted);
    // The answer for one key overrides the general one, so key 120 is accepted and the write fails
    // at its second key.
    printer.setAckModeFor(124, EmulatedPrinter::AckMode::Refused);
    startWithPrinter(kModel);
    openWifi(kSimple, [&](QDialog& d) { click(d, "btnWrite"); });
    // The refused key is the last one sent. Key 120 has reached the printer by then, but without
    // the save.
    EXPECT_EQ(Lines(traffic(), "setkey"), (Frames{"setkey 1 120 01", "setkey 1 124 " + FieldHex("Office")}));
    EXPECT_TRUE(Lines(traffic(), "do").empty());
    EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + text("_ParaSet_Fail") + "\r\n" +
                             text("FormParaSetKey_Refused"));
}

TEST_F(SimpleWifi, WifiOffWritesTheStateAloneAndAMissingAcknowledgementFails) {
    stationPrinter();
    startWithPrinter(kModel); // this printer acknowledges nothing
    openWifi(kSimple, [&](QDialog& d) {
        pick(d, "cmbWifiState", text("_Off"));
        click(d, "btnWrite");
    });
    // With Wi-Fi off, 00 is the whole write: no name, address or password follows. The missing
    // answer then ends it before the save.
    EXPECT_EQ(Lines(traffic(), "setkey"), (Frames{"setkey 1 120 00"}));
    EXPECT_TRUE(Lines(traffic(), "do").empty());
    // The second line of the box tells this silence apart from a refusal, which has a text of its
    // own.
    EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + text("_ParaSet_Fail") + "\r\n" +
                             text("FormParaSetKey_Unanswered"));
}

TEST_F(SimpleWifi, RestoreResetsTheModuleAndRestartsThePrinter) {
    stationPrinter();
    // The emulated printer switches to mode 2, the access point, and takes the new name when the
    // command arrives.
    printer.setRestoreOnDo("\"reset_wifi\"", {{{1, 120}, {2}}, {{1, 122}, Field("Default-AP")}});
    startWithPrinter(kModel);
    openWifi(kSimple, [&](QDialog& d) {
        // Removes the read on opening from the traffic, so that only the two restore commands are
        // compared.
        emulator.clearReceived();
        click(d, "btnWifiRestoreFactorySetting");
        settle();
        EXPECT_EQ(traffic(), (Frames{"do \"reset_wifi\"", "do \"reset_printer\""}));
        // The dialog still shows the old values at this point; reading again has to bring up the
        // restored mode and name.
        click(d, "btnRead");
        EXPECT_EQ(shown(d, "cmbWifiMode"), text("Lang_WifiModeCaptionAP"));
        EXPECT_EQ(shown(d, "txtWifiAP_WifiName"), "Default-AP");
    });
    EXPECT_EQ(boxes.count(), 0u) << "no message reports the restore";
}

} // namespace
