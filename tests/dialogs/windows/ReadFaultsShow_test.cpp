// What each window that reads from the printer tells when the printer stays
// silent, and when it answers noise in place of its values: one box saying
// which items got no answer or an answer that cannot be used, no layout
// placeholder, template or protocol name shown as data, and the fields the
// user had typed kept.
#include "DialogFixture.h"
#include "DialogMessages.h"
#include "DownloadDialogs.h"
#include "EmulatedFrames.h"
#include "EmulatedTsplFiles.h"
#include "LangTextTable.h"
#include "ParameterDialogs.h"
#include "RfidProtocol.h"
#include "WifiTextProtocol.h"
#include "WirelessDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using Fault = EmulatedPrinter::AnswerFault;

// What the user typed into a field before a read.
const QString kTyped = QStringLiteral("typed 77");

// The box of one read that failed: the items it names, separated by ", "
// (none: the plain no-answer text), and whether they only start its text.
struct ReadBox {
    QString items;
    bool namesFirst = false;
};

struct WindowCase {
    const char* name;
    const char* model;
    const char* button; // of the main window
    // What the user does in the window that opens; null for a direct action
    // (no window) or a window that reads as it opens.
    std::function<void(QDialog&)> act;
    const char* keptField; // a field typed into before the read, which must keep its text
    // The box of each read on a silent printer.
    std::vector<ReadBox> silentBoxes;
    // Whether noise in place of the answers is told as such, for the same
    // items; otherwise noise of a value's length can pass for the value.
    bool noiseTold = false;
    // The printer fails only once the window is open (it checks the printer
    // before it opens).
    bool failsOnceOpen = false;
};

class ReadFaultsShow : public DialogFixture, public testing::WithParamInterface<Fault> {
protected:
    void SetUp() override {
        RegisterParameterDialogs();
        RegisterWirelessDialogs();
        RegisterDownloadDialogs();
        DialogFixture::SetUp();
        for (EmulatedProtocol* protocol : std::initializer_list<EmulatedProtocol*>{&wifi, &rfid, &tspl})
            printer.addProtocol(protocol);
        giveHealthyAnswers();
    }

    // What a printer that works answers to the windows below; the noisy
    // printer sends noise of the same length in place of each answer.
    void giveHealthyAnswers() {
        storeKeys({{138, {2}}, {206, {1}}, {203, {2}}, {202, {3}}, {204, {0x40, 0x02}}, {312, {1}}});
        printer.setMachineCode(TextBytes("ABCDEFGH"));
        for (const char* name : {"printer", "serial_no", "printer_version", "mileage"})
            printer.setTextAnswer("getval", std::string("\"") + name + "\"", TextBytes("x12345"));
        for (const char* name : {"use_capacity", "remain_capacity"})
            printer.setTextAnswer("getval", std::string("\"") + name + "\"", TextBytes("4096"));
        tspl.setSpace(65536, 32768, 8192, 4096);
        rfid.setSetting("\"rfid_power_level\"", "100");
        rfid.setSetting("\"rfid_rssi_level\"", "200");
        wifi.holdStationValues();
        wifi.setVerdict("OK");
    }

    static void type(QDialog& dialog, const char* edit, const QString& text) {
        control<QLineEdit>(dialog, edit)->setText(text);
    }
    static void click(QDialog& dialog, const char* button) { control<QPushButton>(dialog, button)->click(); }
    // The read a user starts again after typing into a field.
    static std::function<void(QDialog&)> typeThenRead(const char* edit, const char* button) {
        return [edit, button](QDialog& dialog) {
            type(dialog, edit, kTyped);
            click(dialog, button);
        };
    }

    // The integer-key windows read 10 ms after they show and tell on their
    // status line when the read has ended.
    // Either end will do here: what the read stops at depends on the fault.
    static void waitForTheKeyRead(QDialog& dialog) {
        const QString finished = text("Lang_All_00210099_53");
        const QString stopped = text("FormParaSetKey_ReadStopped").section("{0}", 0, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const QString shown = status(dialog);
            return shown == finished || shown.startsWith(stopped);
        }));
    }

    // The read-fault box of a silent printer for the items (language keys, or
    // literal captions after a "=").
    static ReadBox NoAnswerFor(const QStringList& items) {
        QStringList names;
        for (const QString& item : items) {
            names << CaptionName(item.startsWith('=') ? item.mid(1) : text(item.toLatin1().constData()));
        }
        return {names.join(", ")};
    }
    // That box when it names the item first.
    static ReadBox NoAnswerStart(const char* firstItem) {
        return {NoAnswerFor({QLatin1String(firstItem)}).items, true};
    }
    // The text of the box when the printer stayed silent, or answered what
    // cannot be used.
    static QString BoxText(const ReadBox& box, bool answered) {
        return box.items.isEmpty() ? text("_Err_ReadData") : readFaultText(answered, box.items);
    }
    static std::vector<WindowCase> Cases() {
        return {
            // It reads as it opens and again on Read; each read names its rows.
            {"G655PRO settings",
             "ZW-G655PRO",
             "btnParameterSetting",
             typeThenRead("txtPrintWidth", "btnRead"),
             "txtPrintWidth",
             {NoAnswerStart("lblBTState"), NoAnswerStart("lblBTState")}},
            {"Printer information",
             "ZW-G655PRO",
             "btnPrinterInformation",
             {},
             nullptr,
             {NoAnswerFor(
                 {"FormPrinterManage_lblPrinterName", "lblSerialNo", "lblPrinterVersion", "lblMileage"})},
             true},
            {"configuration page",
             "ZW-R655",
             "btnPrintConfigInfo",
             {},
             nullptr,
             {NoAnswerFor({"Lang_Word_ProtocolType"})}},
            {"RFID settings",
             "Q68R",
             "btnRfidSet",
             [](QDialog& dialog) {
                 type(dialog, "edtTranPower", kTyped);
                 type(dialog, "edtRssiStrength", "88");
                 click(dialog, "btnReadPara");
             },
             "edtTranPower",
             {NoAnswerFor({"=" + gRfidText19, "=" + gRfidText20})},
             true},
            {"font manager",
             "ZW-G655PRO",
             "btnDownloadUserFont",
             {},
             nullptr,
             {NoAnswerFor({"FormDLF_SpaceItem"})},
             true},
            {"stored images",
             "ZW-G655PRO",
             "btnDownloadImages",
             {},
             nullptr,
             {NoAnswerFor({"FormDLF_SpaceItem"})},
             true},
            {"Templates",
             "ZW-R655",
             "btnTempletManage",
             {},
             nullptr,
             {NoAnswerFor({"FormDLF_SpaceItem"})},
             true},
            {"K655 Wi-Fi", "ZW-K655", "btnWifi", typeThenRead("Edit7", "btnRead"), "Edit7", {ReadBox{}}},
            {"R955 settings",
             "ZW-R955",
             "btnParameterSetting",
             {},
             nullptr,
             {NoAnswerFor({"Lang_All_00210273_11"})}},
            {"R955 settings read again",
             "ZW-R955",
             "btnParameterSetting",
             typeThenRead("txtFeedAfterLocation", "btnRead"),
             "txtFeedAfterLocation",
             {NoAnswerFor({"Lang_All_00210093_11", "Lang_All_00210095_11", "Lang_All_00210137_11",
                           "Lang_All_00210132_11", "Lang_All_00210119_12", "Lang_All_00210185_11",
                           "Lang_All_00210184_11", "Lang_Word_ProtocolType", "Lang_All_00210218_11",
                           "Lang_All_00210117_11"})},
             false,
             true},
            {"full Wi-Fi",
             "ZW-G6 PRO",
             "btnWifi",
             typeThenRead("txtWifiSTA_WifiName", "btnRead"),
             "txtWifiSTA_WifiName",
             {NoAnswerStart("Lang_WifiState"), NoAnswerStart("Lang_WifiState")}},
            {"simple Wi-Fi",
             "ZW-G655PRO",
             "btnWifi",
             typeThenRead("txtWifiSTA_WifiName", "btnRead"),
             "txtWifiSTA_WifiName",
             // The state does not end the read; the first text that does not come does.
             {NoAnswerFor(
                  {"Lang_WifiState", "=" + onModePage("Lang_WifiModeCaptionSTA", text("Lang_WifiName"))}),
              NoAnswerFor(
                  {"Lang_WifiState", "=" + onModePage("Lang_WifiModeCaptionSTA", text("Lang_WifiName"))})}},
            {"G365 Wi-Fi",
             "ZW-G365",
             "btnWifi",
             typeThenRead("edtWifiSTA_Ip", "btnRead"),
             "edtWifiSTA_Ip",
             {NoAnswerFor({"Lang_All_00210233_12"}), NoAnswerFor({"Lang_All_00210233_12"})}},
            {"Bluetooth",
             "ZW-G365",
             "btnSetBTFunction2",
             typeThenRead("edtBtName", "btnGet"),
             "edtBtName",
             {NoAnswerFor({"Lang_Word_BtState"}), NoAnswerFor({"Lang_Word_BtState"})}},
            {"WG155 settings",
             "WG155",
             "btnParameterSetting",
             {},
             nullptr,
             // The name and the PIN go on to the next value; the next that does not come ends the read.
             {NoAnswerFor({"_BTName", "_BTPWD", "FormParaSet_WLG1_chkImportPassword"})}},
            {"R655Q settings",
             "ZW-R655Q",
             "btnParameterSetting",
             [](QDialog& dialog) {
                 waitForTheKeyRead(dialog);
                 typeThenRead("txtFeedAfterLocation", "btnGet")(dialog);
             },
             "txtFeedAfterLocation",
             // The PIN does not end the read; the pairing after it does.
             {NoAnswerFor({"Lang_All_00210129_22", "Lang_All_00210129_14"}),
              NoAnswerFor({"Lang_All_00210129_22", "Lang_All_00210129_14"})}},
            {"printed length",
             "ZW-G365",
             "btnAdvancedSettings",
             [](QDialog& dialog) { click(dialog, "btnHeadLength"); },
             nullptr,
             {NoAnswerFor({"Lang_All_00210169_11"})},
             true},
        };
    }

    WifiTextProtocol wifi;
    RfidProtocol rfid;
    EmulatedTsplFiles tspl;
};

// Texts a window must never show as data.
bool ShowsAPlaceholder(const QString& text) {
    for (const char* mark : {"----", "{0}", "{1}", "{2}", "wifi_", "getval", "setval"})
        if (text.contains(QLatin1String(mark)))
            return true;
    return false;
}

TEST_P(ReadFaultsShow, EachWindowSaysWhatCouldNotBeReadOnceAndKeepsItsFields) {
    const bool silent = GetParam() == Fault::Silent;
    for (std::size_t at = 0; at < Cases().size(); ++at) {
        T_frmMain_Mobile& window = startWithPrinter(Cases()[at].model);
        // The texts expected are those of the language the program started in.
        const WindowCase c = Cases()[at];
        SCOPED_TRACE(c.name);
        if (!c.failsOnceOpen)
            printer.setAnswerFault(GetParam());
        auto* button = window.findChild<QAbstractButton*>(QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        std::size_t before = boxes.count();
        QStringList shownTexts;
        QString kept;
        dialogs.expect("*", [&](QDialog& dialog) {
            if (c.failsOnceOpen) {
                before = boxes.count();
                printer.setAnswerFault(GetParam());
            }
            if (c.act)
                c.act(dialog);
            if (c.keptField)
                kept = control<QLineEdit>(dialog, c.keptField)->text();
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                shownTexts << label->text();
            for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
                shownTexts << edit->text();
        });
        dialogs.run([button] { button->click(); });
        dialogs.clear();
        QStringList boxTexts;
        const auto shown = boxes.shown();
        for (std::size_t i = before; i < shown.size(); ++i) {
            // Noise taken for a value lets a direct action go on and confirm.
            if (!silent && shown[i].request.icon == QMessageBox::Information)
                continue;
            EXPECT_EQ(shown[i].request.icon, QMessageBox::Critical) << shown[i].request.text.toStdString();
            boxTexts << shown[i].request.text;
        }
        if (silent) {
            ASSERT_EQ(static_cast<std::size_t>(boxTexts.size()), c.silentBoxes.size())
                << boxTexts.join(" | ").toStdString();
            for (int i = 0; i < boxTexts.size(); ++i) {
                const QString expected = BoxText(c.silentBoxes[i], false);
                if (c.silentBoxes[i].namesFirst)
                    EXPECT_TRUE(boxTexts[i].startsWith(expected.chopped(1))) << boxTexts[i].toStdString();
                else
                    EXPECT_EQ(boxTexts[i].toStdString(), expected.toStdString());
            }
        } else {
            // Noise of an answer's length cannot always be told from a value;
            // what can is said, once for each read, as a read fault.
            EXPECT_LE(static_cast<std::size_t>(boxTexts.size()), c.silentBoxes.size());
            if (c.noiseTold) {
                QStringList expected;
                for (const ReadBox& box : c.silentBoxes)
                    expected << BoxText(box, true);
                EXPECT_EQ(boxTexts.join(" | ").toStdString(), expected.join(" | ").toStdString());
            }
        }
        if (c.keptField && (silent || c.noiseTold)) {
            EXPECT_EQ(kept, kTyped) << c.keptField;
            for (const QString& box : boxTexts)
                EXPECT_TRUE(box.startsWith(text("_Err_ReadData") + "\n") ||
                            box.startsWith(text("_Err_Receive") + "\n") || box == text("_Err_ReadData"))
                    << box.toStdString();
        }
        for (const QString& shownText : shownTexts + boxTexts)
            EXPECT_FALSE(ShowsAPlaceholder(shownText)) << shownText.toStdString();
        printer.setAnswerFault(Fault::None);
        windows.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Printers, ReadFaultsShow, testing::Values(Fault::Silent, Fault::RandomBytes),
                         [](const testing::TestParamInfo<Fault>& info) {
                             return info.param == Fault::Silent ? "Silent" : "Noisy";
                         });

} // namespace
