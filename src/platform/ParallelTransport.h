#pragma once
// A printer on a parallel port: the lp device, written only; reads bring
// nothing.
#include "Transport.h"

#include <string>

namespace platform {

class ParallelTransport : public Transport {
public:
    explicit ParallelTransport(std::string device) : device_(std::move(device)) {}
    ~ParallelTransport() override { close(); }

    int open() override;
    void close() override;
    int write(const std::uint8_t* data, std::size_t size) override;
    int readSome(std::uint8_t*, std::size_t, int) override { return 0; }

    static constexpr int kWriteStallMs = 10000;

private:
    std::string device_;
    int fd_ = -1;
};

} // namespace platform
