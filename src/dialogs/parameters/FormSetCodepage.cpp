/*
 * Sends a printer the command that selects a character code page, built from a name the user picks
 * in a list. FormShow() fills the list for the printer's family and opens the port; each press of
 * Set then turns the current name into bytes and writes them through that same port. FormShow()
 * must therefore come before Set can work, and done() is where the port is given up.
 */
#include "FormSetCodepage.h"

#include "AnsiText.h"
#include "CodePageTables.h"
#include "DialogControls.h"
#include "FormHelpers.h"
#include "FormMain_Mobile_Lists.h"
#include "Global.h"
#include "ParaMessages.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "SettingsFiles.h"
#include "ZorvVar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QSize kFormSize(272, 83);

// The header line of a CPCL job: the printer takes the country command
// inside a job.
const char kCpclHeader[] = "! 0 0 200 300 1\r\n";

// The R655 and G655 families offer their own names; every other printer the
// default list.
QString CodePageFamily() {
    const bool labelFamily = IsModelFollowedByComma(gPrinterModel, Ini_R655_ParameterSetting) ||
                             IsModelFollowedByComma(gPrinterModel, Ini_G655_ParameterSetting);
    return labelFamily ? QStringLiteral("ZW-R_G655") : QString();
}

} // namespace

// For page number 16 the ESC t form is the bytes 1B 74 10. Text that is no number becomes 0
// through toInt(), and only the low byte of the number is sent, so the table's numbers must lie
// within 0 to 255. The CPCL form is plain text, each line ended by CR LF and without a closing
// zero byte.
BArr CodePageCommand(const QString& name, bool cpcl) {
    if (cpcl) {
        const std::string job = kCpclHeader + AnsiFromText(QStringLiteral("COUNTRY ") + name) + "\r\n";
        return BArr(job.begin(), job.end());
    }
    const int number = CodePageNameToNumber(name, QString()).toInt();
    return {0x1B, 0x74, static_cast<std::uint8_t>(number)};
}

T_frmSetCodepage::T_frmSetCodepage() {
    setObjectName(QStringLiteral("T_frmSetCodepage"));
    lblCodepage = MakeNamed<QLabel>(this, "lblCodepage");
    cmbCodepage = MakeNamed<QComboBox>(this, "cmbCodepage");
    btnSet = MakeNamed<QPushButton>(this, "btnSet");
    btnClose = MakeNamed<QPushButton>(this, "btnClose");
    auto* row = new QHBoxLayout;
    row->addWidget(lblCodepage);
    row->addWidget(cmbCodepage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSet);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    ConnectGuarded(
        btnSet, this, [this] { btnSetClick(); }, "btnSetClick");
    ConnectGuarded(
        btnClose, this, [this] { btnCloseClick(); }, "btnCloseClick");
}

// Defined here because the header only declares PortSession, and destroying the unique_ptr needs
// the complete type.
T_frmSetCodepage::~T_frmSetCodepage() = default;

void T_frmSetCodepage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!opening_.opens(event))
        return;
    RunGuarded([this] { FormShow(); }, "FormShow");
}

void T_frmSetCodepage::FormShow() {
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    InitLanguage();
    ApplyFormFont(this);
    setFixedSize(kFormSize.expandedTo(sizeHint()));
    FillCodePageCombo(cmbCodepage, CodePageFamily());
    // The port stays open until the dialog closes.
    port_ = std::make_unique<PortSession>(PortSession::kFreshOpen);
    // When the open fails the dialog stays up with Set disabled; the user can still close it.
    if (!port_->open())
        btnSet->setEnabled(false);
}

void T_frmSetCodepage::InitLanguage() {
    setWindowTitle(LangText("FormSetCodepage_Caption"));
    lblCodepage->setText(LangText("FormSetCodepage_lblCodepage"));
    btnSet->setText(gSet);
    btnClose->setText(gClose);
}

void T_frmSetCodepage::btnSetClick() {
    // Covers a click handled before FormShow() made the session as well as a port that did not
    // open.
    if (!port_ || !port_->isOpen())
        return;
    // The protocol is looked up at each press from the current printer model, not kept from the
    // opening.
    const BArr command =
        CodePageCommand(cmbCodepage->currentText(), IsInCommaList(gPrinterModel, gProtocolCpclModels));
    int result = 0;
    {
        const BusyScope busy(this, {btnSet, btnClose});
        result = port_->write(command);
    }
    if (result == 0)
        ShowInfoBox(gParaSet_OK);
    else
        ShowPortFailure(PortStep::Send, result);
}

void T_frmSetCodepage::btnCloseClick() {
    reject();
}

void T_frmSetCodepage::FormClose() {
    // There is no session yet if the dialog ends before FormShow() got as far as making one.
    if (port_)
        port_->close();
}

// accept(), reject() and closing the window of a visible dialog all pass through done(), so this
// one override covers every way out. The port is closed before the base class hides the dialog and
// reports the result.
void T_frmSetCodepage::done(int result) {
    RunGuarded([this] { FormClose(); }, "FormClose");
    QDialog::done(result);
}
