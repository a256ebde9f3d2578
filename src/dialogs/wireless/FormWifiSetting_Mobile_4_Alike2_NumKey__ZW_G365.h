#pragma once
// The ZW-G365's Wi-Fi dialog: station and access-point settings as numbered
// device parameters through the device object, read when the window shows
// and on request, written on request (ending with a printer restart); a scan
// for the networks in reach fills the station name list and brings the
// chosen network's authentication; a Wi-Fi factory restore and the module
// version query. Pages for testers show further items in developer mode.
//
// The station name stays Unicode until it goes out as UTF-8. While a scan
// waits, the controls that use the port are disabled; closing the window
// ends the scan, and the port is closed on every way out of a handler.
#include "DialogControls.h"
#include "OptionTables.h"
#include "WifiScanList.h"

#include <QDialog>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class TDevNewPrt;
struct WifiNumKeyReads;

class TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365 : public QDialog {
    Q_OBJECT
public:
    TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365();
    ~TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365() override;

    QLabel* lblWifiState = nullptr;
    QComboBox* cmbWifiState = nullptr;
    QLabel* lblWifiMode = nullptr;
    QComboBox* cmbWifiMode = nullptr;
    QTabWidget* PagecA = nullptr;
    QWidget* TabsSTA = nullptr;
    QWidget* TabsAP = nullptr;
    QWidget* tabsSTA_2 = nullptr;
    QWidget* tabsAP_2 = nullptr;
    QWidget* tabsOtherA = nullptr;
    QLabel* lblWifiMac = nullptr;
    QLineEdit* txtWifiMac = nullptr;
    QLineEdit* txtSpt_WifiMac = nullptr;
    QLineEdit* txtlbl_WifiProgramVer = nullptr;
    QLineEdit* txtWifiProgramVer = nullptr;
    QLineEdit* txtSpt_WifiProgramVer = nullptr;
    QPushButton* btnGetWifiProgramVer = nullptr;
    QPushButton* btnWifiRestoreFactorySetting = nullptr;
    QWidget* pnlB = nullptr;
    QPushButton* btnRead = nullptr;
    QPushButton* btnWrite = nullptr;
    QPushButton* btnOpenWifi = nullptr;  // hidden
    QPushButton* btnCloseWifi = nullptr; // hidden

    // Station page.
    QPushButton* btnWifiSTA_WifiName_Scan = nullptr;
    QLabel* lblWifiSTA_WifiName = nullptr;
    QComboBox* cmbWifiSTA_WifiName = nullptr;
    QLabel* lblWifiSTA_DHCP = nullptr;
    QComboBox* cmbWifiSTA_DHCP = nullptr;
    QLineEdit* txtSpt_WifiStaWifiDhcp = nullptr;
    QLabel* lblWifiSTA_Ip = nullptr;
    QLineEdit* edtWifiSTA_Ip = nullptr;
    QLineEdit* txtSpt_WifiStaWifiIpAddr = nullptr;
    QLabel* lblWifiSTA_Pwd = nullptr;
    QLineEdit* edtWifiSTA_Pwd = nullptr;
    QCheckBox* chkShowPwd = nullptr;

    // Access-point page.
    QLabel* lblWifiAP_WifiName = nullptr;
    QLineEdit* txtWifiAP_WifiName = nullptr;
    QLabel* lblWifiAP_Ip = nullptr;
    QLineEdit* edtWifiAP_Ip = nullptr;
    QLabel* lblWifiApWifiAuth = nullptr;
    QComboBox* cmbWifiApWifiAuth = nullptr;
    QLineEdit* txtSpt_WifiApWifiAuth = nullptr;
    QLabel* lblWifiAP_Pwd = nullptr;
    QLineEdit* edtWifiAP_Pwd = nullptr;
    QCheckBox* chkShowPwdAPAbout = nullptr;

    // Testers' station page.
    QLabel* txtTip1_WifiSTA_DefGateway = nullptr;
    QLineEdit* edtWifiSTA_DefGateway = nullptr;
    QLineEdit* txtTip_WifiSTA_DefGateway = nullptr;
    QLabel* lblWifiStaWifiAuth = nullptr;
    QComboBox* cmbWifiStaWifiAuth = nullptr;
    QLineEdit* txtSpt_WifiStaWifiAuth = nullptr;
    QCheckBox* chkR_WifiStaWifiAuth = nullptr;
    QCheckBox* chkW_WifiStaWifiAuth = nullptr;

    // Testers' access-point page.
    QLabel* lblWifiAP_PwdNeeded = nullptr;
    QComboBox* cmbWifiAP_PwdNeeded = nullptr;
    QLineEdit* txtSpt_WifiApWifiNeedPwd = nullptr;

    QTimer* tmCloseForm = nullptr; // 100 ms, closes a window shown for another model

    TObj_Ult_WifiAManage ScanList;
    KeyTextList StaAuthList;
    KeyTextList ApAuthList;

    bool DhcpReadable = false, DhcpWritable = false;
    bool StaIpReadable = false, StaIpWritable = false;
    bool StaAuthReadable = false, StaAuthWritable = false;
    bool ApAuthReadable = false, ApAuthWritable = false;
    bool ApPwdNeededReadable = false, ApPwdNeededWritable = false;
    bool VersionReadable = true;
    int StaPwdMaxLen = 20;
    int ApPwdMaxLen = 20;

    // ---- handlers ----
    void btnReadClick();
    void btnWriteClick();
    void btnWifiSTA_WifiName_ScanClick();
    void btnGetWifiProgramVerClick();
    void btnWifiRestoreFactorySettingClick();
    void cmbWifiStateChange();
    void cmbWifiModeChange();
    void cmbWifiSTA_DHCPChange();
    void cmbWifiAP_PwdNeededChange();
    void cmbWifiStaWifiAuthChange();
    void cmbWifiApWifiAuthChange();

    // ---- own operations ----
    void CreateObjects();
    void InitLanguage();
    void ArrangeLayout();
    // What was read stays, and one box names what did not come.
    void ReadWifiSetting();
    void ShowWifiSetting();
    bool CheckInput();
    void CollectWifiSetting();
    void WriteWifiSetting();
    std::optional<QString> FindScannedAuth(const QString& ssid) const;
    void SelectScannedAuth();
    // The mode the user chose in the station authentication list.
    std::optional<QString> GetStaAuthValue() const;
    // The mode shown in the access-point authentication list.
    std::optional<QString> GetApAuthValue() const;
    bool IsScannedSsid() const;
    void ShowStaPasswordControls();
    void UpdateApPasswordVisible();
    QString GetSptText_WifiStaAuth() const;
    QString GetSptText_WifiApAuth() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QWidget* buildStationPage();
    QWidget* buildAccessPointPage();
    QWidget* buildStationTestPage();
    QWidget* buildAccessPointTestPage();
    void connectHandlers();
    void FormShow();
    void fillOptionTables();
    // The mode byte of the station or the access point for the selected printer.
    static std::uint8_t ModeValue(bool station);
    void setSupport();
    std::vector<QWidget*> portControls() const;
    // Whether an access-point password is asked for and sent.
    bool ApPasswordWanted() const;
    bool checkAccessPoint();
    bool checkStation();
    bool checkPassword(QLineEdit* edit, int minLength, int maxLength);
    bool checkField(const QString& text, bool utf8, const QString& what, QWidget* control);
    // The values in the printer's order into the device record, up to a
    // failure that ends the read.
    void readValues(TDevNewPrt& device, WifiNumKeyReads& keys);
    bool sendKeys(TDevNewPrt& device);
    void scanNetworks(TDevNewPrt& device);

    // The station name to write, kept Unicode until it is sent.
    QString staSsidToWrite_;
    // The controls whose values the last read brought.
    std::set<const QWidget*> came_;
    bool staAuthQuiet_ = false;
    bool apAuthQuiet_ = false;
    OpeningShow opening_;
};
