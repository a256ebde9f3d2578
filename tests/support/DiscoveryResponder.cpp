/*
 * Serves a loopback UDP socket from one background thread, which stores each datagram and sends
 * the echo and the replies from that same socket. start() opens the socket before it launches the
 * thread, and stop() joins the thread before it closes the socket. The mutex guards the recorded
 * requests and the reply settings, so these can be changed while the thread runs. The descriptor
 * is outside the mutex and relies on that start and stop order instead.
 */
#include "DiscoveryResponder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

// How often the receive loop looks at the stop flag.
constexpr int kPollMs = 20;

} // namespace

DiscoveryResponder::~DiscoveryResponder() {
    stop();
}

int DiscoveryResponder::start(int port) {
    stop();
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    socklen_t length = sizeof(address);
    // With port 0 the system picks the port at bind, so getsockname has to read the real one back.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd_);
        fd_ = -1;
        return 0;
    }
    port_ = ntohs(address.sin_port);
    // Must be cleared before the thread starts, since stop() above has set it and run() would
    // return at once.
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return port_;
}

void DiscoveryResponder::stop() {
    stopping_ = true;
    // The join comes before the close because run() still polls and reads the descriptor until it
    // sees the flag.
    if (thread_.joinable())
        thread_.join();
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void DiscoveryResponder::answerTo(const std::string& host, int port) {
    std::lock_guard lock(mutex_);
    answerHost_ = host;
    answerPort_ = port;
}

void DiscoveryResponder::setEcho(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
}

void DiscoveryResponder::setReplies(std::vector<BArr> replies) {
    std::lock_guard lock(mutex_);
    replies_ = std::move(replies);
}

std::vector<BArr> DiscoveryResponder::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t DiscoveryResponder::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

bool DiscoveryResponder::waitForRequests(std::size_t count, int timeoutMs) const {
    std::unique_lock lock(mutex_);
    // The predicate is checked first, so requests that came before the call count too. The result
    // is false if the time runs out with too few.
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return requests_.size() >= count; });
}

BArr DiscoveryResponder::Reply(const std::vector<std::string>& fields, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += (i ? separator : std::string()) + fields[i];
    return BArr(text.begin(), text.end());
}

// The caller must hold the mutex, because the answer address is read here without locking. A host
// that is not valid IPv4 text means nothing is sent.
void DiscoveryResponder::sendTo(const BArr& bytes) const {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(answerPort_));
    if (::inet_pton(AF_INET, answerHost_.c_str(), &address.sin_addr) != 1)
        return;
    ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address),
             sizeof(address));
}

void DiscoveryResponder::run() {
    std::vector<std::uint8_t> buffer(65536);
    while (!stopping_) {
        pollfd entry{fd_, POLLIN, 0};
        // A timeout or an error leads back to the stop flag, so an idle thread notices stop()
        // within about 20 ms.
        if (::poll(&entry, 1, kPollMs) <= 0)
            continue;
        const ssize_t got = ::recv(fd_, buffer.data(), buffer.size(), 0);
        // Zero is not an error here: an empty datagram is recorded as an empty request.
        if (got < 0)
            continue;
        const BArr request(buffer.begin(), buffer.begin() + got);
        // Held until the replies are out, so a test woken by waitForRequests() knows that the
        // sends for that request have been attempted.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        if (echo_)
            sendTo(request);
        for (const BArr& reply : replies_)
            sendTo(reply);
        changed_.notify_all();
    }
}
