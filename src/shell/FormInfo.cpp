#include "FormInfo.h"

#include "CmdText.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PortFailureText.h"
#include "PrinterLib.h"
#include "PrinterStateReplies.h"
#include "SettingsFiles.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <string>

namespace {

QString LangText(const char* key) {
    return ReadFilesIni(gLangFile, gLangId, QString::fromLatin1(key));
}

bool Listed(QLatin1String list) {
    return IsModelFollowedByComma(gPrinterModel, list);
}

QString GetValue(const char* name) {
    QString text;
    const std::string quoted = std::string("\"") + name + "\"";
    if (gPortName.contains("NET,"))
        CmdGetValText(quoted, 100, text);
    else
        CmdGetVal(quoted, text);
    return text;
}

// The mileage as the printer counts it (tenths of an inch) in meters, or as
// read for the models that count meters themselves.
QString MileageLabel(const QString& reply) {
    if (Listed(FtnListInfoMileageAsRead))
        return reply.trimmed() + "m";
    const auto count = ParseMileageCount(reply);
    return count ? MileageMetersText(*count, false) + "m" : gErr_ReadData;
}

} // namespace

TForm14::TForm14(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm14");
    pnlPrinterInformation = new QWidget(this);
    pnlPrinterInformation->setObjectName("pnlPrinterInformation");
    pnlPrinterInformation->setMinimumSize(420, 110);
    lblPrinterName = makeLabel("lblPrinterName", "");
    lblPrinterName1 = makeLabel("lblPrinterName1", "----ProduceDateV");
    lblSerialNo = makeLabel("lblSerialNo", "");
    lblSerialNo1 = makeLabel("lblSerialNo1", "----PrintLengthV");
    lblPrinterVersion = makeLabel("lblPrinterVersion", "");
    lblPrinterVersion1 = makeLabel("lblPrinterVersion1", "----FirmwareVerV");
    lblMileage = makeLabel("lblMileage", "");
    lblMileage1 = makeLabel("lblMileage1", "----FirmwareVerV");
    btnClose = new QPushButton(this);
    btnClose->setObjectName("btnClose");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlPrinterInformation);
    layout->addWidget(btnClose, 0, Qt::AlignRight);
    connect(btnClose, &QPushButton::clicked, this, &TForm14::btnCloseClick);

    InitLanguage();
    ApplyFormFont(this);
    ArrangeRows();
}

TForm14::~TForm14() {
    // A window destroyed without closing still gives the port back.
    if (portHeld_) {
        PrtPortClose();
        gPortOpened = 0;
    }
}

QLabel* TForm14::makeLabel(const char* name, const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text), pnlPrinterInformation);
    label->setObjectName(QString::fromLatin1(name));
    label->setVisible(false);
    return label;
}

void TForm14::InitLanguage() {
    setWindowTitle(LangText("lblPrinterInformation"));
    lblPrinterName->setText(LangText("FormPrinterManage_lblPrinterName"));
    lblSerialNo->setText(LangText("lblSerialNo"));
    lblPrinterVersion->setText(LangText("lblPrinterVersion"));
    lblMileage->setText(LangText("lblMileage"));
    btnClose->setText(LangText("_Close"));
}

void TForm14::PlaceRow(QLabel* label, QLabel* value) {
    ++RowCount;
    RowControls = {label, value};
    const int top = RowCount * 25 - 15;
    label->move(8, top);
    value->move(189, top);
    label->setVisible(true);
    value->setVisible(true);
}

void TForm14::ArrangeRows() {
    if (Listed(FtnListInfoAllValues)) {
        PlaceRow(lblPrinterName, lblPrinterName1);
        PlaceRow(lblSerialNo, lblSerialNo1);
        PlaceRow(lblPrinterVersion, lblPrinterVersion1);
        PlaceRow(lblMileage, lblMileage1);
    } else if (Listed(FtnListInfoSerialByKey)) {
        PlaceRow(lblSerialNo, lblSerialNo1);
        PlaceRow(lblPrinterVersion, lblPrinterVersion1);
    } else if (Listed(FtnListInfoVersionMileage)) {
        PlaceRow(lblPrinterVersion, lblPrinterVersion1);
        PlaceRow(lblMileage, lblMileage1);
    }
}

void TForm14::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm14::FormShow() {
    try {
        if (gPortOpened == 0) {
            gLastSdkResult = PrtPortOpen(gPortName);
            if (gLastSdkResult != 0) {
                ShowPortFailure(PortStep::Open, gLastSdkResult);
                return;
            }
            gPortOpened = -1;
            portHeld_ = true;
        }
        CmdClearInput();
        readValues();
    } catch (const std::exception& error) {
        ShowMessage(gMSG_Title_Error, QString::fromLocal8Bit(error.what()), QMessageBox::Critical);
    }
}

void TForm14::readValues() {
    if (Listed(FtnListInfoAllValues)) {
        const QString model = GetValue("printer");
        if (model.isEmpty())
            return;
        lblPrinterName1->setText(model.mid(1));
    }
    if (Listed(FtnListInfoAllValues)) {
        const QString serial = GetValue("serial_no");
        if (serial.isEmpty())
            return;
        lblSerialNo1->setText(serial.mid(1));
    } else if (Listed(FtnListInfoSerialByKey)) {
        QString serial;
        CmdGetKeyText(1, 1, 32, serial);
        if (serial.isEmpty())
            return;
        lblSerialNo1->setText(serial);
    }
    if (Listed(FtnListInfoFirmware)) {
        const QString version = GetValue("printer_version");
        if (version.isEmpty())
            return;
        lblPrinterVersion1->setText(version);
    }
    if (Listed(FtnListInfoMileage)) {
        const QString mileage = GetValue("mileage");
        if (!mileage.isEmpty())
            lblMileage1->setText(MileageLabel(mileage));
    }
}

void TForm14::btnCloseClick() {
    close();
}

void TForm14::done(int result) {
    PrtPortClose();
    gPortOpened = 0;
    portHeld_ = false;
    QDialog::done(result);
}
