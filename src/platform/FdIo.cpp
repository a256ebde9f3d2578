/*
 * Moves bytes over a descriptor and turns errno values into port results. Writing tries the call
 * first and waits only when the descriptor takes no more, while reading waits first and then
 * reads; both wait through FdWait. Calls interrupted by a signal are repeated. Failed writes and
 * opens go through PortFailure with a reason, and a failed read returns its bare code.
 */
#include "FdIo.h"

#include "Clock.h"
#include "PortResult.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

// The errno of a failed write as its reason: the connection or device gone,
// or no known cause.
PortReason WriteErrorReason(int error) {
    switch (error) {
    case EPIPE:
    case ECONNRESET:
    case ENOTCONN:
    case EIO:
    case ENODEV:
    case ENXIO:
        return PortReason::ConnectionLost;
    default:
        return PortReason::WriteFailed;
    }
}

} // namespace

bool FdWait(int fd, short events, int waitMs, short* revents) {
    // An absolute deadline keeps signals from stretching the wait: with waitMs 500 and an
    // interruption after 200 ms, the next poll gets 300. A negative waitMs counts as 0, a check
    // without waiting.
    const std::uint64_t deadline = systemClock().nowMs() + static_cast<std::uint64_t>(std::max(waitMs, 0));
    for (;;) {
        const std::uint64_t now = systemClock().nowMs();
        const int left = now >= deadline ? 0 : static_cast<int>(deadline - now);
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, left);
        // poll also reports POLLERR, POLLHUP and POLLNVAL unasked, so true can mean a broken
        // descriptor; FdWriteAll looks at revents for that.
        if (ready > 0) {
            if (revents)
                *revents = entry.revents;
            return true;
        }
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

int FdWriteAll(int fd, FdKind kind, const std::uint8_t* data, std::size_t size, int stallMs) {
    std::size_t done = 0;
    while (done < size) {
        // MSG_NOSIGNAL makes a send to a closed peer fail with EPIPE instead of raising SIGPIPE,
        // which by default ends the process.
        const ssize_t count = kind == FdKind::Socket ? ::send(fd, data + done, size - done, MSG_NOSIGNAL)
                                                     : ::write(fd, data + done, size - done);
        if (count > 0) {
            done += static_cast<std::size_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            short revents = 0;
            // Each wait gets the full stallMs again, so slow but steady progress does not time
            // out.
            if (!FdWait(fd, POLLOUT, stallMs, &revents))
                return PortFailure(kPortWriteFailed, PortReason::WriteStalled);
            if (!(revents & (POLLERR | POLLNVAL)))
                continue;
        }
        return PortFailure(kPortWriteFailed, WriteErrorReason(count < 0 ? errno : 0));
    }
    return kPortOk;
}

int FdReadSome(int fd, FdKind kind, std::uint8_t* buffer, std::size_t capacity, int waitMs) {
    // recv with no room would return 0, which below counts as a socket's end of stream.
    if (capacity == 0)
        return 0;
    if (!FdWait(fd, POLLIN, waitMs))
        return 0;
    for (;;) {
        const ssize_t count =
            kind == FdKind::Socket ? ::recv(fd, buffer, capacity, 0) : ::read(fd, buffer, capacity);
        if (count > 0)
            return static_cast<int>(count);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return 0;
        // A terminal in raw mode reads 0 when nothing is there; only a socket
        // means the end of the stream by it.
        if (count == 0 && kind == FdKind::Device)
            return 0;
        return kPortReadFailed;
    }
}

int DeviceOpenError(int error) {
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return PortFailure(kPortNotFound, PortReason::NotFound);
    case EBUSY:
        return PortFailure(kPortBusy, PortReason::Busy);
    case EACCES:
    case EPERM:
        // Shares its code with a busy device; only the recorded reason tells the two apart.
        return PortFailure(kPortBusy, PortReason::Permission);
    default:
        return PortFailure(kPortBadSetting, PortReason::BadSetting);
    }
}

void FdClose(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace platform
