/*
 * Guards one library instance and the handle of its printer object. The port wrappers go through
 * call(), which runs the library function only when a handle is held, and open() first tries to
 * make one. Library and handle are atomics, each loaded or swapped in a single step.
 */
#include "PortLibraryUnit.h"

#include "Global.h"
#include "PortResult.h"

#include <algorithm>

void PortLibraryUnit::setLibrary(platform::PortLibraryApi* library) {
    replacement_.store(library);
    // The old handle means nothing to another library, so the next ensurePrinter() has to make a
    // new one.
    handle_.store(nullptr);
}

platform::PortLibraryApi& PortLibraryUnit::library() const {
    platform::PortLibraryApi* replacement = replacement_.load();
    return replacement ? *replacement : real_();
}

int PortLibraryUnit::create(const QString& model) {
    destroy();
    platform::PrinterHandle made = nullptr;
    const int code = library().PrinterCreator(&made, model);
    // Stored whatever the code says; ensurePrinter() therefore judges by the handle and not by the
    // result.
    handle_.store(made);
    return code;
}

int PortLibraryUnit::destroy() {
    // The swap empties the member before the library is called, so a second destroy finds nothing
    // and cannot release the same object twice.
    platform::PrinterHandle held = handle_.exchange(nullptr);
    if (!held)
        return platform::kPortNoPrinter;
    return library().PrinterDestroy(&held);
}

int PortLibraryUnit::call(
    const std::function<int(platform::PortLibraryApi&, platform::PrinterHandle)>& entry) {
    // Loaded once, so the handle tested is the one handed to the entry.
    const platform::PrinterHandle held = handle_.load();
    return held ? entry(library(), held) : platform::kPortNoPrinter;
}

bool PortLibraryUnit::ensurePrinter() {
    if (!handle() && !gSdkPrinterModel.isEmpty())
        create(gSdkPrinterModel);
    return handle() != nullptr;
}

int PortLibraryUnit::open(const QString& port) {
    // The answer can be ignored, because call() returns kPortNoPrinter when there is still no
    // object.
    ensurePrinter();
    return call([&](auto& lib, auto held) { return lib.PortOpen(held, port); });
}

int PortLibraryUnit::close() {
    return call([](auto& lib, auto held) { return lib.PortClose(held); });
}

int PortLibraryUnit::write(const std::uint8_t* bytes, std::int32_t length) {
    return call([&](auto& lib, auto held) { return lib.WriteData(held, bytes, length); });
}

int PortLibraryUnit::read(std::uint8_t* buffer, std::int32_t size, std::int32_t& count) {
    // Cleared first, since call() may return without reaching the library.
    count = 0;
    return call([&](auto& lib, auto held) { return lib.ReadData(held, buffer, size, &count); });
}

int PortLibraryUnit::readEOF(std::uint8_t* buffer, std::int32_t zero, std::int32_t capacity,
                             std::uint8_t zeroByte, std::uint8_t endByte, std::int32_t& count) {
    count = 0;
    return call([&](auto& lib, auto held) {
        return lib.ReadDataEOF(held, buffer, zero, capacity, zeroByte, endByte, &count);
    });
}

int PortLibraryUnit::readWithin(std::uint8_t* buffer, std::int32_t capacity, int waitMs, std::int32_t& count,
                                std::uint8_t endByte) {
    count = 0;
    return call([&](auto& lib, auto held) {
        return lib.ReadDataWithin(held, buffer, capacity, endByte, waitMs, &count);
    });
}

int PortLibraryUnit::readRetry(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries,
                               int delayMs) {
    return ReadWithRetries([this](std::uint8_t* buffer, std::int32_t want, int waitMs,
                                  std::int32_t& got) { return readWithin(buffer, want, waitMs, got); },
                           destination, size, count, tries, delayMs);
}

int ReadWithRetries(const ReadWithinFn& readWithin, std::uint8_t* destination, std::int32_t size,
                    std::int32_t& count, int tries, int delayMs) {
    count = 0;
    // Tested before the destination, so a null destination with nothing to read is a success.
    if (size <= 0)
        return platform::kPortOk;
    if (!destination)
        return platform::kPortBadArgument;
    int result = platform::kPortOk;
    // A failed read does not end the loop, so a later one can still complete the data. For 10
    // bytes, a first read that brings 4 is followed by one for 6 at destination + 4.
    for (int attempt = 0; attempt < std::max(tries, 1); ++attempt) {
        const std::int32_t missing = size - count;
        std::int32_t got = 0;
        result = readWithin(destination + count, missing, std::max(delayMs, 0), got);
        // Clamping keeps count between 0 and size whatever the read reports, and with it the next
        // write position inside the destination.
        count += std::clamp(got, 0, missing);
        if (count >= size)
            break;
    }
    return result;
}
