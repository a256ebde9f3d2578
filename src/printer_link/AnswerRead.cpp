/*
 * Gathers or discards printer input through a read function that the caller supplies. The answer
 * and acknowledgement reads append piece after piece and check after each whether enough has come;
 * the two drains repeat their read until it fails or brings nothing, within one shared budget of
 * bytes and time. Reported counts are clamped before they advance through a buffer, so that a
 * wrong one cannot lead past its end.
 */
#include "AnswerRead.h"

#include "Clock.h"

#include <algorithm>

namespace {

constexpr int kDiscardChunk = 4096;

bool EndKnown(const AnswerEnd& end) {
    return end.length > 0 || end.atZero;
}

bool IsWhole(const BArr& buffer, int got, const AnswerEnd& end) {
    if (end.length > 0 && got >= end.length)
        return true;
    // The search stops at got because the unfilled rest of the buffer is zero and would match at
    // once.
    return end.atZero && std::find(buffer.begin(), buffer.begin() + got, 0) != buffer.begin() + got;
}

// The drains' common limit: 64 KiB or 2 s, whichever comes first.
class DrainBudget {
public:
    DrainBudget() : clock_(platform::clock()), start_(clock_.nowMs()) {}
    bool left(int discarded) const {
        return discarded < kDrainMaxBytes &&
               clock_.nowMs() - start_ < static_cast<std::uint64_t>(kDrainMaxMs);
    }

private:
    platform::Clock& clock_;
    std::uint64_t start_;
};

} // namespace

PortRead ReadAnswer(const TimedReadFn& read, int capacity, int firstWaitMs, AnswerEnd end) {
    PortRead answer;
    BArr buffer(static_cast<std::size_t>(std::max(capacity, 0)));
    auto& clock = platform::clock();
    std::uint64_t begun = 0;
    int got = 0;
    int wait = firstWaitMs;
    while (got < capacity) {
        int count = 0;
        answer.code = read(buffer.data() + got, capacity - got, wait, count);
        count = std::clamp(count, 0, capacity - got);
        // Bytes gathered earlier are kept, so an answer can carry both data and the failure code
        // of its last read.
        if (count == 0)
            break;
        // The gathering limit runs from the first bytes, so a long wait for the answer to begin
        // does not use it up.
        if (got == 0)
            begun = clock.nowMs();
        got += count;
        if (answer.code != 0 || IsWhole(buffer, got, end) ||
            clock.nowMs() - begun >= static_cast<std::uint64_t>(kAnswerGatherMaxMs))
            break;
        // An answer still short of its known end is waited for as the port
        // waits; one whose end is not known is whole after a short silence.
        wait = EndKnown(end) ? kPortWait : kAnswerGapMs;
    }
    buffer.resize(static_cast<std::size_t>(got));
    answer.bytes = std::move(buffer);
    return answer;
}

BArr ReadAckBytes(const TimedReadFn& read, int expected) {
    BArr received;
    BArr buffer(static_cast<std::size_t>(std::max(expected, 0)));
    for (int round = 0; round < kAckReadRounds; ++round) {
        const int missing = expected - static_cast<int>(received.size());
        int count = 0;
        try {
            // The code is ignored and the count alone decides; a failed read just uses up its
            // round.
            read(buffer.data(), missing, round == 0 ? 0 : kAckReadPauseMs, count);
        } catch (...) {
            // The read may have set a count before it threw.
            count = 0;
        }
        // Bytes beyond the expected length are dropped.
        count = std::clamp(count, 0, missing);
        received.insert(received.end(), buffer.begin(), buffer.begin() + count);
        if (static_cast<int>(received.size()) >= expected)
            break;
    }
    return received;
}

int DrainPendingInput(const TimedReadFn& read) {
    const DrainBudget budget;
    int discarded = 0;
    while (budget.left(discarded)) {
        std::uint8_t byte = 0;
        int count = 0;
        if (read(&byte, 1, kAnswerGapMs, count) != 0 || count < 1)
            break;
        ++discarded;
    }
    return discarded;
}

int DiscardArrived(const TimedReadFn& read) {
    const DrainBudget budget;
    BArr buffer(kDiscardChunk);
    int discarded = 0;
    while (budget.left(discarded)) {
        // The last piece shrinks to what the budget leaves, so the total cannot pass
        // kDrainMaxBytes.
        const int size = std::min(kDiscardChunk, kDrainMaxBytes - discarded);
        int count = 0;
        if (read(buffer.data(), size, 0, count) != 0 || count < 1)
            break;
        discarded += std::min(count, size);
    }
    return discarded;
}
