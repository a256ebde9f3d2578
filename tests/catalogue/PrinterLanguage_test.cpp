/*
 * Sets the globals that hold the printer model and the model lists, calls the function under test
 * and checks what it derives from them. DetectPrinterLanguage takes no arguments and leaves its
 * answer in gPrinterProtocol, while GetPaperWidthText returns a text and reads its lists from an
 * INI file in a scoped folder. Because everything travels through globals, each test sets the
 * model before the call and clears it at the end.
 */
#include "CatalogueTestSupport.h"
#include "Global.h"
#include "PrinterLanguage.h"

#include <gtest/gtest.h>

using namespace cattest;

TEST(PrinterLanguage, DetectPrinterLanguage) {
    gProtocolTsplModels = QStringLiteral(",Q98,ZW-R655S,BOTH,");
    gProtocolEscModels = QStringLiteral(",ZW-K655,BOTH,");
    gProtocolCpclModels = QStringLiteral(",ZW-R955,");
    gProtocolZplModels = QStringLiteral(",ZT1,");
    // The previous protocol is part of the input, so an expected 0 after 1 or 3 shows that the
    // function writes the value instead of leaving it.
    struct Case {
        int previous;
        const char* model;
        int expected;
    };
    // BOTH stands in the TSPL and the ESC list and gives 1, so TSPL is tested first. Q9 gives 0
    // although Q98 is listed, because the comma after the name takes part in the match.
    const Case cases[] = {
        {0, "Q98", 1},
        {1, "ZW-K655", 0},
        {0, "ZW-R955", 3},
        {0, "ZT1", 4},
        {0, "BOTH", 1},
        // No leading comma in the test: R655S ends a listed name.
        {0, "R655S", 1},
        // In no group: ESC/POS, whatever the previous printer spoke.
        {1, "UNKNOWN", 0},
        {3, "", 0},
        {1, "Q9", 0},
    };
    for (const Case& c : cases) {
        gPrinterProtocol = c.previous;
        gPrinterModel = QString::fromUtf8(c.model);
        DetectPrinterLanguage();
        EXPECT_EQ(gPrinterProtocol, c.expected) << c.model;
    }
    gProtocolTsplModels = gProtocolEscModels = gProtocolCpclModels = gProtocolZplModels = QString();
    gPrinterModel.clear();
    gPrinterProtocol = 0;
}

TEST(PrinterLanguage, GetPaperWidthText) {
    ScopedFilesDir files;
    gPrinterTypeListFile = QStringLiteral("PrinterTypeList_Mobile.ini");
    files.Write("PrinterTypeList_Mobile.ini",
                "[ParameterSet]\r\nFTN_PaperWidth_1=,W72,J30,\r\nPaperWidth56=,W56,"
                "\r\nPaperWidth80=,W80,\r\nPaperWidth108=,W108,\r\n");
    struct Case {
        const char* model;
        const char* expected;
    };
    const Case cases[] = {
        {"W72", "72"}, {"J30", "72"},   {"J30BT", "48"}, {"GX68W", "72"}, {"W56", "56"}, {"XLD01", "56"},
        {"W80", "80"}, {"XLD15", "80"}, {"W108", "108"}, {"OTHER", "48"}, {"", "48"},
    };
    for (const Case& c : cases) {
        gPrinterModel = QString::fromUtf8(c.model);
        EXPECT_EQ(GetPaperWidthText(), c.expected) << c.model;
    }
    // Without the file the fixed lists still answer.
    files.Write("PrinterTypeList_Mobile.ini", "");
    // With the file emptied, W72 drops from 72 to the general 48, while XLD01 and XLD15 keep 56
    // and 80.
    for (const Case& c : {Case{"XLD01", "56"}, Case{"XLD15", "80"}, Case{"W72", "48"}}) {
        gPrinterModel = QString::fromUtf8(c.model);
        EXPECT_EQ(GetPaperWidthText(), c.expected) << c.model;
    }
    gPrinterModel.clear();
}
