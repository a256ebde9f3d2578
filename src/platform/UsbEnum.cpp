/*
 * Lists the attached USB devices and gives each a path text. Counting takes a fresh list from the
 * current source and stores it; the path lookup then answers from that stored list, so a count
 * must come first. The source is libusb unless a replacement is set.
 */
#include "UsbEnum.h"
#include "ProgramState.h"

#include <libusb.h>

#include <cstdio>
#include <memory>

namespace platform {

namespace {

class LibusbDeviceSource : public UsbDeviceSource {
public:
    std::vector<UsbDeviceInfo> devices() override {
        libusb_context* context = nullptr;
        if (libusb_init(&context) != LIBUSB_SUCCESS)
            return {};
        // Ends the context on every return below; the device list is freed by hand before that
        // happens.
        const std::unique_ptr<libusb_context, decltype(&libusb_exit)> contextGuard(context, &libusb_exit);

        libusb_device** list = nullptr;
        const ssize_t count = libusb_get_device_list(context, &list);
        if (count < 0)
            return {};
        std::vector<UsbDeviceInfo> found;
        for (ssize_t i = 0; i < count; ++i) {
            libusb_device_descriptor descriptor{};
            // A device whose descriptor cannot be read is left out, so it is missing from the
            // count as well.
            if (libusb_get_device_descriptor(list[i], &descriptor) != LIBUSB_SUCCESS)
                continue;
            found.push_back({descriptor.idVendor, descriptor.idProduct, libusb_get_bus_number(list[i]),
                             libusb_get_device_address(list[i])});
        }
        libusb_free_device_list(list, 1);
        return found;
    }
};

// Not owned: a replacement must outlive its use here. Null selects the libusb source.
UsbDeviceSource* gSource = nullptr;
std::vector<UsbDeviceInfo> gLastCount; // the devices of the last UsbDevCount

UsbDeviceSource& source() {
    return gSource ? *gSource : libusbDeviceSource();
}

const bool kStateResettable = RegisterStateReset(StateLayer::Platform, [] { setUsbDeviceSource(nullptr); });

} // namespace

UsbDeviceSource& libusbDeviceSource() {
    static LibusbDeviceSource instance;
    return instance;
}

void setUsbDeviceSource(UsbDeviceSource* replacement) {
    gSource = replacement;
    // Indexes counted on the old source must not answer for the new one, so lookups fail until the
    // next count.
    gLastCount.clear();
}

std::string UsbDevicePath(const UsbDeviceInfo& device) {
    char path[64];
    // Vendor 0x1234, product 0x5678, bus 1 and address 5 give USB\VID_1234&PID_5678\001-005.
    std::snprintf(path, sizeof path, "USB\\VID_%04X&PID_%04X\\%03u-%03u", device.vendorId, device.productId,
                  static_cast<unsigned>(device.bus), static_cast<unsigned>(device.address));
    return path;
}

int UsbDevCount() {
    gLastCount = source().devices();
    return static_cast<int>(gLastCount.size());
}

bool UsbDevInfoVidPid(int index, std::string& path) {
    if (index < 0 || index >= static_cast<int>(gLastCount.size())) {
        path.clear();
        return false;
    }
    path = UsbDevicePath(gLastCount[static_cast<std::size_t>(index)]);
    return true;
}

} // namespace platform
