/*
 * Builds a Wi-Fi setup window with a station page, an access-point page and a lower panel for MAC
 * address, program version and factory reset, then fits it to the selected printer. The
 * constructor fills support_, and its flags decide which rows appear, which fields can be edited
 * and which password rule applies. Controls are first placed on a fixed grid; rows are then built
 * and restacked, texts and combos filled, and handlers bound last. After that the change handlers
 * keep the fields in step with the combos, and the small query methods at the end turn control
 * states into values.
 */
#include "FormWifiSetting_Mobile_2.h"

#include "CapabilityFlags.h"
#include "CodedCombo.h"
#include "ConstLang.h"
#include "DialogControls.h"
#include "FormHelpers.h"
#include "Global.h"
#include "LangTextTable.h"
#include "NumberField.h"
#include "SecretEdit.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "WifiControls.h"
#include "WifiFullFeatures.h"
#include "WirelessMessages.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// The design: a window of 965 x 629 whose left part holds the dialog and
// whose right part (from x = 652) the developer hints.
constexpr int kDesignWidth = 965;
constexpr int kDesignHeight = 629;
constexpr int kMargin = 8;
constexpr int kPanelWidth = 397;
constexpr int kLabelWidth = 112;
constexpr int kEditorLeft = 124;
constexpr int kEditorWidth = 250;
constexpr int kEditHeight = 21;
constexpr int kComboHeight = 22;
constexpr int kCheckHeight = 19;
constexpr int kButtonHeight = 25;
constexpr int kRowStep = 28;
// Equals the top of grid row 3 (8 + 3 * 28 = 92), so exactly three rows, 0 to 2, fit above the
// tabs.
constexpr int kPageTop = 92;
constexpr int kStatusBarHeight = 6;
constexpr int kNameDefaultMax = 31;
// The three roam values are loop bounds and step for the list in fillCombos: -30, -35 and so on
// down to -90, which makes 13 entries.
constexpr int kRoamStrongest = -30;
constexpr int kRoamWeakest = -90;
constexpr int kRoamStep = 5;

// Labels sit 3 pixels lower than the editor of the same row so that the texts line up. Row 2 puts
// the label at y = 8 + 2 * 28 + 3 = 67 and the editor at 64. Coordinates are relative to the
// parent, so each page counts its rows from 0 again.
QRect labelAt(int row) {
    return {kMargin, kMargin + row * kRowStep + 3, kLabelWidth, 17};
}
QRect editorAt(int row, int height) {
    return {kEditorLeft, kMargin + row * kRowStep, kEditorWidth, height};
}

} // namespace

// The order of the calls matters. The controls must exist before anything else touches them, the
// width must be settled before BuildParaRows stacks the rows, and the combos are filled by
// InitLanguage before bindHandlers connects them.
TfrmWifiSetting_Mobile_2::TfrmWifiSetting_Mobile_2()
    : WifiSetupDialog("\"factory_default\""), support_(WifiFullSupport::ForSelectedPrinter()) {
    setObjectName(QStringLiteral("TfrmWifiSetting_Mobile_2"));
    // This dialog names the limits of the two network names itself.
    WifiStaNameLenValue = kNameDefaultMax;
    WifiStaNameLenCustom = 1;
    WifiApNameLenValue = kNameDefaultMax;
    WifiApNameLenCustom = 1;
    makeControls();
    SetWifiTextField(txtWifiSTA_WifiName, GetWifiStaNameMaxLen(kNameDefaultMax));
    SetWifiTextField(txtWifiAP_WifiName, GetWifiApNameMaxLen(kNameDefaultMax));
    SetWifiTextField(edtWifiSTA_Pwd, StaPwdMaxLen);
    SetWifiTextField(edtWifiAP_Pwd, ApPwdMaxLen);
    InitPanels();
    // ArrangeLayout, reached through BuildParaRows, reuses the current widths of the window and
    // the tabs, so the final width has to be set by now.
    AdjustFormWidth();
    // The MAC row above the tabs belongs to no row list, so it is shown or hidden here directly
    // and its space stays reserved either way.
    lblMAC->setVisible(support_.proModel);
    lblMacValue->setVisible(support_.proModel);
    BuildParaRows();
    InitLanguage();
    items_ = makeItems();
    // Bound after the combos are filled: the roam list is filled without a signal blocker and
    // would otherwise run cmbWifiSTA_DHCPChange during construction.
    bindHandlers();
    finishFrame();
}

TfrmWifiSetting_Mobile_2::~TfrmWifiSetting_Mobile_2() = default;

// ---- controls ------------------------------------------------------------------------

void TfrmWifiSetting_Mobile_2::makeControls() {
    // Only a starting size. Outside debug mode AdjustFormWidth and ArrangeLayout replace it with a
    // fixed width and height.
    resize(kDesignWidth, kDesignHeight);
    lblWifiState = MakePlaced<QLabel>(this, "lblWifiState", labelAt(0));
    cmbWifiState = MakePlaced<QComboBox>(this, "cmbWifiState", editorAt(0, kComboHeight));
    lblWifiMode = MakePlaced<QLabel>(this, "lblWifiMode", labelAt(1));
    cmbWifiMode = MakePlaced<QComboBox>(this, "cmbWifiMode", editorAt(1, kComboHeight));
    lblMAC = MakePlaced<QLabel>(this, "lblMAC", labelAt(2));
    lblMacValue = MakePlaced<QLineEdit>(this, "lblMacValue", editorAt(2, kEditHeight));
    lblMacValue->setEnabled(false);
    btnOpenWifi = MakePlaced<QPushButton>(this, "btnOpenWifi", {kEditorLeft + kEditorWidth + 10, 8, 90, 25});
    btnCloseWifi =
        MakePlaced<QPushButton>(this, "btnCloseWifi", {kEditorLeft + kEditorWidth + 10, 36, 90, 25});
    // The design width of 637 ends at x = 645, just left of the hint tabs at 652. AdjustFormWidth
    // narrows it to the lower panel's width outside debug mode.
    PagecA = MakePlaced<QTabWidget>(this, "PagecA", {kMargin, kPageTop, kPanelWidth + 240, 440});
    // The pages are created without a parent; addTab makes the tab widget their owner, so they
    // need no delete. They must exist before the two page builders below put controls on them.
    TabsSTA = new QWidget;
    TabsSTA->setObjectName(QStringLiteral("TabsSTA"));
    TabsAP = new QWidget;
    TabsAP->setObjectName(QStringLiteral("TabsAP"));
    PagecA->addTab(TabsSTA, QString());
    PagecA->addTab(TabsAP, QString());
    makeStationControls();
    makeAccessPointControls();
    makeLowerPanels();
    makeHints();
}

// The row numbers here are design positions with every optional row present. The order in which
// BuildParaRows lists the same controls decides the final stacking, so a new control needs an
// entry in both places.
void TfrmWifiSetting_Mobile_2::makeStationControls() {
    QWidget* p = TabsSTA;
    lblWifiSTA_WifiName = MakePlaced<QLabel>(p, "lblWifiSTA_WifiName", labelAt(0));
    txtWifiSTA_WifiName = MakePlaced<QLineEdit>(p, "txtWifiSTA_WifiName", editorAt(0, kEditHeight));
    lblPort = MakePlaced<QLabel>(p, "lblPort", labelAt(1));
    editPort = MakePlaced<QLineEdit>(p, "editPort", editorAt(1, kEditHeight));
    SetNumberField(editPort, 0, 65535);
    // Leaving the port field passes through eventFilter, which runs CheckValue to bring the text
    // into range.
    editPort->installEventFilter(this);
    lblWifiStatus = MakePlaced<QLabel>(p, "lblWifiStatus", labelAt(2));
    cmbSTAStatus = MakePlaced<QComboBox>(p, "cmbSTAStatus", editorAt(2, kComboHeight));
    // The status is for display: the user can't change it, but a change made by code still runs
    // the handler bound to it.
    cmbSTAStatus->setEnabled(false);
    lblType = MakePlaced<QLabel>(p, "lblType", labelAt(3));
    cmdType = MakePlaced<QComboBox>(p, "cmdType", editorAt(3, kComboHeight));
    lblWifiSTA_DHCP = MakePlaced<QLabel>(p, "lblWifiSTA_DHCP", labelAt(4));
    cmbWifiSTA_DHCP = MakePlaced<QComboBox>(p, "cmbWifiSTA_DHCP", editorAt(4, kComboHeight));
    lblWifiSTA_Ip = MakePlaced<QLabel>(p, "lblWifiSTA_Ip", labelAt(5));
    edtWifiSTA_Ip = MakePlaced<QLineEdit>(p, "edtWifiSTA_Ip", editorAt(5, kEditHeight));
    lblDNS = MakePlaced<QLabel>(p, "lblDNS", labelAt(6));
    edtDNS = MakePlaced<QLineEdit>(p, "edtDNS", editorAt(6, kEditHeight));
    lblWifiSTA_SubMask = MakePlaced<QLabel>(p, "lblWifiSTA_SubMask", labelAt(7));
    edtWifiSTA_SubMask = MakePlaced<QLineEdit>(p, "edtWifiSTA_SubMask", editorAt(7, kEditHeight));
    txtTip1_WifiSTA_DefGateway = MakePlaced<QLabel>(p, "txtTip1_WifiSTA_DefGateway", labelAt(8));
    edtWifiSTA_DefGateway = MakePlaced<QLineEdit>(p, "edtWifiSTA_DefGateway", editorAt(8, kEditHeight));
    for (QLineEdit* address : {edtWifiSTA_Ip, edtDNS, edtWifiSTA_SubMask, edtWifiSTA_DefGateway})
        SetWifiAddressField(address);
    lblWifiStaWifiAuth = MakePlaced<QLabel>(p, "lblWifiStaWifiAuth", labelAt(9));
    cmbWifiStaWifiAuth = MakePlaced<QComboBox>(p, "cmbWifiStaWifiAuth", editorAt(9, kComboHeight));
    lblWifiSTA_Pwd = MakePlaced<QLabel>(p, "lblWifiSTA_Pwd", labelAt(10));
    edtWifiSTA_Pwd = MakePlaced<QLineEdit>(p, "edtWifiSTA_Pwd", editorAt(10, kEditHeight));
    // MakeSecretEdit creates the box that reveals the password, so only its position is left to
    // set here.
    chkShowPwdSTAAbout = MakeSecretEdit(edtWifiSTA_Pwd, QStringLiteral("chkShowPwdSTAAbout"));
    chkShowPwdSTAAbout->setGeometry(editorAt(11, kCheckHeight));
    // Despite its name this box does not reveal anything: when ticked it says that the network has
    // no password. See chkShowPwdClick and staPasswordRequired.
    chkShowPwd = MakePlaced<QCheckBox>(p, "chkShowPwd", editorAt(12, kCheckHeight));
    lblWifiSTA_RoamTrigger = MakePlaced<QLabel>(p, "lblWifiSTA_RoamTrigger", labelAt(13));
    cmbWifiSTA_RoamTrigger = MakePlaced<QComboBox>(p, "cmbWifiSTA_RoamTrigger", editorAt(13, kComboHeight));
    btnWifiSTA_Test01 = MakePlaced<QPushButton>(p, "btnWifiSTA_Test01", editorAt(14, kButtonHeight));
}

// This page repeats the station page's grid from row 0. Its first editor also gives ArrangeLayout
// the starting height for stacking, so it has to stay at the top.
void TfrmWifiSetting_Mobile_2::makeAccessPointControls() {
    QWidget* p = TabsAP;
    lblWifiAP_WifiName = MakePlaced<QLabel>(p, "lblWifiAP_WifiName", labelAt(0));
    txtWifiAP_WifiName = MakePlaced<QLineEdit>(p, "txtWifiAP_WifiName", editorAt(0, kEditHeight));
    lblWifiAP_Ip = MakePlaced<QLabel>(p, "lblWifiAP_Ip", labelAt(1));
    edtWifiAP_Ip = MakePlaced<QLineEdit>(p, "edtWifiAP_Ip", editorAt(1, kEditHeight));
    SetWifiAddressField(edtWifiAP_Ip);
    lblWifiAP_PwdNeeded = MakePlaced<QLabel>(p, "lblWifiAP_PwdNeeded", labelAt(2));
    cmbWifiAP_PwdNeeded = MakePlaced<QComboBox>(p, "cmbWifiAP_PwdNeeded", editorAt(2, kComboHeight));
    lblWifiApWifiAuth = MakePlaced<QLabel>(p, "lblWifiApWifiAuth", labelAt(3));
    cmbWifiApWifiAuth = MakePlaced<QComboBox>(p, "cmbWifiApWifiAuth", editorAt(3, kComboHeight));
    lblWifiAP_Pwd = MakePlaced<QLabel>(p, "lblWifiAP_Pwd", labelAt(4));
    edtWifiAP_Pwd = MakePlaced<QLineEdit>(p, "edtWifiAP_Pwd", editorAt(4, kEditHeight));
    chkShowPwdAPAbout = MakeSecretEdit(edtWifiAP_Pwd, QStringLiteral("chkShowPwdAPAbout"));
    chkShowPwdAPAbout->setGeometry(editorAt(5, kCheckHeight));
    btnWifiAP_Test01 = MakePlaced<QPushButton>(p, "btnWifiAP_Test01", editorAt(6, kButtonHeight));
}

void TfrmWifiSetting_Mobile_2::makeLowerPanels() {
    pnlWifiRestoreFactorySettingOrOther =
        MakePlaced<QFrame>(this, "pnlWifiRestoreFactorySettingOrOther", {kMargin, 540, kPanelWidth, 90});
    QWidget* p = pnlWifiRestoreFactorySettingOrOther;
    lblWifiMac = MakePlaced<QLabel>(p, "lblWifiMac", {kMargin, 3, kLabelWidth, 17});
    txtWifiMac = MakePlaced<QLineEdit>(p, "txtWifiMac", {kEditorLeft, 0, kEditorWidth, kEditHeight});
    // This caption is a read-only line edit rather than a label, which is why BuildParaRows
    // colours it through its palette.
    txtlbl_WifiProgramVer =
        MakePlaced<QLineEdit>(p, "txtlbl_WifiProgramVer", {kMargin, 28, kLabelWidth, kEditHeight});
    txtWifiProgramVer =
        MakePlaced<QLineEdit>(p, "txtWifiProgramVer", {kEditorLeft, 28, kEditorWidth, kEditHeight});
    btnWifiRestoreFactorySetting = MakePlaced<QPushButton>(p, "btnWifiRestoreFactorySetting",
                                                           {kEditorLeft, 56, kEditorWidth, kButtonHeight});
    for (QLineEdit* edit : {txtWifiMac, txtlbl_WifiProgramVer, txtWifiProgramVer})
        edit->setReadOnly(true);
    pnlB = MakePlaced<QFrame>(this, "pnlB", {kMargin, 590, kPanelWidth, 33});
    btnRead = MakePlaced<QPushButton>(pnlB, "btnRead", {kEditorLeft, 4, 100, kButtonHeight});
    btnWrite = MakePlaced<QPushButton>(pnlB, "btnWrite", {kEditorLeft + 120, 4, 100, kButtonHeight});
    // Placed by hand along the bottom edge (629 - 6 = 623), because QDialog, unlike QMainWindow,
    // keeps no place for a status bar. ArrangeLayout moves it when the height changes.
    StatusBarA =
        MakePlaced<QStatusBar>(this, "StatusBarA", {0, kDesignHeight - kStatusBarHeight, kDesignWidth, 6});
    StatusBarA->setSizeGripEnabled(false);
}

// The hint tabs start at x = 652, while the window is only 413 wide after AdjustFormWidth. They
// are therefore in view only in debug mode, yet they always exist, so other methods can set their
// texts without a check.
void TfrmWifiSetting_Mobile_2::makeHints() {
    pagecA_2 = MakePlaced<QTabWidget>(this, "pagecA_2", {652, kMargin, 305, 300});
    tabsUserParaA_2 = new QWidget;
    tabsUserParaA_2->setObjectName(QStringLiteral("tabsUserParaA_2"));
    tabsUserParaB_2 = new QWidget;
    tabsUserParaB_2->setObjectName(QStringLiteral("tabsUserParaB_2"));
    tabsUserParaBt_2 = new QWidget;
    tabsUserParaBt_2->setObjectName(QStringLiteral("tabsUserParaBt_2"));
    pagecA_2->addTab(tabsUserParaA_2, QStringLiteral("STA"));
    pagecA_2->addTab(tabsUserParaB_2, QStringLiteral("AP"));
    pagecA_2->addTab(tabsUserParaBt_2, QStringLiteral("MAC"));
    const auto hint = [](QWidget* page, const char* name, int row) {
        auto* edit = MakePlaced<QLineEdit>(page, name, {kMargin, kMargin + row * kRowStep, 280, kEditHeight});
        edit->setReadOnly(true);
        return edit;
    };
    txtSpt_WifiStaWifiDhcp = hint(tabsUserParaA_2, "txtSpt_WifiStaWifiDhcp", 0);
    txtSpt_WifiStaWifiIpAddr = hint(tabsUserParaA_2, "txtSpt_WifiStaWifiIpAddr", 1);
    txtTip_WifiSTA_DefGateway = hint(tabsUserParaA_2, "txtTip_WifiSTA_DefGateway", 2);
    txtSpt_WifiStaWifiAuth = hint(tabsUserParaA_2, "txtSpt_WifiStaWifiAuth", 3);
    txtSpt_WifiApWifiNeedPwd = hint(tabsUserParaB_2, "txtSpt_WifiApWifiNeedPwd", 0);
    txtSpt_WifiApWifiAuth = hint(tabsUserParaB_2, "txtSpt_WifiApWifiAuth", 1);
    txtSpt_WifiMac = hint(tabsUserParaBt_2, "txtSpt_WifiMac", 0);
    txtSpt_WifiProgramVer = hint(tabsUserParaBt_2, "txtSpt_WifiProgramVer", 1);
}

// Three combos share one handler, which works because it computes the whole station address state
// afresh and does not ask which combo changed.
void TfrmWifiSetting_Mobile_2::bindHandlers() {
    for (QComboBox* combo : {cmbWifiSTA_DHCP, cmbWifiSTA_RoamTrigger, cmbSTAStatus})
        onChange(
            combo, [this] { cmbWifiSTA_DHCPChange(); }, "cmbWifiSTA_DHCPChange");
    onChange(
        cmbWifiStaWifiAuth, [this] { cmbWifiStaWifiAuthChange(); }, "cmbWifiStaWifiAuthChange");
    onChange(
        cmbWifiApWifiAuth, [this] { cmbWifiApWifiAuthChange(); }, "cmbWifiApWifiAuthChange");
    onChange(
        cmbWifiAP_PwdNeeded, [this] { cmbWifiAP_PwdNeededChange(); }, "cmbWifiAP_PwdNeededChange");
    // QCheckBox emits clicked only for a user's action. Code that calls setChecked on this box
    // must bring the password field up to date itself.
    connect(chkShowPwd, &QCheckBox::clicked, this,
            [this] { RunGuarded([this] { chkShowPwdClick(); }, "chkShowPwdClick"); });
}

// ---- panels, rows and layout -------------------------------------------------------------

void TfrmWifiSetting_Mobile_2::InitPanels() {
    pnlWifiRestoreFactorySettingOrOther->setFrameShape(QFrame::NoFrame);
}

// The lower panel is the measure for the width: with left = 8 and width = 397 the window becomes 2
// * 8 + 397 = 413, giving equal margins on both sides. Debug mode keeps the full design width so
// that the hints stay in view.
void TfrmWifiSetting_Mobile_2::AdjustFormWidth() {
    if (gDebugMode)
        return;
    const QRect panel = pnlWifiRestoreFactorySettingOrOther->geometry();
    PagecA->setGeometry(panel.left(), PagecA->y(), panel.width(), PagecA->height());
    setFixedWidth(2 * panel.left() + panel.width());
}

// Each entry ties a label and its editor into one row with a visibility taken from support_. The
// order of the entries is the order from top to bottom, and a row that is not shown should leave
// no gap after ArrangeLayout.
void TfrmWifiSetting_Mobile_2::BuildParaRows() {
    const WifiFullSupport& s = support_;
    const auto row = [](TObj_Ult_PrtParaManage& rows, std::initializer_list<QWidget*> controls, bool shown,
                        const QString& name) {
        // The control list must not be empty, as the row height is read from its last element. Put
        // the label first: its height of 17 would otherwise replace the editor's 21 or 22.
        TObj_Ult_PrtPara* para = rows.AddPara();
        for (QWidget* control : controls)
            para->AddControl(control);
        para->Visible = shown;
        para->ParaName = name;
        // The editor is the last control of the row.
        para->TheHeight = para->Controls.back()->height();
    };
    row(StaRows, {lblWifiSTA_WifiName, txtWifiSTA_WifiName}, true, gLang_All_00210128_51);
    // Optional rows hang on different flags: the port on portModel, the status on proModel, and
    // the EAP type and DNS on eapByCaption.
    row(StaRows, {lblPort, editPort}, s.portModel, QStringLiteral("port"));
    row(StaRows, {lblWifiStatus, cmbSTAStatus}, s.proModel, LangText("Lang_WifiStatus"));
    row(StaRows, {lblType, cmdType}, s.eapByCaption, LangText("lblType"));
    row(StaRows, {lblWifiSTA_DHCP, cmbWifiSTA_DHCP}, true, gLang_All_00210015_11);
    row(StaRows, {lblWifiSTA_Ip, edtWifiSTA_Ip}, true, gLang_All_00010029_11);
    row(StaRows, {lblDNS, edtDNS}, s.eapByCaption, LangText("lblDNS"));
    row(StaRows, {lblWifiSTA_SubMask, edtWifiSTA_SubMask}, true, gLang_Pos_00010080_11);
    row(StaRows, {txtTip1_WifiSTA_DefGateway, edtWifiSTA_DefGateway}, true, gLang_All_00010029_13);
    row(StaRows, {lblWifiStaWifiAuth, cmbWifiStaWifiAuth}, s.staAuth, gLang_All_00210187_11);
    row(StaRows, {lblWifiSTA_Pwd, edtWifiSTA_Pwd}, true, gLang_All_00210129_22);
    row(StaRows, {chkShowPwdSTAAbout}, true, gLang_All_00210189_11);
    // With the authentication mode to choose, the mode says whether there is
    // a password; the no-password box is for the printers without it.
    row(StaRows, {chkShowPwd}, !s.staAuth, LangText("lblIsPassword"));
    row(StaRows, {lblWifiSTA_RoamTrigger, cmbWifiSTA_RoamTrigger}, s.roam,
        LangText("FormWifiSetting_lblWifiSTA_RoamTrigger"));
    row(StaRows, {btnWifiSTA_Test01}, false, QStringLiteral("test"));

    row(ApRows, {lblWifiAP_WifiName, txtWifiAP_WifiName}, true, gLang_All_00210128_51);
    row(ApRows, {lblWifiAP_Ip, edtWifiAP_Ip}, true, gLang_All_00010029_11);
    // This row is shown even when the printer lacks the setting; applySupportStates then disables
    // the combo and empties it.
    row(ApRows, {lblWifiAP_PwdNeeded, cmbWifiAP_PwdNeeded}, true, gLang_All_00210129_13);
    row(ApRows, {lblWifiApWifiAuth, cmbWifiApWifiAuth}, s.apAuth, gLang_All_00210187_11);
    row(ApRows, {lblWifiAP_Pwd, edtWifiAP_Pwd}, true, gLang_All_00210129_22);
    row(ApRows, {chkShowPwdAPAbout}, true, gLang_All_00210189_11);
    row(ApRows, {btnWifiAP_Test01}, false, QStringLiteral("test"));

    row(OtherRows, {lblWifiMac, txtWifiMac}, s.mac, gLang_All_00210233_12);
    row(OtherRows, {txtlbl_WifiProgramVer, txtWifiProgramVer}, s.version, gLang_All_00210179_13);
    row(OtherRows, {btnWifiRestoreFactorySetting}, true, gLang_All_00210129_20);

    // The caption is grey under the same condition that marks its row as not shown, so the two
    // must follow one flag.
    QPalette palette = txtlbl_WifiProgramVer->palette();
    palette.setColor(QPalette::Text, ResolveSystemColor(s.version ? gColorText : gColorGrayText));
    txtlbl_WifiProgramVer->setPalette(palette);
    // In debug mode the controls keep their design coordinates, next to the hint tabs.
    if (!gDebugMode)
        ArrangeLayout();
}

// Works from top to bottom, since each part is placed from the bottom edge of the one above.
// Example: tabs at y = 92 that come out 400 high put the panel at 498; with otherBottom = 81 the
// buttons go to 498 + 81 + 6 = 585, and the window height is 585 + 33 + 6 + 6 = 630, with the
// status bar at 624.
void TfrmWifiSetting_Mobile_2::ArrangeLayout() {
    int staBottom = 0, apBottom = 0, otherBottom = 0;
    StaRows.ArrangeParas(txtWifiSTA_WifiName->y(), staBottom);
    ApRows.ArrangeParas(txtWifiAP_WifiName->y(), apBottom);
    OtherRows.ArrangeParas(txtWifiMac->y(), otherBottom);
    // Both pages share one tab widget, so the longer page sets the height; gTabHeight adds the
    // room for the tab bar.
    PagecA->resize(PagecA->width(), std::max(staBottom, apBottom) + gTabHeight);
    QFrame* panel = pnlWifiRestoreFactorySettingOrOther;
    panel->setGeometry(panel->x(), PagecA->y() + PagecA->height() + 6, panel->width(), otherBottom);
    pnlB->move(pnlB->x(), panel->y() + panel->height() + 6);
    const int height = pnlB->y() + pnlB->height() + 6 + StatusBarA->height();
    StatusBarA->setGeometry(0, height - StatusBarA->height(), width(), StatusBarA->height());
    // The height is fixed last, once all parts have their place.
    setFixedHeight(height);
}

// ---- texts ----------------------------------------------------------------------------------

void TfrmWifiSetting_Mobile_2::InitLanguage() {
    // Appended to the captions that come as bare words. Texts such as FormWifiSetting_lblIP are
    // used as they stand, so adding the colon there too would change them.
    const QString colon = WifiConstText(&TConstLangV::Lang_Word_Colon);
    InitFrameLanguage();
    lblMAC->setText(WifiConstText(&TConstLangV::Lang_Word_MacAddr));
    lblType->setText(LangText("lblType"));
    lblWifiStatus->setText(LangText("Lang_WifiStatus"));
    lblDNS->setText(LangText("lblDNS"));
    // The language's own colon: the Chinese one is the full-width colon.
    lblPort->setText(LangText("Lang_Port") + colon);
    lblWifiSTA_WifiName->setText(WifiConstText(&TConstLangV::Lang_WifiName) + colon);
    lblWifiAP_WifiName->setText(WifiConstText(&TConstLangV::Lang_WifiName) + colon);
    lblWifiSTA_DHCP->setText(WifiConstText(&TConstLangV::Lang_WifiDHCP) + colon);
    lblWifiSTA_Ip->setText(LangText("FormWifiSetting_lblIP"));
    lblWifiAP_Ip->setText(LangText("FormWifiSetting_lblIP"));
    lblWifiSTA_Pwd->setText(LangText("FormWifiSetting_lblPWD"));
    lblWifiAP_Pwd->setText(LangText("FormWifiSetting_lblPWD"));
    chkShowPwd->setText(LangText("lblIsPassword"));
    chkShowPwdAPAbout->setText(LangText("Lang_ShowPwd"));
    chkShowPwdSTAAbout->setText(LangText("Lang_ShowPwd"));
    lblWifiSTA_RoamTrigger->setText(LangText("FormWifiSetting_lblWifiSTA_RoamTrigger"));
    lblWifiSTA_SubMask->setText(gLang_Pos_00010080_11);
    txtTip1_WifiSTA_DefGateway->setText(gLang_Pos_00010081_11);
    lblWifiStaWifiAuth->setText(gLang_All_00210187_11);
    lblWifiApWifiAuth->setText(gLang_All_00210187_11);
    lblWifiAP_PwdNeeded->setText(WifiConstText(&TConstLangV::Lang_PwdNeeded) + colon);
    lblWifiMac->setText(gLang_All_00210233_12 + gLang_All_00010002_11);
    txtlbl_WifiProgramVer->setText(gLang_All_00210179_13 + gLang_All_00010002_11);
    btnWifiRestoreFactorySetting->setText(WifiConstText(&TConstLangV::Lang_Word_RestoreFactorySet));
    btnWifiSTA_Test01->setText(QStringLiteral("Test"));
    btnWifiAP_Test01->setText(QStringLiteral("Test"));
    // These two texts must be set before FillWifiStatusTable and fillCombos, which both use them.
    OnlineText = LangText("Lang_WifiOnLine");
    OfflineText = LangText("Lang_WifiOffLine");
    // The tables are filled ahead of fillCombos, which takes its item texts from gZorvVar.
    FillWifiOptionTables(support_.staModeValue(), support_.apModeValue());
    FillWifiStatusTable(OnlineText, OfflineText);
    fillCombos();
    // Has to follow fillCombos: adding items to an empty QComboBox selects the first one, which
    // would undo the empty selection given to unsupported settings.
    applySupportStates();
    applyHintTexts();
}

// The handlers and password checks below compare currentText with language texts, so the items
// must carry exactly those texts. In the on/off combos the on text comes first, at index 0.
void TfrmWifiSetting_Mobile_2::fillCombos() {
    const TZorvVar& z = *gZorvVar;
    FillComboQuietly(cmbWifiState, {z.WifiStateOnText, z.WifiStateOffText});
    FillComboQuietly(cmbWifiMode, {z.WifiModeOptions.Texts[0], z.WifiModeOptions.Texts[1]});
    FillComboQuietly(cmbWifiSTA_DHCP, {z.WifiDhcpOnText, z.WifiDhcpOffText});
    FillComboQuietly(cmbSTAStatus, {OnlineText, OfflineText});
    FillComboQuietly(cmbWifiAP_PwdNeeded,
                     {z.PasswordNeededOptions.Texts[0], z.PasswordNeededOptions.Texts[1]});
    FillWifiStaAuthList(&StaAuthList);
    FillWifiApAuthList(&ApAuthList);
    {
        // Both combos have change handlers that show or hide password fields; the blockers keep a
        // refill from running them on a half-filled list.
        const QSignalBlocker blockSta(cmbWifiStaWifiAuth);
        const QSignalBlocker blockAp(cmbWifiApWifiAuth);
        FillComboFromValues(cmbWifiStaWifiAuth, &StaAuthList);
        FillComboFromValues(cmbWifiApWifiAuth, &ApAuthList);
    }
    // The item index is the EAP type byte.
    new CodedCombo(cmdType, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")},
                   {QStringLiteral("Personal"), QStringLiteral("EAP-TLS"), QStringLiteral("EAP-PEAP")});
    {
        // No pointer to the coded combo is kept: eapType finds it again through
        // CodedCombo::of(cmdType). The selection starts at Personal, code 0, without raising a
        // change.
        const QSignalBlocker block(cmdType);
        cmdType->setCurrentIndex(0);
    }
    QStringList levels;
    for (int level = kRoamStrongest; level >= kRoamWeakest; level -= kRoamStep)
        levels << QString::number(level);
    // The same list serves as codes and as shown texts, so the value of an item is the number the
    // user sees.
    new CodedCombo(cmbWifiSTA_RoamTrigger, levels, levels);
}

void TfrmWifiSetting_Mobile_2::applySupportStates() {
    const WifiFullSupport& s = support_;
    // An unsupported setting shows no selection at all rather than a value the printer does not
    // have. The blocker matters for cmbWifiAP_PwdNeeded: its handler would take the empty text for
    // "no password needed" and hide the password field.
    const auto enableCombo = [](QComboBox* combo, bool enabled) {
        combo->setEnabled(enabled);
        if (!enabled) {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(-1);
        }
    };
    enableCombo(cmbWifiSTA_DHCP, s.dhcp);
    // An unsupported address is also emptied. cmbWifiSTA_DHCPChange tests the same flag, so it
    // can't make the field writable again later.
    if (s.staIp) {
        SetEditWritable(edtWifiSTA_Ip);
    } else {
        edtWifiSTA_Ip->clear();
        SetEditReadOnly(edtWifiSTA_Ip);
    }
    if (s.gateway)
        SetEditWritable(edtWifiSTA_DefGateway);
    else
        SetEditReadOnly(edtWifiSTA_DefGateway);
    enableCombo(cmbWifiStaWifiAuth, s.staAuth);
    enableCombo(cmbWifiApWifiAuth, s.apAuth);
    enableCombo(cmbWifiAP_PwdNeeded, s.apPwdNeeded);
    for (QLineEdit* edit :
         {txtWifiMac, txtWifiProgramVer, txtlbl_WifiProgramVer, txtSpt_WifiMac, txtTip_WifiSTA_DefGateway})
        edit->setReadOnly(true);
}

void TfrmWifiSetting_Mobile_2::applyHintTexts() {
    const WifiFullSupport& s = support_;
    // Programmers and debug mode get the caption before the phrase; others see the phrase alone.
    const bool withPrefix = gDebugMode || gRoleProgrammer;
    const auto hint = [&](QLineEdit* edit, const QString& caption, const QString& phrase) {
        edit->setText((withPrefix ? caption + gLang_All_00010002_11 : QString()) + phrase);
    };
    const auto readWrite = [](bool supported) {
        return supported ? gLang_Pos_00010004_11 : gLang_Pos_00010003_11;
    };
    // The access-point hints reuse station captions, so this prefix tells the two apart.
    const QString apPrefix = gLang_All_00210255_11 + QStringLiteral(" - ");
    hint(txtSpt_WifiStaWifiDhcp, gLang_All_00210015_11, readWrite(s.dhcp));
    hint(txtSpt_WifiStaWifiIpAddr, gLang_All_00010029_11, readWrite(s.staIp));
    hint(txtTip_WifiSTA_DefGateway, gLang_All_00010029_13, readWrite(s.gateway));
    hint(txtSpt_WifiStaWifiAuth, gLang_All_00210187_11, GetSptText_WifiStaAuth());
    hint(txtSpt_WifiApWifiNeedPwd, apPrefix + gLang_All_00210129_13, readWrite(s.apPwdNeeded));
    hint(txtSpt_WifiApWifiAuth, apPrefix + gLang_All_00210187_11, GetSptText_WifiApAuth());
    // MAC address and version can't be edited in this dialog, so they use another pair of phrases
    // than the read/write settings.
    const auto macPhrase = [](bool supported) {
        return supported ? gLang_All_00010024_11 : gLang_All_00010023_11;
    };
    hint(txtSpt_WifiMac, gLang_All_00210233_12, macPhrase(s.mac));
    hint(txtSpt_WifiProgramVer, gLang_All_00210179_13, macPhrase(s.version));
}

// Joins the support phrase with a bracketed note, in which the first {0} is replaced by the text
// of the mode that has no password.
QString TfrmWifiSetting_Mobile_2::GetSptText_WifiStaAuth() const {
    const QString phrase = support_.staAuth ? gLang_Pos_00010004_11 : gLang_Pos_00010003_11;
    return phrase + QStringLiteral(" (") +
           ReplaceFirst(gLang_All_00210187_12, QStringLiteral("{0}"), GetWifiAuthText0()) + u')';
}

QString TfrmWifiSetting_Mobile_2::GetSptText_WifiApAuth() const {
    const QString phrase = support_.apAuth ? gLang_Pos_00010004_11 : gLang_Pos_00010003_11;
    return phrase + QStringLiteral(" (") +
           ReplaceFirst(gLang_All_00210187_12, QStringLiteral("{0}"), GetWifiApAuthText0()) + u')';
}

// ---- change handlers ----------------------------------------------------------------------

void TfrmWifiSetting_Mobile_2::cmbWifiSTA_DHCPChange() {
    // With DHCP off the user enters the address data, so mask, gateway and, where supported, DNS
    // appear. With DHCP on they are hidden. The handler does not call ArrangeLayout, so hidden
    // rows leave their space empty and the window keeps its size.
    const WifiFullSupport& s = support_;
    const bool off = dhcpOff();
    // The IP address stays in view in both states, but with DHCP on it can only be read.
    lblWifiSTA_Ip->setVisible(true);
    edtWifiSTA_Ip->setVisible(true);
    txtSpt_WifiStaWifiIpAddr->setVisible(off);
    // The casts give the list one element type; QLabel and QLineEdit pointers together would not
    // let the compiler deduce it.
    for (QWidget* control :
         {static_cast<QWidget*>(txtTip1_WifiSTA_DefGateway), static_cast<QWidget*>(edtWifiSTA_DefGateway),
          static_cast<QWidget*>(txtTip_WifiSTA_DefGateway), static_cast<QWidget*>(lblWifiSTA_SubMask),
          static_cast<QWidget*>(edtWifiSTA_SubMask)})
        control->setVisible(off);
    lblDNS->setVisible(off && s.eapByCaption);
    edtDNS->setVisible(off && s.eapByCaption);
    // Without support for the setting, the field keeps the read-only state from applySupportStates
    // whatever DHCP says. The gateway below follows the same rule.
    if (s.staIp) {
        if (off)
            SetEditWritable(edtWifiSTA_Ip);
        else
            SetEditReadOnly(edtWifiSTA_Ip);
    }
    if (s.gateway) {
        if (off)
            SetEditWritable(edtWifiSTA_DefGateway);
        else
            SetEditReadOnly(edtWifiSTA_DefGateway);
    }
}

void TfrmWifiSetting_Mobile_2::cmbWifiStaWifiAuthChange() {
    // The flag lets code change the selection without this reaction; such code must call
    // UpdateStaPasswordVisible itself when the fields should follow. The access-point handler
    // works the same way with its own flag.
    if (StaAuthEventsOn)
        UpdateStaPasswordVisible();
}

void TfrmWifiSetting_Mobile_2::cmbWifiApWifiAuthChange() {
    if (ApAuthEventsOn)
        UpdateApPasswordVisible();
}

void TfrmWifiSetting_Mobile_2::UpdateStaPasswordVisible() {
    // Without an authentication mode to choose, the no-password box governs the field, so its
    // visibility is left alone.
    if (!support_.staAuth)
        return;
    // Modes are told apart by their shown text, not by index, so this must be the same text that
    // filled the combo.
    const bool shown = cmbWifiStaWifiAuth->currentText() != GetWifiAuthText0();
    lblWifiSTA_Pwd->setVisible(shown);
    edtWifiSTA_Pwd->setVisible(shown);
    chkShowPwdSTAAbout->setVisible(shown);
}

void TfrmWifiSetting_Mobile_2::UpdateApPasswordVisible() {
    if (!support_.apAuth)
        return;
    const bool shown = cmbWifiApWifiAuth->currentText() != GetWifiApAuthText0();
    lblWifiAP_Pwd->setVisible(shown);
    edtWifiAP_Pwd->setVisible(shown);
}

void TfrmWifiSetting_Mobile_2::cmbWifiAP_PwdNeededChange() {
    // Only the exact "needed" text shows the fields; an empty selection hides them.
    const bool shown = cmbWifiAP_PwdNeeded->currentText() == WifiConstText(&TConstLangV::Lang_NeededY);
    lblWifiAP_Pwd->setVisible(shown);
    edtWifiAP_Pwd->setVisible(shown);
    chkShowPwdAPAbout->setVisible(shown);
}

void TfrmWifiSetting_Mobile_2::chkShowPwdClick() {
    const bool noPassword = chkShowPwd->isChecked();
    // The field is disabled as well as read-only while the box is ticked. Unticking reverses both
    // steps.
    edtWifiSTA_Pwd->setEnabled(!noPassword);
    if (noPassword)
        SetEditReadOnly(edtWifiSTA_Pwd);
    else
        SetEditWritable(edtWifiSTA_Pwd);
}

// Tidies the port text: an empty field becomes 0, " 80 " becomes 80, 007 becomes 7 and 70000
// becomes 65535. Text that is no number, or too large for 64 bits, is only trimmed.
void TfrmWifiSetting_Mobile_2::CheckValue() {
    QString text = editPort->text().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("0");
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (ok)
        text = QString::number(std::clamp<qlonglong>(value, 0, 65535));
    // Writing only on a real difference avoids needless change signals and a moved cursor.
    if (text != editPort->text())
        editPort->setText(text);
}

bool TfrmWifiSetting_Mobile_2::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed and then passed on. Returning true here would keep the line edit
    // from handling its own loss of focus.
    if (watched == editPort && event->type() == QEvent::FocusOut)
        RunGuarded([this] { CheckValue(); }, "CheckValue");
    return QDialog::eventFilter(watched, event);
}

// ---- the state of the controls ----------------------------------------------------------------

int TfrmWifiSetting_Mobile_2::eapType() const {
    // The result is -1 both for a printer without EAP and for a value that is not a number, so
    // callers can compare with 1 or 2 without checking support first.
    if (!support_.eapByCaption)
        return -1;
    bool ok = false;
    const int type = CodedCombo::of(cmdType)->value().toInt(&ok);
    return ok ? type : -1;
}

// The tests run in order of precedence. EAP type 1 settles the answer even if the authentication
// combo names a mode with a password; types 0, 2 and -1 go on to the combo, or to the no-password
// box on printers without that combo.
bool TfrmWifiSetting_Mobile_2::staPasswordRequired() const {
    if (eapType() == 1)
        return false; // EAP-TLS: the certificates stand for the password
    if (support_.staAuth)
        return cmbWifiStaWifiAuth->currentText() != GetWifiAuthText0();
    return !chkShowPwd->isChecked();
}

// Either combo can waive the password, but each counts only where the printer supports it. With
// neither supported the answer is always true; with "needed" chosen and the mode without password
// selected it is false.
bool TfrmWifiSetting_Mobile_2::apPasswordRequired() const {
    const QString neededNo = WifiConstText(&TConstLangV::Lang_NeededN);
    if (support_.apPwdNeeded && cmbWifiAP_PwdNeeded->currentText() == neededNo)
        return false;
    return !(support_.apAuth && cmbWifiApWifiAuth->currentText() == GetWifiApAuthText0());
}

std::optional<std::uint16_t> TfrmWifiSetting_Mobile_2::portNumber() const {
    const auto value = NumberFieldValue(editPort);
    if (!value)
        return std::nullopt;
    // The cast relies on the 0 to 65535 limit given to the field: 65536 would wrap round to 0.
    return static_cast<std::uint16_t>(*value);
}
