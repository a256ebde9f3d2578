#pragma once
// The port of one download: the port library chosen when the download starts
// and the port setting of that moment, so a transfer neither follows a later
// change of gPrinterProtocol nor reads gPortName from a worker thread. Every
// result also goes to gLastSdkResult. Usable from one thread at a time.
#include "Bytes.h"
#include "PrinterLib.h"

#include <QString>

#include <cstdint>

class PackPort {
public:
    PackPort(const PortLibraryEntries& library, QString setting)
        : library_(&library), setting_(std::move(setting)) {}

    // The selected printer's port on the library the dispatch names now.
    static PackPort Dispatch();
    // The ESC/POS library, whatever the printer's command language.
    static PackPort Esc();

    int createPrinter(const QString& model);
    // The library's answer; 0 and 5 ("already open") leave the port usable.
    int open();
    static bool opened(int result) { return result == 0 || result == 5; }
    int close();
    // Closes the port and releases the library's printer object (the next
    // open makes it again for the selected model).
    void closePrinter();
    int write(const BArr& bytes);
    // Up to tries reads, each asking for the bytes still missing and
    // appending them, each waiting up to waitMs for its first byte.
    int readRetry(std::uint8_t* destination, int size, int& count, int tries, int waitMs);
    // Drops the input that is waiting (bounded), so a re-sent packet's answer
    // is not mistaken for the tail of an earlier one.
    void drain();

private:
    const PortLibraryEntries* library_;
    QString setting_;
};
