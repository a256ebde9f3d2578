/*
 * Runs the wait functions on a fake clock that a scoped object installs for one block, then checks
 * the sleeps the clock recorded, so a wait's length and step sizes can be asserted without real
 * time passing. Tests of event handling queue a zero timer first and need a Qt application to
 * exist already. The tick and date differences are checked as plain calculations.
 */
#include "Clock.h"
#include "Waits.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace {

// Adds up the recorded sleeps since the clock was made or last cleared; no sleeps give 0.
int totalSlept(const platform::FakeClock& clock) {
    return std::accumulate(clock.sleeps().begin(), clock.sleeps().end(), 0);
}

TEST(TickDiff, PlainAndWrapped) {
    struct Case {
        std::uint32_t first, second, expected;
    };
    // The last row is the wrap rule at its smallest: one true tick, counted as 0.
    const Case cases[] = {
        {100, 250, 150},
        {7, 7, 0},
        {0xFFFFFFFFu - 15, 16, 31}, // wrapped: one less than the true 32
        {0xFFFFFFFFu, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TickDiff(c.first, c.second), c.expected) << c.first << " -> " << c.second;
}

TEST(WaitWithMessages, SleepsInStepsOfAHundred) {
    struct Case {
        std::uint32_t ms;
        std::vector<int> sleeps;
    };
    // A wait is rounded up to whole steps: 150 sleeps twice, 200 in all, while 0 does not sleep.
    const Case cases[] = {{0, {}}, {100, {100}}, {150, {100, 100}}, {300, {100, 100, 100}}};
    for (const auto& c : cases) {
        platform::FakeClock clock;
        // Declared after the clock, so it is destroyed first and the clock outlives its
        // installation.
        platform::ScopedClock scoped(clock);
        WaitWithMessages(c.ms);
        EXPECT_EQ(clock.sleeps(), c.sleeps) << c.ms;
    }
}

TEST(WaitWithMessages, WindowEventsRunDuringTheWait) {
    platform::FakeClock clock;
    platform::ScopedClock scoped(clock);
    bool ran = false;
    // A zero timer fires only when events are processed, so the flag proves that the wait itself
    // did so.
    QTimer::singleShot(0, [&] { ran = true; });
    WaitWithMessages(100);
    EXPECT_TRUE(ran);
}

TEST(WaitTicks, WaitsPastTheLimitInShortSleepsWithoutBusyWaiting) {
    struct Case {
        int ms;
        int expectedTotal; // "not above ms" ends one tick after the limit
    };
    // At the start 0 ticks have passed: already above -5, so nothing is slept, but not above 0, so
    // one more tick is needed.
    const Case cases[] = {{-5, 0}, {0, 1}, {50, 51}, {1000, 1001}};
    for (const auto& c : cases) {
        platform::FakeClock clock;
        platform::ScopedClock scoped(clock);
        EXPECT_EQ(WaitTicks(c.ms), 0);
        EXPECT_EQ(totalSlept(clock), c.expectedTotal) << c.ms;
        for (int step : clock.sleeps())
            EXPECT_GT(step, 0) << "a pass without sleeping is a busy wait";
    }
}

TEST(WaitTicks, WindowEventsRunDuringTheWait) {
    platform::FakeClock clock;
    platform::ScopedClock scoped(clock);
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    WaitTicks(20);
    EXPECT_TRUE(ran);
}

// A wait that a closed window ends: the stop condition, set by an event
// handled during the wait, ends it at the next check without sleeping on.
TEST(StoppableWaits, AnEventDuringTheWaitEndsItEarly) {
    struct Case {
        const char* name;
        std::function<bool(const std::function<bool()>&)> wait;
        int fullTotal;
    };
    // The tick wait overshoots its limit by one, hence 3001; the message wait ends on a whole
    // step, hence 1000.
    const Case cases[] = {
        {"ticks", [](const auto& stop) { return WaitTicksUnless(3000, stop); }, 3001},
        {"messages", [](const auto& stop) { return WaitWithMessagesUnless(1000, stop); }, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FakeClock clock;
        platform::ScopedClock scoped(clock);
        EXPECT_TRUE(c.wait([] { return false; }));
        EXPECT_EQ(totalSlept(clock), c.fullTotal);

        // Without this the first run's total would already be past 200 and would also break the
        // 300 limit below.
        clock.clearSleeps();
        bool stopped = false;
        // The stop flag is set through a queued timer, not directly, so the wait has to process
        // events before its condition can change.
        clock.onSleep = [&](int) {
            if (totalSlept(clock) >= 200)
                QTimer::singleShot(0, [&] { stopped = true; });
        };
        EXPECT_FALSE(c.wait([&] { return stopped; }));
        // Leaves one step of 100 after the 200 mark for the stop to be noticed.
        EXPECT_LE(totalSlept(clock), 300);
    }
}

TEST(SecondsBetweenDates, AbsoluteWholeSeconds) {
    const QDateTime a(QDate(2024, 1, 1), QTime(10, 0, 0));
    // 90.9 seconds are cut to 90, not rounded to 91, and swapping the dates gives no minus sign.
    EXPECT_EQ(SecondsBetweenDates(a, a.addMSecs(90'900)), 90);
    EXPECT_EQ(SecondsBetweenDates(a.addMSecs(90'900), a), 90);
}

} // namespace
