/*
 * Wraps one libusb context as a bus session: list the devices, open one by its place in that list,
 * claim an interface, transfer, release and close. The raw device list is kept between calls
 * because opening looks the index up in it. Which session a caller gets is decided by a
 * program-wide factory behind a mutex, with libusb used when none is installed; the program state
 * reset clears that factory.
 */
#include "UsbBus.h"
#include "ProgramState.h"

#include <libusb.h>

#include <mutex>

namespace platform {

namespace {

// Flattens interfaces and their alternate settings into one list, so an interface with 2 alternate
// settings gives 2 entries with the same interfaceNumber.
std::vector<UsbAltSettingInfo> Describe(const libusb_config_descriptor& config) {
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

std::vector<UsbAltSettingInfo> DescribeDevice(libusb_device* device) {
    libusb_config_descriptor* config = nullptr;
    // A device that is not configured has no active configuration, so its first one is tried next.
    // If neither can be read the result is empty and there is no descriptor to free.
    if (libusb_get_active_config_descriptor(device, &config) != 0 &&
        libusb_get_config_descriptor(device, 0, &config) != 0)
        return {};
    std::vector<UsbAltSettingInfo> settings = Describe(*config);
    libusb_free_config_descriptor(config);
    return settings;
}

class LibusbBus : public UsbBus {
public:
    explicit LibusbBus(libusb_context* context) : context_(context) {}
    ~LibusbBus() override {
        // The order matters: the handle and the device list belong to the context and must be gone
        // before libusb_exit.
        close();
        freeList();
        libusb_exit(context_);
    }
    LibusbBus(const LibusbBus&) = delete;
    LibusbBus& operator=(const LibusbBus&) = delete;

    std::vector<std::vector<UsbAltSettingInfo>> devices() override {
        freeList();
        const ssize_t count = libusb_get_device_list(context_, &list_);
        std::vector<std::vector<UsbAltSettingInfo>> found;
        // A device that cannot be described still gets an empty entry, which keeps the indexes of
        // the result equal to those of list_ for open().
        for (ssize_t i = 0; i < count; ++i)
            found.push_back(DescribeDevice(list_[i]));
        // A negative count is a libusb error and is stored as 0, so that open() refuses every
        // index.
        count_ = count > 0 ? static_cast<std::size_t>(count) : 0;
        return found;
    }
    int open(std::size_t index) override {
        close();
        if (index >= count_)
            return LIBUSB_ERROR_NOT_FOUND;
        // close() has set handle_ to null, and libusb fills it only on success, so after a failed
        // open the other calls report no device.
        return libusb_open(list_[index], &handle_);
    }
    int claim(int interfaceNumber) override {
        if (!handle_)
            return LIBUSB_ERROR_NO_DEVICE;
        // Has to be set before the claim, since libusb detaches the kernel driver while claiming
        // and attaches it again on release.
        libusb_set_auto_detach_kernel_driver(handle_, 1);
        return libusb_claim_interface(handle_, interfaceNumber);
    }
    int setAltSetting(int interfaceNumber, int altSetting) override {
        return handle_ ? libusb_set_interface_alt_setting(handle_, interfaceNumber, altSetting)
                       : LIBUSB_ERROR_NO_DEVICE;
    }
    void release(int interfaceNumber) override {
        if (handle_)
            libusb_release_interface(handle_, interfaceNumber);
    }
    void close() override {
        if (handle_)
            libusb_close(handle_);
        handle_ = nullptr;
    }
    int bulkTransfer(std::uint8_t endpoint, std::uint8_t* data, int length, int* transferred,
                     unsigned timeoutMs) override {
        *transferred = 0;
        return handle_ ? libusb_bulk_transfer(handle_, endpoint, data, length, transferred, timeoutMs)
                       : LIBUSB_ERROR_NO_DEVICE;
    }

private:
    void freeList() {
        // The 1 also drops the list's reference on each device. An open handle holds a reference
        // of its own, so listing again does not disturb it.
        if (list_)
            libusb_free_device_list(list_, 1);
        list_ = nullptr;
        count_ = 0;
    }

    libusb_context* context_;
    libusb_device** list_ = nullptr;
    std::size_t count_ = 0;
    libusb_device_handle* handle_ = nullptr;
};

std::mutex gFactoryMutex;
UsbBusFactory gFactory;

} // namespace

std::unique_ptr<UsbBus> OpenLibusbBus() {
    libusb_context* context = nullptr;
    if (libusb_init(&context) != 0)
        return nullptr;
    return std::make_unique<LibusbBus>(context);
}

std::unique_ptr<UsbBus> OpenUsbBus() {
    UsbBusFactory factory;
    {
        std::lock_guard lock(gFactoryMutex);
        // Copied under the lock and called after it is released, so a factory may itself call
        // setUsbBusFactory without a deadlock.
        factory = gFactory;
    }
    return factory ? factory() : OpenLibusbBus();
}

void setUsbBusFactory(UsbBusFactory factory) {
    std::lock_guard lock(gFactoryMutex);
    gFactory = std::move(factory);
}

namespace {
const bool kStateResettable = RegisterStateReset(StateLayer::Platform, [] { setUsbBusFactory(nullptr); });
} // namespace

} // namespace platform
