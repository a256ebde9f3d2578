#pragma once
// The port setting text of a printer ("USB", "COM3,9600,n,8,1,n", "LPT1",
// "NET,192.168.1.20,9100") turned into what a transport needs. Nothing here
// touches a device: the transports check the device path when they open it.
#include <QString>

#include <string>

namespace platform {

enum class PortKind { Usb, Com, Lpt, Net };

struct SerialLine {
    int baud = 9600;
    char parity = 'n'; // n, o, e
    int dataBits = 8;  // 7 or 8
    int stopBits = 1;  // 1 or 2
    char flow = 'n';   // n none, p RTS/CTS, x Xon/Xoff
};

struct PortSetting {
    PortKind kind = PortKind::Usb;
    std::string device; // COM and LPT: the device path
    std::string host;   // NET: the IPv4 address as given
    int tcpPort = 9100; // NET
    SerialLine line;    // COM
};

// Parses a port setting; 0 and the setting, or -1 (bad setting). Blanks
// around fields are trimmed and the kind is matched ignoring case.
// COM fields left out or empty keep the defaults of SerialLine.
int ParsePortSetting(const QString& text, PortSetting& out);

// The device behind COMn: the path set for n, else /dev/ttyS<n-1>.
std::string ComDevicePath(int number);
// Points COMn at another device (a USB serial adapter, a test terminal).
void SetComDevicePath(int number, const std::string& path);
void ClearComDevicePaths();

// Resolves a device path and checks that it is a character device under
// /dev: 0 with the resolved path, -2 when it does not exist, -1 otherwise.
int ResolveCharDevice(const std::string& path, std::string& resolved);

} // namespace platform
