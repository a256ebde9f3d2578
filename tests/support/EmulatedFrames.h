#pragma once
// Small pieces the emulated protocols share: matching a fixed frame at the
// front of the input, the V1 frames some of them answer and the fields of
// their text commands.
#include "Bytes.h"
#include "EmulatedPrinter.h"

#include <string>

// What every V1 frame starts with.
inline const std::string kV1Prefix = "\x1b\x1c& V1 ";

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

// The text without the double quotes around it; as it stands when it has none.
std::string Unquoted(const std::string& text);

// The number written in input[from, to), read from at most maxDigits
// characters. The caller has found where the field ends, so a character in it
// that is not a digit counts as 0 rather than cutting the number short.
std::size_t DecimalField(const BArr& input, std::size_t from, std::size_t to, std::size_t maxDigits);
