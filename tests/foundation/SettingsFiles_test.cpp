/*
 * Exercises reading and writing ini values in the program's files folder, the hook that may change
 * a value on its way to the caller, the marker put before untranslated keys, and the choice of the
 * start language. Tests write small ini files into the fixture's temporary folder, set globals
 * such as gToolType, gOemCo and gLangFile, then call the reader or writer by bare file name. Those
 * globals, the hook and the LC_ALL variable belong to the whole process, so the teardown has to
 * put them back before the next test runs.
 */
#include "SettingsFiles.h"

#include "ProgramFolderFixture.h"

namespace {

class SettingsFilesTest : public ProgramFolderFixture {
protected:
    void TearDown() override {
        // The hook set by a test captures its local list by reference, so it must be gone before
        // another test reads a value.
        SetPostProcessIniValueHook(nullptr);
        gToolType.clear();
        gOemCo.clear();
        gLangFile.clear();
        // StartLanguage changes the process environment; this sets a fixed neutral locale rather
        // than restoring the earlier one.
        qputenv("LC_ALL", "C.UTF-8");
        ProgramFolderFixture::TearDown();
    }
};

TEST_F(SettingsFilesTest, ReadsThroughThePostProcessingHook) {
    writeFile("files/PrinterTypeList_Mobile.ini", "[ParameterSet]\r\nIsbtnHeadFeed=,A,\r\n");
    QStringList seen;
    SetPostProcessIniValueHook(
        [&](const QString& file, const QString& section, const QString& key, const QString& value) {
            // The hook is given the bare file name, not the full path, and what it returns becomes
            // the result of the read: ",A," plus "B," gives ",A,B,".
            seen << file + "|" + section + "|" + key + "|" + value;
            return value + "B,";
        });
    EXPECT_EQ(ReadFilesIni("PrinterTypeList_Mobile.ini", "ParameterSet", "IsbtnHeadFeed"), ",A,B,");
    // A missing file still goes through the hook, with an empty value.
    EXPECT_EQ(ReadFilesIni("Missing.ini", "ParameterSet", "IsbtnHeadFeed"), "B,");
    EXPECT_EQ(seen, QStringList({"PrinterTypeList_Mobile.ini|ParameterSet|IsbtnHeadFeed|,A,",
                                 "Missing.ini|ParameterSet|IsbtnHeadFeed|"}));
}

TEST_F(SettingsFilesTest, NothingIsReadBeforeTheFilesFolderIsKnown) {
    // The fixture has already set gFilesDir, so it is emptied here to get the state before
    // start-up.
    gFilesDir.clear();
    QFile local("Option.ini"); // a file in the current folder must not be found
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write("[Option]\r\nToolType=Local\r\n");
    local.close();
    // An empty folder joined with the name would give the relative path Option.ini, which exists
    // here and holds "Local"; the empty result proves that the read stops earlier.
    EXPECT_EQ(ReadFilesIni("Option.ini", "Option", "ToolType"), "");
    EXPECT_EQ(ReadFilesIni("", "Option", "ToolType"), "");
    QString error;
    EXPECT_FALSE(WriteFilesIni("Option.ini", "Option", "ToolType", "x", &error));
    EXPECT_FALSE(error.isEmpty());
    // The current folder outlives the fixture's temporary one, so the file has to be removed by
    // hand.
    local.remove();
}

TEST_F(SettingsFilesTest, MarkedKeysOnlyForTheLabelEdition) {
    const QString marker = AddUntranslatedMarker("1033", "_OK");
    // The byte order mark stands right before [1033], and that section must still be found. The
    // English marked key is also put into [1042], so a lookup that used the English marker for
    // every language would wrongly return "marked" there.
    writeFile("files/UtilityForLabelLanguage.ini",
              ("\xEF\xBB\xBF[1033]\r\n_OK=plain\r\n" + marker.toUtf8() +
               "=marked\r\n[1042]\r\n_OK=plain\r\n" + AddUntranslatedMarker("1033", "_OK").toUtf8() +
               "=marked\r\n"));
    writeFile("files/Other.ini", "[1033]\r\n_OK=plain\r\n" + marker.toUtf8() + "=marked\r\n");
    // The first row meets every condition for the marked key; the later rows change one of
    // section, company, tool type or file and must fall back to the plain key.
    struct Case {
        const char* toolType;
        const char* oemCo;
        const char* file;
        const char* section;
        const char* expected;
    } const cases[] = {
        {"Label", "Label_CORVISTAN", "UtilityForLabelLanguage.ini", "1033", "marked"},
        {"Label", "Label_CORVISTAN", "UtilityForLabelLanguage.ini", "1042", "plain"}, // no marker for Korean
        {"Label", "Label_Other", "UtilityForLabelLanguage.ini", "1033", "plain"},
        {"Mobile", "Label_CORVISTAN", "UtilityForLabelLanguage.ini", "1033", "plain"},
        {"Label", "Label_CORVISTAN", "Other.ini", "1033", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.toolType) + "/" + c.oemCo + "/" + c.file + "/" + c.section);
        gToolType = c.toolType;
        gOemCo = c.oemCo;
        EXPECT_EQ(ReadFilesIni(c.file, c.section, "_OK"), c.expected);
    }
}

TEST_F(SettingsFilesTest, UntranslatedMarkers) {
    // A language without a marker gets its key back unchanged. The other results are compared in
    // full because they serve as ini keys, where one differing character would miss the entry.
    EXPECT_EQ(AddUntranslatedMarker("1046", "x"), "x");
    EXPECT_EQ(AddUntranslatedMarker("1033", "_OK"),
              QStringLiteral("(英语)________________(未知)________________{GOZ999} - _OK"));
    EXPECT_EQ(AddUntranslatedMarker("1034", "k"),
              QStringLiteral("(西班牙语)____________(未知)________________{GOZ999} - k"));
}

TEST_F(SettingsFilesTest, StartLanguage) {
    gLangFile = "UtilityForMobileLanguage.ini";
    struct Case {
        const char* locale;
        const char* list;
        const char* expected;
    } const cases[] = {
        {"en_GB.UTF-8", "2052,1033", "9999"}, // 2057 not offered: the default
        {"zh_CN.UTF-8", "2052,1033", "2052"},
        {"es_MX.UTF-8", "2052,1033,1034", "1034"},   // Spanish variants fold onto 1034
        {"es_MX.UTF-8", "2052, 1033, 1034", "9999"}, // blanks defeat the comma-framed test
        {"pt_PT.UTF-8", "1046", "1046"},
        {"zh_HK.UTF-8", "2052,1028", "1028"},
        {"ko_KR.UTF-8", "2052,1033", "9999"},
        {"ja_JP.UTF-8", "10411,1033", "9999"}, // a longer id is no match
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " / " + c.list);
        // The locale is looked up anew at each call: the first two rows share one list and differ
        // only in LC_ALL, yet give 9999 and 2052.
        qputenv("LC_ALL", c.locale);
        // The default 9999 is in none of the lists, so getting it can only mean that the locale's
        // own id was not offered.
        writeFile("files/UtilityForMobileLanguage.ini",
                  QByteArray("[LanguageCollect]\r\nList=") + c.list + "\r\nDefaultLanguageID=9999\r\n");
        EXPECT_EQ(GetStartLanguageId(), c.expected);
    }
}

TEST_F(SettingsFilesTest, WriteCreatesFileAndReportsFailures) {
    ASSERT_TRUE(
        WriteFilesIni("UtilityForMobileLanguage.ini", "LanguageCollect", "SettingLanguageID", "1033"));
    // Section and key are asked for in lower case although they were written in mixed case, so
    // lookup ignores case.
    EXPECT_EQ(ReadFilesIni("UtilityForMobileLanguage.ini", "languagecollect", "settinglanguageid"), "1033");
    // A folder that bears the file's name makes the write fail on any platform, without touching
    // permissions.
    QDir(filesDir()).mkdir("CurrentPrinter.ini");
    QString error;
    EXPECT_FALSE(WriteFilesIni("CurrentPrinter.ini", "Current", "Index", "1", &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
