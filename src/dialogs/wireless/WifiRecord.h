#pragma once
// The device record of the selected printer as the wireless windows use it:
// what a reply of a read leaves in it and what a write takes from the edits.
#include "DevNewPrt.h"

#include <array>
#include <cstdint>
#include <functional>

class QLineEdit;
struct WifiItem;
struct WifiReply;

// The current device class of the selected printer's device object.
TDevBasePrt& Printer();

// The printer's mode byte in the device record: 0 is Wi-Fi off, 1 and 2 the
// two modes in the dialog's numbering (another value: on, no mode).
void KeepWifiMode(TDevBasePrt& record, std::uint8_t mode);

// ---- what a reply of the read leaves in the device record -------------------------
// The read hands on only the replies that came: a value that did not come
// leaves the record as it was.

using WifiApply = std::function<void(const WifiReply&)>;
// The text, in the record's field.
WifiApply KeepWifiText(QString TDevBasePrt::*field);
// The address as text and, where the record keeps them (bytes not null), as
// the bytes read; shown in the edit, when one is given.
WifiApply KeepWifiAddress(QString TDevBasePrt::*text, std::array<std::uint8_t, 4> TDevData::*bytes,
                          QLineEdit* edit = nullptr);
// The access point's name and password, also kept as what was read of them.
void KeepApName(const WifiReply& reply);
void KeepApPassword(const WifiReply& reply);

// The address an edit holds, in the item's byte order; an address that does
// not parse leaves the record as it was.
void CollectAddress(const WifiItem& item, const QLineEdit* edit, std::array<std::uint8_t, 4>& address);
