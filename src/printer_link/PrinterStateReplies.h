#pragma once
// Decoders of the printer's state answers that the status, information and
// printed-length readers show: the status bits of the three status forms, the
// ESC/POS printed-length counter and the "mileage" getval answer. Plain
// functions of the bytes received, so every answer (short, long, garbled)
// can be checked without a window.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

// Bytes of the getval "printer_status" reply; bytes 17 (high) and 18 (low)
// carry the status word.
inline constexpr int kPrinterStatusReplySize = 20;

// The language keys of the set bits, in table order. Each decoder wants its
// answer whole (20, 4 or 1 bytes) and gives nothing for any other length.
QStringList PrinterStatusReplyKeys(std::span<const std::uint8_t> reply);
QStringList FourByteStatusKeys(std::span<const std::uint8_t> status);
QStringList OneByteStatusKeys(std::uint8_t status);

// The counter answer (four bytes, unsigned little-endian) in meters: the
// count divided by 8000, the remainder dropped. Nothing for another length.
std::optional<std::uint32_t> CounterMeters(std::span<const std::uint8_t> answer);

// The "mileage" answer as a decimal integer: blanks, CR, LF and NUL around it
// are dropped; nothing when what remains is no integer (or an absurd one).
std::optional<std::int64_t> ParseMileageCount(const QString& answer);

// count × 2.54 ÷ 100 meters to the nearest hundredth: "12.70" with
// twoDecimals, else the shortest form "12.7" (no trailing zeros).
QString MileageMetersText(std::int64_t count, bool twoDecimals);
