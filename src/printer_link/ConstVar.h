#pragma once
// The integer codes that the Wi-Fi, Bluetooth and parameter dialogs exchange
// with the printer; one instance, gConstVar, from program entry to shut-down.
#include <cstdint>

class TConstVar {
public:
    const std::int32_t WifiStateOn = 1;
    const std::int32_t WifiStateOff = 0;
    const std::int32_t WifiModeNone = 0;
    const std::int32_t WifiModeSta = 1;
    const std::int32_t WifiModeAp = 2;
    // Some models swap the station and access-point codes.
    const std::int32_t WifiModeStaAlt = 2;
    const std::int32_t WifiModeApAlt = 1;
    const std::int32_t DhcpOff = 0;
    const std::int32_t DhcpOn = 1;
    const std::int32_t PwdNeededYes = 1;
    const std::int32_t PwdNeededNo = 0;
    const std::int32_t BtStateOn = 1;
    const std::int32_t BtStateOff = 0;
    const std::int32_t EnableValue = 0;
    const std::int32_t DisableValue = 1;
    const std::int32_t OnValue = 1;
    const std::int32_t OffValue = 0;
    const std::int32_t CmdProtocolCpcl = 0;
    const std::int32_t CmdProtocolEsc = 1;
    const std::int32_t PaperType0 = 0;
    const std::int32_t PaperType1 = 1;
    const std::int32_t PaperType2 = 2;
};

// The constants themselves, usable before gConstVar exists (initial values of
// the device classes).
inline const TConstVar kConstVarValues{};

extern TConstVar* gConstVar;

// Creates gConstVar when it does not exist yet.
void CreateConstVar();
// Frees gConstVar and sets it to nullptr.
void FreeConstVar();
