/*
 * Checks the compiled-in capability lists and AddToolTypeFtnModels, which sets FtnListRfidSet
 * according to the tool type. A list is one string with a comma before and after each name, and a
 * model belongs to it when its name is found with both commas. Framing, member counts and
 * membership are therefore tested separately. The last test changes global variables and resets
 * them at its end.
 */
#include "CatalogueTestSupport.h"
#include "FtnModelLists.h"
#include "ModelNames.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace cattest;

namespace {

// Searching with both commas prevents partial hits: ",ZW-R655S," does not contain ",ZW-R655,". The
// search is case-sensitive.
bool Listed(const QString& model, const QString& list) {
    return list.contains(QLatin1Char(',') + model + QLatin1Char(','));
}

// An unknown key gives an empty string and no failure of its own, so a misspelt key shows only in
// the comparison that uses the result.
QString BuiltinMobile(const char* key) {
    for (const NamedFtnList& entry : BuiltinMobileFtnLists())
        if (entry.name == QLatin1String(key))
            return entry.list;
    return QString();
}

} // namespace

TEST(FtnModelLists, EveryListIsCommaFramedAndNamedOnce) {
    for (const auto& lists : {AllFtnModelLists(), BuiltinMobileFtnLists(), BuiltinLabelFtnLists()}) {
        // Names have to be unique within one table only; the set starts empty for each, so two
        // tables may use the same name.
        QSet<QString> seen;
        for (const NamedFtnList& entry : lists) {
            const QString list = entry.list;
            EXPECT_TRUE(list.startsWith(',') && list.endsWith(',')) << entry.name.data();
            // A space next to a comma would become part of the name, and a lookup of ",name,"
            // would no longer find it.
            EXPECT_FALSE(list.contains(" ,") || list.contains(", ")) << entry.name.data();
            EXPECT_FALSE(seen.contains(entry.name)) << entry.name.data();
            seen.insert(entry.name);
        }
    }
    // Exact sizes, so adding or removing a list means changing these numbers too.
    EXPECT_EQ(BuiltinMobileFtnLists().size(), 6u);
    EXPECT_EQ(BuiltinLabelFtnLists().size(), 44u);
}

// The counts catch a name lost or added while editing a long string, which framing checks cannot
// see. They have to be updated with every intended change to a list.
TEST(FtnModelLists, MemberCounts) {
    struct Case {
        QString list;
        int count;
    };
    const Case cases[] = {
        {FtnListUsbIdCheck, 25},
        {FtnListParaSetR655S, 19},
        {FtnListMainParaDebug, 21},
        {FtnListHeadLength, 19},
        {FtnListCodePageA, 5},
        {FtnListCodePageB, 4},
        {FtnListCodePageC, 18},
        {FtnListUnlockBeforeSet, 31},
        {FtnListSaveZoneAfterSet, 31},
        {FtnListSaveAck, 31},
        {FtnListCodePageSettable, 34},
        {FtnListSelfTestSpecial, 7},
        {FtnListSetKeyAck, 6},
        {FtnListWifiStaGateway, 9},
        {FtnListWifi2OptionA, 4},
        {FtnListWifiIpLayout, 8},
        {FtnListUsbIdRule3, 7},
        {FtnListSimplePairing, 3},
        {BuiltinMobile("F93P_DFU"), 20},
        {BuiltinMobile("R655S_ParameterSetting"), 20},
        {BuiltinMobile("NIsbtnSetCodepage"), 21},
        {BuiltinMobile("FontPacket1024B"), 21},
        {BuiltinMobile("DownloadFont_R655S"), 1},
        {BuiltinMobile("IsbtnHeadFeed"), 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Members(c.list).size(), c.count) << c.list.toStdString();
}

// A list without models is a single comma, not an empty string. That keeps it framed like the
// others, and no ",name," lookup can match it.
TEST(FtnModelLists, EmptyListsListNoModel) {
    const QString empties[] = {FtnListBtPwd6,        FtnListRfidPrintA,          FtnListBtOption,
                               FtnListCodePageFlag,  FtnListWifiStaDhcpReadOnly, FtnListWifiStaName31,
                               FtnListWifiApName31,  FtnListPaperTypeKind2,      FtnListWifiApAuthSettable,
                               FtnListMachineCodeRow};
    for (const QString& list : empties)
        EXPECT_EQ(list, ",");
}

// The rows sit close to the border between a hit and a miss: a listed name with its last letter
// dropped, the same name in lower case, a name without its prefix and a name containing a space. A
// listed name also does not cover longer names that begin with it.
TEST(FtnModelLists, MembershipEdgeCases) {
    struct Case {
        QString model;
        QString list;
        bool listed;
    };
    const Case cases[] = {
        {PrtName_ZW_R655S(), FtnListParaSetR655S, true},
        {PrtName_ZW_R655(), FtnListParaSetR655S, false},
        {PrtName_ZW_R655Q(), FtnListParaSetR655S, false},
        {PrtName_ZW_G625_TagVariant(), FtnListParaSetR655S, true},
        {PrtName_ZW_G365(), FtnListRfidSetG365, true},
        {QStringLiteral("zw-g365"), FtnListRfidSetG365, false},
        {PrtName_ZW_R955(), FtnListMachineCode, true},
        {QStringLiteral("R955"), FtnListMachineCode, true},
        {PrtName_ZW_R955_MachineCode2(), FtnListWifiStaAuthSettable, true},
        {PrtName_ZW_R955_MachineCode2(), FtnListMachineCode, false},
        {QStringLiteral("WV6 PRO"), FtnListSetKeyAck, true},
        {PrtName_ZW_G625(), FtnListCodePageC, false},
        {PrtName_ZW_R655S(), FtnListHeadLength, false},
        {PrtName_ZW_G625(), FtnListBtNameShown, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Listed(c.model, c.list), c.listed)
            << c.model.toStdString() << " in " << c.list.toStdString();
    // ZW-R955 stands twice in its group; membership does not care.
    EXPECT_EQ(QString(FtnListMachineCode).count(",ZW-R955,"), 2);
}

TEST(FtnModelLists, AddToolTypeFtnModels) {
    // Static, so the lambda can read it without a capture while the steps below change what the
    // next read returns.
    static QString labelValue;
    // Answers for exactly one file, section and key. A lookup of anything else gets an empty
    // string, so receiving the label value proves that the right key was asked for.
    const auto reader = [](const QString& file, const QString& section, const QString& key) {
        return file == "Lang.ini" && section == "ParameterSet" && key == "FTN_RfidSet_0" ? labelValue
                                                                                         : QString();
    };
    FtnIniReader = reader;
    FtnIniPath = QStringLiteral("Lang.ini");

    // Starting from empty shows that the single name comes from the Mobile call and not from an
    // earlier value.
    FtnListRfidSet = QString();
    AddToolTypeFtnModels(QStringLiteral("Mobile"));
    EXPECT_EQ(Members(FtnListRfidSet), QStringList{PrtName_Q68R()});

    // An unknown tool type leaves the list as it was.
    AddToolTypeFtnModels(QStringLiteral("Other"));
    EXPECT_EQ(Members(FtnListRfidSet), QStringList{PrtName_Q68R()});

    // The Label call replaces the list instead of adding to it: the name from the Mobile step is
    // gone and exactly ",Q98," remains.
    labelValue = QStringLiteral(",Q98,");
    AddToolTypeFtnModels(QStringLiteral("Label"));
    EXPECT_EQ(FtnListRfidSet, ",Q98,");

    // An empty value from the file replaces the list as well; ",Q98," must not linger.
    labelValue.clear();
    AddToolTypeFtnModels(QStringLiteral("Label"));
    EXPECT_TRUE(Members(FtnListRfidSet).isEmpty());

    // The reader, the path and the list are global, so they are reset to keep later tests from
    // seeing them.
    FtnIniReader = nullptr;
    FtnIniPath.clear();
    FtnListRfidSet.clear();
}
