#include "LangDll.h"

#include "DynamicLibrary.h"
#include "IniFile.h"
#include "LangTextTable.h"
#include "ProgramFolderFixture.h"
#include "SettingsFiles.h"

#include <QRegularExpression>
#include <QSet>

namespace {

class LangDllTest : public ProgramFolderFixture {
protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        gLangFile = "UtilityForMobileLanguage.ini";
        // Section 2052 lacks Lang_All_00910001_11 on purpose, so that a switch from 1033 meets a
        // missing text.
        writeFile("files/UtilityForMobileLanguage.ini",
                  "[1033]\r\nLang_Pos_00010030_11=file text\r\nLang_All_00910001_11=last\r\n"
                  "[2052]\r\nLang_Pos_00010030_11=file text 2052\r\n");
    }
    void TearDown() override {
        // The library and the two globals belong to the process, so they are reset here or the
        // next test would start with this one's state.
        FreeLangDll();
        gLangFile.clear();
        gLangId.clear();
        ProgramFolderFixture::TearDown();
    }
    // Puts a stand-in library where the binding looks for the language library.
    void installLibrary(const char* builtPath) {
        // QFile::copy creates no folders and overwrites nothing, so the folder must exist first
        // and a test can install only one library.
        QDir().mkpath(programDir() + "Vandir");
        ASSERT_TRUE(QFile::copy(builtPath, programDir() + "Vandir/" + LangDllFileName()));
    }
    // What the loaded stand-in recorded (the same library, loaded once more).
    QString libraryLog() {
        // Loading a path that is already loaded gives the same instance with its data, so the log
        // holds the calls made through the binding. This works only before FreeLangDll.
        platform::DynamicLibrary again;
        EXPECT_TRUE(again.load(gLangDllFile)) << again.errorText().toStdString();
        auto log = again.function<const char* (*)()>("LangDoubleLog");
        return log ? QString::fromUtf8(log()) : QString();
    }
};

TEST_F(LangDllTest, TheTableHoldsEveryKeyOnceInItsForm) {
    // Stops the test on a wrong count, because the checks below index entry 708 directly.
    ASSERT_EQ(LangTextCount(), 709);
    const QRegularExpression form("^Lang_(Pos|All)_\\d{8}_\\d{2}$");
    QSet<QString> keys;
    for (int i = 0; i < LangTextCount(); ++i) {
        const QString key = LangTextEntries()[i].key;
        EXPECT_TRUE(form.match(key).hasMatch()) << key.toStdString();
        keys.insert(key);
    }
    // A set drops duplicates, so a size equal to the entry count proves that no key occurs twice.
    EXPECT_EQ(keys.size(), 709);
    EXPECT_STREQ(LangTextEntries()[0].key, "Lang_Pos_00010030_11");
    EXPECT_EQ(LangTextEntries()[0].text, &gLang_Pos_00010030_11);
    EXPECT_STREQ(LangTextEntries()[708].key, "Lang_All_00910001_11");
}

TEST_F(LangDllTest, ASwitchGivesTheBuiltInTextForTextsTheNewLanguageLacks) {
    gLangId = "1033";
    LoadLangTexts();
    EXPECT_EQ(gLang_Pos_00010030_11, "file text");
    EXPECT_EQ(gLang_All_00910001_11, "last");
    gLangId = "2052";
    LoadLangTexts();
    EXPECT_EQ(gLang_Pos_00010030_11, "file text 2052");
    const QString builtIn = platform::IniReadString(ZORV_FILES_DIR "/UtilityForMobileLanguage.ini", "1033",
                                                    "Lang_All_00910001_11");
    // Without this check, two empty strings would compare equal below and hide a text that was
    // never restored.
    EXPECT_FALSE(builtIn.isEmpty());
    EXPECT_EQ(gLang_All_00910001_11, builtIn);
}

TEST_F(LangDllTest, WithoutTheLibraryNothingIsLoaded) {
    LoadLangDll();
    // The path is set even though no file is there.
    EXPECT_EQ(gLangDllFile, programDir() + "Vandir/" + LangDllFileName());
    LangDllInit();
    LangDllSetLanguageId("1033");
    QString text;
    EXPECT_FALSE(LangDllReadIni(gLangFile, "1033", "Lang_Pos_00010030_11", &text));
    EXPECT_EQ(LangReadIniText(gLangFile, "1033", "Lang_Pos_00010030_11"), "file text");
}

TEST_F(LangDllTest, TextsComeFromTheLibraryWhenItReads) {
    installLibrary(ZORV_LANG_DOUBLE);
    LoadLangDll();
    LangDllInit();
    LangDllSetLanguageId("2052");
    LangDllSetLanguageFile(filesDir() + "UtilityForMobileLanguage.ini");
    LangDllSetLanguageFile(filesDir() + "Missing.ini"); // not handed over
    // The id given to the library was 2052, yet the answers below carry 1033: the section of each
    // read comes from gLangId.
    gLangId = "1033";
    LoadLangTexts();
    EXPECT_EQ(gLang_Pos_00010030_11, "lib:1033:Lang_Pos_00010030_11");
    EXPECT_EQ(LangReadIniText(gLangFile, "1033", "Unknown_Key"), ""); // unknown to the library: empty
    EXPECT_EQ(LangReadIniText(gLangFile, "1033", "Overlong"), QString(255, 'x'));
    // The key is cut to 254 characters, and so is the answer.
    EXPECT_EQ(LangReadIniText(gLangFile, "1033", QString(300, 'k')), "lib:1033:" + QString(245, 'k'));
    LangDllUnInit();
    const QString log = libraryLog();
    // The number in each ReadIni entry is the key's length: Lang_Pos_00010030_11, the first key of
    // the table, has 20 characters.
    EXPECT_TRUE(
        log.startsWith("Init;SetLanguageID(2052);SetLanguageFile(" + filesDir() +
                       "UtilityForMobileLanguage.ini);ReadIni(UtilityForMobileLanguage.ini,1033,20);"))
        << log.toStdString();
    EXPECT_FALSE(log.contains("Missing.ini"));
    EXPECT_TRUE(log.contains("ReadIni(UtilityForMobileLanguage.ini,1033,254);"));
    EXPECT_TRUE(log.endsWith("UnInit;"));
}

TEST_F(LangDllTest, ALibraryWithoutReadingLeavesTextsToTheFile) {
    installLibrary(ZORV_LANG_DOUBLE_NOREAD);
    LoadLangDll();
    LangDllInit();
    gLangId = "1033";
    LoadLangTexts();
    EXPECT_EQ(gLang_Pos_00010030_11, "file text");
    // No ReadIni entry follows Init, so the text above can only come from the file.
    EXPECT_EQ(libraryLog(), "Init;");
}

TEST_F(LangDllTest, TheLoaderRefusesBareNamesAndReportsFailures) {
    platform::DynamicLibrary library;
    // A bare name would leave it to the system's search path which library gets loaded.
    EXPECT_FALSE(library.load("libLirratek.so"));
    EXPECT_FALSE(library.errorText().isEmpty());
    EXPECT_FALSE(library.load(writeFile("Vandir/libBroken.so", "not a library")));
    EXPECT_FALSE(library.isLoaded());
    EXPECT_EQ(library.symbol("LangInit"), nullptr);
    ASSERT_TRUE(library.load(ZORV_LANG_DOUBLE));
    // The move hands over the handle, so the source must count as unloaded while the target still
    // finds its symbols.
    platform::DynamicLibrary moved = std::move(library);
    EXPECT_FALSE(library.isLoaded());
    EXPECT_NE(moved.symbol("LangInit"), nullptr);
    EXPECT_EQ(moved.symbol("NoSuchEntry"), nullptr);
}

} // namespace
