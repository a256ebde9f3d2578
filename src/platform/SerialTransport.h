#pragma once
// A printer on a serial line: a terminal device in raw mode with the line
// settings of the port setting, opened exclusively.
#include "PortSetting.h"
#include "Transport.h"

#include <string>
#include <termios.h>

namespace platform {

// The terminal settings for a line: raw, receiver on, modem lines ignored,
// with the speed, parity, data bits, stop bits and flow control asked for.
// tio comes in with the device's current settings; false for a speed
// termios lacks.
bool BuildSerialTermios(const SerialLine& line, termios& tio);

class SerialTransport : public Transport {
public:
    SerialTransport(std::string device, SerialLine line) : device_(std::move(device)), line_(line) {}
    ~SerialTransport() override { close(); }

    int open() override;
    void close() override;
    int write(const std::uint8_t* data, std::size_t size) override;
    int readSome(std::uint8_t* buffer, std::size_t capacity, int waitMs) override;

    static constexpr int kWriteStallMs = 10000;

private:
    std::string device_;
    SerialLine line_;
    int fd_ = -1;
};

} // namespace platform
