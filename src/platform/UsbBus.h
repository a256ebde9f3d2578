#pragma once
// The libusb calls the USB transport makes, behind a small interface (as the
// USB device list is), so that the transport's own rules (which device and
// interface it takes, how a refusal becomes a port result, writes in chunks
// and after partial sends, reads by whole packets and their time-outs) are
// tested without a device. Results are libusb's codes: 0 success, below 0 a
// LIBUSB_ERROR_* value.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The parts of a USB configuration the interface choice looks at.
struct UsbEndpointInfo {
    std::uint8_t address = 0;    // bit 7 set: IN
    std::uint8_t attributes = 0; // low two bits 2: bulk
    std::uint16_t maxPacket = 64;
};
struct UsbAltSettingInfo {
    int interfaceNumber = 0;
    int altSetting = 0;
    int interfaceClass = 0;
    std::vector<UsbEndpointInfo> endpoints;
};

// One session on the bus (one libusb context) with at most one device open.
class UsbBus {
public:
    virtual ~UsbBus() = default;
    // The interface settings of every attached device, in the bus's order;
    // empty when none can be listed.
    virtual std::vector<std::vector<UsbAltSettingInfo>> devices() = 0;
    // Opens device `index` of the last list.
    virtual int open(std::size_t index) = 0;
    // Claims an interface of the open device, detaching a kernel driver.
    virtual int claim(int interfaceNumber) = 0;
    virtual int setAltSetting(int interfaceNumber, int altSetting) = 0;
    virtual void release(int interfaceNumber) = 0;
    // Closes the open device, if any.
    virtual void close() = 0;
    // One bulk transfer; *transferred gets the bytes moved, also on an error.
    // A time-out of 0 would wait for ever: callers pass 1 or more.
    virtual int bulkTransfer(std::uint8_t endpoint, std::uint8_t* data, int length, int* transferred,
                             unsigned timeoutMs) = 0;
};

using UsbBusFactory = std::function<std::unique_ptr<UsbBus>()>;

// A session over libusb; nullptr when libusb cannot start.
std::unique_ptr<UsbBus> OpenLibusbBus();

// The session a USB port opens: libusb unless a test installed its own.
std::unique_ptr<UsbBus> OpenUsbBus();
// Installs a factory for the whole program (tests); an empty one restores libusb.
void setUsbBusFactory(UsbBusFactory factory);

class ScopedUsbBus {
public:
    explicit ScopedUsbBus(UsbBusFactory factory) { setUsbBusFactory(std::move(factory)); }
    ~ScopedUsbBus() { setUsbBusFactory(nullptr); }
    ScopedUsbBus(const ScopedUsbBus&) = delete;
    ScopedUsbBus& operator=(const ScopedUsbBus&) = delete;
};

} // namespace platform
