#pragma once
// The rows of the code page table builder, kept as data (UTF-8, byte for byte).
#include <array>
#include <span>

// Code page tables 1 to 5 at index 0 to 4: 1 for the model that has its own
// table, 2 for the ZW-G6 PRO group, 3, 4 and 5 by feature list.
extern const std::array<std::span<const char* const>, 5> CodePageListTables;
// The four rows every model but the one with its own table starts with.
extern const std::span<const char* const> CodePageListCommonRows;
// Appended to table 2 for the models of FtnListCodePageC.
extern const char* const CodePageListIranIIRow;
// The printer name that has table 1, and the comma list of the names that get table 2.
extern const char* const CodePageListOwnTableName;
extern const char* const CodePageListTable2Names;
