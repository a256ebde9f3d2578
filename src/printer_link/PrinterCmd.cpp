/*
 * Turns commands into bytes and answers into values, keeping no state between calls. Text commands
 * end in V1Frame and key frames start in KeyFrameHeader. A builder that refuses its input returns
 * an empty result, so callers must test for that before sending. DecodeKeyAck and
 * DecodeMachineCode check the byte count before they look at any content.
 */
#include "PrinterCmd.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

std::string V1Frame(const std::string& verbAndName) {
    return kV1Prefix + verbAndName + kCrLf;
}

// The offsets hold only for a six-letter verb: 7 prefix bytes, 6 for the verb and 2 for CR LF put
// the zone at 15, and the four "0" make room up to 18. A verb of another length would shift every
// field.
BArr KeyFrameHeader(const char* verb, std::uint8_t zone, std::uint16_t key, std::uint8_t n) {
    // Senders start from prefix, verb, CR LF and ASCII "0" fill, then overwrite
    // bytes 15 onwards.
    const std::string text = kV1Prefix + verb + kCrLf + "0000";
    BArr frame(text.begin(), text.end());
    frame[kKeyFrameZoneOffset] = zone;
    // Low byte first: key 0x1234 travels as 34 12.
    frame[kKeyFrameKeyOffset] = static_cast<std::uint8_t>(key & 0xFF);
    frame[kKeyFrameKeyOffset + 1] = static_cast<std::uint8_t>(key >> 8);
    frame[kKeyFrameLengthOffset] = n;
    return frame;
}

std::vector<std::string> SplitTokens(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    const std::string trimmed = text.substr(first, last - first + 1);
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (true) {
        // Only a space separates, so a tab inside the text stays in its token. Two spaces in a row
        // give an empty token, which CountHexTokens counts and ParseHexTokens rejects.
        const auto blank = trimmed.find(' ', start);
        tokens.push_back(trimmed.substr(start, blank - start));
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    return tokens;
}

bool IsControlByte(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control bytes
    // without the cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

} // namespace

bool IsSafeCommandValue(const std::string& value) {
    return std::none_of(value.begin(), value.end(), [](char c) { return c == '"' || IsControlByte(c); });
}

bool IsSafeCommandName(const std::string& name) {
    // The size test keeps a lone double quote from serving as both ends; it goes to the value
    // check whole and is refused there.
    const bool quoted = name.size() >= 2 && name.front() == '"' && name.back() == '"';
    return IsSafeCommandValue(quoted ? name.substr(1, name.size() - 2) : name);
}

std::string BuildV1GetVal(const std::string& name) {
    return V1Frame("getval " + name);
}

std::string BuildV1SetVal(const std::string& name, const std::string& value) {
    if (!IsSafeCommandName(name) || !IsSafeCommandValue(value))
        return {};
    return V1Frame("setval " + name + " \"" + value + "\"");
}

std::string BuildV1Do(const std::string& name) {
    if (!IsSafeCommandName(name))
        return {};
    return V1Frame("do " + name);
}

std::string BuildV1DoWithArgs(const std::string& name, const std::string& first, const std::string& second) {
    // The first argument is checked as a name because it may bring its own quotes. The second may
    // not, since a quote inside it would end the quoted part early.
    if (!IsSafeCommandName(name) || !IsSafeCommandName(first) || !IsSafeCommandValue(second))
        return {};
    return V1Frame("do " + name + " " + first + " \"" + second + "\"");
}

BArr BuildGetKeyFrame(std::uint8_t zone, std::uint16_t key, std::uint8_t n) {
    return KeyFrameHeader("getkey", zone, key, n);
}

BArr BuildSetKeyFrame(std::uint8_t zone, std::uint16_t key, const BArr& value) {
    // Without this limit the cast below would wrap: 256 bytes would be announced as 0.
    if (value.size() > static_cast<std::size_t>(kMaxKeyValueLength))
        return {};
    BArr frame = KeyFrameHeader("setkey", zone, key, static_cast<std::uint8_t>(value.size()));
    frame.insert(frame.end(), value.begin(), value.end());
    return frame;
}

BArr KeyValueByte(std::uint8_t value) {
    return {value};
}

BArr KeyValueWord(std::uint16_t value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

BArr KeyValueDWord(std::uint32_t value) {
    BArr bytes(4);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

BArr KeyValueText(const std::string& bytes, int n) {
    // "AB" with n = 4 gives 41 42 00 00. "ABCDE" gives 41 42 43 44, with no closing zero.
    BArr value(static_cast<std::size_t>(std::max(n, 0)), 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), value.size()), value.begin());
    return value;
}

BArr KeyValueText(const QByteArray& bytes, int n) {
    return KeyValueText(bytes.toStdString(), n);
}

std::string BuildUtilityJob(const std::string& name) {
    return "! UTILITIES" + kCrLf + name + kCrLf + "PRINT" + kCrLf;
}

std::uint32_t ReadLittleEndian(const std::uint8_t* bytes, int count) {
    std::uint32_t value = 0;
    // Starts at the highest byte and shifts it up: 34 12 gives 0x12, then 0x1234. Bytes after the
    // fourth are ignored, and a count of 0 or less gives 0.
    for (int i = std::min(count, 4) - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

int CountHexTokens(const std::string& text) {
    return static_cast<int>(SplitTokens(text).size());
}

bool ParseHexTokens(const std::string& text, BArr& out) {
    const auto tokens = SplitTokens(text);
    BArr bytes;
    bytes.reserve(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const bool last = i + 1 == tokens.size();
        // "1D28 41" therefore yields 1D 41, while a last token "1FF" is read whole and fails the
        // range test.
        const std::string digits = last ? tokens[i] : tokens[i].substr(0, 2);
        unsigned value = 0;
        const auto* end = digits.data() + digits.size();
        const auto [ptr, ec] = std::from_chars(digits.data(), end, value, 16);
        // from_chars stops quietly at the first character it can't use, so "1G" is caught only by
        // comparing ptr with the end.
        if (digits.empty() || ec != std::errc() || ptr != end || value > 0xFF)
            return false;
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    // out changes only on success. Blank text succeeds too and leaves it empty.
    out = std::move(bytes);
    return true;
}

QString ReplyText(const std::uint8_t* bytes, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        if (bytes[i] != 0)
            text.append(QChar(bytes[i]));
    return text;
}

QString ReplyTextToZero(const std::uint8_t* bytes, int count) {
    QString text;
    for (int i = 0; i < count && bytes[i] != 0; ++i)
        text.append(QChar(bytes[i]));
    return text;
}

QString ReplyTextUtf8ToZero(const std::uint8_t* bytes, int count) {
    // The end is found first and the bytes decoded in one go, because a UTF-8 character may span
    // several bytes.
    int length = 0;
    while (length < count && bytes[length] != 0)
        ++length;
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes), length);
}

bool KeyAckStatusOk(int status) {
    return status == 0 || status == 4;
}

KeyAckDecoded DecodeKeyAck(const std::uint8_t* bytes, int count, std::uint16_t key) {
    KeyAckDecoded ack;
    if (count != kKeyAckSize)
        return ack;
    ack.echoMatches = ReadLittleEndian(bytes, 2) == key;
    // For another key's echo the status stays -1, so it can't be taken for an answer to this key.
    // With key 0x1234 the bytes 34 12 04 are accepted with status 4.
    if (ack.echoMatches) {
        ack.status = bytes[2];
        ack.accepted = KeyAckStatusOk(ack.status);
    }
    return ack;
}

bool DecodeMachineCode(const std::uint8_t* bytes, int count, QString& text) {
    // Cleared first, so a failed decode leaves no earlier text. True can still come with empty
    // text, when the first byte is 00 or FF.
    text.clear();
    if (count != kMachineCodeAnswerSize)
        return false;
    for (int i = 0; i < count && bytes[i] != 0x00 && bytes[i] != 0xFF; ++i)
        text.append(QChar(bytes[i]));
    return true;
}
