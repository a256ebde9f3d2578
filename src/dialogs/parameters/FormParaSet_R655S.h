#pragma once
// The R655S family's parameter dialog: up to eleven values read one key at a
// time from the area in use 10 ms after the window shows, and written back
// there; the rows a model lacks (Bluetooth name, photoelectric sensor, feed
// type) are left out without a gap, and units and ranges follow the model.
#include "KeyParamFrame.h"
#include "OptionTables.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class T_frmParaSet_R655S : public KeyParamFrame {
    Q_OBJECT
public:
    T_frmParaSet_R655S();

    QLabel* lblBtName = nullptr;
    QLineEdit* edtBtName = nullptr;
    QLabel* lblBTPWD = nullptr;
    QLineEdit* txtBTPWD = nullptr;
    QLabel* lblBTPWDLen = nullptr;
    QCheckBox* chkSimplePairing = nullptr;
    QLabel* lblDensity = nullptr;
    QComboBox* cmbPrintDensity = nullptr;
    QLabel* lblPaperType = nullptr;
    QComboBox* cmbPaperType = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox2 = nullptr; // photoelectric sensor
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox1 = nullptr; // feed type
    QLabel* lblSleepStandBy = nullptr;
    QComboBox* cmbSleepStandBy = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* lblShutdownTime = nullptr;
    QComboBox* cmbShutdownTime = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* lblFirstPageFeed = nullptr;
    QLineEdit* txtFirstPageFeed = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblFeedAfterLocation = nullptr;
    QLineEdit* txtFeedAfterLocation = nullptr;
    QLabel* Label18 = nullptr;
    QWidget* tabsUserParaB = nullptr;
    QTabWidget* pagecA____2 = nullptr;
    QWidget* tabsUserParaB____2 = nullptr;
    QLabel* txtSupport_BtName = nullptr;

    KeyTextList DensityList;
    KeyTextList PaperTypeList;
    KeyTextList StandbyList;
    KeyTextList ShutdownList;
    bool BtNameReadable = false;
    bool BtNameSettable = false;
    bool PhotoelectricReadable = false;
    bool PhotoelectricSettable = false;
    bool FeedTypeReadable = false;
    bool FeedTypeSettable = false;

    void CreateRowsAndLists();
    void SetLanguageTexts();

protected:
    void FormShow() override;
    void finishWrite(PortSession& port) override;

private:
    void buildControls();
    void setRowTexts();
    void buildItems();
};
