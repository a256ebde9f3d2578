#pragma once
// A parameter window of the R955 printers with its controls (Bluetooth PIN,
// simple pairing, density, paper type, cover positioning, standby and
// power-down times) and no handler: the program makes one hidden instance at
// start-up, and nothing shows it (the parameter button opens the R955 dialog
// on the device object instead). Making it touches no printer.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class T_frmParaSet_R955 : public QDialog {
public:
    T_frmParaSet_R955();

    QLineEdit* txtBTPWD = nullptr;
    QCheckBox* chkSimplePairing = nullptr;
    QComboBox* cmbDensity = nullptr;
    QComboBox* cmbPaperType = nullptr;
    QComboBox* cmbCoverPositioning = nullptr;
    QComboBox* cmbStandBy = nullptr;
    QComboBox* cmbPowerDown = nullptr;
    QComboBox* cmbProtocolType = nullptr;
    QLineEdit* txtFirstPageFeed = nullptr;
    QLineEdit* txtFeedAfterLocation = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnClose = nullptr;
};
