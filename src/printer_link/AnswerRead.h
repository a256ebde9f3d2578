#pragma once
// How the layers read from a printer: the answer to a request just sent, the
// acknowledgements, and the drains of input nobody asked for. The reads come
// in as a function, so one set of rules serves the port dispatch and the
// device object alike and is tested over scripted reads.
//
// A routine's own pause before a read is that read's wait for a first byte,
// never added to the port's own wait: a silent printer costs a routine its
// pauses and nothing more, and an answer is taken as soon as it begins.
#include "Bytes.h"

#include <cstdint>
#include <functional>

// One read of up to size bytes that waits up to waitMs for its first byte:
// 0 takes only what has arrived, kPortWait waits the port's usual time.
using TimedReadFn = std::function<int(std::uint8_t* buffer, int size, int waitMs, int& count)>;
inline constexpr int kPortWait = -1;

struct PortRead {
    int code = 0; // the library's result of the last read, 0 success
    BArr bytes;   // what came, never more than asked for
};

// When an answer is whole before its capacity is reached.
struct AnswerEnd {
    int length = 0;      // with this many bytes (0: not known)
    bool atZero = false; // with a zero byte
};

// An answer that has begun is gathered for at most this long.
inline constexpr int kAnswerGatherMaxMs = 2000;

// An answer whose end is not known is whole when no further byte follows its
// last one within this gap: longer than the pause between two TCP segments of
// one reply from a network printer, far shorter than the port's wait for a
// first byte (150 ms on a network).
inline constexpr int kAnswerGapMs = 30;

// Reads one answer of at most capacity bytes. The first read waits up to
// firstWaitMs for it to begin. A begun answer may come in pieces (a network
// printer may send it as two segments with a pause between them): further
// pieces are taken until the answer is whole, the capacity is reached or a
// read fails. With a known length or end byte, the answer is whole as soon as
// they came, and each further piece is waited for as long as the port waits
// for a first byte; without, it is whole when kAnswerGapMs pass without a byte.
PortRead ReadAnswer(const TimedReadFn& read, int capacity, int firstWaitMs, AnswerEnd end = {});

inline constexpr int kAckReadRounds = 6;
inline constexpr int kAckReadPauseMs = 50;

// The acknowledgement read: one read at once, then up to 5 more, each
// waiting up to 50 ms, until `expected` bytes are in; keeps at most
// `expected` bytes. A read that throws counts as nothing received.
BArr ReadAckBytes(const TimedReadFn& read, int expected);

inline constexpr int kDrainMaxBytes = 64 * 1024;
inline constexpr int kDrainMaxMs = 2000;

// Reads and discards one byte at a time until a read fails or nothing follows
// within kAnswerGapMs (the tail of an answer still on its way goes too; an
// idle line costs that gap, not the port's first-byte wait); bounded by
// 64 KiB or 2 s so a chattering printer cannot hang the caller. Returns the
// bytes discarded.
int DrainPendingInput(const TimedReadFn& read);

// Discards what has arrived and is still unread, without waiting for more,
// so that a request about to go out does not take the tail of an earlier
// answer as its own. Bounded as DrainPendingInput. Returns the bytes discarded.
int DiscardArrived(const TimedReadFn& read);
