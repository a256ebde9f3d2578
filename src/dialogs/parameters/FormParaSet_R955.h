#pragma once
// The first parameter window of the R955 printers, kept as it was laid out:
// the program makes one hidden instance at start-up, and nothing shows it or
// runs its handlers (the parameter button opens the R955 dialog on the device
// object instead). Making it touches no printer.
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
