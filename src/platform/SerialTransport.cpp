/*
 * Drives a printer on a serial device through a file descriptor. Opening resolves the device path,
 * claims the terminal exclusively, reads its current settings, rewrites them for the requested
 * line and drops stale bytes in both directions. Reads and writes then go to the shared descriptor
 * helpers, with the waits passed along.
 */
#include "SerialTransport.h"

#include "FdIo.h"
#include "PortResult.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>

namespace platform {

namespace {

struct SpeedRow {
    int baud;
    speed_t speed;
};

constexpr std::array kSpeeds{
    SpeedRow{1200, B1200},     SpeedRow{2400, B2400},     SpeedRow{4800, B4800},
    SpeedRow{9600, B9600},     SpeedRow{19200, B19200},   SpeedRow{38400, B38400},
    SpeedRow{57600, B57600},   SpeedRow{115200, B115200}, SpeedRow{230400, B230400},
    SpeedRow{460800, B460800}, SpeedRow{921600, B921600},
};

} // namespace

bool BuildSerialTermios(const SerialLine& line, termios& tio) {
    const SpeedRow* row = nullptr;
    for (const auto& candidate : kSpeeds)
        if (candidate.baud == line.baud)
            row = &candidate;
    // Leaves before tio is touched when the speed has no row.
    if (!row)
        return false;
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, row->speed);
    ::cfsetospeed(&tio, row->speed);
    tio.c_cflag |= CLOCAL | CREAD;
    // Cleared first because the size is a bit field: CS7 merged into the CS8 that cfmakeraw sets
    // would still read as CS8.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= line.dataBits == 7 ? CS7 : CS8;
    // Odd parity needs both flags; a parity letter other than 'n' and 'o' gives even.
    if (line.parity != 'n')
        tio.c_cflag |= line.parity == 'o' ? PARENB | PARODD : PARENB;
    if (line.stopBits == 2)
        tio.c_cflag |= CSTOPB;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    if (line.parity != 'n')
        tio.c_iflag |= INPCK;
    if (line.flow == 'p')
        tio.c_cflag |= CRTSCTS;
    else if (line.flow == 'x')
        tio.c_iflag |= IXON | IXOFF;
    // With both at 0 a read returns at once with what has arrived, even if that is nothing.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return true;
}

int SerialTransport::open() {
    std::string path;
    if (const int checked = ResolveCharDevice(device_, path); checked != kPortOk)
        return checked;
    // O_NONBLOCK keeps the open from waiting for a carrier signal, and O_NOCTTY keeps the line
    // from becoming the controlling terminal.
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return DeviceOpenError(errno);
    termios tio{};
    if (::ioctl(fd_, TIOCEXCL) != 0 || ::tcgetattr(fd_, &tio) != 0 || !BuildSerialTermios(line_, tio) ||
        ::tcsetattr(fd_, TCSANOW, &tio) != 0) {
        // Saved before FdClose, since closing can overwrite errno.
        const int error = errno;
        FdClose(fd_);
        return error == EBUSY ? PortFailure(kPortBusy, PortReason::Busy)
                              : PortFailure(kPortBadSetting, PortReason::BadSetting);
    }
    ::tcflush(fd_, TCIOFLUSH);
    return kPortOk;
}

void SerialTransport::close() {
    if (fd_ >= 0)
        ::ioctl(fd_, TIOCNXCL);
    FdClose(fd_);
}

int SerialTransport::write(const std::uint8_t* data, std::size_t size) {
    return FdWriteAll(fd_, FdKind::Device, data, size, kWriteStallMs);
}

int SerialTransport::readSome(std::uint8_t* buffer, std::size_t capacity, int waitMs) {
    return FdReadSome(fd_, FdKind::Device, buffer, capacity, waitMs);
}

} // namespace platform
