#pragma once
// A printer on the network: one TCP connection to address and port.
#include "PortResult.h"
#include "Transport.h"

#include <string>

namespace platform {

// The errno of a failed connect as its reason: refused by the peer, not
// allowed here, or the peer not reached in time.
PortReason ConnectErrorReason(int error);

class NetTransport : public Transport {
public:
    // A write fails when the printer takes no byte for writeStallMs.
    NetTransport(std::string host, int port, int writeStallMs = kWriteStallMs)
        : host_(std::move(host)), port_(port), writeStallMs_(writeStallMs) {}
    ~NetTransport() override { close(); }

    int open() override;
    void close() override;
    int write(const std::uint8_t* data, std::size_t size) override;
    int readSome(std::uint8_t* buffer, std::size_t capacity, int waitMs) override;
    int defaultReadTimeoutMs() const override { return 150; }

    static constexpr int kConnectTimeoutMs = 3000;
    static constexpr int kWriteStallMs = 10000;

private:
    std::string host_;
    int port_;
    int writeStallMs_;
    int fd_ = -1;
};

} // namespace platform
