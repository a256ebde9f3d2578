// A printer that never takes the connection: the open gives up after its
// connect time-out with "connect failed" instead of hanging the caller.
#include "PortLibraryTestUtil.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace platform;

namespace {

// A loopback socket that listens with the smallest queue and never accepts.
class SilentListener {
public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd_, 0) == 0 && ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(NetConnectTimeOut, APeerThatNeverTakesTheConnectionIsConnectFailed) {
    SilentListener listener;
    ASSERT_NE(listener.port(), 0);
    const QString setting = QString("NET,127.0.0.1,%1").arg(listener.port());
    // The first connection fills the queue of the listener that never
    // accepts; the kernel then drops the handshake of the next one.
    LibraryWithPrinter first;
    ASSERT_EQ(first.library.PortOpen(first.handle, setting), kPortOk);

    LibraryWithPrinter second;
    EXPECT_EQ(second.library.PortOpen(second.handle, setting), kPortConnectFailed);
    EXPECT_EQ(second.write(bytesOf("x")), kPortNotOpen) << "nothing half-open is left behind";
}

} // namespace
