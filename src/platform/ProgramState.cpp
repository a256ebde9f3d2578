/*
 * Collects reset functions, each tagged with a layer, and runs them on request from the highest
 * layer down; within a layer they run in the order they were registered.
 */
#include "ProgramState.h"

#include <algorithm>

namespace platform {

namespace {

struct Registration {
    StateLayer layer;
    StateReset reset;
};

// Filled by static initialisers, hence made on first use.
std::vector<Registration>& registrations() {
    static std::vector<Registration> instance;
    return instance;
}

} // namespace

bool RegisterStateReset(StateLayer layer, StateReset reset) {
    registrations().push_back({layer, reset});
    return true;
}

void ResetProgramState() {
    // Sorts a copy, so the stored list keeps its registration order.
    std::vector<Registration> ordered = registrations();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Registration& a, const Registration& b) { return a.layer > b.layer; });
    for (const Registration& registration : ordered)
        registration.reset();
}

} // namespace platform
