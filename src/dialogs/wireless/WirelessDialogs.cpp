#include "WirelessDialogs.h"

#include "DialogFactory.h"
#include "FormMobileAdvancedSettings.h"
#include "FormRfidSet.h"
#include "FormRfidSet_M_SK__Special_ZW_G365.h"
#include "FormSet_Bt_1.h"
#include "FormWiFiSecret.h"
#include "FormWifiSetting_Mobile.h"
#include "FormWifiSetting_Mobile_2.h"
#include "FormWifiSetting_Mobile_3.h"
#include "FormWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365.h"
#include "FormWifiSetting_Mobile_ZW_K655.h"

void RegisterWirelessDialogs() {
    // Wi-Fi certificates: enterprise certificate files and account onto the printer.
    RegisterDialogClass<TForm20>("TForm20");
    // Bluetooth functions: on/off, name, PIN, pairing, applet, multi-link, reset.
    RegisterDialogClass<TfrmSet_Bt_1>("TfrmSet_Bt_1");
    // Advanced settings: launcher of Bluetooth, printed length, Wi-Fi module firmware.
    RegisterDialogClass<TfrmMobileAdvancedSettings>("TfrmMobileAdvancedSettings");
    // Wi-Fi settings by text commands, for models no other Wi-Fi dialog serves.
    RegisterDialogClass<T_frmWifiSetting_Mobile>("T_frmWifiSetting_Mobile");
    // Wi-Fi settings of the ZW-G365 as numbered keys, with the network scan.
    RegisterDialogClass<TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365>(
        "TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365");
    // Wi-Fi settings of the ZW-K655 by text commands, with the Wi-Fi port switch.
    RegisterDialogClass<TfrmWifiSetting_Mobile_ZW_K655>("TfrmWifiSetting_Mobile_ZW_K655");
    // RFID settings: tag read and write, module power, RSSI and calibration.
    RegisterDialogClass<TfrmRfidSet>("TfrmRfidSet");
    // RFID settings of the models whose tag jobs name an address and area.
    RegisterDialogClass<TfrmRfidSet_M_SK__Special_ZW_G365>("TfrmRfidSet_M_SK__Special_ZW_G365");
    // Wi-Fi settings, full: station and access point with every row the model has.
    RegisterDialogClass<TfrmWifiSetting_Mobile_2>("TfrmWifiSetting_Mobile_2");
    // Wi-Fi settings, simple: station or access point, read as a chain.
    RegisterDialogClass<TfrmWifiSetting_Mobile_3>("TfrmWifiSetting_Mobile_3");
}
