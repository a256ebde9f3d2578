// The checks before a write, the collection of the values to write, and the
// scan list's part in the station authentication.
#include "FormWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365.h"

#include "AnsiText.h"
#include "CapabilityFlags.h"
#include "ConstLang.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ParamCodecs.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "WifiControls.h"
#include "WifiRecord.h"
#include "WirelessMessages.h"
#include "ZorvVar.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

// Every text value travels in a zero-padded field of this many bytes.
constexpr int kTextField = 32;

// List rows pair a mode number (the name) with the text the combo shows (the value), so this goes
// from shown text back to the mode. The result is nullopt when the text matches no row; callers
// use that both as a validity test and as the source of the number they write.
std::optional<QString> RowName(const KeyTextList& list, const QString& value) {
    int found = 0;
    QString name;
    ListValueToName(value, &list, found, name);
    return found ? std::optional<QString>(name) : std::nullopt;
}

std::array<std::uint8_t, 4> AddressBytes(const QString& text, bool firstOctetFirst) {
    std::array<std::uint8_t, 4> bytes{};
    if (const auto encoded = EncodeIpv4(text.trimmed(), !firstOctetFirst))
        std::copy(encoded->begin(), encoded->end(), bytes.begin());
    return bytes;
}

} // namespace

// A trial encoding, whose result is thrown away. The limit counts bytes, not characters: a UTF-8
// name of 11 characters at three bytes each needs 33 and is refused. The utf8 choice must match
// the encoding sendKeys uses for the same value.
bool TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::checkField(const QString& text, bool utf8,
                                                                 const QString& what, QWidget* control) {
    if (EncodeFieldText(text, kTextField, utf8 ? TextBytes::Utf8 : TextBytes::Ansi))
        return true;
    return RefuseInput(control, FieldTooLongMessage(what, kTextField));
}

// The field test runs only after the length test has passed, and on the trimmed text, since that
// is what CollectWifiSetting stores.
bool TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::checkPassword(QLineEdit* edit, int minLength,
                                                                    int maxLength) {
    return CheckPasswordLength(edit, minLength, maxLength) &&
           checkField(edit->text().trimmed(), false, gConstLang->Lang_Word_Pwd, edit);
}

// Shared by checkAccessPoint and sendKeys, so that a password is checked exactly when it is sent.
// A choice counts against the password only if the model can write that setting; what a control
// shows for an unwritable one is ignored.
bool TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::ApPasswordWanted() const {
    const bool notNeeded =
        ApPwdNeededWritable && cmbWifiAP_PwdNeeded->currentText() == gConstLang->Lang_NeededN;
    const bool open = ApAuthWritable && cmbWifiApWifiAuth->currentText() == GetWifiApAuthText0();
    return !notNeeded && !open;
}

// Stops at the first refused field. The last step sends every mode text but the access-point one
// to the station check, while CollectWifiSetting treats every text but the station one as access
// point; the two agree only as long as the mode options hold just these two.
bool TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::CheckInput() {
    int found = 0;
    QString value;
    TZorvVar::TextToValue(cmbWifiState->currentText(), gZorvVar->WifiStateOptions.Values,
                          gZorvVar->WifiStateOptions.Texts, found, value);
    if (!found)
        return RefuseInput(cmbWifiState, SelectMessage(gConstLang->Lang_WifiState));
    // Switched off, nothing else on the form matters: the write then sends mode 0 and no further
    // key.
    if (cmbWifiState->currentText() == gZorvVar->WifiStateOffText)
        return true;
    TZorvVar::TextToValue(cmbWifiMode->currentText(), gZorvVar->WifiModeOptions.Values,
                          gZorvVar->WifiModeOptions.Texts, found, value);
    if (!found)
        return RefuseInput(cmbWifiMode, SelectMessage(gConstLang->Lang_WifiMode));
    return cmbWifiMode->currentText() == gZorvVar->WifiModeApText ? checkAccessPoint() : checkStation();
}

bool TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::checkAccessPoint() {
    const QString name = txtWifiAP_WifiName->text().trimmed();
    if (name.isEmpty())
        return RefuseInput(txtWifiAP_WifiName, InputMessage(gConstLang->Lang_WifiName));
    // The access-point name goes out as ANSI, unlike the station name, so it is measured in that
    // encoding.
    if (!checkField(name, false, gConstLang->Lang_WifiName, txtWifiAP_WifiName))
        return false;
    int found = 0;
    QString value;
    // The lookup runs on every model, but a missing choice is refused only where the setting can
    // be written.
    TZorvVar::TextToValue(cmbWifiAP_PwdNeeded->currentText(), gZorvVar->PasswordNeededOptions.ValuesA,
                          gZorvVar->PasswordNeededOptions.Texts, found, value);
    if (ApPwdNeededWritable && !found)
        return RefuseInput(cmbWifiAP_PwdNeeded, SelectMessage(gConstLang->Lang_PwdNeeded));
    // Checked without any capability flag, because sendKeys sends this address on every
    // access-point write.
    if (!HoldsAddress(edtWifiAP_Ip))
        return RefuseInput(edtWifiAP_Ip, InvalidIpMessage());
    if (ApAuthWritable && !RowName(ApAuthList, cmbWifiApWifiAuth->currentText()))
        return RefuseInput(nullptr, ValidChoiceMessage(gLang_All_00210187_11));
    return !ApPasswordWanted() || checkPassword(edtWifiAP_Pwd, GetWifiApPwdMinLen(1), ApPwdMaxLen);
}

bool TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::checkStation() {
    const QString name = cmbWifiSTA_WifiName->currentText().trimmed();
    if (name.isEmpty())
        return RefuseInput(cmbWifiSTA_WifiName, InputMessage(gConstLang->Lang_WifiName));
    if (!checkField(name, true, gConstLang->Lang_WifiName, cmbWifiSTA_WifiName))
        return false;
    int found = 0;
    QString value;
    TZorvVar::TextToValue(cmbWifiSTA_DHCP->currentText(), gZorvVar->WifiDhcpOptions.Values,
                          gZorvVar->WifiDhcpOptions.Texts, found, value);
    if (DhcpWritable && !found)
        return RefuseInput(cmbWifiSTA_DHCP, SelectMessage(gConstLang->Lang_WifiDHCP));
    // The addresses and the authentication matter for a fixed address only;
    // the password is checked whatever the DHCP choice.
    if (cmbWifiSTA_DHCP->currentText() == gZorvVar->WifiDhcpOffText) {
        if (StaIpWritable && !HoldsAddress(edtWifiSTA_Ip))
            return RefuseInput(edtWifiSTA_Ip, InvalidIpMessage());
        if (WifiStaHasGateway && !HoldsAddress(edtWifiSTA_DefGateway))
            return RefuseInput(edtWifiSTA_DefGateway, InvalidInputMessage(gLang_Pos_00010081_12));
        if (StaAuthWritable && !RowName(StaAuthList, cmbWifiStaWifiAuth->currentText()))
            return RefuseInput(nullptr, ValidChoiceMessage(gLang_All_00210187_11));
    }
    // An open network needs no password check, but only if the model can write the authentication;
    // otherwise the shown mode would not reach the printer and the password is checked as usual.
    const bool open = StaAuthWritable && cmbWifiStaWifiAuth->currentText() == GetWifiAuthText0();
    return open || checkPassword(edtWifiSTA_Pwd, GetWifiStaPwdMinLen(1), StaPwdMaxLen);
}

// Fills only the part of the write record that belongs to the chosen state and mode; the rest
// keeps older values. That is harmless only because sendKeys branches on the same combo texts and
// sends just the part filled here.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::CollectWifiSetting() {
    TDevData& data = Printer().DevDataWrite;
    const bool addrFirstOctet = IsFeatureModelListed(FtnListWifiAddrLayout);
    if (cmbWifiState->currentText() != gZorvVar->WifiStateOnText) {
        data.WifiMode = 0;
        return;
    }
    if (cmbWifiMode->currentText() != gZorvVar->WifiModeStaText) {
        data.WifiMode = ModeValue(false);
        data.ApSsid = txtWifiAP_WifiName->text().trimmed();
        data.ApPwdNeeded = cmbWifiAP_PwdNeeded->currentText() == gConstLang->Lang_NeededY ? 1 : 0;
        data.ApIp = AddressBytes(edtWifiAP_Ip->text(), addrFirstOctet);
        // Without a writable setting or a matching row the record keeps its earlier mode. sendKeys
        // repeats both conditions before it sends the key, so a change here must be made there
        // too.
        if (const auto mode = GetApAuthValue(); ApAuthWritable && mode)
            data.ApAuth = static_cast<std::uint8_t>(mode->toInt());
        data.ApPassword = AnsiFromText(edtWifiAP_Pwd->text().trimmed());
        return;
    }
    data.WifiMode = ModeValue(true);
    // Kept outside the record as Unicode; sendKeys turns it into UTF-8. The other texts end up as
    // ANSI.
    staSsidToWrite_ = cmbWifiSTA_WifiName->currentText().trimmed();
    data.StaDhcp = cmbWifiSTA_DHCP->currentText() == gZorvVar->WifiDhcpOnText ? 1 : 0;
    if (StaIpWritable)
        data.StaIp = AddressBytes(edtWifiSTA_Ip->text(), addrFirstOctet);
    // The gateway takes its byte order from a different model list than the addresses. readValues
    // makes the same split, and both must change together or a gateway would read back reversed.
    if (WifiStaHasGateway)
        data.StaGateway =
            AddressBytes(edtWifiSTA_DefGateway->text(), IsFeatureModelListed(FtnListWifiIpLayout));
    if (const auto mode = GetStaAuthValue(); StaAuthWritable && mode)
        data.StaAuth = static_cast<std::uint8_t>(mode->toInt());
    data.StaPassword = AnsiFromText(edtWifiSTA_Pwd->text().trimmed());
}

// ---- the scan list ---------------------------------------------------------------

std::optional<QString>
TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::FindScannedAuth(const QString& ssid) const {
    return ScanList.FindAuth(ssid);
}

// Looks in the result of the last successful scan, so it is false for every name until a scan has
// filled the list.
bool TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::IsScannedSsid() const {
    return FindScannedAuth(cmbWifiSTA_WifiName->currentText()).has_value();
}

// Leaves the authentication combo alone when the name was not scanned or its mode has no row in
// the station list.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::SelectScannedAuth() {
    const std::optional<QString> mode = FindScannedAuth(cmbWifiSTA_WifiName->currentText());
    if (!mode)
        return;
    int found = 0;
    QString row;
    ListNameToValue(*mode, &StaAuthList, found, row);
    if (found)
        SelectComboItem(cmbWifiStaWifiAuth, row);
}

std::optional<QString> TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::GetStaAuthValue() const {
    // The list shows the scanned network's mode once it is chosen; what the
    // user then picks is what goes to the printer.
    if (const auto chosen = RowName(StaAuthList, cmbWifiStaWifiAuth->currentText()))
        return chosen;
    // Reached when the combo shows no row of the list. The scanned mode then stands in; for a
    // network that was not scanned the result is nullopt and no authentication key is sent.
    return FindScannedAuth(cmbWifiSTA_WifiName->currentText());
}

// There is no scan to fall back on here: a text outside the list gives nullopt, and the
// authentication key is left out of the write.
std::optional<QString> TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::GetApAuthValue() const {
    return RowName(ApAuthList, cmbWifiApWifiAuth->currentText());
}
