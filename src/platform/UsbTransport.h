#pragma once
// A printer on USB: the first printer-class interface of the attached
// devices, bulk OUT for writing and bulk IN (when there is one) for reading.
// Reads take whole packets and keep what the caller did not ask for.
#include "Bytes.h"
#include "Transport.h"

#include <optional>
#include <vector>

struct libusb_context;
struct libusb_device_handle;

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

struct UsbPrinterChoice {
    int interfaceNumber = 0;
    int altSetting = 0;
    std::uint8_t outEndpoint = 0;
    std::uint8_t inEndpoint = 0; // 0: the printer cannot answer
    int inPacket = 64;
};

// The first interface of class 7 (printer) with a bulk OUT endpoint; within
// it, an alternate setting that also has bulk IN wins over one without.
std::optional<UsbPrinterChoice> ChooseUsbPrinterInterface(const std::vector<UsbAltSettingInfo>& settings);

class UsbTransport : public Transport {
public:
    UsbTransport() = default;
    ~UsbTransport() override { close(); }

    int open() override;
    void close() override;
    int write(const std::uint8_t* data, std::size_t size) override;
    int readSome(std::uint8_t* buffer, std::size_t capacity, int waitMs) override;

    static constexpr int kWriteTimeoutMs = 10000;

private:
    int claim(libusb_device_handle* handle, const UsbPrinterChoice& choice);

    libusb_context* context_ = nullptr;
    libusb_device_handle* handle_ = nullptr;
    UsbPrinterChoice choice_;
    BArr readAhead_;
    std::size_t readAt_ = 0;
};

} // namespace platform
