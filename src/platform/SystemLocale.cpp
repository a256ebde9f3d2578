/*
 * Maps locale names to Windows code pages and language ids through two fixed tables. A name is
 * first split into language and territory, and one shared lookup then prefers an exact territory
 * over the language's general row. The system-wide answers feed the first locale variable that is
 * set into the same lookups, so both paths agree. The way back, from id to name, scans the
 * language table directly.
 */
#include "SystemLocale.h"

#include "CodePage.h"

#include <QByteArray>
#include <QStringList>

namespace platform {
namespace {

struct LocaleParts {
    QString language;  // lower case, "zh"
    QString territory; // upper case, "CN"; empty when the name has none
};

// "zh_CN.UTF-8@latin" -> {"zh", "CN"}; "C" and "POSIX" stay as they are.
LocaleParts splitLocaleName(const QString& localeName) {
    QString name = localeName.trimmed();
    // Modifier and charset are cut off before the split, so neither can end up in the territory. A
    // dash counts as an underscore: "pt-br" gives {"pt", "BR"}.
    name = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return {name.section(QLatin1Char('_'), 0, 0).toLower(), name.section(QLatin1Char('_'), 1, 1).toUpper()};
}

// The first non-empty of the environment variables, in order.
QString firstSetVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // A variable that is set but empty counts as unset, and the next one is tried.
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

struct PageRow {
    const char* language;
    const char* territory; // "" matches any territory
    int codePage;
};

// Only languages whose page differs from the fallback 1252 need a row. A language with territory
// rows also needs one without a territory, or its other territories would get 1252.
constexpr PageRow kAnsiPages[] = {
    {"zh", "TW", 950}, {"zh", "HK", 950}, {"zh", "", 936},  {"ja", "", 932},  {"ko", "", 949},
    {"ru", "", 1251},  {"uk", "", 1251},  {"bg", "", 1251}, {"sr", "", 1251}, {"cs", "", 1250},
    {"pl", "", 1250},  {"hu", "", 1250},  {"sk", "", 1250}, {"sl", "", 1250}, {"hr", "", 1250},
    {"ro", "", 1250},  {"el", "", 1253},  {"tr", "", 1254}, {"he", "", 1255}, {"ar", "", 1256},
    {"lt", "", 1257},  {"lv", "", 1257},  {"et", "", 1257}, {"vi", "", 1258}, {"th", "", 874},
};

struct LangRow {
    const char* language;
    const char* territory; // "" is the language's own default
    int langId;
};

// Row order matters to LocaleNameForLangId, which takes the first row with the id: 1044 stands
// under both "nb" and "no", and gives "nb".
constexpr LangRow kLangIds[] = {
    {"en", "", 1033},    {"en", "GB", 2057},  {"en", "AU", 3081},  {"en", "CA", 4105},  {"en", "NZ", 5129},
    {"en", "IE", 6153},  {"en", "ZA", 7177},  {"en", "IN", 16393}, {"en", "SG", 18441}, {"zh", "", 2052},
    {"zh", "TW", 1028},  {"zh", "HK", 3076},  {"zh", "SG", 4100},  {"zh", "MO", 5124},  {"ja", "", 1041},
    {"ko", "", 1042},    {"ru", "", 1049},    {"uk", "", 1058},    {"be", "", 1059},    {"bg", "", 1026},
    {"sr", "", 10266},   {"pt", "", 1046},    {"pt", "PT", 2070},  {"es", "", 3082},    {"es", "MX", 2058},
    {"es", "GT", 4106},  {"es", "CR", 5130},  {"es", "PA", 6154},  {"es", "DO", 7178},  {"es", "VE", 8202},
    {"es", "CO", 9226},  {"es", "PE", 10250}, {"es", "AR", 11274}, {"es", "EC", 12298}, {"es", "CL", 13322},
    {"es", "UY", 14346}, {"es", "PY", 15370}, {"es", "BO", 16394}, {"es", "SV", 17418}, {"es", "HN", 18442},
    {"es", "NI", 19466}, {"es", "PR", 20490}, {"es", "US", 21514}, {"de", "", 1031},    {"de", "AT", 3079},
    {"de", "CH", 2055},  {"fr", "", 1036},    {"fr", "BE", 2060},  {"fr", "CA", 3084},  {"fr", "CH", 4108},
    {"it", "", 1040},    {"nl", "", 1043},    {"nl", "BE", 2067},  {"pl", "", 1045},    {"cs", "", 1029},
    {"sk", "", 1051},    {"hu", "", 1038},    {"ro", "", 1048},    {"hr", "", 1050},    {"sl", "", 1060},
    {"el", "", 1032},    {"tr", "", 1055},    {"he", "", 1037},    {"ar", "", 1025},    {"th", "", 1054},
    {"vi", "", 1066},    {"lt", "", 1063},    {"lv", "", 1062},    {"et", "", 1061},    {"sv", "", 1053},
    {"da", "", 1030},    {"nb", "", 1044},    {"no", "", 1044},    {"fi", "", 1035},    {"id", "", 1057},
    {"ms", "", 1086},    {"hi", "", 1081},    {"fa", "", 1065},
};

// The row for the exact territory, else the language's row with no territory.
template <typename Row, size_t N> const Row* findRow(const Row (&rows)[N], const LocaleParts& parts) {
    const Row* languageOnly = nullptr;
    for (const Row& row : rows) {
        // The comparison is case-sensitive, so rows must keep the case splitLocaleName produces:
        // language lower, territory upper.
        if (parts.language != QLatin1String(row.language))
            continue;
        if (parts.territory == QLatin1String(row.territory))
            return &row;
        // Only remembered, as an exact row may still follow: "en_GB" passes the general "en" row
        // (1033) before it reaches its own (2057).
        if (!languageOnly && row.territory[0] == '\0')
            languageOnly = &row;
    }
    return languageOnly;
}

} // namespace

int AnsiCodePageForLocale(const QString& localeName) {
    const PageRow* row = findRow(kAnsiPages, splitLocaleName(localeName));
    // "zh_TW" finds its own row, 950; "zh_CN" falls back to the general "zh" row, 936; "de_DE" and
    // "C" have no row and get 1252.
    return row ? row->codePage : 1252;
}

int SystemAnsiCodePage() {
    bool ok = false;
    const int fromEnvironment = qEnvironmentVariable("ANSI_CODEPAGE").trimmed().toInt(&ok);
    // Text that is not a number, an unknown page and 65001, which is UTF-8, are all passed over in
    // favour of the locale.
    if (ok && fromEnvironment != 65001 && IsKnownCodePage(fromEnvironment))
        return fromEnvironment;
    // LC_ALL overrides the category variable, and LANG is the last resort. The category here is
    // LC_CTYPE, for characters, while the language id uses LC_MESSAGES, so the two can follow
    // different locales.
    return AnsiCodePageForLocale(firstSetVariable({"LC_ALL", "LC_CTYPE", "LANG"}));
}

int LangIdForLocale(const QString& localeName) {
    const LangRow* row = findRow(kLangIds, splitLocaleName(localeName));
    return row ? row->langId : 1033;
}

// Not an exact inverse of LangIdForLocale: "pt_BR" maps to 1046 through the general row, and 1046
// comes back as plain "pt".
QString LocaleNameForLangId(int langId) {
    for (const LangRow& row : kLangIds)
        if (row.langId == langId)
            return row.territory[0] == '\0'
                       ? QString::fromLatin1(row.language)
                       : QString::fromLatin1(row.language) + QLatin1Char('_') + QLatin1String(row.territory);
    return {};
}

int SystemDefaultLangId() {
    return LangIdForLocale(firstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

} // namespace platform
