/*
 * Builds checksummed packets, judges their answers and runs the transfer as a state machine. A
 * packet is sent, its answer is gathered over several passes, and an accepted answer leads to the
 * next packet or to success. With recovery enabled, a failed send or a missing answer leads to
 * reopening the port and sending the kept packet_ again. The caller repeats step() while it
 * returns Running.
 */
#include "CrcPack.h"

#include "Checksums.h"
#include "Waits.h"

#include <algorithm>

namespace {

void AppendU32(BArr& bytes, std::uint32_t value) {
    // Lowest byte first: 4096 (0x1000) is appended as 00 10 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

constexpr std::uint8_t kAckHead[] = {0x1B, 0x1C, 0x26};

} // namespace

BArr BuildCrcPack(const std::string& verb, std::int64_t offset, std::span<const std::uint8_t> payload) {
    const std::string header = "\x1b\x1c& V1 do \"" + verb + "\"\r\n";
    const auto length = payload.size();
    BArr packet(header.begin(), header.end());
    AppendU32(packet, static_cast<std::uint32_t>(offset));
    AppendU32(packet, static_cast<std::uint32_t>(length));
    AppendU32(packet, Crc32(payload, 0, static_cast<std::int32_t>(length)));
    packet.insert(packet.end(), payload.begin(), payload.end());
    return packet;
}

CrcPackAnswer DecodeCrcPackAck(std::span<const std::uint8_t> answer) {
    if (answer.size() < kCrcPackAckSize)
        return CrcPackAnswer::Short;
    if (!std::equal(std::begin(kAckHead), std::end(kAckHead), answer.begin()))
        return CrcPackAnswer::WrongHead;
    // Only the head and byte 7 decide; bytes 3 to 6 are not examined.
    return answer[7] == 0 ? CrcPackAnswer::Accepted : CrcPackAnswer::Refused;
}

PackTransfer::State CrcPackTransfer::step() {
    switch (phase_) {
    case Phase::Send:
        return sendPacket();
    case Phase::ReadPass:
        return readPass();
    case Phase::Recover:
        return recover();
    }
    return State::Failed;
}

PackTransfer::State CrcPackTransfer::sendPacket() {
    if (!readNextPayload())
        return fail(Failure::FileUnreadable);
    packet_ = BuildCrcPack(plan_.verb, nextOffset(), payload_);
    if (const int code = port_.write(packet_); code != 0) {
        if (!plan_.recovery)
            return fail(Failure::SendFailed, code);
        // The packet is not counted yet; afterSend() counts it once a re-send goes out.
        startRecovery(Recovery::AfterSend);
        return State::Running;
    }
    return afterSend();
}

// The packet went out: it counts as sent, the pause follows, then its answer.
PackTransfer::State CrcPackTransfer::afterSend() {
    ++packetsSent_;
    SleepMs(plan_.pauseMs);
    answer_.clear();
    passes_ = 0;
    // The last packet gets no recovery: nothing follows that could tell.
    mayRecover_ = plan_.recovery && packetsSent_ < packetCount_;
    phase_ = Phase::ReadPass;
    return State::Running;
}

// An answer may arrive in pieces, so each pass asks only for the missing bytes: with 3 of 8 held,
// the next asks for 5. Silence lasts 100 passes, which is 9.9 s of gaps alone, before recovery or
// failure.
PackTransfer::State CrcPackTransfer::readPass() {
    if (passes_ > 0)
        SleepMs(kPassGapMs);
    ++passes_;
    const int missing = kCrcPackAckSize - static_cast<int>(answer_.size());
    std::uint8_t buffer[kCrcPackAckSize] = {};
    int count = 0;
    port_.readRetry(buffer, missing, count, kReadsPerPass, kReadDelayMs);
    // The clamp keeps the copy inside the buffer if count comes back negative or larger than
    // asked.
    answer_.insert(answer_.end(), buffer, buffer + std::clamp(count, 0, missing));
    if (answer_.size() >= kCrcPackAckSize)
        return check();
    if (passes_ < kReadPasses)
        return State::Running;
    if (mayRecover_) {
        startRecovery(Recovery::AfterSilence);
        return State::Running;
    }
    // An incomplete answer decodes as Short, so this ends in BadAnswer.
    return check();
}

PackTransfer::State CrcPackTransfer::check() {
    // A complete answer that is refused or has a wrong head fails at once; recovery is only for
    // silence.
    if (DecodeCrcPackAck(answer_) != CrcPackAnswer::Accepted)
        return fail(Failure::BadAnswer);
    if (packetsSent_ < packetCount_) {
        phase_ = Phase::Send;
        return State::Running;
    }
    return State::Succeeded;
}

void CrcPackTransfer::startRecovery(Recovery kind) {
    recovery_ = kind;
    attempt_ = 0;
    phase_ = Phase::Recover;
}

// One attempt: the connection is made again and the same packet re-sent; the
// first good re-send ends the recovery. A failed attempt waits before the next.
PackTransfer::State CrcPackTransfer::recover() {
    // Counted before the work, so the third failed attempt ends the transfer without another wait.
    ++attempt_;
    const bool lastAttempt = attempt_ >= kRecoveryAttempts;
    if (!port_.reopen()) {
        if (lastAttempt)
            return fail(Failure::OpenFailed, port_.openResult());
        SleepMs(kRecoveryGapMs);
        return State::Running;
    }
    // Must come before the write; draining afterwards could swallow the answer to the copy.
    port_.drain();
    if (const int code = port_.write(packet_); code != 0) {
        if (lastAttempt)
            return fail(Failure::SendFailed, code);
        SleepMs(kRecoveryGapMs);
        return State::Running;
    }
    // afterSend() sets mayRecover_ anew, so silence after this re-send can still start a recovery
    // of its own, with three fresh attempts.
    if (recovery_ == Recovery::AfterSend)
        return afterSend();
    // The packet was counted when it first went out; the answer to the copy decides.
    SleepMs(kPassGapMs);
    answer_.clear();
    passes_ = 0;
    // Silence after the copy therefore ends in BadAnswer instead of starting recovery again.
    mayRecover_ = false;
    phase_ = Phase::ReadPass;
    return State::Running;
}

PackTransfer::State CrcPackTransfer::fail(Failure failure, int portResult) {
    // The phase is still Recover only when reopening or re-sending failed; after a good re-send it
    // is ReadPass, so a bad answer to the copy leaves the tag empty.
    if (phase_ == Phase::Recover)
        failureTag_ = QStringLiteral("[%1]").arg(static_cast<int>(recovery_));
    return PacketTransfer::fail(failure, portResult);
}
