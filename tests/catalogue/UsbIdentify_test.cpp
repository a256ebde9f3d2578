/*
 * Drives the USB identification with a fake device list and checks both of its results: the values
 * handed back to the caller and the record written to an INI file for the caption. Check sets the
 * attached devices, creates the feature descriptor for the caption and then runs the
 * identification, which depends on that descriptor. The record's section and key names are globals
 * that SetUp fills, and Record reads the same names back. A last test covers the model list
 * offered to the user, which needs no device.
 */
#include "CatalogueTestSupport.h"
#include "FtnDescriptors.h"
#include "Global.h"
#include "IniFile.h"
#include "LangTextTable.h"
#include "ModelNames.h"
#include "OemClass.h"
#include "UsbEnum.h"
#include "UsbIdentify.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace cattest;

namespace {

// Attached devices given by their identifier texts; counts the enumerations.
class FakeUsbDevices : public platform::UsbDeviceSource {
public:
    std::vector<platform::UsbDeviceInfo> devices() override {
        ++enumerations;
        std::vector<platform::UsbDeviceInfo> list;
        std::uint8_t address = 1;
        // The digits are cut out by position: in VID_1234&PID_5678 the vendor starts at offset 4
        // and the product at offset 13, both four characters long and read as hexadecimal. A text
        // of another layout would give wrong numbers without an error.
        for (const QString& id : ids) // "VID_xxxx&PID_xxxx"
            list.push_back({std::uint16_t(id.mid(4, 4).toUInt(nullptr, 16)),
                            std::uint16_t(id.mid(13, 4).toUInt(nullptr, 16)), 3, address++});
        return list;
    }
    QStringList ids;
    int enumerations = 0;
};

// An identifier that the cases below use as a device no rule recognises.
const QString kOther = QStringLiteral("VID_FFFF&PID_FFFF");

// The starting values matter, because Check passes these fields by reference: a caption that is
// not examined leaves found false and ok true.
struct Outcome {
    QString model;
    bool found = false;
    bool ok = true;
    QString message;
};

class UsbIdentifyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing slash is needed, since RecordFile appends the caption directly. Q98 gives
        // PgmOrCdr/Q98/UsbVidPidCheck_Res.ini below the scoped folder.
        gResultDir = files.Path() + "PgmOrCdr/";
        gPathSep = "/";
        gUsbCheckResSection = "Section_PgmOrCdr__PrtName_UsbVidPidCheck_Res";
        const QString prefix = "Key_PgmOrCdr__PrtName_UsbVidPidCheck_Res__";
        gUsbCheckResKeyStr = prefix + "Str";
        gUsbCheckResKeyNo = prefix + "No";
        gUsbCheckResKeyTime = prefix + "Time";
        gUsbCheckResKeyPrtName = prefix + "PrtName";
        gUsbCheckResKeyVpid1 = prefix + "Vpid1";
        gUsbCheckResKeyVpid2 = prefix + "Vpid2";
        gLang_All_00210272_11 = "No matching printer";
    }
    // Check leaves a current descriptor and a matched identifier in globals, so both are dropped
    // here before another test runs.
    void TearDown() override {
        gResultDir.clear();
        gUsbCheckModel.clear();
        FreeCurFtnA();
    }

    // Selects the caption as the main window does: descriptor first.
    Outcome Check(const QString& caption, const QStringList& attached) {
        devices.ids = attached;
        CreateFtnAByModel(caption);
        Outcome out;
        // A marker no rule produces, so a test can tell a model that was left alone from one that
        // was set.
        out.model = QStringLiteral("caller's");
        CheckUsbPrinterVidPid(caption, out.model, out.found, out.ok, out.message);
        return out;
    }
    QString RecordFile(const QString& caption) const {
        return gResultDir + caption + "/UsbVidPidCheck_Res.ini";
    }
    QString Record(const QString& caption, const char* key) const {
        return platform::IniReadString(RecordFile(caption), gUsbCheckResSection,
                                       "Key_PgmOrCdr__PrtName_UsbVidPidCheck_Res__" + QLatin1String(key),
                                       QStringLiteral("<none>"));
    }

    ScopedIdConfig ids;
    ScopedFilesDir files;
    // Declared before source, which is built from it. Members are destroyed in reverse order, so
    // the override ends while the fake still exists.
    FakeUsbDevices devices;
    platform::ScopedUsbDeviceSource source{devices};
};

} // namespace

TEST_F(UsbIdentifyTest, CaptionOutsideTheCheckListIsNotExamined) {
    const Outcome out = Check(QStringLiteral("ZW-G365"), {UsbIdText(1)});
    // Zero enumerations show that the caption is turned away before the USB bus is asked, not
    // after a fruitless search.
    EXPECT_EQ(devices.enumerations, 0);
    EXPECT_FALSE(QFileInfo::exists(RecordFile("ZW-G365")));
    EXPECT_FALSE(out.found);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.model, "caller's");
}

TEST_F(UsbIdentifyTest, RulesOnTheAttachedDevices) {
    const QString f7Tag = PrtName_F7_TagVariant();
    struct Case {
        QString caption;
        QStringList attached;
        bool found;
        QString model; // "caller's" when the model stays as passed
        QString str;
    };
    // Order among the attached devices counts. Q98 with identifiers 1 and 2 stops at 1 without a
    // model, although 2 alone gives Q98C; ok stays true and the record's No is still 1. An unknown
    // device in front does not end the search.
    const Case cases[] = {
        {"eKSAR 6", {kOther, UsbIdText(1)}, true, "ZW-R655", UsbIdText(1) + " ,PrtName:ZW-R655"},
        {"eKSAR 6", {UsbIdText(4)}, true, "ZW-R655Q", UsbIdText(4) + " ,PrtName:ZW-R655Q"},
        // Rule C ends the search without giving a model.
        {"Q98", {UsbIdText(1), UsbIdText(2)}, false, "caller's", UsbIdText(1)},
        {"Q98", {kOther, UsbIdText(2)}, true, "Q98C", UsbIdText(2)},
        {"F7", {UsbIdText(1)}, true, "F7(01)", UsbIdText(1)},
        {"F7", {UsbIdText(3)}, true, f7Tag, UsbIdText(3)},
        // Nothing matched on the last device: the descriptor's fallback.
        {"F7", {kOther, kOther}, true, f7Tag, "FALLBACK ,PrtName:" + f7Tag},
        {"NB985", {UsbIdText(1)}, true, "NB985", UsbIdText(1)},
        {"NB985", {UsbIdText(3)}, true, f7Tag, UsbIdText(3)},
        {"QX-Q98BT", {UsbIdText(2)}, true, "Q68BT", UsbIdText(2)},
        // These kinds record no identifier.
        {"Karvel F7", {UsbIdText(1)}, true, "F7(01)", ""},
        {"F7BT", {kOther, UsbIdText(2)}, true, "Q68BT", ""},
        {"GV-GJ885X", {UsbIdText(2)}, true, f7Tag, UsbIdText(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString() + " " + c.attached.join(' ').toStdString());
        // Removes the record of an earlier case with the same caption, so that its values cannot
        // satisfy the checks of this one.
        QFile::remove(RecordFile(c.caption));
        const Outcome out = Check(c.caption, c.attached);
        EXPECT_EQ(out.found, c.found);
        EXPECT_EQ(out.model, c.model);
        EXPECT_TRUE(out.ok);
        EXPECT_EQ(Record(c.caption, "Str"), c.str);
        // The matched identifier alone, without the model the record names;
        // nothing for the fallback, where no identifier matched.
        EXPECT_EQ(gUsbCheckModel, c.str.startsWith("FALLBACK") ? QString() : c.str.section(' ', 0, 0));
        EXPECT_EQ(Record(c.caption, "No"), "1");
        // The record keeps the caption the user chose, not the model that was identified.
        EXPECT_EQ(Record(c.caption, "PrtName"), c.caption);
        EXPECT_NE(Record(c.caption, "Time"), "<none>");
    }
}

TEST_F(UsbIdentifyTest, NoMatchRecordsTheFailure) {
    struct Case {
        QString caption;
        QStringList attached;
    };
    // F7 fails here with no device at all, while two unknown devices gave it the fallback above:
    // the fallback is reached only from a last device. Q98 has no such fallback and fails in both
    // situations.
    const Case cases[] = {
        {"Q98", {}}, {"Q98", {kOther, kOther}}, {"F7", {}}, {"NB985", {}}, {"eKSAR 6", {UsbIdText(2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        const Outcome out = Check(c.caption, c.attached);
        EXPECT_FALSE(out.found);
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.message, "No matching printer");
        EXPECT_EQ(out.model, "caller's");
        // Written with its trailing blank; INI reads trim it.
        EXPECT_EQ(Record(c.caption, "Str"), "ERROR:PVID does not match this Printer!");
        EXPECT_EQ(Record(c.caption, "No"), "0");
    }
}

// The expected identifiers are written even with nothing attached, so a failed check still leaves
// what was looked for. For F7 both sides name the caption, for eKSAR 6 the two models; NB985
// writes no first side.
TEST_F(UsbIdentifyTest, ExpectedIdentifiersAreRecordedBySide) {
    Check(QStringLiteral("eKSAR 6"), {});
    EXPECT_EQ(Record("eKSAR 6", "Vpid1"), UsbIdText(1) + " ,PrtName:ZW-R655");
    EXPECT_EQ(Record("eKSAR 6", "Vpid2"), UsbIdText(4) + " ,PrtName:ZW-R655Q");
    Check(QStringLiteral("F7"), {});
    EXPECT_EQ(Record("F7", "Vpid1"), UsbIdText(1) + " ,PrtName:F7");
    EXPECT_EQ(Record("F7", "Vpid2"), UsbIdText(2) + " ,PrtName:F7");
    Check(QStringLiteral("NB985"), {});
    EXPECT_EQ(Record("NB985", "Vpid1"), "<none>");
}

TEST_F(UsbIdentifyTest, AnUnwritableRecordDoesNotStopTheIdentification) {
    // A folder that cannot be created below /proc, so writing the record fails while the
    // identification itself has all it needs.
    gResultDir = QStringLiteral("/proc/no-such-place/");
    const Outcome out = Check(QStringLiteral("Q98"), {kOther, UsbIdText(2)});
    EXPECT_TRUE(out.found);
    EXPECT_EQ(out.model, "Q98C");
}

TEST_F(UsbIdentifyTest, FillPrinterModelListByMode) {
    gCompanyPrinterListFile = QStringLiteral("CompanyPrinterList_Mobile.txt");
    // Blank lines are skipped; the others stay as written.
    files.Write("CompanyPrinterList_Mobile.txt", "Q98\r\n\r\n  ZW-R655  \r\nF7\r\n");
    TOemClass oem;
    oem.PrtList = QStringList{"J90S", "Q98"};
    struct Case {
        int mode;
        QStringList expected;
    };
    // Mode 0 gives the common list, 1 the edition's list and 2 the common list followed by the
    // edition's names it lacks. The unknown mode 5 behaves like 0.
    const Case cases[] = {
        {0, {"Q98", "  ZW-R655  ", "F7"}},
        {1, {"J90S", "Q98"}},
        // The edition's Q98 is offered once, where the common list has it.
        {2, {"Q98", "  ZW-R655  ", "F7", "J90S"}},
        {5, {"Q98", "  ZW-R655  ", "F7"}},
    };
    for (const Case& c : cases) {
        oem.PrtListMode = c.mode;
        // The old entry has to disappear, which shows that the list is replaced and not extended.
        QStringList list{"old"};
        FillPrinterModelList(oem, list);
        EXPECT_EQ(list, c.expected) << c.mode;
    }
}
