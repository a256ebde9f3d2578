#pragma once
// The full Wi-Fi set-up dialog: the printer's Wi-Fi module as a station that
// joins a network (name, DHCP, addresses, DNS, authentication, password, roam
// trigger, network port, connection status, EAP type) or as an access point
// (name, address, password needed, authentication, password), with the
// module's MAC address, program version and factory restore. Which rows the
// dialog has, and which values it reads and writes, is decided once when it
// is made, from the selected printer.
//
// The window (controls, rows, texts, change handlers) is in this unit, the
// input check in FormWifiSetting_Mobile_2_Check.cpp and the exchanges with
// the printer in FormWifiSetting_Mobile_2_Transfers.cpp.
#include "OptionTables.h"
#include "ParaRowLayout.h"
#include "WifiFullFeatures.h"
#include "WifiItems.h"
#include "WifiSetupDialog.h"

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class PortSession;
class TDevNewPrt;
class WifiKeyWriter;

class TfrmWifiSetting_Mobile_2 : public WifiSetupDialog {
public:
    TfrmWifiSetting_Mobile_2();
    ~TfrmWifiSetting_Mobile_2() override;

    // ---- controls, named as on the form (beside the frame's) ----
    QLabel* lblMAC;
    QLineEdit* lblMacValue;

    QLabel *lblWifiSTA_WifiName, *lblPort, *lblWifiStatus, *lblType, *lblWifiSTA_DHCP, *lblWifiSTA_Ip,
        *lblDNS;
    QLabel *lblWifiSTA_SubMask, *txtTip1_WifiSTA_DefGateway, *lblWifiStaWifiAuth, *lblWifiSTA_Pwd;
    QLabel* lblWifiSTA_RoamTrigger;
    QLineEdit *txtWifiSTA_WifiName, *editPort, *edtWifiSTA_Ip, *edtDNS, *edtWifiSTA_SubMask;
    QLineEdit *edtWifiSTA_DefGateway, *edtWifiSTA_Pwd;
    QComboBox *cmbSTAStatus, *cmdType, *cmbWifiStaWifiAuth, *cmbWifiSTA_RoamTrigger;
    QCheckBox *chkShowPwdSTAAbout, *chkShowPwd;
    QPushButton* btnWifiSTA_Test01;

    QLabel *lblWifiAP_WifiName, *lblWifiAP_Ip, *lblWifiAP_PwdNeeded, *lblWifiApWifiAuth, *lblWifiAP_Pwd;
    QLineEdit *txtWifiAP_WifiName, *edtWifiAP_Ip, *edtWifiAP_Pwd;
    QComboBox *cmbWifiAP_PwdNeeded, *cmbWifiApWifiAuth;
    QCheckBox* chkShowPwdAPAbout;
    QPushButton* btnWifiAP_Test01;

    QFrame* pnlWifiRestoreFactorySettingOrOther;
    QLabel* lblWifiMac;
    QLineEdit *txtWifiMac, *txtlbl_WifiProgramVer, *txtWifiProgramVer;
    QStatusBar* StatusBarA;

    // Developer hints, in view only while the window keeps its design width.
    QTabWidget* pagecA_2;
    QWidget *tabsUserParaA_2, *tabsUserParaB_2, *tabsUserParaBt_2;
    QLineEdit *txtSpt_WifiStaWifiDhcp, *txtSpt_WifiStaWifiIpAddr, *txtTip_WifiSTA_DefGateway;
    QLineEdit *txtSpt_WifiStaWifiAuth, *txtSpt_WifiApWifiNeedPwd, *txtSpt_WifiApWifiAuth;
    QLineEdit *txtSpt_WifiMac, *txtSpt_WifiProgramVer;

    // ---- handlers ----
    void cmbWifiSTA_DHCPChange();
    void cmbWifiStaWifiAuthChange();
    void cmbWifiApWifiAuthChange();
    void cmbWifiAP_PwdNeededChange();
    void chkShowPwdClick();
    void CheckValue();

    // ---- operations ----
    void InitPanels();
    void AdjustFormWidth();
    void BuildParaRows();
    void ArrangeLayout();
    void InitLanguage();
    void UpdateStaPasswordVisible();
    void UpdateApPasswordVisible();
    QString GetSptText_WifiStaAuth() const;
    QString GetSptText_WifiApAuth() const;
    void ReadWifiSetting() override;
    void ShowWifiSetting() override;
    void CollectWifiSetting() override;
    void WriteWifiSetting() override;

    const WifiFullSupport& support() const { return support_; }

protected:
    bool checkStation() override;
    bool checkAccessPoint() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The items in the order the read asks for them.
    enum ItemId {
        ModeItem,
        StaNameItem,
        StatusItem,
        EapTypeItem,
        TopMacItem,
        DhcpItem,
        StaIpQueryItem,
        DnsItem,
        StaIpItem,
        MaskItem,
        GatewayItem,
        StaAuthItem,
        StaPwdItem,
        RoamItem,
        ApNameItem,
        ApNeededItem,
        ApIpItem,
        ApAuthItem,
        ApPwdItem,
        MacItem,
        PortItem,
        VersionItem,
    };

    void makeControls();
    void makeStationControls();
    void makeAccessPointControls();
    void makeLowerPanels();
    void makeHints();
    void bindHandlers();
    void fillCombos();
    void applySupportStates();
    void applyHintTexts();
    std::vector<WifiItem> makeItems();
    // What a reply of the read changes beyond its record field.
    void modeRead(const WifiReply& reply);
    void statusRead(const WifiReply& reply);
    void eapTypeRead(const WifiReply& reply);
    void topMacRead(const WifiReply& reply);
    void dhcpRead(const WifiReply& reply);
    void apNeededRead(const WifiReply& reply);

    // State of the controls, as the checks and the write see them.
    int eapType() const; // the EAP item shown (0 personal, 1 EAP-TLS, 2 EAP-PEAP), -1 none
    bool staPasswordRequired() const;
    bool apPasswordRequired() const;
    std::optional<std::uint16_t> portNumber() const;

    void writeStation(WifiKeyWriter& writer, PortSession& port);
    void writeAccessPoint(WifiKeyWriter& writer);
    bool saveAndRestart(TDevNewPrt& device);
    // The certificate dialog on the open port; whether it sent the account password.
    bool handOverToCertificateDialog(int eapType);

    WifiFullSupport support_;
    // While the read under way has not had its DHCP value: the address query
    // takes a DHCP value that did not come as off, and the record keeps what
    // it held.
    bool dhcpUnread_ = false;
    int StaPwdMaxLen = 20;
    int ApPwdMaxLen = 20;
    KeyTextList StaAuthList;
    KeyTextList ApAuthList;
    QString OnlineText;
    QString OfflineText;
    bool StaAuthEventsOn = true;
    bool ApAuthEventsOn = true;
    TObj_Ult_PrtParaManage StaRows;
    TObj_Ult_PrtParaManage ApRows;
    TObj_Ult_PrtParaManage OtherRows;
    std::vector<WifiItem> items_;
};
