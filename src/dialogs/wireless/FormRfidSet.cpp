/*
 * Runs the window that reads and writes an RFID tag and shows the settings of the reader module.
 * The constructor makes the controls, lays them out, sets their texts and connects the handlers,
 * in that order, because each step uses what an earlier one made. Tag actions check their input
 * first, then enter a busy scope and leave the exchange to the Operations object; data comes back
 * as an optional and is shown only when present. Debug mode adds a sample text and a developer
 * page.
 */
#include "FormRfidSet.h"

#include "DeveloperMode.h"
#include "DialogControls.h"
#include "FormHelpers.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ReadFaults.h"
#include "RfidExchange.h"
#include "RfidInput.h"
#include "RfidOperations.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMinimumWidth = 591;
constexpr int kMinimumHeight = 359;
const QString kSampleTagData = QStringLiteral("ABcd0123000043212222DCBA");

} // namespace

TfrmRfidSet::TfrmRfidSet(QWidget* parent) : RfidDialogBase("TfrmRfidSet", parent) {
    CreateControls();
    ArrangeLayout();
    InitLanguage();
    ConnectHandlers();
    edtRfidRLen->setText(QString::number(kRfidDefaultReadLength));
    if (IsDebugMode())
        edtRfidW->setText(kSampleTagData);
    // Must come after the sample text is set: that fires textChanged, whose handler writes the
    // byte count into this label. The window thus opens with the label empty in debug mode too.
    lblRfidIpnutLen->clear();
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

TfrmRfidSet::~TfrmRfidSet() = default;

// ---- building ---------------------------------------------------------------------

void TfrmRfidSet::CreateControls() {
    pnlC = Named(new QWidget(this), "pnlC");
    lblRfidW = Named(new QLabel(pnlC), "lblRfidW");
    edtRfidW = Named(new QLineEdit(pnlC), "edtRfidW");
    SetRfidTagDataField(edtRfidW);
    lblRfidIpnutLen = Named(new QLabel(pnlC), "lblRfidIpnutLen");
    btnRfidW = Named(new QPushButton(pnlC), "btnRfidW");
    lblRfidRLen = Named(new QLabel(pnlC), "lblRfidRLen");
    edtRfidRLen = Named(new QLineEdit(pnlC), "edtRfidRLen");
    // The filter only concerns what is typed; checkReadLength still judges the text before each
    // use.
    InstallKeyFilter(edtRfidRLen, KeyFilter::Digit);
    lblRfidR = Named(new QLabel(pnlC), "lblRfidR");
    edtRfidR = Named(new QLineEdit(pnlC), "edtRfidR");
    btnRfidR = Named(new QPushButton(pnlC), "btnRfidR");
    // Not made here, so it must exist before this method runs. It starts hidden, and a double
    // click on pnlC brings it up.
    mmoInfo->hide();
    pnlB = Named(new QWidget(this), "pnlB");

    pagecA_2 = Named(new QTabWidget(this), "pagecA_2");
    // The pages are made without a parent; addTab below hands them to the tab widget, which then
    // owns them.
    tabsUserParaA_2 = Named(new QWidget, "tabsUserParaA_2");
    tabsUserParaB_2 = Named(new QWidget, "tabsUserParaB_2");
    tabsUserParaBt_2 = Named(new QWidget, "tabsUserParaBt_2");
    for (QWidget* tab : {tabsUserParaA_2, tabsUserParaB_2, tabsUserParaBt_2})
        pagecA_2->addTab(tab, tab->objectName());
    (new QVBoxLayout(tabsUserParaA_2))->addWidget(txtSupport_RfidVersion);
}

void TfrmRfidSet::ArrangeLayout() {
    // The layout belongs to pnlC, so adding a widget also makes pnlC its parent. This is how the
    // controls not made in CreateControls, such as chkWR and edtTranPower, get into the panel.
    auto* rows = new QGridLayout(pnlC);
    rows->addWidget(lblRfidW, 0, 0);
    rows->addWidget(edtRfidW, 0, 1);
    rows->addWidget(lblRfidIpnutLen, 0, 2, 1, 2);
    rows->addWidget(chkWR, 1, 1);
    rows->addWidget(btnRfidW, 1, 3);
    rows->addWidget(lblRfidRLen, 2, 0);
    rows->addWidget(edtRfidRLen, 2, 1);
    rows->addWidget(lblRfidR, 3, 0);
    rows->addWidget(edtRfidR, 3, 1);
    rows->addWidget(btnRfidR, 3, 3);
    rows->addWidget(lblTranPower, 4, 0);
    rows->addWidget(edtTranPower, 4, 1);
    rows->addWidget(Label1, 4, 2);
    rows->addWidget(btnWTranPower, 4, 3);
    rows->addWidget(lblRssiStrength, 5, 0);
    rows->addWidget(edtRssiStrength, 5, 1);
    rows->addWidget(Label2, 5, 2);
    rows->addWidget(btnWRssiStrength, 5, 3);
    rows->addWidget(lblRfidVersion, 6, 0);
    rows->addWidget(edtRfidVersion, 6, 1);
    rows->addWidget(btnReadPara, 7, 1);
    rows->addWidget(btnRfidLearn, 7, 3);
    // Spans all four columns. A hidden widget takes no room in a layout, so the window shows no
    // empty area until it appears.
    rows->addWidget(mmoInfo, 8, 0, 1, 4);
    // Extra width goes to the column of the input fields; labels and buttons keep theirs.
    rows->setColumnStretch(1, 1);

    auto* closeRow = new QHBoxLayout(pnlB);
    closeRow->addStretch();
    closeRow->addWidget(btnClose);
    closeRow->addStretch();

    auto* column = new QVBoxLayout;
    // The stretch gives added height to the panel, while the row with the close button keeps its
    // own.
    column->addWidget(pnlC, 1);
    column->addWidget(pnlB);
    auto* form = new QHBoxLayout(this);
    form->addLayout(column, 1);
    form->addWidget(pagecA_2);
    // The developer page stays out of sight outside debug mode.
    pagecA_2->setVisible(IsDebugMode());
    // A plain QWidget has no double-click signal, so eventFilter is the way to pnlCDblClick.
    pnlC->installEventFilter(this);
}

void TfrmRfidSet::InitLanguage() {
    InitModuleTexts();
    lblRfidW->setText(gRfidText15);
    btnRfidW->setText(gRfidText21);
    lblRfidRLen->setText(gRfidText17);
    lblRfidR->setText(gRfidText18);
    btnRfidR->setText(gRfidText22);
    // The same flag tells ReadRfidSettings in btnReadParaClick whether to ask for the version.
    // Without it the field is emptied and locked.
    if (ReadsVersion) {
        SetEditWritable(edtRfidVersion);
    } else {
        SetEditReadOnly(edtRfidVersion);
        edtRfidVersion->clear();
    }
}

void TfrmRfidSet::ConnectHandlers() {
    ConnectModuleHandlers();
    ConnectGuarded(
        btnRfidR, this, [this] { ReadTag(); }, "btnRfidRClick");
    ConnectGuarded(
        btnRfidW, this, [this] { btnRfidWClick(); }, "btnRfidWClick");
    ConnectGuarded(
        btnReadPara, this, [this] { btnReadParaClick(); }, "btnReadParaClick");
    // textChanged also fires when the program sets the text, so the count follows setText as well
    // as typing.
    connect(edtRfidW, &QLineEdit::textChanged, this, [this] { ShowWriteInputLength(); });
}

bool TfrmRfidSet::eventFilter(QObject* watched, QEvent* event) {
    // The event is passed on afterwards, so the panel still receives the double click. RunGuarded
    // stands in for ConnectGuarded, which covers only signals.
    if (watched == pnlC && event->type() == QEvent::MouseButtonDblClick)
        RunGuarded([this] { pnlCDblClick(); }, "pnlCDblClick");
    return QDialog::eventFilter(watched, event);
}

// ---- the tag ----------------------------------------------------------------------

void TfrmRfidSet::ShowWriteInputLength() {
    ShowRfidByteCount(edtRfidW, lblRfidIpnutLen, Texts);
}

void TfrmRfidSet::ReadTag() {
    // Cleared before the check, so neither a refused length nor a failed read leaves old data that
    // could pass for a new result.
    edtRfidR->clear();
    const std::optional<int> length = Operations->checkReadLength(edtRfidRLen->text());
    if (!length)
        return;
    // Made after the check, so a refused length does not put the window into its busy state; it
    // ends when the method returns.
    const BusyScope busy(this, {btnRfidR, this});
    if (const std::optional<QString> data = Operations->readTag(RfidTagPlace{}, *length))
        edtRfidR->setText(*data);
}

// Both paths check the input themselves before anything is sent; the box only decides whether the
// tag is read back after the write.
void TfrmRfidSet::btnRfidWClick() {
    if (chkWR->isChecked())
        WriteAndReadTag();
    else
        WriteTag();
}

void TfrmRfidSet::WriteTag() {
    ShowWriteInputLength();
    if (!Operations->checkTagData(edtRfidW->text()))
        return;
    const BusyScope busy(this, {btnRfidW, this});
    Operations->writeTag(RfidTagPlace{}, edtRfidW->text());
}

void TfrmRfidSet::WriteAndReadTag() {
    const std::optional<int> length = Operations->checkReadLength(edtRfidRLen->text());
    // The length comes first: if it is refused, the tag data is not checked, so one click deals
    // with one wrong input at a time.
    if (!length || !Operations->checkTagData(edtRfidW->text()))
        return;
    const BusyScope busy(this, {btnRfidW, this});
    // Cleared only once both checks have passed, so refused input leaves the earlier reading in
    // place, unlike in ReadTag.
    edtRfidR->clear();
    ShowWriteInputLength();
    if (const std::optional<QString> data =
            Operations->writeAndRead(RfidTagPlace{}, *length, edtRfidW->text()))
        edtRfidR->setText(*data);
}

// ---- the module -------------------------------------------------------------------

void TfrmRfidSet::btnReadParaClick() {
    const BusyScope busy(this, {btnReadPara});
    const RfidSettingsRead settings = ReadRfidSettings(ReadsVersion, false);
    // Without an open port there are no settings to show, and the fields stay as they were.
    if (!settings.opened)
        return;
    // Gathers the faults while ShowSettings goes through the values, so they are reported together
    // at the end.
    ReadFaults faults;
    ShowSettings(settings, faults);
    faults.show();
}

void TfrmRfidSet::pnlCDblClick() {
    // isVisible() is also false for a child of a hidden parent, but the panel is on screen when it
    // is double-clicked, so this is a plain toggle.
    mmoInfo->setVisible(!mmoInfo->isVisible());
}
