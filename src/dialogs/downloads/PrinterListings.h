#pragma once
// Readers of what a printer answers about its stored files and graphics:
// the listings of each command language, the ESC/POS key codes and the
// memory figures. Every answer is outside input: any bytes give a result,
// and names are kept as the bytes the printer sent, so they go back exactly.
#include "Bytes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// ---- TSPL ------------------------------------------------------------------

// The names of a "ZZZFILES" reply of count bytes: the bytes up to the first
// one of 32 or less, split at every ",", empty pieces kept. Fewer than 2
// bytes list nothing.
std::vector<QByteArray> ParseTsplFileListing(const BArr& reply, std::int32_t count);

// One 8-byte record of the 16-byte "ZZZFILESSIZE" reply: two signed 32-bit
// values, low byte first.
struct TsplSpaceRecord {
    std::int32_t first = 0;
    std::int32_t second = 0;

    // Memory is never negative: such figures are no answer to use.
    bool usable() const { return first >= 0 && second >= 0; }
};
// The record of the flash memory (first) or of the default memory (second);
// nullopt unless exactly 16 bytes came.
std::optional<TsplSpaceRecord> ParseTsplSpaceReply(const BArr& reply, std::int32_t count, bool flash);
// The template with its first "{0}" replaced by the second value and then its
// first "{1}" by the first, each in KB, truncated toward zero.
QString TsplSpaceText(const QString& spaceTemplate, const TsplSpaceRecord& record);

// ---- CPCL ------------------------------------------------------------------

// The names of a "! U1 DIR" answer (bytes as received): its lines after the
// first and before the last two that name an image file (pcx, png, jpg, jpeg
// or bmp in any letter case), each trimmed and cut at its first blank.
std::vector<QByteArray> ParseCpclDirectory(const QByteArray& answer);

// ---- ZPL -------------------------------------------------------------------

// The graphics of a "^HWE:*.GRF" answer: the lines after the first two and
// before the last two that hold "grf" in any letter case, each giving the
// token after its first "E:" up to a blank. More than four lines are needed.
std::vector<QString> ParseZplGraphicList(const QString& answer);

// ---- ESC/POS -------------------------------------------------------------

// The two-byte key codes of the answer to the key code list request: the
// bytes after its first 40h, two at a time, up to a zero byte.
std::vector<QByteArray> ParseEscKeyCodeList(const QByteArray& answer);
// The bytes after the first 40h (what GetNextFreeNvKey reads).
BArr EscKeyCodeBytes(const QByteArray& answer);
// A capacity answer: the decimal number from its third byte on (as
// ParseCapacity reads it); nullopt when there is none.
std::optional<qint64> ParseEscCapacity(const QByteArray& answer);
