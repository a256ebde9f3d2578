#pragma once
// The general text-command Wi-Fi dialog, the Wi-Fi button's choice when no
// other Wi-Fi dialog serves the model.
#include "WifiTextDialog.h"

class T_frmWifiSetting_Mobile : public WifiTextDialog {
    Q_OBJECT
public:
    T_frmWifiSetting_Mobile();
};
