#pragma once
// The port dispatch: each routine goes to the port library of the command
// language that gPrinterProtocol names at the moment of the call
// (0 ESC/POS, 3 CPCL, anything else TSPL).
#include "PortLibrary.h"

#include <QString>
#include <cstdint>

class PortLibraryUnit;

// The routines of one port-library unit, so a caller can hold on to the
// library it opened whatever gPrinterProtocol holds later.
struct PortLibraryEntries {
    int (*creator)(const QString&);
    platform::PrinterHandle (*handle)();
    int (*destroy)();
    int (*open)(const QString&);
    int (*close)();
    int (*write)(const std::uint8_t*, std::int32_t);
    int (*read)(std::uint8_t*, std::int32_t, std::int32_t&);
    int (*readEOF)(std::uint8_t*, std::int32_t, std::int32_t, std::uint8_t, std::uint8_t, std::int32_t&);
    PortLibraryUnit& (*unit)(); // the unit itself, for its further calls
};
const PortLibraryEntries& EscEntries();
const PortLibraryEntries& CpclEntries();
const PortLibraryEntries& TsplEntries();
// The unit that gPrinterProtocol names at the moment of the call.
const PortLibraryEntries& DispatchEntries();

int PrtPrinterCreator(const QString& model);
platform::PrinterHandle PrtGetPrinterHandle();
int PrtPrinterDestroy();
// Without a printer object, makes one for gSdkPrinterModel first when a model
// is selected (a close may have released it); -6 when there is still none.
// Every library's own open does the same.
int PrtPortOpen(const QString& port);
int PrtPortClose();
int PrtWriteData(const std::uint8_t* bytes, std::int32_t length);
int PrtReadData(std::uint8_t* buffer, std::int32_t size, std::int32_t& count);
int PrtReadDataEOF(std::uint8_t* buffer, std::int32_t zero, std::int32_t capacity, std::uint8_t zeroByte,
                   std::uint8_t endByte, std::int32_t& count);
// One read that waits up to waitMs for its first byte: 0 takes only what has
// arrived, platform::kWaitReadTimeout waits as PrtReadData does.
int PrtReadDataWithin(std::uint8_t* buffer, std::int32_t capacity, int waitMs, std::int32_t& count,
                      std::uint8_t endByte = 0);
// The read with retries, each read through PrtReadDataWithin (so a change of
// gPrinterProtocol between two reads takes effect).
int PrtReadDataRetry(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries,
                     int delayMs);
