#pragma once
// The ZW-R655S family's parameter dialog: up to twenty values, each read one
// key at a time from the customer area 10 ms after the window shows and
// written back to the area in use, the rows and their keys chosen by model
// lists. The printer's command set, read second, decides whether the
// photoelectric sensor is read and which code pages the list offers; the
// density list follows the sensor mode; most models restart after a write.
#include "KeyParamFrame.h"
#include "OptionTables.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TfrmParaSet_M_IK__Special_ZW_R655S : public KeyParamFrame {
    Q_OBJECT
public:
    TfrmParaSet_M_IK__Special_ZW_R655S();

    QLabel* lblBTName = nullptr;
    QLineEdit* txtBTName = nullptr;
    QLabel* lblBTNameLen = nullptr;
    QLabel* lblBTPWD = nullptr;
    QLineEdit* txtBTPWD = nullptr;
    QLabel* lblBTPWDLen = nullptr;
    QLabel* lblSimplePairing = nullptr;
    QCheckBox* chkSimplePairing = nullptr;
    QLabel* lblDensity = nullptr;
    QComboBox* cmbDensity = nullptr;
    QLabel* lblPaperType = nullptr;
    QComboBox* cmbPaperType = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox2 = nullptr; // photoelectric sensor
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox1 = nullptr; // feed type
    QLabel* lblStandBy = nullptr;
    QComboBox* cmbStandBy = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* lblPowerDown = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* lblFirstPageFeed = nullptr;
    QLineEdit* txtFirstPageFeed = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblFeedAfterLocation = nullptr;
    QLineEdit* txtFeedAfterLocation = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* lblArabicDeformation = nullptr;
    QComboBox* cbbArabicDeformation = nullptr;
    QLineEdit* edtlbl_Codepage = nullptr;
    QComboBox* cmbCodepage = nullptr;
    QLabel* lblHorizontalOffset = nullptr;
    QLineEdit* txtHorizontalOffset = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* lblSpeed = nullptr;
    QComboBox* cmdSpeed = nullptr;
    QLineEdit* lblAutomaticCalibration = nullptr;
    QComboBox* cmbAutomaticCalibration = nullptr;
    QLineEdit* lblScreenLanguage = nullptr;
    QComboBox* cmbMenuLanague = nullptr;
    QLineEdit* lblLanguage = nullptr;
    QComboBox* cmbLanague = nullptr;
    QLineEdit* lblYNLanguage = nullptr;
    QComboBox* cmbYNLanguage = nullptr;

    QWidget* tabsUserParaB = nullptr;
    QWidget* pnlUserParaB = nullptr;
    QLineEdit* edtlbl_Codepage1 = nullptr;
    QComboBox* cmbCodepage1 = nullptr;
    QLabel* txtSupport_Codepage = nullptr;
    QPushButton* btnGetCodepage = nullptr;
    QPushButton* btnSetCodepage = nullptr;

    KeyTextList PaperTypeList;
    KeyTextList PaperTypeExtList;
    KeyTextList CodePageList;
    KeyTextList PhotoelectricList;
    KeyTextList MenuLanguageList;
    KeyTextList YNLanguageList;
    KeyTextList LanguageList;
    KeyTextList FeedTypeList;
    KeyTextList DensityList;
    bool PhotoelectricShown = false;
    bool CodePageReadable = false;
    bool CodePageSettable = false;
    QString FirstFeedMin, FirstFeedMax, AfterFeedMin, AfterFeedMax;
    QString CustomerItemText;
    QString PhotoelectricLockText;

    void CreateOptionLists();
    void SetLanguageTexts();
    // The density levels the sensor mode allows.
    void FillDensityByPhotoelectric();
    void ComboBox2Change();

protected:
    void FormShow() override;
    PortSession::Rule readPortRule() const override;
    void finishWrite(PortSession& port) override;

private:
    CodePagePage codePage_;
    void buildControls();
    void buildRows();
    void setRowTexts();
    void fillPaperTypes();
    void buildItems();
    // After the command set is read: the sensor row, the code pages and the
    // time units of the model.
    void adjustToModel();
    // Shows or hides the row whose value control this is.
    void setRowShown(QWidget* value, bool shown);

    bool arabicShown_ = false;
};
