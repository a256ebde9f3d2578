#pragma once
// What the two RFID windows have in common as windows: the module controls
// (transmit power and RSSI level with their own write buttons, calibration,
// the version, the read button), the log, the close button and the switch
// without effect, with their captions and handlers. Each window places these
// controls in its own layout.
#include "RfidOperations.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class ReadFaults;
struct RfidSettingsRead;

class RfidDialogBase : public QDialog {
    Q_OBJECT

public:
    ~RfidDialogBase() override;

    QLabel* lblTranPower = nullptr;
    QLineEdit* edtTranPower = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnWTranPower = nullptr;
    QLabel* lblRssiStrength = nullptr;
    QLineEdit* edtRssiStrength = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* btnWRssiStrength = nullptr;
    QLabel* lblRfidVersion = nullptr;
    QLineEdit* edtRfidVersion = nullptr;
    QPushButton* btnReadPara = nullptr;
    QPushButton* btnRfidLearn = nullptr;
    QPushButton* btnClose = nullptr;
    QCheckBox* chkWR = nullptr;
    QPlainTextEdit* mmoInfo = nullptr;
    QLineEdit* txtSupport_RfidVersion = nullptr;

protected:
    RfidDialogBase(const char* className, QWidget* parent);

    // The captions of the common controls and the version hint of the
    // developer page.
    void InitModuleTexts();
    // Calibration, the two single writes and the close button.
    void ConnectModuleHandlers();
    // The values read, as the printer gave them; the version only where the
    // model has one. A value that did not come, or came in a form that is no
    // setting, leaves its field as it was and is noted in faults.
    void ShowSettings(const RfidSettingsRead& settings, ReadFaults& faults);

    template <typename Widget> static Widget* Named(Widget* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    }

    RfidTexts Texts;
    std::unique_ptr<RfidOperations> Operations;
    bool ReadsVersion = false;
};
