#pragma once
// Rows the block dialogs share: the Bluetooth name and PIN, the code page,
// and for the serial receipt printers the five serial-line settings, the
// times in seconds and the ten density levels.
#include "BlockForm.h"
#include "CodePageTables.h"

// The three groups most block dialogs have, one under the other: Bluetooth
// (gpbBT), language (gpbLanguage) and other settings (gpbOther).
std::vector<BlockGroup> BtLanguageOtherGroups();

// The Bluetooth name (lblBTName, txtBTName, lblBTNameLen) and PIN (lblBTPWD,
// txtBTPWD, lblBTPWDLen) in group gpbBT, with the key of their length hint.
BlockRow BtNameRow(BlockField field, const char* hintKey);
BlockRow BtPinRow(BlockField field, const char* hintKey);

// The code page (lblCodepage, cmbCodepage) in group gpbLanguage: the names
// of the family, numbered by the table.
BlockRow CodePageComboRow(const char* labelKey, int offset, const char* family,
                          std::span<const CodePageRow> table = CodePageTableA);

// The national character set (lblInternationalCharacter,
// cmbInternationalCharacter) in group gpbLanguage: one byte, the set's number.
BlockRow IntlCharSetRow(const char* labelKey, int offset);

// The language keys of the five labels, in the order of the rows.
struct SerialLineKeys {
    const char* baud;
    const char* flow;
    const char* dataBits;
    const char* parity;
    const char* stopBits;
};
struct SerialLineOffsets {
    int baud, flow, dataBits, parity, stopBits;
};
// Baud rate, flow control, data bits, parity and stop bits in group gpbCOM.
std::vector<BlockRow> SerialLineRows(const SerialLineKeys& keys, const SerialLineOffsets& offsets,
                                     std::span<const CodeItem> bauds);

// A time of 0 to 65535 seconds in two bytes, in group gpbOther, with the
// range as its hint.
BlockRow SecondsRow(const char* label, const char* labelKey, const char* control, int offset,
                    const char* hint, const QString& hintText = QStringLiteral("(0-65535)S"));

// Density levels "0" to "9", stored as the level.
extern const std::vector<CodeItem> kDensityLevels;
