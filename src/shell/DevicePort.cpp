/*
 * Finds the selected printer's device object and ties its port to a scope. The open_ flag records
 * whether the scope has to close the port, and ensureOpen() renews it after a reopen.
 */
#include "DevicePort.h"

#include "DevNewPrt.h"
#include "ZorvVar.h"

#include <stdexcept>

TDevNewPrt& SelectedDevice() {
    if (!gZorvVar || !gZorvVar->Device)
        throw std::runtime_error("no device object");
    return *gZorvVar->Device;
}

std::uint8_t DeviceParamZone() {
    // Only the low byte is kept: an area of 0x102 gives 2.
    return gZorvVar ? static_cast<std::uint8_t>(gZorvVar->ParameterArea & 0xFF) : std::uint8_t{1};
}

DevicePortScope::DevicePortScope(TDevNewPrt& device) : device_(device), open_(device.OpenPortShowError()) {}

DevicePortScope::~DevicePortScope() {
    if (open_)
        device_.ClosePort();
}

bool DevicePortScope::ensureOpen() {
    if (device_.IsOpen() != 0)
        return true;
    // Our flag may still be set on a port another window closed.
    device_.ClosePort();
    open_ = device_.OpenPortShowError();
    return open_;
}
