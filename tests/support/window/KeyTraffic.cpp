/*
 * Turns a raw byte stream into readable lines for tests to compare. KeyTraffic walks the bytes
 * once, trying a binary key frame first, then a text command ended by CR LF, and gathers what fits
 * neither as hex. Lines and SetKeyNumbers work on its result, so they depend on the word order and
 * spacing it writes.
 */
#include "KeyTraffic.h"

#include <cstdio>
#include <sstream>

namespace {

std::string Hex(BArr::const_iterator begin, BArr::const_iterator end) {
    std::string text;
    char buffer[3];
    for (auto it = begin; it != end; ++it) {
        std::snprintf(buffer, sizeof buffer, "%02X", *it);
        text += buffer;
    }
    return text;
}

bool At(const BArr& bytes, std::size_t at, const std::string& text) {
    return bytes.size() >= at + text.size() && std::equal(text.begin(), text.end(), bytes.begin() + at);
}

} // namespace

std::vector<std::string> KeyTraffic(const BArr& bytes) {
    std::vector<std::string> lines;
    std::string raw;
    // Called before each recognised frame and at the end, so stray bytes in a row form one line in
    // their place in the order.
    const auto flushRaw = [&] {
        if (!raw.empty())
            lines.push_back("raw " + raw);
        raw.clear();
    };
    std::size_t at = 0;
    while (at < bytes.size()) {
        const bool getKey = At(bytes, at, kV1Prefix + "getkey\r\n");
        const bool setKey = At(bytes, at, kV1Prefix + "setkey\r\n");
        // The 8 is the length of "getkey\r\n" and of "setkey\r\n"; zone, two key bytes and a count
        // follow.
        const std::size_t header = kV1Prefix.size() + 8;
        if ((getKey || setKey) && bytes.size() >= at + header + 4) {
            const unsigned zone = bytes[at + header];
            // The low byte comes first: 2C 01 gives 0x2C + 0x100 = 300.
            const unsigned key = bytes[at + header + 1] | bytes[at + header + 2] << 8;
            const std::size_t n = bytes[at + header + 3];
            const std::size_t valueAt = at + header + 4;
            // For getkey the count is printed and no value bytes follow it; for setkey that many
            // bytes must be there. A setkey cut short falls through to the text branch, which
            // gives a bare "setkey" line and leaves the rest as raw.
            if (getKey || bytes.size() >= valueAt + n) {
                flushRaw();
                std::string line =
                    (getKey ? "getkey " : "setkey ") + std::to_string(zone) + " " + std::to_string(key) + " ";
                line +=
                    getKey ? std::to_string(n) : Hex(bytes.begin() + valueAt, bytes.begin() + valueAt + n);
                lines.push_back(line);
                at = valueAt + (getKey ? 0 : n);
                continue;
            }
        }
        if (At(bytes, at, kV1Prefix)) {
            const std::size_t start = at + kV1Prefix.size();
            std::size_t end = start;
            while (end + 1 < bytes.size() && !(bytes[end] == '\r' && bytes[end + 1] == '\n'))
                ++end;
            if (end + 1 < bytes.size()) {
                flushRaw();
                lines.emplace_back(bytes.begin() + static_cast<long>(start),
                                   bytes.begin() + static_cast<long>(end));
                at = end + 2;
                continue;
            }
        }
        raw += Hex(bytes.begin() + at, bytes.begin() + at + 1);
        ++at;
    }
    flushRaw();
    return lines;
}

std::vector<std::string> Lines(const std::vector<std::string>& traffic, const std::string& word) {
    std::vector<std::string> lines;
    // The added space makes the whole first word match, so a bare "setkey" from a cut frame is
    // left out.
    for (const std::string& line : traffic)
        if (line.rfind(word + " ", 0) == 0)
            lines.push_back(line);
    return lines;
}

std::vector<std::uint16_t> SetKeyNumbers(const std::vector<std::string>& traffic) {
    std::vector<std::uint16_t> keys;
    for (const std::string& line : Lines(traffic, "setkey")) {
        std::istringstream fields(line);
        std::string word;
        unsigned zone = 0;
        unsigned key = 0;
        fields >> word >> zone >> key;
        keys.push_back(static_cast<std::uint16_t>(key));
    }
    return keys;
}

BArr LittleEndianBytes(std::int64_t value, int width) {
    BArr bytes(static_cast<std::size_t>(width));
    // Unsigned, so the shift brings in zeros for negative values too. 300 at width 4 gives 2C 01
    // 00 00; at width 1 only 2C is kept.
    auto bits = static_cast<std::uint64_t>(value);
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(bits & 0xFF);
        bits >>= 8;
    }
    return bytes;
}
