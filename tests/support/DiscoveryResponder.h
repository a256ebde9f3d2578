#pragma once
// The printers of a network segment as the finder sees them: a UDP socket on
// loopback that receives discovery requests, records them and answers each
// with the configured replies, sent to a chosen address and port (the
// finder's listener). It can also send each request back first, as a real
// broadcast comes back to the computer that sent it.
#include "Bytes.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class DiscoveryResponder {
public:
    DiscoveryResponder() = default;
    ~DiscoveryResponder();
    DiscoveryResponder(const DiscoveryResponder&) = delete;
    DiscoveryResponder& operator=(const DiscoveryResponder&) = delete;

    // Listens on 127.0.0.1 (port 0: any free port); returns the port, or 0
    // when the socket could not be set up.
    int start(int port = 0);
    void stop();
    int port() const { return port_; }

    // Where echoes and replies go (IPv4 text and UDP port).
    void answerTo(const std::string& host, int port);
    // Each request is sent back first, unchanged.
    void setEcho(bool echo);
    // Sent after each request, in order, one datagram each.
    void setReplies(std::vector<BArr> replies);

    std::vector<BArr> requests() const;
    std::size_t requestCount() const;
    // Waits (real time, at most timeoutMs) until count requests came.
    bool waitForRequests(std::size_t count, int timeoutMs = 5000) const;

    // A reply of the given fields joined by the separator ("," or "\r\n").
    static BArr Reply(const std::vector<std::string>& fields, const std::string& separator = ",");

private:
    void run();
    void sendTo(const BArr& bytes) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<BArr> requests_;
    std::vector<BArr> replies_;
    bool echo_ = false;
    std::string answerHost_ = "127.0.0.1";
    int answerPort_ = 0;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
