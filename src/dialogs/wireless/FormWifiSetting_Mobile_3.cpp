/*
 * Builds a dialog that reads a printer's Wi-Fi settings, shows them for editing, checks them and
 * writes them back. A table of nine items drives both directions: each entry holds a key, a
 * format, a caption, an optional write condition and a function that keeps the reply in the
 * printer record. Reading fills that record and ShowWifiSetting copies what arrived to the
 * controls. Writing goes the other way: CollectWifiSetting puts the controls into DevDataWrite and
 * WriteWifiSetting sends the items, saves them and resets the printer. The controls have to exist
 * and carry their texts before the table is built.
 */
#include "FormWifiSetting_Mobile_3.h"

#include "AnsiText.h"
#include "CodedCombo.h"
#include "ConstLang.h"
#include "DevNewPrt.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PortSession.h"
#include "PrinterCmd.h"
#include "SecretEdit.h"
#include "SelectedDevice.h"
#include "SettingsFiles.h"
#include "WifiControls.h"
#include "WifiPortUse.h"
#include "WifiRecord.h"
#include "WirelessMessages.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Length limits of the typed fields. The two maxima are set on the editors in the constructor and
// tested again in checkName and checkPassword; the minimum is tested in checkPassword alone.
constexpr int kNameMax = 31;
constexpr int kPasswordMax = 20;
constexpr int kPasswordMin = 8;
constexpr int kLabelLeft = 8, kLabelWidth = 118, kEditorLeft = 128, kEditorWidth = 140, kRowStep = 28;

// These values index the item table, and makeItems sizes the table as ApPwdItem + 1, that is nine
// slots. A new item therefore goes before ApPwdItem, or the size has to follow the new last one.
// The order is also the order in which WriteWifiSetting sends the items.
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

const ParamFormat kAddress = WifiAddressFormat(false);

// Places a label three pixels below the top of its row, so that its 17 pixels sit about centred
// beside the 22 pixel editor. Row 2 gives an editor at y = 8 + 2 * 28 = 64 and its label at y =
// 67.
QRect labelAt(int row, int top = 8) {
    return {kLabelLeft, top + row * kRowStep + 3, kLabelWidth, 17};
}
QRect editorAt(int row, int top = 8) {
    return {kEditorLeft, top + row * kRowStep, kEditorWidth, 22};
}

} // namespace

// The order of the steps matters. The controls come first because the later calls dereference
// them, and the labels get their texts before makeItems passes them on as captions. The handlers
// are bound after InitLanguage has filled the combos, so the filling cannot run them.
TfrmWifiSetting_Mobile_3::TfrmWifiSetting_Mobile_3() : WifiSetupDialog("\"reset_wifi\"") {
    setObjectName(QStringLiteral("TfrmWifiSetting_Mobile_3"));
    makeControls();
    SetWifiTextField(txtWifiSTA_WifiName, kNameMax);
    SetWifiTextField(txtWifiAP_WifiName, kNameMax);
    SetWifiTextField(edtWifiSTA_Pwd, kPasswordMax);
    SetWifiTextField(edtWifiAP_Pwd, kPasswordMax);
    InitLanguage();
    items_ = makeItems();
    bindHandlers();
    finishFrame();
}

TfrmWifiSetting_Mobile_3::~TfrmWifiSetting_Mobile_3() = default;

// Lays the form out with fixed coordinates in a window of 414 by 284 pixels. Positions count from
// the parent, so the rows on the two tab pages start at y = 8 of their page and not of the dialog.
void TfrmWifiSetting_Mobile_3::makeControls() {
    setFixedSize(414, 284);
    lblWifiState = MakePlaced<QLabel>(this, "lblWifiState", labelAt(0));
    cmbWifiState = MakePlaced<QComboBox>(this, "cmbWifiState", editorAt(0));
    lblWifiMode = MakePlaced<QLabel>(this, "lblWifiMode", labelAt(1));
    cmbWifiMode = MakePlaced<QComboBox>(this, "cmbWifiMode", editorAt(1));
    btnOpenWifi = MakePlaced<QPushButton>(this, "btnOpenWifi", {300, 8, 100, 25});
    btnCloseWifi = MakePlaced<QPushButton>(this, "btnCloseWifi", {300, 36, 100, 25});
    PagecA = MakePlaced<QTabWidget>(this, "PagecA", {8, 66, 398, 150});
    // The two pages start without a parent; addTab hands them to the tab widget, which then owns
    // them. Their titles stay empty until the language texts are set.
    TabsSTA = new QWidget;
    TabsSTA->setObjectName(QStringLiteral("TabsSTA"));
    TabsAP = new QWidget;
    TabsAP->setObjectName(QStringLiteral("TabsAP"));
    PagecA->addTab(TabsSTA, QString());
    PagecA->addTab(TabsAP, QString());

    lblWifiSTA_WifiName = MakePlaced<QLabel>(TabsSTA, "lblWifiSTA_WifiName", labelAt(0));
    txtWifiSTA_WifiName = MakePlaced<QLineEdit>(TabsSTA, "txtWifiSTA_WifiName", editorAt(0));
    lblWifiSTA_DHCP = MakePlaced<QLabel>(TabsSTA, "lblWifiSTA_DHCP", labelAt(1));
    cmbWifiSTA_DHCP = MakePlaced<QComboBox>(TabsSTA, "cmbWifiSTA_DHCP", editorAt(1));
    lblWifiSTA_Ip = MakePlaced<QLabel>(TabsSTA, "lblWifiSTA_Ip", labelAt(2));
    edtWifiSTA_Ip = MakePlaced<QLineEdit>(TabsSTA, "edtWifiSTA_Ip", editorAt(2));
    lblWifiSTA_Pwd = MakePlaced<QLabel>(TabsSTA, "lblWifiSTA_Pwd", labelAt(3));
    edtWifiSTA_Pwd = MakePlaced<QLineEdit>(TabsSTA, "edtWifiSTA_Pwd", editorAt(3));
    chkShowPwd = MakeSecretEdit(edtWifiSTA_Pwd, QStringLiteral("chkShowPwd"));
    // The check box stands right of the password editor in row 3: x = 128 + 140 + 6 = 274 and y =
    // 8 + 84 + 2 = 94. It ends at x = 390, which still fits the tab widget's width of 398.
    chkShowPwd->setGeometry(kEditorLeft + kEditorWidth + 6, 8 + 3 * kRowStep + 2, 116, 19);

    lblWifiAP_WifiName = MakePlaced<QLabel>(TabsAP, "lblWifiAP_WifiName", labelAt(0));
    txtWifiAP_WifiName = MakePlaced<QLineEdit>(TabsAP, "txtWifiAP_WifiName", editorAt(0));
    lblWifiAP_PwdNeeded = MakePlaced<QLabel>(TabsAP, "lblWifiAP_PwdNeeded", labelAt(1));
    cmbWifiAP_PwdNeeded = MakePlaced<QComboBox>(TabsAP, "cmbWifiAP_PwdNeeded", editorAt(1));
    lblWifiAP_Ip = MakePlaced<QLabel>(TabsAP, "lblWifiAP_Ip", labelAt(2));
    edtWifiAP_Ip = MakePlaced<QLineEdit>(TabsAP, "edtWifiAP_Ip", editorAt(2));
    lblWifiAP_Pwd = MakePlaced<QLabel>(TabsAP, "lblWifiAP_Pwd", labelAt(3));
    edtWifiAP_Pwd = MakePlaced<QLineEdit>(TabsAP, "edtWifiAP_Pwd", editorAt(3));
    chkShowPwdAPAbout = MakeSecretEdit(edtWifiAP_Pwd, QStringLiteral("chkShowPwdAPAbout"));
    chkShowPwdAPAbout->setGeometry(kEditorLeft + kEditorWidth + 6, 8 + 3 * kRowStep + 2, 116, 19);
    SetWifiAddressField(edtWifiSTA_Ip);
    SetWifiAddressField(edtWifiAP_Ip);

    btnWifiRestoreFactorySetting =
        MakePlaced<QPushButton>(this, "btnWifiRestoreFactorySetting", {8, 222, 240, 25});
    // The panel fills the bottom strip, from 250 to 284, and the two buttons on it are placed
    // relative to the panel, so their y of 4 is 254 in the dialog.
    pnlB = MakePlaced<QFrame>(this, "pnlB", {0, 250, 414, 34});
    btnRead = MakePlaced<QPushButton>(pnlB, "btnRead", {210, 4, 90, 25});
    btnWrite = MakePlaced<QPushButton>(pnlB, "btnWrite", {310, 4, 90, 25});
}

// Binds the two combos whose choice shows or hides other fields of this dialog. ShowWifiSetting
// calls the same two handlers directly after a read.
void TfrmWifiSetting_Mobile_3::bindHandlers() {
    onChange(
        cmbWifiSTA_DHCP, [this] { cmbWifiSTA_DHCPChange(); }, "cmbWifiSTA_DHCPChange");
    onChange(
        cmbWifiAP_PwdNeeded, [this] { cmbWifiAP_PwdNeededChange(); }, "cmbWifiAP_PwdNeededChange");
}

// Sets the texts and then fills the four combos. The fill copies its entries from gZorvVar, so a
// text that changes there later reaches a combo only through another fill.
void TfrmWifiSetting_Mobile_3::InitLanguage() {
    const QString colon = WifiConstText(&TConstLangV::Lang_Word_Colon);
    InitFrameLanguage();
    lblWifiSTA_WifiName->setText(WifiConstText(&TConstLangV::Lang_WifiName) + colon);
    lblWifiAP_WifiName->setText(WifiConstText(&TConstLangV::Lang_WifiName) + colon);
    lblWifiSTA_DHCP->setText(WifiConstText(&TConstLangV::Lang_WifiDHCP) + colon);
    lblWifiSTA_Ip->setText(LangText("FormWifiSetting_lblIP"));
    lblWifiAP_Ip->setText(LangText("FormWifiSetting_lblIP"));
    lblWifiSTA_Pwd->setText(LangText("FormWifiSetting_lblPWD"));
    lblWifiAP_Pwd->setText(LangText("FormWifiSetting_lblPWD"));
    chkShowPwd->setText(WifiConstText(&TConstLangV::Lang_ShowPwd));
    chkShowPwdAPAbout->setText(LangText("Lang_ShowPwd"));
    lblWifiAP_PwdNeeded->setText(WifiConstText(&TConstLangV::Lang_PwdNeeded));
    btnWifiRestoreFactorySetting->setText(LangText("Lang_Word_WifiParamRestoreFactorySet"));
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

void TfrmWifiSetting_Mobile_3::cmbWifiSTA_DHCPChange() {
    lblWifiSTA_Ip->setVisible(dhcpOff());
    edtWifiSTA_Ip->setVisible(dhcpOff());
}

void TfrmWifiSetting_Mobile_3::cmbWifiAP_PwdNeededChange() {
    lblWifiAP_Pwd->setVisible(passwordNeeded());
    edtWifiAP_Pwd->setVisible(passwordNeeded());
    chkShowPwdAPAbout->setVisible(passwordNeeded());
}

// Decides by the text shown and not by the position in the list. The combo's "yes" entry therefore
// has to be the same text as Lang_NeededY, or the password row, the password check and the
// password item would all be left out.
bool TfrmWifiSetting_Mobile_3::passwordNeeded() const {
    return ShowsText(cmbWifiAP_PwdNeeded, WifiConstText(&TConstLangV::Lang_NeededY));
}

// ---- the items, read and show ------------------------------------------------------------

std::vector<WifiItem> TfrmWifiSetting_Mobile_3::makeItems() {
    // With Wi-Fi off both conditions are false, so they exclude the eight items that use them. The
    // mode item carries no condition, since it is the one that tells the printer that Wi-Fi is
    // off.
    const auto station = [this] { return wifiOn() && stationMode(); };
    const auto accessPoint = [this] { return wifiOn() && !stationMode(); };
    const auto stop = WifiReadFailure::Stop;
    // Both pages use the same captions for name, address and password, so these items also name
    // their page and a message can tell them apart. The DHCP and the password-needed items occur
    // on one page each and need no such addition.
    const auto onStation = [](const QWidget* label) { return WifiItemName(label, WifiPage::Station); };
    const auto onAccessPoint = [](const QWidget* label) {
        return WifiItemName(label, WifiPage::AccessPoint);
    };
    std::vector<WifiItem> items(ApPwdItem + 1);
    items[ModeItem] = {.name = "state and mode",
                       .key = 120,
                       .format = kWifiByte,
                       .caption = WifiItemName(lblWifiState),
                       .onFailure = stop,
                       .apply = [](const WifiReply& r) { KeepWifiMode(Printer(), r.byte()); }};
    items[StaNameItem] = {.name = "station name",
                          .key = 124,
                          .format = kWifiText,
                          .waitMs = 100,
                          .caption = onStation(lblWifiSTA_WifiName),
                          .writes = station,
                          .onFailure = stop,
                          .apply = KeepWifiText(&TDevBasePrt::StaSsidText)};
    items[DhcpItem] = {.name = "DHCP",
                       .key = 130,
                       .format = kWifiByte,
                       .caption = WifiItemName(lblWifiSTA_DHCP),
                       .writes = station,
                       .onFailure = stop,
                       .apply = [](const WifiReply& r) {
                           // Any byte other than 1 counts as off: a reply of 2 is kept as 0. The
                           // value is stored twice, once for ShowWifiSetting and once in the
                           // record of data read.
                           Printer().StaDhcpValue = r.byte() == 1 ? 1 : 0;
                           Printer().DevDataRead.StaDhcp = static_cast<std::uint8_t>(Printer().StaDhcpValue);
                       }};
    items[StaIpItem] = {.name = "station address",
                        .key = 129,
                        .format = kAddress,
                        .waitMs = 100,
                        .caption = onStation(lblWifiSTA_Ip),
                        .writes = [this, station] { return station() && dhcpOff(); },
                        .onFailure = stop,
                        .apply = KeepWifiAddress(&TDevBasePrt::StaIpText, &TDevData::StaIp)};
    items[StaPwdItem] = {.name = "station password",
                         .key = 125,
                         .format = kWifiText,
                         .waitMs = 100,
                         .caption = onStation(lblWifiSTA_Pwd),
                         .writes = station,
                         .onFailure = stop,
                         .apply = KeepWifiText(&TDevBasePrt::StaPasswordText)};
    items[ApNameItem] = {.name = "access point name",
                         .key = 122,
                         .format = kWifiText,
                         .waitMs = 100,
                         .caption = onAccessPoint(lblWifiAP_WifiName),
                         .writes = accessPoint,
                         .onFailure = stop,
                         .apply = KeepApName};
    items[ApNeededItem] = {.name = "password needed",
                           .key = 121,
                           .format = kWifiByte,
                           .caption = WifiItemName(lblWifiAP_PwdNeeded),
                           .writes = accessPoint,
                           .onFailure = stop,
                           .apply = [](const WifiReply& r) {
                               // Reduced to 0 or 1 and stored in two places, in the same way as
                               // the DHCP reply.
                               Printer().ApPwdNeededValue = r.byte() == 1 ? 1 : 0;
                               Printer().DevDataRead.ApPwdNeeded =
                                   static_cast<std::uint8_t>(Printer().ApPwdNeededValue);
                           }};
    items[ApIpItem] = {.name = "access point address",
                       .key = 128,
                       .format = kAddress,
                       .waitMs = 100,
                       .caption = onAccessPoint(lblWifiAP_Ip),
                       .writes = accessPoint,
                       .onFailure = stop,
                       .apply = KeepWifiAddress(&TDevBasePrt::ApIpText, &TDevData::ApIp)};
    items[ApPwdItem] = {.name = "access point password",
                        .key = 123,
                        .format = kWifiText,
                        .waitMs = 100,
                        .caption = onAccessPoint(lblWifiAP_Pwd),
                        .writes = [this, accessPoint] { return accessPoint() && passwordNeeded(); },
                        .onFailure = stop,
                        .apply = KeepApPassword};
    return items;
}

// Keeps the outcome of this read in came_, which decides what ShowWifiSetting touches. Each entry
// stops the chain when it fails, so the items after a failed one do not arrive.
void TfrmWifiSetting_Mobile_3::ReadWifiSetting() {
    came_ = ReadWifiItems(items_, this);
}

// Shows only what the last read brought. If the station address fails, for example, the mode, the
// station name and DHCP are shown from the new replies, while the address and the items after it
// leave their controls as they were.
void TfrmWifiSetting_Mobile_3::ShowWifiSetting() {
    const TDevBasePrt& rec = Printer();
    const TZorvVar& z = *gZorvVar;
    if (came(ModeItem))
        ShowWifiStateAndMode(rec, cmbWifiState, lblWifiMode, cmbWifiMode, PagecA);
    showIfCame(StaNameItem, txtWifiSTA_WifiName, rec.StaSsidText);
    if (came(DhcpItem)) {
        // An empty text means that the value matches no option; the combo then keeps its present
        // choice.
        if (const QString dhcp =
                OptionText(z.WifiDhcpOptions.Values, z.WifiDhcpOptions.Texts, rec.StaDhcpValue);
            !dhcp.isEmpty())
            SelectQuietly(cmbWifiSTA_DHCP, dhcp);
        // The selection above is made quietly, so the handler is called by hand to bring the
        // address row into line with the choice. It runs even when no option matched.
        cmbWifiSTA_DHCPChange();
    }
    showIfCame(StaIpItem, edtWifiSTA_Ip, rec.StaIpText);
    showIfCame(StaPwdItem, edtWifiSTA_Pwd, rec.StaPasswordText);
    showIfCame(ApNameItem, txtWifiAP_WifiName, rec.ApSsidText);
    if (came(ApNeededItem)) {
        const auto& needed = z.PasswordNeededOptions;
        if (const QString text = OptionText(needed.ValuesA, needed.Texts, rec.ApPwdNeededValue);
            !text.isEmpty())
            SelectQuietly(cmbWifiAP_PwdNeeded, text);
        cmbWifiAP_PwdNeededChange();
    }
    showIfCame(ApIpItem, edtWifiAP_Ip, rec.ApIpText);
    showIfCame(ApPwdItem, edtWifiAP_Pwd, rec.ApPasswordText);
}

// ---- check, collect and write ------------------------------------------------------------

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

// Tests in the order empty, too short, too long, and stops at the first refusal so that one
// message appears. Seven characters are refused with the minimum-length message, while eight pass
// on to the fit test.
bool checkPassword(QLineEdit* edit) {
    if (edit->text().trimmed().isEmpty())
        return RefuseInput(edit, InputMessage(WifiConstText(&TConstLangV::Lang_Word_Pwd)));
    if (edit->text().size() < kPasswordMin)
        return RefuseInput(edit, LangText("FormWifiSetting_Mobile_3_PwdMin8"));
    if (!WifiFieldFits(edit->text().trimmed(), kPasswordMax))
        return RefuseInput(edit, InvalidInputMessage(LangText("Lang_All_00010018_11")));
    return true;
}

} // namespace

// Checks the fields from top to bottom and leaves at the first one refused, with that control
// handed to RefuseInput.
bool TfrmWifiSetting_Mobile_3::checkStation() {
    const TZorvVar& z = *gZorvVar;
    if (!checkName(txtWifiSTA_WifiName))
        return false;
    // A definite choice is demanded because CollectWifiSetting turns anything other than the "on"
    // text into 0. Without this test an unselected combo would be collected as DHCP off.
    if (!ShowsOneOf(cmbWifiSTA_DHCP, z.WifiDhcpOnText, z.WifiDhcpOffText))
        return RefuseInput(cmbWifiSTA_DHCP, SelectMessage(WifiConstText(&TConstLangV::Lang_WifiDHCP)));
    // With DHCP on the address editor is hidden, so a leftover text in it must not hold up the
    // write.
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
    // The password is tested only if one is needed; otherwise its row is hidden and the check
    // passes without looking at it.
    return !passwordNeeded() || checkPassword(edtWifiAP_Pwd);
}

// Fills DevDataWrite for the chosen mode and leaves the fields of the other mode unchanged. The
// mode byte is 0 for off, 1 for station and 2 for access point, matching the numbers given to
// FillWifiOptionTables in InitLanguage.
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
    // This name is kept as Unicode text, unlike the station name, and is converted only when
    // WriteWifiSetting builds its bytes.
    w.ApSsid = txtWifiAP_WifiName->text().trimmed();
    w.ApPwdNeeded = passwordNeeded() ? 1 : 0;
    CollectAddress(items_[ApIpItem], edtWifiAP_Ip, w.ApIp);
    w.ApPassword = AnsiFromText(edtWifiAP_Pwd->text().trimmed());
}

// Passes all nine items to the writer in a fixed order; the conditions in the table tell which
// belong to the chosen mode. Those conditions look at the controls while the values come from
// DevDataWrite, so the controls must not change between collecting and writing.
void TfrmWifiSetting_Mobile_3::WriteWifiSetting() {
    TDevNewPrt& dev = SelectedDevice();
    PortSession port(dev);
    if (!port.open())
        return;
    const TDevData& w = Printer().DevDataWrite;
    WifiKeyWriter writer(dev, DeviceParamZone(), KeyAckRule::withFrame());
    writer.sendItem(items_[ModeItem], {w.WifiMode});
    writer.sendItem(items_[StaNameItem], KeyValueText(w.StaSsid, kWifiText.width));
    writer.sendItem(items_[DhcpItem], {w.StaDhcp});
    writer.sendItem(items_[StaIpItem], WifiAddressBytes(w.StaIp));
    writer.sendItem(items_[StaPwdItem], KeyValueText(w.StaPassword, kWifiText.width));
    writer.sendItem(items_[ApNameItem], KeyValueText(AnsiFromText(w.ApSsid), kWifiText.width));
    writer.sendItem(items_[ApNeededItem], {w.ApPwdNeeded});
    writer.sendItem(items_[ApIpItem], WifiAddressBytes(w.ApIp));
    writer.sendItem(items_[ApPwdItem], KeyValueText(w.ApPassword, kWifiText.width));
    // A nonzero result means failure here. Calling stop marks the writer as failed, so the reset
    // is skipped and the failure message replaces the success message.
    if (writer.ok() && dev.SaveParamArea(false) != 0)
        writer.stop();
    if (writer.ok()) {
        // Input still waiting is drained before the reset, and the reset follows only after a
        // successful save.
        dev.DrainInput();
        if (dev.ResetPrinter(false) != 0)
            writer.stop();
    }
    if (writer.ok())
        ShowMessage(gMSG_Title_Message, gParaSet_OK, QMessageBox::Information);
    else
        ShowKeyWriteFailure(writer.outcome());
}
