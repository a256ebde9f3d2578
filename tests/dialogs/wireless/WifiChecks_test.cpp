// The input checks of both Wi-Fi dialogs, as a table: each case sets the
// dialog up as a user (or a paste past the field's rules) would, presses Set
// and expects the message, with nothing sent to the printer.
#include "ConstLang.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "WifiSettingFixture.h"

#include <functional>

namespace {

using WifiChecks = WifiSettingFixture;

// Runs tables of bad input against two Wi-Fi dialogs, under three printer models. A row pairs a
// step that edits the open dialog with a function that builds the expected message, and
// CheckTable::run plays the rows one by one. The small text helpers put those messages together
// from the loaded language table and the language file, so the tests hold in whichever language is
// active. The last test uses no table: it watches what the fields themselves keep of typed and
// pasted text.
struct CheckCase {
    const char* what;
    std::function<void(QDialog&)> setUp;
    std::function<QString()> message;
};

// Takes a pointer to member so that one helper serves all the words of the table. gConstLang must
// already be loaded, as it is dereferenced here.
QString common(QString TConstLangV::*field) {
    return (*gConstLang).*field;
}
QString space() {
    return common(&TConstLangV::Lang_Word_Space);
}
// Looks the key up in the language file on each call, for texts taken by key and not as a member
// of gConstLang.
QString languageText(const char* key) {
    return LangReadIniText(gLangFile, gLangId, QString::fromLatin1(key));
}
// Two texts joined, with the field's name put in place of the first {0} of the second.
QString invalidInput(const QString& what) {
    return languageText("Lang_All_00010001_11") +
           ReplaceFirst(languageText("Lang_All_00010003_11"), "{0}", what);
}
QString invalidIp() {
    return common(&TConstLangV::Lang_Word_InvalidIP) + common(&TConstLangV::Lang_Word_Exclamation);
}
QString enterPassword() {
    return common(&TConstLangV::Lang_PInput) + space() + common(&TConstLangV::Lang_Word_Pwd);
}
QString wifiName() {
    return common(&TConstLangV::Lang_WifiName);
}
// Text the field's rules would not let a user type: as if set by the program.
void setText(QDialog& d, const char* edit, const QString& text) {
    // QLineEdit does not ask its validator on setText, whereas insert does, so this gets a comma
    // or a port of 70000 as far as the Set button's own checks.
    d.findChild<QLineEdit*>(QString::fromLatin1(edit))->setText(text);
}

class CheckTable : public WifiSettingFixture {
protected:
    // The dialog is opened afresh for each row, so an edit from one row cannot trip the check
    // meant for the next.
    void run(const char* className, const std::vector<CheckCase>& cases) {
        for (const CheckCase& c : cases) {
            SCOPED_TRACE(c.what);
            openWifi(className, [&](QDialog& d) {
                const std::size_t before = boxes.count();
                c.setUp(d);
                click(d, "btnWrite");
                // Exactly one new box: the first failed check has to end the attempt, without
                // further messages. The count is taken per row because boxes add up over the whole
                // table.
                ASSERT_EQ(boxes.count(), before + 1);
                EXPECT_EQ(boxes.last().text, c.message());
            });
            // Only writes and commands are ruled out; other traffic does not matter here.
            EXPECT_TRUE(Lines(traffic(), "setkey").empty());
            EXPECT_TRUE(Lines(traffic(), "do").empty());
        }
    }
};

TEST_F(CheckTable, TheFullDialogChecksEverythingItWritesFirst) {
    stationPrinter();
    startWithPrinter("ZW-G6 PRO");
    const auto station = [](QDialog& d) { pick(d, "cmbWifiMode", text("Lang_WifiModeCaptionSTA")); };
    run("TfrmWifiSetting_Mobile_2",
        {
            {"DHCP on, no password",
             [&](QDialog& d) {
                 // Mode and DHCP are chosen before the password is emptied, because the empty
                 // password is expected to be refused under just this choice.
                 station(d);
                 pick(d, "cmbWifiSTA_DHCP", text("_Enable"));
                 type(d, "edtWifiSTA_Pwd", "");
             },
             enterPassword},
            {"a station address with a leading zero",
             [](QDialog& d) { type(d, "edtWifiSTA_Ip", "010.0.0.1"); }, invalidIp},
            {"a port above 65535", [](QDialog& d) { setText(d, "editPort", "70000"); },
             [] { return invalidInput(text("Lang_Port")); }},
            {"an empty port", [](QDialog& d) { setText(d, "editPort", ""); },
             [] { return invalidInput(text("Lang_Port")); }},
            {"a 33-byte name", [](QDialog& d) { setText(d, "txtWifiSTA_WifiName", QString(33, u'N')); },
             [] { return invalidInput(wifiName()); }},
            {"a name over this model's 26 characters",
             [](QDialog& d) { setText(d, "txtWifiSTA_WifiName", QString(27, u'N')); },
             [] { return invalidInput(wifiName()); }},
            {"a name with a comma", [](QDialog& d) { setText(d, "txtWifiSTA_WifiName", "Shop,1"); },
             [] { return invalidInput(wifiName()); }},
            {"a name the code page lacks", [](QDialog& d) { setText(d, "txtWifiSTA_WifiName", "Caf\u00e9"); },
             [] { return invalidInput(wifiName()); }},
            {"a three-part mask", [](QDialog& d) { type(d, "edtWifiSTA_SubMask", "255.255.255"); },
             [] { return invalidInput(text("Lang_Pos_00010080_12")); }},
            {"an access-point address with a blank inside",
             [](QDialog& d) {
                 // The access-point address is tested with that mode selected; the other edits of
                 // this table that leave the mode alone concern the station or the port.
                 pick(d, "cmbWifiMode", text("Lang_WifiModeCaptionAP"));
                 setText(d, "edtWifiAP_Ip", "192.168. 1.1");
             },
             invalidIp},
            {"an access-point password the choice asks for",
             [](QDialog& d) {
                 pick(d, "cmbWifiMode", text("Lang_WifiModeCaptionAP"));
                 // The password is demanded because of this choice, so the row has to make it
                 // before clearing the field.
                 pick(d, "cmbWifiAP_PwdNeeded", text("Lang_NeededY"));
                 type(d, "edtWifiAP_Pwd", "");
             },
             enterPassword},
        });
}

TEST_F(CheckTable, TheSimpleDialogChecksWhatItWrites) {
    stationPrinter();
    startWithPrinter("ZW-G655PRO");
    run("TfrmWifiSetting_Mobile_3",
        {
            {"DHCP on with a seven-character password",
             [](QDialog& d) {
                 // Seven characters are one short of the minimum, so this dialog answers with its
                 // own message about the length and not with the request to enter a password.
                 pick(d, "cmbWifiSTA_DHCP", text("_Enable"));
                 type(d, "edtWifiSTA_Pwd", "1234567");
             },
             [] { return text("FormWifiSetting_Mobile_3_PwdMin8"); }},
            {"a station address with a leading zero",
             [](QDialog& d) { type(d, "edtWifiSTA_Ip", "010.0.0.1"); }, invalidIp},
            {"a 33-byte name", [](QDialog& d) { setText(d, "txtWifiSTA_WifiName", QString(33, u'N')); },
             [] { return invalidInput(wifiName()); }},
            {"an empty name", [](QDialog& d) { type(d, "txtWifiSTA_WifiName", "  "); },
             [] { return common(&TConstLangV::Lang_PInput) + space() + wifiName(); }},
            {"an access-point address out of range",
             [](QDialog& d) {
                 pick(d, "cmbWifiMode", text("Lang_WifiModeCaptionAP"));
                 // 256 is one more than a part of an IPv4 address can hold.
                 type(d, "edtWifiAP_Ip", "192.168.4.256");
             },
             invalidIp},
        });
}

TEST_F(CheckTable, TheDnsServerIsCheckedWhereItIsWritten) {
    stationPrinter();
    startWithPrinter("KOBRE");
    // Same dialog class as the first table but another model, one for which the DNS server is
    // among the values checked.
    run("TfrmWifiSetting_Mobile_2",
        {{"a three-part DNS server", [](QDialog& d) { type(d, "edtDNS", "1.2.3"); },
          [] { return invalidInput(text("lblDNS")); }}});
}

TEST_F(WifiChecks, TypedAndPastedTextKeepsToTheFieldRules) {
    stationPrinter();
    startWithPrinter("ZW-G655PRO");
    openWifi("TfrmWifiSetting_Mobile_3", [&](QDialog& d) {
        // Typing drops just the character that is not allowed: the comma goes and the 1 after it
        // still arrives, giving Shop1.
        type(d, "txtWifiSTA_WifiName", "Shop,1");
        EXPECT_EQ(shown(d, "txtWifiSTA_WifiName"), "Shop1");
        // A paste goes in whole or not at all.
        control<QLineEdit>(d, "txtWifiSTA_WifiName")->insert("-\u00e9");
        EXPECT_EQ(shown(d, "txtWifiSTA_WifiName"), "Shop1");
        control<QLineEdit>(d, "txtWifiSTA_WifiName")->insert("-2");
        EXPECT_EQ(shown(d, "txtWifiSTA_WifiName"), "Shop1-2");
        type(d, "edtWifiSTA_Pwd", QString(25, u'p'));
        EXPECT_EQ(shown(d, "edtWifiSTA_Pwd").size(), 20);
        // Emptied first, so that the 21 characters are judged by themselves. They are refused as a
        // whole and not cut to 20, unlike the 25 typed ones above.
        control<QLineEdit>(d, "edtWifiSTA_Pwd")->clear();
        control<QLineEdit>(d, "edtWifiSTA_Pwd")->insert(QString(21, u'p'));
        EXPECT_EQ(shown(d, "edtWifiSTA_Pwd"), "");
        type(d, "edtWifiSTA_Ip", "10.a0.0.1");
        EXPECT_EQ(shown(d, "edtWifiSTA_Ip"), "10.0.0.1");
    });
}

} // namespace
