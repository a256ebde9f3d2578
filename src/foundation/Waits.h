#pragma once
// Ticks and waits. Every one goes through platform::clock(), so tests check
// the waits a routine asks for without spending them.
#include <QDateTime>

#include <cstdint>
#include <functional>

// The millisecond counter: the monotonic clock cut to 32 bits (it wraps).
std::uint32_t GetTickCount32();

// Milliseconds from first to second. When the counter wrapped in between
// (second < first) the result is (2^32 - 1 - first) + second, one less than
// the true elapsed time, as callers have always been given.
std::uint32_t TickDiff(std::uint32_t first, std::uint32_t second);

// Suspends the calling thread; the window does not repaint meanwhile.
void SleepMs(int ms);

// Waits until more than ms milliseconds have passed, letting the application
// handle its events between short sleeps; returns 0, at once for a negative ms.
int WaitTicks(int ms);
// The same wait, ended early once stop() holds (asked before each short
// sleep, so a window closed meanwhile ends it); false when it was stopped.
bool WaitTicksUnless(int ms, const std::function<bool()>& stop);

// Sleeps in steps of 100 ms, handling the pending window events after each
// step, until the given time is reached: 150 gives two steps, 0 none. Window
// events run during the wait: callers disable their controls first.
void WaitWithMessages(std::uint32_t ms);
// The same wait, ended early once stop() holds (asked after each step's
// events); false when it was stopped.
bool WaitWithMessagesUnless(std::uint32_t ms, const std::function<bool()>& stop);

// The absolute difference in whole seconds.
std::int64_t SecondsBetweenDates(const QDateTime& a, const QDateTime& b);
QDateTime NowDateTime();
