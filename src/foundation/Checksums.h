#pragma once
// The two checksums of the data exchanged with printers: the 16-bit byte sum of
// the parameter block and of the font packs, and the CRC-32 of the firmware and
// font download packs.
#include <cstdint>
#include <span>

// Reflected CRC-32 (polynomial 0xEDB88320) of count bytes from index start.
// The register starts at 0, not at 0xFFFFFFFF, and the result is inverted:
// "abc" gives 0x359A672F. A count of 0 or below gives 0xFFFFFFFF. A range that
// runs past the data is cut at its end (nothing is read outside the data).
std::uint32_t Crc32(std::span<const std::uint8_t> data, std::int32_t start, std::int32_t count);

// Sum of the first count bytes modulo 65536; 0 for a count of 0 or below.
// A count beyond the data is cut at its end.
std::uint16_t ByteSum16(std::span<const std::uint8_t> data, std::int32_t count);
