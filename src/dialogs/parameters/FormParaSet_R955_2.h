#pragma once
// The R955 family's parameter dialog: paper, density, feeds, times, command
// set, and where the model has them the code page, Arabic shaping and the
// machine code, each a numbered parameter of the device object. Rows the
// model lacks take no space. The write sends the setkeys, each acknowledged,
// and stops at the first one refused, unconfirmed or answered with what is no
// acknowledgement; then the save and the restart. The command set written
// becomes the device object's.
#include "DeviceKeyRows.h"
#include "DialogControls.h"
#include "ParaRowLayout.h"

#include <QDialog>
#include <QStringList>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QWidget;

class TfrmParaSet_R955_2 : public QDialog {
    Q_OBJECT
public:
    TfrmParaSet_R955_2();
    ~TfrmParaSet_R955_2() override;

    QTabWidget* pagecA = nullptr;
    QWidget* tabsUserParaA = nullptr;
    QWidget* tabsUserParaB = nullptr;
    QWidget* tabsUserParaBt = nullptr;
    QWidget* pnlUserParaA = nullptr;
    QWidget* pnlTool = nullptr;
    QPushButton* btnRead = nullptr;
    QPushButton* btnWrite = nullptr;
    QStatusBar* StatusBarA = nullptr;
    QTabWidget* pagecA_2 = nullptr;
    QPushButton* btnGetCodepage = nullptr;
    QPushButton* btnSetCodepage = nullptr;
    QLabel* txtSupport_Codepage = nullptr;
    QLabel* txtSupport_PrtMachineCode = nullptr;

    QLabel* lblPaperType = nullptr;
    QComboBox* cmbPaperType = nullptr;
    QLabel* lblDensity = nullptr;
    QComboBox* cmbDensity = nullptr;
    QLabel* lblFeed_after_cover_in = nullptr;
    QComboBox* cmbFeed_after_cover_in = nullptr;
    QLabel* lblSuspend_time = nullptr;
    QComboBox* cmbSuspend_time = nullptr;
    QLabel* lblPower_off_time = nullptr;
    QComboBox* cmbPower_off_time = nullptr;
    QLabel* lblFeedAfterLocation = nullptr;
    QLineEdit* txtFeedAfterLocation = nullptr;
    QLabel* lblFeedAfterLocationTip = nullptr;
    QLabel* lblFirstPageFeed = nullptr;
    QLineEdit* txtFirstPageFeed = nullptr;
    QLabel* lblFirstPageFeedTip = nullptr;
    QLabel* lblProtocolType = nullptr;
    QComboBox* cmbProtocolType = nullptr;
    QLineEdit* edtlbl_Codepage = nullptr;
    QComboBox* cmbCodepage = nullptr;
    QLabel* lblArabicDeformation = nullptr;
    QComboBox* cbbArabicDeformation = nullptr;
    QLineEdit* edtlbl_PrtMachineCode = nullptr;
    QLineEdit* txtPrtMachineCode = nullptr;

    // The code page rows "number=shown text" of the model.
    QStringList CodePageRows;

    void FitLayout();
    void InitLanguage();
    void BuildRows();
    // Reads every row; the text of the box to show once the port is closed,
    // and whether it goes to the message window.
    void ReadParams();
    void ShowReadValues();
    bool CheckInputs();
    // The setkeys of the rows that have a value, in the order of the write.
    void PrepareWrite();
    // True when every step of the write succeeded.
    bool WriteParams();

    void btnReadClick();
    void btnWriteClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The rows of the key engine, in the order of the write.
    enum Row {
        PaperType,
        Density,
        FeedAfterCover,
        StandbyTime,
        PowerOffTime,
        FeedAfterLocation,
        FirstPageFeed,
        CommandSet,
        CodePage,
        Arabic,
    };
    bool checkRows();
    void buildControls();
    void addKeyRows();
    bool rowShown(Row row) const;
    void arrange();

    DeviceKeyRows rows_;
    TObj_Ult_PrtParaManage paraRows_;
    std::vector<DeviceKeyWrite> plan_;
    QStringList notWritten_;
    QString machineCode_;
    std::uint8_t zone_ = 1;
    bool codePagePermitted_ = false;
    bool arabicShown_ = false;
    bool machineCodeShown_ = false;
    bool standbyInSeconds_ = true;
    OpeningShow opening_;
};
