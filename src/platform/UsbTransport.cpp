/*
 * Finds a printer-class interface among the attached devices, claims it and moves bytes over its
 * bulk endpoints. open() walks the device list and stores the interface, setting and endpoints it
 * settled on in choice_; write() and readSome() work from that choice and do nothing while open_
 * is false. Bytes that a read brought beyond the caller's capacity wait in readAhead_, with
 * readAt_ marking the next one to hand out, and close() drops them together with the bus.
 */
#include "UsbTransport.h"

#include "PortResult.h"

#include <algorithm>
#include <cstring>
#include <libusb.h>

namespace platform {

namespace {

constexpr int kPrinterClass = 7;

bool isBulk(const UsbEndpointInfo& endpoint) {
    return (endpoint.attributes & 0x03) == LIBUSB_TRANSFER_TYPE_BULK;
}
// Bit 7 of an endpoint address is its direction: 0x81 is IN, 0x02 is OUT.
bool isIn(const UsbEndpointInfo& endpoint) {
    return (endpoint.address & 0x80) != 0;
}

// The first bulk endpoint of each direction is taken and later ones are ignored. Address 0 can
// stand for "none yet" because it belongs to the control endpoint, which is not bulk.
std::optional<UsbPrinterChoice> choiceOf(const UsbAltSettingInfo& setting) {
    UsbPrinterChoice choice{setting.interfaceNumber, setting.altSetting, 0, 0, 64};
    for (const auto& endpoint : setting.endpoints) {
        if (!isBulk(endpoint))
            continue;
        if (isIn(endpoint) && choice.inEndpoint == 0) {
            choice.inEndpoint = endpoint.address;
            // At least 1, since readSome() divides by the packet size.
            choice.inPacket = std::max<int>(endpoint.maxPacket, 1);
        } else if (!isIn(endpoint) && choice.outEndpoint == 0) {
            choice.outEndpoint = endpoint.address;
        }
    }
    if (choice.outEndpoint == 0)
        return std::nullopt;
    return choice;
}

PortReason UsbWriteReason(int busError) {
    switch (busError) {
    // Success gets a reason too: write() also asks for one when a transfer answered 0 but moved no
    // byte.
    case 0:
    case LIBUSB_ERROR_TIMEOUT:
        return PortReason::WriteStalled;
    case LIBUSB_ERROR_NO_DEVICE:
    case LIBUSB_ERROR_PIPE:
    case LIBUSB_ERROR_IO:
        return PortReason::ConnectionLost;
    default:
        return PortReason::WriteFailed;
    }
}

} // namespace

std::optional<UsbPrinterChoice> ChooseUsbPrinterInterface(const std::vector<UsbAltSettingInfo>& settings) {
    std::optional<UsbPrinterChoice> best;
    for (const auto& setting : settings) {
        if (setting.interfaceClass != kPrinterClass)
            continue;
        // The test needs a usable setting first: a printer interface without bulk OUT leaves best
        // empty, and the next interface still gets its turn.
        if (best && setting.interfaceNumber != best->interfaceNumber)
            break; // only the first printer interface counts
        const auto choice = choiceOf(setting);
        // A later setting replaces the best one just to gain an IN endpoint. If setting 0 has OUT
        // alone and settings 1 and 2 have both, setting 1 is kept.
        if (choice && (!best || (best->inEndpoint == 0 && choice->inEndpoint != 0)))
            best = choice;
    }
    return best;
}

int UsbOpenResult(int busError) {
    switch (busError) {
    case LIBUSB_ERROR_ACCESS:
        return PortFailure(kPortBusy, PortReason::Permission);
    case LIBUSB_ERROR_BUSY:
        return PortFailure(kPortBusy, PortReason::Busy);
    default:
        return PortFailure(kPortNotFound, PortReason::NotFound);
    }
}

int UsbTransport::open() {
    bus_ = OpenUsbBus();
    if (!bus_)
        return kPortNotFound;
    const auto devices = bus_->devices();
    int result = kPortNotFound;
    // The first printer that opens; a busy one before it is passed over.
    for (std::size_t i = 0; i < devices.size() && !open_; ++i) {
        const auto choice = ChooseUsbPrinterInterface(devices[i]);
        if (!choice)
            continue;
        if (const int error = bus_->open(i); error != 0) {
            result = UsbOpenResult(error);
            continue;
        }
        result = claim(*choice);
        if (result == kPortOk) {
            open_ = true;
            choice_ = *choice;
        } else {
            // claim() failed and holds no interface any more, but the device is still open and has
            // to be closed before the next one is tried.
            bus_->close();
        }
    }
    if (!open_)
        close();
    return result;
}

int UsbTransport::claim(const UsbPrinterChoice& choice) {
    if (const int error = bus_->claim(choice.interfaceNumber); error != 0)
        return UsbOpenResult(error);
    if (choice.altSetting != 0 && bus_->setAltSetting(choice.interfaceNumber, choice.altSetting) != 0) {
        // Released here because open_ is still false, so close() would not do it.
        bus_->release(choice.interfaceNumber);
        return kPortNotFound;
    }
    return kPortOk;
}

// Can be called repeatedly, as the destructor does after an explicit close: open_ limits the
// release to a claimed interface, which goes before the device itself is closed.
void UsbTransport::close() {
    if (bus_ && open_) {
        bus_->release(choice_.interfaceNumber);
        bus_->close();
    }
    open_ = false;
    bus_.reset();
    readAhead_.clear();
    readAt_ = 0;
}

int UsbTransport::write(const std::uint8_t* data, std::size_t size) {
    if (!open_)
        return kPortNotOpen;
    std::size_t done = 0;
    while (done < size) {
        // 150000 bytes go out as chunks of 65536, 65536 and 18928.
        const int piece = static_cast<int>(std::min(kWriteChunk, size - done));
        int sent = 0;
        const int error = bus_->bulkTransfer(choice_.outEndpoint, const_cast<std::uint8_t*>(data + done),
                                             piece, &sent, kWriteTimeoutMs);
        sent = std::clamp(sent, 0, piece);
        // A time-out after part of the chunk went out is no failure: the rest
        // follows. A transfer that moves nothing is one, whatever it answers.
        if (sent == 0)
            return PortFailure(kPortWriteFailed, UsbWriteReason(error));
        done += static_cast<std::size_t>(sent);
        // Part of the chunk went out, but the error still fails the whole write; the caller does
        // not learn how much was sent.
        if (error != 0 && error != LIBUSB_ERROR_TIMEOUT)
            return PortFailure(kPortWriteFailed, UsbWriteReason(error));
    }
    return kPortOk;
}

int UsbTransport::readSome(std::uint8_t* buffer, std::size_t capacity, int waitMs) {
    if (!open_ || capacity == 0 || choice_.inEndpoint == 0)
        return 0;
    if (readAt_ >= readAhead_.size()) {
        // Ask for whole packets: a device may send a full packet whatever the
        // caller wanted, and a shorter request would overflow.
        const std::size_t packet = static_cast<std::size_t>(choice_.inPacket);
        // Rounds up to a multiple of the packet size: with packets of 64, a capacity of 10 asks
        // for 64 bytes and one of 65 asks for 128.
        readAhead_.resize((capacity + packet - 1) / packet * packet);
        int got = 0;
        // The wait is at least 1 ms because libusb takes a time-out of 0 as no limit.
        const int error =
            bus_->bulkTransfer(choice_.inEndpoint, readAhead_.data(), static_cast<int>(readAhead_.size()),
                               &got, static_cast<unsigned>(std::max(waitMs, 1)));
        readAhead_.resize(static_cast<std::size_t>(std::clamp(got, 0, static_cast<int>(readAhead_.size()))));
        readAt_ = 0;
        // An error is reported just when nothing came; bytes that arrived along with one are still
        // handed out.
        if (readAhead_.empty())
            return error == 0 || error == LIBUSB_ERROR_TIMEOUT ? 0 : kPortReadFailed;
    }
    // With 64 bytes received and a capacity of 10, this call returns 10 and later calls take the
    // other 54 without a transfer.
    const std::size_t take = std::min(capacity, readAhead_.size() - readAt_);
    std::memcpy(buffer, readAhead_.data() + readAt_, take);
    readAt_ += take;
    return static_cast<int>(take);
}

} // namespace platform
