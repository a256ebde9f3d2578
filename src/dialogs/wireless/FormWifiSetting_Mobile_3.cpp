#include "FormWifiSetting_Mobile_3.h"

#include "AnsiText.h"
#include "CodedCombo.h"
#include "ConstLang.h"
#include "DevNewPrt.h"
#include "DialogKit.h"
#include "FormHelpers.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "SecretEdit.h"
#include "WifiDialogShared.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int kNameMax = 31;
constexpr int kPasswordMax = 20;
constexpr int kPasswordMin = 8;
constexpr int kLabelLeft = 8, kLabelWidth = 118, kEditorLeft = 128, kEditorWidth = 140, kRowStep = 28;

enum ItemId {
    ModeItem,
    StaNameItem,
    DhcpItem,
    StaIpItem,
    StaPwdItem,
    ApNameItem,
    ApNeededItem,
    ApIpItem,
    ApPwdItem
};

const ParamFormat kByte{ParamCodec::Unsigned, 1};
const ParamFormat kText{ParamCodec::Text, 32};
const ParamFormat kAddress{ParamCodec::Ipv4Reversed, 4};

template <typename Widget> Widget* make(QWidget* parent, const char* name, const QRect& geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QRect labelAt(int row, int top = 8) {
    return {kLabelLeft, top + row * kRowStep + 3, kLabelWidth, 17};
}
QRect editorAt(int row, int top = 8) {
    return {kEditorLeft, top + row * kRowStep, kEditorWidth, 22};
}

std::uint8_t byteOf(const WifiReply& reply) {
    return reply.value.bytes().empty() ? 0 : reply.value.bytes()[0];
}

} // namespace

TfrmWifiSetting_Mobile_3::TfrmWifiSetting_Mobile_3() {
    setObjectName(QStringLiteral("TfrmWifiSetting_Mobile_3"));
    FormReady = true;
    makeControls();
    SetWifiTextField(txtWifiSTA_WifiName, kNameMax);
    SetWifiTextField(txtWifiAP_WifiName, kNameMax);
    SetWifiTextField(edtWifiSTA_Pwd, kPasswordMax);
    SetWifiTextField(edtWifiAP_Pwd, kPasswordMax);
    btnOpenWifi->hide();
    btnCloseWifi->hide();
    InitLanguage();
    items_ = makeItems();
    bindHandlers();
    if (gZorvVar) {
        gZorvVar->ApplyFormFont(this);
        gZorvVar->LoadFormIcon(this);
    }
}

TfrmWifiSetting_Mobile_3::~TfrmWifiSetting_Mobile_3() = default;

void TfrmWifiSetting_Mobile_3::makeControls() {
    setFixedSize(414, 284);
    lblWifiState = make<QLabel>(this, "lblWifiState", labelAt(0));
    cmbWifiState = make<QComboBox>(this, "cmbWifiState", editorAt(0));
    lblWifiMode = make<QLabel>(this, "lblWifiMode", labelAt(1));
    cmbWifiMode = make<QComboBox>(this, "cmbWifiMode", editorAt(1));
    btnOpenWifi = make<QPushButton>(this, "btnOpenWifi", {300, 8, 100, 25});
    btnCloseWifi = make<QPushButton>(this, "btnCloseWifi", {300, 36, 100, 25});
    PagecA = make<QTabWidget>(this, "PagecA", {8, 66, 398, 150});
    TabsSTA = new QWidget;
    TabsSTA->setObjectName(QStringLiteral("TabsSTA"));
    TabsAP = new QWidget;
    TabsAP->setObjectName(QStringLiteral("TabsAP"));
    PagecA->addTab(TabsSTA, QString());
    PagecA->addTab(TabsAP, QString());

    lblWifiSTA_WifiName = make<QLabel>(TabsSTA, "lblWifiSTA_WifiName", labelAt(0));
    txtWifiSTA_WifiName = make<QLineEdit>(TabsSTA, "txtWifiSTA_WifiName", editorAt(0));
    lblWifiSTA_DHCP = make<QLabel>(TabsSTA, "lblWifiSTA_DHCP", labelAt(1));
    cmbWifiSTA_DHCP = make<QComboBox>(TabsSTA, "cmbWifiSTA_DHCP", editorAt(1));
    lblWifiSTA_Ip = make<QLabel>(TabsSTA, "lblWifiSTA_Ip", labelAt(2));
    edtWifiSTA_Ip = make<QLineEdit>(TabsSTA, "edtWifiSTA_Ip", editorAt(2));
    lblWifiSTA_Pwd = make<QLabel>(TabsSTA, "lblWifiSTA_Pwd", labelAt(3));
    edtWifiSTA_Pwd = make<QLineEdit>(TabsSTA, "edtWifiSTA_Pwd", editorAt(3));
    chkShowPwd = MakeSecretEdit(edtWifiSTA_Pwd, QStringLiteral("chkShowPwd"));
    chkShowPwd->setGeometry(kEditorLeft + kEditorWidth + 6, 8 + 3 * kRowStep + 2, 116, 19);

    lblWifiAP_WifiName = make<QLabel>(TabsAP, "lblWifiAP_WifiName", labelAt(0));
    txtWifiAP_WifiName = make<QLineEdit>(TabsAP, "txtWifiAP_WifiName", editorAt(0));
    lblWifiAP_PwdNeeded = make<QLabel>(TabsAP, "lblWifiAP_PwdNeeded", labelAt(1));
    cmbWifiAP_PwdNeeded = make<QComboBox>(TabsAP, "cmbWifiAP_PwdNeeded", editorAt(1));
    lblWifiAP_Ip = make<QLabel>(TabsAP, "lblWifiAP_Ip", labelAt(2));
    edtWifiAP_Ip = make<QLineEdit>(TabsAP, "edtWifiAP_Ip", editorAt(2));
    lblWifiAP_Pwd = make<QLabel>(TabsAP, "lblWifiAP_Pwd", labelAt(3));
    edtWifiAP_Pwd = make<QLineEdit>(TabsAP, "edtWifiAP_Pwd", editorAt(3));
    chkShowPwdAPAbout = MakeSecretEdit(edtWifiAP_Pwd, QStringLiteral("chkShowPwdAPAbout"));
    chkShowPwdAPAbout->setGeometry(kEditorLeft + kEditorWidth + 6, 8 + 3 * kRowStep + 2, 116, 19);
    SetWifiAddressField(edtWifiSTA_Ip);
    SetWifiAddressField(edtWifiAP_Ip);

    btnWifiRestoreFactorySetting = make<QPushButton>(this, "btnWifiRestoreFactorySetting", {8, 222, 240, 25});
    pnlB = make<QFrame>(this, "pnlB", {0, 250, 414, 34});
    btnRead = make<QPushButton>(pnlB, "btnRead", {210, 4, 90, 25});
    btnWrite = make<QPushButton>(pnlB, "btnWrite", {310, 4, 90, 25});
}

void TfrmWifiSetting_Mobile_3::bindHandlers() {
    const auto onChange = [this](QComboBox* combo, void (TfrmWifiSetting_Mobile_3::*handler)(),
                                 const char* place) {
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, handler, place] { RunGuarded([this, handler] { (this->*handler)(); }, place); });
    };
    onChange(cmbWifiState, &TfrmWifiSetting_Mobile_3::cmbWifiStateChange, "cmbWifiStateChange");
    onChange(cmbWifiMode, &TfrmWifiSetting_Mobile_3::cmbWifiModeChange, "cmbWifiModeChange");
    onChange(cmbWifiSTA_DHCP, &TfrmWifiSetting_Mobile_3::cmbWifiSTA_DHCPChange, "cmbWifiSTA_DHCPChange");
    onChange(cmbWifiAP_PwdNeeded, &TfrmWifiSetting_Mobile_3::cmbWifiAP_PwdNeededChange,
             "cmbWifiAP_PwdNeededChange");
    ConnectGuarded(
        btnRead, this, [this] { btnReadClick(); }, "ERRNO:20190927_095201");
    ConnectGuarded(
        btnWrite, this, [this] { btnWriteClick(); }, "ERRNO:20190929_090401");
    ConnectGuarded(
        btnWifiRestoreFactorySetting, this, [this] { btnWifiRestoreFactorySettingClick(); },
        "ERRNO:20190929_090401");
}

void TfrmWifiSetting_Mobile_3::InitLanguage() {
    const QString colon = WifiConstText(&TConstLangV::Lang_Word_Colon);
    setWindowTitle(gParaSet);
    btnRead->setText(WifiConstText(&TConstLangV::Lang_Word_Read));
    btnWrite->setText(WifiConstText(&TConstLangV::Lang_Word_Set));
    lblWifiState->setText(WifiConstText(&TConstLangV::Lang_WifiState));
    lblWifiMode->setText(WifiConstText(&TConstLangV::Lang_WifiMode));
    btnOpenWifi->setText(WifiLangText("Lang_OpenWifi"));
    btnCloseWifi->setText(WifiLangText("Lang_CloseWifi1"));
    PagecA->setTabText(0, WifiLangText("Lang_WifiModeCaptionSTA"));
    PagecA->setTabText(1, WifiLangText("Lang_WifiModeCaptionAP"));
    lblWifiSTA_WifiName->setText(WifiConstText(&TConstLangV::Lang_WifiName) + colon);
    lblWifiAP_WifiName->setText(WifiConstText(&TConstLangV::Lang_WifiName) + colon);
    lblWifiSTA_DHCP->setText(WifiConstText(&TConstLangV::Lang_WifiDHCP) + colon);
    lblWifiSTA_Ip->setText(WifiLangText("FormWifiSetting_lblIP"));
    lblWifiAP_Ip->setText(WifiLangText("FormWifiSetting_lblIP"));
    lblWifiSTA_Pwd->setText(WifiLangText("FormWifiSetting_lblPWD"));
    lblWifiAP_Pwd->setText(WifiLangText("FormWifiSetting_lblPWD"));
    chkShowPwd->setText(WifiConstText(&TConstLangV::Lang_ShowPwd));
    chkShowPwdAPAbout->setText(WifiLangText("Lang_ShowPwd"));
    lblWifiAP_PwdNeeded->setText(WifiConstText(&TConstLangV::Lang_PwdNeeded));
    btnWifiRestoreFactorySetting->setText(WifiLangText("Lang_Word_WifiParamRestoreFactorySet"));
    // This dialog always numbers the station 1 and the access point 2.
    FillWifiOptionTables(1, 2);
    const TZorvVar& z = *gZorvVar;
    FillComboQuietly(cmbWifiState, {z.WifiStateOnText, z.WifiStateOffText});
    FillComboQuietly(cmbWifiMode, {z.WifiModeStaText, z.WifiModeApText});
    FillComboQuietly(cmbWifiSTA_DHCP, {z.WifiDhcpOnText, z.WifiDhcpOffText});
    FillComboQuietly(cmbWifiAP_PwdNeeded,
                     {z.PasswordNeededOptions.Texts[0], z.PasswordNeededOptions.Texts[1]});
}

// ---- change handlers ------------------------------------------------------------------

void TfrmWifiSetting_Mobile_3::cmbWifiStateChange() {
    if (FormReady)
        FollowWifiState(cmbWifiState, lblWifiMode, cmbWifiMode, PagecA);
}

void TfrmWifiSetting_Mobile_3::cmbWifiModeChange() {
    if (FormReady)
        FollowWifiMode(cmbWifiMode, PagecA);
}

void TfrmWifiSetting_Mobile_3::cmbWifiSTA_DHCPChange() {
    lblWifiSTA_Ip->setVisible(dhcpOff());
    edtWifiSTA_Ip->setVisible(dhcpOff());
}

void TfrmWifiSetting_Mobile_3::cmbWifiAP_PwdNeededChange() {
    lblWifiAP_Pwd->setVisible(passwordNeeded());
    edtWifiAP_Pwd->setVisible(passwordNeeded());
    chkShowPwdAPAbout->setVisible(passwordNeeded());
}

bool TfrmWifiSetting_Mobile_3::wifiOn() const {
    return ShowsText(cmbWifiState, gZorvVar->WifiStateOnText);
}
bool TfrmWifiSetting_Mobile_3::stationMode() const {
    return ShowsText(cmbWifiMode, gZorvVar->WifiModeStaText);
}
bool TfrmWifiSetting_Mobile_3::dhcpOff() const {
    return ShowsText(cmbWifiSTA_DHCP, gZorvVar->WifiDhcpOffText);
}
bool TfrmWifiSetting_Mobile_3::passwordNeeded() const {
    return ShowsText(cmbWifiAP_PwdNeeded, WifiConstText(&TConstLangV::Lang_NeededY));
}

// ---- the items, read and show ------------------------------------------------------------

std::vector<WifiItem> TfrmWifiSetting_Mobile_3::makeItems() {
    const auto station = [this] { return wifiOn() && stationMode(); };
    const auto accessPoint = [this] { return wifiOn() && !stationMode(); };
    const auto stop = WifiReadFailure::Stop;
    std::vector<WifiItem> items(ApPwdItem + 1);
    items[ModeItem] = {.name = "state and mode",
                       .key = 120,
                       .format = kByte,
                       .onFailure = stop,
                       .apply = [](const WifiReply& r) {
                           if (r.state != WifiReadState::Failed)
                               KeepWifiMode(Printer(), byteOf(r));
                       }};
    items[StaNameItem] = {.name = "station name",
                          .key = 124,
                          .format = kText,
                          .waitMs = 100,
                          .writes = station,
                          .onFailure = stop,
                          .apply = [this](const WifiReply& r) {
                              if (r.read())
                                  Printer().StaSsidText = r.value.text();
                          }};
    items[DhcpItem] = {.name = "DHCP",
                       .key = 130,
                       .format = kByte,
                       .writes = station,
                       .onFailure = stop,
                       .apply = [this](const WifiReply& r) {
                           if (r.state == WifiReadState::Failed)
                               return;
                           Printer().StaDhcpValue = byteOf(r) == 1 ? 1 : 0;
                           Printer().DevDataRead.StaDhcp = static_cast<std::uint8_t>(Printer().StaDhcpValue);
                       }};
    items[StaIpItem] = {.name = "station address",
                        .key = 129,
                        .format = kAddress,
                        .waitMs = 100,
                        .writes = [this, station] { return station() && dhcpOff(); },
                        .onFailure = stop,
                        .apply =
                            [this](const WifiReply& r) {
                                if (!r.read())
                                    return;
                                Printer().StaIpText = r.value.text();
                                Printer().DevDataRead.StaIp = WifiAddressArray(r.value.readBytes());
                            }};
    items[StaPwdItem] = {.name = "station password",
                         .key = 125,
                         .format = kText,
                         .waitMs = 100,
                         .writes = station,
                         .onFailure = stop,
                         .apply = [this](const WifiReply& r) {
                             if (r.read())
                                 Printer().StaPasswordText = r.value.text();
                         }};
    items[ApNameItem] = {.name = "access point name",
                         .key = 122,
                         .format = kText,
                         .waitMs = 100,
                         .writes = accessPoint,
                         .onFailure = stop,
                         .apply = [this](const WifiReply& r) {
                             if (!r.read())
                                 return;
                             Printer().ApSsidText = r.value.text();
                             Printer().DevDataRead.ApSsid = Printer().ApSsidText;
                         }};
    items[ApNeededItem] = {.name = "password needed",
                           .key = 121,
                           .format = kByte,
                           .writes = accessPoint,
                           .onFailure = stop,
                           .apply = [this](const WifiReply& r) {
                               if (r.state == WifiReadState::Failed)
                                   return;
                               Printer().ApPwdNeededValue = byteOf(r) == 1 ? 1 : 0;
                               Printer().DevDataRead.ApPwdNeeded =
                                   static_cast<std::uint8_t>(Printer().ApPwdNeededValue);
                           }};
    items[ApIpItem] = {.name = "access point address",
                       .key = 128,
                       .format = kAddress,
                       .waitMs = 100,
                       .writes = accessPoint,
                       .onFailure = stop,
                       .apply = [this](const WifiReply& r) {
                           if (!r.read())
                               return;
                           Printer().ApIpText = r.value.text();
                           Printer().DevDataRead.ApIp = WifiAddressArray(r.value.readBytes());
                       }};
    items[ApPwdItem] = {.name = "access point password",
                        .key = 123,
                        .format = kText,
                        .waitMs = 100,
                        .writes = [this, accessPoint] { return accessPoint() && passwordNeeded(); },
                        .onFailure = stop,
                        .apply =
                            [this](const WifiReply& r) {
                                if (!r.read())
                                    return;
                                Printer().ApPasswordText = r.value.text();
                                Printer().DevDataRead.ApPassword = AnsiFromText(Printer().ApPasswordText);
                            }};
    return items;
}

void TfrmWifiSetting_Mobile_3::ReadWifiSetting() {
    DevicePort port;
    if (port.isOpen())
        WifiReadEngine(port.device(), Zone(), WifiOnNetworkPort(), this).run(items_);
}

void TfrmWifiSetting_Mobile_3::ShowWifiSetting() {
    const TDevBasePrt& rec = Printer();
    const TZorvVar& z = *gZorvVar;
    ShowWifiStateAndMode(rec, cmbWifiState, lblWifiMode, cmbWifiMode, PagecA);
    txtWifiSTA_WifiName->setText(rec.StaSsidText);
    if (const QString dhcp = OptionText(z.WifiDhcpOptions.Values, z.WifiDhcpOptions.Texts, rec.StaDhcpValue);
        !dhcp.isEmpty())
        SelectQuietly(cmbWifiSTA_DHCP, dhcp);
    cmbWifiSTA_DHCPChange();
    edtWifiSTA_Ip->setText(rec.StaIpText);
    edtWifiSTA_Pwd->setText(rec.StaPasswordText);
    txtWifiAP_WifiName->setText(rec.ApSsidText);
    const auto& needed = z.PasswordNeededOptions;
    if (const QString text = OptionText(needed.ValuesA, needed.Texts, rec.ApPwdNeededValue); !text.isEmpty())
        SelectQuietly(cmbWifiAP_PwdNeeded, text);
    cmbWifiAP_PwdNeededChange();
    edtWifiAP_Ip->setText(rec.ApIpText);
    edtWifiAP_Pwd->setText(rec.ApPasswordText);
}

// ---- check, collect and write ------------------------------------------------------------

bool TfrmWifiSetting_Mobile_3::CheckInput() {
    const TZorvVar& z = *gZorvVar;
    if (!ShowsOneOf(cmbWifiState, z.WifiStateOnText, z.WifiStateOffText))
        return RefuseInput(cmbWifiState, SelectMessage(WifiConstText(&TConstLangV::Lang_WifiState)));
    if (!wifiOn())
        return true;
    if (!ShowsOneOf(cmbWifiMode, z.WifiModeStaText, z.WifiModeApText))
        return RefuseInput(cmbWifiMode, SelectMessage(WifiConstText(&TConstLangV::Lang_WifiMode)));
    return stationMode() ? checkStation() : checkAccessPoint();
}

namespace {

// Shared by both modes: a name that is there and fits its field, a password
// of 8 to 20 characters that fits its field.
bool checkName(QLineEdit* edit) {
    const QString what = WifiConstText(&TConstLangV::Lang_WifiName);
    if (edit->text().trimmed().isEmpty())
        return RefuseInput(edit, InputMessage(what));
    if (!WifiFieldFits(edit->text().trimmed(), kNameMax))
        return RefuseInput(edit, InvalidInputMessage(what));
    return true;
}

bool checkPassword(QLineEdit* edit) {
    if (edit->text().trimmed().isEmpty())
        return RefuseInput(edit, InputMessage(WifiConstText(&TConstLangV::Lang_Word_Pwd)));
    if (edit->text().size() < kPasswordMin)
        return RefuseInput(edit, WifiLangText("FormWifiSetting_Mobile_3_PwdMin8"));
    if (!WifiFieldFits(edit->text().trimmed(), kPasswordMax))
        return RefuseInput(edit, InvalidInputMessage(WifiLangText("Lang_All_00010018_11")));
    return true;
}

} // namespace

bool TfrmWifiSetting_Mobile_3::checkStation() {
    const TZorvVar& z = *gZorvVar;
    if (!checkName(txtWifiSTA_WifiName))
        return false;
    if (!ShowsOneOf(cmbWifiSTA_DHCP, z.WifiDhcpOnText, z.WifiDhcpOffText))
        return RefuseInput(cmbWifiSTA_DHCP, SelectMessage(WifiConstText(&TConstLangV::Lang_WifiDHCP)));
    if (dhcpOff() && !HoldsAddress(edtWifiSTA_Ip))
        return RefuseInput(edtWifiSTA_Ip, InvalidIpMessage());
    return checkPassword(edtWifiSTA_Pwd);
}

bool TfrmWifiSetting_Mobile_3::checkAccessPoint() {
    if (!checkName(txtWifiAP_WifiName))
        return false;
    if (!ShowsOneOf(cmbWifiAP_PwdNeeded, WifiConstText(&TConstLangV::Lang_NeededY),
                    WifiConstText(&TConstLangV::Lang_NeededN)))
        return RefuseInput(cmbWifiAP_PwdNeeded, SelectMessage(WifiConstText(&TConstLangV::Lang_PwdNeeded)));
    if (!HoldsAddress(edtWifiAP_Ip))
        return RefuseInput(edtWifiAP_Ip, InvalidIpMessage());
    return !passwordNeeded() || checkPassword(edtWifiAP_Pwd);
}

void TfrmWifiSetting_Mobile_3::CollectWifiSetting() {
    TDevData& w = Printer().DevDataWrite;
    if (!wifiOn()) {
        w.WifiMode = 0;
        return;
    }
    if (stationMode()) {
        w.WifiMode = 1;
        w.StaSsid = AnsiFromText(txtWifiSTA_WifiName->text().trimmed());
        w.StaDhcp = ShowsText(cmbWifiSTA_DHCP, gZorvVar->WifiDhcpOnText) ? 1 : 0;
        CollectAddress(items_[StaIpItem], edtWifiSTA_Ip, w.StaIp);
        w.StaPassword = AnsiFromText(edtWifiSTA_Pwd->text().trimmed());
        return;
    }
    w.WifiMode = 2;
    w.ApSsid = txtWifiAP_WifiName->text().trimmed();
    w.ApPwdNeeded = passwordNeeded() ? 1 : 0;
    CollectAddress(items_[ApIpItem], edtWifiAP_Ip, w.ApIp);
    w.ApPassword = AnsiFromText(edtWifiAP_Pwd->text().trimmed());
}

void TfrmWifiSetting_Mobile_3::WriteWifiSetting() {
    DevicePort port;
    if (!port.isOpen())
        return;
    TDevNewPrt& dev = port.device();
    const TDevData& w = Printer().DevDataWrite;
    WifiKeyWriter writer(dev, Zone(), WifiAck::Inline);
    writer.sendItem(items_[ModeItem], {w.WifiMode});
    writer.sendItem(items_[StaNameItem], WifiFieldBytes(w.StaSsid));
    writer.sendItem(items_[DhcpItem], {w.StaDhcp});
    writer.sendItem(items_[StaIpItem], WifiAddressBytes(w.StaIp));
    writer.sendItem(items_[StaPwdItem], WifiFieldBytes(w.StaPassword));
    writer.sendItem(items_[ApNameItem], WifiFieldBytes(AnsiFromText(w.ApSsid)));
    writer.sendItem(items_[ApNeededItem], {w.ApPwdNeeded});
    writer.sendItem(items_[ApIpItem], WifiAddressBytes(w.ApIp));
    writer.sendItem(items_[ApPwdItem], WifiFieldBytes(w.ApPassword));
    bool done = writer.ok() && dev.SaveParamArea(false) == 0;
    if (done) {
        dev.DrainInput();
        done = dev.ResetPrinter(false) == 0;
    }
    ShowMessage(gMSG_Title_Message, done ? gParaSet_OK : gParaSet_Fail, QMessageBox::Information);
}

// ---- buttons ---------------------------------------------------------------------------

void TfrmWifiSetting_Mobile_3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    RunGuarded([this] { FormShow(); }, "ERRNO:20190927_095201");
}

void TfrmWifiSetting_Mobile_3::FormShow() {
    if (FormReady)
        btnReadClick();
}

void TfrmWifiSetting_Mobile_3::btnReadClick() {
    RunWifiRead(
        this, {btnRead, btnWrite, btnWifiRestoreFactorySetting}, [this] { ReadWifiSetting(); },
        [this] { ShowWifiSetting(); });
}

void TfrmWifiSetting_Mobile_3::btnWriteClick() {
    RunWifiWrite(
        this, {btnRead, btnWrite, btnWifiRestoreFactorySetting}, [this] { return CheckInput(); },
        [this] { CollectWifiSetting(); }, [this] { WriteWifiSetting(); });
}

void TfrmWifiSetting_Mobile_3::btnWifiRestoreFactorySettingClick() {
    const BusyScope busy(this, {btnRead, btnWrite, btnWifiRestoreFactorySetting});
    RestoreWifiFactorySettings("\"reset_wifi\"");
}
