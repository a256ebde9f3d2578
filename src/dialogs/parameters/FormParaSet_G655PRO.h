#pragma once
// The parameter dialog of the G655PRO family: the printer's ordinary settings
// on one page and its Bluetooth settings on a second, each a numbered
// parameter of the device object read when the window shows and written back
// as a chain of acknowledged setkeys that stops at the first refusal; then
// the save and the restart. The code page may be read and set on its own,
// and the Bluetooth settings reset to the factory values.
#include "DeviceKeyRows.h"
#include "DialogControls.h"
#include "ParaRowLayout.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;

// The rows of the dialog, in the order of the write.
enum class G655ProRow {
    BtState,
    BtName,
    SvcMask,
    PinNeeded,
    Pin,
    MultiLink,
    Applet,
    PaperType,
    CodePage,
    BlackMark,
    Density,
    FeedAfterCover,
    FeedAfterPowerOn,
    FeedAfterLocation,
    PrintWidth,
    FirstPageFeed,
    PrintSpeed,
    StandbyTime,
    PowerDownTime,
    CommandSet,
    Buzzer,
    Arabic,
};

class TfrmParaSet_G655PRO : public QDialog {
    Q_OBJECT
public:
    TfrmParaSet_G655PRO();
    ~TfrmParaSet_G655PRO() override;

    QTabWidget* pagecA = nullptr;
    QWidget* tabsUserParaA = nullptr;
    QWidget* tabsUserParaBt = nullptr;
    QGroupBox* grpOther = nullptr;
    QGroupBox* gpbBT = nullptr;
    QWidget* pnlOther = nullptr;
    QWidget* pnlBT = nullptr;

    QLabel* lblPaperType = nullptr;
    QComboBox* cmbPaperType = nullptr;
    QLabel* lblDensity = nullptr;
    QComboBox* cmbDensity = nullptr;
    QLabel* lblFeed_after_cover_in = nullptr;
    QComboBox* cmbFeed_after_cover_in = nullptr;
    QLabel* lblFeed_after_power_on = nullptr;
    QComboBox* cmbFeed_after_power_on = nullptr;
    QLabel* lblBlack_Position = nullptr;
    QComboBox* cmbBlack_Position = nullptr;
    QLabel* lblPrintSpeed = nullptr;
    QComboBox* cbbPrintSpeed = nullptr;
    QLabel* lblPrintSpeedUnit = nullptr;
    QLabel* lblStandByTime = nullptr;
    QComboBox* cbbStandByTime = nullptr;
    QLabel* lblStandByTimeTip = nullptr;
    QLabel* lblPowerDownTime = nullptr;
    QComboBox* cbbPowerDownTime = nullptr;
    QLabel* lblPowerDownTimeTip = nullptr;
    QLabel* lblFeedAfterLocation = nullptr;
    QLineEdit* txtFeedAfterLocation = nullptr;
    QLabel* lblFeedAfterLocationTip = nullptr;
    QLabel* lblFirstPageFeed = nullptr;
    QLineEdit* txtFirstPageFeed = nullptr;
    QLabel* lblFirstPageFeedTip = nullptr;
    QLabel* lblProtocolType = nullptr;
    QComboBox* cmbProtocolType = nullptr;
    QLabel* lblCodepage = nullptr;
    QComboBox* cmbCodepage = nullptr;
    QPushButton* btnGetCodepage = nullptr;
    QPushButton* btnSetCodepage = nullptr;
    QLabel* txtSupport_Codepage = nullptr;
    QLabel* lblArabicDeformation = nullptr;
    QComboBox* cbbArabicDeformation = nullptr;
    QLabel* lblPrintWidth = nullptr;
    QLineEdit* txtPrintWidth = nullptr;
    QLabel* lblPrintWidthUnit = nullptr;
    QLabel* lblBuzzerVolume = nullptr;
    QComboBox* cmbBuzzerVolume = nullptr;

    QLabel* lblBTState = nullptr;
    QComboBox* cmbBTState = nullptr;
    QLineEdit* txtTip_BTState = nullptr;
    QLabel* lblBTName = nullptr;
    QLineEdit* txtBTName = nullptr;
    QLabel* lblBTNameLen = nullptr;
    QLabel* lblSimplePairing = nullptr;
    QComboBox* cbbSimplePairing = nullptr;
    QLabel* lblBTPWD = nullptr;
    QLineEdit* txtBTPWD = nullptr;
    QLabel* lblBTPWDLen = nullptr;
    QLineEdit* txtTip_BTPWD = nullptr;
    QLabel* lblMulticonn = nullptr;
    QComboBox* cbbMulticonn = nullptr;
    QLineEdit* txtTip_BtMulticonn = nullptr;
    QLabel* lblApplet = nullptr;
    QComboBox* cbbApplet = nullptr;
    QLineEdit* txtTip_BtApplet = nullptr;
    QLabel* lblSvcmask = nullptr;
    QLineEdit* edtSvcmask = nullptr;
    QLineEdit* txtTip_BtSvcmask = nullptr;
    QPushButton* btnBTRestoreFactorySetting = nullptr;

    QPushButton* btnRead = nullptr;
    QPushButton* btnWrite = nullptr;
    QTimer* tmA = nullptr;

    // The code page rows "number=shown text" the list offers now.
    QStringList CodePageRows;

    void InitLanguage();
    void InitControls();
    void ReadParams();
    bool CheckInputs();
    void WriteParams();
    void FillCodePages();
    void ReadCodePage();
    bool CheckCodePage(QString& message);
    void WriteCodePage();

    void btnReadClick();
    void btnWriteClick();
    void btnGetCodepageClick();
    void btnSetCodepageClick();
    void btnBTRestoreFactorySettingClick();
    void tmATimer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildRows();
    void fillOptionTables();
    void fillCombos();
    void connectHandlers();
    void layOut();

    // The rules that follow a choice; byUser: the user made it, so the
    // values the rule puts in are the user's to write.
    void btStateRule(bool byUser);
    void pinRule(bool byUser);
    void paperTypeRule();
    void cmbProtocolTypeChange();

    bool btOn() const;
    bool pinNeeded() const;
    bool blackMarkShown() const;
    // Whether the row is written with the controls as they stand.
    bool writes(G655ProRow row) const;
    // Reads every row; the text of an error box to show once the port is
    // closed (empty: none).
    QString readRows();
    bool readPaperType();
    bool readBuzzer();
    // The setkeys of the rows in the order of the write; false (after its
    // message) when a row holds a value the printer cannot take.
    bool planWrites();
    void planRow(G655ProRow row);
    bool checkRows();
    int index(G655ProRow row) const { return static_cast<int>(row); }
    // The controls that use the port, held off while it is in use.
    std::vector<QWidget*> portControls() const;

    DeviceKeyRows rows_;
    TObj_Ult_PrtParaManage otherRows_;
    TObj_Ult_PrtParaManage btRows_;
    TObj_Ult_PrtPara* blackMarkRow_ = nullptr;
    std::unique_ptr<QStringList> paperTypeMap_;
    std::vector<DeviceKeyWrite> plan_;
    QStringList notWritten_;
    QStringList refused_;
    std::optional<std::uint8_t> buzzerSwitch_; // key 403 as read
    std::uint8_t zone_ = 1;
    bool proCaption_ = false;
    bool proModel_ = false;
    bool codePagePermitted_ = false;
    bool multiLinkWritable_ = false;
    bool appletWritable_ = false;
    bool svcMaskWritable_ = false;
    QString pinNeededText_;
    QString pinNotNeededText_;
    OpeningShow opening_;
};
