/*
 * Forwards the ESC/POS printer calls to one shared PortLibraryUnit, so creation, port handling,
 * transfers and printing all work on the same printer object. The generic calls use the unit's own
 * methods; the ESC-specific ones pass a lambda to call(), which supplies the library and the
 * current handle. Results come back unchanged, and no state is kept here besides the unit itself.
 */
#include "PrinterLibEsc.h"
#include "ProgramState.h"

// The function-local static is built on the first call, once even when threads race, so static
// initializers elsewhere can use the unit too.
PortLibraryUnit& EscUnit() {
    static PortLibraryUnit unit([]() -> platform::PortLibraryApi& { return platform::EscPortLibrary(); });
    return unit;
}

int EscPrinterCreator(const QString& model) {
    return EscUnit().create(model);
}
platform::PrinterHandle EscGetPrinterHandle() {
    return EscUnit().handle();
}
int EscPrinterDestroy() {
    return EscUnit().destroy();
}
int EscPortOpen(const QString& port) {
    return EscUnit().open(port);
}
int EscPortClose() {
    return EscUnit().close();
}
int EscWriteData(const std::uint8_t* bytes, std::int32_t length) {
    return EscUnit().write(bytes, length);
}
int EscReadData(std::uint8_t* buffer, std::int32_t size, std::int32_t& count) {
    return EscUnit().read(buffer, size, count);
}
int EscReadDataEOF(std::uint8_t* buffer, std::int32_t zero, std::int32_t capacity, std::uint8_t zeroByte,
                   std::uint8_t endByte, std::int32_t& count) {
    return EscUnit().readEOF(buffer, zero, capacity, zeroByte, endByte, count);
}
int EscReadDataRetry(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries,
                     int delayMs) {
    return EscUnit().readRetry(destination, size, count, tries, delayMs);
}

int EscPrintTextS(const QString& text) {
    // The text is captured by reference, so it has to live until call() returns; the handle is
    // taken from the unit, not from the caller.
    return EscUnit().call([&](auto& lib, auto handle) { return lib.PrintTextS(handle, text); });
}
int EscSetAlign(std::int32_t value) {
    return EscUnit().call([&](auto& lib, auto handle) { return lib.SetAlign(handle, value); });
}
int EscDefineNVImage(const QString& file, std::int32_t number, std::uint8_t number2) {
    return EscUnit().call(
        [&](auto& lib, auto handle) { return lib.DefineNVImage(handle, file, number, number2); });
}
int EscPrintNVImage(std::int32_t first, std::int32_t second, std::int32_t third, std::int32_t fourth) {
    return EscUnit().call(
        [&](auto& lib, auto handle) { return lib.PrintNVImage(handle, first, second, third, fourth); });
}
int EscDefineNVImageCompatible(const QStringList& files, std::int32_t count) {
    return EscUnit().call(
        [&](auto& lib, auto handle) { return lib.DefineNVImageCompatible(handle, files, count); });
}
int EscPrintNVImageCompatible(std::int32_t number, std::int32_t mode) {
    return EscUnit().call(
        [&](auto& lib, auto handle) { return lib.PrintNVImageCompatible(handle, number, mode); });
}

namespace {
// Initializing this constant performs the registration at program start, so no function has to
// call it. The registered reset acts on the unit through setLibrary(nullptr).
const bool kStateResettable =
    platform::RegisterStateReset(platform::StateLayer::PrinterLink, [] { EscUnit().setLibrary(nullptr); });
} // namespace
