/*
 * Checks how TConstLangV chooses its language and loads its texts. The fixture writes a small
 * language file and an Option.ini whose ToolType decides which language file is used. Constructing
 * the object then takes the language from the program arguments, the file's List and its default,
 * and fills the text fields. Files and arguments must therefore be in place before the object is
 * created. Texts missing from the file are compared with the English section of the shipped file.
 */
#include "ConstLang.h"

#include "IniFile.h"
#include "ProgramFolderFixture.h"

namespace {

// The text of the shipped file's English section, which the program carries built in.
QString builtInEnglish(const char* key) {
    // Reads the expected text from the shipped file at run time, so a reworded text there needs no
    // change in these tests.
    return platform::IniReadString(ZORV_FILES_DIR "/UtilityForMobileLanguage.ini", "1033", key);
}

// The file opens with a UTF-8 byte order mark directly before the first section, which the reader
// has to skip to find LanguageCollect. Section 2052 holds nothing but _OK, so other texts in that
// language exercise the fallback.
const QByteArray kLanguageFile = "\xEF\xBB\xBF[LanguageCollect]\r\n"
                                 "List=2052,1033\r\n"
                                 "DefaultLanguageID=1033\r\n"
                                 "DefaultLanguageName=English\r\n"
                                 "[1033]\r\n"
                                 "_OK=OK\r\n"
                                 "_MSG_Title_Warn=Warning\r\n"
                                 "_Err_OpenPort=Cannot open the port\r\n"
                                 "Lang_Word_Exclamation=!\r\n"
                                 "Lang_Word_Space=1 1\r\n"
                                 "FormPrinterManage_ConnectFailed=No connection\r\n"
                                 "[2052]\r\n"
                                 "_OK=\xE7\xA1\xAE\xE5\xAE\x9A\r\n";

class ConstLangTest : public ProgramFolderFixture {
protected:
    // The build kind and LC_ALL belong to the whole process, so TearDown sets both again for the
    // tests that follow. The locale makes the system language 1033.
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        writeFile("files/UtilityForMobileLanguage.ini", kLanguageFile);
        writeFile("files/Option.ini", "[Option]\r\nToolType=Mobile\r\n");
        gBuildKind = 1;
        qputenv("LC_ALL", "en_US.UTF-8");
    }
    void TearDown() override {
        gBuildKind = 0;
        qputenv("LC_ALL", "C.UTF-8");
        ProgramFolderFixture::TearDown();
    }
};

// The -TW row is the one that proves the substring test: 1028 is found inside 10280 and differs
// from the default 1033. In the -EN row the default would give the same answer.
TEST_F(ConstLangTest, CommandLineLanguageThenTheListTest) {
    struct Case {
        QStringList arguments;
        const char* list;
        const char* expected;
    } const cases[] = {
        {{"prog", "-JP"}, "2052,1033", "1033"}, // not offered: DefaultLanguageID
        {{"prog", "-CN"}, "2052,1033", "2052"},
        {{"prog", "-cn"}, "2052,1033", "1033"},       // exact letters only: the system's 1033
        {{"prog", "-x", "-CN"}, "2052,1033", "1033"}, // only the first parameter counts
        {{"prog"}, "2052,1033", "1033"},
        {{"prog", "-EN"}, "2052,10330", "1033"}, // a plain substring test here
        {{"prog", "-TW"}, "2052,10280", "1028"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.arguments.join(' ') + " / " + c.list).toStdString());
        SetProgramArguments(c.arguments);
        // Starts from the untouched text each time, because the replacement below looks for the
        // original List line.
        QByteArray file = kLanguageFile;
        file.replace("List=2052,1033", QByteArray("List=") + c.list);
        file.replace("DefaultLanguageID=1033", "DefaultLanguageID=1033");
        writeFile("files/UtilityForMobileLanguage.ini", file);
        TConstLangV lang;
        EXPECT_EQ(lang.LangId, c.expected);
    }
}

TEST_F(ConstLangTest, TextsOfTheLanguageWithTheirQuirks) {
    TConstLangV lang;
    EXPECT_EQ(lang.LanguageFile, "UtilityForMobileLanguage.ini");
    EXPECT_EQ(lang.FilesDir, filesDir());
    EXPECT_EQ(lang.OK, "OK");
    EXPECT_EQ(lang.MSG_Title_Warn, "Warning");
    EXPECT_EQ(lang.Lang_Word_Space, " "); // every "1" removed
    // Fields ending in 2 or 3 are filled from the same key as their namesake, so a changed text
    // has to reach them all.
    EXPECT_EQ(lang.Lang_Word_Exclamation2, "!");
    EXPECT_EQ(lang.FormPrinterManage_ConnectFailed2, "No connection");
    EXPECT_EQ(lang.Err_OpenPort2, "Cannot open the port");
    EXPECT_EQ(lang.Err_OpenPort3, "Cannot open the port");
    // A text the file lacks is the built-in English one: no blank button.
    EXPECT_EQ(lang.Cancel, builtInEnglish("_Cancel"));
    EXPECT_FALSE(lang.Cancel.isEmpty());

    // Setting LangId changes no text by itself; LoadTexts reads the fields again for the new
    // language.
    lang.LangId = "2052";
    lang.LoadTexts();
    EXPECT_EQ(lang.OK, QStringLiteral("确定"));
    EXPECT_EQ(lang.MSG_Title_Warn, builtInEnglish("_MSG_Title_Warn"));
    EXPECT_EQ(lang.Lang_Word_Exclamation2, builtInEnglish("Lang_Word_Exclamation"));
}

TEST_F(ConstLangTest, PathsAndFileAreFixedAfterCreation) {
    writeFile("files/Option.ini", "[Option]\r\nToolType=Label\r\n");
    writeFile("files/UtilityForLabelLanguage.ini",
              "[LanguageCollect]\r\nList=1033\r\n[1033]\r\n_OK=Label OK\r\n");
    TConstLangV lang;
    EXPECT_EQ(lang.LanguageFile, "UtilityForLabelLanguage.ini");
    EXPECT_EQ(lang.OK, "Label OK");
    // Both sources of the earlier choice now point elsewhere, yet repeating the two Init calls
    // must keep the first file name and folder.
    writeFile("files/Option.ini", "[Option]\r\nToolType=Mobile\r\n");
    SetProgramFolder("/elsewhere");
    lang.InitPaths();
    lang.InitLanguageFile();
    EXPECT_EQ(lang.LanguageFile, "UtilityForLabelLanguage.ini");
    EXPECT_EQ(lang.FilesDir, filesDir());
}

TEST_F(ConstLangTest, CreateAndFreeTheSingleInstance) {
    CreateConstLang();
    // Borrowed from the owning global, so it must not be used after FreeConstLang. A second create
    // has to keep this instance, since others may hold the same pointer.
    TConstLangV* first = gConstLang.get();
    ASSERT_NE(first, nullptr);
    CreateConstLang();
    EXPECT_EQ(gConstLang.get(), first);
    FreeConstLang();
    EXPECT_EQ(gConstLang, nullptr);
}

} // namespace
