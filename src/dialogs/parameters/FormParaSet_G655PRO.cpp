/*
 * Builds a two-tab parameter dialog, ties its controls to numbered printer parameters through the
 * row engine, and keeps controls that depend on each other in step. Setup runs in a fixed order:
 * model tests, widgets, texts and lists, then the value rows, which take their names from the
 * captions. Most lists carry a printer code beside each text, and the rules for Bluetooth state,
 * PIN and paper type compare those codes, not the texts. A rule run by the user's choice also
 * marks which rows now have a value to write. Opening the window starts a read and then a short
 * timer that brings it to the front.
 */
#include "FormParaSet_G655PRO.h"

#include "CapabilityFlags.h"
#include "CodedCombo.h"
#include "ConstLang.h"
#include "DeveloperMode.h"
#include "DialogControls.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "FormParaSet_G655PRO_Rows.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "KeyItems.h"
#include "KeyParamFrame.h"
#include "KeyRows.h"
#include "LangTextTable.h"
#include "NumberField.h"
#include "OptionTables.h"
#include "ParaMessages.h"
#include "SecretEdit.h"
#include "SettingsFiles.h"
#include "TextField.h"
#include "TextHelpers.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// The length hint set in InitLanguage() spells out the same 11, so the two have to change
// together.
constexpr int kBtNameLength = 11;
constexpr int kFrontDelayMs = 50;
constexpr int kFrontDelayDebugMs = 2000;
constexpr int kWideCodePageList = 250;
// The time lists offer 0 to 999, which is 1000 items; a longer time can still be typed.
constexpr int kLastTimeItem = 999;

QString Sep() {
    return gLang_All_00010002_11;
}

// "(" + the text with its placeholder filled + ")".
QString Bracketed(const QString& text, const char* value) {
    return QStringLiteral("(") + ReplaceFirst(text, QStringLiteral("{0}"), QString::fromLatin1(value)) +
           QStringLiteral(")");
}

// Keeps the table's order, as OptionTexts() does, so the same index in both lists names the same
// option.
QStringList OptionValues(std::span<const G655ProOption> options) {
    QStringList values;
    for (const G655ProOption& option : options)
        values << QString::fromLatin1(option.value);
    return values;
}

// The texts are looked up at the time of the call, so a change of language needs the lists filled
// anew.
QStringList OptionTexts(std::span<const G655ProOption> options) {
    QStringList texts;
    for (const G655ProOption& option : options)
        texts << LangText(option.key);
    return texts;
}

// Stops at the shorter of the two sizes. With room for three and two options given, the third
// entry keeps what it held; options beyond N are left out.
template <std::size_t N> void FillPair(OptionPair<N>& pair, std::span<const G655ProOption> options) {
    const QStringList values = OptionValues(options);
    const QStringList texts = OptionTexts(options);
    for (std::size_t i = 0; i < N && i < static_cast<std::size_t>(values.size()); ++i) {
        pair.Values[i] = values[static_cast<qsizetype>(i)];
        pair.Texts[i] = texts[static_cast<qsizetype>(i)];
    }
}

template <typename Table> QStringList Strings(const Table& table) {
    return QStringList(table.begin(), table.end());
}

// A list that the user may also type a whole number into.
void MakeNumberList(QComboBox* combo, const QStringList& items, std::int64_t maximum) {
    combo->setEditable(true);
    // Without this, pressing Enter would add the typed number to the list as a new item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    // Adding items to an empty list selects the first one; clearing the selection keeps the dialog
    // from showing a value that nobody read or chose.
    combo->setCurrentIndex(-1);
    // The line edit exists only once the list is editable, so this has to follow setEditable().
    SetNumberField(combo->lineEdit(), 0, maximum);
}

} // namespace

TfrmParaSet_G655PRO::TfrmParaSet_G655PRO() {
    setObjectName(QStringLiteral("TfrmParaSet_G655PRO"));
    // Both flags are needed from here on: they decide the code page source, the paper-type codes,
    // the option map and which rows are visible.
    proCaption_ = ModelListed(ModelTest::Name, ProCaptionList);
    proModel_ = ModelListed(ModelTest::Model, ProModelList);
    buildControls();
    // Has to run before buildRows(), which copies the label texts as the rows' names for messages.
    InitLanguage();
    InitControls();
    // The engine starts to follow the controls here, when the lists have already been filled.
    buildRows();
    // On these models the code page is written along with the other values, so its own buttons and
    // note go and the list takes more width.
    if (proCaption_) {
        btnGetCodepage->hide();
        btnSetCodepage->hide();
        txtSupport_Codepage->hide();
        cmbCodepage->setMinimumWidth(kWideCodePageList);
    }
    zone_ = DeviceParamZone();
    connectHandlers();
    ApplyFormFont(this);
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    layOut();
}

// Only this dialog's own map is withdrawn. If the state object has since been given another map,
// the pointers differ and that one stays.
TfrmParaSet_G655PRO::~TfrmParaSet_G655PRO() {
    // The paper-type map is the dialog's: the state object keeps no pointer to it.
    if (gZorvVar && paperTypeMap_ && gZorvVar->PaperTypeMap == paperTypeMap_.get())
        gZorvVar->PaperTypeMap = nullptr;
}

// ---- building --------------------------------------------------------------------------

void TfrmParaSet_G655PRO::buildControls() {
    // The object names matter beyond styling: buildRows() finds each label and control by the name
    // in the row's specification, so a widget renamed here alone would leave its row without a
    // control.
    pagecA = MakeNamed<QTabWidget>(this, "pagecA");
    // The pages start without a parent; addTab() below hands them to the tab widget, which then
    // owns them.
    tabsUserParaA = MakeNamed<QWidget>(nullptr, "tabsUserParaA");
    tabsUserParaBt = MakeNamed<QWidget>(nullptr, "tabsUserParaBt");
    pagecA->addTab(tabsUserParaA, QString());
    pagecA->addTab(tabsUserParaBt, QString());
    grpOther = MakeNamed<QGroupBox>(tabsUserParaA, "grpOther");
    gpbBT = MakeNamed<QGroupBox>(tabsUserParaBt, "gpbBT");
    pnlOther = MakeNamed<QWidget>(grpOther, "pnlOther");
    pnlBT = MakeNamed<QWidget>(gpbBT, "pnlBT");

    QWidget* other = pnlOther;
    lblPaperType = MakeNamed<QLabel>(other, "lblPaperType");
    cmbPaperType = MakeNamed<QComboBox>(other, "cmbPaperType");
    lblDensity = MakeNamed<QLabel>(other, "lblDensity");
    cmbDensity = MakeNamed<QComboBox>(other, "cmbDensity");
    lblFeed_after_cover_in = MakeNamed<QLabel>(other, "lblFeed_after_cover_in");
    cmbFeed_after_cover_in = MakeNamed<QComboBox>(other, "cmbFeed_after_cover_in");
    lblFeed_after_power_on = MakeNamed<QLabel>(other, "lblFeed_after_power_on");
    cmbFeed_after_power_on = MakeNamed<QComboBox>(other, "cmbFeed_after_power_on");
    lblBlack_Position = MakeNamed<QLabel>(other, "lblBlack_Position");
    cmbBlack_Position = MakeNamed<QComboBox>(other, "cmbBlack_Position");
    lblPrintSpeed = MakeNamed<QLabel>(other, "lblPrintSpeed");
    cbbPrintSpeed = MakeNamed<QComboBox>(other, "cbbPrintSpeed");
    lblPrintSpeedUnit = MakeNamed<QLabel>(other, "lblPrintSpeedUnit", "ips");
    lblStandByTime = MakeNamed<QLabel>(other, "lblStandByTime");
    cbbStandByTime = MakeNamed<QComboBox>(other, "cbbStandByTime");
    lblStandByTimeTip = MakeNamed<QLabel>(other, "lblStandByTimeTip");
    lblPowerDownTime = MakeNamed<QLabel>(other, "lblPowerDownTime");
    cbbPowerDownTime = MakeNamed<QComboBox>(other, "cbbPowerDownTime");
    lblPowerDownTimeTip = MakeNamed<QLabel>(other, "lblPowerDownTimeTip");
    lblFeedAfterLocation = MakeNamed<QLabel>(other, "lblFeedAfterLocation");
    txtFeedAfterLocation = MakeNamed<QLineEdit>(other, "txtFeedAfterLocation");
    lblFeedAfterLocationTip = MakeNamed<QLabel>(other, "lblFeedAfterLocationTip", "(-5~10)mm");
    lblFirstPageFeed = MakeNamed<QLabel>(other, "lblFirstPageFeed");
    txtFirstPageFeed = MakeNamed<QLineEdit>(other, "txtFirstPageFeed");
    lblFirstPageFeedTip = MakeNamed<QLabel>(other, "lblFirstPageFeedTip", "(0~10)mm");
    lblProtocolType = MakeNamed<QLabel>(other, "lblProtocolType");
    cmbProtocolType = MakeNamed<QComboBox>(other, "cmbProtocolType");
    lblCodepage = MakeNamed<QLabel>(other, "lblCodepage");
    cmbCodepage = MakeNamed<QComboBox>(other, "cmbCodepage");
    btnGetCodepage = MakeNamed<QPushButton>(other, "btnGetCodepage", "↺");
    btnSetCodepage = MakeNamed<QPushButton>(other, "btnSetCodepage", "√");
    txtSupport_Codepage = MakeNamed<QLabel>(other, "txtSupport_Codepage");
    lblArabicDeformation = MakeNamed<QLabel>(other, "lblArabicDeformation");
    cbbArabicDeformation = MakeNamed<QComboBox>(other, "cbbArabicDeformation");
    lblPrintWidth = MakeNamed<QLabel>(other, "lblPrintWidth");
    txtPrintWidth = MakeNamed<QLineEdit>(other, "txtPrintWidth");
    lblPrintWidthUnit = MakeNamed<QLabel>(other, "lblPrintWidthUnit", "mm");
    lblBuzzerVolume = MakeNamed<QLabel>(other, "lblBuzzerVolume");
    cmbBuzzerVolume = MakeNamed<QComboBox>(other, "cmbBuzzerVolume");

    QWidget* bt = pnlBT;
    lblBTState = MakeNamed<QLabel>(bt, "lblBTState");
    cmbBTState = MakeNamed<QComboBox>(bt, "cmbBTState");
    txtTip_BTState = MakeNamed<QLineEdit>(bt, "txtTip_BTState");
    lblBTName = MakeNamed<QLabel>(bt, "lblBTName");
    txtBTName = MakeNamed<QLineEdit>(bt, "txtBTName");
    lblBTNameLen = MakeNamed<QLabel>(bt, "lblBTNameLen");
    lblSimplePairing = MakeNamed<QLabel>(bt, "lblSimplePairing");
    cbbSimplePairing = MakeNamed<QComboBox>(bt, "cbbSimplePairing");
    lblBTPWD = MakeNamed<QLabel>(bt, "lblBTPWD");
    txtBTPWD = MakeNamed<QLineEdit>(bt, "txtBTPWD");
    lblBTPWDLen = MakeNamed<QLabel>(bt, "lblBTPWDLen");
    txtTip_BTPWD = MakeNamed<QLineEdit>(bt, "txtTip_BTPWD");
    lblMulticonn = MakeNamed<QLabel>(bt, "lblMulticonn");
    cbbMulticonn = MakeNamed<QComboBox>(bt, "cbbMulticonn");
    txtTip_BtMulticonn = MakeNamed<QLineEdit>(bt, "txtTip_BtMulticonn");
    lblApplet = MakeNamed<QLabel>(bt, "lblApplet");
    cbbApplet = MakeNamed<QComboBox>(bt, "cbbApplet");
    txtTip_BtApplet = MakeNamed<QLineEdit>(bt, "txtTip_BtApplet");
    lblSvcmask = MakeNamed<QLabel>(bt, "lblSvcmask");
    edtSvcmask = MakeNamed<QLineEdit>(bt, "edtSvcmask");
    txtTip_BtSvcmask = MakeNamed<QLineEdit>(bt, "txtTip_BtSvcmask");
    // A child of the group box and not of the panel, since layOut() places it below the panel's
    // rows.
    btnBTRestoreFactorySetting = MakeNamed<QPushButton>(gpbBT, "btnBTRestoreFactorySetting");

    btnRead = MakeNamed<QPushButton>(this, "btnRead");
    btnWrite = MakeNamed<QPushButton>(this, "btnWrite");
    tmA = new QTimer(this);
    tmA->setObjectName(QStringLiteral("tmA"));
    tmA->setSingleShot(true);

    SetTextField(txtBTName, kBtNameLength, &TZorvVar::IsKeyPrintable);
    SetTextField(txtBTPWD, kG655ProPinLength, IsDigitChar);
    // Must come before buildRows(), which puts the show box that belongs to this edit into the PIN
    // row.
    MakeSecretEdit(txtBTPWD);
    SetTextField(edtSvcmask, kG655ProSvcMaskLength, IsHexChar);
    // The limits come from the same specification that gives the rows their range, so what can be
    // typed and what can be written agree.
    for (const G655ProRow row : {G655ProRow::FeedAfterLocation, G655ProRow::FirstPageFeed}) {
        const G655ProRowSpec& spec = G655ProRowOf(row);
        SetNumberField(findChild<QLineEdit*>(QString::fromLatin1(spec.control)), spec.minimum, spec.maximum);
    }
    // Eighths of a millimetre in a signed word.
    SetNumberField(txtPrintWidth, std::numeric_limits<std::int16_t>::min() / 8,
                   std::numeric_limits<std::int16_t>::max() / 8);
    // The list offers three speeds, but any whole number up to 255 can be typed, the most one
    // unsigned byte holds.
    MakeNumberList(cbbPrintSpeed, {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                   std::numeric_limits<std::uint8_t>::max());
    // The lists stay empty here and get their items in InitControls(); the limit for typed numbers
    // is what 32 unsigned bits hold, 4294967295.
    for (QComboBox* time : {cbbStandByTime, cbbPowerDownTime})
        MakeNumberList(time, {}, std::numeric_limits<std::uint32_t>::max());

    for (QLineEdit* tip :
         {txtTip_BTState, txtTip_BTPWD, txtTip_BtMulticonn, txtTip_BtApplet, txtTip_BtSvcmask})
        SetEditReadOnly(tip);
}

// Each panel's rows in screen order; hidden rows take no space.
void TfrmParaSet_G655PRO::buildRows() {
    // The row is named after its first control, so the label has to lead each list below.
    const auto add = [](TObj_Ult_PrtParaManage& rows, std::initializer_list<QWidget*> controls) {
        return AddKeyRow(rows, (*controls.begin())->objectName(), controls);
    };
    add(otherRows_, {lblPaperType, cmbPaperType});
    add(otherRows_, {lblDensity, cmbDensity});
    add(otherRows_, {lblFeed_after_cover_in, cmbFeed_after_cover_in});
    add(otherRows_, {lblFeed_after_power_on, cmbFeed_after_power_on});
    // The row is remembered so that paperTypeRule() can show or hide it later without searching
    // for it.
    blackMarkRow_ = add(otherRows_, {lblBlack_Position, cmbBlack_Position});
    blackMarkRow_->Visible = false; // shown by the paper-type rule
    add(otherRows_, {lblPrintSpeed, cbbPrintSpeed, lblPrintSpeedUnit});
    add(otherRows_, {lblStandByTime, cbbStandByTime, lblStandByTimeTip});
    add(otherRows_, {lblPowerDownTime, cbbPowerDownTime, lblPowerDownTimeTip});
    add(otherRows_, {lblFeedAfterLocation, txtFeedAfterLocation, lblFeedAfterLocationTip});
    add(otherRows_, {lblFirstPageFeed, txtFirstPageFeed, lblFirstPageFeedTip});
    add(otherRows_, {lblProtocolType, cmbProtocolType});
    if (proCaption_) // the code page travels with the other values: no buttons of its own
        add(otherRows_, {lblCodepage, cmbCodepage});
    else
        add(otherRows_, {lblCodepage, cmbCodepage, btnGetCodepage, btnSetCodepage, txtSupport_Codepage});
    add(otherRows_, {lblArabicDeformation, cbbArabicDeformation});
    add(otherRows_, {lblPrintWidth, txtPrintWidth, lblPrintWidthUnit});
    // The row is added for each model, but shown only where the caption list names the model.
    add(otherRows_, {lblBuzzerVolume, cmbBuzzerVolume})->Visible = proCaption_;

    add(btRows_, {lblBTState, cmbBTState, txtTip_BTState});
    add(btRows_, {lblBTName, txtBTName, lblBTNameLen});
    add(btRows_, {lblSimplePairing, cbbSimplePairing});
    add(btRows_, {lblBTPWD, txtBTPWD, lblBTPWDLen, SecretEditShowBox(txtBTPWD), txtTip_BTPWD});
    add(btRows_, {lblMulticonn, cbbMulticonn, txtTip_BtMulticonn});
    add(btRows_, {lblApplet, cbbApplet, txtTip_BtApplet});
    add(btRows_, {lblSvcmask, edtSvcmask, txtTip_BtSvcmask});

    // The values, each a row of the key engine in the order of the write.
    for (const G655ProRowSpec& spec : G655ProRows()) {
        DeviceKeyRow row;
        const auto* label = findChild<QLabel*>(QString::fromLatin1(spec.label));
        // A specification whose label is not found still gets its row, with an empty name.
        row.name = label ? CaptionName(label->text()) : QString();
        row.key = spec.key;
        row.format = spec.format;
        row.control = findChild<QWidget*>(QString::fromLatin1(spec.control));
        // A row without a range of its own is limited only by what its field can hold.
        if (spec.ranged) {
            row.minimum = spec.minimum;
            row.maximum = spec.maximum;
        }
        // A state number that has no item is shown as the first item, which btOn() takes as on. If
        // the user leaves the list alone, the number the printer gave is what goes back.
        if (spec.row == G655ProRow::BtState)
            row.choice.otherIndex = 0; // any state but 0 is on
        // Black-mark paper is told apart by key 230 on ProModelList models.
        if (spec.row == G655ProRow::PaperType && proModel_)
            row.paired = {keys::PaperTypeExt, 1, true};
        // The rules address rows by their enum value, so the specifications must come in enum
        // order. The assertion checks this in debug builds; a row inserted out of order would make
        // a rule mark the wrong value.
        const int index = rows_.add(std::move(row));
        Q_ASSERT(index == static_cast<int>(spec.row));
    }
}

void TfrmParaSet_G655PRO::layOut() {
    // This part runs again whenever the black-mark row appears or goes.
    LayOutKeyRows(otherRows_, pnlOther);
    LayOutKeyRows(btRows_, pnlBT);
    // The outer layouts are built on the first call only. Later calls find the main layout in
    // place and just arrange the rows anew.
    if (!layout()) {
        (new QVBoxLayout(grpOther))->addWidget(pnlOther);
        auto* bt = new QVBoxLayout(gpbBT);
        bt->addWidget(pnlBT);
        bt->addWidget(btnBTRestoreFactorySetting, 0, Qt::AlignLeft);
        for (QWidget* page : {tabsUserParaA, tabsUserParaBt}) {
            auto* box = new QVBoxLayout(page);
            box->addWidget(page == tabsUserParaA ? grpOther : gpbBT);
            box->addStretch();
        }
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(btnRead);
        buttons->addWidget(btnWrite);
        auto* main = new QVBoxLayout(this);
        main->addWidget(pagecA);
        main->addLayout(buttons);
        // The window takes the layout's preferred size and cannot be resized by hand, so it grows
        // and shrinks with the visible rows.
        main->setSizeConstraint(QLayout::SetFixedSize);
    }
    adjustSize();
}

void TfrmParaSet_G655PRO::connectHandlers() {
    ConnectGuarded(
        btnRead, this, [this] { btnReadClick(); }, "ERRNO:20190918_130901");
    ConnectGuarded(
        btnWrite, this, [this] { btnWriteClick(); }, "ERRNO:20190918_130901");
    ConnectGuarded(
        btnGetCodepage, this, [this] { btnGetCodepageClick(); }, "ERRNO:20210127_171600");
    ConnectGuarded(
        btnSetCodepage, this, [this] { btnSetCodepageClick(); }, "ERRNO:20210127_171600");
    ConnectGuarded(
        btnBTRestoreFactorySetting, this, [this] { btnBTRestoreFactorySettingClick(); },
        "ERRNO:20191010_162617");
    // The rules follow the user's choices only; the program's own selections
    // are made with the lists' signals blocked.
    connect(cmbBTState, &QComboBox::activated, this, [this] { btStateRule(true); });
    connect(cbbSimplePairing, &QComboBox::activated, this, [this] { pinRule(true); });
    // This one follows a change of the index, so picking the same item again does nothing. It only
    // shows or hides a row and marks no value, which is why it needs no flag for who made the
    // change.
    connect(cmbPaperType, &QComboBox::currentIndexChanged, this, [this] { paperTypeRule(); });
    connect(cmbProtocolType, &QComboBox::activated, this, [this] { cmbProtocolTypeChange(); });
    connect(tmA, &QTimer::timeout, this, &TfrmParaSet_G655PRO::tmATimer);
}

// ---- texts and tables ------------------------------------------------------------------

void TfrmParaSet_G655PRO::InitLanguage() {
    const QString sep = Sep();
    setWindowTitle(gParaSet);
    pagecA->setTabText(0, gParaSet);
    pagecA->setTabText(1, gLang_All_00210129_51);
    gpbBT->setTitle(gLang_All_00210129_51);
    lblBTState->setText(gLang_All_00210129_24 + sep);
    lblBTName->setText(gLang_All_00210129_12 + sep);
    lblBTNameLen->setText(Bracketed(gLang_All_00210063_11, "11"));
    lblSimplePairing->setText(gLang_All_00210129_13 + sep);
    lblBTPWD->setText(gLang_All_00210129_22 + sep);
    lblBTPWDLen->setText(Bracketed(gLang_All_00210063_12, "4"));
    lblMulticonn->setText(gLang_All_00210129_15 + sep);
    lblApplet->setText(gLang_All_00210129_17 + sep);
    lblSvcmask->setText(gLang_All_00210129_19 + sep);
    btnBTRestoreFactorySetting->setText(gLang_All_00210129_20);
    grpOther->setTitle(gLang_All_00210091_12);
    lblPaperType->setText(gLang_All_00210093_11);
    lblDensity->setText(LangText("FormParaSet_R655S_lblDensity"));
    lblFeed_after_cover_in->setText(LangText("FormParaSet_R655_lblFeedType"));
    lblFeed_after_power_on->setText(LangText("lblFeed_after_power_on"));
    lblFeedAfterLocation->setText(gLang_All_00210185_11);
    lblFirstPageFeed->setText(gLang_All_00210184_11 + sep);
    // Without the shared word table this caption stays empty, and so does the row's name in
    // messages.
    if (gConstLang)
        lblProtocolType->setText(gConstLang->Lang_Word_ProtocolType + gConstLang->Lang_Word_Colon);
    lblStandByTime->setText(gLang_All_00210132_12);
    lblPowerDownTime->setText(gLang_All_00210119_11);
    lblStandByTimeTip->setText(gLang_Pos_00010006_11);
    lblPowerDownTimeTip->setText(gLang_Pos_00010006_11);
    lblPrintSpeed->setText(gLang_All_00210096_11);
    lblPrintWidth->setText(LangText("FormPrintTextLabel_lblPrintableWidth"));
    lblArabicDeformation->setText(gLang_All_00210117_11 + sep);
    lblCodepage->setText(gLang_All_00210218_11 + sep);
    txtSupport_Codepage->setText(Perm_0142020002 == 1 ? gLang_Pos_00010004_11 : gLang_Pos_00010003_11);
    lblBuzzerVolume->setText(LangText("lblBuzzerVolume"));
    lblBlack_Position->setText(LangText("FormParaSet_G655PRO_lblBlack_Position"));
    if (gConstLang) {
        btnRead->setText(gConstLang->Lang_Word_Read);
        btnWrite->setText(gConstLang->Lang_Word_Set);
    }

    fillOptionTables();
    fillCombos();
    cbbArabicDeformation->setEnabled(!proCaption_);
    // Has to be known before FillCodePages(), which empties the selection when the code page is
    // not permitted. Models on the caption list have it whatever the permission says.
    codePagePermitted_ = Perm_0142020002 == 1 || proCaption_;
    for (QWidget* control : std::initializer_list<QWidget*>{cmbCodepage, btnSetCodepage, btnGetCodepage})
        control->setEnabled(codePagePermitted_);
    // Comes after fillCombos(), because on caption-list models the code pages depend on the
    // command set chosen in a list filled there.
    FillCodePages();
    // Must pass false: during construction the value rows do not exist yet, and marking the PIN
    // row would reach into an empty container.
    pinRule(false);
}

// The dialog's eight tables in the state object, anew from the current language.
void TfrmParaSet_G655PRO::fillOptionTables() {
    if (!gZorvVar)
        return;
    FillPair(gZorvVar->SimplePairingOptions, G655ProOptions(G655ProTable::SimplePairing));
    FillPair(gZorvVar->MultiLinkOptions, G655ProOptions(G655ProTable::MultiLink));
    FillPair(gZorvVar->AppletOptions, G655ProOptions(G655ProTable::Applet));
    FillPair(gZorvVar->BlackMarkPositionOptions, G655ProOptions(G655ProTable::BlackMark));
    FillPair(gZorvVar->PaperType3Options, G655ProOptions(G655ProTable::PaperType));
    FillPair(gZorvVar->FeedAfterCoverOptions, G655ProOptions(G655ProTable::FeedAfterCover));
    FillPair(gZorvVar->FeedAfterPowerOnOptions, G655ProOptions(G655ProTable::FeedAfterPowerOn));
    // The map is a list of "value=text" lines. The dialog owns it and lends the state object a
    // plain pointer.
    if (proModel_) {
        paperTypeMap_ = std::make_unique<QStringList>();
        for (const G655ProOption& kind : G655ProPaperTypeMap())
            *paperTypeMap_ << QString::fromLatin1(kind.value) + QLatin1Char('=') + LangText(kind.key);
        // The pointer has to be stored again after each refill, since assigning the new list above
        // freed the one it pointed to.
        gZorvVar->PaperTypeMap = paperTypeMap_.get();
    }
}

void TfrmParaSet_G655PRO::fillCombos() {
    const QStringList neededTexts = OptionTexts(G655ProOptions(G655ProTable::SimplePairing));
    // The first option means a PIN is needed and the second that it is not, the same order
    // pinNeeded() relies on. A table that is too short gives empty texts here.
    pinNeededText_ = neededTexts.value(0);
    pinNotNeededText_ = neededTexts.value(1);
    for (const auto& [combo, table] :
         {std::pair{cbbSimplePairing, G655ProTable::SimplePairing},
          std::pair{cbbMulticonn, G655ProTable::MultiLink}, std::pair{cbbApplet, G655ProTable::Applet},
          std::pair{cmbFeed_after_cover_in, G655ProTable::FeedAfterCover},
          std::pair{cmbFeed_after_power_on, G655ProTable::FeedAfterPowerOn},
          std::pair{cmbBuzzerVolume, G655ProTable::Buzzer}})
        SetChoices(combo, OptionValues(G655ProOptions(table)), OptionTexts(G655ProOptions(table)));

    // The black-mark positions are listed the other way round.
    QStringList values = OptionValues(G655ProOptions(G655ProTable::BlackMark));
    QStringList texts = OptionTexts(G655ProOptions(G655ProTable::BlackMark));
    // Both lists are turned round together, so that each text keeps its own code.
    std::reverse(values.begin(), values.end());
    std::reverse(texts.begin(), texts.end());
    SetChoices(cmbBlack_Position, values, texts);

    // Paper types: for ProModelList models black-mark paper comes as the
    // kinds key 230 tells apart, each item's code "206/230".
    values = OptionValues(G655ProOptions(G655ProTable::PaperType));
    texts = OptionTexts(G655ProOptions(G655ProTable::PaperType));
    if (proModel_) {
        QStringList codes;
        QStringList shown;
        // The key decides both the order and the code: a plain type gives its own value, a kind
        // from the map gives "1/" and the kind's value. Each key must match exactly one entry
        // across the two tables; otherwise codes and texts differ in number and the items after it
        // carry the wrong code.
        for (const char* key : G655ProModelPaperTypes()) {
            for (const G655ProOption& type : G655ProOptions(G655ProTable::PaperType))
                if (qstrcmp(type.key, key) == 0)
                    codes << QString::fromLatin1(type.value);
            for (const G655ProOption& kind : G655ProPaperTypeMap())
                if (qstrcmp(kind.key, key) == 0)
                    codes << QStringLiteral("1/") + QString::fromLatin1(kind.value);
            shown << LangText(key);
        }
        values = codes;
        texts = shown;
    }
    SetChoices(cmbPaperType, values, texts);

    if (gZorvVar) {
        SetChoices(cmbDensity, Strings(gZorvVar->DensityOptions.Values),
                   Strings(gZorvVar->DensityOptions.Texts));
        SetChoices(cmbBTState, Strings(gZorvVar->BtStateOptions.Values),
                   Strings(gZorvVar->BtStateOptions.Texts));
        // This list receives texts alone, unlike the ones above, where each text is paired with a
        // code.
        FillComboQuietly(cbbArabicDeformation, Strings(gZorvVar->ArabicModeOptions.Texts));
    }
    // The command sets have to be in place before the code pages are filled, since FillCodePages()
    // asks this list for its current code.
    KeyTextList commandSets;
    FillProtocolTypeList(&commandSets);
    SetKeyTextChoices(cmbProtocolType, commandSets);
}

void TfrmParaSet_G655PRO::InitControls() {
    QStringList times;
    for (int i = 0; i <= kLastTimeItem; ++i)
        times << QString::number(i);
    for (QComboBox* time : {cbbStandByTime, cbbPowerDownTime}) {
        // Clearing and refilling would otherwise send index changes to whatever listens to the
        // list.
        const QSignalBlocker quiet(time);
        time->clear();
        time->addItems(times);
        // No time is selected until one is read or chosen, so the 0 at the top of the list cannot
        // pass for the printer's setting.
        time->setCurrentIndex(-1);
    }
    // These three settings can be changed in factory mode only. btStateRule() combines the flags
    // with the Bluetooth state, so a field opens only when both allow it.
    multiLinkWritable_ = appletWritable_ = svcMaskWritable_ = gFactoryMode;
    const QString permitted = gLang_All_00010024_11;
    const QString refused = gLang_All_00010026_32;
    txtTip_BtMulticonn->setText(multiLinkWritable_ ? permitted : refused);
    cbbMulticonn->setEnabled(multiLinkWritable_);
    txtTip_BtApplet->setText(appletWritable_ ? permitted : refused);
    cbbApplet->setEnabled(appletWritable_);
    // The hint and the permission share one field: first the length in brackets, then in a second
    // pair whether the mask may be set.
    txtTip_BtSvcmask->setText(Bracketed(gLang_All_00210063_13, "4") + QStringLiteral(" (") +
                              (svcMaskWritable_ ? permitted : refused) + QStringLiteral(")"));
    if (svcMaskWritable_)
        SetEditWritable(edtSvcmask);
    else
        SetEditReadOnly(edtSvcmask);
}

// ---- rules -----------------------------------------------------------------------------

namespace {

// Whether the list shows the item of the value.
bool Shows(const QComboBox* combo, const QString& value) {
    // The answer is false for a list without codes, for one with nothing selected, where the index
    // is -1, and for an index beyond the codes.
    const CodedCombo* coded = CodedCombo::of(combo);
    const int index = combo->currentIndex();
    return coded && index >= 0 && index < coded->values().size() && coded->values()[index] == value;
}

// The index is turned into its code and shown by that. An index outside the codes leaves the list
// as it was, which callers rely on when a list may be empty.
void ShowDefault(QComboBox* combo, int index) {
    if (CodedCombo* coded = CodedCombo::of(combo); coded && index >= 0 && index < coded->values().size())
        coded->show(coded->values()[index]);
}

void SetWritable(QLineEdit* edit, bool writable) {
    if (writable)
        SetEditWritable(edit);
    else
        SetEditReadOnly(edit);
}

} // namespace

// The first state code stands for on. Without the state object, or with nothing selected,
// Bluetooth counts as off.
bool TfrmParaSet_G655PRO::btOn() const {
    return gZorvVar && Shows(cmbBTState, gZorvVar->BtStateOptions.Values[0]);
}

// An empty selection counts as not needed, so a cleared pairing list also closes the PIN field.
bool TfrmParaSet_G655PRO::pinNeeded() const {
    return Shows(cbbSimplePairing, QString::fromLatin1(G655ProOptions(G655ProTable::SimplePairing)[0].value));
}

// The code is compared as a whole string, so a two-part code such as "1/" with a kind is not the
// same as a plain "1".
bool TfrmParaSet_G655PRO::blackMarkShown() const {
    return Shows(cmbPaperType, QString::fromLatin1(G655ProOptions(G655ProTable::PaperType)[1].value));
}

// Resets whatever depends on the Bluetooth state. Switched on, the three lists show their
// defaults; switched off, they show nothing and are disabled. The name and the mask are emptied
// both ways, so values from a read have to be shown after this call, not before it.
void TfrmParaSet_G655PRO::btStateRule(bool byUser) {
    const bool on = btOn();
    const QString state = gConstLang ? gConstLang->Lang_Word_BtState : QString();
    txtTip_BTState->setText(
        ReplaceFirst(on ? gLang_All_00210010_11 : gLang_All_00210011_11, QStringLiteral("{0}"), state));
    SetWritable(txtBTName, on);
    txtBTName->clear();
    cbbSimplePairing->setEnabled(on);
    // The state alone does not open this list: outside factory mode it stays disabled even with
    // Bluetooth on.
    cbbMulticonn->setEnabled(on && multiLinkWritable_);
    cbbApplet->setEnabled(on && appletWritable_);
    for (QComboBox* list : {cbbSimplePairing, cbbMulticonn, cbbApplet}) {
        // The default item comes from the row's own specification, so each list has to be matched
        // to its row first.
        const int defaultIndex = G655ProRowOf(list == cbbSimplePairing ? G655ProRow::PinNeeded
                                              : list == cbbMulticonn   ? G655ProRow::MultiLink
                                                                       : G655ProRow::Applet)
                                     .defaultIndex;
        if (on)
            ShowDefault(list, defaultIndex);
        else if (CodedCombo* coded = CodedCombo::of(list))
            coded->clear();
    }
    // Must follow the loop, because the PIN rule looks at the pairing list that has just been set
    // to its default or cleared.
    pinRule(byUser);
    SetWritable(edtSvcmask, on && svcMaskWritable_);
    edtSvcmask->clear();
    // Only a user's choice changes what will be written. Switching on gives these rows a value,
    // the defaults included, though none was read; switching off takes it away so that they are
    // not written. The PIN row is missing here because pinRule() has already marked it.
    if (byUser)
        for (const G655ProRow row : {G655ProRow::BtName, G655ProRow::SvcMask, G655ProRow::PinNeeded,
                                     G655ProRow::MultiLink, G655ProRow::Applet})
            rows_.setHasValue(index(row), on);
}

// The PIN is emptied on each call, whichever way the choice falls, so a caller that wants to show
// a stored PIN has to do so afterwards. The row's mark changes only when the user caused the call.
void TfrmParaSet_G655PRO::pinRule(bool byUser) {
    const bool needed = pinNeeded();
    txtTip_BTPWD->setText(needed ? gLang_All_00210002_11 : gLang_All_00210003_11);
    txtBTPWD->clear();
    SetWritable(txtBTPWD, needed);
    if (byUser)
        rows_.setHasValue(index(G655ProRow::Pin), needed);
}

void TfrmParaSet_G655PRO::paperTypeRule() {
    const bool shown = blackMarkShown();
    // The rows are arranged again only when the visibility really changes, since that also resizes
    // the window. Before buildRows() there is no row to show and nothing happens.
    if (blackMarkRow_ && blackMarkRow_->Visible != shown) {
        blackMarkRow_->Visible = shown;
        layOut();
    }
}

// The code pages on offer can differ between command sets, so the former choice is dropped and the
// first page of the new list is proposed.
void TfrmParaSet_G655PRO::cmbProtocolTypeChange() {
    FillCodePages();
    ShowDefault(cmbCodepage, 0);
    // The proposed page counts as a value to write although it was not read. If the new list is
    // empty, the index is -1 and the row has nothing to write.
    rows_.setHasValue(index(G655ProRow::CodePage), cmbCodepage->currentIndex() == 0);
}

void TfrmParaSet_G655PRO::FillCodePages() {
    if (!proCaption_) {
        FillCodePageList(&CodePageRows);
    } else {
        // With no command set selected, the table is asked with the value an unselected list
        // reports, or with an empty text if the list has no codes at all.
        const CodedCombo* commandSet = CodedCombo::of(cmbProtocolType);
        CodePageRows = G655ProCodePageRows(commandSet ? commandSet->value() : QString());
    }
    SetKeyTextChoices(cmbCodepage, CodePageRows);
    // The items remain but none is selected, so a user without the permission sees no page
    // proposed.
    if (!codePagePermitted_)
        if (CodedCombo* coded = CodedCombo::of(cmbCodepage))
            coded->clear();
}

// ---- showing ---------------------------------------------------------------------------

void TfrmParaSet_G655PRO::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show that is not an opening ends here, so it does not read the printer again and overwrite
    // what the user has entered.
    if (!opening_.opens(event))
        return;
    // The read runs inside the show event and under a guard, and the timer is started after it, so
    // its delay counts from the end of the read.
    RunGuarded([this] { ReadParams(); }, "ERRNO:20190918_130901");
    // The wait is 50 ms, or 2000 ms in debug mode.
    tmA->start(IsDebugMode() ? kFrontDelayDebugMs : kFrontDelayMs);
}

void TfrmParaSet_G655PRO::tmATimer() {
    // Runs from the event loop once the show event has returned, so the window is raised and
    // activated after the opening read and not in the middle of it.
    tmA->stop();
    raise();
    activateWindow();
}
