// The exchanges of the full Wi-Fi dialog with the printer: the read of its
// item table into the device record and the controls, the record shown, the
// controls collected into the values to write, the station and access-point
// writes (with the hand-over to the certificate dialog for EAP), and the
// factory restore. Everything goes through the device object on a port held
// for the one exchange.
#include "FormWifiSetting_Mobile_2.h"
#include "SelectedDevice.h"

#include "AnsiText.h"
#include "CapabilityFlags.h"
#include "CertificateHandOver.h"
#include "CmdText.h"
#include "CodedCombo.h"
#include "ConstLang.h"
#include "DevNewPrt.h"
#include "DeviceKeyWrites.h"
#include "DialogFactory.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PortSession.h"
#include "PrinterCmd.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "WifiControls.h"
#include "WifiFullFeatures.h"
#include "WifiPortUse.h"
#include "WifiRecord.h"
#include "WirelessMessages.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

constexpr std::uint16_t kKeyMode = 120, kKeyAuth = 121, kKeyApPassword = 123, kKeyStaPassword = 125;
constexpr std::uint16_t kKeyPort = 136, kKeyMac = 113;
// writeStation sends one of these two on key 121 when the model offers no list of authentication
// modes; apNeededRead uses the first to set the no-password box from the printer's answer.
constexpr std::uint8_t kAuthOpen = 0, kAuthWithPassword = 8;
constexpr std::uint8_t kNoEapType = 255;

// The roam trigger is a signed number in one byte: -70 travels as 186 (256 - 70) and has to come
// back as -70.
const ParamFormat kSignedByte{ParamCodec::Signed, 1};
const ParamFormat kWord{ParamCodec::Unsigned, 2};

} // namespace

// ---- the items --------------------------------------------------------------------------

std::vector<WifiItem> TfrmWifiSetting_Mobile_2::makeItems() {
    using T = TfrmWifiSetting_Mobile_2;
    // The items stay in use after this method returns, so their functions hold a copy of the
    // support flags and not a reference to this local. Support is thus fixed when the table is
    // made: support_ has to be filled first, and a later change to it would not reach these
    // copies.
    const WifiFullSupport s = support_;
    const auto station = [this] { return wifiOn() && stationMode(); };
    const auto accessPoint = [this] { return wifiOn() && !stationMode(); };
    // DHCP off is not enough: the model must also have the DHCP setting. Without it, the station
    // address, mask, gateway and DNS items are left out of the write.
    const auto staticAddress = [this, station, s] { return station() && dhcpOff() && s.dhcp; };
    const auto when = [](bool supported) { return [supported] { return supported; }; };
    const auto on = [this](void (T::*handler)(const WifiReply&)) {
        return [this, handler](const WifiReply& r) { (this->*handler)(r); };
    };
    const auto keepByte = [](std::uint8_t TDevData::*field) {
        return [field](const WifiReply& r) { Printer().DevDataRead.*field = r.byte(); };
    };
    const auto onStation = [](const QWidget* label) { return WifiItemName(label, WifiPage::Station); };
    const auto onAccessPoint = [](const QWidget* label) {
        return WifiItemName(label, WifiPage::AccessPoint);
    };

    // ItemId doubles as the index, and its order is the order of the read. The size comes from the
    // last name, VersionItem = 21, giving 22 entries; an item added after it would lie outside the
    // vector unless this line changes too.
    std::vector<WifiItem> items(VersionItem + 1);
    items[ModeItem] = {.name = "state and mode",
                       .key = kKeyMode,
                       .format = kWifiByte,
                       .caption = WifiItemName(lblWifiState),
                       .apply = on(&T::modeRead)};
    items[StaNameItem] = {.name = "station name",
                          .key = 124,
                          .format = kWifiText,
                          .waitMs = 100,
                          .netWaitMs = 500,
                          .control = "txtWifiSTA_WifiName",
                          .caption = onStation(lblWifiSTA_WifiName),
                          .writes = station};
    // Comes before the address query, whose condition looks at the status this reply puts in
    // cmbSTAStatus.
    items[StatusItem] = {.name = "connection status",
                         .query = WifiQuery::CmdGetVal,
                         .queryName = "\"wifi_status\"",
                         .netWaitMs = 100,
                         .caption = WifiItemName(lblWifiStatus),
                         .reads = when(s.proModel),
                         .apply = on(&T::statusRead)};
    items[EapTypeItem] = {.name = "EAP type",
                          .key = 159,
                          .format = kWifiByte,
                          .caption = WifiItemName(lblType),
                          .reads = when(s.eapByCaption),
                          .writes = [s, station] { return station() && s.eapByCaption; },
                          .apply = on(&T::eapTypeRead)};
    // Shares key 113 with MacItem but is read as 6 bytes instead of 8. It has to follow ModeItem,
    // because topMacRead formats the address by the mode held in the record.
    items[TopMacItem] = {.name = "MAC address",
                         .key = kKeyMac,
                         .format = {ParamCodec::Hex, 6},
                         .waitMs = 100,
                         .netWaitMs = 500,
                         .caption = WifiItemName(lblMAC),
                         .reads = when(s.proModel),
                         .apply = on(&T::topMacRead)};
    items[DhcpItem] = {.name = "DHCP",
                       .key = 130,
                       .format = kWifiByte,
                       .waitMs = 100,
                       .netWaitMs = 500,
                       .caption = WifiItemName(lblWifiSTA_DHCP),
                       .reads = when(s.dhcp),
                       .writes = [s, station] { return station() && s.dhcp; },
                       .apply = on(&T::dhcpRead)};
    // Asked of a printer online with DHCP; what it answers is not shown.
    items[StaIpQueryItem] = {.name = "station address query",
                             .query = WifiQuery::CmdGetValText,
                             .queryName = "\"wifi_ip\"",
                             .waitMs = 100,
                             .reads =
                                 [this] {
                                     // StaDhcpValue may still hold 1 from an earlier read. When
                                     // this read got no DHCP answer, dhcpUnread_ is still true and
                                     // keeps that old 1 from triggering the query.
                                     return !dhcpUnread_ && Printer().StaDhcpValue == 1 &&
                                            ShowsText(cmbSTAStatus, OnlineText);
                                 },
                             .onFailure = WifiReadFailure::Quiet};
    items[DnsItem] = {.name = "DNS server",
                      .key = 158,
                      .format = WifiAddressFormat(false),
                      .waitMs = 100,
                      .control = "edtDNS",
                      .caption = WifiItemName(lblDNS),
                      .reads = when(s.eapByModel),
                      .writes = [this, s, staticAddress] {
                          return staticAddress() && s.eapByModel && !edtDNS->text().trimmed().isEmpty();
                      }};
    items[StaIpItem] = {.name = "station address",
                        .key = 129,
                        .format = WifiAddressFormat(s.addrNetOrder),
                        .waitMs = 100,
                        .caption = onStation(lblWifiSTA_Ip),
                        .reads = when(s.staIp),
                        .writes = [s, staticAddress] { return staticAddress() && s.staIp; },
                        .apply = KeepWifiAddress(&TDevBasePrt::StaIpText, &TDevData::StaIp, edtWifiSTA_Ip)};
    // A mask read in network order is shown but not kept as read.
    items[MaskItem] = {.name = "subnet mask",
                       .key = 134,
                       .format = WifiAddressFormat(s.maskNetOrder),
                       .waitMs = 300,
                       .caption = WifiItemName(lblWifiSTA_SubMask),
                       .reads = when(s.subMask),
                       .writes = [s, staticAddress] { return staticAddress() && s.subMask; },
                       .apply = KeepWifiAddress(&TDevBasePrt::StaMaskText,
                                                s.maskNetOrder ? nullptr : &TDevData::StaMask,
                                                edtWifiSTA_SubMask)};
    items[GatewayItem] = {
        .name = "default gateway",
        .key = 133,
        .format = WifiAddressFormat(s.gatewayNetOrder),
        .waitMs = 100,
        .caption = WifiItemName(txtTip1_WifiSTA_DefGateway),
        .reads = when(s.gateway),
        .writes = [s, staticAddress] { return staticAddress() && s.gateway; },
        .apply = KeepWifiAddress(&TDevBasePrt::StaGatewayText, &TDevData::StaGateway, edtWifiSTA_DefGateway)};
    items[StaAuthItem] = {.name = "station authentication",
                          .key = kKeyAuth,
                          .format = kWifiByte,
                          .caption = onStation(lblWifiStaWifiAuth),
                          .reads = when(s.staAuth),
                          .writes =
                              [this, s, station] {
                                  // Without a key for the shown choice, CollectWifiSetting leaves
                                  // StaAuth in the write record untouched, so sending the item
                                  // would send an older value.
                                  return station() && s.staAuth &&
                                         ListKeyShown(cmbWifiStaWifiAuth, StaAuthList);
                              },
                          .apply = keepByte(&TDevData::StaAuth)};
    // Has no write condition here: writeStation sends this key itself, since whether it goes out
    // depends on the EAP type and on what the certificate dialog has already sent.
    items[StaPwdItem] = {.name = "station password",
                         .key = kKeyStaPassword,
                         .format = kWifiText,
                         .waitMs = 100,
                         .caption = onStation(lblWifiSTA_Pwd),
                         .apply = KeepWifiText(&TDevBasePrt::StaPasswordText)};
    items[RoamItem] = {
        .name = "roam trigger",
        .key = 151,
        .format = kSignedByte,
        .caption = WifiItemName(lblWifiSTA_RoamTrigger),
        .reads = when(s.roam),
        .writes = [this, s,
                   station] { return station() && s.roam && cmbWifiSTA_RoamTrigger->currentIndex() >= 0; },
        .apply =
            [](const WifiReply& r) { Printer().StaRoamTriggerValue = static_cast<std::int8_t>(r.byte()); }};
    items[ApNameItem] = {.name = "access point name",
                         .key = 122,
                         .format = kWifiText,
                         .waitMs = 100,
                         .caption = onAccessPoint(lblWifiAP_WifiName),
                         .writes = accessPoint,
                         .apply = KeepApName};
    // Asked without a support condition, because models with no station authentication list also
    // need the answer: apNeededRead sets the no-password box from it. Key 121 is shared with the
    // two authentication items, so one read can ask for it three times and keep the answer in
    // three different fields.
    items[ApNeededItem] = {.name = "password needed",
                           .key = kKeyAuth,
                           .format = kWifiByte,
                           .caption = WifiItemName(lblWifiAP_PwdNeeded),
                           .writes = accessPoint,
                           .apply = on(&T::apNeededRead)};
    items[ApIpItem] = {.name = "access point address",
                       .key = 128,
                       .format = WifiAddressFormat(s.addrNetOrder),
                       .waitMs = 100,
                       .caption = onAccessPoint(lblWifiAP_Ip),
                       .writes = accessPoint,
                       .apply = KeepWifiAddress(&TDevBasePrt::ApIpText, &TDevData::ApIp, nullptr)};
    // Uses the same key as ApNeededItem. writeAccessPoint sends this one second, so where both go
    // out the chosen authentication mode is the last value the printer gets for key 121.
    items[ApAuthItem] = {.name = "access point authentication",
                         .key = kKeyAuth,
                         .format = kWifiByte,
                         .caption = onAccessPoint(lblWifiApWifiAuth),
                         .reads = when(s.apAuth),
                         .writes =
                             [this, s, accessPoint] {
                                 return accessPoint() && s.apAuth &&
                                        ListKeyShown(cmbWifiApWifiAuth, ApAuthList);
                             },
                         .apply = keepByte(&TDevData::ApAuth)};
    items[ApPwdItem] = {.name = "access point password",
                        .key = kKeyApPassword,
                        .format = kWifiText,
                        .waitMs = 100,
                        .caption = onAccessPoint(lblWifiAP_Pwd),
                        .writes = [this, accessPoint] { return accessPoint() && apPasswordRequired(); },
                        .apply = KeepApPassword};
    items[MacItem] = {
        .name = "module MAC address",
        .key = kKeyMac,
        .format = {ParamCodec::Hex, 8},
        .waitMs = 100,
        .caption = WifiItemName(lblWifiMac),
        .reads = when(s.mac),
        .apply = [](const WifiReply& r) { Printer().WifiMacText = WifiModuleMacText(r.value.readBytes()); }};
    // Two bytes, which writeStation sends low byte first: port 9100 is 0x238C and goes out as
    // 0x8C, 0x23. The reply goes straight into the box and not into the record, so ShowWifiSetting
    // has nothing to do for it.
    items[PortItem] = {.name = "network port",
                       .key = kKeyPort,
                       .format = kWord,
                       .control = "editPort",
                       .caption = WifiItemName(lblPort),
                       .reads = when(s.portModel),
                       .writes = [s, station] { return station() && s.portModel; },
                       .apply = [this](const WifiReply& r) { editPort->setText(r.value.text()); }};
    items[VersionItem] = {.name = "module version",
                          .query = WifiQuery::DeviceGetVal,
                          .queryName = "\"wifi_version\"",
                          .caption = WifiItemName(txtlbl_WifiProgramVer),
                          .reads = when(s.version),
                          .apply = [](const WifiReply& r) { Printer().WifiVersionText = r.text; }};
    return items;
}

// ---- what the replies change ------------------------------------------------------------

void TfrmWifiSetting_Mobile_2::modeRead(const WifiReply& r) {
    KeepWifiMode(Printer(), r.byte());
    ShowWifiStateAndMode(Printer(), cmbWifiState, lblWifiMode, cmbWifiMode, PagecA);
}

void TfrmWifiSetting_Mobile_2::statusRead(const WifiReply& r) {
    const auto& options = gZorvVar->WifiStaStatusOptions;
    int found = 0;
    QString text;
    TZorvVar::ValueToText(r.text, options.Values, options.Texts, found, text);
    if (found == 1)
        SelectQuietly(cmbSTAStatus, text);
}

void TfrmWifiSetting_Mobile_2::eapTypeRead(const WifiReply& r) {
    const QSignalBlocker block(cmdType);
    CodedCombo::of(cmdType)->show(QString::number(r.byte()));
}

void TfrmWifiSetting_Mobile_2::topMacRead(const WifiReply& r) {
    lblMacValue->setText(TopLineMacText(r.value.readBytes(), Printer().WifiModeValue));
}

// Clears the flag that holds back the address query, then reduces the byte to on or off: 1 stays
// 1, while 0, 2 or 255 become 0. Record and combo are filled from the reduced value, so they
// agree.
void TfrmWifiSetting_Mobile_2::dhcpRead(const WifiReply& r) {
    dhcpUnread_ = false;
    TDevBasePrt& rec = Printer();
    rec.StaDhcpValue = r.byte() == 1 ? 1 : 0;
    rec.DevDataRead.StaDhcp = static_cast<std::uint8_t>(rec.StaDhcpValue);
    const auto& dhcp = gZorvVar->WifiDhcpOptions;
    if (const QString text = OptionText(dhcp.Values, dhcp.Texts, rec.StaDhcpValue); !text.isEmpty())
        SelectQuietly(cmbWifiSTA_DHCP, text);
    cmbWifiSTA_DHCPChange();
}

void TfrmWifiSetting_Mobile_2::apNeededRead(const WifiReply& r) {
    const std::uint8_t value = r.byte();
    // Models without a station authentication list show an open network by a check box. A value of
    // 0 ticks it and any other clears it; this uses the raw byte, before the range below is
    // applied.
    if (!support_.staAuth) {
        chkShowPwd->setChecked(value == kAuthOpen);
        chkShowPwdClick();
    }
    // Keeps 1 to 3 and takes the rest as no password needed: 2 stays 2, 8 becomes 0.
    Printer().ApPwdNeededValue = value >= 1 && value <= 3 ? value : 0;
    Printer().DevDataRead.ApPwdNeeded = static_cast<std::uint8_t>(Printer().ApPwdNeededValue);
}

// ---- read and show ------------------------------------------------------------------------

void TfrmWifiSetting_Mobile_2::ReadWifiSetting() {
    // The flag starts as true just where DHCP is supported. On other models no DHCP reply would
    // come to clear it, and the address query would be blocked for good. came_ keeps the result of
    // the read for ShowWifiSetting.
    came_ = ReadWifiItems(items_, this, [this] {
        CmdClearInput();
        dhcpUnread_ = support_.dhcp;
    });
}

// Runs after ReadWifiSetting and fills a control from the record if its item came in that read;
// otherwise the control keeps its content and no older record value is passed off as new. State,
// mode, DHCP, EAP type and port are missing here, as their replies already went to the controls.
void TfrmWifiSetting_Mobile_2::ShowWifiSetting() {
    const TDevBasePrt& rec = Printer();
    const auto showAuth = [](QComboBox* combo, const KeyTextList& list, std::uint8_t key, bool& eventsOn) {
        int found = 0;
        QString text;
        ListNameToValue(QString::number(key), &list, found, text);
        if (found != 1)
            return false;
        // The flag refers to the member for this combo and is off during the selection, so its
        // change handler can tell a value being shown from a choice by the user. The callers
        // update the password row themselves afterwards.
        eventsOn = false;
        SelectComboItem(combo, text);
        eventsOn = true;
        return true;
    };
    if (came(StaAuthItem) &&
        showAuth(cmbWifiStaWifiAuth, StaAuthList, rec.DevDataRead.StaAuth, StaAuthEventsOn))
        UpdateStaPasswordVisible();
    showIfCame(StaPwdItem, edtWifiSTA_Pwd, rec.StaPasswordText);
    if (came(RoamItem)) {
        const QSignalBlocker block(cmbWifiSTA_RoamTrigger);
        CodedCombo::of(cmbWifiSTA_RoamTrigger)->show(QString::number(rec.StaRoamTriggerValue));
    }
    showIfCame(ApNameItem, txtWifiAP_WifiName, rec.ApSsidText);
    if (support_.apPwdNeeded && came(ApNeededItem)) {
        // needed2 picks the table here and the value in CollectWifiSetting (2 with it, 3 without),
        // so reading and writing follow the same numbering.
        const auto& needed = gZorvVar->PasswordNeededOptions;
        if (const QString text = OptionText(support_.needed2 ? needed.ValuesB : needed.ValuesC, needed.Texts,
                                            rec.ApPwdNeededValue);
            !text.isEmpty())
            SelectQuietly(cmbWifiAP_PwdNeeded, text);
        cmbWifiAP_PwdNeededChange();
    }
    if (came(ApAuthItem) && showAuth(cmbWifiApWifiAuth, ApAuthList, rec.DevDataRead.ApAuth, ApAuthEventsOn))
        UpdateApPasswordVisible();
    showIfCame(ApIpItem, edtWifiAP_Ip, rec.ApIpText);
    showIfCame(ApPwdItem, edtWifiAP_Pwd, rec.ApPasswordText);
    showIfCame(MacItem, txtWifiMac, rec.WifiMacText);
    showIfCame(VersionItem, txtWifiProgramVer, rec.WifiVersionText);
}

// ---- collect and write ---------------------------------------------------------------------

void TfrmWifiSetting_Mobile_2::CollectWifiSetting() {
    // Fills DevDataWrite from the controls and sends nothing. It counts on the page checks having
    // passed: for example, a DHCP text that is neither on nor off would be collected as 0. Fields
    // of the mode not in use are left as they were, and WriteWifiSetting does not send them.
    const WifiFullSupport& s = support_;
    TDevData& w = Printer().DevDataWrite;
    if (!wifiOn()) {
        w.WifiMode = 0;
        return;
    }
    if (stationMode()) {
        w.WifiMode = static_cast<std::uint8_t>(s.staModeValue());
        w.StaSsid = AnsiFromText(txtWifiSTA_WifiName->text());
        w.StaDhcp = cmbWifiSTA_DHCP->currentText() == gZorvVar->WifiDhcpOnText ? 1 : 0;
        if (s.staIp)
            CollectAddress(items_[StaIpItem], edtWifiSTA_Ip, w.StaIp);
        if (s.subMask)
            CollectAddress(items_[MaskItem], edtWifiSTA_SubMask, w.StaMask);
        if (s.gateway)
            CollectAddress(items_[GatewayItem], edtWifiSTA_DefGateway, w.StaGateway);
        if (const auto key = ListKeyShown(cmbWifiStaWifiAuth, StaAuthList); s.staAuth && key)
            w.StaAuth = static_cast<std::uint8_t>(*key);
        w.StaPassword = AnsiFromText(edtWifiSTA_Pwd->text().trimmed());
        // toInt needs the shown text to be a bare number: "-70" gives -70, while text with a unit
        // would give 0. The options of the combo must keep that form.
        if (s.roam && cmbWifiSTA_RoamTrigger->currentIndex() >= 0)
            w.StaRoamTrigger = static_cast<std::int8_t>(cmbWifiSTA_RoamTrigger->currentText().toInt());
        return;
    }
    w.WifiMode = static_cast<std::uint8_t>(s.apModeValue());
    w.ApSsid = txtWifiAP_WifiName->text();
    const bool needed = cmbWifiAP_PwdNeeded->currentText() == WifiConstText(&TConstLangV::Lang_NeededY);
    w.ApPwdNeeded = needed ? (s.needed2 ? 2 : 3) : 0;
    CollectAddress(items_[ApIpItem], edtWifiAP_Ip, w.ApIp);
    if (const auto key = ListKeyShown(cmbWifiApWifiAuth, ApAuthList); s.apAuth && key)
        w.ApAuth = static_cast<std::uint8_t>(*key);
    w.ApPassword = AnsiFromText(edtWifiAP_Pwd->text().trimmed());
}

void TfrmWifiSetting_Mobile_2::WriteWifiSetting() {
    TDevNewPrt& dev = SelectedDevice();
    PortSession port(dev);
    if (!port.open())
        return;
    WifiKeyWriter writer(dev, DeviceParamZone(), ModelSetKeyAck());
    // A failed unlock stops the writer instead of returning, so it ends in the same failure
    // message as a key that could not be written.
    if (UnlockBeforeSet && gZorvVar->IsFactoryMode() && dev.UnlockParams(false) != 0)
        writer.stop();
    // The mode goes first and in all cases; with Wi-Fi off it is the single key sent before the
    // save and restart.
    writer.sendItem(items_[ModeItem], {Printer().DevDataWrite.WifiMode});
    if (wifiOn() && stationMode())
        writeStation(writer, port);
    else if (wifiOn())
        writeAccessPoint(writer);
    // Saving and restarting wait for a write without failure. The port is checked again because it
    // may have been lost on the way, and a failed save or restart stops the writer so that no
    // success is reported.
    if (writer.ok() && !(port.ensureOpen() && saveAndRestart(dev)))
        writer.stop();
    if (writer.ok())
        ShowMessage(gMSG_Title_Message, LangText("_ParaSet_OK") + "\r\n" + LangText("msgSRP"),
                    QMessageBox::Information);
    else
        ShowKeyWriteFailure(writer.outcome());
}

// The order matters around EAP: the type goes out before the certificate dialog opens, and the
// dialog's result decides whether the password is sent further down. Calls to sendItem carry no
// test here because the conditions sit in the items; calls to send need their own.
void TfrmWifiSetting_Mobile_2::writeStation(WifiKeyWriter& writer, PortSession& port) {
    const TDevData& w = Printer().DevDataWrite;
    writer.sendItem(items_[StaNameItem], KeyValueText(w.StaSsid, kWifiText.width));
    // The printer acknowledges its network port whatever its other keys do.
    if (const std::uint16_t number = portNumber().value_or(0); items_[PortItem].writes())
        writer.send(kKeyPort,
                    {static_cast<std::uint8_t>(number & 0xFF), static_cast<std::uint8_t>(number >> 8)},
                    KeyAckRule::withFrame());
    bool accountPasswordSent = false;
    if (items_[EapTypeItem].writes()) {
        const int type = eapType();
        writer.send(items_[EapTypeItem].key, {type < 0 ? kNoEapType : static_cast<std::uint8_t>(type)});
        // Types 1 and 2 need the certificate dialog; personal (0) and no selection (-1, sent as
        // 255) go on without it, and so does a write that has already failed.
        if (writer.ok() && (type == 1 || type == 2)) {
            accountPasswordSent = handOverToCertificateDialog(type);
            // The certificate dialog works on this port; should it have
            // lost it, the write goes on on a port opened again.
            if (!port.ensureOpen())
                writer.stop();
        }
    }
    writer.sendItem(items_[DhcpItem], {w.StaDhcp});
    if (items_[DnsItem].writes())
        writer.send(items_[DnsItem].key,
                    WifiItemBytes(items_[DnsItem], edtDNS->text().trimmed()).value_or(BArr{}));
    writer.sendItem(items_[StaIpItem], WifiAddressBytes(w.StaIp));
    writer.sendItem(items_[MaskItem], WifiAddressBytes(w.StaMask));
    writer.sendItem(items_[GatewayItem], WifiAddressBytes(w.StaGateway));
    writer.sendItem(items_[StaAuthItem], {w.StaAuth});
    // EAP-TLS identifies the station by certificate, so for type 1 neither the authentication byte
    // from the check box nor a password follows.
    if (eapType() != 1) {
        // Without an authentication mode to choose, the no-password box
        // sets it; the password the certificate dialog sent is kept.
        if (!support_.staAuth)
            writer.send(kKeyAuth, {chkShowPwd->isChecked() ? kAuthOpen : kAuthWithPassword});
        if (staPasswordRequired() && !accountPasswordSent)
            writer.send(kKeyStaPassword, KeyValueText(w.StaPassword, kWifiText.width));
    }
    writer.sendItem(items_[RoamItem], {static_cast<std::uint8_t>(w.StaRoamTrigger)});
}

void TfrmWifiSetting_Mobile_2::writeAccessPoint(WifiKeyWriter& writer) {
    const TDevData& w = Printer().DevDataWrite;
    writer.sendItem(items_[ApNameItem], KeyValueText(AnsiFromText(w.ApSsid), kWifiText.width));
    writer.sendItem(items_[ApNeededItem], {w.ApPwdNeeded});
    writer.sendItem(items_[ApIpItem], WifiAddressBytes(w.ApIp));
    writer.sendItem(items_[ApAuthItem], {w.ApAuth});
    writer.sendItem(items_[ApPwdItem], KeyValueText(w.ApPassword, kWifiText.width));
}

bool TfrmWifiSetting_Mobile_2::saveAndRestart(TDevNewPrt& dev) {
    // With SaveZoneAfterSet off, the first save is skipped and that is no failure. The save for
    // support_.saveAgain below does not depend on this setting.
    if (SaveZoneAfterSet && !SaveParams(dev))
        return false;
    if (support_.saveAgain) {
        if (dev.SaveParamArea(false) != 0)
            return false;
        // Discards what the save left in the input, so that it is not taken for the answer to a
        // later command.
        dev.DrainInput();
    }
    return dev.ResetPrinter(false) == 0;
}

bool TfrmWifiSetting_Mobile_2::handOverToCertificateDialog(int eapType) {
    // A dialog that cannot be made counts as no password sent and does not stop the write.
    const std::unique_ptr<QDialog> form = DialogFactory::instance().create(QStringLiteral("TForm20"));
    if (!form)
        return false;
    // Both properties have to be set before exec(), since the dialog does its work during that
    // call: they give it the EAP type and tell it that the port is shared with the write in
    // progress.
    form->setProperty(kPropAuthMode, eapType);
    form->setProperty(kPropSharedPort, true);
    form->exec();
    // Read while the form still exists. A property that was never set gives an invalid variant,
    // which toBool() turns into false, so writeStation treats the password as not sent.
    return form->property(kPropEnterprisePasswordSent).toBool();
}
