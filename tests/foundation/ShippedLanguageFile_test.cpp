// The shipped language file holds a text, in English and in Simplified Chinese,
// for every key the program reads: the numbered texts of the text table and
// every key the sources read by name (the forms are listed in LanguageKeys.h;
// keys that new windows read are found the same way).
#include "LangTextTable.h"
#include "LanguageKeys.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The folder macros are string literals set by the build, so these tests read the real language
// file and source tree, not a temporary copy.
const QString kShippedFile = QStringLiteral(ZORV_FILES_DIR "/UtilityForMobileLanguage.ini");
const QStringList kLanguages = {QStringLiteral("1033"), QStringLiteral("2052")};

// Joins two sources of keys: the literals found by scanning the src and app folders, and the keys
// of the text table. A key may occur in both, so duplicates are dropped, or one missing text would
// be reported twice.
QStringList KeysTheProgramReads() {
    const QString root = QStringLiteral(ZORV_SOURCE_DIR);
    QStringList keys = langkeys::KeysInFolders({root + "/src", root + "/app"}).keys();
    for (int i = 0; i < LangTextCount(); ++i)
        keys << QString::fromLatin1(LangTextEntries()[i].key);
    keys.removeDuplicates();
    return keys;
}

TEST(ShippedLanguageFile, HasATextForEveryKeyInBothLanguages) {
    const QStringList keys = KeysTheProgramReads();
    // Guards against a check that passes with nothing to check. The table alone can give at most
    // LangTextCount() different keys, so going more than 200 beyond that proves the scan
    // contributed.
    ASSERT_GT(keys.size(), LangTextCount() + 200) << "the sources were not found or not read";
    const QStringList missing = langkeys::MissingTexts(kShippedFile, kLanguages, keys);
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " texts missing or empty:\n"
                                   << missing.join('\n').toStdString();
}

// Looks for known keys in the real sources, which complements the made-up snippets of the scanner
// test below: those pin the rules, this shows that the rules fit the code in use.
TEST(ShippedLanguageFile, KeysAreFoundInEveryFormTheSourcesUse) {
    const auto keys = langkeys::KeysInFolders({QStringLiteral(ZORV_SOURCE_DIR "/src")});
    for (const char* key :
         {"FormCommandTest_FileTooLarge", "FormMain_Mobile_Button1MSG", "btnGetIp", "csutomerItem",
          "_MSG_Title_Error", "Lang_PrinterState_bit3_1", "_Msg_RestarPrinter", "msgASCIIFileName"})
        EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << key;
    EXPECT_FALSE(keys.contains("_Version")) << "a key of [Global], not of a language section";
}

struct SourceCase {
    const char* source;
    QStringList keys;
};

// A literal counts as a key when it is handed to a language reader, bare or wrapped in
// QStringLiteral or QLatin1String, in either branch of a conditional, or in certain table rows.
// The section argument matters: ReadFilesIni with gLangId yields "keyB", while the same call with
// "Global" yields nothing. Comments, macros and widget names must yield nothing either.
TEST(LanguageKeyScan, RecognisesTheReadersAndSkipsOtherLiterals) {
    const SourceCase cases[] = {
        {R"(setWindowTitle(LangText("FormCommandTest_Caption"));)", {"FormCommandTest_Caption"}},
        {R"(IpErrorText = Lang(QStringLiteral("error_IPTip"));)", {"error_IPTip"}},
        {R"(return languageText(QStringLiteral("msgASCIIFileName"), kNameRefused);)", {"msgASCIIFileName"}},
        {R"(LangReadIniText(gLangFile, gLangId, QStringLiteral("keyA")))", {"keyA"}},
        {R"(ReadFilesIni(gLangFile, gLangId, QLatin1String("keyB")))", {"keyB"}},
        {R"({"7", LangFile("csutomerItem")},)", {"csutomerItem"}},
        {R"({LangKey("btnGetIp"), btnReadIp},)", {"btnGetIp"}},
        {R"({"_MSG_Title_Error", &gMSG_Title_Error},)", {"_MSG_Title_Error"}},
        {R"({18, 0x01, "Lang_PrinterState_0"},)", {"Lang_PrinterState_0"}},
        {R"(LangText(restarts ? "_Msg_WaittingRestar" : "_Msg_RestarPrinter"))",
         {"_Msg_WaittingRestar", "_Msg_RestarPrinter"}},
        {R"(ReadFilesIni(gLangFile, QStringLiteral("Global"), QStringLiteral("_Version")))", {}},
        {R"(ReadFilesIni(gLangFile, QStringLiteral("LanguageCollect"), QStringLiteral("List")))", {}},
        {R"({"K355_ParameterSetting", &Ini_K355_ParameterSetting},)", {}},
        {R"(#define ZN_TagVariant ZORV_TAG "_Z_W_G625")", {}},
        {"// LangText(\"InAComment\")\n/* Lang(\"AlsoInAComment\") */ x = 1;", {}},
        {R"(btnSetFmW = MakeButton("btnSetFmW", "set width", this);)", {}},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.source);
        // Compared as sets, so the order of the keys is free, but an extra key fails the test just
        // as a missing one does.
        const QSet<QString> expected(c.keys.begin(), c.keys.end());
        EXPECT_EQ(langkeys::KeysInSource(QString::fromLatin1(c.source)), expected);
    }
}

// The check itself: a copy of the shipped file with one text taken away fails.
struct DamageCase {
    const char* name;
    const char* section;
    const char* key;
    bool leaveEmpty; // keep the key with an empty value instead of removing the line
};

// Takes the file by value, so the caller's original stays whole for the next case. Returns an
// empty array when the section or the key is not found.
QByteArray Damaged(QByteArray file, const DamageCase& damage) {
    const QByteArray header = QByteArray("\r\n[") + damage.section + "]\r\n";
    const qsizetype sectionStart = file.indexOf(header);
    // The line break before the key and the "=" after it keep a longer key from matching. Adding 2
    // skips the line break; if nothing was found, -1 + 2 gives 1, which is why the test below asks
    // for less than 2.
    const qsizetype lineStart = file.indexOf(QByteArray("\r\n") + damage.key + "=", sectionStart) + 2;
    const qsizetype lineEnd = file.indexOf("\r\n", lineStart);
    if (sectionStart < 0 || lineStart < 2 || lineEnd < 0)
        return {};
    const QByteArray replacement = damage.leaveEmpty ? QByteArray(damage.key) + "=" : QByteArray();
    // The cut covers the line and its own line break: "btnGetIp=Get" is 12 bytes, so 14 go. With
    // leaveEmpty, the key, "=" and a new line break take their place.
    return file.replace(lineStart, lineEnd + 2 - lineStart, replacement + (damage.leaveEmpty ? "\r\n" : ""));
}

// Relies on the shipped file being complete, since a text missing there would add a second entry
// to the result.
TEST(ShippedLanguageFile, CheckFailsOnACopyThatLacksOneText) {
    QFile shipped(kShippedFile);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray original = shipped.readAll();
    const QStringList keys = KeysTheProgramReads();
    const DamageCase cases[] = {
        {"removed from the Chinese section", "2052", "Lang_All_00210272_11", false},
        {"removed from the English section", "1033", "btnGetIp", false},
        {"left empty", "1033", "_MSG_Title_Error", true},
    };
    for (const DamageCase& damage : cases) {
        SCOPED_TRACE(damage.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("UtilityForMobileLanguage.ini"));
        const QByteArray bytes = Damaged(original, damage);
        ASSERT_FALSE(bytes.isEmpty());
        QFile copy(path);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(bytes);
        // Closing writes out what QFile still buffers; otherwise MissingTexts could read a short
        // file and report far more keys.
        copy.close();
        // Exactly one entry, in the form "1033: btnGetIp", shows that the same key in the other
        // language is not blamed.
        EXPECT_EQ(langkeys::MissingTexts(path, kLanguages, keys),
                  QStringList{QString::fromLatin1(damage.section) + ": " + damage.key});
    }
}

} // namespace
