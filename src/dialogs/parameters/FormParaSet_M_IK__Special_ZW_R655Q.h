#pragma once
// The ZW-R655Q's parameter dialog: eleven values read one key at a time from
// the customer area 10 ms after the window shows and written back, each
// under its key, when the set button is pressed. The photoelectric choice
// lives on a page only the developer sees, the code page on a page of its own.
#include "KeyParamFrame.h"
#include "OptionTables.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TfrmParaSet_M_IK__Special_ZW_R655Q : public KeyParamFrame {
    Q_OBJECT
public:
    TfrmParaSet_M_IK__Special_ZW_R655Q();

    QLabel* lblBTPWD = nullptr;
    QLineEdit* txtBTPWD = nullptr;
    QLabel* lblBTPWDLen = nullptr;
    QCheckBox* chkSimplePairing = nullptr;
    QLabel* lblDensity = nullptr;
    QComboBox* cmbDensity = nullptr;
    QLabel* lblPaperType = nullptr;
    QComboBox* cmbPaperType = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox1 = nullptr; // feed type
    QLabel* lblStandBy = nullptr;
    QComboBox* cmbStandBy = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* lblPowerDown = nullptr;
    QComboBox* ComboBox3 = nullptr; // power-down hours
    QLabel* Label16 = nullptr;
    QLabel* lblFirstPageFeed = nullptr;
    QLineEdit* txtFirstPageFeed = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblFeedAfterLocation = nullptr;
    QLineEdit* txtFeedAfterLocation = nullptr;
    QLabel* Label18 = nullptr;

    QWidget* tabsUserParaB = nullptr;
    QWidget* pnlUserParaB = nullptr;
    QLineEdit* edtlbl_Codepage = nullptr;
    QComboBox* cmbCodepage = nullptr;
    QLabel* txtSupport_Codepage = nullptr;
    QPushButton* btnGetCodepage = nullptr;
    QPushButton* btnSetCodepage = nullptr;
    QWidget* tabsFactoryParaA = nullptr;
    QWidget* pnlFactoryParaA = nullptr;
    QWidget* tabpFactoryHideA = nullptr;
    QWidget* pnlFactoryHideA = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox2 = nullptr; // photoelectric sensor

    KeyTextList CodePageList;
    bool CodePageReadable = false;
    bool CodePageSettable = false;

    void CreateOptionLists();
    void SetLanguageTexts();

protected:
    void FormShow() override;
    void finishWrite(PortSession& port) override;

private:
    CodePagePage codePage_;
    void buildControls();
    void buildItems();
};
