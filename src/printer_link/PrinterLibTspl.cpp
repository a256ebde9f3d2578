#include "PrinterLibTspl.h"

#include "PortResult.h"
#include "ProgramState.h"

#include <mutex>

std::atomic<std::int32_t> TsplComOpen{0};

namespace {

// The serial setting that TsplComOpen stands for, so that only an open of that
// same setting is answered without the library.
std::mutex gComMutex;
QString gComSetting;

bool isCom(const QString& port) {
    return port.contains("COM");
}

void forgetCom() {
    std::lock_guard lock(gComMutex);
    gComSetting.clear();
    TsplComOpen = 0;
}

bool comHeld(const QString& port) {
    std::lock_guard lock(gComMutex);
    return TsplComOpen != 0 && gComSetting == port;
}

} // namespace

PortLibraryUnit& TsplUnit() {
    static PortLibraryUnit unit([]() -> platform::PortLibraryApi& { return platform::TsplPortLibrary(); });
    return unit;
}

// Replacing or destroying the object closes its port: the serial port is no
// longer held.
int TsplPrinterCreator(const QString& model) {
    forgetCom();
    return TsplUnit().create(model);
}
platform::PrinterHandle TsplGetPrinterHandle() {
    return TsplUnit().handle();
}
int TsplPrinterDestroy() {
    forgetCom();
    return TsplUnit().destroy();
}

int TsplPortOpen(const QString& port) {
    if (isCom(port) && comHeld(port))
        return platform::kPortOk;
    if (!TsplUnit().ensurePrinter())
        return platform::kPortNoPrinter;
    int result = TsplUnit().open(port);
    if (result == platform::kPortAlreadyOpen) {
        TsplPortClose();
        result = TsplUnit().open(port);
    }
    if (isCom(port)) {
        std::lock_guard lock(gComMutex);
        gComSetting = result == platform::kPortOk ? port : QString();
        TsplComOpen = result == platform::kPortOk ? -1 : 0;
    }
    return result;
}

// Every close ends the hold on the serial port, whatever port the program
// has selected meanwhile.
int TsplPortClose() {
    const int result = TsplUnit().close();
    forgetCom();
    return result;
}

int TsplWriteData(const std::uint8_t* bytes, std::int32_t length) {
    return TsplUnit().write(bytes, length);
}
int TsplReadData(std::uint8_t* buffer, std::int32_t size, std::int32_t& count) {
    return TsplUnit().read(buffer, size, count);
}
int TsplReadDataEOF(std::uint8_t* buffer, std::int32_t zero, std::int32_t capacity, std::uint8_t zeroByte,
                    std::uint8_t endByte, std::int32_t& count) {
    return TsplUnit().readEOF(buffer, zero, capacity, zeroByte, endByte, count);
}
int TsplReadDataRetry(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries,
                      int delayMs) {
    return TsplUnit().readRetry(destination, size, count, tries, delayMs);
}

namespace {
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::PrinterLink, [] {
    forgetCom();
    TsplUnit().setLibrary(nullptr);
});
} // namespace
