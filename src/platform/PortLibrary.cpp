/*
 * Turns handles into printer objects and forwards calls to them. PrinterCreator puts a new object
 * into ports_ under a fresh token, later calls look that token up through find and run on the
 * object found, and PrinterDestroy takes it out again. Reads come together in read, and the
 * printer commands are built as bytes first and go out through send. mutex_ guards just the map,
 * so a slow port call on one printer does not hold up lookups for others.
 */
#include "PortLibrary.h"

#include "EscPosImages.h"
#include "PortResult.h"
#include "PrinterPort.h"
#include "ProgramState.h"

#include <atomic>

namespace platform {

namespace {

// Tokens are unique across the three instances and never reused, so a stale
// or foreign handle can never reach another printer object.
std::atomic<std::uintptr_t> gNextToken{1};

std::uintptr_t tokenOf(PrinterHandle handle) {
    return reinterpret_cast<std::uintptr_t>(handle);
}

} // namespace

PortLibrary::PortLibrary() = default;

PortLibrary::~PortLibrary() = default;

// The map is emptied under the lock and the ports are closed after it, so calls made meanwhile
// already find no printer and need not wait. gNextToken keeps counting, so old handles match no
// later object.
void PortLibrary::DestroyAll() {
    std::map<std::uintptr_t, std::shared_ptr<PrinterPort>> ports;
    {
        std::lock_guard lock(mutex_);
        ports.swap(ports_);
    }
    for (auto& [token, port] : ports)
        port->close();
}

// Hands out shared ownership, so an object stays alive until the call using it ends, even when
// PrinterDestroy removes it meanwhile. A null handle finds nothing, as tokens start at 1.
std::shared_ptr<PrinterPort> PortLibrary::find(PrinterHandle handle) const {
    std::lock_guard lock(mutex_);
    const auto found = ports_.find(tokenOf(handle));
    return found != ports_.end() ? found->second : nullptr;
}

int PortLibrary::PrinterCreator(PrinterHandle* handle, const QString& model) {
    if (!handle)
        return kPortBadArgument;
    const std::uintptr_t token = gNextToken++;
    {
        std::lock_guard lock(mutex_);
        ports_[token] = std::make_shared<PrinterPort>(model);
    }
    *handle = reinterpret_cast<PrinterHandle>(token);
    return kPortOk;
}

int PortLibrary::PrinterDestroy(PrinterHandle* handle) {
    if (!handle)
        return kPortBadArgument;
    std::shared_ptr<PrinterPort> port;
    {
        std::lock_guard lock(mutex_);
        const auto found = ports_.find(tokenOf(*handle));
        if (found == ports_.end())
            return kPortNoPrinter;
        // Moved out before the erase, so the object outlives its map entry and can be closed once
        // the lock is released.
        port = std::move(found->second);
        ports_.erase(found);
    }
    *handle = nullptr;
    port->close();
    return kPortOk;
}

int PortLibrary::PortOpen(PrinterHandle handle, const QString& setting) {
    const auto port = find(handle);
    return port ? port->open(setting) : kPortNoPrinter;
}

int PortLibrary::PortClose(PrinterHandle handle) {
    const auto port = find(handle);
    return port ? port->close() : kPortNoPrinter;
}

int PortLibrary::WriteData(PrinterHandle handle, const std::uint8_t* bytes, std::int32_t length) {
    const auto port = find(handle);
    if (!port)
        return kPortNoPrinter;
    if (length < 0 || (length > 0 && !bytes))
        return kPortBadArgument;
    return port->write(bytes, static_cast<std::size_t>(length));
}

int PortLibrary::read(PrinterHandle handle, std::uint8_t* buffer, std::int32_t size, std::uint8_t endByte,
                      std::int32_t waitMs, std::int32_t* count) {
    // Cleared ahead of the checks, so the early returns below also leave a count of 0.
    if (count)
        *count = 0;
    const auto port = find(handle);
    if (!port)
        return kPortNoPrinter;
    if (!count || size < 0 || (size > 0 && !buffer))
        return kPortBadArgument;
    return port->read(buffer, static_cast<std::size_t>(size), endByte, waitMs, count);
}

int PortLibrary::ReadData(PrinterHandle handle, std::uint8_t* buffer, std::int32_t size,
                          std::int32_t* count) {
    // End byte 0 means none, so data holding zero bytes is not cut short.
    return read(handle, buffer, size, 0, kWaitReadTimeout, count);
}

int PortLibrary::ReadDataEOF(PrinterHandle handle, std::uint8_t* buffer, std::int32_t, std::int32_t capacity,
                             std::uint8_t, std::uint8_t endByte, std::int32_t* count) {
    return read(handle, buffer, capacity, endByte, kWaitReadTimeout, count);
}

int PortLibrary::ReadDataWithin(PrinterHandle handle, std::uint8_t* buffer, std::int32_t capacity,
                                std::uint8_t endByte, std::int32_t waitMs, std::int32_t* count) {
    return read(handle, buffer, capacity, endByte, waitMs, count);
}

int PortLibrary::SetReadTimeout(PrinterHandle handle, int ms) {
    const auto port = find(handle);
    if (!port)
        return kPortNoPrinter;
    port->setReadTimeout(ms);
    return kPortOk;
}

// An empty optional means there are no bytes to send and answers -9. The printer is looked up
// first, so a missing one gives -6 even then.
int PortLibrary::send(PrinterHandle handle, const std::optional<BArr>& bytes) {
    const auto port = find(handle);
    if (!port)
        return kPortNoPrinter;
    if (!bytes)
        return kPortBadArgument;
    return port->write(bytes->data(), bytes->size());
}

int PortLibrary::PrintTextS(PrinterHandle handle, const QString& text) {
    return send(handle, BuildPrintText(text));
}

int PortLibrary::SetAlign(PrinterHandle handle, std::int32_t value) {
    return send(handle, BuildSetAlign(value));
}

int PortLibrary::DefineNVImage(PrinterHandle handle, const QString& file, std::int32_t kc1,
                               std::uint8_t kc2) {
    // Checked here so that no image is built for a missing printer; send looks the handle up
    // again, as it may be destroyed in between.
    if (!find(handle))
        return kPortNoPrinter;
    return send(handle, BuildDefineNvGraphicsFromFile(file, kc1, kc2));
}

int PortLibrary::PrintNVImage(PrinterHandle handle, std::int32_t kc1, std::int32_t kc2, std::int32_t scaleX,
                              std::int32_t scaleY) {
    return send(handle, BuildPrintNvGraphics(kc1, kc2, scaleX, scaleY));
}

int PortLibrary::DefineNVImageCompatible(PrinterHandle handle, const QStringList& files, std::int32_t count) {
    if (!find(handle))
        return kPortNoPrinter;
    return send(handle, BuildDefineNvImagesFromFiles(files, count));
}

int PortLibrary::PrintNVImageCompatible(PrinterHandle handle, std::int32_t number, std::int32_t mode) {
    return send(handle, BuildPrintNvImage(number, mode));
}

// Built on the first call, so it is ready whenever it is asked for, whatever order other static
// objects start in.
PortLibrary& EscPortLibrary() {
    static PortLibrary library;
    return library;
}

PortLibrary& CpclPortLibrary() {
    static PortLibrary library;
    return library;
}

PortLibrary& TsplPortLibrary() {
    static PortLibrary library;
    return library;
}

namespace {
const bool kStateResettable = RegisterStateReset(StateLayer::Platform, [] {
    for (PortLibrary* library : {&EscPortLibrary(), &CpclPortLibrary(), &TsplPortLibrary()})
        library->DestroyAll();
});
} // namespace

} // namespace platform
