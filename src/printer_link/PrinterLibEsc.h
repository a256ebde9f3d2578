/*
 * Declares the free functions through which callers share the single unit behind EscUnit(), with
 * its one printer object and port. Below the transfer functions come the ESC-specific operations,
 * which run against that unit's current handle.
 */
#pragma once
// The ESC/POS printers' port library and its printer object.
#include "PortLibraryUnit.h"

#include <QString>
#include <QStringList>
#include <cstdint>

PortLibraryUnit& EscUnit();

int EscPrinterCreator(const QString& model);
platform::PrinterHandle EscGetPrinterHandle();
int EscPrinterDestroy();
int EscPortOpen(const QString& port);
int EscPortClose();
int EscWriteData(const std::uint8_t* bytes, std::int32_t length);
int EscReadData(std::uint8_t* buffer, std::int32_t size, std::int32_t& count);
int EscReadDataEOF(std::uint8_t* buffer, std::int32_t zero, std::int32_t capacity, std::uint8_t zeroByte,
                   std::uint8_t endByte, std::int32_t& count);
int EscReadDataRetry(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries,
                     int delayMs);

int EscPrintTextS(const QString& text);
int EscSetAlign(std::int32_t value);
int EscDefineNVImage(const QString& file, std::int32_t number, std::uint8_t number2);
int EscPrintNVImage(std::int32_t first, std::int32_t second, std::int32_t third, std::int32_t fourth);
// Passes count on as given, without deriving it from files.size(), so the caller supplies both.
int EscDefineNVImageCompatible(const QStringList& files, std::int32_t count);
int EscPrintNVImageCompatible(std::int32_t number, std::int32_t mode);
