#pragma once
// The simple Wi-Fi set-up dialog: Wi-Fi on or off, station (name, DHCP,
// address, password) or access point (name, password needed, address,
// password), and the restore of the module's factory settings. It reads its
// items in a fixed chain that ends at the first failure, writes every item
// with its acknowledgement and says when the printer refused one.
#include "WifiItems.h"
#include "WifiSetupDialog.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TfrmWifiSetting_Mobile_3 : public WifiSetupDialog {
public:
    TfrmWifiSetting_Mobile_3();
    ~TfrmWifiSetting_Mobile_3() override;

    // ---- controls, named as on the form (beside the frame's) ----
    QLabel *lblWifiSTA_WifiName, *lblWifiSTA_DHCP, *lblWifiSTA_Ip, *lblWifiSTA_Pwd;
    QLineEdit *txtWifiSTA_WifiName, *edtWifiSTA_Ip, *edtWifiSTA_Pwd;
    QCheckBox* chkShowPwd;
    QLabel *lblWifiAP_WifiName, *lblWifiAP_PwdNeeded, *lblWifiAP_Ip, *lblWifiAP_Pwd;
    QLineEdit *txtWifiAP_WifiName, *edtWifiAP_Ip, *edtWifiAP_Pwd;
    QComboBox* cmbWifiAP_PwdNeeded;
    QCheckBox* chkShowPwdAPAbout;

    // ---- handlers ----
    void cmbWifiSTA_DHCPChange();
    void cmbWifiAP_PwdNeededChange();

    // ---- operations ----
    void InitLanguage();
    void ReadWifiSetting() override;
    void ShowWifiSetting() override;
    void CollectWifiSetting() override;
    void WriteWifiSetting() override;

protected:
    bool checkStation() override;
    bool checkAccessPoint() override;

private:
    void makeControls();
    void bindHandlers();
    std::vector<WifiItem> makeItems();
    bool passwordNeeded() const;

    std::vector<WifiItem> items_;
};
