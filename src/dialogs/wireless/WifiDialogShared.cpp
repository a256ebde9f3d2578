/*
 * Runs the reads and writes of the Wi-Fi dialogs and moves values between printer replies, the
 * device record and the controls. A read run calls the caller's read and then its show; the Keep
 * functions store what was read in the record, and ShowWifiStateAndMode brings state and mode from
 * there to the combos. A write run goes check, collect, write, and stops at a failed check. Combos
 * are matched by text against tables in gZorvVar, which have to be filled first. The factory
 * restore opens the port itself and ends with a printer restart.
 */
#include "WifiDialogShared.h"

#include "AnsiText.h"
#include "ConstLang.h"
#include "ConstVar.h"
#include "DevNewPrt.h"
#include "DevicePort.h"
#include "DialogKit.h"
#include "FormHelpers.h"
#include "Global.h"
#include "GlobalVar.h"
#include "LangTextTable.h"
#include "MessageBoxes.h"
#include "ParamCodecs.h"
#include "SettingsFiles.h"
#include "TextField.h"
#include "TextHelpers.h"
#include "Waits.h"
#include "WifiItems.h"
#include "WifiTextCommands.h"
#include "ZorvVar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

constexpr int kRestoreSettleMs = 500;
constexpr int kTextFieldBytes = 32;

} // namespace

QString WifiConstText(QString TConstLangV::*field) {
    return gConstLang ? (*gConstLang).*field : QString();
}

bool WifiOnNetworkPort() {
    return gPortName.contains(QLatin1String("NET,"));
}

bool WifiPrinterReady() {
    TDevNewPrt* device = gZorvVar ? gZorvVar->Device.get() : nullptr;
    if (device && device->Prt)
        return true;
    // A missing device object gives false without a message, as there is nothing to open the port
    // with.
    if (device)
        device->OpenPortShowError();
    return false;
}

void RunWifiRead(QWidget* form, const std::vector<QWidget*>& portControls, const std::function<void()>& read,
                 const std::function<void()>& show) {
    if (!WifiPrinterReady())
        return;
    const BusyScope busy(form, portControls);
    try {
        read();
    } catch (...) {
        // The show runs while the controls are still disabled, and the exception then goes on to
        // the caller.
        show();
        throw;
    }
    show();
}

void RunWifiWrite(QWidget* form, const std::vector<QWidget*>& portControls,
                  const std::function<bool()>& check, const std::function<void()>& collect,
                  const std::function<void()>& write) {
    // The check runs before the controls are disabled because RefuseInput gives the focus only to
    // an enabled control; checked later, a refused edit among portControls would not get it.
    if (!WifiPrinterReady() || !check())
        return;
    const BusyScope busy(form, portControls);
    collect();
    write();
}

void CollectAddress(const WifiItem& item, const QLineEdit* edit, std::array<std::uint8_t, 4>& address) {
    if (const auto bytes = WifiItemBytes(item, edit->text().trimmed()))
        address = WifiAddressArray(*bytes);
}

void FillWifiOptionTables(int staModeValue, int apModeValue) {
    TZorvVar& z = *gZorvVar;
    const TConstVar& c = gConstVar ? *gConstVar : kConstVarValues;
    // "Wi-Fi state: On" reads as the state it is.
    z.WifiStateOnText = gOn;
    z.WifiStateOffText = gOff;
    z.WifiStateOptions = {{QString::number(c.WifiStateOn), QString::number(c.WifiStateOff)},
                          {z.WifiStateOnText, z.WifiStateOffText}};
    z.WifiModeStaText = WifiLangText("Lang_WifiModeCaptionSTA");
    z.WifiModeApText = WifiLangText("Lang_WifiModeCaptionAP");
    // Each value belongs to the text at the same position. Called with 1 and 2, the value 2 finds
    // the access point text; called with 2 and 1, it finds the station text.
    z.WifiModeOptions = {{QString::number(staModeValue), QString::number(apModeValue)},
                         {z.WifiModeStaText, z.WifiModeApText}};
    z.WifiDhcpOnText = gEnable;
    z.WifiDhcpOffText = gDisable;
    z.WifiDhcpOptions = {{QString::number(c.DhcpOn), QString::number(c.DhcpOff)},
                         {z.WifiDhcpOnText, z.WifiDhcpOffText}};
}

void FillWifiStatusTable(const QString& onlineText, const QString& offlineText) {
    const TConstVar& c = gConstVar ? *gConstVar : kConstVarValues;
    gZorvVar->WifiStaStatusOptions = {{QString::number(c.OnValue), QString::number(c.OffValue)},
                                      {onlineText, offlineText}};
}

bool ShowsText(const QComboBox* combo, const QString& text) {
    return combo->currentIndex() >= 0 && !text.isEmpty() && combo->currentText() == text;
}

void SelectQuietly(QComboBox* combo, const QString& text) {
    const QSignalBlocker quiet(combo);
    TZorvVar::SelectComboText(combo, text);
}

QString OptionText(std::span<const QString> values, std::span<const QString> texts, int value) {
    int found = 0;
    QString text;
    TZorvVar::ValueToText(QString::number(value), values, texts, found, text);
    return found == 1 ? text : QString();
}

std::optional<int> ListKeyShown(const QComboBox* combo, const KeyTextList& list) {
    int found = 0;
    QString key;
    ListValueToName(combo->currentText(), &list, found, key);
    if (combo->currentIndex() < 0 || found != 1)
        return std::nullopt;
    return key.toInt();
}

// The raw byte is kept beside the two values derived from it. 0 gives state 0 and mode 0, 2 gives
// state 1 and mode 2, and 5 gives state 1 and mode 0, which has no row in a table of modes 1 and
// 2.
void KeepWifiMode(TDevBasePrt& record, std::uint8_t mode) {
    record.DevDataRead.WifiMode = mode;
    record.WifiStateValue = mode != 0 ? 1 : 0;
    record.WifiModeValue = mode == 1 || mode == 2 ? mode : 0;
}

void ShowWifiStateAndMode(const TDevBasePrt& record, QComboBox* state, QWidget* modeLabel, QComboBox* mode,
                          QTabWidget* pages) {
    const TZorvVar& z = *gZorvVar;
    SelectQuietly(state, record.WifiStateValue == 1 ? z.WifiStateOnText : z.WifiStateOffText);
    FollowWifiState(state, modeLabel, mode, pages);
    // FollowWifiMode shows the pages whatever the state is, so the record has to carry a mode
    // without a table row while Wi-Fi is off; KeepWifiMode does this with 0.
    if (const QString text =
            OptionText(z.WifiModeOptions.Values, z.WifiModeOptions.Texts, record.WifiModeValue);
        !text.isEmpty()) {
        SelectQuietly(mode, text);
        FollowWifiMode(mode, pages);
    }
}

void FollowWifiState(const QComboBox* state, QWidget* modeLabel, QComboBox* mode, QTabWidget* pages) {
    const bool on = ShowsText(state, gZorvVar->WifiStateOnText);
    modeLabel->setVisible(on);
    mode->setVisible(on);
    pages->setVisible(on && mode->currentIndex() >= 0);
}

void FollowWifiMode(const QComboBox* mode, QTabWidget* pages) {
    const TZorvVar& z = *gZorvVar;
    const bool station = ShowsText(mode, z.WifiModeStaText);
    if (!station && !ShowsText(mode, z.WifiModeApText))
        return;
    // Visibility is set for both tabs before the index, so the page made current is one that is
    // shown: access point hides tab 0, shows tab 1 and selects 1.
    pages->setTabVisible(0, station);
    pages->setTabVisible(1, !station);
    pages->setCurrentIndex(station ? 0 : 1);
    pages->setVisible(true);
}

WifiApply KeepWifiText(QString TDevBasePrt::*field) {
    // The field pointer is copied into the handler, and Printer() is asked only when the reply
    // arrives, so the handler can be made before the read starts.
    return [field](const WifiReply& r) {
        if (r.read())
            Printer().*field = r.value.text();
    };
}

WifiApply KeepWifiAddress(QString TDevBasePrt::*text, std::array<std::uint8_t, 4> TDevData::*bytes,
                          QLineEdit* edit) {
    // The handler keeps the edit as a plain pointer, so the edit has to live until the handler's
    // last call.
    return [text, bytes, edit](const WifiReply& r) {
        if (!r.read())
            return;
        Printer().*text = r.value.text();
        if (bytes)
            Printer().DevDataRead.*bytes = WifiAddressArray(r.value.readBytes());
        if (edit)
            edit->setText(Printer().*text);
    };
}

void KeepApName(const WifiReply& r) {
    if (!r.read())
        return;
    Printer().ApSsidText = r.value.text();
    Printer().DevDataRead.ApSsid = Printer().ApSsidText;
}

void KeepApPassword(const WifiReply& r) {
    if (!r.read())
        return;
    Printer().ApPasswordText = r.value.text();
    // Unlike the name, the password goes into DevDataRead as ANSI bytes.
    Printer().DevDataRead.ApPassword = AnsiFromText(Printer().ApPasswordText);
}

void RestoreWifiFactorySettings(const std::function<bool(TDevNewPrt&)>& resetModule) {
    if (!WifiPrinterReady())
        return;
    TDevNewPrt& device = SelectedDevice();
    // Both conditions are needed to refuse: a printer with this protocol but without the feature
    // goes on to the reset. The test comes before the port is opened, so nothing is sent on a
    // refusal.
    if (device.Prt && device.Prt->CmdProtocol == kConstVarValues.CmdProtocolEsc &&
        gZorvVar->IsFtnSupported(QStringLiteral("FTNNo_WifiSet_0_RestoreFEsc"))) {
        gGlobalVar->ShowInfo(WifiConstText(&TConstLangV::Lang_RestoreFNEsc));
        return;
    }
    const DevicePortScope port(device);
    if (!port.isOpen())
        return;
    if (!resetModule(device)) {
        ShowMessage(gMSG_Title_Error, gErr_WriteData, QMessageBox::Critical);
        return;
    }
    // The module takes its defaults before the printer restarts.
    SleepMs(kRestoreSettleMs);
    device.ResetPrinter(false);
}

void RestoreWifiFactorySettings(const std::string& doName) {
    // A result of 0 from SendDoCmdEx counts as sent. The lambda holds doName by reference, which
    // is enough because it runs before this function returns.
    RestoreWifiFactorySettings(
        [&doName](TDevNewPrt& device) { return device.SendDoCmdEx(false, doName) == 0; });
}

bool IsWifiNameChar(QChar ch) {
    return ch.unicode() >= 32 && ch.unicode() <= 126 && ch != u',';
}

bool WifiTextFits(const QString& text, int maxChars) {
    if (text.size() > maxChars)
        return false;
    for (const QChar ch : text)
        if (!IsWifiNameChar(ch))
            return false;
    return true;
}

bool WifiFieldFits(const QString& text, int maxChars) {
    // The characters are tested first, so only plain ASCII reaches the encoder, one byte for each
    // character.
    return WifiTextFits(text, maxChars) &&
           EncodeFieldText(text, kTextFieldBytes, TextBytes::Ansi).has_value();
}

bool HoldsAddress(const QLineEdit* edit) {
    return ParseIpv4(edit->text().trimmed()).has_value();
}

void SetWifiTextField(QLineEdit* edit, int maxChars) {
    SetTextField(edit, maxChars, &IsWifiNameChar);
}

void SetWifiAddressField(QLineEdit* edit) {
    SetTextField(edit, kWifiTextIpMax, &IsWifiAddressChar);
}

bool RefuseInput(QWidget* focus, const QString& message) {
    // A null, hidden or disabled control is skipped and just the message appears. The constant
    // false lets a check return this call directly.
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus();
    ShowWarningBox(message);
    return false;
}

bool CheckPasswordLength(QLineEdit* edit, int minimum, int maximum) {
    // The length is that of the trimmed text: with a minimum of 8, seven characters between blanks
    // are refused, though the edit holds more.
    const QString password = edit->text().trimmed();
    if (password.isEmpty())
        return RefuseInput(edit, InputMessage(WifiConstText(&TConstLangV::Lang_Word_Pwd)));
    if (password.size() < minimum || password.size() > maximum)
        return RefuseInput(nullptr, LengthMessage(gLang_All_00010018_11, minimum, maximum));
    return true;
}

bool ShowsOneOf(const QComboBox* combo, const QString& first, const QString& second) {
    return ShowsText(combo, first) || ShowsText(combo, second);
}

QString SelectMessage(const QString& what) {
    return WifiConstText(&TConstLangV::Lang_PSelect) + WifiConstText(&TConstLangV::Lang_Word_Space) + what;
}

QString InputMessage(const QString& what) {
    return WifiConstText(&TConstLangV::Lang_PInput) + WifiConstText(&TConstLangV::Lang_Word_Space) + what;
}

QString InvalidIpMessage() {
    return WifiConstText(&TConstLangV::Lang_Word_InvalidIP) +
           WifiConstText(&TConstLangV::Lang_Word_Exclamation);
}

QString InvalidInputMessage(const QString& what) {
    return WifiLangText("Lang_All_00010001_11") +
           ReplaceFirst(WifiLangText("Lang_All_00010003_11"), QStringLiteral("{0}"), what);
}

QString LengthMessage(const QString& what, int minimum, int maximum) {
    // With 8 and 63, {1} becomes 8 and {2} becomes 63; each mark is replaced once, at its first
    // place.
    QString text = ReplaceFirst(WifiLangText("Lang_All_00010021_11"), QStringLiteral("{0}"), what);
    text = ReplaceFirst(text, QStringLiteral("{1}"), QString::number(minimum));
    return ReplaceFirst(text, QStringLiteral("{2}"), QString::number(maximum));
}

QString ValidChoiceMessage(const QString& what) {
    return ReplaceFirst(WifiLangText("Lang_All_00010014_11"), QStringLiteral("{0}"), what);
}
