#pragma once
// What an emulated download protocol does to one packet instead of taking it
// and answering well. Faults are set by the order in which packets arrive
// (0 the first packet of the connection's life, re-sends counted too); a
// packet with a fault is not stored.
#include <functional>
#include <map>
#include <mutex>

enum class PackFault {
    None,
    Refuse,  // a well-formed answer with a refusing status
    Short,   // the first five bytes of the answer only
    Silent,  // no answer
    BadHead, // the answer does not start as it must (or does not echo the packet)
    BadSum,  // the answer's own checksum is wrong (sum packets)
    Drop,    // no answer, and the connection is dropped (through onDrop)
};

class PackFaults {
public:
    void set(int arrival, PackFault fault) {
        std::lock_guard lock(mutex_);
        faults_[arrival] = fault;
    }
    // The fault of the next arriving packet; counts the arrival.
    PackFault next() {
        std::lock_guard lock(mutex_);
        const auto found = faults_.find(arrivals_++);
        return found == faults_.end() ? PackFault::None : found->second;
    }
    int arrivals() const {
        std::lock_guard lock(mutex_);
        return arrivals_;
    }

private:
    mutable std::mutex mutex_;
    std::map<int, PackFault> faults_;
    int arrivals_ = 0;
};
