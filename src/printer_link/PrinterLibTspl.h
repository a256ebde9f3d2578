#pragma once
// The TSPL printers' port library (also used for ZPL and every other command
// language) and its printer object. A serial port opened here counts as open
// until it is closed, so a second open of the same port before the close
// answers 0 without opening again.
#include "PortLibraryUnit.h"

#include <QString>
#include <cstdint>

PortLibraryUnit& TsplUnit();

// -1 while a serial port opened by TsplPortOpen is open, else 0.
extern std::atomic<std::int32_t> TsplComOpen;

int TsplPrinterCreator(const QString& model);
platform::PrinterHandle TsplGetPrinterHandle();
int TsplPrinterDestroy();
int TsplPortOpen(const QString& port);
int TsplPortClose();
int TsplWriteData(const std::uint8_t* bytes, std::int32_t length);
int TsplReadData(std::uint8_t* buffer, std::int32_t size, std::int32_t& count);
int TsplReadDataEOF(std::uint8_t* buffer, std::int32_t zero, std::int32_t capacity, std::uint8_t zeroByte,
                    std::uint8_t endByte, std::int32_t& count);
int TsplReadDataRetry(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries,
                      int delayMs);
