#include "PortResult.h"

#include <array>

namespace platform {

namespace {

struct ResultRow {
    int code;
    const char* text;
};

constexpr std::array kResultTable{
    ResultRow{kPortOk, "success"},
    ResultRow{kPortAlreadyOpen, "port already open"},
    ResultRow{kPortBadSetting, "bad port setting"},
    ResultRow{kPortNotFound, "device not found"},
    ResultRow{kPortBusy, "device busy or access denied"},
    ResultRow{kPortConnectFailed, "connection failed or timed out"},
    ResultRow{kPortWriteFailed, "write failed"},
    ResultRow{kPortNoPrinter, "no printer object"},
    ResultRow{kPortReadFailed, "read error or connection closed"},
    ResultRow{kPortNotOpen, "port not open"},
    ResultRow{kPortBadArgument, "bad argument"},
};

} // namespace

const char* PortResultText(int code) {
    for (const auto& row : kResultTable)
        if (row.code == code)
            return row.text;
    return "unknown result";
}

} // namespace platform
