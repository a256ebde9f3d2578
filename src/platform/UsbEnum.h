#pragma once
// Enumeration of the attached USB devices for the identification of USB
// printers: how many there are and, per device, a path text that holds its
// identifier as "VID_XXXX&PID_XXXX" in upper-case hex. The devices come from
// libusb unless a test installs a source of its own.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct UsbDeviceInfo {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint8_t bus = 0;
    std::uint8_t address = 0;
};

class UsbDeviceSource {
public:
    virtual ~UsbDeviceSource() = default;
    // The devices attached now; empty when none can be listed.
    virtual std::vector<UsbDeviceInfo> devices() = 0;
};

// The devices as libusb lists them.
UsbDeviceSource& libusbDeviceSource();

// Installs a source for the whole program (tests); nullptr restores libusb.
// The devices of the last count are forgotten.
void setUsbDeviceSource(UsbDeviceSource* source);

class ScopedUsbDeviceSource {
public:
    explicit ScopedUsbDeviceSource(UsbDeviceSource& source) { setUsbDeviceSource(&source); }
    ~ScopedUsbDeviceSource() { setUsbDeviceSource(nullptr); }
    ScopedUsbDeviceSource(const ScopedUsbDeviceSource&) = delete;
    ScopedUsbDeviceSource& operator=(const ScopedUsbDeviceSource&) = delete;
};

// "USB\VID_04B8&PID_0E15\003-012": identifier, then bus and address.
std::string UsbDevicePath(const UsbDeviceInfo& device);

// Lists the attached devices afresh and answers their number (0 or more).
// The devices are then addressed by index 0 to count - 1 until the next count.
int UsbDevCount();

// The path of device index of the last count; false (path empty) for an
// index outside it.
bool UsbDevInfoVidPid(int index, std::string& path);

} // namespace platform
