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
    RegisterDialogClass<TForm20>("TForm20");
    RegisterDialogClass<TfrmSet_Bt_1>("TfrmSet_Bt_1");
    RegisterDialogClass<TfrmMobileAdvancedSettings>("TfrmMobileAdvancedSettings");
    RegisterDialogClass<T_frmWifiSetting_Mobile>("T_frmWifiSetting_Mobile");
    RegisterDialogClass<TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365>(
        "TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365");
    RegisterDialogClass<TfrmWifiSetting_Mobile_ZW_K655>("TfrmWifiSetting_Mobile_ZW_K655");
    RegisterDialogClass<TfrmRfidSet>("TfrmRfidSet");
    RegisterDialogClass<TfrmRfidSet_M_SK__Special_ZW_G365>("TfrmRfidSet_M_SK__Special_ZW_G365");
    RegisterDialogClass<TfrmWifiSetting_Mobile_2>("TfrmWifiSetting_Mobile_2");
    RegisterDialogClass<TfrmWifiSetting_Mobile_3>("TfrmWifiSetting_Mobile_3");
}
