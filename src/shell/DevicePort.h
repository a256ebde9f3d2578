#pragma once
// The selected printer's device object and its port. The device object opens
// its own port (with its own error box), apart from the port libraries that
// PortSession drives, so its uses get a scope of their own.
#include <cstdint>

class TDevNewPrt;

// The device object of the selected printer; throws std::runtime_error when
// the program has none (a handler's guard shows that as the error box).
TDevNewPrt& SelectedDevice();
// The parameter area that the device object's key frames carry (1 before the
// program state exists).
std::uint8_t DeviceParamZone();

// The device object's port for one operation: opened with the device object's
// own error box, closed on every way out when this scope opened it.
class DevicePortScope {
public:
    explicit DevicePortScope(TDevNewPrt& device);
    ~DevicePortScope();
    DevicePortScope(const DevicePortScope&) = delete;
    DevicePortScope& operator=(const DevicePortScope&) = delete;
    bool isOpen() const { return open_; }
    // Opens again when another window's close took the port meanwhile; false
    // (after the error box) when it does not open.
    bool ensureOpen();
    TDevNewPrt& device() const { return device_; }

private:
    TDevNewPrt& device_;
    bool open_;
};
