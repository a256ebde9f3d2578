/*
 * Declares the CPCL set of free functions around one shared PortLibraryUnit, which CpclUnit()
 * hands out by reference. Creating, opening, transferring, closing and destroying report through
 * an int result, while the reads give their byte count separately through count.
 */
#pragma once
// The CPCL printers' port library and its printer object.
#include "PortLibraryUnit.h"

#include <QString>
#include <cstdint>

PortLibraryUnit& CpclUnit();

int CpclPrinterCreator(const QString& model);
platform::PrinterHandle CpclGetPrinterHandle();
int CpclPrinterDestroy();
int CpclPortOpen(const QString& port);
int CpclPortClose();
int CpclWriteData(const std::uint8_t* bytes, std::int32_t length);
int CpclReadData(std::uint8_t* buffer, std::int32_t size, std::int32_t& count);
int CpclReadDataEOF(std::uint8_t* buffer, std::int32_t zero, std::int32_t capacity, std::uint8_t zeroByte,
                    std::uint8_t endByte, std::int32_t& count);
int CpclReadDataRetry(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries,
                      int delayMs);
