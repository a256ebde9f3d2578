// The three device classes over their port-library units.
#include "DevBasePrt.h"

#include "Global.h"
#include "PrinterLibCpcl.h"
#include "PrinterLibEsc.h"
#include "PrinterLibTspl.h"

namespace {
// The one open result that TDevBaseTsplTscPrt::PortOpen acts on instead of passing it straight to
// the caller.
constexpr int kOpenedAlready = 5;
constexpr int kNoPrinterObject = -6;
} // namespace

TDevBaseUnitPrt::TDevBaseUnitPrt(UnitFn unit, int languageCode) : unit_(unit) {
    LanguageCode = languageCode;
    NoHandleResult = kNoPrinterObject;
}

void* TDevBaseUnitPrt::PrinterHandle() const {
    return unit_().handle();
}

int TDevBaseUnitPrt::PortOpen(const QString& setting) {
    // The close routines of the other layers destroy the printer object; like
    // the port dispatch, the device object makes it again for the selected
    // model, so a dialog that opens again still reaches the printer.
    if (!unit_().handle() && !gSdkPrinterModel.isEmpty())
        unit_().create(gSdkPrinterModel);
    // Asked again after the possible create() above. It is still null when no model is selected or
    // the creation gave no object, and the library is then not called.
    const platform::PrinterHandle handle = unit_().handle();
    return handle ? unit_().library().PortOpen(handle, setting) : NoHandleResult;
}

// Unlike PortOpen, this and the reads and writes below make no printer object; they work with
// whatever handle the unit has now.
int TDevBaseUnitPrt::PortClose() {
    return unit_().library().PortClose(unit_().handle());
}

int TDevBaseUnitPrt::WriteData(const std::uint8_t* buffer, int length) {
    return unit_().library().WriteData(unit_().handle(), buffer, length);
}

int TDevBaseUnitPrt::ReadData(std::uint8_t* buffer, int size, int& count) {
    // The library reports through a 32-bit variable of its own type. It starts at 0, so count
    // becomes 0 when the library writes nothing there, and count is assigned on failure codes too.
    std::int32_t got = 0;
    const int code = unit_().library().ReadData(unit_().handle(), buffer, size, &got);
    count = got;
    return code;
}

int TDevBaseUnitPrt::ReadDataEOF(std::uint8_t* buffer, int zero1, int capacity, int zero2,
                                 std::uint8_t endByte, int& count) {
    std::int32_t got = 0;
    const int code = unit_().library().ReadDataEOF(unit_().handle(), buffer, zero1, capacity,
                                                   static_cast<std::uint8_t>(zero2), endByte, &got);
    count = got;
    return code;
}

int TDevBaseUnitPrt::ReadDataWithin(std::uint8_t* buffer, int capacity, int waitMs, int& count) {
    std::int32_t got = 0;
    // Goes through the unit itself instead of library(), so no handle is passed here.
    const int code = unit_().readWithin(buffer, capacity, waitMs, got);
    count = got;
    return code;
}

TDevBaseEscPrt::TDevBaseEscPrt() : TDevBaseUnitPrt(EscUnit, 0) {}
TDevBaseCpclPrt::TDevBaseCpclPrt() : TDevBaseUnitPrt(CpclUnit, 3) {}
TDevBaseTsplTscPrt::TDevBaseTsplTscPrt() : TDevBaseUnitPrt(TsplUnit, 1) {}

int TDevBaseTsplTscPrt::PortOpen(const QString& setting) {
    // An answer of 0 or -6 is returned at once. After a 5 the second answer is final: 5 then 0
    // gives 0, and 5 then 5 gives 5, with no third try.
    const int first = TDevBaseUnitPrt::PortOpen(setting);
    if (first != kOpenedAlready)
        return first;
    PortClose();
    return TDevBaseUnitPrt::PortOpen(setting);
}
