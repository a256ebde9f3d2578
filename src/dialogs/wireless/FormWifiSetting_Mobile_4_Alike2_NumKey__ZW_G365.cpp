/*
 * Builds a Wi-Fi dialog for one printer model, with layouts instead of fixed positions and extra
 * test pages for developers and testers. Construction makes the controls, fills the option lists
 * and texts, derives from permission values what may be read or written, and connects the handlers
 * last. When the dialog opens, FormShow either starts a read or, for a different model, warns and
 * closes it by timer. Afterwards small rules tied to the combos show, hide or lock the fields that
 * depend on a choice. The support flags set in setSupport limit what those rules may unlock.
 */
#include "FormWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365.h"

#include "CapabilityFlags.h"
#include "CodedCombo.h"
#include "ConstLang.h"
#include "DialogControls.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ModelNames.h"
#include "SecretEdit.h"
#include "SettingsFiles.h"
#include "TextField.h"
#include "TextHelpers.h"
#include "WifiControls.h"
#include "WirelessMessages.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Wait between the wrong-model warning and the closing of the dialog, used by the single-shot
// timer.
constexpr int kCloseDelayMs = 100;
constexpr int kNameDefaultMax = 31;
constexpr int kReadOnlyTextMax = 16;

// A read-only hint in italic beside an editor.
QLineEdit* MakeHint(QWidget* parent, const char* name) {
    auto* hint = MakeNamed<QLineEdit>(parent, name);
    SetEditReadOnly(hint);
    // font() returns a reference to the widget's current font, so a copy is changed and then set
    // back; altering the copy alone would have no effect on the hint.
    QFont font = hint->font();
    font.setItalic(true);
    hint->setFont(font);
    return hint;
}

void SetHint(QLineEdit* hint, const QString& text, SystemColor color) {
    hint->setText(text);
    // Only the text colour of the copied palette changes. The system colour is resolved at this
    // call, so a later change of the colour scheme needs another SetHint.
    QPalette palette = hint->palette();
    palette.setColor(QPalette::Text, ResolveSystemColor(color));
    hint->setPalette(palette);
}

// The developer sees the hint column, the testers' switches and pages.
bool TesterView() {
    return gDebugMode || gRoleProgrammer;
}

// The list cannot be typed into, so its current text is one of its entries or empty. The rules
// below rely on that when they compare the text with a known option.
QComboBox* MakeList(QWidget* parent, const char* name) {
    auto* combo = MakeNamed<QComboBox>(parent, name);
    combo->setEditable(false);
    return combo;
}

// A page's rows: label, editor and what follows them, one row each; a
// stretch below takes the rest of the page.
void PlaceRows(QWidget* page, std::initializer_list<std::initializer_list<QWidget*>> rows) {
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (const auto& widgets : rows) {
        int column = 0;
        for (QWidget* widget : widgets) {
            // A null entry leaves its cell empty but still uses up a column. That is how the scan
            // button, written as {nullptr, button}, lands in column 1 above the name combo.
            if (widget)
                grid->addWidget(widget, row, column);
            ++column;
        }
        ++row;
    }
    // After the loop, row is one past the last filled row. The station page has rows 0 to 4, so
    // row 5 takes the spare height and the rows stay together at the top.
    grid->setRowStretch(row, 1);
}

QString PageTitle(const QString& caption) {
    return QStringLiteral("TEST-") + caption;
}

} // namespace

// The handlers are connected at the end, so filling the lists and setting the support flags cannot
// run the rules on a half-built form. ArrangeLayout comes after buildControls because it needs the
// installed layout.
TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365() {
    setObjectName(QStringLiteral("TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365"));
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // In debug mode the window stays resizable; ArrangeLayout fixes the size of the layout under
    // the same condition.
    if (!gDebugMode)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(flags);
    buildControls();
    CreateObjects();
    InitLanguage();
    if (gZorvVar) {
        gZorvVar->ApplyFormFont(this);
        gZorvVar->LoadFormIcon(this);
    }
    ArrangeLayout();
    connectHandlers();
}

TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::~TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365() = default;

// Creates the controls and nests the layouts. Nothing has a caption yet, apart from the two test
// check boxes; InitLanguage supplies the rest.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::buildControls() {
    lblWifiState = MakeNamed<QLabel>(this, "lblWifiState");
    cmbWifiState = MakeList(this, "cmbWifiState");
    lblWifiMode = MakeNamed<QLabel>(this, "lblWifiMode");
    cmbWifiMode = MakeList(this, "cmbWifiMode");

    PagecA = MakeNamed<QTabWidget>(this, "PagecA");
    TabsSTA = buildStationPage();
    TabsAP = buildAccessPointPage();
    tabsSTA_2 = buildStationTestPage();
    tabsAP_2 = buildAccessPointTestPage();
    tabsOtherA = MakeNamed<QWidget>(nullptr, "tabsOtherA");
    // The page builders return widgets without a parent, and addTab passes them to the tab widget.
    // Later code finds a tab with indexOf, so this order can change without breaking it.
    for (QWidget* page : {TabsSTA, TabsAP, tabsSTA_2, tabsAP_2, tabsOtherA})
        PagecA->addTab(page, QString());

    lblWifiMac = MakeNamed<QLabel>(this, "lblWifiMac");
    txtWifiMac = MakeNamed<QLineEdit>(this, "txtWifiMac");
    txtSpt_WifiMac = MakeHint(this, "txtSpt_WifiMac");
    txtlbl_WifiProgramVer = MakeNamed<QLineEdit>(this, "txtlbl_WifiProgramVer");
    txtlbl_WifiProgramVer->setReadOnly(true);
    txtlbl_WifiProgramVer->setFrame(false);
    txtWifiProgramVer = MakeNamed<QLineEdit>(this, "txtWifiProgramVer");
    txtSpt_WifiProgramVer = MakeHint(this, "txtSpt_WifiProgramVer");
    btnGetWifiProgramVer = MakeNamed<QPushButton>(this, "btnGetWifiProgramVer");
    // The address and the version are for display only, so both fields are locked as well as
    // limited in length.
    for (QLineEdit* shown : {txtWifiMac, txtWifiProgramVer}) {
        SetEditReadOnly(shown);
        SetTextField(shown, kReadOnlyTextMax, nullptr);
    }
    btnWifiRestoreFactorySetting = MakeNamed<QPushButton>(this, "btnWifiRestoreFactorySetting");
    pnlB = MakeNamed<QWidget>(this, "pnlB");
    btnRead = MakeNamed<QPushButton>(pnlB, "btnRead");
    btnWrite = MakeNamed<QPushButton>(pnlB, "btnWrite");
    btnOpenWifi = MakeNamed<QPushButton>(this, "btnOpenWifi");
    btnCloseWifi = MakeNamed<QPushButton>(this, "btnCloseWifi");
    auto* bottom = new QHBoxLayout(pnlB);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(btnRead);
    bottom->addWidget(btnWrite);

    auto* grid = new QGridLayout;
    grid->addWidget(lblWifiState, 0, 0);
    grid->addWidget(cmbWifiState, 0, 1);
    grid->addWidget(lblWifiMode, 1, 0);
    grid->addWidget(cmbWifiMode, 1, 1);
    // The tab widget spans all four columns, the number needed by the version row with its label,
    // field, hint and button.
    grid->addWidget(PagecA, 2, 0, 1, 4);
    grid->addWidget(lblWifiMac, 3, 0);
    grid->addWidget(txtWifiMac, 3, 1);
    grid->addWidget(txtSpt_WifiMac, 3, 2);
    grid->addWidget(txtlbl_WifiProgramVer, 4, 0);
    grid->addWidget(txtWifiProgramVer, 4, 1);
    grid->addWidget(txtSpt_WifiProgramVer, 4, 2);
    grid->addWidget(btnGetWifiProgramVer, 4, 3);
    grid->addWidget(btnWifiRestoreFactorySetting, 5, 0, 1, 4);
    grid->addWidget(pnlB, 6, 0, 1, 4);
    grid->addWidget(btnOpenWifi, 7, 0);
    grid->addWidget(btnCloseWifi, 7, 1);
    // This layout is installed on the dialog, and adding the grid to it gives the grid its owner.
    // ArrangeLayout reaches it later through layout().
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);

    // The dialog is the timer's parent, so the timer is destroyed with it. It fires once per
    // start.
    tmCloseForm = new QTimer(this);
    tmCloseForm->setSingleShot(true);
    tmCloseForm->setInterval(kCloseDelayMs);
}

// Returns the page without a parent; the caller has to add it to the tab widget, which then owns
// it.
QWidget* TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::buildStationPage() {
    auto* page = MakeNamed<QWidget>(nullptr, "TabsSTA");
    btnWifiSTA_WifiName_Scan = MakeNamed<QPushButton>(page, "btnWifiSTA_WifiName_Scan");
    lblWifiSTA_WifiName = MakeNamed<QLabel>(page, "lblWifiSTA_WifiName");
    cmbWifiSTA_WifiName = MakeNamed<QComboBox>(page, "cmbWifiSTA_WifiName");
    // The name can be typed as well as picked, for networks that a scan does not list. NoInsert
    // keeps typed names out of the list when Enter is pressed.
    cmbWifiSTA_WifiName->setEditable(true);
    cmbWifiSTA_WifiName->setInsertPolicy(QComboBox::NoInsert);
    lblWifiSTA_DHCP = MakeNamed<QLabel>(page, "lblWifiSTA_DHCP");
    cmbWifiSTA_DHCP = MakeList(page, "cmbWifiSTA_DHCP");
    txtSpt_WifiStaWifiDhcp = MakeHint(page, "txtSpt_WifiStaWifiDhcp");
    lblWifiSTA_Ip = MakeNamed<QLabel>(page, "lblWifiSTA_Ip");
    edtWifiSTA_Ip = MakeNamed<QLineEdit>(page, "edtWifiSTA_Ip");
    txtSpt_WifiStaWifiIpAddr = MakeHint(page, "txtSpt_WifiStaWifiIpAddr");
    lblWifiSTA_Pwd = MakeNamed<QLabel>(page, "lblWifiSTA_Pwd");
    edtWifiSTA_Pwd = MakeNamed<QLineEdit>(page, "edtWifiSTA_Pwd");
    chkShowPwd = MakeSecretEdit(edtWifiSTA_Pwd, QStringLiteral("chkShowPwd"));
    PlaceRows(page, {{nullptr, btnWifiSTA_WifiName_Scan},
                     {lblWifiSTA_WifiName, cmbWifiSTA_WifiName},
                     {lblWifiSTA_DHCP, cmbWifiSTA_DHCP, txtSpt_WifiStaWifiDhcp},
                     {lblWifiSTA_Ip, edtWifiSTA_Ip, txtSpt_WifiStaWifiIpAddr},
                     {lblWifiSTA_Pwd, edtWifiSTA_Pwd, chkShowPwd}});
    return page;
}

QWidget* TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::buildAccessPointPage() {
    auto* page = MakeNamed<QWidget>(nullptr, "TabsAP");
    lblWifiAP_WifiName = MakeNamed<QLabel>(page, "lblWifiAP_WifiName");
    txtWifiAP_WifiName = MakeNamed<QLineEdit>(page, "txtWifiAP_WifiName");
    lblWifiAP_Ip = MakeNamed<QLabel>(page, "lblWifiAP_Ip");
    edtWifiAP_Ip = MakeNamed<QLineEdit>(page, "edtWifiAP_Ip");
    lblWifiApWifiAuth = MakeNamed<QLabel>(page, "lblWifiApWifiAuth");
    cmbWifiApWifiAuth = MakeList(page, "cmbWifiApWifiAuth");
    txtSpt_WifiApWifiAuth = MakeHint(page, "txtSpt_WifiApWifiAuth");
    lblWifiAP_Pwd = MakeNamed<QLabel>(page, "lblWifiAP_Pwd");
    edtWifiAP_Pwd = MakeNamed<QLineEdit>(page, "edtWifiAP_Pwd");
    chkShowPwdAPAbout = MakeSecretEdit(edtWifiAP_Pwd, QStringLiteral("chkShowPwdAPAbout"));
    PlaceRows(page, {{lblWifiAP_WifiName, txtWifiAP_WifiName},
                     {lblWifiAP_Ip, edtWifiAP_Ip},
                     {lblWifiApWifiAuth, cmbWifiApWifiAuth, txtSpt_WifiApWifiAuth},
                     {lblWifiAP_Pwd, edtWifiAP_Pwd, chkShowPwdAPAbout}});
    return page;
}

// Builds the page with the gateway and the station's authentication. It is filled for everyone,
// since other code uses its controls, but its tab is shown only in the tester view.
QWidget* TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::buildStationTestPage() {
    auto* page = MakeNamed<QWidget>(nullptr, "tabsSTA_2");
    txtTip1_WifiSTA_DefGateway = MakeNamed<QLabel>(page, "txtTip1_WifiSTA_DefGateway");
    edtWifiSTA_DefGateway = MakeNamed<QLineEdit>(page, "edtWifiSTA_DefGateway");
    txtTip_WifiSTA_DefGateway = MakeHint(page, "txtTip_WifiSTA_DefGateway");
    lblWifiStaWifiAuth = MakeNamed<QLabel>(page, "lblWifiStaWifiAuth");
    cmbWifiStaWifiAuth = MakeList(page, "cmbWifiStaWifiAuth");
    txtSpt_WifiStaWifiAuth = MakeHint(page, "txtSpt_WifiStaWifiAuth");
    chkR_WifiStaWifiAuth = MakeNamed<QCheckBox>(page, "chkR_WifiStaWifiAuth");
    chkR_WifiStaWifiAuth->setText(QStringLiteral("R"));
    // A starting state only: setSupport sets both boxes again from the permission before the
    // dialog appears.
    chkR_WifiStaWifiAuth->setChecked(true);
    chkW_WifiStaWifiAuth = MakeNamed<QCheckBox>(page, "chkW_WifiStaWifiAuth");
    chkW_WifiStaWifiAuth->setText(QStringLiteral("W"));
    PlaceRows(page, {{txtTip1_WifiSTA_DefGateway, edtWifiSTA_DefGateway, txtTip_WifiSTA_DefGateway},
                     {lblWifiStaWifiAuth, cmbWifiStaWifiAuth, txtSpt_WifiStaWifiAuth, chkR_WifiStaWifiAuth,
                      chkW_WifiStaWifiAuth}});
    return page;
}

QWidget* TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::buildAccessPointTestPage() {
    auto* page = MakeNamed<QWidget>(nullptr, "tabsAP_2");
    lblWifiAP_PwdNeeded = MakeNamed<QLabel>(page, "lblWifiAP_PwdNeeded");
    cmbWifiAP_PwdNeeded = MakeList(page, "cmbWifiAP_PwdNeeded");
    txtSpt_WifiApWifiNeedPwd = MakeHint(page, "txtSpt_WifiApWifiNeedPwd");
    PlaceRows(page, {{lblWifiAP_PwdNeeded, cmbWifiAP_PwdNeeded, txtSpt_WifiApWifiNeedPwd}});
    return page;
}

// Empties the scan list and hides the three test tabs outside the tester view. setTabVisible needs
// valid indexes, so this must run after the pages have been added.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::CreateObjects() {
    ScanList.Clear();
    for (QWidget* page : {tabsSTA_2, tabsAP_2, tabsOtherA})
        PagecA->setTabVisible(PagecA->indexOf(page), TesterView());
}

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::connectHandlers() {
    ConnectGuarded(
        btnRead, this, [this] { btnReadClick(); }, "ERRNO:20190927_095201");
    ConnectGuarded(
        btnWrite, this, [this] { btnWriteClick(); }, "ERRNO:20190929_090401");
    ConnectGuarded(
        btnWifiSTA_WifiName_Scan, this, [this] { btnWifiSTA_WifiName_ScanClick(); }, "ERRNO:20210304_101700");
    ConnectGuarded(
        btnGetWifiProgramVer, this, [this] { btnGetWifiProgramVerClick(); }, "ERRNO:20210304_101700");
    ConnectGuarded(
        btnWifiRestoreFactorySetting, this, [this] { btnWifiRestoreFactorySettingClick(); },
        "ERRNO:20190929_090401");
    // One helper serves six combos by taking the rule as a member pointer. currentIndexChanged
    // comes only when the index really changes, so choosing the present entry again does not run
    // the rule.
    const auto onChange = [this](QComboBox* combo,
                                 void (TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::*rule)(),
                                 const char* place) {
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, rule, place] { RunGuarded([this, rule] { (this->*rule)(); }, place); });
    };
    onChange(cmbWifiState, &TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::cmbWifiStateChange,
             "cmbWifiStateChange");
    onChange(cmbWifiMode, &TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::cmbWifiModeChange,
             "cmbWifiModeChange");
    onChange(cmbWifiSTA_DHCP, &TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::cmbWifiSTA_DHCPChange,
             "cmbWifiSTA_DHCPChange");
    onChange(cmbWifiAP_PwdNeeded, &TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::cmbWifiAP_PwdNeededChange,
             "cmbWifiAP_PwdNeededChange");
    onChange(cmbWifiStaWifiAuth, &TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::cmbWifiStaWifiAuthChange,
             "cmbWifiStaWifiAuthChange");
    onChange(cmbWifiApWifiAuth, &TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::cmbWifiApWifiAuthChange,
             "cmbWifiApWifiAuthChange");
    // The text signal is used here because typing in an editable combo can change the text without
    // changing the index. SelectScannedAuth therefore runs on each edit of the name as well as on
    // a pick from the list.
    connect(cmbWifiSTA_WifiName, &QComboBox::currentTextChanged, this,
            [this] { RunGuarded([this] { SelectScannedAuth(); }, "cmbWifiSTA_WifiNameChange"); });
    // These two boxes let a tester switch reading and writing of the station's authentication
    // separately, overriding the common value that setSupport gave both flags.
    connect(chkR_WifiStaWifiAuth, &QCheckBox::toggled, this, [this](bool on) { StaAuthReadable = on; });
    connect(chkW_WifiStaWifiAuth, &QCheckBox::toggled, this, [this](bool on) { StaAuthWritable = on; });
    connect(tmCloseForm, &QTimer::timeout, this, [this] { close(); });
}

// Sets the length limits, fills the lists, writes the captions and ends with setSupport, which
// locks or frees controls according to the permissions.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::InitLanguage() {
    // These name limits hold until the next printer selection.
    WifiStaNameLenValue = kNameDefaultMax;
    WifiApNameLenValue = kNameDefaultMax;
    WifiStaNameLenCustom = 1;
    WifiApNameLenCustom = 1;
    // lineEdit() returns null for a combo that is not editable, so this depends on
    // buildStationPage having made the name combo editable.
    SetTextField(cmbWifiSTA_WifiName->lineEdit(), GetWifiStaNameMaxLen(kNameDefaultMax), nullptr);
    SetWifiTextField(txtWifiAP_WifiName, GetWifiApNameMaxLen(kNameDefaultMax));
    SetWifiTextField(edtWifiSTA_Pwd, StaPwdMaxLen);
    SetWifiTextField(edtWifiAP_Pwd, ApPwdMaxLen);
    for (QLineEdit* address : {edtWifiSTA_Ip, edtWifiAP_Ip, edtWifiSTA_DefGateway})
        SetWifiAddressField(address);
    // The two buttons are hidden in this dialog, though they still receive their captions further
    // down.
    btnOpenWifi->hide();
    btnCloseWifi->hide();

    fillOptionTables();
    const QString sep = gLang_All_00010002_11;
    // Without gZorvVar the two mode names are empty, which leaves the first two tabs untitled and
    // the titles of their test pages as a bare "TEST-".
    const QString sta = gZorvVar ? gZorvVar->WifiModeStaText : QString();
    const QString ap = gZorvVar ? gZorvVar->WifiModeApText : QString();
    setWindowTitle(LangText("FormWifiSetting_Caption"));
    btnRead->setText(gConstLang->Lang_Word_Read);
    btnGetWifiProgramVer->setText(gConstLang->Lang_Word_Read);
    btnWrite->setText(gConstLang->Lang_Word_Set);
    lblWifiState->setText(gConstLang->Lang_WifiState);
    lblWifiMode->setText(gConstLang->Lang_WifiMode);
    PagecA->setTabText(PagecA->indexOf(TabsSTA), sta);
    PagecA->setTabText(PagecA->indexOf(TabsAP), ap);
    PagecA->setTabText(PagecA->indexOf(tabsSTA_2), PageTitle(sta));
    PagecA->setTabText(PagecA->indexOf(tabsAP_2), PageTitle(ap));
    PagecA->setTabText(PagecA->indexOf(tabsOtherA), PageTitle(QStringLiteral("OtherA")));
    lblWifiSTA_WifiName->setText(gConstLang->Lang_WifiName + gConstLang->Lang_Word_Colon);
    lblWifiAP_WifiName->setText(gConstLang->Lang_WifiName + gConstLang->Lang_Word_Colon);
    lblWifiSTA_DHCP->setText(gConstLang->Lang_WifiDHCP + gConstLang->Lang_Word_Colon);
    lblWifiSTA_Ip->setText(LangText("FormWifiSetting_lblIP"));
    lblWifiAP_Ip->setText(LangText("FormWifiSetting_lblIP"));
    lblWifiSTA_Pwd->setText(LangText("FormWifiSetting_lblPWD"));
    lblWifiAP_Pwd->setText(LangText("FormWifiSetting_lblPWD"));
    chkShowPwd->setText(gConstLang->Lang_ShowPwd);
    chkShowPwdAPAbout->setText(LangText("Lang_ShowPwd"));
    txtTip1_WifiSTA_DefGateway->setText(gLang_Pos_00010081_11);
    lblWifiStaWifiAuth->setText(gLang_All_00210187_11);
    lblWifiApWifiAuth->setText(gLang_All_00210129_13 +
                               (gDebugMode ? " " + gLang_All_00210187_11 : QString()));
    lblWifiAP_PwdNeeded->setText(gConstLang->Lang_PwdNeeded);
    lblWifiMac->setText(gLang_All_00210233_12 + sep);
    txtlbl_WifiProgramVer->setText(gLang_All_00210179_13 + sep);
    btnWifiSTA_WifiName_Scan->setText(gLang_All_00210128_99);
    btnWifiRestoreFactorySetting->setText(gConstLang->Lang_Word_RestoreFactorySet);
    if (gZorvVar) {
        // GetLangText returns the text through its second argument, so each result is put on its
        // button before the variable is used again.
        QString text;
        gZorvVar->GetLangText(QStringLiteral("Lang_OpenWifi"), text);
        btnOpenWifi->setText(text);
        gZorvVar->GetLangText(QStringLiteral("Lang_CloseWifi1"), text);
        btnCloseWifi->setText(text);
    }
    setSupport();
}

// Prepares the tables first and then the combos that take their entries from them. Without
// gZorvVar it leaves at once and the combos stay empty.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::fillOptionTables() {
    if (!gZorvVar)
        return;
    FillWifiOptionTables(ModeValue(true), ModeValue(false));
    const TZorvVar& state = *gZorvVar;
    // The two authentication lists have to be filled before FillComboFromValues reads them a few
    // lines below.
    FillWifiStaAuthList(&StaAuthList);
    FillWifiApAuthList(&ApAuthList);
    FillComboQuietly(cmbWifiState, {state.WifiStateOnText, state.WifiStateOffText});
    FillComboQuietly(cmbWifiMode, {state.WifiModeStaText, state.WifiModeApText});
    FillComboQuietly(cmbWifiSTA_DHCP, {state.WifiDhcpOnText, state.WifiDhcpOffText});
    FillComboFromValues(cmbWifiStaWifiAuth, &StaAuthList);
    FillComboFromValues(cmbWifiApWifiAuth, &ApAuthList);
    FillComboQuietly(cmbWifiAP_PwdNeeded,
                     {state.PasswordNeededOptions.Texts[0], state.PasswordNeededOptions.Texts[1]});
}

// Gives the mode number for station or access point on the current printer.
std::uint8_t TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::ModeValue(bool station) {
    // The printers of the feature list number the station 2 and the access point 1.
    const bool swapped = IsFeatureModelListed(FtnListWifiLayoutA);
    // On a printer outside the list swapped is false, so the station gives 1 and the access point
    // 2. On a listed one swapped is true and the comparison turns both round: station 2, access
    // point 1.
    return station == swapped ? 2 : 1;
}

// Turns the permission values into the readable and writable flags, the state of the controls and
// the hints. In the chained assignments one test sets both flags, so a setting that may not be
// written is not marked readable either.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::setSupport() {
    const QString readOnly = gLang_Pos_00010003_11;
    const QString settable = gLang_Pos_00010004_11;

    DhcpReadable = DhcpWritable = !WifiStaDhcpReadOnly;
    cmbWifiSTA_DHCP->setEnabled(DhcpWritable);
    // Only the DHCP hint turns grey when read-only; the other hints keep the normal text colour
    // and differ in wording.
    SetHint(txtSpt_WifiStaWifiDhcp, DhcpWritable ? settable : readOnly,
            DhcpWritable ? gColorText : gColorGrayText);

    // The permissions are tested in two ways: address and password-needed are open unless the
    // value is 4, while authentication is open only when it is 1. A value of 0 would thus leave
    // the address writable but the authentication locked.
    StaIpReadable = StaIpWritable = Perm_0103130002 != 4;
    if (StaIpWritable) {
        // This grants the general right to edit. The DHCP rule narrows it later, locking the field
        // again while DHCP is on.
        SetEditWritable(edtWifiSTA_Ip);
    } else {
        edtWifiSTA_Ip->clear();
        SetEditReadOnly(edtWifiSTA_Ip);
    }
    SetHint(txtSpt_WifiStaWifiIpAddr, StaIpWritable ? settable : readOnly, gColorText);

    SetHint(txtTip_WifiSTA_DefGateway, WifiStaHasGateway ? settable : readOnly, gColorText);
    if (WifiStaHasGateway)
        SetEditWritable(edtWifiSTA_DefGateway);
    else
        SetEditReadOnly(edtWifiSTA_DefGateway);

    StaAuthReadable = StaAuthWritable = Perm_0103160002 == 1;
    cmbWifiStaWifiAuth->setEnabled(StaAuthWritable);
    for (QCheckBox* box : {chkR_WifiStaWifiAuth, chkW_WifiStaWifiAuth}) {
        // The blocker keeps setChecked from emitting toggled, whose handlers would set the flags
        // that were just assigned. It ends with each pass of the loop, so later clicks by the user
        // are still heard.
        const QSignalBlocker quiet(box);
        box->setChecked(StaAuthWritable);
        box->setEnabled(StaAuthWritable);
    }
    SetHint(txtSpt_WifiStaWifiAuth, GetSptText_WifiStaAuth(), gColorText);

    ApAuthReadable = ApAuthWritable = Perm_0103250002 == 1;
    cmbWifiApWifiAuth->setEnabled(ApAuthWritable);
    SetHint(txtSpt_WifiApWifiAuth, GetSptText_WifiApAuth(), gColorText);

    ApPwdNeededReadable = ApPwdNeededWritable = Perm_0103230002 != 4;
    cmbWifiAP_PwdNeeded->setEnabled(ApPwdNeededWritable);
    SetHint(txtSpt_WifiApWifiNeedPwd, ApPwdNeededWritable ? settable : readOnly, gColorText);

    txtSpt_WifiMac->clear();
    VersionReadable = true;
    btnGetWifiProgramVer->setEnabled(VersionReadable);
    SetHint(txtSpt_WifiProgramVer,
            (TesterView() ? gLang_All_00210179_13 + gLang_All_00010002_11 : QString()) + settable,
            gColorText);
}

// Puts the hint together from up to three parts: a prefix in the tester view, the bracketed
// sentence with {0} replaced by GetWifiAuthText0, and in debug mode a bracketed read-only or
// settable note. That note uses the same permission test as setSupport, so both have to change
// together.
QString TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::GetSptText_WifiStaAuth() const {
    QString text = (TesterView() ? gLang_All_00210187_11 + gLang_All_00010002_11 : QString()) + "(" +
                   ReplaceFirst(gLang_All_00210187_12, QStringLiteral("{0}"), GetWifiAuthText0()) + ")";
    if (gDebugMode)
        text += " (" + (Perm_0103160002 != 1 ? gLang_Pos_00010003_11 : gLang_Pos_00010004_11) + ")";
    return text;
}

// Works like the station's hint, but with the access point's own base text and permission value.
QString TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::GetSptText_WifiApAuth() const {
    QString text = (TesterView() ? gLang_All_00210187_11 + gLang_All_00010002_11 : QString()) + "(" +
                   ReplaceFirst(gLang_All_00210187_12, QStringLiteral("{0}"), GetWifiApAuthText0()) + ")";
    if (gDebugMode)
        text += " (" + (Perm_0103250002 != 1 ? gLang_Pos_00010003_11 : gLang_Pos_00010004_11) + ")";
    return text;
}

// Visibility set here is not final for the gateway hint: the DHCP rule sets it again and repeats
// the tester test, so that the hint does not reappear for ordinary users.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::ArrangeLayout() {
    // Outside the developer's view the hint column, the testers' switches and
    // the version button stay out of sight.
    const bool tester = TesterView();
    for (QWidget* hint : std::initializer_list<QWidget*>{
             txtSpt_WifiMac, txtSpt_WifiProgramVer, btnGetWifiProgramVer, txtSpt_WifiStaWifiDhcp,
             txtSpt_WifiStaWifiIpAddr, txtSpt_WifiApWifiAuth, txtTip_WifiSTA_DefGateway,
             txtSpt_WifiStaWifiAuth, chkR_WifiStaWifiAuth, chkW_WifiStaWifiAuth, txtSpt_WifiApWifiNeedPwd})
        hint->setVisible(tester);
    // With this constraint the window takes the size its layout asks for. It cannot be resized by
    // hand, and it grows or shrinks when a rule shows or hides a row.
    if (!gDebugMode)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// A window can get show events more than once, for example when it is restored after being
// minimised. opening_ decides which of them counts as an opening and so starts FormShow.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!opening_.opens(event))
        return;
    RunGuarded([this] { FormShow(); }, "ERRNO:20190927_095201");
}

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::FormShow() {
    // The dialog serves a single model. For another one it warns and returns before the read, so
    // no parameters are requested from that printer here.
    if (gFeatureModel != PrtName_ZW_G365()) {
        ShowWarningBox(ReplaceFirst(gLang_All_00210257_11, QStringLiteral("{0}"), PrtName_ZW_G365()));
        // FormShow still runs inside the show event, so the close is left to the timer, which
        // fires once the event loop is running again.
        tmCloseForm->start();
        return;
    }
    // In debug mode the developer can decline the first read; the dialog then stays open without
    // values from the printer.
    if (gDebugMode && !AskOkCancel(QStringLiteral("Test - 读取参数吗？")))
        return;
    btnReadClick();
}

// Lists the five buttons wired in connectHandlers together with the station name combo; the option
// combos are not part of it.
std::vector<QWidget*> TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::portControls() const {
    return {btnRead,
            btnWrite,
            btnWifiSTA_WifiName_Scan,
            btnGetWifiProgramVer,
            btnWifiRestoreFactorySetting,
            cmbWifiSTA_WifiName};
}

// ---- rules ------------------------------------------------------------------------

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::cmbWifiStateChange() {
    FollowWifiState(cmbWifiState, lblWifiMode, cmbWifiMode, PagecA);
}

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::cmbWifiModeChange() {
    FollowWifiMode(cmbWifiMode, PagecA);
}

// Treats the address as fixed when the "off" text of DHCP is selected. Without gZorvVar the answer
// is false, as if DHCP were on. The address field stays visible either way and is merely locked or
// freed, whereas the gateway row is hidden while DHCP is on.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::cmbWifiSTA_DHCPChange() {
    const bool fixed = gZorvVar && cmbWifiSTA_DHCP->currentText() == gZorvVar->WifiDhcpOffText;
    // A printer that does not permit writing the address keeps the locked field from setSupport,
    // whatever is chosen for DHCP.
    if (StaIpWritable) {
        if (fixed)
            SetEditWritable(edtWifiSTA_Ip);
        else
            SetEditReadOnly(edtWifiSTA_Ip);
    }
    for (QWidget* row : std::initializer_list<QWidget*>{txtTip1_WifiSTA_DefGateway, edtWifiSTA_DefGateway})
        row->setVisible(fixed);
    // The hint needs both conditions, since showing it by DHCP alone would undo what ArrangeLayout
    // hid.
    txtTip_WifiSTA_DefGateway->setVisible(fixed && TesterView());
    if (WifiStaHasGateway) {
        if (fixed)
            SetEditWritable(edtWifiSTA_DefGateway);
        else
            SetEditReadOnly(edtWifiSTA_DefGateway);
    }
}

// Shows the access point's password row only for the "yes" text. UpdateApPasswordVisible controls
// the same three widgets from the authentication choice, so the rule that ran last decides what is
// seen.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::cmbWifiAP_PwdNeededChange() {
    const bool needed = gConstLang && cmbWifiAP_PwdNeeded->currentText() == gConstLang->Lang_NeededY;
    for (QWidget* row : std::initializer_list<QWidget*>{lblWifiAP_Pwd, edtWifiAP_Pwd, chkShowPwdAPAbout})
        row->setVisible(needed);
}

// While staAuthQuiet_ is set the rule does nothing, which lets code change the combo without
// touching the password row.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::cmbWifiStaWifiAuthChange() {
    if (!staAuthQuiet_)
        ShowStaPasswordControls();
}

// Has its own quiet flag, so the two authentication combos can be silenced independently.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::cmbWifiApWifiAuthChange() {
    if (!apAuthQuiet_)
        UpdateApPasswordVisible();
}

// Hides the password row for the entry equal to GetWifiApAuthText0 and shows it for any other
// text. The comparison is by text, so the combo entry and that function have to deliver the same
// wording.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::UpdateApPasswordVisible() {
    const bool secured = cmbWifiApWifiAuth->currentText() != GetWifiApAuthText0();
    for (QWidget* row : std::initializer_list<QWidget*>{lblWifiAP_Pwd, edtWifiAP_Pwd, chkShowPwdAPAbout})
        row->setVisible(secured);
}

// Shows the station's password row whatever authentication is selected; unlike the access point's
// rule, it does not look at the combo.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::ShowStaPasswordControls() {
    for (QWidget* row : std::initializer_list<QWidget*>{lblWifiSTA_Pwd, edtWifiSTA_Pwd, chkShowPwd})
        row->setVisible(true);
}
