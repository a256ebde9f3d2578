/*
 * Runs one printer port on top of a transport: a setting string is parsed, turned into a transport
 * and opened, and later reads and writes go through it. Opening and closing hold both mutexes, so
 * neither can swap the transport under a running read or write. A read first drains the bytes an
 * earlier read left behind its end byte, and only then asks the transport.
 */
#include "PrinterPort.h"

#include "PortResult.h"
#include "PortSetting.h"

#include <algorithm>
#include <cstring>

namespace platform {

int PrinterPort::open(const QString& setting) {
    std::scoped_lock lock(readMutex_, writeMutex_);
    if (transport_)
        return kPortAlreadyOpen;
    PortSetting parsed;
    if (const int code = ParsePortSetting(setting, parsed); code != kPortOk)
        return code;
    auto transport = MakeTransport(parsed);
    if (const int code = transport->open(); code != kPortOk)
        return code;
    // Kept only after its open succeeded, so a failed attempt leaves the port closed and free for
    // another try.
    transport_ = std::move(transport);
    pending_.clear();
    return kPortOk;
}

int PrinterPort::close() {
    std::scoped_lock lock(readMutex_, writeMutex_);
    if (transport_)
        transport_->close();
    transport_.reset();
    pending_.clear();
    return kPortOk;
}

int PrinterPort::write(const std::uint8_t* bytes, std::size_t size) {
    std::lock_guard lock(writeMutex_);
    if (!transport_)
        return kPortNotOpen;
    return size == 0 ? kPortOk : transport_->write(bytes, size);
}

void PrinterPort::setReadTimeout(int ms) {
    std::lock_guard lock(readMutex_);
    readTimeoutMs_ = ms;
}

// Searches just the new bytes and returns where the caller's data ends. With A B 10 C D in the
// buffer and end byte 10, it returns 3 and C D go to pending_. An end byte of 0 turns the search
// off.
std::size_t PrinterPort::endAt(std::uint8_t* buffer, std::size_t from, std::size_t to, std::uint8_t endByte,
                               bool& ended) {
    if (endByte == 0)
        return to;
    const auto found = std::find(buffer + from, buffer + to, endByte);
    if (found == buffer + to)
        return to;
    ended = true;
    const auto end = static_cast<std::size_t>(found - buffer) + 1;
    // Put at the front, because pending_ may still hold later bytes that did not fit the caller's
    // buffer.
    pending_.insert(pending_.begin(), buffer + end, buffer + to);
    return end;
}

std::size_t PrinterPort::takePending(std::uint8_t* buffer, std::size_t size, std::uint8_t endByte,
                                     bool& ended) {
    const std::size_t take = std::min(size, pending_.size());
    if (take == 0)
        return 0;
    std::memcpy(buffer, pending_.data(), take);
    // Must come before endAt, which may put part of these bytes back.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(take));
    return endAt(buffer, 0, take, endByte, ended);
}

// Needs an open transport, and readMutex_ held by the caller.
int PrinterPort::firstByteWait(int waitMs) const {
    if (waitMs >= 0)
        return waitMs;
    return readTimeoutMs_ >= 0 ? readTimeoutMs_ : transport_->defaultReadTimeoutMs();
}

int PrinterPort::read(std::uint8_t* buffer, std::size_t size, std::uint8_t endByte, int waitMs,
                      std::int32_t* count) {
    std::lock_guard lock(readMutex_);
    *count = 0;
    if (!transport_)
        return kPortNotOpen;
    // A caller that asks for no wait gets what has arrived, and no gap wait either.
    const int gapMs = waitMs == 0 ? 0 : kGapMs;
    bool ended = false;
    std::size_t got = takePending(buffer, size, endByte, ended);
    // Nothing taken despite room in the buffer means pending_ is empty, so bytes from the
    // transport cannot overtake older ones.
    if (got == 0 && size > 0) {
        const int first = transport_->readSome(buffer, size, firstByteWait(waitMs));
        if (first <= 0)
            return first; // 0: nothing in time; below 0: the error
        got = endAt(buffer, 0, static_cast<std::size_t>(first), endByte, ended);
    }
    // Keep gathering while bytes keep coming; an error after some bytes
    // shows on the next read, so nothing that came is lost.
    while (!ended && got < size) {
        const int more = transport_->readSome(buffer + got, size - got, gapMs);
        if (more <= 0)
            break;
        got = endAt(buffer, got, got + static_cast<std::size_t>(more), endByte, ended);
    }
    *count = static_cast<std::int32_t>(got);
    return kPortOk;
}

} // namespace platform
