#pragma once
// What the packet transfers of the download dialogs share: a transfer is
// worked one step at a time (one send, one read pass, one slice of a wait, one
// recovery attempt), so the window, or a worker's cancel flag, acts between
// steps; and its progress is counted in bytes.
#include "Bytes.h"
#include "PortSession.h"

#include <cstdint>
#include <limits>
#include <span>
#include <utility>

// The port of a download: the library the dispatch names when it first
// opens, or the ESC/POS library whatever is selected; "already open" counts
// as open, every result (the close's too) goes to gLastSdkResult, and the
// dialog words a failed open. The first open is the window's, so a worker's
// reopen reaches the same library and port without reading a global.
inline constexpr PortSession::Rule kPackPort{.report = PortSession::Report::None,
                                             .results = PortSession::Results::TrafficAndClose};
inline constexpr PortSession::Rule kEscPackPort{.route = PortSession::Route::Esc,
                                                .report = PortSession::Report::None,
                                                .results = PortSession::Results::TrafficAndClose};

// Files the transfers refuse: their length and offsets travel in 32 bits.
inline constexpr std::int64_t kMaxPackFileBytes = std::numeric_limits<std::int32_t>::max();

// Kilobytes, a remainder counting as one more.
int KiloBytesUp(std::int64_t bytes);

// The bar in bytes and the kilobytes of the progress text. An empty file goes
// out as one packet: its bar runs from 0 to 1, never without a maximum.
struct TransferProgress {
    int value = 0;
    int maximum = 1;
    int fileKB = 0;
    int kbSent = 0;
};
TransferProgress ByteProgress(std::int64_t bytesSent, std::int64_t totalBytes, bool allSent);

// The pack size a printer answered: exactly 4 bytes, little-endian, from 1 to
// maxSize; anything else gives the fallback.
int PackSizeFromAnswer(std::span<const std::uint8_t> answer, int maxSize, int fallback);

// Packets for a file: whole packets plus one for a remainder; an empty file is one packet.
int PacketCount(std::int64_t totalBytes, int packSize);

class PackTransfer {
public:
    enum class State { Running, Succeeded, Failed };
    virtual ~PackTransfer() = default;
    // One step; Running until the last packet was accepted or the transfer failed.
    virtual State step() = 0;
    virtual TransferProgress progress() const = 0;
};

// A file of the plan (`file`, cut in packets of `packSize`, each read as it
// goes out) sent packet by packet on a port that must be open: the port is closed when the
// transfer fails and left open when it succeeds (the caller may still send).
// Failure is the engine's enum, None when nothing failed.
template <typename Plan, typename Failure> class PacketTransfer : public PackTransfer {
public:
    TransferProgress progress() const override {
        return ByteProgress(static_cast<std::int64_t>(packetsSent_) * plan_.packSize,
                            static_cast<std::int64_t>(plan_.file.size()), packetsSent_ >= packetCount_);
    }
    Failure failure() const { return failure_; }
    // The port library's code of the open or write that ended the transfer;
    // 0 when it ended for another cause.
    int portResult() const { return portResult_; }
    int packetCount() const { return packetCount_; }
    // Packets sent so far (a packet counts once it first went out).
    int packetsSent() const { return packetsSent_; }

protected:
    PacketTransfer(PortSession& port, Plan plan)
        : port_(port), plan_(std::move(plan)),
          packetCount_(PacketCount(static_cast<std::int64_t>(plan_.file.size()), plan_.packSize)) {}

    // Where in the file the next packet starts.
    std::int64_t nextOffset() const { return static_cast<std::int64_t>(packetsSent_) * plan_.packSize; }
    // The part of the file the next packet carries, into payload_; false when
    // the file cannot be read on.
    bool readNextPayload() {
        return plan_.file.read(nextOffset(), static_cast<std::size_t>(plan_.packSize), payload_);
    }

    State fail(Failure failure, int portResult = 0) {
        failure_ = failure;
        portResult_ = portResult;
        port_.close();
        return State::Failed;
    }

    PortSession& port_;
    const Plan plan_;
    const int packetCount_;
    int packetsSent_ = 0;
    BArr payload_; // the part of the file the packet in flight carries
    BArr packet_;  // the packet in flight, kept for a re-send

private:
    Failure failure_ = Failure::None;
    int portResult_ = 0;
};
