/*
 * Checks the functions that return model names, the alias mapping, and the matching of USB
 * identifiers and machine codes. Names are compared as exact text, since lookups elsewhere in the
 * catalogue rely on it. Identifiers and codes come from a configuration that ScopedIdConfig puts
 * in place, so the tests cover both a filled and an empty one.
 */
#include "CatalogueTestSupport.h"
#include "ModelNames.h"

#include <gtest/gtest.h>

using namespace cattest;

// Several functions return the same name. They have to agree to the letter, or a comparison would
// depend on which of them the caller happened to use.
TEST(ModelNames, GettersOfOneNameReturnTheSameText) {
    struct Case {
        QString first, other;
    };
    const Case cases[] = {
        {PrtName_ZW_R655Q(), PrtName_ZW_R655Q_2()},
        {PrtName_GV_GJ885D(), PrtName_GV_GJ885D_4()},
        {PrtName_NB985(), PrtName_NB985_3()},
        {PrtName_F7(), PrtName_F7_3()},
        {PrtName_F7_TagVariant(), PrtName_F7_TagVariant_2()},
        {PrtName_F7BT_01_TagVariant(), PrtName_F7BT_01_TagVariant_2()},
        {PrtName_ZW_G625_TagVariant(), PrtName_ZW_G625_TagVariant_2()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.first, c.other);
    EXPECT_EQ(PrtName_LX25_01_(), "LX25(01)");
    EXPECT_EQ(PrtName_eKSAR_6_OLD_(), "eKSAR 6(OLD)");
    EXPECT_EQ(PrtName_CORVISTAN_98S(), "CORVISTAN 98S");
}

// Only the fixed beginning or end of these names is compared; the text in between is left open.
TEST(ModelNames, VariantNamesCarryTheirFrame) {
    EXPECT_TRUE(PrtName_F7_TagVariant().startsWith("F7(") && PrtName_F7_TagVariant().endsWith(")"));
    EXPECT_TRUE(PrtName_F7BT_01_TagVariant().startsWith("F7BT(01)("));
    EXPECT_TRUE(PrtName_ZW_G625_TagVariant().endsWith("_Z_W_G625"));
    EXPECT_TRUE(PrtName_ZW_R955_MachineCode2().startsWith("ZW-R955__MachineCode2_"));
    EXPECT_NE(PrtName_F7_TagVariant(), PrtName_F7());
}

TEST(ModelNames, MapToF93Alias) {
    struct Case {
        const char* name;
        bool found;
        const char* result;
    };
    // Only whole, exact names are mapped. Wrong case, another number in the brackets or a trailing
    // space gives false, with the input copied to the result unchanged.
    const Case cases[] = {
        {"NX93", true, "F93"},     {"WRGN-558", true, "F93"}, {"LX25(01)", true, "F93"},
        {"nx93", false, "nx93"},   {"LX25", false, "LX25"},   {"LX25(02)", false, "LX25(02)"},
        {"NX93 ", false, "NX93 "}, {"", false, ""},
    };
    for (const Case& c : cases) {
        // Shows that the output is written even when nothing is found.
        QString result = QStringLiteral("stale");
        EXPECT_EQ(MapToF93Alias(QString::fromUtf8(c.name), result), c.found) << c.name;
        EXPECT_EQ(result, QString::fromUtf8(c.result)) << c.name;
    }
}

TEST(ModelNames, IsUsbIdInPath) {
    ScopedIdConfig ids;
    const QString id1 = UsbIdText(1);
    struct Case {
        int id;
        QString path;
        bool expected;
    };
    // The identifier may stand anywhere in the path or be the whole of it, but its case has to
    // match. Numbers 0 and 5 lie outside the identifiers used here, 1 to 4, and match nothing.
    const Case cases[] = {
        {1, DevicePath(id1), true},
        {1, id1, true},
        {1, DevicePath(id1.toLower()), false},
        {2, DevicePath(id1), false},
        {4, DevicePath(UsbIdText(4)), true},
        {0, DevicePath(id1), false},
        {5, DevicePath(id1), false},
        {1, QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsUsbIdInPath(c.id, c.path), c.expected) << c.id << " " << c.path.toStdString();
}

// In Qt an empty string is contained in every string, so a plain search for an unconfigured
// identifier would match every device. It has to be refused explicitly, even for an empty path.
TEST(ModelNames, UnconfiguredUsbIdMatchesNoPath) {
    ScopedIdConfig none{ModelIdConfig{}};
    EXPECT_TRUE(UsbIdText(1).isEmpty());
    EXPECT_FALSE(IsUsbIdInPath(1, DevicePath(QStringLiteral("VID_1A2B&PID_0001"))));
    EXPECT_FALSE(IsUsbIdInPath(1, QString()));
}

TEST(ModelNames, IsR955MachineCode) {
    ScopedIdConfig ids;
    struct Case {
        QString code;
        bool expected;
    };
    // An empty code is accepted, as are the three configured ones. Other codes have to match in
    // full, so an added space or lower case is refused. The lower-case row needs a letter in the
    // first code to mean anything.
    const Case cases[] = {
        {QString(), true},
        {R955MachineCodeA(), true},
        {R955MachineCodeB(), true},
        {R955MachineCodeC(), true},
        {R955MachineCodeA() + " ", false},
        {R955MachineCodeA().toLower(), false},
        {QStringLiteral("0000000000000000"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsR955MachineCode(c.code), c.expected) << c.code.toStdString();
}

TEST(ModelNames, WithoutExpectedMachineCodesEveryCodeIsAccepted) {
    // Works on a copy of the test configuration with only the machine codes removed. The code
    // refused in the previous test is then accepted, so an empty list switches the check off
    // instead of rejecting everything.
    ModelIdConfig config = TestIdConfig();
    config.r955MachineCodes = {};
    ScopedIdConfig ids(config);
    EXPECT_TRUE(IsR955MachineCode(QStringLiteral("0000000000000000")));
    EXPECT_TRUE(IsR955MachineCode(QString()));
}
