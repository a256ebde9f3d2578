#pragma once
// The 1-bit PCX images of the CPCL downloads: a 128-byte header, then each
// line from top to bottom run-length coded by itself; a 1 bit is black.
#include "Bmp1.h"
#include "Bytes.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>

inline constexpr int kPcxHeaderSize = 128;

// One line as written: runs of 2 to 63 equal bytes as (0xC0 | count, byte);
// a single byte with both top bits set behind 0xC1.
BArr PcxEncodeLine(std::span<const std::uint8_t> line);

// The whole file.
QByteArray EncodePcx(const MonoImage& image);

// Why a PCX file was refused.
enum class PcxError { None, NotOneBitPcx, BadGeometry, TooLarge, Truncated };

// Reads a PCX file written the way EncodePcx writes it: version 5, run-length
// coding, one plane of one bit. Checks every field it relies on and the end
// of the data; padding bits after the last pixel are dropped.
std::optional<MonoImage> DecodePcx(const QByteArray& file, PcxError* error = nullptr);

// Converts a 1-bit bitmap file into a PCX file. Any other bitmap is refused
// with a message before the PCX file is touched. False after a message box.
bool BmpToPcx(const QString& bmpPath, const QString& pcxPath);

// Converts a PCX file back into a 1-bit bitmap file. A file that is not a
// sound 1-bit PCX is refused with a message before the bitmap is touched.
bool PcxToBmp(const QString& pcxPath, const QString& bmpPath);
