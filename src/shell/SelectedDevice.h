#pragma once
// The selected printer's device object. Its port is held as a PortSession
// made on the object, which opens it with the object's own rule and box.
#include <cstdint>

class TDevNewPrt;

// The device object of the selected printer; throws std::runtime_error when
// the program has none (a handler's guard shows that as the error box).
TDevNewPrt& SelectedDevice();
// The parameter area that the device object's key frames carry (1 before the
// program state exists).
std::uint8_t DeviceParamZone();
