#pragma once
// The firmware update of the printer or, with WifiModuleOta set by its
// opener, of its Wi-Fi module: the file goes out as CRC packets under "ota".
#include "CrcPackDialog.h"

class TfrmDFU_R655S : public CrcPackDialog {
    Q_OBJECT
    Q_PROPERTY(bool WifiModuleOta READ WifiModuleOta WRITE SetWifiModuleOta)
public:
    explicit TfrmDFU_R655S(QWidget* parent = nullptr);
    bool WifiModuleOta() const { return wifiModuleOta_; }
    void SetWifiModuleOta(bool on) { wifiModuleOta_ = on; }
};
