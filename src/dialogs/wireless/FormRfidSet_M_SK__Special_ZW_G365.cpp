/*
 * Builds the tag window in code, fills in its texts and turns its buttons into printer jobs. The
 * constructor creates the widgets, places them, sets the captions and then connects the signals,
 * because each step uses pointers and texts the steps before have filled. A tag job checks its
 * input, takes the address and area from CheckedPlace, holds a BusyScope, calls Operations and
 * puts the answer into a field. The field edtRfidR is shared by reading, writing and numbering:
 * what was read is what the next write sends, and a written tag replaces it with the next number.
 * The module's settings take a separate path through ReadRfidSettings and WriteRfidParameters.
 */
#include "FormRfidSet_M_SK__Special_ZW_G365.h"

#include "DeveloperMode.h"
#include "DialogControls.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ReadFaults.h"
#include "RfidExchange.h"
#include "RfidInput.h"
#include "RfidOperations.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "WirelessMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMinimumWidth = 431;
constexpr int kMinimumHeight = 310;
// The bar above the pages has no layout manager, so its two rows are placed by these pixel values:
// labels start at x = 6 and editors at 6 + 120 = 126.
constexpr int kBarLabelWidth = 120;
constexpr int kBarEditorWidth = 200;
constexpr int kBarRowHeight = 24;
constexpr int kBarMargin = 6;
// 24 hexadecimal digits, which make 12 bytes; both data fields start with it in debug mode.
const QString kSampleTagData = QStringLiteral("ABcd0123000043212222DCBA");

QString WithColon(const QString& text) {
    return text + gLang_All_00010002_11;
}

} // namespace

TfrmRfidSet_M_SK__Special_ZW_G365::TfrmRfidSet_M_SK__Special_ZW_G365(QWidget* parent)
    : RfidDialogBase("TfrmRfidSet_M_SK__Special_ZW_G365", parent) {
    CreateObjects();
    BuildLayout();
    InitLanguage();
    ConnectHandlers();
    // The two pages keep separate read lengths that start from the same default; changing one
    // later leaves the other alone.
    edtRfidRLen->setText(QString::number(kRfidDefaultReadLength));
    edtRW_RfidRLen->setText(QString::number(kRfidDefaultReadLength));
    if (IsDebugMode()) {
        edtRfidW->setText(kSampleTagData);
        edtRfidR->setText(kSampleTagData);
    }
    // In debug mode the sample texts have just fired textChanged and so reached the length labels.
    // Clearing both here, after the texts are set, lets the window open with empty labels in
    // either mode.
    lblRfidIpnutLen->clear();
    lblW_RfidIpnutLen->clear();
    pagecA->setCurrentWidget(tabsUserParaA);
    // The step field got its "0" before any signal was connected, so the label beside it has to be
    // filled by hand once.
    UpdateAutoNumLabel();
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

TfrmRfidSet_M_SK__Special_ZW_G365::~TfrmRfidSet_M_SK__Special_ZW_G365() = default;

// ---- building ---------------------------------------------------------------------

void TfrmRfidSet_M_SK__Special_ZW_G365::CreateObjects() {
    CreateControls();
    edtRfidRAddr->setText(kRfidDefaultAddress);
}

void TfrmRfidSet_M_SK__Special_ZW_G365::CreateControls() {
    pnlBarA = Named(new QWidget(this), "pnlBarA");
    lblRfidRAddr = Named(new QLabel(pnlBarA), "lblRfidRAddr");
    edtRfidRAddr = Named(new QLineEdit(pnlBarA), "edtRfidRAddr");
    InstallKeyFilter(edtRfidRAddr, KeyFilter::Digit);
    lblRfidRArea = Named(new QLabel(pnlBarA), "lblRfidRArea");
    cmbRfidRArea = Named(new QComboBox(pnlBarA), "cmbRfidRArea");
    // Editable, so the text can be something that is not among the rows; CheckedPlace deals with
    // that before each tag job.
    cmbRfidRArea->setEditable(true);
    // The first row starts at y = 6, the second at 6 + 24 = 30 plus SpaceOfHeight.
    const int rows[] = {kBarMargin, kBarMargin + kBarRowHeight + SpaceOfHeight};
    lblRfidRAddr->setGeometry(kBarMargin, rows[0], kBarLabelWidth, kBarRowHeight);
    edtRfidRAddr->setGeometry(kBarMargin + kBarLabelWidth, rows[0], kBarEditorWidth, kBarRowHeight);
    lblRfidRArea->setGeometry(kBarMargin, rows[1], kBarLabelWidth, kBarRowHeight);
    cmbRfidRArea->setGeometry(kBarMargin + kBarLabelWidth, rows[1], kBarEditorWidth, kBarRowHeight);

    // The tab control must exist before the page methods below run, because they add their pages
    // to it.
    pagecA = Named(new QTabWidget(this), "pagecA");
    CreateMainPage();
    CreateReadBackPage();
    CreateDeveloperPage();
    pnlC = Named(new QWidget(this), "pnlC");
}

void TfrmRfidSet_M_SK__Special_ZW_G365::CreateMainPage() {
    // The page is made without a parent; addTab hands it to pagecA, which owns it from then on.
    // The tab title stays empty until InitLanguage sets it.
    tabsUserParaA = Named(new QWidget, "tabsUserParaA");
    pagecA->addTab(tabsUserParaA, QString());
    lblRfidRLen = Named(new QLabel(tabsUserParaA), "lblRfidRLen");
    edtRfidRLen = Named(new QLineEdit(tabsUserParaA), "edtRfidRLen");
    InstallKeyFilter(edtRfidRLen, KeyFilter::Digit);
    lblRfidR = Named(new QLabel(tabsUserParaA), "lblRfidR");
    edtRfidR = Named(new QLineEdit(tabsUserParaA), "edtRfidR");
    SetRfidTagDataField(edtRfidR);
    lblW_RfidIpnutLen = Named(new QLabel(tabsUserParaA), "lblW_RfidIpnutLen");
    edtRfidRAutoNum = Named(new QLineEdit(QStringLiteral("0"), tabsUserParaA), "edtRfidRAutoNum");
    InstallKeyFilter(edtRfidRAutoNum, KeyFilter::Digit);
    lblRfidRAutoNum = Named(new QLabel(tabsUserParaA), "lblRfidRAutoNum");
    btnRfidR = Named(new QPushButton(tabsUserParaA), "btnRfidR");
    btnRfidW = Named(new QPushButton(tabsUserParaA), "btnRfidW");
    // The group box has to be made before the grid below, which places it in row 4 across all
    // three columns.
    CreateParameterGroup();

    auto* grid = new QGridLayout(tabsUserParaA);
    grid->addWidget(lblRfidRLen, 0, 0);
    grid->addWidget(edtRfidRLen, 0, 1);
    grid->addWidget(lblRfidR, 1, 0);
    grid->addWidget(edtRfidR, 1, 1);
    grid->addWidget(lblW_RfidIpnutLen, 1, 2);
    grid->addWidget(edtRfidRAutoNum, 2, 0);
    grid->addWidget(lblRfidRAutoNum, 2, 1, 1, 2);
    grid->addWidget(btnRfidR, 3, 1);
    grid->addWidget(btnRfidW, 3, 2);
    grid->addWidget(grpRfidPara, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
}

void TfrmRfidSet_M_SK__Special_ZW_G365::CreateParameterGroup() {
    grpRfidPara = Named(new QGroupBox(tabsUserParaA), "grpRfidPara");
    lblDetectOffset = Named(new QLabel(grpRfidPara), "lblDetectOffset");
    edtDetectOffset = Named(new QLineEdit(grpRfidPara), "edtDetectOffset");
    // A line edit that is read-only and has no frame looks like a label, yet its text can still be
    // selected and copied.
    edtlblTip_DetectOffset = Named(new QLineEdit(grpRfidPara), "edtlblTip_DetectOffset");
    edtlblTip_DetectOffset->setReadOnly(true);
    edtlblTip_DetectOffset->setFrame(false);
    btnWritePara = Named(new QPushButton(grpRfidPara), "btnWritePara");

    // Several widgets placed here, such as btnRfidLearn, the power and RSSI fields and
    // btnReadPara, are members inherited from RfidDialogBase and must exist by now. Adding them to
    // the grid also makes the group box their parent.
    auto* grid = new QGridLayout(grpRfidPara);
    grid->addWidget(btnRfidLearn, 0, 2);
    grid->addWidget(lblTranPower, 1, 0);
    grid->addWidget(edtTranPower, 1, 1);
    grid->addWidget(Label1, 1, 2);
    grid->addWidget(lblRssiStrength, 2, 0);
    grid->addWidget(edtRssiStrength, 2, 1);
    grid->addWidget(Label2, 2, 2);
    grid->addWidget(lblDetectOffset, 3, 0);
    grid->addWidget(edtDetectOffset, 3, 1);
    grid->addWidget(edtlblTip_DetectOffset, 3, 2);
    grid->addWidget(lblRfidVersion, 4, 0);
    grid->addWidget(edtRfidVersion, 4, 1, 1, 2);
    grid->addWidget(btnReadPara, 5, 1);
    grid->addWidget(btnWritePara, 5, 2);
    grid->setColumnStretch(1, 1);
}

void TfrmRfidSet_M_SK__Special_ZW_G365::CreateReadBackPage() {
    tabsUserParaB = Named(new QWidget, "tabsUserParaB");
    pagecA->addTab(tabsUserParaB, QString());
    lblRfidW = Named(new QLabel(tabsUserParaB), "lblRfidW");
    edtRfidW = Named(new QLineEdit(tabsUserParaB), "edtRfidW");
    SetRfidTagDataField(edtRfidW);
    lblRfidIpnutLen = Named(new QLabel(tabsUserParaB), "lblRfidIpnutLen");
    lblRW_RfidRLen = Named(new QLabel(tabsUserParaB), "lblRW_RfidRLen");
    edtRW_RfidRLen = Named(new QLineEdit(tabsUserParaB), "edtRW_RfidRLen");
    InstallKeyFilter(edtRW_RfidRLen, KeyFilter::Digit);
    btnRW_RfidW = Named(new QPushButton(tabsUserParaB), "btnRW_RfidW");
    lblRW_RfidR = Named(new QLabel(tabsUserParaB), "lblRW_RfidR");
    edtRW_RfidR = Named(new QLineEdit(tabsUserParaB), "edtRW_RfidR");
    edtRW_RfidR->setBackgroundRole(QPalette::Button);

    auto* grid = new QGridLayout(tabsUserParaB);
    grid->addWidget(lblRfidW, 0, 0);
    grid->addWidget(edtRfidW, 0, 1);
    grid->addWidget(lblRfidIpnutLen, 0, 2);
    grid->addWidget(lblRW_RfidRLen, 1, 0);
    grid->addWidget(edtRW_RfidRLen, 1, 1);
    grid->addWidget(btnRW_RfidW, 2, 1);
    grid->addWidget(lblRW_RfidR, 3, 0);
    grid->addWidget(edtRW_RfidR, 3, 1, 1, 2);
    // The empty fifth row takes all spare height, so the four rows above stay together at the top
    // of the page.
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
}

void TfrmRfidSet_M_SK__Special_ZW_G365::CreateDeveloperPage() {
    // Collects inherited controls that the user pages do not place. The layouts below make them
    // children of this page, so they disappear with pagecA_2 outside debug mode instead of lying
    // loose on the dialog; btnClose goes with them through pnlB.
    pagecA_2 = Named(new QTabWidget(this), "pagecA_2");
    pnlUserParaA_2 = Named(new QWidget, "pnlUserParaA_2");
    pagecA_2->addTab(pnlUserParaA_2, QStringLiteral("Test"));
    pnlB = Named(new QWidget(pnlUserParaA_2), "pnlB");
    (new QHBoxLayout(pnlB))->addWidget(btnClose);
    btnTest_RfidRAutoNum =
        Named(new QPushButton(QStringLiteral("AutoNum"), pnlUserParaA_2), "btnTest_RfidRAutoNum");

    auto* column = new QVBoxLayout(pnlUserParaA_2);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{txtSupport_RfidVersion, btnWTranPower, btnWRssiStrength, chkWR,
                                         btnTest_RfidRAutoNum, mmoInfo, pnlB})
        column->addWidget(widget);
}

void TfrmRfidSet_M_SK__Special_ZW_G365::BuildParaRows() {
    // The row heights come from the geometry set in CreateControls, so that method must have run.
    // The address row is marked as not visible, which takes effect when ArrangeLayout calls
    // ArrangeParas; its field still holds the default address, and CheckedPlace reads it from
    // there.
    TObj_Ult_PrtPara* address = ParaRows.AddPara();
    address->AddControl(lblRfidRAddr);
    address->AddControl(edtRfidRAddr);
    address->TheHeight = edtRfidRAddr->height();
    address->Visible = false;
    address->ParaName = QStringLiteral("RfidRAddr");
    TObj_Ult_PrtPara* area = ParaRows.AddPara();
    area->AddControl(lblRfidRArea);
    area->AddControl(cmbRfidRArea);
    area->TheHeight = cmbRfidRArea->height();
    area->ParaName = QStringLiteral("RfidRArea");
}

void TfrmRfidSet_M_SK__Special_ZW_G365::BuildLayout() {
    // The rows have to be registered before ArrangeLayout can place them.
    BuildParaRows();
    ArrangeLayout();
    auto* pages = new QVBoxLayout;
    pages->addWidget(pnlBarA);
    pages->addWidget(pagecA, 1);
    auto* form = new QHBoxLayout(this);
    form->addLayout(pages, 1);
    form->addWidget(pagecA_2);
    form->addWidget(pnlC);
}

void TfrmRfidSet_M_SK__Special_ZW_G365::ArrangeLayout() {
    // Lower edge of the address row plus the margin: 6 + 24 + 6 = 36. In debug mode the area row
    // replaces it with 30 + 24 + 6 = 60 plus SpaceOfHeight.
    int bottom = edtRfidRAddr->y() + edtRfidRAddr->height() + kBarMargin;
    // In debug mode the bar keeps both rows where they were made; otherwise
    // the address row is left out and the area row moves up.
    if (!IsDebugMode())
        ParaRows.ArrangeParas(edtRfidRAddr->y(), bottom);
    else
        bottom = cmbRfidRArea->y() + cmbRfidRArea->height() + kBarMargin;
    // A widget without a layout gives the surrounding box layout no height to go by, so the bar
    // needs a fixed one to keep its rows from being cut off.
    pnlBarA->setFixedHeight(bottom);
    pagecA_2->setVisible(IsDebugMode());
    pnlC->setVisible(IsDebugMode());
}

void TfrmRfidSet_M_SK__Special_ZW_G365::InitLanguage() {
    InitModuleTexts();
    lblRfidRAddr->setText(WithColon(gLang_All_00210265_11));
    lblRfidRArea->setText(WithColon(gLang_All_00210265_12));
    pagecA->setTabText(pagecA->indexOf(tabsUserParaA), gRfidText14);
    lblRfidRLen->setText(gRfidText17);
    lblRfidR->setText(gRfidText18);
    btnRfidR->setText(gRfidText22);
    btnRfidW->setText(gRfidText21);
    grpRfidPara->setTitle(gLang_All_00210091_18);
    lblDetectOffset->setText(gLang_All_00210216_17);
    edtlblTip_DetectOffset->setText(gLang_All_00210105_13);
    btnWritePara->setText(gRfidText21);
    lblRfidW->setText(gRfidText15);
    lblRW_RfidRLen->setText(gRfidText13);
    btnRW_RfidW->setText(gRfidText16);
    lblRW_RfidR->setText(gRfidText18);

    // The write-and-read page is for testers at a real printer.
    const bool readBackPage = RealDeviceMarkerExists();
    // The page is hidden rather than removed: its widgets, texts and handlers stay in place, and
    // the code that uses them needs no test for the marker.
    pagecA->setTabVisible(pagecA->indexOf(tabsUserParaB), readBackPage);
    pagecA->setTabText(pagecA->indexOf(tabsUserParaB),
                       readBackPage ? GetDebugTag() + gRfidText14 : gRfidText14);

    SetEditReadOnly(edtRfidVersion);
    if (!ReadsVersion)
        edtRfidVersion->clear();

    edtRfidRAddr->setText(kRfidDefaultAddress);
    // Filling and selecting would make the combo emit change signals; the blocker holds them back
    // until the method ends. The rows must be in before the default area can be selected among
    // them.
    const QSignalBlocker blocker(cmbRfidRArea);
    const QStringList areas = RfidAreaRows();
    FillComboFromValues(cmbRfidRArea, &areas);
    SelectComboItem(cmbRfidRArea, RfidDefaultAreaText());
}

void TfrmRfidSet_M_SK__Special_ZW_G365::ConnectHandlers() {
    ConnectModuleHandlers();
    ConnectGuarded(
        btnRfidR, this, [this] { ReadTag(); }, "btnRfidRClick");
    ConnectGuarded(
        btnRfidW, this, [this] { WriteTag(); }, "btnRfidWClick");
    ConnectGuarded(
        btnRW_RfidW, this, [this] { WriteAndReadTag(); }, "btnRW_RfidWClick");
    ConnectGuarded(
        btnReadPara, this, [this] { btnReadParaClick(); }, "btnReadParaClick");
    ConnectGuarded(
        btnWritePara, this, [this] { btnWriteParaClick(); }, "btnWriteParaClick");
    ConnectGuarded(
        btnTest_RfidRAutoNum, this, [this] { btnTest_RfidRAutoNumClick(); }, "btnTest_RfidRAutoNumClick");
    // The signal textChanged also fires when code calls setText, so the lengths follow a tag that
    // was read and a number that was moved on, not just typing.
    connect(edtRfidW, &QLineEdit::textChanged, this, [this] { ShowWriteInputLength(); });
    connect(edtRfidR, &QLineEdit::textChanged, this, [this] { ShowReadInputLength(); });
    connect(edtRfidRAutoNum, &QLineEdit::textChanged, this, [this] { UpdateAutoNumLabel(); });
    connect(edtRfidRAutoNum, &QLineEdit::editingFinished, this, [this] { UpdateAutoNumLabel(); });
}

// ---- input ------------------------------------------------------------------------

RfidTagPlace TfrmRfidSet_M_SK__Special_ZW_G365::CheckedPlace() {
    // Gives the place a tag job names and always returns one: input that cannot be used is
    // replaced, not refused. The replacement is also shown in the bar, so the user sees where the
    // job goes.
    RfidTagPlace place;
    place.address = RfidAddressOrDefault(edtRfidRAddr->text());
    // The comparison is with the trimmed text, so blanks around a good address do not cause the
    // field to be rewritten.
    if (place.address != edtRfidRAddr->text().trimmed())
        edtRfidRAddr->setText(place.address);
    place.area = RfidAreaKeyOfText(cmbRfidRArea->currentText());
    // A typed area that matches no row exactly, case included, gives way to the default row on
    // screen.
    if (cmbRfidRArea->findText(cmbRfidRArea->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        SelectComboItem(cmbRfidRArea, RfidDefaultAreaText());
    return place;
}

void TfrmRfidSet_M_SK__Special_ZW_G365::UpdateAutoNumLabel() {
    // Brings the step into the form RfidStepText gives and shows it both in the field and in the
    // label.
    const QString step = RfidStepText(edtRfidRAutoNum->text());
    if (step != edtRfidRAutoNum->text().trimmed()) {
        // This method is itself the handler of textChanged; without the blocker, setText would
        // call it again from within.
        const QSignalBlocker blocker(edtRfidRAutoNum);
        edtRfidRAutoNum->setText(step);
    }
    // The brackets belong to the placeholder: with a step of 5, "[{0}]" as a whole becomes "5".
    lblRfidRAutoNum->setText(ReplaceFirst(gLang_All_00210264_11, QStringLiteral("[{0}]"), step));
}

std::int64_t TfrmRfidSet_M_SK__Special_ZW_G365::AutoNumStep() const {
    // Goes through RfidStepText again, so the number used is the one the label shows. A text that
    // toLongLong cannot convert counts as 0.
    return RfidStepText(edtRfidRAutoNum->text()).toLongLong();
}

void TfrmRfidSet_M_SK__Special_ZW_G365::ShowWriteInputLength() {
    // The two label names run crosswise: lblRfidIpnutLen stands beside edtRfidW on the
    // write-and-read page, lblW_RfidIpnutLen beside edtRfidR on the main page.
    ShowRfidByteCount(edtRfidW, lblRfidIpnutLen, Texts);
}

void TfrmRfidSet_M_SK__Special_ZW_G365::ShowReadInputLength() {
    ShowRfidByteCount(edtRfidR, lblW_RfidIpnutLen, Texts);
}

// ---- the tag ----------------------------------------------------------------------

void TfrmRfidSet_M_SK__Special_ZW_G365::ReadTag() {
    // The length is checked first, so a refused one ends the method before CheckedPlace changes
    // the bar or the data field is cleared.
    const std::optional<int> length = Operations->checkReadLength(edtRfidRLen->text());
    if (!length)
        return;
    const RfidTagPlace place = CheckedPlace();
    const BusyScope busy(this, {btnRfidR, this});
    // Cleared before the exchange: if the read fails the field stays empty and cannot be taken for
    // the data of this tag.
    edtRfidR->clear();
    if (const std::optional<QString> data = Operations->readTag(place, *length))
        edtRfidR->setText(*data);
}

void TfrmRfidSet_M_SK__Special_ZW_G365::WriteTag() {
    // Settles the step before the job, so the label shows the amount MoveNumberOn will add
    // afterwards.
    UpdateAutoNumLabel();
    const RfidTagPlace place = CheckedPlace();
    const QString data = edtRfidR->text();
    if (!Operations->checkTagData(data))
        return;
    const BusyScope busy(this, {btnRfidW, this});
    // An exchange without a result gives an empty optional, which never equals Written. The number
    // then stays, and the next click sends the same data again.
    const std::optional<RfidWriteState> state = Operations->writeTag(place, data);
    // Every written tag moves the number on, whichever form the printer's "ok" took.
    if (state == RfidWriteState::Written)
        MoveNumberOn();
}

void TfrmRfidSet_M_SK__Special_ZW_G365::MoveNumberOn() {
    // The step in the message below is the one that could not be added, so the user can try a
    // smaller one or change the data.
    const std::int64_t step = AutoNumStep();
    if (const std::optional<QString> next = IncrementTagNumber(edtRfidR->text(), step))
        edtRfidR->setText(*next);
    else
        ShowInfoBox(
            ReplaceFirst(LangText("FormRfidSet_NumberFull"), QStringLiteral("{0}"), QString::number(step)));
}

void TfrmRfidSet_M_SK__Special_ZW_G365::WriteAndReadTag() {
    // Works on the second page's own length and data fields and shares just the address and area
    // with the main page. Unlike WriteTag it does not move the number on, so repeated clicks send
    // the same data.
    const std::optional<int> length = Operations->checkReadLength(edtRW_RfidRLen->text());
    if (!length)
        return;
    const RfidTagPlace place = CheckedPlace();
    const QString data = edtRfidW->text();
    if (!Operations->checkTagData(data))
        return;
    const BusyScope busy(this, {btnRW_RfidW, this});
    edtRW_RfidR->clear();
    if (const std::optional<QString> readBack = Operations->writeAndRead(place, *length, data))
        edtRW_RfidR->setText(*readBack);
}

void TfrmRfidSet_M_SK__Special_ZW_G365::btnTest_RfidRAutoNumClick() {
    // Runs the counting alone, without the printer, so a step can be tried on the data in
    // edtRfidR.
    MoveNumberOn();
}

// ---- the module -------------------------------------------------------------------

void TfrmRfidSet_M_SK__Special_ZW_G365::btnReadParaClick() {
    // Marks just the button as busy, where the tag jobs also name the window.
    const BusyScope busy(this, {btnReadPara});
    const RfidSettingsRead settings = ReadRfidSettings(ReadsVersion, true);
    if (!settings.opened)
        return;
    // Values that failed are gathered here and reported together at the end, so one failed value
    // does not keep the others from being shown.
    ReadFaults faults;
    ShowSettings(settings, faults);
    // The decoded number is dereferenced directly, so ok() has to hold first. On a failure the
    // field keeps its text and the fault is noted under the row's caption.
    if (settings.detectOffset.ok())
        edtDetectOffset->setText(
            QString::number(*DecodeRawNumber(settings.detectOffset.bytes, kRfidDetectOffsetFormat)));
    else
        NoteKeyReadFault(faults, CaptionName(lblDetectOffset), settings.detectOffset);
    faults.show();
}

bool TfrmRfidSet_M_SK__Special_ZW_G365::CheckRfidParameters(int& power, int& rssi,
                                                            std::int32_t& offset) const {
    // Stops at the first value refused, in the order of the rows on screen.
    const std::optional<int> checkedPower = Operations->checkPower(edtTranPower->text());
    if (!checkedPower)
        return false;
    const std::optional<int> checkedRssi = Operations->checkRssi(edtRssiStrength->text());
    if (!checkedRssi)
        return false;
    const std::optional<std::int32_t> checkedOffset = ParseRfidDetectOffset(edtDetectOffset->text());
    if (!checkedOffset) {
        ShowWarningBox(ReplaceFirst(gLang_All_00010022_12, QStringLiteral("{0}"), gLang_All_00210216_21));
        return false;
    }
    // The results are handed over after all three checks have passed, so a refused input leaves
    // the caller's variables as they were.
    power = *checkedPower;
    rssi = *checkedRssi;
    offset = *checkedOffset;
    return true;
}

void TfrmRfidSet_M_SK__Special_ZW_G365::btnWriteParaClick() {
    int power = 0, rssi = 0;
    std::int32_t offset = 0;
    if (!CheckRfidParameters(power, rssi, offset))
        return;
    RfidParametersWrite write;
    {
        // The inner block ends the busy state before any message box below opens; the result is
        // declared outside it to outlive the block.
        const BusyScope busy(this, {btnWritePara, btnReadPara});
        write = WriteRfidParameters(power, rssi, offset);
    }
    if (!write.opened)
        return;
    // Kept apart from the boxes so that power and RSSI are each reported before the method ends;
    // the offset is judged just when both were sent.
    const bool settingFailed = !write.power.sent || !write.rssi.sent;
    if (!write.power.sent)
        ShowErrorBox(Texts.sendFailed);
    if (!write.rssi.sent)
        ShowErrorBox(Texts.sendFailed);
    if (settingFailed)
        return;
    // From here the first case that fits decides the one message: an offset not written, then the
    // rest not sent. "Accepted" is claimed when the printer accepted both power and RSSI;
    // otherwise the text says just that the commands were sent.
    if (!write.offset.written())
        ShowKeyWriteFailure(write.offset, CaptionName(lblDetectOffset));
    else if (!write.restSent)
        ShowErrorBox(Texts.sendFailed);
    else if (write.power.accepted && write.rssi.accepted)
        ShowInfoBox(Texts.settingAccepted);
    else
        ShowInfoBox(Texts.commandSent);
}
