#include "EmulatedFrames.h"

#include <algorithm>

EmulatedProtocol::Take MatchFrame(const BArr& input, const BArr& frame, std::size_t& consumed) {
    const std::size_t common = std::min(input.size(), frame.size());
    if (!std::equal(input.begin(), input.begin() + common, frame.begin()))
        return EmulatedProtocol::Take::NotMine;
    if (common < frame.size())
        return EmulatedProtocol::Take::NeedMore;
    consumed = frame.size();
    return EmulatedProtocol::Take::Taken;
}

std::string V1GetValFrame(const std::string& name) {
    return "\x1b\x1c& V1 getval \"" + name + "\"\r\n";
}

std::size_t FindCrLf(const BArr& input, std::size_t from) {
    for (std::size_t i = from; i + 1 < input.size(); ++i)
        if (input[i] == '\r' && input[i + 1] == '\n')
            return i;
    return std::string::npos;
}
