// The reading rules over scripted reads: one answer to a request, the
// acknowledgements and the two drains, with the first-byte wait of every read.
#include "AnswerRead.h"
#include "Clock.h"
#include "PrinterCmd.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

namespace {

// A literal with a zero byte inside has to come with its length, as std::string("op\0", 3) does;
// built without one it would end at the zero.
BArr Bytes(const std::string& s) {
    return BArr(s.begin(), s.end());
}

// A port whose reads hand out scripted chunks, one per call (an empty chunk:
// nothing came in that read); what a read does not take stays for the next.
// Records the first-byte wait each read was given.
struct ScriptedReads {
    explicit ScriptedReads(std::deque<BArr> scripted = {}, int code = 0, bool throwFirst = false)
        : chunks(std::move(scripted)), result(code), throwOnce(throwFirst) {}

    std::deque<BArr> chunks;
    // Returned by each read that does not throw, also by one that delivers bytes, so a scripted
    // error arrives together with data.
    int result = 0;
    bool throwOnce = false;
    std::vector<int> waits;

    // The returned function keeps a pointer to this object, so the object must outlive it and must
    // not be moved meanwhile.
    TimedReadFn fn() {
        return [this](std::uint8_t* buffer, int size, int waitMs, int& count) {
            // Noted before the throw below, so a read that throws still shows up in waits.
            waits.push_back(waitMs);
            if (throwOnce) {
                throwOnce = false;
                throw std::runtime_error("port gone");
            }
            count = 0;
            if (chunks.empty())
                return result;
            BArr& chunk = chunks.front();
            // With size 4 and "abcdef" in front, count is 4 and "ef" stays as the front chunk for
            // the next read.
            count = std::min<int>(size, static_cast<int>(chunk.size()));
            std::copy_n(chunk.begin(), count, buffer);
            chunk.erase(chunk.begin(), chunk.begin() + count);
            // A scripted empty chunk gets here with count 0 and is removed at once, so it stands
            // for exactly one silent read.
            if (chunk.empty())
                chunks.pop_front();
            return result;
        };
    }
};

// The first read gets the caller's wait W. Later reads get the port's wait P while a known length
// or a zero byte is still due, and the short gap G when only silence can end the answer. The zero
// byte ends the reading but cuts nothing off: "ju", which came in the same read, is kept.
TEST(AnswerRead, FirstReadWaitsThePauseThenPiecesAreJoinedUntilWhole) {
    constexpr int W = 50;
    constexpr int P = kPortWait;
    constexpr int G = kAnswerGapMs;
    const struct {
        const char* what;
        std::deque<BArr> chunks;
        int capacity;
        AnswerEnd end;
        BArr expected;
        // This fixes the number of reads too: {W, G, G} is two pieces and a third read that found
        // nothing.
        std::vector<int> waits;
    } cases[] = {
        {"silent: only the pause", {}, 512, {}, {}, {W}},
        {"one piece, length unknown: one more read, within the gap, for a tail",
         {Bytes("V3.1")},
         512,
         {},
         Bytes("V3.1"),
         {W, G}},
        {"split answer joined", {Bytes("V3"), Bytes(".1-build7")}, 512, {}, Bytes("V3.1-build7"), {W, G, G}},
        {"known length whole at once", {{0x01}}, 1, {1}, {0x01}, {W}},
        {"known length in two pieces",
         {{0x2C, 0x01}, {0x00, 0x00}},
         4,
         {4},
         {0x2C, 0x01, 0x00, 0x00},
         {W, P}},
        {"known length cut short", {{0x2C, 0x01}}, 4, {4}, {0x2C, 0x01}, {W, P}},
        {"end byte not come yet: the rest is waited for as the port waits",
         {Bytes("Sh"), Bytes(std::string("op\0", 3))},
         256,
         {32, true},
         Bytes(std::string("Shop\0", 5)),
         {W, P}},
        {"a zero byte ends it",
         {Bytes(std::string("Shop\0ju", 7))},
         256,
         {32, true},
         Bytes(std::string("Shop\0ju", 7)),
         {W}},
        {"capacity reached", {Bytes("abcdef")}, 4, {}, Bytes("abcd"), {W}},
    };
    for (const auto& c : cases) {
        ScriptedReads port{c.chunks};
        const PortRead read = ReadAnswer(port.fn(), c.capacity, W, c.end);
        EXPECT_EQ(read.code, 0) << c.what;
        EXPECT_EQ(read.bytes, c.expected) << c.what;
        EXPECT_EQ(port.waits, c.waits) << c.what;
    }
}

TEST(AnswerRead, ReadErrorEndsTheAnswerAndATrickleIsBounded) {
    // The first read brings "AB" together with -7. One recorded wait then proves that "CD" was not
    // asked for.
    ScriptedReads failing{{Bytes("AB"), Bytes("CD")}, -7};
    const PortRead failed = ReadAnswer(failing.fn(), 512, 50);
    EXPECT_EQ(failed.code, -7);
    EXPECT_EQ(failed.bytes, Bytes("AB")) << "what came before the error is kept";
    EXPECT_EQ(failing.waits.size(), 1u);

    // Time moves only when the read function advances the fake clock, so the limit is met after an
    // exact number of reads.
    platform::FakeClock fake;
    platform::ScopedClock scoped(fake);
    int reads = 0;
    const TimedReadFn trickle = [&](std::uint8_t* buffer, int, int, int& count) {
        ++reads;
        fake.advance(100);
        buffer[0] = 'x';
        count = 1;
        return 0;
    };
    // The capacity is far above what one byte a read can fill in the time allowed, so the time
    // limit ends this answer: 2000 / 100 + 1 = 21 reads and as many bytes.
    const PortRead read = ReadAnswer(trickle, 64 * 1024, 50);
    EXPECT_EQ(reads, kAnswerGatherMaxMs / 100 + 1) << "a begun answer is gathered for 2 s at most";
    EXPECT_EQ(static_cast<int>(read.bytes.size()), reads);
}

TEST(AcknowledgementRead, ReadsAtOnceThenWaitsUpTo50msAtMostSixTimes) {
    const BArr ack = {0x90, 0x01, 0x00};
    // The longest case: one read without waiting and five of 50 ms, 250 ms in all. An empty read
    // does not end an acknowledgement, as it would an answer of unknown length.
    const std::vector<int> six = {0, 50, 50, 50, 50, 50};
    const struct {
        const char* what;
        std::deque<BArr> chunks;
        // The throwing read uses up a turn: the bytes come from the second read, hence waits of 0
        // and 50.
        bool throwFirst;
        BArr expected;
        std::vector<int> waits;
    } cases[] = {
        {"all at once", {ack}, false, ack, {0}},
        {"2 + 1 over two reads", {{0x90, 0x01}, {}, {0x00}}, false, ack, {0, 50, 50}},
        {"fourth byte dropped", {{0x90, 0x01, 0x00, 0x07}}, false, ack, {0}},
        {"nothing", {}, false, {}, six},
        {"a throwing read counts as nothing", {{0x90, 0x01, 0x04}}, true, {0x90, 0x01, 0x04}, {0, 50}},
        {"in the last read", {{}, {}, {}, {}, {}, ack}, false, ack, six},
    };
    for (const auto& c : cases) {
        ScriptedReads port{c.chunks, 0, c.throwFirst};
        EXPECT_EQ(ReadAckBytes(port.fn(), kKeyAckSize), c.expected) << c.what;
        EXPECT_EQ(port.waits, c.waits) << c.what;
    }
}

TEST(InputDrain, StopsAtSilenceOrErrorAndIsBounded) {
    // Three reads bring a byte each and a fourth, silent one ends the drain, which makes four
    // waits for a count of 3.
    ScriptedReads quiet{{{1}, {2}, {3}}};
    EXPECT_EQ(DrainPendingInput(quiet.fn()), 3);
    EXPECT_EQ(quiet.waits, std::vector<int>(4, kAnswerGapMs))
        << "one byte a read, each waiting the gap that ends an answer, not the port's first-byte wait";

    int calls = 0;
    const TimedReadFn failing = [&](std::uint8_t*, int, int, int& count) {
        ++calls;
        // The failing read claims a byte, yet the drain returns 0: what comes with an error is not
        // counted.
        count = 1;
        return -7;
    };
    EXPECT_EQ(DrainPendingInput(failing), 0);
    EXPECT_EQ(calls, 1);

    // This line never goes quiet and reports no error, so the byte limit has to stop both drains,
    // and the total lands exactly on it.
    const TimedReadFn endless = [](std::uint8_t* buffer, int size, int, int& count) {
        std::fill_n(buffer, size, 'x');
        count = size;
        return 0;
    };
    EXPECT_EQ(DrainPendingInput(endless), kDrainMaxBytes);
    EXPECT_EQ(DiscardArrived(endless), kDrainMaxBytes);

    platform::FakeClock fake;
    platform::ScopedClock scoped(fake);
    const TimedReadFn slow = [&](std::uint8_t* buffer, int, int, int& count) {
        fake.advance(100);
        buffer[0] = 'x';
        count = 1;
        return 0;
    };
    // At 100 ms and one byte a read, 2000 ms give 20 bytes. The second drain gets its own full 2 s
    // although the clock has already moved on.
    EXPECT_EQ(DrainPendingInput(slow), 20) << "a drain gives up after 2 s";
    EXPECT_EQ(DiscardArrived(slow), 20);
}

TEST(InputDrain, BeforeARequestOnlyWhatHasArrivedGoesAndNothingIsAwaited) {
    ScriptedReads port{{Bytes(".1-build7"), Bytes("tail")}};
    // 9 + 4 bytes from two reads; the third finds nothing and ends the drain, all three without
    // waiting.
    EXPECT_EQ(DiscardArrived(port.fn()), 13);
    EXPECT_EQ(port.waits, (std::vector<int>{0, 0, 0}));

    ScriptedReads quiet;
    EXPECT_EQ(DiscardArrived(quiet.fn()), 0);
    EXPECT_EQ(quiet.waits, std::vector<int>{0});

    ScriptedReads broken{{Bytes("x")}, -7};
    EXPECT_EQ(DiscardArrived(broken.fn()), 0) << "a failing read ends the drain";
}

} // namespace
