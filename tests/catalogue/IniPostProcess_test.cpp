/*
 * Checks how PostProcessIniValue changes a value after it was read from an ini file: it appends
 * compiled-in model lists, overrides the character set of some languages and extends the list of
 * offered languages. The first two tests call it directly. The last two install it as a hook and
 * read through ReadFilesIni and LangText, as the program does. The hook, the tool type, the
 * edition and the language settings are global, so each test puts back what it changed.
 */
#include "CatalogueTestSupport.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "IniPostProcess.h"
#include "LangDll.h"
#include "ModelNames.h"
#include "SettingsFiles.h"

#include <gtest/gtest.h>

using namespace cattest;

namespace {

// Takes expected text from the same table the tested code uses, so editing a list does not break
// these cases.
QString BuiltinMobile(const char* key) {
    for (const NamedFtnList& entry : BuiltinMobileFtnLists())
        if (entry.name == QLatin1String(key))
            return entry.list;
    return QString();
}

} // namespace

// The list is appended by plain concatenation: ",Q98," plus ",J90S," gives ",Q98,,J90S,". The
// doubled comma is expected and does no harm to ",name," lookups, since each name still has both
// its commas.
TEST(IniPostProcess, ParameterSetListsGetTheirBuiltinListAppended) {
    const QString mobile = QStringLiteral("PrinterTypeList_Mobile.ini");
    const QString label = QStringLiteral("PrinterTypeList_Label.ini");
    const QString set = QStringLiteral("ParameterSet");
    struct Case {
        QString file, section, key, value, expected;
    };
    // An empty value yields the compiled-in list alone, which may be just ",". A key without such
    // a list keeps its value. File, section and key all have to match in case, as the rows in the
    // wrong case show by staying unchanged.
    const Case cases[] = {
        {mobile, set, "DownloadFont_R655S", "", "," + PrtName_ZW_R655Q() + ","},
        {mobile, set, "IsbtnHeadFeed", ",ZW-R655,ZW-R655S,",
         ",ZW-R655,ZW-R655S,," + PrtName_ZW_R655S() + "," + PrtName_ZW_G625_TagVariant() + ",ZW-R655E-D1,"},
        {mobile, set, "F93P_DFU", ",X,", ",X," + BuiltinMobile("F93P_DFU")},
        {mobile, set, "NIsbtnPrintText", ",X,", ",X,"},
        {mobile, "parameterset", "DownloadFont_R655S", "", ""},
        {mobile, set, "downloadfont_r655s", "", ""},
        {label, set, "DownloadFont_R655S", ",X,", ",X,"},
        {label, set, "NotHaveBT", ",Q98,", ",Q98,,J90S,"},
        {label, set, "S93S_ParameterSetting", "", ","},
        {"printertypelist_mobile.ini", set, "DownloadFont_R655S", "", ""},
        {"PrinterMap.ini", set, "DownloadFont_R655S", ",X,", ",X,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PostProcessIniValue(c.file, c.section, c.key, c.value), c.expected)
            << c.file.toStdString() << " [" << c.section.toStdString() << "] " << c.key.toStdString();
}

TEST(IniPostProcess, LanguageSectionsAndTheOfferedLanguages) {
    const QString lang = QStringLiteral("UtilityForMobileLanguage.ini");
    const QString labelLang = QStringLiteral("UtilityForLabelLanguage.ini");
    struct Case {
        QString file, section, key, value, toolType, oemCo, expected;
    };
    // Language 1042 gets character set 1 even though the file says 134, and language 7 gets it
    // with no value in the file, while 1036 and 2052 keep the file's answer. The extra language is
    // added only when tool type, edition and key all fit: "1033,2052" then becomes
    // "1033,2052,1042", in either language file.
    const Case cases[] = {
        {lang, "1042", "_FontCharset", "134", "Mobile", "", "1"},
        {lang, "7", "_FontCharset", "", "Mobile", "", "1"},
        {lang, "1036", "_FontCharset", "0", "Mobile", "", "0"},
        {lang, "2052", "_FontCharset", "", "Mobile", "", ""},
        {lang, "2052", "_FontCharset", "134", "Mobile", "", "134"},
        // Without the language library the file's own text stands.
        {lang, "1040", "_OK", "OK", "Mobile", "", "OK"},
        {"Other.ini", "1042", "_FontCharset", "134", "Mobile", "", "134"},
        {labelLang, "LanguageCollect", "List", "1033,2052", "Label", "Label_CORVISTAN", "1033,2052,1042"},
        {lang, "LanguageCollect", "List", "1033,2052", "Label", "Label_CORVISTAN", "1033,2052,1042"},
        {lang, "LanguageCollect", "List", "1033,2052", "Mobile", "Label_CORVISTAN", "1033,2052"},
        {lang, "LanguageCollect", "List", "1033,2052", "Label", "Label_Other", "1033,2052"},
        {lang, "LanguageCollect", "DefaultLanguageID", "1033", "Label", "Label_CORVISTAN", "1033"},
    };
    // Both globals are saved before the loop overwrites them for each row, then restored after it.
    const QString savedTool = gToolType, savedOem = gOemCo;
    for (const Case& c : cases) {
        gToolType = c.toolType;
        gOemCo = c.oemCo;
        EXPECT_EQ(PostProcessIniValue(c.file, c.section, c.key, c.value), c.expected)
            << c.file.toStdString() << " [" << c.section.toStdString() << "] " << c.key.toStdString();
    }
    gToolType = savedTool;
    gOemCo = savedOem;
}

TEST(IniPostProcess, InstalledIntoReadFilesIni) {
    ScopedFilesDir files;
    files.Write("PrinterTypeList_Mobile.ini", "[ParameterSet]\r\nIsbtnHeadFeed=,ZW-R655,\r\n");
    InstallIniPostProcess();
    const QString read = ReadFilesIni(QStringLiteral("PrinterTypeList_Mobile.ini"), "ParameterSet",
                                      QStringLiteral("IsbtnHeadFeed"));
    // The file has no such key, yet the hook still runs on the empty result. A list file that
    // lacks a key therefore still yields the compiled-in models.
    const QString missing = ReadFilesIni(QStringLiteral("PrinterTypeList_Mobile.ini"), "ParameterSet",
                                         QStringLiteral("DownloadFont_R655S"));
    // Both values are already held in locals, so the hook can be removed before they are compared.
    SetPostProcessIniValueHook(nullptr);
    EXPECT_EQ(read, ",ZW-R655," + BuiltinMobile("IsbtnHeadFeed"));
    EXPECT_EQ(missing, "," + PrtName_ZW_R655Q() + ",");
}

// Every window reads its texts through LangText: the language library answers
// the languages it serves, the language file all others, even while the
// library is loaded; the font's character set of those languages keeps its rule.
TEST(IniPostProcess, WindowTextsComeFromTheLibraryOnlyForTheLanguagesItServes) {
    ScopedFilesDir files;
    // The file has its own text and character set for 1042, both different from the expected ones.
    // An answer taken from the file by mistake would therefore be recognised.
    files.Write("UtilityForMobileLanguage.ini",
                "[1033]\r\n_OK=file OK\r\n[1042]\r\n_OK=file 1042\r\n_FontCharset=129\r\n");
    const QString vandir = files.Path() + "../Vandir/";
    // Both assertions come before the hook, the library and the language globals are touched, so
    // leaving the test early here leaves none of them changed. The copy also fails if the target
    // already exists, because QFile::copy does not overwrite.
    ASSERT_TRUE(QDir().mkpath(vandir));
    ASSERT_TRUE(QFile::copy(ZORV_LANG_DOUBLE, vandir + LangDllFileName()));
    InstallIniPostProcess();
    // Called only once the library stands in its folder.
    LoadLangDll();
    const QString savedFile = gLangFile, savedId = gLangId;
    gLangFile = QStringLiteral("UtilityForMobileLanguage.ini");
    struct Case {
        const char* langId;
        const char* key;
        const char* expected;
    };
    // The library is loaded in all four rows. 1033 still gets the file's text, 7 has no section in
    // the file and is answered by the library, and the character set of 1042 comes from the fixed
    // rule instead of either source.
    const Case cases[] = {
        {"1033", "_OK", "file OK"},
        {"1042", "_OK", "lib:1042:_OK"},
        {"7", "_Cancel", "lib:7:_Cancel"},
        {"1042", "_FontCharset", "1"},
    };
    for (const Case& c : cases) {
        gLangId = QString::fromLatin1(c.langId);
        EXPECT_EQ(LangText(c.key), QString::fromLatin1(c.expected)) << c.langId << " " << c.key;
    }
    gLangFile = savedFile;
    gLangId = savedId;
    FreeLangDll();
    SetPostProcessIniValueHook(nullptr);
}
