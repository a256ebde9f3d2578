#pragma once
// What the three port-library units share: one library instance, the handle
// of its printer object and a wrapper per call. Every wrapper tests the
// handle first, so no call without a printer object reaches the library.
// Tests replace the library instance with a fake through setLibrary.
#include "PortLibrary.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

class PortLibraryUnit {
public:
    using LibraryFn = platform::PortLibraryApi& (*)();
    explicit PortLibraryUnit(LibraryFn real) : real_(real) {}

    // nullptr goes back to the real instance. Forgets the handle, which
    // belongs to the library being replaced.
    void setLibrary(platform::PortLibraryApi* library);
    platform::PortLibraryApi& library() const;

    platform::PrinterHandle handle() const { return handle_.load(); }
    // Destroys the object held (closing its port), then makes a new one.
    int create(const QString& model);
    int destroy();
    // Makes the object for gSdkPrinterModel when none is held and a model is
    // selected (another layer's close may have released it); true when one is held.
    bool ensurePrinter();
    // Opens the port on the object, made first by ensurePrinter; -6 without one.
    int open(const QString& port);
    int close();
    int write(const std::uint8_t* bytes, std::int32_t length);
    int read(std::uint8_t* buffer, std::int32_t size, std::int32_t& count);
    int readEOF(std::uint8_t* buffer, std::int32_t zero, std::int32_t capacity, std::uint8_t zeroByte,
                std::uint8_t endByte, std::int32_t& count);
    // One read that waits up to waitMs for its first byte (0: only what has
    // arrived; platform::kWaitReadTimeout: as read).
    int readWithin(std::uint8_t* buffer, std::int32_t capacity, int waitMs, std::int32_t& count,
                   std::uint8_t endByte = 0);
    int readRetry(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries, int delayMs);
    // Runs a further call of the library on the handle; -6 without one.
    int call(const std::function<int(platform::PortLibraryApi&, platform::PrinterHandle)>& entry);

private:
    LibraryFn real_;
    std::atomic<platform::PortLibraryApi*> replacement_{nullptr};
    std::atomic<platform::PrinterHandle> handle_{nullptr};
};

// One read of up to size bytes into buffer that waits up to waitMs for its
// first byte; the count to count.
using ReadWithinFn =
    std::function<int(std::uint8_t* buffer, std::int32_t size, int waitMs, std::int32_t& count)>;

// The read with retries: up to tries reads (at least one), each asking only
// for the bytes still missing and appending them. The pause between the
// reads is each read's own wait for its first byte, so bytes are taken as
// they come and a printer that stays silent costs tries x delayMs. count gets
// the total; the result is that of the last read. Never writes past
// destination + size.
int ReadWithRetries(const ReadWithinFn& readWithin, std::uint8_t* destination, std::int32_t size,
                    std::int32_t& count, int tries, int delayMs);
