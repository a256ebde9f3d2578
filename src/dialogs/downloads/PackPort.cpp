/*
 * Passes the port calls of a download to the entry table of one library, chosen by Dispatch or
 * Esc. Most calls store the library's code in gLastSdkResult and return it; closePrinter and drain
 * do not touch it. There is no destructor that closes the port, so the user of a PackPort has to.
 */
#include "PackPort.h"

#include "AnswerRead.h"
#include "Global.h"
#include "PortLibraryUnit.h"

PackPort PackPort::Dispatch() {
    return PackPort(DispatchEntries(), gPortName);
}

PackPort PackPort::Esc() {
    return PackPort(EscEntries(), gPortName);
}

int PackPort::createPrinter(const QString& model) {
    gLastSdkResult = library_->creator(model);
    return gLastSdkResult;
}

int PackPort::open() {
    gLastSdkResult = library_->open(setting_);
    return gLastSdkResult;
}

int PackPort::close() {
    gLastSdkResult = library_->close();
    return gLastSdkResult;
}

void PackPort::closePrinter() {
    // Closed first, while the printer object still exists.
    library_->close();
    library_->destroy();
}

int PackPort::write(const BArr& bytes) {
    gLastSdkResult = library_->write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    return gLastSdkResult;
}

int PackPort::readRetry(std::uint8_t* destination, int size, int& count, int tries, int waitMs) {
    std::int32_t total = 0;
    gLastSdkResult = library_->unit().readRetry(destination, size, total, tries, waitMs);
    count = total;
    return gLastSdkResult;
}

void PackPort::drain() {
    PortLibraryUnit& unit = library_->unit();
    // The lambda adapts readWithin to the reader DrainPendingInput expects.
    DrainPendingInput([&unit](std::uint8_t* buffer, int size, int waitMs, int& count) {
        std::int32_t got = 0;
        const int result = unit.readWithin(buffer, size, waitMs, got);
        count = got;
        return result;
    });
}
