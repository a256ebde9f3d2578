/*
 * Starts a settings snapshot with Bluetooth off and its texts empty.
 */
#include "DevData.h"

#include "ConstVar.h"

TDevData::TDevData() {
    BtState = static_cast<std::uint8_t>(kConstVarValues.BtStateOff);
    BtName.clear();
    BtPassword.clear();
}
