#pragma once
// The sum packets of the font downloads: DD CC BB AA, the packet index (32
// bits), the payload length (16 bits), the payload padded to the pack size,
// and the 16-bit byte sum of all bytes before it (little-endian throughout).
// The printer answers each with 12 bytes: the packet's first 8 bytes, a
// status (00 00 accepted) and the byte sum of those 10 bytes.
//
// SumPackTransfer sends a file packet by packet on an open port, one step at
// a time: a step sends a packet, waits one slice of the pause after it (up to
// 100 ms), reads its answer, or makes one re-send. A packet the printer does
// not answer at all is re-sent (the connection made again and the waiting
// input dropped first) up to three times; then the transfer fails.
#include "Bytes.h"
#include "FileHelpers.h"
#include "PackTransfer.h"

#include <cstdint>
#include <span>
#include <utility>

inline constexpr int kSumPackHeadSize = 10;
inline constexpr int kSumPackAckSize = 12;
inline constexpr int kSumPackMaxSize = 65535;

// Packet `index` of a file: its payload (the file's bytes from index *
// packSize, at most packSize of them) padded with the padding byte to
// packSize (from 1 to 65535).
BArr BuildSumPack(int index, std::span<const std::uint8_t> payload, int packSize, std::uint8_t padding);

enum class SumPackAnswer { Accepted, None, Short, WrongEcho, Refused, BadSum };
// An answer to the packet: whatever came, at most its first 12 bytes count.
SumPackAnswer DecodeSumPackAck(std::span<const std::uint8_t> packet, std::span<const std::uint8_t> answer);

struct SumPackPlan {
    PacketFile file;
    int packSize = 1024;
    std::uint8_t padding = 0x00;
    int firstPauseMs = 50; // after packet 0 (and its re-sends)
    int pauseMs = 50;      // after every other packet
};
// FileUnreadable: the file could not be read on (it was cut short meanwhile).
enum class SumPackFailure { None, SendFailed, BadAnswer, BadSum, Unanswered, OpenFailed, FileUnreadable };

class SumPackTransfer : public PacketTransfer<SumPackPlan, SumPackFailure> {
public:
    using Plan = SumPackPlan;
    using Failure = SumPackFailure;

    // The plan's pack size is brought into the packet's range first, so the
    // packets, their count and the progress all go by the size sent.
    SumPackTransfer(PortSession& port, Plan plan) : PacketTransfer(port, Fitted(std::move(plan))) {}

    State step() override;

    static constexpr int kReadsPerAnswer = 5;
    static constexpr int kReadDelayMs = 150;
    static constexpr int kPauseSliceMs = 100;
    static constexpr int kMaxResends = 3;

private:
    enum class Phase { Send, Pause, Read, Resend };

    static Plan Fitted(Plan plan);

    State sendPacket();
    State pause();
    State readAnswer();
    State resend();
    void startPause();

    Phase phase_ = Phase::Send;
    int pauseLeftMs_ = 0;
    int resends_ = 0;
};
