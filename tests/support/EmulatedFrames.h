#pragma once
// Small pieces the emulated protocols share: matching a fixed frame at the
// front of the input and the V1 getval frame that some of them answer.
#include "Bytes.h"
#include "EmulatedPrinter.h"

#include <string>

// Taken (consumed = the frame's size) when the input starts with the frame,
// NeedMore when the input is a proper beginning of it, else NotMine.
EmulatedProtocol::Take MatchFrame(const BArr& input, const BArr& frame, std::size_t& consumed);
inline EmulatedProtocol::Take MatchFrame(const BArr& input, const std::string& frame, std::size_t& consumed) {
    return MatchFrame(input, BArr(frame.begin(), frame.end()), consumed);
}

// The getval frame of a V1 text command for the name (without its quotes).
std::string V1GetValFrame(const std::string& name);

// The offset of the first CR LF at or after from; npos when there is none.
std::size_t FindCrLf(const BArr& input, std::size_t from = 0);

// The bytes of the text.
inline BArr TextBytes(const std::string& text) {
    return BArr(text.begin(), text.end());
}
