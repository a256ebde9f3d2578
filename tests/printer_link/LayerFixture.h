/*
 * Gives each test a fresh emulated printer and one in-process library that all three
 * command-language units share. SetUp plugs the library in, puts the program's globals back to
 * known values and creates the ESC unit, but opens no port; a test calls Open() for that. TearDown
 * unplugs the library before the members are destroyed.
 */
#pragma once
// The dispatch layers' test set-up: the ESC/POS library unit plugged into an
// emulated printer in process, a fake clock and a box hook.
#include "Clock.h"
#include "EmulatedPortLibrary.h"
#include "EmulatedPrinter.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PrinterCmd.h"
#include "PrinterLib.h"
#include "PrinterLibCpcl.h"
#include "PrinterLibEsc.h"
#include "PrinterLibTspl.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

inline BArr B(const std::string& s) {
    return BArr(s.begin(), s.end());
}

inline BArr Hex(const std::string& text) {
    BArr out;
    // A text that does not parse fails the test but does not stop it.
    EXPECT_TRUE(ParseHexTokens(text, out)) << text;
    return out;
}

inline int Total(const std::vector<int>& sleeps) {
    return std::accumulate(sleeps.begin(), sleeps.end(), 0);
}

class LayerFixture : public testing::Test {
protected:
    void SetUp() override {
        for (PortLibraryUnit* unit : {&EscUnit(), &CpclUnit(), &TsplUnit()}) {
            unit->setLibrary(&library);
        }
        // These globals outlive a test, so what an earlier one left must be overwritten here.
        gPrinterProtocol = 0;
        gPortName = "NET,127.0.0.1";
        gSdkPrinterModel.clear();
        gPortOpened = 0;
        gLastSdkResult = 0;
        gParamBlockSize = 256;
        gErr_OpenPort = "ErrOpen";
        gErr_WriteData = "ErrWrite";
        gErr_ReadData = "ErrRead";
        gErr_CheckSum = "ErrSum";
        gErr_Receive = "ErrReceive";
        gMSG_Title_Error = "Error";
        EscUnit().create("M1");
    }
    void TearDown() override {
        for (PortLibraryUnit* unit : {&EscUnit(), &CpclUnit(), &TsplUnit()})
            unit->setLibrary(nullptr);
        gPortOpened = 0;
    }

    // Opens the dispatch port as a caller of the layers would.
    void Open() { ASSERT_EQ(PrtPortOpen(gPortName), 0); }
    BArr LastWrite() const { return library.lastWrite(); }

    // Order matters below: the scoped clock refers to this clock and the library to the printer,
    // so each is declared after what it uses.
    platform::FakeClock clock;
    platform::ScopedClock scopedClock{clock};
    BoxTestHook boxes;
    EmulatedPrinter printer;
    EmulatedPortLibrary library{printer};
};
