// Option value tables: the rows each builder gives for the selected model,
// its permission values and the current language, the quirk rows kept byte
// for byte, the getters and the Wi-Fi length limits.
#include "OptionTables.h"

#include "CapabilityFlags.h"
#include "Global.h"
#include "LangTextTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every language-table text is its own key, common texts are "C:" and the
// name, and the file texts come from a small language file ("F:" ...).
class OptionTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedFilesDir_ = gFilesDir;
        gFilesDir = QStringLiteral(ZORV_TEST_DATA_DIR "/");
        gLangFile = "option_lang.ini";
        gLangId = "1033";
        // Giving each text its own key as value makes the expected rows say which language entry a
        // builder used, so two mixed-up entries show as a difference.
        for (int i = 0; i < LangTextCount(); ++i)
            *LangTextEntries()[i].text = QString::fromLatin1(LangTextEntries()[i].key);
        gEnable = "C:Enable";
        gDisable = "C:Disable";
        gDensityA = "C:DensityA";
        gDensityB = "C:DensityB";
        gDensityC = "C:DensityC";
        // Set after the loop, which would otherwise overwrite them with their keys. The
        // placeholder appears twice here on purpose: only the first is replaced, so level 1 reads
        // Level 1 of [{0}].
        gLang_All_00210095_71 = "Level [{0}] of [{0}]";
        // The placeholder of this text has its brackets the other way round from the level text
        // above, and each has to be replaced in its own form.
        gLang_All_00210275_51 = "Method {[0]}";
        Select("", "");
    }
    void TearDown() override {
        // The texts are globals shared by the whole test program, so they are emptied again for
        // the tests that follow.
        for (int i = 0; i < LangTextCount(); ++i)
            LangTextEntries()[i].text->clear();
        gFilesDir = savedFilesDir_;
        Select("", "");
    }
    // A printer entered under `name` whose feature model is `model`, with
    // the default flags and permission values.
    static void Select(const char* name, const char* model) {
        gPrinterDefName = QString::fromUtf8(name);
        gFeatureModel = QString::fromUtf8(model);
        gPrinterModel = gFeatureModel;
        gOemCo.clear();
        CodePageProtocol.clear();
        InitCapabilityFlags();
    }

    QString savedFilesDir_;
};

// One selection with the size and ends of its code page list. The quirks are rows with irregular
// spelling or spacing that must stay as they are.
struct CodePageCase {
    const char* name;
    const char* model;
    const char* protocol;
    int count;
    const char* first;
    const char* last;
    std::vector<const char*> quirks;
};

TEST_F(OptionTablesTest, CodePageListByNameFeatureListAndProtocol) {
    const char* const iranII = "61=61 : Iran II : Iran II";
    // The order of the tests decides the list. ZW-R355U is recognised by name although its model
    // ZW-R955 has a list of its own. KOBRE gets the 41 rows of a name match, while kobre falls
    // through to the general 43 rows, which begin at key 1. For ZW-R655S the protocol decides: esc
    // and cpcl give 42 rows, but an empty protocol or ESC in capitals gives 4.
    const CodePageCase cases[] = {
        // The model with its own table is recognised by name before any list.
        {"ZW-R355U",
         "ZW-R955",
         "esc",
         39,
         "0=0 : U.S.A. Standard Europe : PC437",
         "66=66 : PC856 : PC856",
         {"54=54 : Cyrillic /Bulgarian : MIK", "55=55 : East EuropeLatvian 2 : CP755"}},
        {"KOBRE",
         "Q68",
         "",
         41,
         "0=0 : U.S.A., Standard Europe : PC437",
         "57=57 : Simplied Chinese : Simplied Chinese",
         {"32=32 : Cyrillic : PC855 ", "33=33 : Hebrew: PC862"}},
        {"ZW-G6 PRO",
         "",
         "",
         41,
         "0=0 : U.S.A., Standard Europe : PC437",
         "57=57 : Simplied Chinese : Simplied Chinese",
         {}},
        {"R655Q here",
         "ZW-R655Q",
         "",
         43,
         "0=0 : U.S.A, Standard Europe : CP_437",
         "58=58 : Null : Null",
         {"19=19 : U.S.A., Standard EuropeCP_437", "43=43 : East Europe\uFF0CLatvian 2 : CP_755",
          "46=46 : Latin2 : ISO8859-2"}},
        // Listed in A and C: A is tested first.
        {"R655U here",
         "ZW-R655U",
         "esc",
         43,
         "0=0 : U.S.A, Standard Europe : CP_437",
         "58=58 : Null : Null",
         {}},
        {"R655S here", "ZW-R655S", "esc", 42, "0=0 : U.S.A., Standard Europe : PC437", iranII, {}},
        {"R655S here", "ZW-R655S", "cpcl", 42, "0=0 : U.S.A., Standard Europe : PC437", iranII, {}},
        {"R655S here",
         "ZW-R655S",
         "",
         4,
         "0=0 : U.S.A., Standard Europe : PC437",
         "19=19 : U.S.A., Standard Europe : PC437",
         {"18=18 : Thai : PC874"}},
        {"R655S here",
         "ZW-R655S",
         "ESC",
         4,
         "0=0 : U.S.A., Standard Europe : PC437",
         "19=19 : U.S.A., Standard Europe : PC437",
         {}},
        {"R955 here",
         "ZW-R955",
         "esc",
         39,
         "0=0 : U.S.A., Standard Europe : PC437",
         "113=113 : Simplied Chinese : Simplied Chinese",
         {"1=1 : Katakana : Katakana"}},
        {"kobre",
         "Q68",
         "",
         43,
         "1=1 : U.S.A, Standard Europe : CP_437",
         "87=87 : 87 : CP_LATVIAN",
         {"77=77 : Thai Character Code 11,  TIS11 : CP_THAI11", "5=5 : 5 : CP_755"}},
    };
    for (const CodePageCase& c : cases) {
        Select(c.name, c.model);
        // Has to follow Select, which clears the protocol.
        CodePageProtocol = c.protocol;
        // The list starts with a stale row, so the count and the first row also show that the fill
        // replaces the content.
        KeyTextList list{"stale"};
        FillCodePageList(&list);
        SCOPED_TRACE(std::string(c.name) + " / " + c.model + " / " + c.protocol);
        // Ends the test on a wrong size, before first and last are taken from a list that might be
        // empty.
        ASSERT_EQ(list.size(), c.count);
        EXPECT_EQ(list.first(), QString::fromUtf8(c.first));
        EXPECT_EQ(list.last(), QString::fromUtf8(c.last));
        for (const char* quirk : c.quirks)
            EXPECT_TRUE(list.contains(QString::fromUtf8(quirk))) << quirk;
    }
}

// One builder with the state it runs in. While count is -1, rows is the complete expected list;
// otherwise rows holds the two ends and count the size, which keeps long lists short here.
struct BuilderCase {
    const char* what;
    std::function<void()> setup;
    void (*fill)(KeyTextList*);
    QStringList rows; // all rows, or the first and last with `count`
    int count = -1;
};

TEST_F(OptionTablesTest, BuildersGiveTheirRowsForTheSelection) {
    const QString sta0 = "0=0:Lang_All_00210188_11";
    const QString sta8 = "8=8:Lang_All_00210188_19";
    auto none = [] {};
    // Key and text need not carry the same number: in the short access-point list the row with key
    // 3 has a text that begins with 1. Likewise ZW-R655ES gives key 8 for enable where other
    // printers give 1. That test goes by the entered name, as ZW-R655E with the model ZW-R655ES
    // keeps key 1. Permissions count only at the exact value tested, so a 2 where 1 is wanted adds
    // no row.
    const BuilderCase cases[] = {
        {"station auth", none, FillWifiStaAuthList, {sta0, sta8}, 9},
        {"ap auth", none, FillWifiApAuthList, {sta0, sta8}, 9},
        {"ap auth short",
         [] { Select("G365", "ZW-G365"); },
         FillWifiApAuthList,
         {"0=0:Lang_All_00010005_11", "3=1:Lang_All_00010004_11"}},
        {"multi-link", none, FillBtMultiLinkList, {"1=Lang_All_00010004_11", "0=Lang_All_00010005_11"}},
        {"protocol two rows, Vazevo",
         [] {
             ProtocolTypeTwoRows = 1;
             gOemCo = "Mobile_Vazevo";
         },
         FillProtocolTypeList,
         {"0=Lang_All_00010006_15", "1=Lang_All_00010006_14", "2=Lang_All_00010006_11"}},
        {"protocol two rows",
         [] {
             ProtocolTypeTwoRows = 1;
             gOemCo = "Mobile_vazevo";
         },
         FillProtocolTypeList,
         {"0=Lang_All_00010006_15", "1=Lang_All_00010006_14"}},
        {"protocol by permission",
         [] {
             Perm_0142031002 = 1;
             Perm_0142031006 = 1;
         },
         FillProtocolTypeList,
         {"0=Lang_All_00010006_12", "1=Lang_All_00010006_16"}},
        {"protocol second permission only",
         [] { Perm_0142031006 = 1; },
         FillProtocolTypeList,
         {"1=Lang_All_00010006_16"}},
        {"protocol permission 2 is not 1", [] { Perm_0142031002 = 2; }, FillProtocolTypeList, {}},
        {"standby", none, FillStandbyTimeList, {"0=0", "600=600"}, 11},
        {"shutdown in minutes", [] { Perm_0128000050 = 2; }, FillShutdownTimeList, {"0=0", "120=120"}, 13},
        {"shutdown", [] { Perm_0128000050 = 1; }, FillShutdownTimeList, {"0=0", "6=6"}, 7},
        {"paper default",
         none,
         FillPaperTypeListDefault,
         {"0=Lang_All_00210094_11", "1=Lang_All_00210094_13", "2=Lang_All_00210094_12"}},
        {"paper default, kind 3",
         [] { Perm_0121000002 = 3; },
         FillPaperTypeListDefault,
         {"0=Lang_All_00210094_11", "2=Lang_All_00210094_12"}},
        {"paper 3", none, FillPaperTypeList3, {"0=Lang_All_00210094_11", "2=Lang_All_00210094_12"}},
        {"paper ext",
         none,
         FillPaperTypeListExt,
         {"0=Lang_All_00210094_11", "2=Lang_All_00210094_12", "7=F:Item3", "13=F:Item4", "8=F:Item5",
          "14=F:Item6"}},
        {"paper ext 2", none, FillPaperTypeListExt2, {"7=F:Item3", "13=F:Item4", "8=F:Item5", "14=F:Item6"}},
        {"emulation", none, FillEmulationList, {"0=ZPL", "1=DPL", "2=EPL", "3=TSPL"}},
        {"menu language", none, FillMenuLanguageList, {"0=F:English", "1=F:China"}},
        {"Vietnamese text", none, FillYNLanguageList, {"0=F:Close", "1=ASCILL", "2=UTF-8"}},
        {"two options", none, FillTwoOptionList, {"0=C:Disable", "1=C:Enable"}},
        {"two options, ZW-R655ES",
         [] { Select("ZW-R655ES", "Q68"); },
         FillTwoOptionList,
         {"0=C:Disable", "8=C:Enable"}},
        {"two options, ZW-R655E",
         [] { Select("ZW-R655E", "ZW-R655ES"); },
         FillTwoOptionList,
         {"0=C:Disable", "1=C:Enable"}},
        {"photoelectric", none, FillPhotoelectricList, {"0=F:Pe1", "28=F:customer"}, 17},
        {"photoelectric, TWR6",
         [] { Select("TWR6", ""); },
         FillPhotoelectricList,
         {"0=F:Pe1", "20=F:Pe18"},
         15},
        {"density", none, FillDensityList, {"3=C:DensityA", "0=F:DensityE", "1=C:DensityB", "2=C:DensityC"}},
        {"density 2", none, FillDensityList2, {"0=F:DensityE", "1=C:DensityB", "2=C:DensityC"}},
        {"density 2, TWRK60",
         [] { Select("TWRK60", ""); },
         FillDensityList2,
         {"1=F:DensityE", "2=C:DensityB", "3=C:DensityC"}},
        {"print density",
         none,
         FillPrintDensityList,
         {"1=Level 1 of [{0}]:C:DensityA", "2=Level 2 of [{0}]:C:DensityB", "3=Level 3 of [{0}]:C:DensityC"}},
        {"print density, variant",
         [] { Perm_0122000050 = 2; },
         FillPrintDensityList,
         {"35=Level 1 of [{0}]:Lang_All_00210095_52", "55=Level 2 of [{0}]:Lang_All_00210095_53",
          "75=Level 3 of [{0}]:Lang_All_00210095_54", "95=Level 4 of [{0}]:Lang_All_00210095_56"}},
        {"RFID read area",
         none,
         FillRfidReadAreaList,
         {"0=Lang_All_00210266_11", "1=Lang_All_00210266_12", "2=Lang_All_00210266_13",
          "3=Lang_All_00210266_14"}},
        {"file load method",
         none,
         FillFileLoadMethodList,
         {"0=Method 1:ANSI", "1=Method 2:UTF-8", "3=Method 3:CP866", "4=Method 4:CP855", "5=Method 5:BIG5 "}},
    };
    for (const BuilderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Returns to the defaults before the case's own set-up, so flags and permissions of one
        // case do not reach the next. Calling it after the set-up would undo the case.
        Select("", "");
        c.setup();
        KeyTextList list;
        c.fill(&list);
        // Complete lists are compared in one step; the checks further down are for cases that give
        // a size.
        if (c.count < 0) {
            EXPECT_EQ(list, c.rows);
            continue;
        }
        ASSERT_EQ(list.size(), c.count);
        EXPECT_EQ(list.first(), c.rows.first());
        EXPECT_EQ(list.last(), c.rows.last());
    }
}

TEST_F(OptionTablesTest, AMissingTextStillGivesTheRowWithItsKey) {
    KeyTextList list;
    FillPhotoelectricList(&list);
    // The text for this row is not in the small language file. The row stays with an empty text,
    // because leaving it out would take away a value the printer knows.
    EXPECT_EQ(list.at(1), "2=");
    // A translation without the placeholder is used unchanged, so the method number is lost but
    // the encoding is still appended.
    gLang_All_00210275_51 = "no placeholder";
    FillFileLoadMethodList(&list);
    EXPECT_EQ(list.first(), "0=no placeholder:ANSI");
}

TEST_F(OptionTablesTest, AppendingBuildersKeepWhatTheListHeld) {
    // These builders do not clear the list, so a second call doubles the rows. A caller that
    // refills a list has to empty it first.
    const std::pair<const char*, void (*)(KeyTextList*)> appending[] = {
        {"menu language", FillMenuLanguageList},
        {"Vietnamese text", FillYNLanguageList},
        {"two options", FillTwoOptionList},
    };
    for (const auto& [what, fill] : appending) {
        KeyTextList list;
        fill(&list);
        const KeyTextList once = list;
        fill(&list);
        EXPECT_EQ(list, once + once) << what;
    }
    KeyTextList list{"9=kept"};
    // With no permission granted this builder adds nothing and leaves the list alone. With one
    // granted it appends its row after the kept one.
    FillProtocolTypeList(&list);
    EXPECT_EQ(list, KeyTextList({"9=kept"}));
    Perm_0142031002 = 1;
    FillProtocolTypeList(&list);
    EXPECT_EQ(list, KeyTextList({"9=kept", "0=Lang_All_00010006_12"}));
}

TEST_F(OptionTablesTest, ClearingBuildersReplaceWhatTheListHeld) {
    KeyTextList list{"9=stale"};
    FillStandbyTimeList(&list);
    EXPECT_EQ(list.first(), "0=0");
    // In the two-row mode the same protocol builder clears the list first. The three standby rows
    // are not the point here: whatever was held before is gone and exactly two rows remain.
    ProtocolTypeTwoRows = 1;
    FillProtocolTypeList(&list);
    EXPECT_EQ(list.size(), 2);
}

TEST_F(OptionTablesTest, NoListIsNoError) {
    // A builder that is added to the option tables belongs in this array as well, since nothing
    // else makes the test cover it.
    void (*const builders[])(KeyTextList*) = {
        FillWifiStaAuthList,  FillWifiApAuthList,     FillBtMultiLinkList,      FillProtocolTypeList,
        FillStandbyTimeList,  FillShutdownTimeList,   FillPaperTypeListDefault, FillPaperTypeList3,
        FillPaperTypeList02,  FillPaperTypeListExt,   FillPaperTypeListExt2,    FillEmulationList,
        FillMenuLanguageList, FillYNLanguageList,     FillTwoOptionList,        FillPhotoelectricList,
        FillDensityList,      FillDensityList2,       FillCodePageList,         FillPrintDensityList,
        FillRfidReadAreaList, FillFileLoadMethodList,
    };
    // Given no list a builder does nothing; the list it fills afterwards is
    // the one it filled before.
    for (auto fill : builders) {
        KeyTextList before, after;
        // The first fill comes before the call without a list, so that any change the call made to
        // shared state would show in the second fill.
        fill(&before);
        EXPECT_NO_THROW(fill(nullptr));
        fill(&after);
        EXPECT_EQ(after, before);
    }
    KeyTextList before, after;
    // Tested apart from the array because it takes a second argument and so does not fit the
    // common function type.
    FillPaperTypeRows(&before, 3);
    EXPECT_NO_THROW(FillPaperTypeRows(nullptr, 3));
    FillPaperTypeRows(&after, 3);
    EXPECT_EQ(after, before);
}

TEST_F(OptionTablesTest, GettersOfSingleKeysAndTexts) {
    // The digit in a getter's name is the key of the row, not its position: ApAuthKey3 and
    // ApAuthText3 belong to the same row. The texts of the authentication getters repeat the key
    // in front, while the paper, protocol and RFID texts do not.
    EXPECT_EQ(GetWifiAuthKey8(), "8");
    EXPECT_EQ(GetWifiAuthText0(), "0:Lang_All_00210188_11");
    EXPECT_EQ(GetWifiApAuthKey3(), "3");
    EXPECT_EQ(GetWifiApAuthText3(), "3:Lang_All_00210188_14");
    EXPECT_EQ(GetProtocolTypeText1(), "Lang_All_00010006_16");
    EXPECT_EQ(GetPaperTypeText1(), "Lang_All_00210094_13");
    EXPECT_EQ(GetRfidReadAreaKey1(), "1");
    EXPECT_EQ(GetRfidReadAreaText1(), "Lang_All_00210266_12");
    EXPECT_EQ(GetFileLoadMethodKey1(), "1");
    // This getter gives the method text alone, without the encoding that the list row adds after a
    // colon. The UTF-8 getter below includes it.
    EXPECT_EQ(GetFileLoadMethodText1(), "Method 1");
    EXPECT_EQ(GetFileLoadMethodUtf8Text(), "Method 2:UTF-8");
    Select("G365", "ZW-G365");
    EXPECT_EQ(GetWifiApAuthText0(), "0:Lang_All_00010005_11");
    // For this model the access-point texts shrink to two meanings, and key 8 answers with the
    // enabled text numbered 1. The station getters do not follow the model.
    EXPECT_EQ(GetWifiApAuthText8(), "1:Lang_All_00010004_11");
    EXPECT_EQ(GetWifiAuthText8(), "8:Lang_All_00210188_19") << "the station texts stay";
    // The authentication keys run from 0 to 8, so these are the nearest values outside. The
    // getters answer with an empty text instead of reading past their tables.
    for (int outside : {-1, 9})
        EXPECT_TRUE(GetWifiAuthText(outside).isEmpty() && GetWifiApAuthText(outside).isEmpty() &&
                    GetWifiAuthKey(outside).isEmpty() && GetPaperTypeText(outside).isEmpty());
}

TEST_F(OptionTablesTest, WifiLengthLimits) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        // Names are listed station first but passwords access point first, so a new row has to
        // keep this order: 26, 31, 1, 1 shortens the station name only.
        int staName, apName, apPwd, staPwd;
    };
    // A fixed limit wins over the custom one: with the 26 switch and a custom 20 the result is 26.
    // A custom value counts only with its switch, so 12 alone leaves the 31 that the caller passed
    // in.
    const Case cases[] = {
        {"defaults", [] {}, 31, 31, 1, 1},
        {"26 wins over custom",
         [] {
             WifiStaName26 = 1;
             WifiStaNameLenCustom = 1;
             WifiStaNameLenValue = 20;
         },
         26, 31, 1, 1},
        {"31 before custom",
         [] {
             WifiApName31 = 1;
             WifiApNameLenCustom = 1;
             WifiApNameLenValue = 12;
         },
         31, 31, 1, 1},
        {"custom",
         [] {
             WifiStaNameLenCustom = 1;
             WifiStaNameLenValue = 20;
             WifiApNameLenCustom = 1;
             WifiApNameLenValue = 12;
         },
         20, 12, 1, 1},
        {"custom value without the switch", [] { WifiApNameLenValue = 12; }, 31, 31, 1, 1},
        {"password minimums",
         [] {
             WifiApPwdMin8 = 1;
             WifiStaPwdMin8 = 1;
         },
         31, 31, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the switches of the previous case, which the set-ups only turn on and do not turn
        // off.
        InitCapabilityFlags();
        c.setup();
        // The argument is the limit to use when no switch applies, so 31 and 1 come back unchanged
        // in the defaults case.
        EXPECT_EQ(GetWifiStaNameMaxLen(31), c.staName);
        EXPECT_EQ(GetWifiApNameMaxLen(31), c.apName);
        EXPECT_EQ(GetWifiApPwdMinLen(1), c.apPwd);
        EXPECT_EQ(GetWifiStaPwdMinLen(1), c.staPwd);
    }
    InitCapabilityFlags();
}

} // namespace
