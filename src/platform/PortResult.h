#pragma once
// The result codes of the port library: one closed set, each code with one
// meaning and one text for logs and messages.
//
// A code says what callers test for; several causes share one (a refused and
// an unreachable network peer are both -4). The transport that fails names
// the cause as well, a reason the boxes put into words; the code stays what
// every caller sees.
#include <cstdint>

namespace platform {

enum PortResult : int {
    kPortOk = 0,
    kPortAlreadyOpen = 5,    // open on an object that is already open; the port stays usable
    kPortBadSetting = -1,    // the port setting cannot be understood or names no allowed device
    kPortNotFound = -2,      // no such device or printer attached
    kPortBusy = -3,          // the device is in use or access is denied
    kPortConnectFailed = -4, // the network peer refused or did not answer in time
    kPortWriteFailed = -5,   // not all bytes could be written
    kPortNoPrinter = -6,     // no printer object
    kPortReadFailed = -7,    // read error, or the peer closed the connection
    kPortNotOpen = -8,       // the port is not open
    kPortBadArgument = -9,   // a buffer, length, file or value the call cannot use
};

// A short English text for a result code; "unknown result" for any other value.
const char* PortResultText(int code);

// Why a port call failed.
enum class PortReason : std::uint8_t {
    None,           // success, or a code outside the set
    AlreadyOpen,    // 5
    BadSetting,     // -1
    NotFound,       // -2
    Busy,           // -3: another program holds the device
    Permission,     // -3: this user may not open the device
    Unreachable,    // -4: no route to the peer, or no answer within the connect time
    Refused,        // -4: the peer answered and refused the connection
    WriteFailed,    // -5 for no known cause
    WriteStalled,   // -5: the printer stopped taking bytes
    ConnectionLost, // -7, or -5: the peer closed the connection or the device went away
    NoPrinter,      // -6
    NotOpen,        // -8
    BadArgument,    // -9
};

// Records the reason of a failure and returns the code, so a transport
// returns both at once: `return PortFailure(kPortConnectFailed, PortReason::Refused);`
int PortFailure(int code, PortReason reason);

// The reason of a failed result: the one recorded with the latest failure
// when it carried this code, else the code's own. The record is shared by
// all threads, so a worker's failure can be worded on the window thread.
PortReason PortReasonOf(int code);

} // namespace platform
