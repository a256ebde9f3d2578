/*
 * Checks how locale names become Windows ANSI code pages and language ids, and how the system-wide
 * values follow the environment. Two tables feed the pure lookups, and each language id is also
 * sent back through its locale name. The last test changes process-wide environment variables, so
 * its steps depend on their order.
 */
#include "SystemLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemLocaleTest, AnsiCodePageOfTheLocale) {
    struct Case {
        const char* locale;
        int codePage;
    } const cases[] = {
        {"zh_CN.UTF-8", 936},  {"zh_TW.UTF-8", 950},  {"zh_HK", 950},  {"ja_JP.UTF-8", 932},
        {"ko_KR", 949},        {"ru_RU.UTF-8", 1251}, {"uk_UA", 1251}, {"pl_PL", 1250},
        {"cs_CZ", 1250},       {"el_GR", 1253},       {"tr_TR", 1254}, {"he_IL", 1255},
        {"ar_SA", 1256},       {"lt_LT", 1257},       {"vi_VN", 1258}, {"th_TH", 874},
        {"de_DE.UTF-8", 1252}, {"C.UTF-8", 1252},     {"POSIX", 1252}, {"", 1252},
        {"sr_RS@latin", 1251},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(platform::AnsiCodePageForLocale(c.locale), c.codePage);
    }
}

TEST(SystemLocaleTest, LanguageIdOfTheLocale) {
    struct Case {
        const char* locale;
        int langId;
    } const cases[] = {
        {"zh_CN.UTF-8", 2052}, {"zh_TW", 1028}, {"zh_HK", 3076}, {"zh_MO", 5124},  {"en_US.UTF-8", 1033},
        {"en_GB", 2057},       {"ja_JP", 1041}, {"ko_KR", 1042}, {"ru_RU", 1049},  {"pt_BR", 1046},
        {"pt_PT", 2070},       {"es_ES", 3082}, {"es_MX", 2058}, {"es-AR", 11274}, {"fr_FR", 1036},
        {"C", 1033},           {"", 1033},      {"xx_YY", 1033},
    };
    // Names without an entry of their own, such as "C", "" and "xx_YY", fall back to 1033. A
    // hyphen works like an underscore: "es-AR" gives 11274.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(platform::LangIdForLocale(c.locale), c.langId);
        // The way back, which picks the program's own translations for an id.
        EXPECT_EQ(platform::LangIdForLocale(platform::LocaleNameForLangId(c.langId)), c.langId);
    }
    EXPECT_EQ(platform::LocaleNameForLangId(2052), "zh");
    EXPECT_TRUE(platform::LocaleNameForLangId(1034).isEmpty()); // a sort order the table does not name
}

TEST(SystemLocaleTest, SystemValuesFollowTheEnvironment) {
    // LC_ALL overrides the other locale variables, so the machine's own settings do not matter
    // here.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qunsetenv("ANSI_CODEPAGE");
    EXPECT_EQ(platform::SystemAnsiCodePage(), 1251);
    EXPECT_EQ(platform::SystemDefaultLangId(), 1049);
    qputenv("ANSI_CODEPAGE", "936");
    EXPECT_EQ(platform::SystemAnsiCodePage(), 936);
    // A value that is refused must leave the locale's 1251 in force, not the 936 accepted just
    // before.
    for (const char* ignored : {"65001", "abc", "12345"}) {
        qputenv("ANSI_CODEPAGE", ignored);
        EXPECT_EQ(platform::SystemAnsiCodePage(), 1251) << ignored;
    }
    qunsetenv("ANSI_CODEPAGE");
    qputenv("LC_ALL", "C.UTF-8");
}

} // namespace
