/*
 * Opens a TCP connection to an IPv4 address with a bounded wait, then moves bytes over it through
 * the FdIo helpers. The methods share the one descriptor in fd_: open sets it, write and readSome
 * use it, and close, which the destructor also runs, hands it to FdClose.
 */
#include "NetTransport.h"

#include "FdIo.h"
#include "PortResult.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace platform {

PortReason ConnectErrorReason(int error) {
    switch (error) {
    case ECONNREFUSED:
        return PortReason::Refused;
    case EACCES:
    case EPERM:
        return PortReason::Permission;
    default: // ETIMEDOUT (no answer in time), EHOSTUNREACH, ENETUNREACH ...
        return PortReason::Unreachable;
    }
}

int NetTransport::open() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    // Only a numeric address passes; a host name is answered with -1, as no lookup is made.
    if (::inet_pton(AF_INET, host_.c_str(), &address.sin_addr) != 1)
        return kPortBadSetting;
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return PortFailure(kPortConnectFailed, ConnectErrorReason(errno));
    int error = 0;
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = errno;
        if (error == EINPROGRESS) {
            socklen_t length = sizeof error;
            // Set before the wait, so a connection still pending when it ends counts as timed out;
            // otherwise SO_ERROR overwrites it with the outcome, 0 once connected.
            error = ETIMEDOUT;
            if (FdWait(fd_, POLLOUT, kConnectTimeoutMs))
                ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length);
        }
    }
    if (error != 0) {
        FdClose(fd_);
        return PortFailure(kPortConnectFailed, ConnectErrorReason(error));
    }
    // Small writes go out at once instead of waiting to be merged.
    const int on = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return kPortOk;
}

void NetTransport::close() {
    FdClose(fd_);
}

int NetTransport::write(const std::uint8_t* data, std::size_t size) {
    return FdWriteAll(fd_, FdKind::Socket, data, size, writeStallMs_);
}

int NetTransport::readSome(std::uint8_t* buffer, std::size_t capacity, int waitMs) {
    return FdReadSome(fd_, FdKind::Socket, buffer, capacity, waitMs);
}

} // namespace platform
