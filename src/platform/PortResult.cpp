#include "PortResult.h"

#include "ProgramState.h"

#include <array>
#include <atomic>

namespace platform {

namespace {

struct ResultRow {
    int code;
    const char* text;
    PortReason reason;
};

constexpr std::array kResultTable{
    ResultRow{kPortOk, "success", PortReason::None},
    ResultRow{kPortAlreadyOpen, "port already open", PortReason::AlreadyOpen},
    ResultRow{kPortBadSetting, "bad port setting", PortReason::BadSetting},
    ResultRow{kPortNotFound, "device not found", PortReason::NotFound},
    ResultRow{kPortBusy, "device busy or access denied", PortReason::Busy},
    ResultRow{kPortConnectFailed, "connection failed or timed out", PortReason::Unreachable},
    ResultRow{kPortWriteFailed, "write failed", PortReason::WriteFailed},
    ResultRow{kPortNoPrinter, "no printer object", PortReason::NoPrinter},
    ResultRow{kPortReadFailed, "read error or connection closed", PortReason::ConnectionLost},
    ResultRow{kPortNotOpen, "port not open", PortReason::NotOpen},
    ResultRow{kPortBadArgument, "bad argument", PortReason::BadArgument},
};

const ResultRow* rowOf(int code) {
    for (const auto& row : kResultTable)
        if (row.code == code)
            return &row;
    return nullptr;
}

// The latest recorded failure: the code in the low 32 bits, the reason above,
// in one word so a reader never sees the code of one failure with the reason
// of another.
std::atomic<std::uint64_t> gLastFailure{0};

std::uint64_t pack(int code, PortReason reason) {
    return static_cast<std::uint32_t>(code) | (static_cast<std::uint64_t>(reason) << 32);
}

// The reason a code stands for when its transport named none.
PortReason DefaultPortReason(int code) {
    const ResultRow* row = rowOf(code);
    return row ? row->reason : PortReason::None;
}

const bool kStateResettable = RegisterStateReset(StateLayer::Platform, [] { gLastFailure = 0; });

} // namespace

const char* PortResultText(int code) {
    const ResultRow* row = rowOf(code);
    return row ? row->text : "unknown result";
}

int PortFailure(int code, PortReason reason) {
    gLastFailure = pack(code, reason);
    return code;
}

PortReason PortReasonOf(int code) {
    const std::uint64_t last = gLastFailure;
    if (code != kPortOk && static_cast<std::uint32_t>(last) == static_cast<std::uint32_t>(code))
        return static_cast<PortReason>(last >> 32);
    return DefaultPortReason(code);
}

} // namespace platform
