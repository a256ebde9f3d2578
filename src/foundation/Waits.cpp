/*
 * Gives the program its tick counter and its waits, taking ticks and sleeps from
 * platform::clock(). WaitTicks and WaitWithMessages pass an empty stop to their Unless forms,
 * which hold the loops: the first measures the elapsed ticks, the second counts its own steps.
 */
#include "Waits.h"

#include "Clock.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kWaitTicksStepMs = 10;
constexpr std::uint32_t kMessageWaitStepMs = 100;

// Without an application object there are no events to handle, and the waits just sleep.
void processPendingEvents() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

std::uint32_t GetTickCount32() {
    return static_cast<std::uint32_t>(platform::clock().nowMs());
}

std::uint32_t TickDiff(std::uint32_t first, std::uint32_t second) {
    if (second >= first)
        return second - first;
    return (0xFFFFFFFFu - first) + second;
}

void SleepMs(int ms) {
    if (ms > 0)
        platform::clock().sleepMs(ms);
}

int WaitTicks(int ms) {
    WaitTicksUnless(ms, {});
    return 0;
}

bool WaitTicksUnless(int ms, const std::function<bool()>& stop) {
    if (ms < 0)
        return true;
    const std::uint32_t start = GetTickCount32();
    for (;;) {
        processPendingEvents();
        if (stop && stop())
            return false;
        const std::uint32_t elapsed = TickDiff(start, GetTickCount32());
        // With ms 25 and exact sleeps the loop sleeps 10, 10 and 6 and ends at 26, past the limit.
        if (elapsed > static_cast<std::uint32_t>(ms))
            return true;
        // Sleep no longer than needed to pass the limit, so events keep flowing.
        const auto rest = static_cast<std::uint32_t>(ms) - elapsed + 1;
        platform::clock().sleepMs(static_cast<int>(std::min<std::uint32_t>(rest, kWaitTicksStepMs)));
    }
}

void WaitWithMessages(std::uint32_t ms) {
    WaitWithMessagesUnless(ms, {});
}

bool WaitWithMessagesUnless(std::uint32_t ms, const std::function<bool()>& stop) {
    // The 64-bit count can pass any 32-bit ms; a 32-bit one would wrap near the top and the loop
    // would start over.
    for (std::uint64_t waited = 0; waited < ms; waited += kMessageWaitStepMs) {
        platform::clock().sleepMs(static_cast<int>(kMessageWaitStepMs));
        processPendingEvents();
        if (stop && stop())
            return false;
    }
    return true;
}

std::int64_t SecondsBetweenDates(const QDateTime& a, const QDateTime& b) {
    return std::abs(a.msecsTo(b)) / 1000;
}

QDateTime NowDateTime() {
    return QDateTime::currentDateTime();
}
