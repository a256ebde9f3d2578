#include "UsbTransport.h"

#include "PortResult.h"

#include <algorithm>
#include <cstring>
#include <libusb.h>

namespace platform {

namespace {

constexpr int kPrinterClass = 7;
constexpr std::size_t kWriteChunk = 64 * 1024;

bool isBulk(const UsbEndpointInfo& endpoint) {
    return (endpoint.attributes & 0x03) == LIBUSB_TRANSFER_TYPE_BULK;
}
bool isIn(const UsbEndpointInfo& endpoint) {
    return (endpoint.address & 0x80) != 0;
}

std::optional<UsbPrinterChoice> choiceOf(const UsbAltSettingInfo& setting) {
    UsbPrinterChoice choice{setting.interfaceNumber, setting.altSetting, 0, 0, 64};
    for (const auto& endpoint : setting.endpoints) {
        if (!isBulk(endpoint))
            continue;
        if (isIn(endpoint) && choice.inEndpoint == 0) {
            choice.inEndpoint = endpoint.address;
            choice.inPacket = std::max<int>(endpoint.maxPacket, 1);
        } else if (!isIn(endpoint) && choice.outEndpoint == 0) {
            choice.outEndpoint = endpoint.address;
        }
    }
    if (choice.outEndpoint == 0)
        return std::nullopt;
    return choice;
}

std::vector<UsbAltSettingInfo> describe(const libusb_config_descriptor& config) {
    std::vector<UsbAltSettingInfo> settings;
    for (int i = 0; i < config.bNumInterfaces; ++i) {
        const libusb_interface& interface = config.interface[i];
        for (int a = 0; a < interface.num_altsetting; ++a) {
            const libusb_interface_descriptor& alt = interface.altsetting[a];
            UsbAltSettingInfo info{alt.bInterfaceNumber, alt.bAlternateSetting, alt.bInterfaceClass, {}};
            for (int e = 0; e < alt.bNumEndpoints; ++e)
                info.endpoints.push_back({alt.endpoint[e].bEndpointAddress, alt.endpoint[e].bmAttributes,
                                          alt.endpoint[e].wMaxPacketSize});
            settings.push_back(std::move(info));
        }
    }
    return settings;
}

std::optional<UsbPrinterChoice> choiceForDevice(libusb_device* device) {
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(device, &config) != 0 &&
        libusb_get_config_descriptor(device, 0, &config) != 0)
        return std::nullopt;
    const auto choice = ChooseUsbPrinterInterface(describe(*config));
    libusb_free_config_descriptor(config);
    return choice;
}

int openError(int error) {
    return error == LIBUSB_ERROR_ACCESS || error == LIBUSB_ERROR_BUSY ? kPortBusy : kPortNotFound;
}

} // namespace

std::optional<UsbPrinterChoice> ChooseUsbPrinterInterface(const std::vector<UsbAltSettingInfo>& settings) {
    std::optional<UsbPrinterChoice> best;
    for (const auto& setting : settings) {
        if (setting.interfaceClass != kPrinterClass)
            continue;
        if (best && setting.interfaceNumber != best->interfaceNumber)
            break; // only the first printer interface counts
        const auto choice = choiceOf(setting);
        if (choice && (!best || (best->inEndpoint == 0 && choice->inEndpoint != 0)))
            best = choice;
    }
    return best;
}

int UsbTransport::open() {
    if (libusb_init(&context_) != 0) {
        context_ = nullptr;
        return kPortNotFound;
    }
    libusb_device** devices = nullptr;
    const ssize_t count = libusb_get_device_list(context_, &devices);
    int result = kPortNotFound;
    for (ssize_t i = 0; i < count && handle_ == nullptr; ++i) {
        const auto choice = choiceForDevice(devices[i]);
        if (!choice)
            continue;
        libusb_device_handle* handle = nullptr;
        if (const int error = libusb_open(devices[i], &handle); error != 0) {
            result = openError(error);
            continue;
        }
        result = claim(handle, *choice);
        if (result == kPortOk) {
            handle_ = handle;
            choice_ = *choice;
        } else {
            libusb_close(handle);
        }
    }
    if (devices)
        libusb_free_device_list(devices, 1);
    if (!handle_)
        close();
    return result;
}

int UsbTransport::claim(libusb_device_handle* handle, const UsbPrinterChoice& choice) {
    libusb_set_auto_detach_kernel_driver(handle, 1);
    if (const int error = libusb_claim_interface(handle, choice.interfaceNumber); error != 0)
        return openError(error);
    if (choice.altSetting != 0 &&
        libusb_set_interface_alt_setting(handle, choice.interfaceNumber, choice.altSetting) != 0) {
        libusb_release_interface(handle, choice.interfaceNumber);
        return kPortNotFound;
    }
    return kPortOk;
}

void UsbTransport::close() {
    if (handle_) {
        libusb_release_interface(handle_, choice_.interfaceNumber);
        libusb_close(handle_);
        handle_ = nullptr;
    }
    if (context_) {
        libusb_exit(context_);
        context_ = nullptr;
    }
    readAhead_.clear();
    readAt_ = 0;
}

int UsbTransport::write(const std::uint8_t* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const int piece = static_cast<int>(std::min(kWriteChunk, size - done));
        int sent = 0;
        const int error =
            libusb_bulk_transfer(handle_, choice_.outEndpoint, const_cast<std::uint8_t*>(data + done), piece,
                                 &sent, kWriteTimeoutMs);
        done += static_cast<std::size_t>(std::max(sent, 0));
        if (error != 0 && sent <= 0)
            return kPortWriteFailed;
    }
    return kPortOk;
}

int UsbTransport::readSome(std::uint8_t* buffer, std::size_t capacity, int waitMs) {
    if (capacity == 0 || choice_.inEndpoint == 0)
        return 0;
    if (readAt_ >= readAhead_.size()) {
        // Ask for whole packets: a device may send a full packet whatever the
        // caller wanted, and a shorter request would overflow.
        const std::size_t packet = static_cast<std::size_t>(choice_.inPacket);
        readAhead_.resize((capacity + packet - 1) / packet * packet);
        int got = 0;
        const int error =
            libusb_bulk_transfer(handle_, choice_.inEndpoint, readAhead_.data(),
                                 static_cast<int>(readAhead_.size()), &got, std::max(waitMs, 1));
        readAhead_.resize(static_cast<std::size_t>(std::max(got, 0)));
        readAt_ = 0;
        if (got <= 0)
            return error == 0 || error == LIBUSB_ERROR_TIMEOUT ? 0 : kPortReadFailed;
    }
    const std::size_t take = std::min(capacity, readAhead_.size() - readAt_);
    std::memcpy(buffer, readAhead_.data() + readAt_, take);
    readAt_ += take;
    return static_cast<int>(take);
}

} // namespace platform
