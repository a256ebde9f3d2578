/*
 * Sends a file to the printer in numbered packets and judges the printer's answers, as a small
 * state machine. Each call of step() runs the handler of phase_, which moves on from Send through
 * Pause to Read, then back to Send, or through Resend to Pause when nothing came. The handlers
 * share packet_, kept both to check the echo and to repeat it unchanged, and packetsSent_, which
 * is the next packet's index and the count that ends the transfer.
 */
#include "SumPack.h"

#include "Checksums.h"
#include "Waits.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kSumPackMark[] = {0xDD, 0xCC, 0xBB, 0xAA};
constexpr int kEchoSize = 8;

// The sum is taken before either byte is pushed, since the pushes change both the size and the
// content it covers.
void AppendSum(BArr& bytes) {
    const std::uint16_t sum = ByteSum16(bytes, static_cast<std::int32_t>(bytes.size()));
    bytes.push_back(static_cast<std::uint8_t>(sum));
    bytes.push_back(static_cast<std::uint8_t>(sum >> 8));
}

} // namespace

BArr BuildSumPack(int index, std::span<const std::uint8_t> payload, int packSize, std::uint8_t padding) {
    const int size = std::clamp(packSize, 1, kSumPackMaxSize);
    // A short last payload keeps its true length in the header: 300 bytes at pack size 1024 give
    // the length bytes 2C 01, then 724 padding bytes.
    const auto length = std::min<std::size_t>(static_cast<std::size_t>(size), payload.size());
    BArr packet(std::begin(kSumPackMark), std::end(kSumPackMark));
    for (int shift = 0; shift < 32; shift += 8)
        packet.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(index) >> shift));
    packet.push_back(static_cast<std::uint8_t>(length));
    packet.push_back(static_cast<std::uint8_t>(length >> 8));
    packet.insert(packet.end(), payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(length));
    packet.resize(kSumPackHeadSize + size, padding);
    AppendSum(packet);
    return packet;
}

SumPackAnswer DecodeSumPackAck(std::span<const std::uint8_t> packet, std::span<const std::uint8_t> answer) {
    if (answer.empty())
        return SumPackAnswer::None;
    if (answer.size() < kSumPackAckSize)
        return SumPackAnswer::Short;
    // The echo includes the packet index, so a late answer to an earlier packet fails here.
    if (packet.size() < kEchoSize || !std::equal(packet.begin(), packet.begin() + kEchoSize, answer.begin()))
        return SumPackAnswer::WrongEcho;
    if (answer[8] != 0 || answer[9] != 0)
        return SumPackAnswer::Refused;
    // Covers the echo and the status. The status was tested first, so a refusal with a wrong sum
    // still counts as Refused.
    const std::uint16_t sum = ByteSum16(answer, kSumPackHeadSize);
    if (answer[10] != static_cast<std::uint8_t>(sum) || answer[11] != static_cast<std::uint8_t>(sum >> 8))
        return SumPackAnswer::BadSum;
    return SumPackAnswer::Accepted;
}

SumPackPlan SumPackTransfer::Fitted(Plan plan) {
    plan.packSize = std::clamp(plan.packSize, 1, kSumPackMaxSize);
    return plan;
}

PackTransfer::State SumPackTransfer::step() {
    switch (phase_) {
    case Phase::Send:
        return sendPacket();
    case Phase::Pause:
        return pause();
    case Phase::Read:
        return readAnswer();
    case Phase::Resend:
        return resend();
    }
    return State::Failed;
}

PackTransfer::State SumPackTransfer::sendPacket() {
    if (!readNextPayload())
        return fail(Failure::FileUnreadable);
    // packetsSent_ is still this packet's index, 0 for the first; it goes up once the write has
    // succeeded.
    packet_ = BuildSumPack(packetsSent_, payload_, plan_.packSize, plan_.padding);
    if (const int code = port_.write(packet_); code != 0)
        return fail(Failure::SendFailed, code);
    ++packetsSent_;
    resends_ = 0;
    startPause();
    return State::Running;
}

void SumPackTransfer::startPause() {
    // packetsSent_ already counts the packet in flight.
    pauseLeftMs_ = packetsSent_ == 1 ? plan_.firstPauseMs : plan_.pauseMs;
    phase_ = Phase::Pause;
}

// The pause goes in slices, so that a long one (the printer erases its memory
// after the first packet) can be cancelled between them.
PackTransfer::State SumPackTransfer::pause() {
    // A pause of 250 ms takes three steps of 100, 100 and 50 ms; a pause of 0 still takes one
    // step.
    const int slice = std::min(pauseLeftMs_, kPauseSliceMs);
    SleepMs(slice);
    pauseLeftMs_ -= slice;
    if (pauseLeftMs_ <= 0)
        phase_ = Phase::Read;
    return State::Running;
}

PackTransfer::State SumPackTransfer::readAnswer() {
    std::uint8_t answer[kSumPackAckSize] = {};
    int count = 0;
    port_.readRetry(answer, kSumPackAckSize, count, kReadsPerAnswer, kReadDelayMs);
    switch (DecodeSumPackAck(
        packet_, std::span(answer, static_cast<std::size_t>(std::clamp(count, 0, kSumPackAckSize))))) {
    case SumPackAnswer::Accepted:
        if (packetsSent_ >= packetCount_)
            return State::Succeeded;
        phase_ = Phase::Send;
        return State::Running;
    case SumPackAnswer::None:
        if (resends_ >= kMaxResends)
            return fail(Failure::Unanswered);
        phase_ = Phase::Resend;
        return State::Running;
    case SumPackAnswer::BadSum:
        return fail(Failure::BadSum);
    case SumPackAnswer::Short:
    case SumPackAnswer::WrongEcho:
    case SumPackAnswer::Refused:
        break;
    }
    return fail(Failure::BadAnswer);
}

PackTransfer::State SumPackTransfer::resend() {
    // Counted before the attempt, so with kMaxResends at 3 a packet is written at most four times.
    // packetsSent_ stays, so the same pause applies again.
    ++resends_;
    if (!port_.reopen())
        return fail(Failure::OpenFailed, port_.openResult());
    port_.drain();
    if (const int code = port_.write(packet_); code != 0)
        return fail(Failure::SendFailed, code);
    startPause();
    return State::Running;
}
