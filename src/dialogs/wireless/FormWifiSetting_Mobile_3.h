#pragma once
// The simple Wi-Fi set-up dialog: Wi-Fi on or off, station (name, DHCP,
// address, password) or access point (name, password needed, address,
// password), and the restore of the module's factory settings. It reads its
// items in a fixed chain that ends at the first failure, writes every item
// with its acknowledgement and says when the printer refused one.
#include "WifiItems.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TfrmWifiSetting_Mobile_3 : public QDialog {
public:
    TfrmWifiSetting_Mobile_3();
    ~TfrmWifiSetting_Mobile_3() override;

    // ---- controls, named as on the form ----
    QLabel *lblWifiState, *lblWifiMode;
    QComboBox *cmbWifiState, *cmbWifiMode;
    QPushButton *btnOpenWifi, *btnCloseWifi;
    QTabWidget* PagecA;
    QWidget *TabsSTA, *TabsAP;
    QLabel *lblWifiSTA_WifiName, *lblWifiSTA_DHCP, *lblWifiSTA_Ip, *lblWifiSTA_Pwd;
    QLineEdit *txtWifiSTA_WifiName, *edtWifiSTA_Ip, *edtWifiSTA_Pwd;
    QComboBox* cmbWifiSTA_DHCP;
    QCheckBox* chkShowPwd;
    QLabel *lblWifiAP_WifiName, *lblWifiAP_PwdNeeded, *lblWifiAP_Ip, *lblWifiAP_Pwd;
    QLineEdit *txtWifiAP_WifiName, *edtWifiAP_Ip, *edtWifiAP_Pwd;
    QComboBox* cmbWifiAP_PwdNeeded;
    QCheckBox* chkShowPwdAPAbout;
    QPushButton* btnWifiRestoreFactorySetting;
    QFrame* pnlB;
    QPushButton *btnRead, *btnWrite;

    // ---- handlers ----
    void FormShow();
    void btnReadClick();
    void btnWriteClick();
    void btnWifiRestoreFactorySettingClick();
    void cmbWifiStateChange();
    void cmbWifiModeChange();
    void cmbWifiSTA_DHCPChange();
    void cmbWifiAP_PwdNeededChange();

    // ---- operations ----
    void InitLanguage();
    bool CheckInput();
    void ReadWifiSetting();
    void ShowWifiSetting();
    void CollectWifiSetting();
    void WriteWifiSetting();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void makeControls();
    void bindHandlers();
    std::vector<WifiItem> makeItems();
    bool checkStation();
    bool checkAccessPoint();
    bool wifiOn() const;
    bool stationMode() const;
    bool dhcpOff() const;
    bool passwordNeeded() const;

    bool FormReady = true;
    std::vector<WifiItem> items_;
    bool shown_ = false;
};
