/*
 * Pins the results of Crc32 and ByteSum16 with tables of worked values and, for the CRC, a
 * comparison with zlib. The tables also fix the treatment of odd ranges: a count past the end is
 * cut, and a negative count reads nothing. Both functions are called with plain byte vectors and
 * share no state between calls.
 */
#include "Checksums.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// start and count are signed so that rows can pass negative values, which must give the same
// result as an empty range.
struct CrcCase {
    std::string data;
    std::int32_t start;
    std::int32_t count;
    std::uint32_t expected;
};

TEST(Crc32, WorkedValues) {
    const CrcCase cases[] = {
        {"abc", 0, 3, 0x359A672Fu},    {"123456789", 0, 9, 0xD202D277u}, {"a", 0, 1, 0xC54AAE31u},
        {"", 0, 0, 0xFFFFFFFFu},       {"abc", 0, 0, 0xFFFFFFFFu},       {"abc", 0, -4, 0xFFFFFFFFu},
        {"xyabc", 2, 3, 0x359A672Fu},  // a start index behaves as a sequence that begins there
        {"abc", 0, 1000, 0x359A672Fu}, // a count past the end stops at the end
        {"abc", 7, 3, 0xFFFFFFFFu},    // a start past the end reads nothing
        {"abc", -1, 3, 0xFFFFFFFFu},
    };
    for (const auto& c : cases) {
        const auto data = bytesOf(c.data);
        EXPECT_EQ(Crc32(data, c.start, c.count), c.expected)
            << c.data << " start " << c.start << " count " << c.count;
    }
}

TEST(Crc32, DiffersFromTheCommonCrcThatStartsAtAllOnes) {
    const auto data = bytesOf("123456789");
    EXPECT_NE(Crc32(data, 0, 9), 0xCBF43926u);
}

// zlib inverts the value it is given and inverts the register again on return. Starting it at all
// ones therefore means a register of 0, which is why empty input gives 0xFFFFFFFF.
TEST(Crc32, MatchesZlibStartedAtAllOnes) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (std::size_t length : {1u, 2u, 15u, 256u, 4099u}) {
        std::vector<std::uint8_t> data(length);
        for (auto& b : data)
            b = static_cast<std::uint8_t>(random());
        const auto expected =
            static_cast<std::uint32_t>(crc32(0xFFFFFFFFul, data.data(), static_cast<uInt>(data.size())));
        EXPECT_EQ(Crc32(data, 0, static_cast<std::int32_t>(length)), expected) << "length " << length;
    }
}

struct SumCase {
    std::vector<std::uint8_t> data;
    std::int32_t count;
    std::uint16_t expected;
};

TEST(ByteSum16, WorkedValuesAndWrap) {
    // The sum keeps its low 16 bits: 257 bytes of 0xFF make 65535 and still fit, while 258 make
    // 65790, which wraps to 254 (0x00FE).
    const SumCase cases[] = {
        {bytesOf("abc"), 3, 0x0126},
        {bytesOf("123456789"), 9, 0x01DD},
        {bytesOf("abc"), 0, 0},
        {bytesOf("abc"), -1, 0},
        {bytesOf("abc"), 2, 0x00C3}, // only the first count bytes
        {std::vector<std::uint8_t>(256, 0xFF), 256, 0xFF00},
        {std::vector<std::uint8_t>(257, 0xFF), 257, 0xFFFF},
        {std::vector<std::uint8_t>(258, 0xFF), 258, 0x00FE},
        {bytesOf("abc"), 50, 0x0126}, // a count past the end stops at the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(ByteSum16(c.data, c.count), c.expected) << "size " << c.data.size() << " count " << c.count;
}

} // namespace
