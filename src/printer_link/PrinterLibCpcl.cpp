/*
 * Plain functions around one shared PortLibraryUnit, in the form the dispatch table can point to.
 * All of them reach it through CpclUnit(), so what one call does to the unit, the next one finds.
 */
#include "PrinterLibCpcl.h"
#include "ProgramState.h"

PortLibraryUnit& CpclUnit() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialization.
    static PortLibraryUnit unit([]() -> platform::PortLibraryApi& { return platform::CpclPortLibrary(); });
    return unit;
}

int CpclPrinterCreator(const QString& model) {
    return CpclUnit().create(model);
}
platform::PrinterHandle CpclGetPrinterHandle() {
    return CpclUnit().handle();
}
int CpclPrinterDestroy() {
    return CpclUnit().destroy();
}
int CpclPortOpen(const QString& port) {
    return CpclUnit().open(port);
}
int CpclPortClose() {
    return CpclUnit().close();
}
int CpclWriteData(const std::uint8_t* bytes, std::int32_t length) {
    return CpclUnit().write(bytes, length);
}
int CpclReadData(std::uint8_t* buffer, std::int32_t size, std::int32_t& count) {
    return CpclUnit().read(buffer, size, count);
}
int CpclReadDataEOF(std::uint8_t* buffer, std::int32_t zero, std::int32_t capacity, std::uint8_t zeroByte,
                    std::uint8_t endByte, std::int32_t& count) {
    return CpclUnit().readEOF(buffer, zero, capacity, zeroByte, endByte, count);
}
int CpclReadDataRetry(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries,
                      int delayMs) {
    return CpclUnit().readRetry(destination, size, count, tries, delayMs);
}

namespace {
// The constant exists for its initializer, which registers the reset at program start. The lambda
// looks the unit up only when the reset runs.
const bool kStateResettable =
    platform::RegisterStateReset(platform::StateLayer::PrinterLink, [] { CpclUnit().setLibrary(nullptr); });
} // namespace
