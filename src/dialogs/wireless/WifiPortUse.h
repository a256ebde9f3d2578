#pragma once
// How the Wi-Fi set-up dialogs (full, simple and NumKey) use the port: the
// runs of a read and a write with the controls that use the port held off,
// and the factory restore; the read on the selected printer the Bluetooth
// dialog shares.
#include <functional>
#include <string>
#include <vector>

class QWidget;
class ReadFaults;
class TDevNewPrt;
struct WifiItem;

// The printer is reached over the network ("NET," in the port setting).
bool WifiOnNetworkPort();

// Whether a printer was selected (the device object has its device class);
// otherwise the port's open error is shown and false returned.
bool WifiPrinterReady();

// The read and the show of a dialog, the controls that use the port disabled
// meanwhile; the show follows also a read that broke off, and shows what came.
void RunWifiRead(QWidget* form, const std::vector<QWidget*>& portControls, const std::function<void()>& read,
                 const std::function<void()>& show);
// A read on the selected printer's device object, its port held for it: the
// read notes among the faults what did not come, and the box naming it is
// shown once the port is closed. False when the port did not open or the
// read says it ended early.
bool ReadOnSelectedDevice(const std::function<bool(TDevNewPrt&, ReadFaults&)>& read);
// A dialog's item table read on the selected printer, its port held for the
// read (onOpen runs first on the open port); the box naming what did not
// come is shown once the port is closed. Which items came, by their place
// (none when the port did not open).
std::vector<bool> ReadWifiItems(const std::vector<WifiItem>& items, QWidget* form,
                                const std::function<void()>& onOpen = {});
// The input check and, when it passes, the collect and the write, likewise.
void RunWifiWrite(QWidget* form, const std::vector<QWidget*>& portControls,
                  const std::function<bool()>& check, const std::function<void()>& collect,
                  const std::function<void()>& write);

// The Wi-Fi factory restore, without a question: refused with the language's
// note for the printers that restore their functions another way; otherwise
// the module's reset (the write error box when it cannot be sent), 500 ms,
// the printer restart.
void RestoreWifiFactorySettings(const std::function<bool(TDevNewPrt&)>& resetModule);
// The same with the module reset by a do command (quoted name).
void RestoreWifiFactorySettings(const std::string& doName);
