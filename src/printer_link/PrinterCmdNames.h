#pragma once
// The printer's command vocabulary: protocol pieces and the command and
// parameter names, each name stored with the double quotes it carries on the wire.
#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::size_t kPrinterCmdNameCount = 209;

// Positions of the protocol pieces at the head of the table.
enum PrinterCmdPiece : std::size_t {
    kCmdCrLf = 0,
    kCmdV1Prefix = 1,
    kCmdVPrefix = 2, // the prefix without the "1"
    kCmdEnd = 3,
    kCmdGetKey = 4,
    kCmdSetKey = 5,
    kCmdFirstName = 6,
};

// Entries 150 and 151 ("~!F", "^HWE:") are the only names without quotes;
// several names occur twice, as the printers' documentation lists them.
extern const std::array<std::string_view, kPrinterCmdNameCount> PrinterCmdNames;
