/*
 * Moves values between wireless replies, the selected printer's record and the edits. The Keep
 * functions return or are the apply steps of items, run once a reply was read, while
 * CollectAddress takes an edit's address for a write.
 */
#include "WifiRecord.h"

#include "AnsiText.h"
#include "SelectedDevice.h"
#include "WifiItems.h"

#include <QLineEdit>

// Prt must be set, which WifiPrinterReady checks before a read or write starts.
TDevBasePrt& Printer() {
    return *SelectedDevice().Prt;
}

void KeepWifiMode(TDevBasePrt& record, std::uint8_t mode) {
    record.DevDataRead.WifiMode = mode;
    record.WifiStateValue = mode != 0 ? 1 : 0;
    // Mode 2 gives state 1 and mode 2; mode 3 gives state 1 and mode 0, while WifiMode keeps the
    // 3.
    record.WifiModeValue = mode == 1 || mode == 2 ? mode : 0;
}

WifiApply KeepWifiText(QString TDevBasePrt::*field) {
    // The record is looked up when the reply arrives, not when the item table is built.
    return [field](const WifiReply& r) { Printer().*field = r.value.text(); };
}

WifiApply KeepWifiAddress(QString TDevBasePrt::*text, std::array<std::uint8_t, 4> TDevData::*bytes,
                          QLineEdit* edit) {
    return [text, bytes, edit](const WifiReply& r) {
        Printer().*text = r.value.text();
        if (bytes)
            Printer().DevDataRead.*bytes = WifiAddressArray(r.value.readBytes());
        if (edit)
            edit->setText(Printer().*text);
    };
}

void KeepApName(const WifiReply& r) {
    Printer().ApSsidText = r.value.text();
    Printer().DevDataRead.ApSsid = Printer().ApSsidText;
}

void KeepApPassword(const WifiReply& r) {
    Printer().ApPasswordText = r.value.text();
    Printer().DevDataRead.ApPassword = AnsiFromText(Printer().ApPasswordText);
}

void CollectAddress(const WifiItem& item, const QLineEdit* edit, std::array<std::uint8_t, 4>& address) {
    if (const auto bytes = WifiItemBytes(item, edit->text().trimmed()))
        address = WifiAddressArray(*bytes);
}
