/*
 * Drives the part shared by the Wi-Fi set-up dialogs: the first show starts a read, and the
 * buttons start a read, a checked write or the factory restore. The port steps are left to
 * RunWifiRead, RunWifiWrite and RestoreWifiFactorySettings, which call back into the derived
 * dialog's read, show, collect and write. A derived dialog must create the controls before it
 * calls finishFrame, and its reads fill came_, which decides what is shown.
 */
#include "WifiSetupDialog.h"

#include "ConstLang.h"
#include "DialogControls.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "WifiControls.h"
#include "WifiPortUse.h"
#include "WirelessMessages.h"
#include "ZorvVar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

WifiSetupDialog::WifiSetupDialog(std::string restoreCommand) : restoreCommand_(std::move(restoreCommand)) {}

void WifiSetupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The read starts only for a show that opening_ accepts; other shows leave the fields as they
    // are.
    if (!opening_.opens(event))
        return;
    RunGuarded([this] { FormShow(); }, "ERRNO:20190927_095201");
}

void WifiSetupDialog::FormShow() {
    btnReadClick();
}

void WifiSetupDialog::btnReadClick() {
    // ShowWifiSetting follows even a read that threw, so it must rely on came_ and not on a
    // complete read.
    RunWifiRead(
        this, {btnRead, btnWrite, btnWifiRestoreFactorySetting}, [this] { ReadWifiSetting(); },
        [this] { ShowWifiSetting(); });
}

void WifiSetupDialog::btnWriteClick() {
    RunWifiWrite(
        this, {btnRead, btnWrite, btnWifiRestoreFactorySetting}, [this] { return CheckInput(); },
        [this] { CollectWifiSetting(); }, [this] { WriteWifiSetting(); });
}

void WifiSetupDialog::btnWifiRestoreFactorySettingClick() {
    // Held here because RestoreWifiFactorySettings, unlike the read and write runs, takes no
    // controls to disable.
    const BusyScope busy(this, {btnRead, btnWrite, btnWifiRestoreFactorySetting});
    RestoreWifiFactorySettings(restoreCommand_);
}

void WifiSetupDialog::cmbWifiStateChange() {
    FollowWifiState(cmbWifiState, lblWifiMode, cmbWifiMode, PagecA);
}

void WifiSetupDialog::cmbWifiModeChange() {
    FollowWifiMode(cmbWifiMode, PagecA);
}

bool WifiSetupDialog::CheckInput() {
    // gZorvVar is not tested here: RunWifiWrite calls the check only after WifiPrinterReady, which
    // is false without it.
    const TZorvVar& z = *gZorvVar;
    if (!ShowsOneOf(cmbWifiState, z.WifiStateOnText, z.WifiStateOffText))
        return RefuseInput(cmbWifiState, SelectMessage(WifiConstText(&TConstLangV::Lang_WifiState)));
    // With Wi-Fi off the mode and both pages are not checked, so unfinished entries there do not
    // block switching it off.
    if (!wifiOn())
        return true;
    if (!ShowsOneOf(cmbWifiMode, z.WifiModeStaText, z.WifiModeApText))
        return RefuseInput(cmbWifiMode, SelectMessage(WifiConstText(&TConstLangV::Lang_WifiMode)));
    return stationMode() ? checkStation() : checkAccessPoint();
}

bool WifiSetupDialog::wifiOn() const {
    // The choice is judged by the text shown, so the combo's entries must match the texts gZorvVar
    // holds; the mode and DHCP tests work the same way.
    return ShowsText(cmbWifiState, gZorvVar->WifiStateOnText);
}

bool WifiSetupDialog::stationMode() const {
    return ShowsText(cmbWifiMode, gZorvVar->WifiModeStaText);
}

bool WifiSetupDialog::dhcpOff() const {
    return ShowsText(cmbWifiSTA_DHCP, gZorvVar->WifiDhcpOffText);
}

void WifiSetupDialog::InitFrameLanguage() {
    setWindowTitle(LangText("FormWifiSetting_Caption"));
    btnRead->setText(WifiConstText(&TConstLangV::Lang_Word_Read));
    btnWrite->setText(WifiConstText(&TConstLangV::Lang_Word_Set));
    lblWifiState->setText(WifiConstText(&TConstLangV::Lang_WifiState));
    lblWifiMode->setText(WifiConstText(&TConstLangV::Lang_WifiMode));
    btnOpenWifi->setText(LangText("Lang_OpenWifi"));
    btnCloseWifi->setText(LangText("Lang_CloseWifi1"));
    // The titles go by position, so the station page must be the first tab and the access point
    // page the second.
    PagecA->setTabText(0, LangText("Lang_WifiModeCaptionSTA"));
    PagecA->setTabText(1, LangText("Lang_WifiModeCaptionAP"));
}

void WifiSetupDialog::onChange(QComboBox* combo, std::function<void()> handler, const char* place) {
    // The signal comes for changes made by code as well as by the user, so filling or setting a
    // combo after this runs the handler too. With the dialog as context, the connection ends when
    // the dialog is destroyed.
    connect(combo, &QComboBox::currentIndexChanged, this,
            [handler = std::move(handler), place] { RunGuarded(handler, place); });
}

void WifiSetupDialog::showIfCame(std::size_t item, QLineEdit* edit, const QString& text) const {
    // A value that did not arrive leaves the edit alone, so the record's older text does not
    // replace what it shows.
    if (came(item))
        edit->setText(text);
}

// Call it once: a second call would connect each handler again, and one click would then run it
// twice.
void WifiSetupDialog::finishFrame() {
    btnOpenWifi->hide();
    btnCloseWifi->hide();
    onChange(
        cmbWifiState, [this] { cmbWifiStateChange(); }, "cmbWifiStateChange");
    onChange(
        cmbWifiMode, [this] { cmbWifiModeChange(); }, "cmbWifiModeChange");
    ConnectGuarded(
        btnRead, this, [this] { btnReadClick(); }, "ERRNO:20190927_095201");
    ConnectGuarded(
        btnWrite, this, [this] { btnWriteClick(); }, "ERRNO:20190929_090401");
    ConnectGuarded(
        btnWifiRestoreFactorySetting, this, [this] { btnWifiRestoreFactorySettingClick(); },
        "ERRNO:20190929_090401");
    // Without gZorvVar only the font and the icon are left out; the handlers are already
    // connected.
    if (gZorvVar) {
        gZorvVar->ApplyFormFont(this);
        gZorvVar->LoadFormIcon(this);
    }
}
