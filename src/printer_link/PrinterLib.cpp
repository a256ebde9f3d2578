/*
 * Routes port calls through three constant tables of function pointers, one for each library. The
 * Prt functions go through current(), which reads gPrinterProtocol on every call, so an open and
 * its close reach the same library only while that global stays put. Code that needs a fixed
 * library takes a table from the Entries functions and calls through it.
 */
#include "PrinterLib.h"

#include "Global.h"
#include "PrinterLibCpcl.h"
#include "PrinterLibEsc.h"
#include "PrinterLibTspl.h"

namespace {

using UnitEntries = PortLibraryEntries;

// The order must follow the members of PortLibraryEntries. creator and open have the same type, as
// do destroy and close, so a swapped pair would still compile.
constexpr UnitEntries kEsc{EscPrinterCreator, EscGetPrinterHandle, EscPrinterDestroy,
                           EscPortOpen,       EscPortClose,        EscWriteData,
                           EscReadData,       EscReadDataEOF,      EscUnit};
constexpr UnitEntries kCpcl{CpclPrinterCreator, CpclGetPrinterHandle, CpclPrinterDestroy,
                            CpclPortOpen,       CpclPortClose,        CpclWriteData,
                            CpclReadData,       CpclReadDataEOF,      CpclUnit};
constexpr UnitEntries kTspl{TsplPrinterCreator, TsplGetPrinterHandle, TsplPrinterDestroy,
                            TsplPortOpen,       TsplPortClose,        TsplWriteData,
                            TsplReadData,       TsplReadDataEOF,      TsplUnit};

// The tables live as long as the program, so callers may keep the address of the returned
// reference.
const UnitEntries& current() {
    switch (gPrinterProtocol) {
    case 0:
        return kEsc;
    case 3:
        return kCpcl;
    default:
        return kTspl;
    }
}

} // namespace

const PortLibraryEntries& EscEntries() {
    return kEsc;
}
const PortLibraryEntries& CpclEntries() {
    return kCpcl;
}
const PortLibraryEntries& TsplEntries() {
    return kTspl;
}
const PortLibraryEntries& DispatchEntries() {
    return current();
}

int PrtPrinterCreator(const QString& model) {
    return current().creator(model);
}
platform::PrinterHandle PrtGetPrinterHandle() {
    return current().handle();
}
int PrtPrinterDestroy() {
    return current().destroy();
}

int PrtPortOpen(const QString& port) {
    return current().open(port);
}

int PrtPortClose() {
    return current().close();
}
int PrtWriteData(const std::uint8_t* bytes, std::int32_t length) {
    return current().write(bytes, length);
}
int PrtReadData(std::uint8_t* buffer, std::int32_t size, std::int32_t& count) {
    return current().read(buffer, size, count);
}
int PrtReadDataEOF(std::uint8_t* buffer, std::int32_t zero, std::int32_t capacity, std::uint8_t zeroByte,
                   std::uint8_t endByte, std::int32_t& count) {
    return current().readEOF(buffer, zero, capacity, zeroByte, endByte, count);
}

int PrtReadDataWithin(std::uint8_t* buffer, std::int32_t capacity, int waitMs, std::int32_t& count,
                      std::uint8_t endByte) {
    // The table has no entry for a timed read, so the call goes through the unit itself.
    return current().unit().readWithin(buffer, capacity, waitMs, count, endByte);
}

int PrtReadDataRetry(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries,
                     int delayMs) {
    // No end byte is passed, so each read runs with the default 0.
    return ReadWithRetries([](std::uint8_t* buffer, std::int32_t want, int waitMs,
                              std::int32_t& got) { return PrtReadDataWithin(buffer, want, waitMs, got); },
                           destination, size, count, tries, delayMs);
}
