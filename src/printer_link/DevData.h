#pragma once
// One snapshot of the printer's network, Wi-Fi and Bluetooth settings, as read
// from the printer or as a dialog wants to write it. 8-bit texts are in the
// system ANSI code page.
#include <QString>

#include <array>
#include <cstdint>
#include <string>

class TDevData {
public:
    TDevData();

    std::uint8_t WifiMode = 0;                // key 120
    std::string StaSsid;                      // station SSID to be written
    std::uint8_t StaDhcp = 0;                 // key 130
    std::array<std::uint8_t, 4> StaIp{};      // key 129
    std::array<std::uint8_t, 4> StaMask{};    // key 134
    std::array<std::uint8_t, 4> StaGateway{}; // key 133
    std::uint8_t StaAuth = 0;                 // under Key121C
    std::string StaPassword;                  // station password to be written
    std::int8_t StaRoamTrigger = 0;           // key 151, dBm from -30 to -90
    QString ApSsid;                           // key 122
    std::uint8_t ApPwdNeeded = 0;             // key 121
    std::array<std::uint8_t, 4> ApIp{};       // key 128
    std::uint8_t ApAuth = 0;                  // under Key121B
    std::string ApPassword;                   // key 123
    std::uint8_t BtState = 0;                 // key 138
    std::string BtName;                       // key 116
    std::string BtPassword;                   // key 105
    std::uint8_t BtPairing = 0;               // key 106
    std::uint8_t BtApplet = 0;                // key 115
    QString BtMultiLink;                      // key 118, decimal text
    std::array<std::uint8_t, 6> BtMac{};      // key 107
    std::uint8_t CmdSet = 0;                  // key 312
    QString CodePageText;                     // key 301, decimal text
    QString MachineCode;                      // machine-code text
};
