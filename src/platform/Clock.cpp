/*
 * Hands out the clock in force: an installed replacement, held as a bare atomic pointer, or else
 * the steady system clock. setClock takes no ownership, so a replacement must stay alive until
 * another clock or nullptr is set.
 */
#include "Clock.h"
#include "ProgramState.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {
namespace {

class SystemClock : public Clock {
public:
    std::uint64_t nowMs() override {
        using namespace std::chrono;
        return static_cast<std::uint64_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    void sleepMs(int ms) override {
        if (ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

std::atomic<Clock*> gInstalled{nullptr};

const bool kStateResettable = RegisterStateReset(StateLayer::Platform, [] { setClock(nullptr); });

} // namespace

Clock& systemClock() {
    static SystemClock instance;
    return instance;
}

Clock& clock() {
    Clock* installed = gInstalled.load(std::memory_order_acquire);
    return installed ? *installed : systemClock();
}

void setClock(Clock* replacement) {
    gInstalled.store(replacement, std::memory_order_release);
}

void FakeClock::sleepMs(int ms) {
    {
        std::lock_guard lock(mutex_);
        sleeps_.push_back(ms);
    }
    if (ms > 0)
        now_ += static_cast<std::uint64_t>(ms);
    // Called with the mutex released and the time already advanced, so the callback sees the time
    // after the wait and may clear the record without a deadlock.
    if (onSleep)
        onSleep(ms);
}

} // namespace platform
