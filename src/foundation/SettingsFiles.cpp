/*
 * Reads and writes the INI files below gFilesDir and builds the language lookups on top of them.
 * LangText and the start language go through ReadFilesIni, which picks the key, fetches the value
 * and passes it to the installed hook. LangReadIniText asks the language library first and falls
 * back to the same path. The folder and language globals must be set before these calls give
 * useful values.
 */
#include "SettingsFiles.h"

#include "AppDataDir.h"
#include "BuiltInLanguage.h"
#include "Global.h"
#include "IniFile.h"
#include "LangDll.h"
#include "ProgramState.h"
#include "SystemLocale.h"

#include <QStringList>
#include <utility>

namespace {

// A local static is constructed on first use, so the hook can be reached during static
// initialisation of other files as well.
PostProcessIniValueHook& postProcessHook() {
    static PostProcessIniValueHook hook;
    return hook;
}

struct MarkerRow {
    const char* langId;
    const char* marker;
};

constexpr MarkerRow kUntranslatedMarkers[] = {
    {"2052", "(简体中文)____________(未知)________________{GOZ999} - "},
    {"1033", "(英语)________________(未知)________________{GOZ999} - "},
    {"1028", "(繁体中文)____________(未知)________________{GOZ999} - "},
    {"1041", "(日语)________________(未知)________________{GOZ999} - "},
    {"1049", "(俄语)________________(未知)________________{GOZ999} - "},
    {"1034", "(西班牙语)____________(未知)________________{GOZ999} - "},
};

// One edition of the Label line keeps untranslated texts under marked keys.
bool usesMarkedKeys(const QString& file, const QString& section) {
    if (file != QLatin1String("UtilityForMobileLanguage.ini") &&
        file != QLatin1String("UtilityForLabelLanguage.ini"))
        return false;
    if (gToolType != QLatin1String("Label") || gOemCo != QLatin1String("Label_CORVISTAN"))
        return false;
    // Only sections named after a language in the table qualify, so LanguageCollect keeps its
    // plain keys.
    for (const MarkerRow& row : kUntranslatedMarkers)
        if (section == QLatin1String(row.langId))
            return true;
    return false;
}

} // namespace

void SetPostProcessIniValueHook(PostProcessIniValueHook hook) {
    postProcessHook() = std::move(hook);
}

QString ReadFilesIni(const QString& file, const QString& section, const QString& key) {
    const QString path = gFilesDir + file;
    if (path.isEmpty())
        return {};
    QString keyToRead = key;
    if (usesMarkedKeys(file, section)) {
        const QString marked = AddUntranslatedMarker(section, key);
        // The test is for the key's presence, not its value: a marked key with an empty value
        // still wins over the plain one.
        if (IniKeyExists(path, section, marked))
            keyToRead = marked;
    }
    // Until the program folder is known there is no settings file to read:
    // a bare file name must not be looked up in the current folder.
    const QString value = gFilesDir.isEmpty() ? QString() : LanguageFileValue(path, file, section, keyToRead);
    // The hook also sees empty values, and it gets the key actually read, which may carry the
    // marker.
    const PostProcessIniValueHook& hook = postProcessHook();
    return hook ? hook(file, section, keyToRead, value) : value;
}

bool WriteFilesIni(const QString& file, const QString& section, const QString& key, const QString& value,
                   QString* error) {
    // With no folder the path would be a bare name, and the write would land in the current
    // folder.
    if (gFilesDir.isEmpty()) {
        if (error)
            *error = QStringLiteral("The program's files folder is not set");
        return false;
    }
    return platform::IniWriteString(gFilesDir + file, section, key, value, error);
}

QString LangReadIniText(const QString& file, const QString& section, const QString& key) {
    QString text;
    // A library answer is returned as it is; the hook runs only on the fallback.
    if (LangDllReadIni(file, section, key, &text))
        return text;
    return ReadFilesIni(file, section, key);
}

QString LangText(const QString& key) {
    // File and language are looked up at each call, so texts fetched earlier must be fetched again
    // after a language change.
    return ReadFilesIni(gLangFile, gLangId, key);
}

QString LangText(const char* key) {
    return LangText(QString::fromLatin1(key));
}

QStringList LangTexts(std::initializer_list<const char*> keys) {
    QStringList texts;
    for (const char* key : keys)
        texts << LangText(key);
    return texts;
}

int MapSystemLanguageId(int langId) {
    static constexpr int kSpanishVariants[] = {1034,  2058,  3082,  4106,  5130,  6154,  7178,
                                               8202,  9226,  10250, 11274, 12298, 13322, 14346,
                                               15370, 16394, 17418, 18442, 19466, 20490};
    // For example, 3082 and 2058 both become 1034, while an id that matches none of the tests,
    // such as 1033, comes back unchanged.
    for (int spanish : kSpanishVariants)
        if (langId == spanish)
            return 1034;
    if (langId == 2070)
        return 1046;
    if (langId == 3076 || langId == 5124)
        return 1028;
    return langId;
}

QString GetStartLanguageId() {
    const QString id = QString::number(MapSystemLanguageId(platform::SystemDefaultLangId()));
    const QString list = ReadFilesIni(gLangFile, QStringLiteral("LanguageCollect"), QStringLiteral("List"));
    // The added commas make the test match whole ids: in "1033,2052" the id 1033 is found as
    // ",1033,", but 103 is not. Blanks around an id in the list would prevent the match. An empty
    // list offers nothing, so the default id is read.
    if ((QLatin1Char(',') + list + QLatin1Char(',')).contains(QLatin1Char(',') + id + QLatin1Char(',')))
        return id;
    return ReadFilesIni(gLangFile, QStringLiteral("LanguageCollect"), QStringLiteral("DefaultLanguageID"));
}

bool IniKeyExists(const QString& path, const QString& section, const QString& key) {
    return platform::IniKeyExistsExact(path, section, key);
}

QString AddUntranslatedMarker(const QString& langId, const QString& key) {
    for (const MarkerRow& row : kUntranslatedMarkers)
        if (langId == QLatin1String(row.langId))
            return QString::fromUtf8(row.marker) + key;
    return key;
}

QString GetLocalAppData() {
    return platform::LocalAppDataDir();
}

namespace {
const bool kStateResettable =
    platform::RegisterStateReset(platform::StateLayer::Foundation, [] { SetPostProcessIniValueHook({}); });
} // namespace
