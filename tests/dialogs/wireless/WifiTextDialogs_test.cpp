// The text-command Wi-Fi dialogs, opened through the main window's Wi-Fi
// button against the emulated printer: the read, write, restore and Wi-Fi
// port sequences with their completion polls, the printer's "NG" and its
// silence, the checks before a write, and a close in the middle of a poll.
#include "CmdText.h"
#include "ConstLang.h"
#include "DialogMessages.h"
#include "Global.h"
#include "SecretEdit.h"
#include "TextHelpers.h"
#include "WifiDialogFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QTest>

#include <functional>
#include <numeric>

namespace {

// Ties a printer model to the dialog it opens and to the object names of that dialog's controls.
// The tests reach the buttons through readButton and writeButton, because one object name can mean
// opposite actions in two dialogs.
struct Variant {
    const char* model;
    const char* dialog;
    const char* readButton;
    const char* writeButton;
    int pollRounds;
};
// Here btnSet reads and btnClose writes, while in the K655 dialog below btnSet is the button that
// writes. Swapping the two names would make a read test change the printer's settings.
const Variant kGeneral{"ZW-K355", "T_frmWifiSetting_Mobile", "btnSet", "btnClose", 6};
const Variant kK655{"ZW-K655", "TfrmWifiSetting_Mobile_ZW_K655", "btnRead", "btnSet", 2};

// Compared as a whole, so order and count matter. The first entry asks the printer to gather its
// values and must stay first: a read that gets no OK is expected to have sent that entry alone,
// taken with front().
const std::vector<std::string> kReadTraffic = {
    R"(do "wifi_read_params")", R"(getval "wifi_version")", R"(getval "wifi_mac")",
    R"(getval "wifi_mode")",    R"(getval "wifi_name")",    R"(getval "wifi_password")",
    R"(getval "wifi_dhcp")",    R"(getval "wifi_ip")",      R"(getval "wifi_ap_channel")",
};

class WifiText : public WifiDialogFixture {
protected:
    void SetUp() override {
        WifiDialogFixture::SetUp();
        // Tests open their dialogs after this, so the emulated printer already holds a station's
        // values. The read test sets no values of its own and relies on these.
        wifi.holdStationValues();
    }

    // Opens the variant's dialog and runs the step on it.
    void onDialog(const Variant& variant, const std::function<void(QDialog&)>& step) {
        // The step is registered before the press because it runs while the press is still being
        // handled. Once this returns the step is over, so a test can check what its lambda
        // captured. A test that loops over cases resets windows before the next call.
        startWithPrinter(variant.model);
        dialogs.expect(variant.dialog, step);
        press("btnWifi");
    }

    // Adds up the milliseconds of the sleeps recorded since the last clearSleeps, so a caller that
    // wants one exchange must clear them just before it. Two rounds waited give 2 * kPollRoundMs.
    int sleptMs() const { return std::accumulate(clock.sleeps().begin(), clock.sleeps().end(), 0); }
    // The success box is two lines joined by CR LF: the saved message, then how the printer
    // restarts. It looks texts up when called, so call it after the program has started and loaded
    // its language.
    static QString setDone(const char* restartKey) { return gParaSet_OK + "\r\n" + text(restartKey); }
};

// One exchange that waits for a verdict, used by both the read and the write test. Rounds count
// from 1: verdict "OK" with verdictRound 2 ends after two waits, while an empty verdict uses up
// the dialog's limit, six or two. The write test does not look at valuesRead.
struct PollCase {
    const char* name;
    Variant variant;
    std::string verdict; // "" never
    int verdictRound;
    int roundsWaited;
    bool valuesRead;
    // The error box's text, read once the program has loaded its language;
    // none: no box.
    std::function<QString()> box;
};

TEST_F(WifiText, TheReadAsksThePrinterToGatherItsValuesPollsForItsVerdictAndShowsThem) {
    // Returns a function instead of the text, since this table is built before any program has
    // started. The text is looked up when c.box() is called, after the dialog has run.
    const auto textOf = [](const char* key) { return [key] { return text(key); }; };
    const PollCase cases[] = {
        {"OK in the second round", kGeneral, "OK", 2, 2, true, {}},
        {"NG: nothing read", kGeneral, "NG", 1, 1, false, textOf("FormWifiText_ReadRefused")},
        // Without the verdict the printer did not gather its values: none is read.
        {"no verdict: nothing read after six rounds", kGeneral, "", 1, 6, false, textOf("_Err_ReadData")},
        {"no verdict but noise: nothing read", kGeneral, "busy", 6, 6, false, textOf("_Err_Receive")},
        {"K655, OK in the first round", kK655, "OK", 1, 1, true, {}},
        {"K655, no verdict: nothing read after two rounds", kK655, "", 1, 2, false, textOf("_Err_ReadData")},
    };
    for (const PollCase& c : cases) {
        SCOPED_TRACE(c.name);
        wifi.setVerdict(c.verdict, c.verdictRound);
        // The counter and the list of boxes carry on from case to case, so the counter is set back
        // here and the boxes are compared with their number before the case.
        pollRounds = 0;
        const std::size_t boxesBefore = boxes.count();
        std::vector<std::string> read;
        onDialog(c.variant, [&](QDialog& d) {
            auto* readButton = control<QPushButton>(d, c.variant.readButton);
            // Runs in each poll round while the click below has not yet returned, the one moment
            // at which the disabled controls can be observed.
            onPollRound = [&](int) {
                // The controls that start or feed an exchange wait for its end.
                EXPECT_FALSE(readButton->isEnabled());
                EXPECT_FALSE(control<QPushButton>(d, c.variant.writeButton)->isEnabled());
                EXPECT_FALSE(control<QPushButton>(d, "Button1")->isEnabled());
                EXPECT_FALSE(control<QComboBox>(d, "cmbInternationalCharacter")->isEnabled());
            };
            // A marker that tells the outcomes apart: a successful read replaces it with "office",
            // a failed one must leave it standing.
            type(d, "Edit7", "typed");
            // Marking the traffic and clearing the sleeps right before the click keeps whatever
            // happened while the window opened out of the comparison.
            mark();
            clock.clearSleeps();
            click(d, c.variant.readButton);
            // The hook holds references to locals of this step, so it is removed before they go
            // out of scope.
            onPollRound = nullptr;
            read = traffic();
            EXPECT_TRUE(readButton->isEnabled());
            EXPECT_EQ(sleptMs(), c.roundsWaited * kPollRoundMs);
            if (!c.valuesRead) {
                EXPECT_EQ(shown(d, "Edit7"), "typed") << "a field keeps what it showed";
                // Leaves the step, not the case: the rounds, traffic, box and port are still
                // checked below.
                return;
            }
            EXPECT_EQ(shown(d, "Edit1"), "V1.2");
            EXPECT_EQ(shown(d, "Edit2"), "AA:BB:CC:DD:EE:FF");
            EXPECT_EQ(control<QComboBox>(d, "cmbInternationalCharacter")->currentText(), "STA");
            // Station mode shows its own group and hides the access point's. The fields in the
            // hidden group are filled all the same, as the checks on Edit4 to Edit6 show.
            EXPECT_TRUE(control<QGroupBox>(d, "gpbBT")->isVisible());
            EXPECT_FALSE(control<QGroupBox>(d, "GroupBox1")->isVisible());
            EXPECT_EQ(shown(d, "Edit7"), "office");
            EXPECT_EQ(shown(d, "txtBTPWD"), "secret12");
            EXPECT_EQ(control<QLineEdit>(d, "txtBTPWD")->echoMode(), QLineEdit::Password);
            // Answer 1 is the fixed address: the address edit is open.
            EXPECT_EQ(control<QComboBox>(d, "ComboBox1")->currentText(), gDisable);
            EXPECT_TRUE(control<QLineEdit>(d, "Edit3")->isEnabled());
            EXPECT_EQ(shown(d, "Edit3"), "192.168.1.20");
            // One value serves both modes.
            EXPECT_EQ(shown(d, "Edit4"), "office");
            EXPECT_EQ(shown(d, "Edit5"), "secret12");
            EXPECT_EQ(control<QLineEdit>(d, "Edit5")->echoMode(), QLineEdit::Password);
            EXPECT_EQ(shown(d, "Edit6"), "192.168.1.20");
            EXPECT_EQ(control<QComboBox>(d, "ComboBox4")->currentText(), "6");
        });
        EXPECT_EQ(pollRounds, c.roundsWaited);
        // Waiting adds no traffic: even after six rounds without a verdict the single gathering
        // command is all the printer has received.
        const std::vector<std::string> expected =
            c.valuesRead ? kReadTraffic : std::vector<std::string>{kReadTraffic.front()};
        EXPECT_EQ(read, expected);
        if (c.box) {
            // An assertion that stops the test, because last() below is meaningful only if this
            // case added a box.
            ASSERT_EQ(boxes.count(), boxesBefore + 1);
            EXPECT_EQ(boxes.last().text, c.box());
            EXPECT_EQ(boxes.last().title, gMSG_Title_Error);
        } else {
            EXPECT_EQ(boxes.count(), boxesBefore);
        }
        // The port must be released on every outcome, refusal and silence included.
        EXPECT_EQ(gPortOpened, 0);
        windows.reset();
    }
}

// A number that is no number keeps its field; the other values are still
// read, and one box names the field in the window's words.
TEST_F(WifiText, AnswersThatAreNoNumberAreToldAndKeepTheirField) {
    // A null captionKey means the read ends without a box. The flag answered chooses the wording:
    // "sta" is an answer that is no number, an empty value is no answer.
    struct Case {
        const char* name;
        Variant variant;
        const char* mode;
        const char* dhcp;
        const char* captionKey; // of the field named, nullptr: no box
        bool answered;          // something came that is no number
    };
    const Case cases[] = {
        // An empty value puts nothing on the line: no answer.
        {"empty mode", kGeneral, "", "0", "FormWifiSetting_lblModel", false},
        {"K655: an empty mode keeps the one shown", kK655, "", "0", nullptr, false},
        {"K655: a mode in words", kK655, "sta", "0", "FormWifiSetting_lblModel", true},
        {"DHCP in words", kGeneral, "2", "enable", "FormWifiSetting_lblDHCP", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wifi.setValue("wifi_mode", c.mode);
        wifi.setValue("wifi_dhcp", c.dhcp);
        wifi.setVerdict("OK");
        const std::size_t boxesBefore = boxes.count();
        std::vector<std::string> read;
        onDialog(c.variant, [&](QDialog& d) {
            // The chosen AP has to survive the read. In the first three rows the mode is unusable
            // and must not touch the combo; in the DHCP row the mode is 2, which is AP itself, so
            // the same check holds.
            choose(d, "cmbInternationalCharacter", "AP");
            mark();
            click(d, c.variant.readButton);
            read = traffic();
            EXPECT_EQ(control<QComboBox>(d, "cmbInternationalCharacter")->currentText(), "AP");
        });
        ASSERT_FALSE(read.empty());
        // The access point channel is the last value asked for, so seeing it here proves that the
        // bad answer did not cut the read short.
        EXPECT_EQ(read.back(), R"(getval "wifi_ap_channel")");
        ASSERT_EQ(boxes.count(), boxesBefore + (c.captionKey ? 1 : 0));
        if (c.captionKey) {
            EXPECT_EQ(boxes.last().text, readFaultText(c.answered, CaptionName(text(c.captionKey))));
        }
        EXPECT_EQ(gPortOpened, 0);
        windows.reset();
    }
}

// The expected list is the complete traffic in order, so a value of the other mode, or one sent
// too early, fails the case.
struct WriteCase {
    const char* name;
    const char* mode;
    const char* dhcp; // "" none chosen
    std::vector<std::string> expected;
};

TEST_F(WifiText, AWriteSendsTheValuesOfTheChosenModeThenAsksThePrinterToApplyThem) {
    const WriteCase cases[] = {
        {"station with a fixed address",
         "STA",
         "fixed",
         {R"(setval "wifi_mode" "1")", R"(setval "wifi_password" "Pass w0rd")",
          R"(setval "wifi_name" "lab-net")", R"(setval "wifi_dhcp" "disable")",
          R"(setval "wifi_ip" "10.0.0.7")", R"(do "wifi_update_params")"}},
        {"station with DHCP: no address",
         "STA",
         "dhcp",
         {R"(setval "wifi_mode" "1")", R"(setval "wifi_password" "Pass w0rd")",
          R"(setval "wifi_name" "lab-net")", R"(setval "wifi_dhcp" "enable")", R"(do "wifi_update_params")"}},
        {"access point",
         "AP",
         "",
         {R"(setval "wifi_mode" "2")", R"(setval "wifi_password" "ap-Pass1")",
          R"(setval "wifi_name" "printer-ap")", R"(setval "wifi_ap_channel" "11")",
          R"(setval "wifi_ip" "192.168.4.1")", R"(do "wifi_update_params")"}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        wifi.setVerdict("OK");
        std::vector<std::string> written;
        onDialog(kGeneral, [&](QDialog& d) {
            choose(d, "cmbInternationalCharacter", c.mode);
            type(d, "Edit7", "lab-net");
            type(d, "txtBTPWD", "Pass w0rd"); // read back with a blank, sent as it stands
            // "fixed" and "dhcp" are words of this table alone: DHCP is disabled for the first and
            // enabled for the second. An empty string leaves the combo as it is.
            if (std::string(c.dhcp) == "fixed")
                choose(d, "ComboBox1", gDisable);
            else if (*c.dhcp)
                choose(d, "ComboBox1", gEnable);
            type(d, "Edit3", "10.0.0.7");
            type(d, "Edit4", "printer-ap");
            type(d, "Edit5", "ap-Pass1");
            type(d, "Edit6", "192.168.4.1");
            choose(d, "ComboBox4", "11");
            mark();
            click(d, "btnClose");
            written = traffic();
        });
        EXPECT_EQ(written, c.expected);
        EXPECT_EQ(boxes.last().text, setDone("_Msg_RestarPrinter"));
        EXPECT_EQ(boxes.last().title, gMSG_Title_Message);
        // Takes the expected mode from the first command, 1 for a station and 2 for an access
        // point, and checks that the emulated printer really stored it.
        EXPECT_EQ(wifi.value("wifi_mode"), c.expected.front() == R"(setval "wifi_mode" "1")" ? "1" : "2");
        windows.reset();
    }
}

TEST_F(WifiText, AWriteThePrinterRefusesOrNeverConfirmsIsNotSavedAndSaysWhy) {
    // A failed write is told in two lines joined by CR LF: that the settings were not saved, then
    // why. The lookup is delayed until the language is loaded.
    const auto notSaved = [](const char* why) {
        return [why] { return text("_ParaSet_Fail") + "\r\n" + text(why); };
    };
    const PollCase cases[] = {
        {"NG", kGeneral, "NG", 1, 1, false, notSaved("FormWifiText_WriteRefused")},
        {"no verdict", kGeneral, "", 1, 6, false, notSaved("FormWifiText_WriteUnconfirmed")},
        {"no verdict but noise", kGeneral, "busy", 6, 6, false, notSaved("_Err_Receive")},
        // A write the printer never confirmed is not reported as done.
        {"K655, no verdict", kK655, "", 1, 2, false, notSaved("FormWifiText_WriteUnconfirmed")},
    };
    for (const PollCase& c : cases) {
        SCOPED_TRACE(c.name);
        wifi.setVerdict(c.verdict, c.verdictRound);
        pollRounds = 0;
        onDialog(c.variant, [&](QDialog& d) {
            // The entries must pass the checks made before a write, or no poll would start.
            // "Password" has exactly the eight characters required, and with DHCP enabled no
            // address is needed.
            choose(d, "cmbInternationalCharacter", "STA");
            choose(d, "ComboBox1", gEnable);
            type(d, "Edit7", "lab-net");
            type(d, "txtBTPWD", "Password");
            click(d, c.variant.writeButton);
        });
        EXPECT_EQ(pollRounds, c.roundsWaited);
        EXPECT_EQ(boxes.last().text, c.box());
        EXPECT_EQ(boxes.last().title, gMSG_Title_Error);
        windows.reset();
    }
}

TEST_F(WifiText, TheChecksBeforeAWriteSendNothingAndNameTheFault) {
    struct Case {
        const char* name;
        std::function<void(QDialog&)> fill;
        std::function<QString()> message; // the language is loaded when the program starts
        const char* focus;
    };
    // Builds a filler for a station with a fixed address that is valid apart from the name or
    // password passed in, so each row breaks one rule at a time.
    const auto station = [](const char* name, const char* password) {
        return [=](QDialog& d) {
            choose(d, "cmbInternationalCharacter", "STA");
            choose(d, "ComboBox1", gDisable);
            type(d, "Edit7", name);
            type(d, "txtBTPWD", password);
            type(d, "Edit3", "10.0.0.7");
        };
    };
    const auto textOf = [](const char* key) { return [key] { return text(key); }; };
    // Puts the minimum length into the message's placeholder. "Passwor" has seven characters, one
    // short of the 8 named.
    const auto lengthText = [] { return ReplaceFirst(text("FormWifiSetting_PWDLenErr"), "{0}", "8"); };
    const Case cases[] = {
        // With no mode nothing would say which values to send.
        {"no mode", [](QDialog&) {},
         [] { return gConstLang->Lang_PSelect + gConstLang->Lang_Word_Space + gConstLang->Lang_WifiMode; },
         "cmbInternationalCharacter"},
        {"station without a name", station("  ", "Password"), textOf("FormWifiSetting_WIFINameEmpty"),
         "Edit7"},
        {"a password of seven", station("lab", "Passwor"), lengthText, "txtBTPWD"},
        {"an address with a leading zero",
         [&](QDialog& d) {
             station("lab", "Password")(d);
             type(d, "Edit3", "010.0.0.1");
         },
         textOf("FormWifiSetting_InvalidIP"), "Edit3"},
        {"an access point without an address",
         [](QDialog& d) {
             choose(d, "cmbInternationalCharacter", "AP");
             type(d, "Edit4", "ap");
             type(d, "Edit5", "Password");
             type(d, "Edit6", "192.168.4");
         },
         textOf("FormWifiSetting_InvalidIP"), "Edit6"},
        {"a name read back with a double quote",
         [&](QDialog& d) {
             station("lab", "Password")(d);
             // Values travel between double quotes, as in setval "wifi_name" "lab-net", so a quote
             // inside the name could not be told from the closing one.
             type(d, "Edit7", "my\"net");
         },
         textOf("FormWifiSetting_ValueUnsendable"), "Edit7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> sent;
        QString focused;
        onDialog(kGeneral, [&](QDialog& d) {
            c.fill(d);
            mark();
            click(d, "btnClose");
            sent = traffic();
            // Read while the dialog is still open, since the focus is lost with the window. With
            // no focused widget the name stays empty and the comparison fails cleanly.
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        });
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(boxes.last().text, c.message());
        EXPECT_EQ(boxes.last().title, gMSG_Title_Error);
        EXPECT_EQ(focused, c.focus);
        windows.reset();
    }
}

TEST_F(WifiText, NamesAndPasswordsTakeNeitherBlanksNorQuotesTypedOrPasted) {
    onDialog(kGeneral, [&](QDialog& d) {
        for (const char* name : {"Edit7", "txtBTPWD", "Edit4", "Edit5"}) {
            SCOPED_TRACE(name);
            auto* edit = control<QLineEdit>(d, name);
            edit->clear();
            edit->setFocus();
            // Typing is filtered key by key: the blank and the quote are dropped and "ab" remains.
            QTest::keyClicks(edit, "a \"b");
            EXPECT_EQ(edit->text(), "ab");
            // A paste is taken whole or not at all: x"y leaves the field empty instead of "xy".
            // The accented letter and the line break are turned away in the same way.
            for (const QString& pasted :
                 {QStringLiteral("x\"y"), QStringLiteral("caf\u00e9"), QStringLiteral("a\nb")}) {
                edit->clear();
                QApplication::clipboard()->setText(pasted);
                edit->paste();
                EXPECT_EQ(edit->text(), "") << pasted.toStdString();
            }
            QTest::keyClicks(edit, QString(40, 'n'));
            EXPECT_EQ(edit->text().size(), 31);
        }
        auto* address = control<QLineEdit>(d, "Edit6");
        // The letter is dropped, leaving 16 characters, and the field stops at 15, so the last
        // zero is lost. The form of the address is not judged while typing; that is left to the
        // check before a write.
        QTest::keyClicks(address, "192.168.a1.200000");
        EXPECT_EQ(address->text(), "192.168.1.20000");
    });
}

TEST_F(WifiText, RestoreAsksFirstThenTellsHowThePrinterRestarts) {
    // This model restarts by itself after a Wi-Fi change.
    QByteArray types = readFile("PrinterTypeList_Mobile.ini");
    // Adds the model to the comma-separated list before the program starts and reads it. This is
    // what makes the final box announce a restart under way instead of asking the user for one.
    types.replace("WifiConfig_AutoRestar=,", "WifiConfig_AutoRestar=,ZW-K355,");
    writeFile("PrinterTypeList_Mobile.ini", types);
    std::vector<std::string> sent;
    onDialog(kGeneral, [&](QDialog& d) {
        mark();
        // The answer is set before the click, because the question is asked and answered inside
        // it. Cancel must send nothing, so one mark serves both clicks.
        boxes.answerNext(QMessageBox::Cancel);
        click(d, "Button1");
        EXPECT_TRUE(traffic().empty());
        EXPECT_EQ(boxes.last().text, text("FormWifiSetting_MSGRestore"));
        boxes.answerNext(QMessageBox::Ok);
        click(d, "Button1");
        sent = traffic();
    });
    EXPECT_EQ(sent, std::vector<std::string>{R"(do "wifi_default")"});
    EXPECT_EQ(boxes.last().text, setDone("_Msg_WaittingRestar"));
    EXPECT_EQ(gPortOpened, 0);
}

TEST_F(WifiText, TheK655SwitchesItsWifiPortOnAndOff) {
    const struct {
        const char* button;
        const char* value;
    } cases[] = {{"btnOpenWifi", "enable"}, {"btnCloseWifi", "disable"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        std::vector<std::string> sent;
        onDialog(kK655, [&](QDialog& d) {
            mark();
            click(d, c.button);
            sent = traffic();
        });
        const std::vector<std::string> expected = {std::string(R"(setval "wifi_port" ")") + c.value + "\"",
                                                   R"(do "wifi_update_params")"};
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(wifi.value("wifi_port"), c.value);
        EXPECT_EQ(boxes.last().text, setDone("_Msg_RestarPrinter"));
        // Switching the port ends with the same apply command as a write, but is reported as done
        // without waiting for a verdict.
        EXPECT_EQ(pollRounds, 0);
        windows.reset();
    }
}

TEST_F(WifiText, ClosingTheWindowDuringAPollEndsItWithoutAnotherWordToThePrinter) {
    wifi.setVerdict(""); // the printer never answers
    std::vector<std::string> sent;
    const std::size_t boxesBefore = 0;
    onDialog(kGeneral, [&](QDialog& d) {
        // Closes the window from inside the second of up to six rounds, while the click that
        // started the read is still running.
        onPollRound = [&](int round) {
            if (round == 2)
                d.close();
        };
        mark();
        click(d, "btnSet");
        onPollRound = nullptr;
        sent = traffic();
        EXPECT_FALSE(d.isVisible());
        // The port was given back when the poll ended.
        EXPECT_EQ(gPortOpened, 0);
        EXPECT_TRUE(emulator.waitUntilDisconnected());
    });
    // The poll stops in the round that closed the window. The traffic holds just the gathering
    // command, and no error box appears, since closing is the user's choice and not a failed read.
    EXPECT_EQ(pollRounds, 2);
    EXPECT_EQ(sent, std::vector<std::string>{R"(do "wifi_read_params")"});
    EXPECT_EQ(boxes.count(), boxesBefore);
}

} // namespace
