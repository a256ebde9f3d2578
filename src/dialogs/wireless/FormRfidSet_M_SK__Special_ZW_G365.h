#pragma once
// The RFID window of the models whose tag jobs name a tag address and area:
// reads the tag into the data field and writes that field back, counting tag
// numbers up after each written tag; a test page writes and reads back in one
// job. The module's transmit power, RSSI level and detect offset are read and
// written as one group; calibration and the module version sit beside them.
#include "ParaRowLayout.h"
#include "RfidDialogBase.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TfrmRfidSet_M_SK__Special_ZW_G365 : public RfidDialogBase {
    Q_OBJECT

public:
    explicit TfrmRfidSet_M_SK__Special_ZW_G365(QWidget* parent = nullptr);
    ~TfrmRfidSet_M_SK__Special_ZW_G365() override;

    QWidget* pnlBarA = nullptr;
    QLabel* lblRfidRAddr = nullptr;
    QLineEdit* edtRfidRAddr = nullptr;
    QLabel* lblRfidRArea = nullptr;
    QComboBox* cmbRfidRArea = nullptr;
    QTabWidget* pagecA = nullptr;
    QWidget* tabsUserParaA = nullptr;
    QLabel* lblRfidRLen = nullptr;
    QLineEdit* edtRfidRLen = nullptr;
    QLabel* lblRfidR = nullptr;
    QLineEdit* edtRfidR = nullptr;
    QLabel* lblW_RfidIpnutLen = nullptr;
    QLineEdit* edtRfidRAutoNum = nullptr;
    QLabel* lblRfidRAutoNum = nullptr;
    QPushButton* btnRfidR = nullptr;
    QPushButton* btnRfidW = nullptr;
    QGroupBox* grpRfidPara = nullptr;
    QLabel* lblDetectOffset = nullptr;
    QLineEdit* edtDetectOffset = nullptr;
    QLineEdit* edtlblTip_DetectOffset = nullptr;
    QPushButton* btnWritePara = nullptr;
    QWidget* tabsUserParaB = nullptr;
    QLabel* lblRfidW = nullptr;
    QLineEdit* edtRfidW = nullptr;
    QLabel* lblRfidIpnutLen = nullptr;
    QLabel* lblRW_RfidRLen = nullptr;
    QLineEdit* edtRW_RfidRLen = nullptr;
    QPushButton* btnRW_RfidW = nullptr;
    QLabel* lblRW_RfidR = nullptr;
    QLineEdit* edtRW_RfidR = nullptr;
    QTabWidget* pagecA_2 = nullptr;
    QWidget* pnlUserParaA_2 = nullptr;
    QWidget* pnlB = nullptr;
    QPushButton* btnTest_RfidRAutoNum = nullptr;
    QWidget* pnlC = nullptr;

private:
    void CreateObjects();
    void CreateControls();
    void CreateMainPage();
    void CreateParameterGroup();
    void CreateReadBackPage();
    void CreateDeveloperPage();
    void BuildLayout();
    void BuildParaRows();
    void ArrangeLayout();
    void InitLanguage();
    void ConnectHandlers();

    RfidTagPlace CheckedPlace();
    void UpdateAutoNumLabel();
    std::int64_t AutoNumStep() const;
    // The tag data takes the next number; when there is none, the data stays
    // and the user is told why.
    void MoveNumberOn();
    void ShowWriteInputLength();
    void ShowReadInputLength();

    void ReadTag();
    void WriteTag();
    void WriteAndReadTag();
    void btnReadParaClick();
    void btnWriteParaClick();
    void btnTest_RfidRAutoNumClick();
    bool CheckRfidParameters(int& power, int& rssi, std::int32_t& offset) const;

    TObj_Ult_PrtParaManage ParaRows;
};
