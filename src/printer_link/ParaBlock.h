#pragma once
// The parameter block: the printer's whole settings image (256 or 512 bytes),
// read and written in one piece through one port library chosen by the printer
// family, whatever language is selected. A valid block has 0x78 in byte 0 and
// the 16-bit sum of all bytes before the last two in those two, low byte first.
#include "Bytes.h"

#include <QString>

#include <cstdint>

inline constexpr std::uint8_t kParaBlockMarker = 0x78;
inline constexpr int kParaBlockSize = 256;
inline constexpr int kParaBlockLargeSize = 512;

// ---- Pure checks (fed with raw printer answers) ---------------------------------

enum class ParaBlockCheck { Ok, BadMarker, BadSum };

// Checks the first `length` bytes; the sum test is skipped when checkSum is
// false. A block shorter than 3 bytes has a bad marker.
ParaBlockCheck CheckParaBlock(const BArr& block, int length, bool checkSum = true);
// Puts the sum of the first size - 2 bytes into the last two (size <= block size).
void SealParaBlock(BArr& block, int size);

// ---- Readers: the destination is filled only on success; result "OK" or the
// language text of the failure (open, write, read, checksum). ----------------------

void EscReadParaBlock(BArr& destination, QString& result);
// As EscReadParaBlock; with checkSum false only the marker is tested.
void EscReadParaBlockEx(BArr& destination, const QString& unused, bool checkSum, QString& result);
// A block of 256 or 512 bytes (gParamBlockSize); length is set on success.
void EscReadParaBlockVar(BArr& destination, int& length, QString& result);
void CpclReadParaBlock(BArr& destination, QString& result);
void TsplReadParaBlock(BArr& destination, QString& result);

// ---- Writers: -1 for success, 0 for failure. The block is taken by value and
// sealed with its sum; a block without the marker is refused unsent. ---------------

int EscWriteParaBlock(BArr block);
int EscWriteParaBlockN(BArr block, int size);
int CpclWriteParaBlock(BArr block);
int TsplWriteParaBlock(BArr block);
