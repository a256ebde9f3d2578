// The input check of the full Wi-Fi dialog's pages: everything that will be
// written is checked before the first byte goes out. It stops at the first
// failure, puts the focus where the user has to act and says why.
#include "FormWifiSetting_Mobile_2.h"

#include "ConstLang.h"
#include "FormHelpers.h"
#include "GlobalVar.h"
#include "LangTextTable.h"
#include "MessageBoxes.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "WifiControls.h"
#include "WifiFullFeatures.h"
#include "WirelessMessages.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// Tests on optional rows are tied to the model's support flags, so a row the printer lacks cannot
// block the write. The conditions follow those that makeItems gives the station items: when a key
// can go out there, its control has to be tested here.
bool TfrmWifiSetting_Mobile_2::checkStation() {
    const TZorvVar& z = *gZorvVar;
    const WifiFullSupport& s = support_;
    const QString wifiName = WifiConstText(&TConstLangV::Lang_WifiName);
    const QString name = txtWifiSTA_WifiName->text();
    // Trimming serves the empty test alone: three spaces are refused, but " abc" is measured and
    // later collected with its leading space, since a space can be part of a network name.
    if (name.trimmed().isEmpty())
        return RefuseInput(txtWifiSTA_WifiName, InputMessage(wifiName));
    if (!WifiFieldFits(name, GetWifiStaNameMaxLen(31)))
        return RefuseInput(txtWifiSTA_WifiName, InvalidInputMessage(wifiName));
    // writeStation falls back to port 0 when portNumber() has no value, so an unusable entry has
    // to be stopped here.
    if (s.portModel && !portNumber())
        return RefuseInput(editPort, InvalidInputMessage(LangText("Lang_Port")));
    if (s.dhcp && !ShowsOneOf(cmbWifiSTA_DHCP, z.WifiDhcpOnText, z.WifiDhcpOffText))
        return RefuseInput(cmbWifiSTA_DHCP, SelectMessage(WifiConstText(&TConstLangV::Lang_WifiDHCP)));
    // With DHCP on, the address items are not written, so old or half-typed addresses in those
    // boxes must not stop the user.
    if (dhcpOff()) {
        if (s.staIp && !HoldsAddress(edtWifiSTA_Ip))
            return RefuseInput(edtWifiSTA_Ip, InvalidIpMessage());
        if (s.subMask && !HoldsAddress(edtWifiSTA_SubMask))
            return RefuseInput(edtWifiSTA_SubMask, InvalidInputMessage(gLang_Pos_00010080_12));
        if (s.gateway && !HoldsAddress(edtWifiSTA_DefGateway))
            return RefuseInput(edtWifiSTA_DefGateway, InvalidInputMessage(gLang_Pos_00010081_12));
        // The DNS server may stay empty: it is then left as the printer has it.
        if (s.eapByModel && !edtDNS->text().trimmed().isEmpty() && !HoldsAddress(edtDNS))
            return RefuseInput(edtDNS, InvalidInputMessage(LangText("lblDNS")));
    }
    // A choice without a key in StaAuthList would otherwise drop out of the write unnoticed,
    // because the item's write condition makes the same lookup.
    if (s.staAuth && !ListKeyShown(cmbWifiStaWifiAuth, StaAuthList)) {
        ShowWarningBox(ValidChoiceMessage(gLang_All_00210187_11));
        return false;
    }
    if (staPasswordRequired()) {
        if (!CheckPasswordLength(edtWifiSTA_Pwd, GetWifiStaPwdMinLen(1), StaPwdMaxLen))
            return false;
        // The trimmed text is measured because CollectWifiSetting trims the password before it is
        // written.
        if (!WifiFieldFits(edtWifiSTA_Pwd->text().trimmed(), StaPwdMaxLen))
            return RefuseInput(edtWifiSTA_Pwd, InvalidInputMessage(gLang_All_00010018_11));
    }
    if (s.roam && cmbWifiSTA_RoamTrigger->currentIndex() < 0) {
        ShowWarningBox(ValidChoiceMessage(lblWifiSTA_RoamTrigger->text()));
        return false;
    }
    return true;
}

bool TfrmWifiSetting_Mobile_2::checkAccessPoint() {
    const WifiFullSupport& s = support_;
    const QString wifiName = WifiConstText(&TConstLangV::Lang_WifiName);
    const QString name = txtWifiAP_WifiName->text();
    if (name.trimmed().isEmpty())
        return RefuseInput(txtWifiAP_WifiName, InputMessage(wifiName));
    if (!WifiFieldFits(name, GetWifiApNameMaxLen(31)))
        return RefuseInput(txtWifiAP_WifiName, InvalidInputMessage(wifiName));
    if (s.apPwdNeeded && !ShowsOneOf(cmbWifiAP_PwdNeeded, WifiConstText(&TConstLangV::Lang_NeededY),
                                     WifiConstText(&TConstLangV::Lang_NeededN)))
        return RefuseInput(cmbWifiAP_PwdNeeded, SelectMessage(WifiConstText(&TConstLangV::Lang_PwdNeeded)));
    // The access point has no DHCP case: its address goes out with each access-point write, so it
    // is tested without a condition.
    if (!HoldsAddress(edtWifiAP_Ip))
        return RefuseInput(edtWifiAP_Ip, InvalidIpMessage());
    if (s.apAuth && !ListKeyShown(cmbWifiApWifiAuth, ApAuthList)) {
        ShowWarningBox(ValidChoiceMessage(gLang_All_00210187_11));
        return false;
    }
    // The same condition decides whether the password item is written, so a leftover password that
    // will not be sent is not tested.
    if (apPasswordRequired()) {
        if (!CheckPasswordLength(edtWifiAP_Pwd, GetWifiApPwdMinLen(1), ApPwdMaxLen))
            return false;
        if (!WifiFieldFits(edtWifiAP_Pwd->text().trimmed(), ApPwdMaxLen))
            return RefuseInput(edtWifiAP_Pwd, InvalidInputMessage(gLang_All_00010018_11));
    }
    return true;
}
