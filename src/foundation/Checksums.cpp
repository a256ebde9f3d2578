/*
 * Computes the two checksums over a range that clampedRange first cuts to the data. An unusable
 * start or count leaves no bytes, and each function then returns its value for empty input.
 */
#include "Checksums.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t value = n;
        // Eight shift steps give what one byte contributes, so Crc32 can handle a whole byte with
        // one lookup.
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1u) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        table[n] = value;
    }
    return table;
}

// Computed by the compiler: constant data, never built at run time.
constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();
// Stops the build if a change to the generator alters the table.
static_assert(kCrcTable[1] == 0x77073096u && kCrcTable[255] == 0x2D02EF8Du);

// The part of [start, start + count) that lies inside a sequence of size bytes.
std::span<const std::uint8_t> clampedRange(std::span<const std::uint8_t> data, std::int64_t start,
                                           std::int64_t count) {
    const auto size = static_cast<std::int64_t>(data.size());
    if (count <= 0 || start < 0 || start >= size)
        return {};
    // The sum of two 32-bit arguments cannot overflow here. With 10 bytes, start 8 and count 5,
    // the end is 10 and two bytes remain.
    const std::int64_t end = std::min(size, start + count);
    return data.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

} // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> data, std::int32_t start, std::int32_t count) {
    std::uint32_t reg = 0;
    for (std::uint8_t b : clampedRange(data, start, count))
        reg = kCrcTable[(reg ^ b) & 0xFFu] ^ (reg >> 8);
    return reg ^ 0xFFFFFFFFu;
}

std::uint16_t ByteSum16(std::span<const std::uint8_t> data, std::int32_t count) {
    std::uint16_t sum = 0;
    for (std::uint8_t b : clampedRange(data, 0, count))
        sum = static_cast<std::uint16_t>(sum + b);
    return sum;
}
