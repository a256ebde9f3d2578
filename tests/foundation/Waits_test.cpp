#include "Clock.h"
#include "Waits.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <numeric>

namespace {

int totalSlept(const platform::FakeClock& clock) {
    return std::accumulate(clock.sleeps().begin(), clock.sleeps().end(), 0);
}

TEST(TickDiff, PlainAndWrapped) {
    struct Case {
        std::uint32_t first, second, expected;
    };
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
    const Case cases[] = {{0, {}}, {100, {100}}, {150, {100, 100}}, {300, {100, 100, 100}}};
    for (const auto& c : cases) {
        platform::FakeClock clock;
        platform::ScopedClock scoped(clock);
        WaitWithMessages(c.ms);
        EXPECT_EQ(clock.sleeps(), c.sleeps) << c.ms;
    }
}

TEST(WaitWithMessages, WindowEventsRunDuringTheWait) {
    platform::FakeClock clock;
    platform::ScopedClock scoped(clock);
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    WaitWithMessages(100);
    EXPECT_TRUE(ran);
}

TEST(WaitTicks, WaitsPastTheLimitInShortSleepsWithoutBusyWaiting) {
    struct Case {
        int ms;
        int expectedTotal; // "not above ms" ends one tick after the limit
    };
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

TEST(SecondsBetweenDates, AbsoluteWholeSeconds) {
    const QDateTime a(QDate(2024, 1, 1), QTime(10, 0, 0));
    EXPECT_EQ(SecondsBetweenDates(a, a.addMSecs(90'900)), 90);
    EXPECT_EQ(SecondsBetweenDates(a.addMSecs(90'900), a), 90);
}

} // namespace
