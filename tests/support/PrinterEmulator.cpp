/*
 * Runs a fake printer on one background thread behind a TCP socket or a pseudo-terminal. Each
 * round of run() honours stop and close requests, writes replies that are due, polls, then accepts
 * or reads. readPeer() hands a chunk to the responder, whose replies pass through queueReply()
 * into outgoing_ and leave through flushDue(). Calls that need the loop's attention change state
 * under mutex_ and then write to a pipe that interrupts the poll; waiting callers learn of
 * progress through changed_.
 */
#include "PrinterEmulator.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kReadChunk = 64 * 1024;

// Storing -1 makes a second close a no-op, which matters because stop() may run by hand and again
// from the destructor.
void closeFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Without raw mode the terminal would echo input and translate control bytes such as CR and LF,
// altering binary data.
bool makeRaw(int fd) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    ::cfmakeraw(&tio);
    return ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

// On a match, endOfMatch is the offset just past it: BC in ABCD is found at 1, giving 1 + 2 = 3.
bool contains(const BArr& haystack, const BArr& needle, std::size_t& endOfMatch) {
    const auto at = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end());
    if (at == haystack.end())
        return false;
    endOfMatch = static_cast<std::size_t>(at - haystack.begin()) + needle.size();
    return true;
}

} // namespace

// ---- ScriptedResponder ----

void ScriptedResponder::addReply(BArr trigger, BArr reply) {
    std::lock_guard lock(mutex_);
    rules_.push_back({std::move(trigger), std::move(reply)});
}

// Bytes gather in seen_ across calls, so a trigger split over two chunks still matches. One chunk
// can fire several rules: with the trigger B followed by an empty one, ABCD fires the first, which
// consumes AB, and CD then fires the second.
std::vector<BArr> ScriptedResponder::onReceive(const BArr& chunk, const PrinterEmulator&) {
    std::lock_guard lock(mutex_);
    seen_.insert(seen_.end(), chunk.begin(), chunk.end());
    std::vector<BArr> replies;
    while (!rules_.empty()) {
        const Rule& rule = rules_.front();
        std::size_t end = 0;
        if (rule.trigger.empty()) {
            if (seen_.empty())
                break;
            end = seen_.size();
        } else if (!contains(seen_, rule.trigger, end)) {
            break;
        }
        seen_.erase(seen_.begin(), seen_.begin() + static_cast<std::ptrdiff_t>(end));
        // Copied before pop_front() destroys the rule that the reference points to.
        replies.push_back(rule.reply);
        rules_.pop_front();
    }
    return replies;
}

std::size_t ScriptedResponder::pending() const {
    std::lock_guard lock(mutex_);
    return rules_.size();
}

// ---- PrinterEmulator ----

PrinterEmulator::PrinterEmulator() {
    int fds[2];
    // Non-blocking at both ends: wake() must not stall on a full pipe, and the drain loop in run()
    // has to end once the pipe is empty. If this fails, wakeRead_ stays -1 and both start methods
    // refuse.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead_ = fds[0];
        wakeWrite_ = fds[1];
    }
}

PrinterEmulator::~PrinterEmulator() {
    stop();
    closeFd(wakeRead_);
    closeFd(wakeWrite_);
}

void PrinterEmulator::setResponder(Responder* responder) {
    std::lock_guard lock(mutex_);
    responder_ = responder;
}

void PrinterEmulator::setFaults(const EmulatorFaults& faults) {
    {
        std::lock_guard lock(mutex_);
        faults_ = faults;
    }
    wake(); // a peer left unread is read again
}

EmulatorFaults PrinterEmulator::faults() const {
    std::lock_guard lock(mutex_);
    return faults_;
}

int PrinterEmulator::startTcp(int port) {
    if (thread_.joinable() || wakeRead_ < 0)
        return 0;
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0)
        return 0;
    const int on = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    socklen_t length = sizeof address;
    // When port is 0 the kernel picks one in bind(), and getsockname() writes it back into the
    // same struct.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 4) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        closeFd(listenFd_);
        return 0;
    }
    tcpPort_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { run(); });
    return tcpPort_;
}

std::string PrinterEmulator::startPty() {
    if (thread_.joinable() || wakeRead_ < 0)
        return {};
    // The terminal side can be opened only after grantpt() and unlockpt(), hence the chained
    // order. A failure at any step leaves ptySlave_ at -1.
    ptyMaster_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    const char* name = ptyMaster_ >= 0 && ::grantpt(ptyMaster_) == 0 && ::unlockpt(ptyMaster_) == 0
                           ? ::ptsname(ptyMaster_)
                           : nullptr;
    if (name)
        ptySlave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (ptySlave_ < 0 || !makeRaw(ptySlave_)) {
        closeFd(ptySlave_);
        closeFd(ptyMaster_);
        return {};
    }
    ptyPath_ = name;
    // A terminal has no accept step, so onConnect() is called here, on the caller's thread. The
    // emulator's thread does not exist yet, so the call cannot overlap with onReceive().
    if (responder_)
        responder_->onConnect();
    thread_ = std::thread([this] { run(); });
    return ptyPath_;
}

// The flag is set before the wake so that the roused loop finds it. Descriptors are closed only
// after the join, because the thread uses them without the lock.
void PrinterEmulator::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    if (thread_.joinable())
        thread_.join();
    closeFds();
}

void PrinterEmulator::closeFds() {
    closeFd(connFd_);
    closeFd(listenFd_);
    closeFd(ptySlave_);
    closeFd(ptyMaster_);
}

// The byte stays in the pipe until run() drains it, so a wake sent between the loop's checks and
// its poll() still ends that poll. A write refused by a full pipe loses nothing, as unread bytes
// already wait there.
void PrinterEmulator::wake() {
    if (wakeWrite_ >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(wakeWrite_, &byte, 1);
    }
}

void PrinterEmulator::send(const BArr& bytes) {
    queueReply(bytes);
    wake();
}

void PrinterEmulator::closeConnection() {
    {
        std::lock_guard lock(mutex_);
        // Only a request: the loop's thread does the closing, as it may be using the descriptor
        // right now.
        closeRequested_ = true;
    }
    wake();
}

std::vector<ReceivedChunk> PrinterEmulator::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

BArr PrinterEmulator::receivedBytes() const {
    std::lock_guard lock(mutex_);
    BArr all;
    all.reserve(receivedCount_);
    for (const auto& chunk : received_)
        all.insert(all.end(), chunk.bytes.begin(), chunk.bytes.end());
    return all;
}

std::size_t PrinterEmulator::receivedCount() const {
    std::lock_guard lock(mutex_);
    return receivedCount_;
}

void PrinterEmulator::clearReceived() {
    std::lock_guard lock(mutex_);
    received_.clear();
    receivedCount_ = 0;
}

int PrinterEmulator::connectionCount() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

bool PrinterEmulator::connected() const {
    std::lock_guard lock(mutex_);
    return connFd_ >= 0 || ptyMaster_ >= 0;
}

bool PrinterEmulator::waitUntilDisconnected(int timeoutMs) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return connFd_ < 0 && ptyMaster_ < 0; });
}

bool PrinterEmulator::waitForBytes(std::size_t count, int timeoutMs) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return receivedCount_ >= count; });
}

bool PrinterEmulator::waitForConnections(int count, int timeoutMs) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                             [&] { return connections_ >= count; });
}

bool PrinterEmulator::waitForSent(int timeoutMs) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return outgoing_.empty(); });
}

bool PrinterEmulator::waitUntilAnswered(int timeoutMs) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return answered(); });
}

bool PrinterEmulator::answered() const {
    // Unfinished work can sit in readPeer(), in outgoing_, or in the kernel's receive buffer,
    // which FIONREAD counts. Without reading_ there would be a gap where a chunk has left the
    // buffer but its replies are not queued yet. No peer, or a failing ioctl, counts as answered.
    if (reading_ || !outgoing_.empty())
        return false;
    const int peer = connFd_ >= 0 ? connFd_ : ptyMaster_;
    int unread = 0;
    return peer < 0 || ::ioctl(peer, FIONREAD, &unread) != 0 || unread == 0;
}

void PrinterEmulator::queueReply(BArr bytes) {
    std::lock_guard lock(mutex_);
    if (faults_.silent || bytes.empty())
        return;
    if (faults_.corrupt)
        for (auto& byte : bytes)
            byte = static_cast<std::uint8_t>(byte ^ 0xFF);
    // A reply is never due before the last piece already queued, so order holds even if the delay
    // was lowered in between.
    auto due = SteadyClock::now() + std::chrono::milliseconds(faults_.replyDelayMs);
    if (!outgoing_.empty())
        due = std::max(due, outgoing_.back().due);
    // The first piece may have a size of its own; the rest goes in pieces of
    // splitChunk bytes, or whole.
    std::size_t piece = faults_.splitFirst > 0 ? static_cast<std::size_t>(faults_.splitFirst)
                                               : static_cast<std::size_t>(std::max(faults_.splitChunk, 0));
    // With splitFirst 1, splitChunk 4 and splitGapMs 20, ten bytes leave as 1, 4, 4 and 1, due 0,
    // 20, 40 and 60 ms after the first due time. A piece size of 0 means the whole rest.
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t take = piece > 0 ? std::min(piece, bytes.size() - at) : bytes.size() - at;
        const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(at);
        outgoing_.push_back({due, BArr(begin, begin + static_cast<std::ptrdiff_t>(take))});
        at += take;
        due += std::chrono::milliseconds(faults_.splitGapMs);
        piece = static_cast<std::size_t>(std::max(faults_.splitChunk, 0));
    }
}

int PrinterEmulator::pollTimeoutMs() const {
    std::lock_guard lock(mutex_);
    if (outgoing_.empty() || (connFd_ < 0 && ptyMaster_ < 0))
        return -1; // replies wait for a peer
    // Rounded up, because with 0.4 ms left a timeout of 0 would make the loop spin until the piece
    // is due. A time already past clamps to 0.
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(outgoing_.front().due - SteadyClock::now());
    return static_cast<int>(std::clamp<long long>(wait.count(), 0, INT_MAX));
}

void PrinterEmulator::run() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
        }
        bool closeNow = false;
        {
            std::lock_guard lock(mutex_);
            closeNow = std::exchange(closeRequested_, false);
        }
        if (closeNow)
            dropConnection();
        flushDue();

        // Index 0 is the wake pipe; index 1, if present, is the peer or the listener. The listener
        // is polled only without a peer, so further TCP clients wait in the backlog. With
        // stopReading the peer is left out, so its closing goes unnoticed too.
        std::vector<pollfd> fds{{wakeRead_, POLLIN, 0}};
        const int peer = connFd_ >= 0 ? connFd_ : ptyMaster_;
        if (peer >= 0) {
            if (!faults().stopReading)
                fds.push_back({peer, POLLIN, 0});
        } else if (listenFd_ >= 0)
            fds.push_back({listenFd_, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), pollTimeoutMs()) < 0 && errno != EINTR)
            return;
        if (fds[0].revents) {
            char drain[64];
            while (::read(wakeRead_, drain, sizeof drain) > 0) {
            }
        }
        if (fds.size() > 1 && fds[1].revents) {
            if (fds[1].fd == listenFd_)
                acceptPeer();
            else
                readPeer(fds[1].fd);
        }
    }
}

void PrinterEmulator::acceptPeer() {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    Responder* responder = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (faults_.refuseConnections) {
            ::close(fd);
            return;
        }
        // Keeps the kernel from merging small writes, which could undo the split switches.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        connFd_ = fd;
        ++connections_;
        // Fetched under the lock but called after its release, as in readPeer(), because the
        // emulator's getters take the same lock.
        responder = responder_;
    }
    changed_.notify_all();
    if (responder)
        responder->onConnect();
}

void PrinterEmulator::readPeer(int fd) {
    {
        std::lock_guard lock(mutex_);
        reading_ = true;
    }
    // Replies are queued before the chunk counts as answered.
    const auto answeredNow = [this] {
        {
            std::lock_guard lock(mutex_);
            reading_ = false;
        }
        changed_.notify_all();
    };
    BArr chunk(kReadChunk);
    const auto count = ::read(fd, chunk.data(), chunk.size());
    if (count <= 0) {
        if (count == 0 || (errno != EINTR && errno != EAGAIN))
            dropConnection();
        answeredNow();
        return;
    }
    chunk.resize(static_cast<std::size_t>(count));
    const auto arrival = SteadyClock::now();
    Responder* responder = nullptr;
    {
        std::lock_guard lock(mutex_);
        responder = responder_;
    }
    // The printer acts on a chunk before the chunk shows in the record, so a
    // test that waited for bytes also sees what the printer made of them.
    std::vector<BArr> replies;
    if (responder)
        replies = responder->onReceive(chunk, *this);
    bool closeNow = false;
    {
        std::lock_guard lock(mutex_);
        received_.push_back({arrival, chunk});
        receivedCount_ += chunk.size();
        // The count runs on across connections until clearReceived(). With closeAfterBytes 10, two
        // chunks of 6 reach 12 and close the connection; the second chunk is recorded whole but
        // its replies are discarded. A terminal has no connFd_ and carries on.
        closeNow = faults_.closeAfterBytes >= 0 &&
                   receivedCount_ >= static_cast<std::size_t>(faults_.closeAfterBytes);
    }
    if (closeNow && connFd_ >= 0) {
        changed_.notify_all();
        dropConnection();
        answeredNow();
        return;
    }
    for (auto& reply : replies)
        queueReply(std::move(reply));
    answeredNow();
}

// A piece leaves the queue once it is written, so that a test waiting for
// the replies to go out finds them on their way to the peer.
void PrinterEmulator::flushDue() {
    for (;;) {
        BArr bytes;
        {
            std::lock_guard lock(mutex_);
            if (outgoing_.empty() || outgoing_.front().due > SteadyClock::now() ||
                (connFd_ < 0 && ptyMaster_ < 0))
                break;
            // Copied so that the write, which may block, runs without the lock. Other threads may
            // append meanwhile, but only this thread removes pieces, so the pop below hits the
            // same element.
            bytes = outgoing_.front().bytes;
        }
        writeAll(bytes);
        {
            std::lock_guard lock(mutex_);
            if (!outgoing_.empty())
                outgoing_.pop_front();
        }
    }
    changed_.notify_all();
}

void PrinterEmulator::writeAll(const BArr& bytes) {
    const int fd = connFd_ >= 0 ? connFd_ : ptyMaster_;
    std::size_t done = 0;
    // One call may take only part of the data. MSG_NOSIGNAL turns a write to a closed socket into
    // an error instead of a SIGPIPE that could end the test process. On an error the rest of the
    // piece is given up.
    while (done < bytes.size()) {
        const auto count = fd == connFd_ ? ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL)
                                         : ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return;
        done += static_cast<std::size_t>(count);
    }
}

void PrinterEmulator::dropConnection() {
    {
        std::lock_guard lock(mutex_);
        // Leftover replies must not reach the next peer. The descriptor is closed under the lock
        // because other threads look at connFd_ through connected() and answered(). On a terminal
        // only the queue is cleared.
        outgoing_.clear();
        closeFd(connFd_);
    }
    changed_.notify_all();
}
