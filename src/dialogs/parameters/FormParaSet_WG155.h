#pragma once
// The WG155 family's small parameter dialog: Bluetooth name and PIN, whether
// the PIN is asked on pairing, power-off time and print density, read from
// the customer area as the window shows and written back there. The port
// opened for the read is held while the window is open and closed on every
// way out. The models without PIN have no PIN and power-off rows.
#include "DialogControls.h"
#include "KeyItemEngine.h"
#include "ParaRowLayout.h"
#include "PortSession.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class T_frmParaSet_WG155 : public QDialog {
    Q_OBJECT
public:
    T_frmParaSet_WG155();
    ~T_frmParaSet_WG155() override;

    QLabel* lblBTName = nullptr;
    QLineEdit* txtBTName = nullptr;
    QLabel* lblBTNameLen = nullptr;
    QLabel* lblBTPWD = nullptr;
    QLineEdit* txtBTPWD = nullptr;
    QLabel* lblBTPWDLen = nullptr;
    QCheckBox* chkImportPassword = nullptr;
    QLabel* lblPowerDown = nullptr;
    QLineEdit* txtPowerDown = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* lblDensity = nullptr;
    QComboBox* cmbDensity = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnClose = nullptr;

    void InitLanguage();
    // Shows the rows the model has.
    void InitComponents();
    void FormShow();
    void btnSetClick();
    void btnCloseClick() { reject(); }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void buildItems();
    bool pinLess() const;

    QWidget* pnlRows_ = nullptr;
    TObj_Ult_PrtParaManage rows_;
    KeyItemSet items_;
    PortSession port_;
    OpeningShow opening_;
};
