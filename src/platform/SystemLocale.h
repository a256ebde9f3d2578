#pragma once
// The system's ANSI code page and default language, taken from the locale
// the way a Windows system would report them.
#include <QString>

namespace platform {

// The Windows code page that stands for the locale name ("zh_CN.UTF-8",
// "ru_RU", "C" ...); never UTF-8: 1252 when nothing more specific fits.
int AnsiCodePageForLocale(const QString& localeName);

// The system ANSI code page: the environment variable ANSI_CODEPAGE when it
// holds a page iconv knows, else the page of the locale (LC_ALL, LC_CTYPE, LANG).
int SystemAnsiCodePage();

// The Windows language id of the locale name (2052 for "zh_CN", 2058 for
// "es_MX" ...); 1033 for the "C"/"POSIX" locale and languages not in the table.
int LangIdForLocale(const QString& localeName);

// The locale name of a Windows language id, as the table above gives it
// ("zh" for 2052, "zh_TW" for 1028); empty for an id the table lacks.
QString LocaleNameForLangId(int langId);

// The system's default language id from the locale (LC_ALL, LC_MESSAGES, LANG).
int SystemDefaultLangId();

} // namespace platform
