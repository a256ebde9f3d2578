#pragma once
// The advanced-settings launcher: up to three large buttons, each shown only
// for the models with its function, laid out in the state object's button
// grid: the Bluetooth function dialog, the printed length of the print head,
// and the Wi-Fi module firmware update (the firmware dialog, opened through
// the dialog factory by class name).
#include <QDialog>

class QPushButton;

class TfrmMobileAdvancedSettings : public QDialog {
    Q_OBJECT

public:
    explicit TfrmMobileAdvancedSettings(QWidget* parent = nullptr);
    ~TfrmMobileAdvancedSettings() override;

    QPushButton* btnSetBTFunction = nullptr;
    QPushButton* btnHeadLength = nullptr;
    QPushButton* btnWifiFwUpdate = nullptr;

private:
    void FormCreate();
    void btnSetBTFunctionClick();
    void btnHeadLengthClick();
    void btnWifiFwUpdateClick();
};
