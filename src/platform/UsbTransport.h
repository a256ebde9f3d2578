#pragma once
// A printer on USB: the first printer-class interface of the attached
// devices, bulk OUT for writing and bulk IN (when there is one) for reading.
// Writes go out in chunks and go on after a partial send; reads take whole
// packets and keep what the caller did not ask for. The bus calls go through
// UsbBus, so all of this is tested without a device.
#include "Bytes.h"
#include "Transport.h"
#include "UsbBus.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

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

// A refusal of the bus as a port result, its reason recorded: busy or no
// permission -3, anything else (the device went away, no such interface ...) -2.
int UsbOpenResult(int busError);

class UsbTransport : public Transport {
public:
    UsbTransport() = default;
    ~UsbTransport() override { close(); }

    int open() override;
    void close() override;
    int write(const std::uint8_t* data, std::size_t size) override;
    int readSome(std::uint8_t* buffer, std::size_t capacity, int waitMs) override;

    static constexpr int kWriteTimeoutMs = 10000;
    static constexpr std::size_t kWriteChunk = 64 * 1024;

private:
    int claim(const UsbPrinterChoice& choice);

    std::unique_ptr<UsbBus> bus_;
    bool open_ = false;
    UsbPrinterChoice choice_;
    BArr readAhead_;
    std::size_t readAt_ = 0;
};

} // namespace platform
