/*
 * Opens a character device for writing alone and sends bytes to it through the FdIo helpers; open
 * passes on the code of the path check, or one made from errno.
 */
#include "ParallelTransport.h"

#include "FdIo.h"
#include "PortResult.h"
#include "PortSetting.h"

#include <cerrno>
#include <fcntl.h>

namespace platform {

int ParallelTransport::open() {
    std::string path;
    if (const int checked = ResolveCharDevice(device_, path); checked != kPortOk)
        return checked;
    fd_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    return fd_ < 0 ? DeviceOpenError(errno) : kPortOk;
}

void ParallelTransport::close() {
    FdClose(fd_);
}

int ParallelTransport::write(const std::uint8_t* data, std::size_t size) {
    return FdWriteAll(fd_, FdKind::Device, data, size, kWriteStallMs);
}

} // namespace platform
