#pragma once
// A dynamic array of bytes: parameter blocks, file contents, byte conversions.
#include <cstdint>
#include <vector>

using BArr = std::vector<std::uint8_t>;
