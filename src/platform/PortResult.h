#pragma once
// The result codes of the port library: one closed set, each code with one
// meaning and one text for logs and messages.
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

} // namespace platform
