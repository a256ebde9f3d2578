// The application-state object: key filters, option-table lookups and
// builders, the feature test, the port error text, the launcher grid and the
// per-user settings file.
#include "ZorvVar.h"

#include "CapabilityFlags.h"
#include "ConstLang.h"
#include "Global.h"
#include "OemEditions.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test a fresh TZorvVar over known texts, and puts the shared globals back afterwards.
// The texts in gConstLang are filled before the object is made, and the tests then set permission
// values or a model and call the builders. The object is a member, so it is destroyed after
// TearDown, when the texts are already freed; its destructor must not need them.
class ZorvVarTest : public testing::Test {
protected:
    void SetUp() override {
        CreateConstLang();
        gConstLang->Enable = "On!";
        gConstLang->Disable = "Off!";
        gConstLang->Lang_Word_Minutes = " min";
        gConstLang->Err_OpenPort = "Cannot open";
        gConstLang->Lang_Word_cannotFindUSBPrinter = "No USB printer";
        // TearDown restores these by position, so a value added here needs the same index there
        // and a larger array.
        saved = {Perm_0121000050, Perm_0121000052, Perm_0127000053, Perm_0128000051, PaperTypeListKind};
        zorv = std::make_unique<TZorvVar>();
        zorv->Device->SetPrtLanguage(0);
    }
    void TearDown() override {
        Perm_0121000050 = saved[0];
        Perm_0121000052 = saved[1];
        Perm_0127000053 = saved[2];
        Perm_0128000051 = saved[3];
        PaperTypeListKind = saved[4];
        gPrinterModel.clear();
        FreeConstLang();
    }
    // The model name is kept in two places, the global and the device's printer object. Setting
    // both makes a test independent of which one the code under test reads.
    void selectModel(const QString& model) {
        gPrinterModel = model;
        zorv->Device->Prt->ModelName = model;
    }

    std::array<int, 5> saved{};
    std::unique_ptr<TZorvVar> zorv;
};

} // namespace

TEST(ZorvVarKeys, EachFilterPassesItsCharacters) {
    struct Case {
        const char* name;
        TZorvVar::KeyTest test;
        QString accepted;
        QString refused;
    };
    // Characters that every filter must refuse: carriage return, Ctrl+C, Ctrl+V, a Chinese
    // character and 128, the first code past ASCII. Backspace is in each accepted list instead,
    // since an edit field would otherwise not let the user delete.
    const QString control = QString(QChar(13)) + QChar(3) + QChar(22) + QChar(0x4E2D) + QChar(128);
    const Case cases[] = {
        {"Alnum", &TZorvVar::IsKeyAlnum, "09AZaz\b", "-., " + control},
        {"Digit", &TZorvVar::IsKeyDigit, "0189\b", "aA.-" + control},
        {"Printable", &TZorvVar::IsKeyPrintable, QString(" ~,") + QChar(127) + "\b", control},
        {"Hex", &TZorvVar::IsKeyHex, "09AFaf\b", "GgZz" + control},
        {"Decimal", &TZorvVar::IsKeyDecimal, ".09\b", ",-a" + control},
        {"NoComma", &TZorvVar::IsKeyNoComma, QString("-+ a~") + QChar(127) + "\b", "," + control},
        {"NoComma2", &TZorvVar::IsKeyNoComma2, "-+ a~\b", "," + control},
    };
    for (const Case& c : cases) {
        for (QChar ch : c.accepted)
            EXPECT_TRUE(c.test(ch)) << c.name << " " << int(ch.unicode());
        for (QChar ch : c.refused)
            EXPECT_FALSE(c.test(ch)) << c.name << " " << int(ch.unicode());
    }
}

TEST(ZorvVarKeys, InstalledFilterRefusesPastedText) {
    QLineEdit edit;
    TZorvVar::InstallKeyFilter(&edit, &TZorvVar::IsKeyHex);
    // insert() sends no key events, so a filter that watched only key presses would let the second
    // text through.
    edit.insert("1aF");
    edit.insert("xyz"); // as a paste would
    EXPECT_EQ(edit.text(), QStringLiteral("1aF"));
}

TEST(ZorvVarTables, TextToValueAndBackTakeTheFirstExactMatch) {
    const std::array<QString, 3> values{"0", "1", "2"};
    const std::array<QString, 3> texts{"Off", "On", "Off"};
    struct Case {
        QString text;
        int found;
        QString value;
    };
    const Case cases[] = {{"Off", 1, "0"}, {"On", 1, "1"}, {"off", 0, ""}, {"", 0, ""}};
    for (const Case& c : cases) {
        // Both results start with values no lookup gives, which proves that a miss writes them
        // too: "off" differs in case from "Off" and must yield 0 and an empty text.
        int found = -5;
        QString value = "stale";
        TZorvVar::TextToValue(c.text, values, texts, found, value);
        EXPECT_EQ(found, c.found) << c.text.toStdString();
        EXPECT_EQ(value, c.value) << c.text.toStdString();
    }
    int found = 0;
    QString text;
    // Value "2" gives "Off", but "Off" gives "0" above because the first of equal texts wins. With
    // repeated texts, a value does not survive the way to text and back.
    TZorvVar::ValueToText("2", values, texts, found, text);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(text, QStringLiteral("Off"));
    TZorvVar::ValueToText("9", values, texts, found, text);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(text, QString());
}

TEST(ZorvVarTables, NameValueListsAndCombos) {
    // The name stands left of the equals sign and the value right of it. "English" occurs under
    // 1033 and 1041, and the first is taken. A null list leaves the result as it was, while a name
    // that is not in the list empties it.
    const QStringList list{"1033=English", "2052=Chinese", "1041=English"};
    QString out = "kept";
    TZorvVar::ValueToName("English", nullptr, out);
    EXPECT_EQ(out, QStringLiteral("kept"));
    TZorvVar::ValueToName("English", &list, out);
    EXPECT_EQ(out, QStringLiteral("1033"));
    TZorvVar::NameToValue("2052", &list, out);
    EXPECT_EQ(out, QStringLiteral("Chinese"));
    TZorvVar::NameToValue("9999", &list, out);
    EXPECT_EQ(out, QString());

    QComboBox combo;
    const std::vector<QString> items{"a", "b"};
    TZorvVar::FillCombo(&combo, items);
    EXPECT_EQ(combo.count(), 2);
    // Filling selects nothing, so a caller must choose an entry itself. The match is case
    // sensitive, and a failed one keeps the selection: after "B" is refused, index 1 still stands.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(TZorvVar::SelectComboText(&combo, "b"));
    EXPECT_FALSE(TZorvVar::SelectComboText(&combo, "B"));
    EXPECT_EQ(combo.currentIndex(), 1);
}

TEST_F(ZorvVarTest, MinuteTablesFollowThePermissionValues) {
    struct Case {
        int* perm;
        int value;
        OptionList TZorvVar::*table;
        void (TZorvVar::*build)();
        std::size_t count;
        QString last;
        QString second;
    };
    // The counts include the leading 0. Steps of 60 up to 360 give 7 entries, steps of 10 give 37,
    // and single minutes up to 60 or 90 give 61 or 91.
    const Case cases[] = {
        {&Perm_0128000051, 0, &TZorvVar::PowerOffOptions, &TZorvVar::BuildPowerOffOptions, 7, "360", "60"},
        {&Perm_0128000051, 2, &TZorvVar::PowerOffOptions, &TZorvVar::BuildPowerOffOptions, 37, "360", "10"},
        {&Perm_0127000053, 1, &TZorvVar::StandbyOptions, &TZorvVar::BuildStandbyOptions, 61, "60", "1"},
        {&Perm_0127000053, 0, &TZorvVar::StandbyOptions, &TZorvVar::BuildStandbyOptions, 91, "90", "1"},
    };
    for (const Case& c : cases) {
        *c.perm = c.value;
        (zorv.get()->*c.build)();
        const OptionList& table = zorv.get()->*c.table;
        ASSERT_EQ(table.Values.size(), c.count);
        ASSERT_EQ(table.Texts.size(), c.count);
        EXPECT_EQ(table.Values.front(), QStringLiteral("0"));
        EXPECT_EQ(table.Values[1], c.second);
        EXPECT_EQ(table.Values.back(), c.last);
        EXPECT_EQ(table.Texts.back(), c.last + " min");
    }
}

TEST_F(ZorvVarTest, ModelDependentTables) {
    struct Case {
        QString model;
        QStringList densityTexts;
        QString enableText;
    };
    // Density texts and values need not agree: ZW-G365 shows "1" for the value "0". The enable
    // text is the one paired with value "0", so ZW-R955 has the opposite meaning of the other two
    // models.
    const Case cases[] = {
        {"ZW-G365", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "On!"},
        {"ZW-R955", {"1", "2", "3", "4"}, "Off!"},
        {"OTHER", {"0", "1", "2", "3"}, "On!"},
    };
    PaperTypeListKind = 0;
    for (const Case& c : cases) {
        selectModel(c.model);
        zorv->RebuildValueTables();
        EXPECT_EQ(QStringList(zorv->DensityOptions.Texts.begin(), zorv->DensityOptions.Texts.end()),
                  c.densityTexts)
            << c.model.toStdString();
        EXPECT_EQ(zorv->DensityOptions.Values.front(), QStringLiteral("0"));
        ASSERT_EQ(zorv->EnableOptions.Values.size(), 2u);
        EXPECT_EQ(zorv->EnableOptions.Values[0], QStringLiteral("0"));
        EXPECT_EQ(zorv->EnableOptions.Texts[0], c.enableText) << c.model.toStdString();
    }
    // This kind puts the value "1" first. The model is still "OTHER" from the last case, so the
    // changed order comes from the kind alone.
    PaperTypeListKind = 2;
    zorv->BuildEnableOptions();
    EXPECT_EQ(zorv->EnableOptions.Values, (std::vector<QString>{"1", "0"}));
}

TEST_F(ZorvVarTest, PaperTypesFollowThePermissionValues) {
    struct Case {
        int perm50;
        int perm52;
        std::vector<int> values;
    };
    // Code 3 is absent from the full list, so from there on an index and its code differ. The last
    // case shows that the list may also be empty.
    const Case cases[] = {{0, 0, {0, 1, 2, 4, 5, 6}}, {1, 1, {2}}, {1, 0, {}}};
    for (const Case& c : cases) {
        Perm_0121000050 = c.perm50;
        Perm_0121000052 = c.perm52;
        zorv->BuildPaperTypes();
        EXPECT_EQ(zorv->PaperTypeValues, c.values);
        EXPECT_EQ(zorv->PaperTypeIndexes.size(), c.values.size());
        EXPECT_EQ(zorv->PaperTypeTexts.size(), c.values.size());
    }
    Perm_0121000050 = 0;
    zorv->BuildPaperTypes();
    // In the list 0, 1, 2, 4, 5, 6 the code 4 sits at index 3, and index 5 holds 6. A failed index
    // lookup returns -1, but a failed value lookup returns 0, which is also a real code, so
    // callers must look at the flag.
    bool found = true;
    EXPECT_EQ(zorv->PaperTypeValueToIndex(3, found), -1);
    EXPECT_FALSE(found);
    EXPECT_EQ(zorv->PaperTypeValueToIndex(4, found), 3);
    EXPECT_TRUE(found);
    EXPECT_EQ(zorv->PaperTypeIndexToValue(5, found), 6);
    EXPECT_EQ(zorv->PaperTypeIndexToValue(9, found), 0);
    EXPECT_FALSE(found);
}

TEST_F(ZorvVarTest, FeatureTestComparesTheDeviceModelFramedByCommas) {
    struct Case {
        QString model;
        QString key;
        bool supported;
    };
    // The commas stop a partial match: ",ZW-K65," does not occur in ",ZW-K655,", although the bare
    // name does. The key must match exactly as well, so a trailing blank makes it unknown.
    const Case cases[] = {
        {"ZW-K655", "FTNNo_WifiSet_0_Type2_ZW_K655", true},
        {"ZW-K65", "FTNNo_WifiSet_0_Type2_ZW_K655", false},
        {"ZW-G365", "FTNNo_AdvancedSettings_0", true},
        {"", "FTNNo_WifiSet_0_Type1", false}, // the list holds an empty entry, still no match
        {"", "FTNNo_WifiSet_0", false},
        {"ZW-G365", "FTNNo_WifiSet_0 ", false},
    };
    for (const Case& c : cases) {
        selectModel(c.model);
        EXPECT_EQ(zorv->IsFtnSupported(c.key), c.supported)
            << c.model.toStdString() << " " << c.key.toStdString();
    }
    // An unknown key leaves the caller's list untouched, while a known one hands its list back.
    // The list set after construction is seen, so it is read at the time of the call.
    QString list = "kept";
    EXPECT_FALSE(zorv->IsFtnSupported("FTNNo_Unknown", list));
    EXPECT_EQ(list, QStringLiteral("kept"));
    zorv->FtnVar->SetBtFunModels = ",M1,";
    selectModel("M1");
    EXPECT_TRUE(zorv->IsFtnSupported("FTNNo_Bluetooth_0_SetBTFun", list));
    EXPECT_EQ(list, QStringLiteral(",M1,"));
}

// The words of each cause are the shared port-failure text's; here only that
// the open failure leads and the code ends the text whatever the port kind.
TEST_F(ZorvVarTest, PortOpenErrorTextLeadsWithTheOpenFailureAndEndsWithTheCode) {
    gErr_OpenPort = "Cannot open";
    for (const char* kind : {"USB", "NET"}) {
        zorv->Device->PortKind = kind;
        EXPECT_EQ(zorv->GetPortOpenErrorText(-4), QStringLiteral("Cannot open\n-4")) << kind;
    }
    gErr_OpenPort.clear();
}

TEST_F(ZorvVarTest, LauncherGridPlacesThreeColumns) {
    zorv->ResetButtonGrid();
    QWidget parent;
    struct Expect {
        QPoint pos;
        int rows;
        int lastRowColumns;
    };
    // Each step is the button's size plus a gap of 6: 100 + 6 across and 30 + 6 down. The column
    // count returns to 0 when a row is full, but the row count rises only when the next button
    // opens a new row. Each button is gone before the next is placed, so the position comes from
    // the object's own counters.
    const Expect expected[] = {{{6, 6}, 1, 1},  {{112, 6}, 1, 2},  {{218, 6}, 1, 0},
                               {{6, 42}, 2, 1}, {{112, 42}, 2, 2}, {{218, 42}, 2, 0}};
    for (const Expect& e : expected) {
        QPushButton button(&parent);
        button.resize(100, 30);
        zorv->PlaceGridButton(&button);
        EXPECT_EQ(button.pos(), e.pos);
        EXPECT_EQ(zorv->GridRows, e.rows);
        EXPECT_EQ(zorv->GridLastRowColumns, e.lastRowColumns);
    }
}

// Sends the per-user settings file to a temporary folder through XDG_DATA_HOME, so the tests
// neither read nor change the real one. The variable is set before CreateOemObject is called,
// which is when the tests expect the path to be settled.
class SysPmTest : public ZorvVarTest {
protected:
    void SetUp() override {
        ZorvVarTest::SetUp();
        ASSERT_TRUE(xdg.isValid());
        savedXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", savedXdg);
        ZorvVarTest::TearDown();
    }
    QString sysPmPath() const { return xdg.path() + "/ZorvUtility/PrtConfig_SysPm.ini"; }
    // A missing file reads as empty, the same as a file without content.
    QByteArray sysPm() const {
        QFile file(sysPmPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeSysPm(const QByteArray& bytes) const {
        QDir().mkpath(xdg.path() + "/ZorvUtility");
        QFile file(sysPmPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir xdg;
    QByteArray savedXdg;
};

TEST_F(SysPmTest, ToolLangKeyIsAddedOnlyWhenMissing) {
    struct Case {
        QByteArray before; // empty: no file
        QString toolLang;
        bool keepsOther;
    };
    // The last column is false in the first and third cases only because there was no other line
    // to keep. The second case shows that adding the key preserves what the file held, and the
    // third that an existing value is not overwritten.
    const Case cases[] = {
        {"", "", false},
        {"[SysPm]\r\nOther=1\r\n", "", true},
        {"[SysPm]\r\nToolLang=2052\r\n", "2052", false},
    };
    for (const Case& c : cases) {
        // The cases share one folder, so the file left by the case before must go first.
        QFile::remove(sysPmPath());
        if (!c.before.isEmpty())
            writeSysPm(c.before);
        QString error;
        ASSERT_TRUE(zorv->CreateOemObject("Mobile", "", &error)) << error.toStdString();
        EXPECT_EQ(zorv->SysPmIniPath, sysPmPath());
        EXPECT_TRUE(sysPm().contains("ToolLang="));
        QString value = "x";
        zorv->ReadSysPmValue("SysPm", "ToolLang", value);
        EXPECT_EQ(value, c.toolLang);
        EXPECT_EQ(sysPm().contains("Other=1"), c.keepsOther);
    }
}

TEST_F(SysPmTest, EditionIsChosenByTheExactPair) {
    struct Case {
        QString toolType;
        QString oemCo;
        bool edition;
    };
    // Both parts must match, including case. A pair that matches no edition still gets an object
    // carrying the given names, just not one derived from TOemEdition, so callers find Oem set
    // either way.
    const Case cases[] = {
        {"Mobile", "Mobile_RUVO", true},
        {"Label", "Mobile_RUVO", false},
        {"Mobile", "mobile_ruvo", false},
        {"Label", "Label_Q68", true},
    };
    for (const Case& c : cases) {
        zorv->CreateOemObject(c.toolType, c.oemCo);
        ASSERT_TRUE(zorv->Oem);
        EXPECT_EQ(dynamic_cast<TOemEdition*>(zorv->Oem.get()) != nullptr, c.edition) << c.oemCo.toStdString();
        EXPECT_EQ(zorv->Oem->ToolType, c.toolType);
        EXPECT_EQ(zorv->Oem->OemCo, c.oemCo);
    }
}
