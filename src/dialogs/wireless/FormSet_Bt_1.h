#pragma once
// The Bluetooth function dialog: Bluetooth on or off, name, PIN, simple
// pairing, applet function and multi-link, each a numbered parameter of the
// printer read and written through the device object, and the Bluetooth
// factory reset. The rows a model lacks leave no gap (row layout helper).
#include "DialogControls.h"
#include "ParaRowLayout.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ReadFaults;
class TDevNewPrt;

class TfrmSet_Bt_1 : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSet_Bt_1(QWidget* parent = nullptr);
    ~TfrmSet_Bt_1() override;

    QWidget* pnlForm = nullptr;
    QWidget* pnlT = nullptr;
    QWidget* pnlBt = nullptr;
    QWidget* pnlA = nullptr;
    QTabWidget* pagecA = nullptr;
    QLabel* lblBtState = nullptr;
    QComboBox* cmbBtState = nullptr;
    QLabel* lblBtName = nullptr;
    QLineEdit* edtBtName = nullptr;
    QLabel* lblBtPwd = nullptr;
    QLineEdit* edtBtPwd = nullptr;
    QCheckBox* chkShowPwd = nullptr;
    QLabel* lblBtSimplePairing = nullptr;
    QComboBox* cmbBtSimplePairing = nullptr;
    QLabel* lblBtApplet = nullptr;
    QComboBox* cmbBtApplet = nullptr;
    QLabel* lblBtMultiLink = nullptr;
    QComboBox* cmbBtMultiLink = nullptr;
    QLabel* lblBtMac = nullptr;
    QLineEdit* edtBtMac = nullptr;
    QPushButton* btnBtRestoreFactorySetting = nullptr;
    QPushButton* btnGet = nullptr;
    QPushButton* btnSet = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateObjects();
    void CreateControls();
    void BuildParaRows();
    void ArrangeLayout();
    void InitLanguage();
    void ConnectHandlers();

    void ReadAndShow();
    // False when a value did not come and the read ended; one box names
    // what did not come, which leaves the device record as it was.
    bool ReadBtSetting();
    bool readValues(TDevNewPrt& device, ReadFaults& faults);
    void ShowBtSetting();
    bool CheckInput();
    void CollectBtSetting();
    bool WriteBtSetting();
    void btnSetClick();
    void btnBtRestoreFactorySettingClick();
    void cmbBtStateChange();

    bool BtEnabledShown() const;
    QStringList MultiLinkRows() const;

    TObj_Ult_PrtParaManage ParaRows;
    bool MultiLinkReadable = true;
    bool MultiLinkWritable = true;
    // The MAC row is built but never shown, read, checked or written.
    static constexpr bool MacRowShown = false;
    bool ReadOnShow = false;
    OpeningShow opening_;
};
