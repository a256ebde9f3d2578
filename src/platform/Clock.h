#pragma once
// Every wait and tick of the program goes through one replaceable clock, so
// tests can check the waits a routine asks for without spending them.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from a monotonic source; only differences are meaningful.
    virtual std::uint64_t nowMs() = 0;
    // Blocks the calling thread for at least ms milliseconds.
    virtual void sleepMs(int ms) = 0;
};

// The real clock: steady_clock and this_thread::sleep_for.
Clock& systemClock();

// The clock in force; systemClock() unless a test installed another.
Clock& clock();

// Installs a clock for the whole program (tests); nullptr restores the real one.
void setClock(Clock* replacement);

// Installs a clock for the lifetime of the object.
class ScopedClock {
public:
    explicit ScopedClock(Clock& replacement) { setClock(&replacement); }
    ~ScopedClock() { setClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

// A clock for tests: sleeping advances the time at once and records each wait.
// Worker threads may sleep on it at the same time as the window thread; read
// the record once they have ended.
class FakeClock : public Clock {
public:
    std::uint64_t nowMs() override { return now_.load(); }
    void sleepMs(int ms) override;
    const std::vector<int>& sleeps() const { return sleeps_; }
    void clearSleeps() {
        std::lock_guard lock(mutex_);
        sleeps_.clear();
    }
    void advance(std::uint64_t ms) { now_ += ms; }
    // Called after every recorded sleep (for example to let a peer answer).
    std::function<void(int)> onSleep;

private:
    std::atomic<std::uint64_t> now_{1000000};
    std::mutex mutex_;
    std::vector<int> sleeps_;
};

} // namespace platform
