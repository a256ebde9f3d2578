#pragma once
// Fuzz input as the printer's answers: the bytes are cut into pieces of
// fuzzer-chosen sizes, and each read of the port that waits for an answer
// hands out (part of) one piece, so short, split, empty and oversized answers
// all reach the readers.
// The three port library units talk to an emulated library in process; the
// clock is fake, so no wait is spent; boxes are answered by the test hook.
#include "Clock.h"
#include "DevNewPrt.h"
#include "EmulatedPortLibrary.h"
#include "EmulatedPrinter.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PrinterLib.h"
#include "PrinterLibCpcl.h"
#include "PrinterLibEsc.h"
#include "PrinterLibTspl.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <string>

class PrinterAnswers {
public:
    // The largest piece one read may bring; readers ask for at most 512.
    static constexpr int kMaxPiece = 1100;

    // protocol: the command language the dispatch routes to (0 ESC/POS, 3 CPCL, else TSPL).
    PrinterAnswers(FuzzedDataProvider& data, int protocol) {
        for (PortLibraryUnit* unit : units())
            unit->setLibrary(&library);
        gPrinterProtocol = protocol;
        gPortName = QStringLiteral("NET,127.0.0.1");
        gSdkPrinterModel = QStringLiteral("M1");
        gPortOpened = 0;
        gLastSdkResult = 0;
        gParamBlockSize = 256;
        gDebugMode = false;
        gErr_OpenPort = QStringLiteral("ErrOpen");
        gErr_WriteData = QStringLiteral("ErrWrite");
        gErr_ReadData = QStringLiteral("ErrRead");
        gErr_CheckSum = QStringLiteral("ErrSum");
        EscUnit().create(gSdkPrinterModel);
        CpclUnit().create(gSdkPrinterModel);
        TsplUnit().create(gSdkPrinterModel);
        // The remaining bytes, piece by piece: a length, then that many bytes.
        while (data.remaining_bytes() > 0) {
            const auto size = data.ConsumeIntegralInRange<int>(0, kMaxPiece);
            const std::string piece = data.ConsumeBytesAsString(static_cast<std::size_t>(size));
            library.arriveWhileWaiting(BArr(piece.begin(), piece.end()));
        }
    }
    ~PrinterAnswers() {
        for (PortLibraryUnit* unit : units()) {
            unit->destroy();
            unit->setLibrary(nullptr);
        }
        gPortOpened = 0;
    }
    PrinterAnswers(const PrinterAnswers&) = delete;
    PrinterAnswers& operator=(const PrinterAnswers&) = delete;

    platform::FakeClock clock;
    platform::ScopedClock scopedClock{clock};
    BoxTestHook boxes;
    EmulatedPrinter printer; // answers nothing unless told: only the pieces come back
    EmulatedPortLibrary library{printer};

private:
    static std::array<PortLibraryUnit*, 3> units() { return {&EscUnit(), &CpclUnit(), &TsplUnit()}; }
};

// The device object of the selected printer with its port open, as a dialog
// has it before it reads.
inline void OpenDevice(TDevNewPrt& device, int language) {
    device.SetPrtLanguage(language);
    if (!device.OpenPortShowError())
        std::abort();
}

// The current port opened through the dispatch, as the layers' callers do.
inline void OpenDispatchPort() {
    const int code = PrtPortOpen(gPortName);
    if (code != 0 && code != 5)
        std::abort();
}
