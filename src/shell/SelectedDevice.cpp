/*
 * Reads the device object through gZorvVar; the zone is the low byte of ParameterArea, so 0x102
 * gives 2.
 */
#include "SelectedDevice.h"

#include "DevNewPrt.h"
#include "ZorvVar.h"

#include <stdexcept>

TDevNewPrt& SelectedDevice() {
    if (!gZorvVar || !gZorvVar->Device)
        throw std::runtime_error("no device object");
    return *gZorvVar->Device;
}

std::uint8_t DeviceParamZone() {
    return gZorvVar ? static_cast<std::uint8_t>(gZorvVar->ParameterArea & 0xFF) : std::uint8_t{1};
}
