#pragma once
// One kind of printer connection (network, serial, parallel, USB) behind one
// interface. Plain blocking I/O with deadlines; every call returns at the
// latest when its wait is over. A transport is used by one thread at a time
// for reading and one for writing.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

struct PortSetting;

class Transport {
public:
    virtual ~Transport() = default;
    // Opens the device or connection: a PortResult (0, -2, -3, -4 ...).
    virtual int open() = 0;
    virtual void close() = 0;
    // Writes all bytes: 0, or -5 when they could not all go out.
    virtual int write(const std::uint8_t* data, std::size_t size) = 0;
    // Waits up to waitMs for bytes and takes what is there, at most capacity:
    // the count, 0 when nothing came in time, or -7 (error, peer closed).
    virtual int readSome(std::uint8_t* buffer, std::size_t capacity, int waitMs) = 0;
    // How long a read waits for its first byte unless the caller says otherwise.
    virtual int defaultReadTimeoutMs() const { return 50; }
};

// The transport for a parsed setting (not opened yet).
std::unique_ptr<Transport> MakeTransport(const PortSetting& setting);

} // namespace platform
