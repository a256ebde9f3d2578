#pragma once
// The V1 traffic a printer received, one readable line per frame:
// "getkey <zone> <key> <length>", "setkey <zone> <key> <value in hex>", the
// other V1 lines as they stand ("do \"save_param_zone\""), and any bytes that
// are none of these as "raw <hex>". Nothing is dropped, so comparing the lines
// compares the bytes.
#include "Bytes.h"
#include "EmulatedFrames.h" // TextBytes, for the frames the tests expect

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::string> KeyTraffic(const BArr& bytes);
// Only the lines that start with the given word ("getkey", "setkey", "do").
std::vector<std::string> Lines(const std::vector<std::string>& traffic, const std::string& word);
// The key numbers of the setkey lines, in the order they came.
std::vector<std::uint16_t> SetKeyNumbers(const std::vector<std::string>& traffic);
// A number as the printer stores it: width bytes, low byte first.
BArr LittleEndianBytes(std::int64_t value, int width);
