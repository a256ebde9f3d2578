#pragma once
// The ZW-K655's text-command Wi-Fi dialog: shorter polls, and two buttons
// that switch the printer's Wi-Fi port on and off.
#include "WifiTextDialog.h"

class TfrmWifiSetting_Mobile_ZW_K655 : public WifiTextDialog {
    Q_OBJECT
public:
    TfrmWifiSetting_Mobile_ZW_K655();
};
