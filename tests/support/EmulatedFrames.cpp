/*
 * Helpers that compare or scan a byte buffer without changing it, so a caller can try again from
 * the same bytes once more input has come.
 */
#include "EmulatedFrames.h"

#include <algorithm>

EmulatedProtocol::Take MatchFrame(const BArr& input, const BArr& frame, std::size_t& consumed) {
    // An empty input shares zero bytes with the frame, which compare as equal, so it gives
    // NeedMore for a non-empty frame.
    const std::size_t common = std::min(input.size(), frame.size());
    if (!std::equal(input.begin(), input.begin() + common, frame.begin()))
        return EmulatedProtocol::Take::NotMine;
    if (common < frame.size())
        return EmulatedProtocol::Take::NeedMore;
    consumed = frame.size();
    return EmulatedProtocol::Take::Taken;
}

std::string V1GetValFrame(const std::string& name) {
    return kV1Prefix + "getval \"" + name + "\"\r\n";
}

std::size_t FindCrLf(const BArr& input, std::size_t from) {
    // A CR as the last byte is no match yet, since its LF may still be on the way.
    for (std::size_t i = from; i + 1 < input.size(); ++i)
        if (input[i] == '\r' && input[i + 1] == '\n')
            return i;
    return std::string::npos;
}

std::string Unquoted(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

std::size_t DecimalField(const BArr& input, std::size_t from, std::size_t to, std::size_t maxDigits) {
    std::size_t value = 0;
    // A field of "12a4" gives 1204, and with maxDigits 3 it gives 120.
    for (std::size_t i = from; i < to && i < input.size() && i - from < maxDigits; ++i)
        value =
            value * 10 + static_cast<std::size_t>(input[i] >= '0' && input[i] <= '9' ? input[i] - '0' : 0);
    return value;
}
