#include "WirelessDialogs.h"

#include "DialogFactory.h"
#include "FormMobileAdvancedSettings.h"
#include "FormSet_Bt_1.h"
#include "FormWiFiSecret.h"

void RegisterWirelessDialogs() {
    RegisterDialogClass<TForm20>("TForm20");
    RegisterDialogClass<TfrmSet_Bt_1>("TfrmSet_Bt_1");
    RegisterDialogClass<TfrmMobileAdvancedSettings>("TfrmMobileAdvancedSettings");
}
