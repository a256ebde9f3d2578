/*
 * Checks how a printer name becomes a command-library name, using two sources: a map file and the
 * edition's own NameMap. NameMapMode decides which source is asked and in what order, and the name
 * found then passes through a replaceable transform. The fixture installs a marking transform and
 * takes it out again afterwards, since it is held outside the fixture. Two tests swap in a
 * transform that yields nothing, to reach the default and the tool type that suppresses it.
 */
#include "CatalogueTestSupport.h"
#include "Global.h"
#include "OemClass.h"
#include "PrinterMapName.h"

#include <gtest/gtest.h>

using namespace cattest;

namespace {

// PrinterMap.ini lists Q98 and J90S; the edition maps J90S and Q98C. The
// transform marks what it was given, so a test sees that it ran.
class PrinterMapNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        gBuildKind = 1;
        gPrinterMapFile = QStringLiteral("PrinterMap.ini");
        files.Write("PrinterMap.ini", "[Map]\r\nQ98=TSPL-Q98\r\nJ90S=FromFile\r\n");
        oem.NameMap = QStringList{"J90S=ZK855", "Q98C=Q68"};
        SetMapModelTransform([](const QString& name) { return name.isEmpty() ? QString() : "T:" + name; });
    }
    void TearDown() override {
        SetMapModelTransform(nullptr);
        gBuildKind = 0;
    }

    ScopedFilesDir files;
    TOemClass oem;
};

} // namespace

TEST_F(PrinterMapNameTest, ModesAndSources) {
    struct Case {
        int mode;
        QString name, expected;
    };
    // J90S is in both sources and tells the modes apart: mode 2 gives FromFile from the file, mode
    // 1 gives ZK855 from the edition. Q98C is only in the edition's map, so mode 0 returns the
    // default, without the T: mark. In mode 1 an unmapped name such as ZZZ goes to the transform
    // as it is.
    const Case cases[] = {
        {0, "Q98", "T:TSPL-Q98"}, {0, "Q98C", "WLG-II"},    {0, "NX93", "WLG-II"},  {2, "J90S", "T:FromFile"},
        {2, "Q98C", "T:Q68"},     {2, "Q98", "T:TSPL-Q98"}, {1, "J90S", "T:ZK855"}, {1, "Q98", "T:Q98"},
        {1, "NX93", "T:F93"},     {1, "LX25(01)", "T:F93"}, {1, "Q68BT", "T:Q68"},  {1, "F7(01)", "T:F93"},
        {1, "ZZZ", "T:ZZZ"},      {3, "Q98", "T:TSPL-Q98"},
    };
    for (const Case& c : cases) {
        oem.NameMapMode = c.mode;
        EXPECT_EQ(GetPrinterMapName(oem, c.name, QStringLiteral("WLG-II")), c.expected)
            << c.mode << " " << c.name.toStdString();
    }
}

TEST_F(PrinterMapNameTest, WithoutTheCommandLibraryTheDefaultIsReturned) {
    SetMapModelTransform([](const QString&) { return QString(); });
    for (int mode : {0, 1, 2}) {
        oem.NameMapMode = mode;
        EXPECT_EQ(GetPrinterMapName(oem, QStringLiteral("Q98"), QStringLiteral("GL158")), "GL158") << mode;
    }
}

TEST_F(PrinterMapNameTest, OtherToolTypesGetNoDefault) {
    // The tool type is changed between two otherwise equal calls, so Option.ini has to be read
    // again on the second one.
    files.Write("Option.ini", "[Option]\r\nToolType=Kiosk\r\n");
    SetMapModelTransform([](const QString&) { return QString(); });
    EXPECT_EQ(GetPrinterMapName(oem, QStringLiteral("Q98"), QStringLiteral("WLG-II")), "");
    files.Write("Option.ini", "[Option]\r\nToolType=Label\r\n");
    EXPECT_EQ(GetPrinterMapName(oem, QStringLiteral("Q98"), QStringLiteral("WLG-II")), "WLG-II");
}
