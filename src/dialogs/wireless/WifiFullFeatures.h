#pragma once
// What the full Wi-Fi dialog offers for the selected printer, decided once
// when the dialog is made from the model lists, capability flags and
// permission values; and the text forms of the values it shows.
#include "Bytes.h"

#include <QLatin1String>
#include <QString>

// A feature list applies to the feature model, or to the model the machine
// code identified.
bool WifiListApplies(QLatin1String list);

struct WifiFullSupport {
    // Model lists.
    bool swappedModes = false;    // station 2, access point 1
    bool proModel = false;        // top MAC line and connection status
    bool portModel = false;       // network port
    bool eapByCaption = false;    // EAP type row, read and written
    bool eapByModel = false;      // DNS server read and written
    bool maskNetOrder = false;    // subnet mask in network order
    bool saveAgain = false;       // a second save after the write
    bool needed2 = false;         // "password needed" is 2, else 3
    bool addrNetOrder = false;    // station and access-point addresses in network order
    bool gatewayNetOrder = false; // gateway in network order
    // Support flags.
    bool dhcp = false;
    bool staIp = false;
    bool subMask = false;
    bool gateway = false;
    bool staAuth = false;
    bool roam = false;
    bool apAuth = false;
    bool apPwdNeeded = false;
    bool mac = false;
    bool version = false;

    // For the printer selected now.
    static WifiFullSupport ForSelectedPrinter();

    int staModeValue() const { return swappedModes ? 2 : 1; }
    int apModeValue() const { return swappedModes ? 1 : 2; }
};

// The top MAC line: six two-digit upper-case hexadecimal numbers joined by
// ":"; with the Wi-Fi mode 2 the last one is the sixth byte plus one (0xFF
// gives 100). Missing bytes count as 0.
QString TopLineMacText(const BArr& bytes, int wifiMode);
// The module's MAC address: the first six bytes, the same form.
QString WifiModuleMacText(const BArr& bytes);
