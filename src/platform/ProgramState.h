#pragma once
// One reset of all program state: the globals, caches, installed hooks and
// printer objects of every unit go back to what they were when the program
// was loaded, so a new start needs no new process (every test starts this
// way).
//
// Each unit that keeps state registers a reset of that state from a static
// initialiser of its own (a constant kStateResettable). A program thus resets
// exactly the units it links, and a unit's reset stands beside its state.
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// The layers, lowest first; resets run from the highest down.
enum class StateLayer { Platform, Foundation, PrinterLink, Catalogue, Shell, Dialogs };

using StateReset = void (*)();

// Registers the reset of one part of a layer; returns true (for use in a
// static initialiser).
bool RegisterStateReset(StateLayer layer, StateReset reset);

// Runs every registered reset, the highest layer first.
void ResetProgramState();

// The load-time values of a set of plain globals, taken when the set is made
// and put back by restore(). Make the set once, before the program changes
// any of them (a function-local static of the first reset does).
class StateSnapshot {
public:
    template <class T> StateSnapshot& add(T& global) {
        restorers_.push_back([&global, initial = global] { global = initial; });
        return *this;
    }
    template <class T> StateSnapshot& add(std::atomic<T>& global) {
        restorers_.push_back([&global, initial = global.load()] { global.store(initial); });
        return *this;
    }
    template <class T> StateSnapshot& add(std::unique_ptr<T>& global) {
        Q_ASSERT(!global);
        restorers_.push_back([&global] { global.reset(); });
        return *this;
    }
    template <class... T> StateSnapshot& addAll(T&... globals) {
        (add(globals), ...);
        return *this;
    }
    void restore() const {
        for (const auto& restore : restorers_)
            restore();
    }

private:
    std::vector<std::function<void()>> restorers_;
};

} // namespace platform
