#pragma once
// Binding of the optional language library in Vandir/. Every entry is
// optional: a missing library or entry means the texts come from the
// language file and the other calls do nothing.
//
// The library exports, as C functions taking zero-terminated UTF-16 texts
// (results are ignored):
//   int LangInit(void);
//   int LangUnInit(void);
//   int LangSetLanguageID(const char16_t* id);
//   int LangSetLanguageFN_FullName(const char16_t* path);
//   int LangReadIni(const char16_t* file, const char16_t* section,
//                   const char16_t* key, char16_t* result, int capacity);
// LangReadIni writes the text of key in section (or an empty text) and a
// terminating zero into result, capacity counted in characters.
#include <QString>

// ProgramFolder() + "Vandir/" + the library's file name, set by LoadLangDll.
extern QString gLangDllFile;

// The library's file name on this system.
QString LangDllFileName();

// Loads the library when its file exists and looks up the five entries.
void LoadLangDll();
void LangDllInit();
void LangDllUnInit();
void LangDllSetLanguageId(const QString& id);
// Hands the full path of the language file over when a file exists there.
void LangDllSetLanguageFile(const QString& path);
void FreeLangDll();

// True when the LangReadIni entry is loaded; then *text is its answer (up
// to the first zero of the 255-character result buffer).
bool LangDllReadIni(const QString& file, const QString& section, const QString& key, QString* text);
