/*
 * Builds the controls shared by the RFID windows, captions them, ties their buttons to the RFID
 * operations and shows the settings read from the printer. Button handlers pass the field text on
 * to Operations, which is built with the log of this window. ReadsVersion is settled once in the
 * constructor and later steers both the developer hint and the version field. Captions have to be
 * set before settings are shown, because faults are reported under the label texts.
 */
#include "RfidDialogBase.h"

#include "DeveloperMode.h"
#include "DialogControls.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ReadFaults.h"
#include "RfidExchange.h"
#include "RfidInput.h"
#include "RfidOperations.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

RfidDialogBase::RfidDialogBase(const char* className, QWidget* parent)
    : QDialog(parent), Texts(RfidTexts::Load()) {
    setObjectName(QString::fromLatin1(className));
    lblTranPower = Named(new QLabel(this), "lblTranPower");
    edtTranPower = Named(new QLineEdit(this), "edtTranPower");
    // The range labels get their text here for good; InitModuleTexts leaves them alone.
    Label1 = Named(new QLabel(QStringLiteral("0-150"), this), "Label1");
    btnWTranPower = Named(new QPushButton(this), "btnWTranPower");
    lblRssiStrength = Named(new QLabel(this), "lblRssiStrength");
    edtRssiStrength = Named(new QLineEdit(this), "edtRssiStrength");
    Label2 = Named(new QLabel(QStringLiteral("0-255"), this), "Label2");
    btnWRssiStrength = Named(new QPushButton(this), "btnWRssiStrength");
    lblRfidVersion = Named(new QLabel(this), "lblRfidVersion");
    edtRfidVersion = Named(new QLineEdit(this), "edtRfidVersion");
    btnReadPara = Named(new QPushButton(this), "btnReadPara");
    btnRfidLearn = Named(new QPushButton(this), "btnRfidLearn");
    btnClose = Named(new QPushButton(this), "btnClose");
    chkWR = Named(new QCheckBox(this), "chkWR");
    mmoInfo = Named(new QPlainTextEdit(this), "mmoInfo");
    mmoInfo->setReadOnly(true);
    txtSupport_RfidVersion = Named(new QLineEdit(this), "txtSupport_RfidVersion");
    txtSupport_RfidVersion->setReadOnly(true);
    // Needs mmoInfo to exist already, since the log is built on it.
    Operations = std::make_unique<RfidOperations>(Texts, RfidLog(mmoInfo));
    // Taken from the model selected at construction; a model changed while the window is open is
    // not followed.
    ReadsVersion = RfidModelGroupOf(gPrinterModel).readsVersion;
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
}

RfidDialogBase::~RfidDialogBase() = default;

void RfidDialogBase::InitModuleTexts() {
    setWindowTitle(gRfidText14);
    lblTranPower->setText(gRfidText19);
    btnWTranPower->setText(gRfidText21);
    lblRssiStrength->setText(gRfidText20);
    btnWRssiStrength->setText(gRfidText21);
    lblRfidVersion->setText(gLang_All_00210121_12);
    btnReadPara->setText(gRfidText22);
    btnRfidLearn->setText(gRfidText25);
    btnClose->setText(gRfidText23);
    chkWR->setText(gRfidText16);
    // Outside debug mode the hint field is left untouched.
    if (IsDebugMode())
        txtSupport_RfidVersion->setText(gLang_All_00210121_12 + QLatin1Char(':') +
                                        (ReadsVersion ? gLang_All_00010024_11 : gLang_All_00010023_11));
}

// The read button gets no handler here, so a window that uses it has to connect its own. In the
// handlers that talk to the printer, the BusyScope is a local declared first, so it lasts until
// the operation has returned or thrown.
void RfidDialogBase::ConnectModuleHandlers() {
    ConnectGuarded(
        btnRfidLearn, this,
        [this] {
            const BusyScope busy(this, {btnRfidLearn});
            Operations->calibrate();
        },
        "btnRfidLearnClick");
    ConnectGuarded(
        btnWTranPower, this,
        [this] {
            // Only the power field is taken; an edited RSSI value stays unsent until its own
            // button is pressed.
            const BusyScope busy(this, {btnWTranPower});
            Operations->writePowerAlone(edtTranPower->text());
        },
        "btnWTranPowerClick");
    ConnectGuarded(
        btnWRssiStrength, this,
        [this] {
            const BusyScope busy(this, {btnWRssiStrength});
            Operations->writeRssiAlone(edtRssiStrength->text());
        },
        "btnWRssiStrengthClick");
    ConnectGuarded(
        btnClose, this, [this] { reject(); }, "btnCloseClick");
}

namespace {

// A setting the printer answered with a number within its limits goes into
// its field; anything else leaves the field as the user had it.
void ShowSetting(QLineEdit* edit, const QLabel* caption, const QString& value, int maximum,
                 ReadFaults& faults) {
    // An empty answer and an unusable one are noted as different faults. The number is parsed only
    // as a check: the field gets the printer's text as it came.
    if (value.isEmpty())
        faults.noAnswer(caption->text());
    else if (!ParseRfidSetting(value, maximum))
        faults.unusable(caption->text());
    else
        edit->setText(value);
}

} // namespace

// settings.opened is not looked at. When the port could not be opened, the values are still empty
// and each would be noted as unanswered, so a caller that wants to tell the two apart must check
// it first.
void RfidDialogBase::ShowSettings(const RfidSettingsRead& settings, ReadFaults& faults) {
    ShowSetting(edtTranPower, lblTranPower, settings.power, kRfidPowerMax, faults);
    ShowSetting(edtRssiStrength, lblRssiStrength, settings.rssi, kRfidRssiMax, faults);
    // Without this, a model that is never asked for its version would be reported as not
    // answering.
    if (!ReadsVersion)
        return;
    // The version is free text, so there is no range to check: whatever came is shown.
    if (settings.version.isEmpty())
        faults.noAnswer(lblRfidVersion->text());
    else
        edtRfidVersion->setText(settings.version);
}
