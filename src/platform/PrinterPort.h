#pragma once
// One printer object of the port library: the port it has open and the read
// rules on top of the transport. Safe to use from two threads at once, one
// reading and one writing; open and close wait for both.
#include "Bytes.h"
#include "Transport.h"

#include <QString>
#include <memory>
#include <mutex>

namespace platform {

class PrinterPort {
public:
    explicit PrinterPort(QString model) : model_(std::move(model)) {}

    int open(const QString& setting);
    int close();
    int write(const std::uint8_t* bytes, std::size_t size);
    // The read of ReadData (endByte 0), ReadDataEOF and ReadDataWithin: waits
    // up to waitMs for a first byte (below 0: the read time-out; 0: takes only
    // what has arrived), then gathers while bytes keep coming. The count goes
    // to *count.
    int read(std::uint8_t* buffer, std::size_t size, std::uint8_t endByte, int waitMs, std::int32_t* count);
    void setReadTimeout(int ms);

    // A gap this long after the last byte ends a read.
    static constexpr int kGapMs = 10;

private:
    std::size_t takePending(std::uint8_t* buffer, std::size_t size, std::uint8_t endByte, bool& ended);
    int firstByteWait(int waitMs) const;
    std::size_t endAt(std::uint8_t* buffer, std::size_t from, std::size_t to, std::uint8_t endByte,
                      bool& ended);

    QString model_;
    std::mutex readMutex_;  // taken by reads, then by open and close
    std::mutex writeMutex_; // taken by writes, then by open and close
    std::unique_ptr<Transport> transport_;
    BArr pending_; // bytes that came after an end byte, for the next read
    int readTimeoutMs_ = -1;
};

} // namespace platform
