#pragma once
// The CRC packets of the firmware and font updates. Each packet is a V1 do
// command (ESC FS "& V1 do "verb"" CR LF) followed by the offset, the payload
// length and the CRC-32 of the payload (32 bits each, little-endian) and the
// payload; the printer answers each with 8 bytes: 1B 1C 26, four bytes of its
// own and a status byte, 0 for accepted.
//
// CrcPackTransfer sends a file packet by packet on an open port, one step at
// a time: a step sends a packet (and makes the pause after it), reads the
// answer for one pass, or makes one recovery attempt. At most one packet is
// unanswered at any time.
#include "Bytes.h"
#include "FileHelpers.h"
#include "PackTransfer.h"

#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <utility>

inline constexpr int kCrcPackAckSize = 8;
inline constexpr int kCrcPackDefaultSize = 4096;
inline constexpr int kCrcPackMaxSize = 1 << 20;

// The packet carrying the payload, the file's bytes from offset.
BArr BuildCrcPack(const std::string& verb, std::int64_t offset, std::span<const std::uint8_t> payload);

enum class CrcPackAnswer { Accepted, Short, WrongHead, Refused };
// The answer as assembled so far (at most its first 8 bytes count).
CrcPackAnswer DecodeCrcPackAck(std::span<const std::uint8_t> answer);

struct CrcPackPlan {
    std::string verb;
    PacketFile file;
    int packSize = kCrcPackDefaultSize;
    int pauseMs = 50;      // after each packet
    bool recovery = false; // reopen and re-send when a send fails or an answer stays out
};
// FileUnreadable: the file could not be read on (it was cut short meanwhile).
enum class CrcPackFailure { None, SendFailed, BadAnswer, OpenFailed, FileUnreadable };

class CrcPackTransfer : public PacketTransfer<CrcPackPlan, CrcPackFailure> {
public:
    using Plan = CrcPackPlan;
    using Failure = CrcPackFailure;

    CrcPackTransfer(PortSession& port, Plan plan) : PacketTransfer(port, std::move(plan)) {}

    State step() override;

    // "[1]" after a failed send, "[2]" after a missing answer, when the
    // failure came in a recovery; else empty.
    QString failureTag() const { return failureTag_; }

    // Waits and bounds of the answer read and of the recovery.
    static constexpr int kReadPasses = 100;
    static constexpr int kReadsPerPass = 5;
    static constexpr int kReadDelayMs = 150;
    static constexpr int kPassGapMs = 100;
    static constexpr int kRecoveryAttempts = 3;
    static constexpr int kRecoveryGapMs = 1000;

private:
    enum class Phase { Send, ReadPass, Recover };
    enum class Recovery { AfterSend = 1, AfterSilence = 2 };

    State sendPacket();
    State afterSend();
    State readPass();
    State check();
    State recover();
    void startRecovery(Recovery kind);
    State fail(Failure failure, int portResult = 0);

    Phase phase_ = Phase::Send;
    BArr answer_;
    int passes_ = 0;
    bool mayRecover_ = false;
    Recovery recovery_ = Recovery::AfterSend;
    int attempt_ = 0;
    QString failureTag_;
};
