#pragma once
// Small pieces the dialogs of this folder share.
#include "DevNewPrt.h"

#include <QString>
#include <QWidget>

#include <cstdint>

// The device object of the selected printer, its current device class, and
// the parameter area its key frames carry.
TDevNewPrt& Device();
TDevBasePrt& Printer();
std::uint8_t Zone();

// The device object's port for one read, write or reset: opened with the
// device object's error box, closed on every way out.
class DevicePort {
public:
    DevicePort();
    ~DevicePort();
    DevicePort(const DevicePort&) = delete;
    DevicePort& operator=(const DevicePort&) = delete;

    bool isOpen() const { return open_; }
    // Opens again when another window's close took the port meanwhile; false
    // (after the error box) when it does not open.
    bool ensureOpen();
    TDevNewPrt& device() const { return Device(); }

private:
    bool open_ = false;
};

// A text of the language file's current section.
QString WifiLangText(const char* key);

// The message after a Wi-Fi set-up the printer took: the set-up text, then
// that the printer restarts by itself (the models of the printer-type file's
// automatic-restart list) or that the user is to restart it.
QString WifiSetDoneText();

// The window is gone for the user: closed, or never shown.
inline bool WindowClosed(const QWidget* window) {
    return !window->isVisible();
}
