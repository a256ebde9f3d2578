#pragma once
// The one road to the settings and language files in files/: reading and
// writing values, the language-text lookup (through the language library
// when it answers), the start language and the untranslated-text markers.
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

// Every value ReadFilesIni reads is handed to this hook (installed by the
// catalogue at start-up); without a hook values pass unchanged.
using PostProcessIniValueHook = std::function<QString(const QString& file, const QString& section,
                                                      const QString& key, const QString& value)>;
void SetPostProcessIniValueHook(PostProcessIniValueHook hook);

// The value of key in section of gFilesDir + file; empty when the file,
// section or key is missing (then post-processed). The Label edition's
// marked keys are preferred where they exist.
QString ReadFilesIni(const QString& file, const QString& section, const QString& key);

// Writes the value into gFilesDir + file, creating file, section and key.
// A failed write is reported through the result and *error, never thrown.
bool WriteFilesIni(const QString& file, const QString& section, const QString& key, const QString& value,
                   QString* error = nullptr);

// The interface text of key: from the language library when its LangReadIni
// entry is loaded, else ReadFilesIni(file, section, key).
QString LangReadIniText(const QString& file, const QString& section, const QString& key);

// The interface text of key in the current language, the one reader of every
// window: ReadFilesIni of section gLangId of gLangFile, so the language
// library answers the languages it serves (through the post-processing of
// every read) and the language file all others.
QString LangText(const QString& key);
QString LangText(const char* key);
// The texts of the keys, in order.
QStringList LangTexts(std::initializer_list<const char*> keys);

// Marks a language-file key that a table holds for a later lookup; the key is
// returned unchanged. The check of the shipped language file finds such keys
// (and keys passed to a language reader directly) in the sources.
constexpr const char* LangKey(const char* key) {
    return key;
}

// The system language id with the Spanish variants, Portuguese of Portugal
// and Chinese of Hong Kong and Macau folded onto the offered languages.
int MapSystemLanguageId(int langId);

// The start language: the mapped system language when [LanguageCollect]
// List offers it (comma-framed test), else DefaultLanguageID.
QString GetStartLanguageId();

// True when the INI file at path lists key in section, key compared exactly.
bool IniKeyExists(const QString& path, const QString& section, const QString& key);

// The untranslated-text marker of the language followed by key; the key
// unchanged for languages without a marker.
QString AddUntranslatedMarker(const QString& langId, const QString& key);

// The per-user application-data folder (the XDG data folder); empty when
// there is no usable one.
QString GetLocalAppData();
