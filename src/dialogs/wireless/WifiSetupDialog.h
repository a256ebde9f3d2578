#pragma once
// The frame of the full and the simple Wi-Fi set-up dialogs: Wi-Fi on or off,
// the station or access-point page the mode chooses, the read when the window
// first shows and on request, the checked write and the module's factory
// restore, each with the buttons that use the port disabled meanwhile. A
// dialog builds the frame's controls with its own, then finishes the frame.
#include "DialogControls.h"

#include <QDialog>
#include <QRect>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTabWidget;

// A control of the given class and name placed at its design geometry.
template <typename Control> Control* MakePlaced(QWidget* parent, const char* name, const QRect& geometry) {
    auto* control = MakeNamed<Control>(parent, name);
    control->setGeometry(geometry);
    return control;
}

class WifiSetupDialog : public QDialog {
public:
    // ---- the frame's controls, named as on the forms ----
    QLabel *lblWifiState = nullptr, *lblWifiMode = nullptr;
    QComboBox *cmbWifiState = nullptr, *cmbWifiMode = nullptr;
    QPushButton *btnOpenWifi = nullptr, *btnCloseWifi = nullptr; // hidden
    QTabWidget* PagecA = nullptr;
    QWidget *TabsSTA = nullptr, *TabsAP = nullptr;
    QComboBox* cmbWifiSTA_DHCP = nullptr;
    QPushButton* btnWifiRestoreFactorySetting = nullptr;
    QFrame* pnlB = nullptr;
    QPushButton *btnRead = nullptr, *btnWrite = nullptr;

    // ---- handlers ----
    void FormShow();
    void btnReadClick();
    void btnWriteClick();
    void btnWifiRestoreFactorySettingClick();
    void cmbWifiStateChange();
    void cmbWifiModeChange();

    // ---- operations ----
    // The state and the mode are chosen; then the page of the mode is checked.
    bool CheckInput();
    virtual void ReadWifiSetting() = 0;
    virtual void ShowWifiSetting() = 0;
    virtual void CollectWifiSetting() = 0;
    virtual void WriteWifiSetting() = 0;

protected:
    // restoreCommand: the quoted name of the do command that restores the module.
    explicit WifiSetupDialog(std::string restoreCommand);

    void showEvent(QShowEvent* event) override;

    // The page of the station and the page of the access point, checked
    // before anything is written.
    virtual bool checkStation() = 0;
    virtual bool checkAccessPoint() = 0;

    // The combos show Wi-Fi on, the station mode, DHCP off.
    bool wifiOn() const;
    bool stationMode() const;
    bool dhcpOff() const;

    // The texts of the frame's controls.
    void InitFrameLanguage();
    // A combo's change runs the handler; an exception in it becomes the error box.
    void onChange(QComboBox* combo, std::function<void()> handler, const char* place);
    // Once the dialog made its controls: the open and close buttons hidden,
    // the frame's handlers connected, the language font and the icon applied.
    void finishFrame();

    // The items the last read brought, by their place in the dialog's item
    // table. Only those are shown: the other fields keep what they showed.
    std::vector<bool> came_;
    bool came(std::size_t item) const { return item < came_.size() && came_[item]; }
    void showIfCame(std::size_t item, QLineEdit* edit, const QString& text) const;

private:
    std::string restoreCommand_;
    OpeningShow opening_;
};
