// The full Wi-Fi dialog against the emulated printer, opened through the main
// window's Wi-Fi button: its read, the station and access-point writes byte
// for byte, the hand-over to the certificate dialog, a refused
// acknowledgement and the factory restore.
#include "CmdText.h"
#include "DevNewPrt.h"
#include "DialogMessages.h"
#include "WifiSettingFixture.h"
#include "ZorvVar.h"

#include <QTabWidget>

namespace {

using FullWifi = WifiSettingFixture;
using Frames = std::vector<std::string>;

// ZW-G6 PRO: connection status, MAC line and network port; mask in network
// order; saves with an acknowledged save and restarts.
constexpr char kProModel[] = "ZW-G6 PRO";
// The class name under which the driver expects the dialog; the UG155 opens the same class as the
// Pro model.
constexpr char kFull[] = "TfrmWifiSetting_Mobile_2";

// stationPrinter sets each key to a value of its own, so a field filled from the wrong key shows
// up. The expectations run while the dialog is open, and the traffic is compared after it has
// closed.
TEST_F(FullWifi, ReadsItsItemsInOrderAndShowsThem) {
    stationPrinter();
    printer.setTextAnswer("getval", "\"wifi_status\"", {'1', 0}); // text ends with a zero byte
    startWithPrinter(kProModel);
    openWifi(kFull, [&](QDialog& d) {
        EXPECT_EQ(shown(d, "cmbWifiState"), text("_On"));
        EXPECT_EQ(shown(d, "cmbWifiMode"), text("Lang_WifiModeCaptionSTA"));
        auto* pages = control<QTabWidget>(d, "PagecA");
        // Mode 1 is the station on this model, so the station page is visible and the access-point
        // page is hidden.
        EXPECT_TRUE(pages->isTabVisible(0));
        EXPECT_FALSE(pages->isTabVisible(1));
        EXPECT_EQ(shown(d, "txtWifiSTA_WifiName"), "Office");
        EXPECT_EQ(shown(d, "cmbSTAStatus"), text("Lang_WifiOnLine"));
        EXPECT_EQ(shown(d, "lblMacValue"), "00:11:22:33:44:FF");
        EXPECT_EQ(shown(d, "cmbWifiSTA_DHCP"), text("_Disable"));
        EXPECT_EQ(shown(d, "edtWifiSTA_Ip"), "192.168.1.20") << "reversed: the last number first";
        EXPECT_EQ(shown(d, "edtWifiSTA_SubMask"), "255.255.255.0") << "network order for this model";
        EXPECT_EQ(shown(d, "edtWifiSTA_DefGateway"), "192.168.1.1");
        EXPECT_EQ(shown(d, "edtWifiSTA_Pwd"), "station-secret");
        EXPECT_EQ(control<QLineEdit>(d, "edtWifiSTA_Pwd")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(control<QLineEdit>(d, "edtWifiAP_Pwd")->echoMode(), QLineEdit::Password);
        EXPECT_EQ(shown(d, "txtWifiAP_WifiName"), "Printer-AP");
        EXPECT_EQ(shown(d, "edtWifiAP_Ip"), "192.168.4.1");
        // 0x9C40 is 156 * 256 + 64 = 40000; taken as a signed word it would be -25536.
        EXPECT_EQ(shown(d, "editPort"), "40000") << "the word 40 9C, low byte first, unsigned";
        EXPECT_FALSE(control<QCheckBox>(d, "chkShowPwd")->isChecked()) << "key 121 is 8";
    });
    // The complete list is compared, so an extra, missing or repeated request fails too. No
    // "wifi_ip" request appears, because key 130 says DHCP is off.
    EXPECT_EQ(traffic(), (Frames{"getkey 1 120 1", "getkey 1 124 32", "getval \"wifi_status\"",
                                 "getkey 1 113 6", "getkey 1 130 1", "getkey 1 129 4", "getkey 1 134 4",
                                 "getkey 1 133 4", "getkey 1 125 32", "getkey 1 122 32", "getkey 1 121 1",
                                 "getkey 1 128 4", "getkey 1 123 32", "getkey 1 136 2"}));
}

TEST_F(FullWifi, AnOnlinePrinterWithDhcpIsAskedForItsAddress) {
    stationPrinter();
    // Replaces the 0 from stationPrinter; the key has to be set before the dialog opens, since
    // opening it starts the read.
    key(130, {1});
    printer.setTextAnswer("getval", "\"wifi_status\"", {'1', 0});
    startWithPrinter(kProModel);
    openWifi(kFull, [&](QDialog& d) {
        EXPECT_EQ(shown(d, "cmbWifiSTA_DHCP"), text("_Enable"));
        EXPECT_FALSE(control<QLineEdit>(d, "edtWifiSTA_SubMask")->isVisible());
        EXPECT_TRUE(control<QLineEdit>(d, "edtWifiSTA_Ip")->isReadOnly()) << "DHCP gives the address";
    });
    const Frames reads = traffic();
    const auto dhcp = std::find(reads.begin(), reads.end(), "getkey 1 130 1");
    // Stops here when the DHCP state was not requested, because the next line dereferences the
    // iterator.
    ASSERT_NE(dhcp, reads.end());
    // The address request has to follow the DHCP state directly, since the answer to that state
    // decides whether it is sent.
    EXPECT_EQ(*(dhcp + 1), "getval \"wifi_ip\"");
}

// Two reads are needed. The one on opening gets state 1 and shows DHCP as enabled; the one from
// btnRead gets no state, and must neither change what is shown nor ask for the address.
TEST_F(FullWifi, ADhcpStateThatDoesNotComeAsksForNoAddressAndKeepsWhatWasShown) {
    stationPrinter();
    key(130, {1});
    printer.setTextAnswer("getval", "\"wifi_status\"", {'1', 0});
    startWithPrinter(kProModel);
    Frames reads;
    openWifi(kFull, [&](QDialog& d) {
        key(130, {}); // the DHCP state gets no answer from now on
        // The read on opening saw state 1 and so asked for "wifi_ip" itself. The search further
        // down is about the requests of btnRead alone.
        mark();
        click(d, "btnRead");
        // Taken inside the step, before anything that happens on closing the dialog can add to the
        // traffic.
        reads = traffic();
        EXPECT_EQ(shown(d, "cmbWifiSTA_DHCP"), text("_Enable"));
    });
    const auto dhcp = std::find(reads.begin(), reads.end(), "getkey 1 130 1");
    ASSERT_NE(dhcp, reads.end());
    EXPECT_EQ(std::find(reads.begin(), reads.end(), "getval \"wifi_ip\""), reads.end())
        << "the address is asked only of a printer that said it uses DHCP";
    // The box has to name the DHCP item, so that the user knows which value was not refreshed.
    EXPECT_TRUE(lastBox().contains(CaptionName(text("Lang_WifiDHCP")))) << lastBox().toStdString();
}

TEST_F(FullWifi, WritesTheStationByteForByteThenSavesAndRestarts) {
    stationPrinter();
    // Key 136 is the one whose acknowledgement this model's write waits for; a refusal there ends
    // the write, as ARefusedAcknowledgementStopsTheWriteWithNothingSaved shows.
    printer.setAckModeFor(136, EmulatedPrinter::AckMode::Accepted);
    // Without an answer to the save the write ends in an error and the restart is not sent.
    printer.setSaveAck(0);
    startWithPrinter(kProModel);
    openWifi(kFull, [&](QDialog& d) {
        type(d, "txtWifiSTA_WifiName", "Office-2");
        type(d, "editPort", "9100");
        type(d, "edtWifiSTA_Ip", "10.0.5.77");
        type(d, "edtWifiSTA_SubMask", "255.255.0.0");
        type(d, "edtWifiSTA_DefGateway", "10.0.0.1");
        type(d, "edtWifiSTA_Pwd", "new-secret-9");
        click(d, "btnWrite");
    });
    EXPECT_EQ(
        Lines(traffic(), "setkey"),
        (Frames{"setkey 1 120 01", "setkey 1 124 " + FieldHex("Office-2"), "setkey 1 136 8C23",
                "setkey 1 130 00", "setkey 1 129 4D05000A", "setkey 1 134 FFFF0000", "setkey 1 133 0100000A",
                "setkey 1 121 08", "setkey 1 125 " + FieldHex("new-secret-9")}));
    // The save has to come before the restart, otherwise the printer would restart without the new
    // values stored.
    EXPECT_EQ(Lines(traffic(), "do"), (Frames{"do \"save_param_zone\"", "do \"reset_printer\""}));
    EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|" + text("_ParaSet_OK") + "\r\n" + text("msgSRP"));
}

TEST_F(FullWifi, WritesTheAccessPointInTheModelsNumberingAndByteOrder) {
    // UG155 numbers the access point 1, keeps addresses in network order and
    // saves twice.
    stationPrinter();
    // The same 1 that stationPrinter sets and that the Pro model shows as station; here it has to
    // come up as access point.
    key(120, {1});
    // No acknowledgement is set up for this model, and its write still runs through to the
    // restart.
    startWithPrinter("UG155");
    openWifi(kFull, [&](QDialog& d) {
        EXPECT_EQ(shown(d, "cmbWifiMode"), text("Lang_WifiModeCaptionAP")) << "1 is the access point here";
        EXPECT_EQ(shown(d, "edtWifiAP_Ip"), "1.4.168.192") << "network order";
        // The list order is the same as on the other models; what differs is the number that an
        // entry stands for.
        EXPECT_EQ(control<QComboBox>(d, "cmbWifiMode")->itemText(0), text("Lang_WifiModeCaptionSTA"));
        type(d, "txtWifiAP_WifiName", "Shop AP");
        type(d, "edtWifiAP_Ip", "192.168.4.1");
        pick(d, "cmbWifiAP_PwdNeeded", text("Lang_NeededY"));
        type(d, "edtWifiAP_Pwd", "open-sesame");
        click(d, "btnWrite");
    });
    EXPECT_EQ(Lines(traffic(), "setkey"),
              (Frames{"setkey 1 120 01", "setkey 1 122 " + FieldHex("Shop AP"), "setkey 1 121 03",
                      "setkey 1 128 C0A80401", "setkey 1 123 " + FieldHex("open-sesame")}));
    EXPECT_EQ(Lines(traffic(), "do"), (Frames{"do \"save_param_zone\"", "do \"reset_printer\""}));
}

TEST_F(FullWifi, AnAccessPointWithoutPasswordSendsNone) {
    stationPrinter();
    printer.setAckModeFor(136, EmulatedPrinter::AckMode::Accepted);
    printer.setSaveAck(0);
    startWithPrinter(kProModel);
    openWifi(kFull, [&](QDialog& d) {
        pick(d, "cmbWifiMode", text("Lang_WifiModeCaptionAP"));
        pick(d, "cmbWifiAP_PwdNeeded", text("Lang_NeededN"));
        // Hiding the field is not enough by itself; the traffic below shows that the password read
        // from the printer is not sent either.
        EXPECT_FALSE(control<QLineEdit>(d, "edtWifiAP_Pwd")->isVisible());
        click(d, "btnWrite");
    });
    // Access point is 02 on this model, against 01 on the UG155. The name and address are those
    // read on opening, with the address reversed again to 01 04 A8 C0. Key 121 goes out as 00 and
    // there is no line for key 123.
    EXPECT_EQ(Lines(traffic(), "setkey"), (Frames{"setkey 1 120 02", "setkey 1 122 " + FieldHex("Printer-AP"),
                                                  "setkey 1 121 00", "setkey 1 128 0104A8C0"}));
}

// ---- the certificate dialog --------------------------------------------------------------

// KOBRE: EAP type and DNS server rows, network port, acknowledged save.
class FullWifiEap : public WifiSettingFixture {
protected:
    void SetUp() override {
        WifiSettingFixture::SetUp();
        stationPrinter();
        key(159, {0});
        // Held reversed like the addresses, so these bytes are shown as 8.8.4.4.
        key(158, {4, 4, 8, 8});
        printer.setAckModeFor(136, EmulatedPrinter::AckMode::Accepted);
        printer.setSaveAck(0);
        // The keys and acknowledgements are in place first, so that whatever the program reads
        // from here on finds the complete printer.
        startWithPrinter("KOBRE");
    }
    // The station write with the EAP type; `certificate` works the
    // certificate dialog.
    void writeWithEap(const char* eapType, ModalDialogDriver::Step certificate) {
        settle();
        // The traffic then holds the read on opening and the write; the tests pick out the part
        // they need with Lines.
        emulator.clearReceived();
        // The step runs inside the press below, so capturing eapType by reference is fine: this
        // function has not returned yet.
        dialogs.expect(QStringLiteral("TfrmWifiSetting_Mobile_2"), [&](QDialog& d) {
            EXPECT_EQ(shown(d, "edtDNS"), "8.8.4.4");
            pick(d, "cmdType", QString::fromLatin1(eapType));
            type(d, "edtDNS", "1.1.1.2");
            // Differs from the account password the certificate steps send, so key 125 tells which
            // of the two arrived last.
            type(d, "edtWifiSTA_Pwd", "station-pass");
            click(d, "btnWrite");
        });
        // Must be queued before the press. The certificate dialog opens while the click on
        // btnWrite is still running, that is, nested in the step above.
        dialogs.expect(QStringLiteral("TForm20"), std::move(certificate));
        press("btnWifi");
        settle();
    }
};

TEST_F(FullWifiEap, ReadsTheEapTypeAndTheDnsServer) {
    settle();
    emulator.clearReceived();
    // Set after the program has started; the dialog reads the key on opening, so the new type is
    // the one shown.
    key(159, {2});
    dialogs.expect(QStringLiteral("TfrmWifiSetting_Mobile_2"), [&](QDialog& d) {
        EXPECT_EQ(shown(d, "cmdType"), "EAP-PEAP");
        EXPECT_EQ(shown(d, "edtDNS"), "8.8.4.4") << "reversed";
    });
    press("btnWifi");
    // Compared with the Pro model there are two more requests: key 159 after the connection
    // status, and key 158 directly after the DHCP state.
    EXPECT_EQ(traffic(),
              (Frames{"getkey 1 120 1", "getkey 1 124 32", "getval \"wifi_status\"", "getkey 1 159 1",
                      "getkey 1 113 6", "getkey 1 130 1", "getkey 1 158 4", "getkey 1 129 4",
                      "getkey 1 134 4", "getkey 1 133 4", "getkey 1 125 32", "getkey 1 122 32",
                      "getkey 1 121 1", "getkey 1 128 4", "getkey 1 123 32", "getkey 1 136 2"}));
}

TEST_F(FullWifiEap, PeapHandsTheOpenPortOverAndKeepsTheAccountPassword) {
    // Starts at a value that is no mode, so the check fails if the certificate step did not run.
    int mode = -1;
    bool shared = false;
    writeWithEap("EAP-PEAP", [&](QDialog& form) {
        mode = form.property(kPropAuthMode).toInt();
        shared = form.property(kPropSharedPort).toBool();
        TDevNewPrt& device = *gZorvVar->Device;
        EXPECT_NE(device.IsOpen(), 0) << "the write holds the port for the certificate dialog";
        // Does what the real dialog does for PEAP: it sends the account password to key 125, the
        // key that also holds the station password.
        EXPECT_TRUE(device.SetKeyString(1, 125, "account-pass", false, 32));
        // Tells the waiting write that key 125 is taken. Without it the write would end by sending
        // "station-pass" over the account password.
        form.setProperty(kPropEnterprisePasswordSent, true);
        form.accept();
    });
    EXPECT_EQ(mode, 2);
    EXPECT_TRUE(shared);
    EXPECT_EQ(Lines(traffic(), "setkey"),
              (Frames{"setkey 1 120 01", "setkey 1 124 " + FieldHex("Office"), "setkey 1 136 409C",
                      "setkey 1 159 02", "setkey 1 125 " + FieldHex("account-pass"), "setkey 1 130 00",
                      "setkey 1 158 02010101", "setkey 1 129 1401A8C0", "setkey 1 134 FFFFFF00",
                      "setkey 1 133 0101A8C0", "setkey 1 121 08"}));
    EXPECT_EQ(printer.key(1, 125), Field("account-pass")) << "the station password does not replace it";
    EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|" + text("_ParaSet_OK") + "\r\n" + text("msgSRP"));
}

TEST_F(FullWifiEap, TheCertificateDialogItselfSendsTheAccountOnThePortTheWriteHolds) {
    // Replaces the empty TForm20 that the fixture's SetUp registered.
    RegisterWirelessDialogs(); // the certificate dialog as the program has it
    // Taken before the dialog opens, so that the difference below covers exactly the read and the
    // write.
    const int connections = emulator.connectionCount();
    writeWithEap("EAP-PEAP", [&](QDialog& form) {
        type(form, "txtUsername", "jdoe");
        type(form, "txtPassword", "account-pass");
        click(form, "btnSet");
        EXPECT_EQ(lastBox(), text("_MSG_Title_Message") + "|" + text("_ParaSet_OK"));
        // The account has gone out by now; closing the dialog without accepting must not stop the
        // write or bring the station password back.
        form.reject();
    });
    // A certificate dialog that opened a port of its own would make this three.
    EXPECT_EQ(emulator.connectionCount(), connections + 2)
        << "the read on show, then one port for the whole write";
    const Frames sets = Lines(traffic(), "setkey");
    // Guards the fixed positions used below: mode, name and port come first, then type, user name
    // and password.
    ASSERT_GE(sets.size(), 6u);
    EXPECT_EQ(sets[3], "setkey 1 159 02");
    EXPECT_EQ(sets[4], "setkey 1 160 " + FieldHex("jdoe"));
    EXPECT_EQ(sets[5], "setkey 1 125 " + FieldHex("account-pass"));
    // The station write otherwise ends with key 125; ending at 121 means that "station-pass" was
    // left out.
    EXPECT_EQ(sets.back(), "setkey 1 121 08");
    EXPECT_EQ(printer.key(1, 125), Field("account-pass"));
    EXPECT_EQ(Lines(traffic(), "do").back(), "do \"reset_printer\"");
}

TEST_F(FullWifiEap, TlsSendsNeitherTheNoPasswordModeNorAPassword) {
    int mode = -1;
    writeWithEap("EAP-TLS", [&](QDialog& form) {
        mode = form.property(kPropAuthMode).toInt();
        form.accept();
    });
    EXPECT_EQ(mode, 1);
    const Frames sets = Lines(traffic(), "setkey");
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets[3], "setkey 1 159 01");
    // rfind with position 0 looks at the start of the line alone, so a result other than 0 means
    // the line does not begin with that key.
    for (const std::string& line : sets)
        EXPECT_TRUE(line.rfind("setkey 1 121", 0) != 0 && line.rfind("setkey 1 125", 0) != 0) << line;
    EXPECT_EQ(Lines(traffic(), "do").back(), "do \"reset_printer\"");
}

TEST_F(FullWifiEap, TheWriteGoesOnWhenTheCertificateDialogLostThePort) {
    writeWithEap("EAP-PEAP", [&](QDialog& form) {
        // Another layer's close takes the port and the printer object.
        CmdClosePrinter();
        form.accept();
    });
    const Frames sets = Lines(traffic(), "setkey");
    ASSERT_GE(sets.size(), 2u);
    // kPropEnterprisePasswordSent was not set, so the usual end of a station write follows: key
    // 121, then the station password.
    EXPECT_EQ(sets[sets.size() - 2], "setkey 1 121 08");
    EXPECT_EQ(sets.back(), "setkey 1 125 " + FieldHex("station-pass")) << "no account password went out";
    EXPECT_EQ(Lines(traffic(), "do").back(), "do \"reset_printer\"");
}

// ---- failures and the restore ------------------------------------------------------------------

TEST_F(FullWifi, ARefusedAcknowledgementStopsTheWriteWithNothingSaved) {
    stationPrinter();
    // Key 136 is the third one written, so two keys have gone out by the time the refusal comes.
    printer.setAckModeFor(136, EmulatedPrinter::AckMode::Refused);
    printer.setSaveAck(0);
    startWithPrinter(kProModel);
    openWifi(kFull, [&](QDialog& d) { click(d, "btnWrite"); });
    // The list ends with the refused key: the DHCP state, the addresses and the password are not
    // sent after it.
    EXPECT_EQ(Lines(traffic(), "setkey"),
              (Frames{"setkey 1 120 01", "setkey 1 124 " + FieldHex("Office"), "setkey 1 136 409C"}));
    EXPECT_TRUE(Lines(traffic(), "do").empty()) << "neither saved nor restarted";
    EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + text("_ParaSet_Fail") + "\r\n" +
                             text("FormParaSetKey_Refused"));
}

TEST_F(FullWifi, AMissingSaveAcknowledgementLeavesThePrinterUnrestarted) {
    stationPrinter();
    printer.setAckModeFor(136, EmulatedPrinter::AckMode::Accepted);
    // setSaveAck is not called here, so the save command goes unanswered while key 136 is still
    // accepted.
    startWithPrinter(kProModel);
    openWifi(kFull, [&](QDialog& d) { click(d, "btnWrite"); });
    // The save was sent once and, without its acknowledgement, no restart follows.
    EXPECT_EQ(Lines(traffic(), "do"), (Frames{"do \"save_param_zone\""}));
    EXPECT_EQ(lastBox(), text("_MSG_Title_Error") + "|" + text("_ParaSet_Fail"));
}

TEST_F(FullWifi, RestoreSendsTheFactoryDefaultAndTheNextReadShowsIt) {
    stationPrinter();
    // The emulated printer takes on these values when the command arrives: an empty network name,
    // and DHCP on instead of off.
    printer.setRestoreOnDo("\"factory_default\"", {{{1, 124}, Field("")}, {{1, 130}, {1}}});
    startWithPrinter(kProModel);
    openWifi(kFull, [&](QDialog& d) {
        // Drops the requests of the read on opening, so the list below holds the restore alone.
        emulator.clearReceived();
        // Earlier waits are dropped as well; a 500 found afterwards belongs to the restore.
        clock.clearSleeps();
        click(d, "btnWifiRestoreFactorySetting");
        settle();
        EXPECT_EQ(traffic(), (Frames{"do \"factory_default\"", "do \"reset_printer\""}));
        EXPECT_NE(std::find(clock.sleeps().begin(), clock.sleeps().end(), 500), clock.sleeps().end());
        // The restore sends no reads of its own, as the traffic shows, so the fields take on the
        // new values with this read.
        click(d, "btnRead");
        EXPECT_EQ(shown(d, "txtWifiSTA_WifiName"), "");
        EXPECT_EQ(shown(d, "cmbWifiSTA_DHCP"), text("_Enable"));
    });
}

} // namespace
