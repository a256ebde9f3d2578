// Edition profiles: the table of the 45 editions, the profile made from a
// (tool type, edition key) pair, the name map, the protocol list merge and
// the user-data folder.
#include "OemEditions.h"

#include "DeveloperMode.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ModelNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Joins the four mode fields into one key for counting. A row that shows its own version and has
// modes 2, 2 and 3 becomes 1.2.2.3.
QString Pattern(const OemEditionRow& row) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(row.showOwnVersion)
        .arg(row.prtListMode)
        .arg(row.nameMapMode)
        .arg(row.listMode);
}

// Points the marker files at a private folder; each marker exists only when
// the test makes it. The data folder goes there too.
class OemProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a valid temporary folder the paths below would point elsewhere, so set-up stops
        // here.
        ASSERT_TRUE(dir_.isValid());
        DeveloperMarkerPaths paths;
        paths.devFolder = dir_.filePath("dev/");
        paths.devMarker = dir_.filePath("dev/marker.txt");
        paths.secondMarker = dir_.filePath("second.txt");
        // Prefix and name are joined without a separator, so the marker file is real_marker.txt
        // directly in the temporary folder.
        paths.realPrefix = dir_.filePath("real_");
        paths.realName = "marker.txt";
        SetDeveloperMarkerPaths(paths);
        savedXdg_ = qgetenv("XDG_DATA_HOME");
        // The user-data folder is derived from this variable. The redirection keeps the tests out
        // of the real home folder and has to be in place before InitIdentity runs.
        qputenv("XDG_DATA_HOME", dir_.filePath("data").toUtf8());
        gRoleProgrammer = false;
    }
    void TearDown() override {
        ResetDeveloperMarkerPaths();
        qputenv("XDG_DATA_HOME", savedXdg_);
        gRoleProgrammer = false;
    }
    // Creates an empty file and, first, the folder it lives in, since the temporary folder starts
    // out empty. The markers work by existing, so no content is needed.
    void MakeFile(const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    std::unique_ptr<TOemClass> Make(const char* toolType, const char* oemCo) {
        return MakeOemProfile(QString::fromUtf8(toolType), QString::fromUtf8(oemCo));
    }

    QTemporaryDir dir_;
    QByteArray savedXdg_;
};

TEST(OemEditionTable, PatternCountsAndIdentities) {
    const auto& rows = OemEditionRows();
    ASSERT_EQ(rows.size(), 45u);
    std::map<QString, int> patterns;
    std::set<QString> guids, codes;
    // An edition identifier may be written as 32 hexadecimal digits or in the dashed 8-4-4-4-12
    // form. Both patterns accept upper-case letters only.
    const QRegularExpression plainGuid("^[0-9A-F]{32}$");
    const QRegularExpression dashedGuid("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    int mobile = 0;
    for (const OemEditionRow& row : rows) {
        ++patterns[Pattern(row)];
        const QString guid = QString::fromLatin1(row.editionGuid);
        EXPECT_TRUE(plainGuid.match(guid).hasMatch() || dashedGuid.match(guid).hasMatch()) << row.className;
        guids.insert(guid);
        codes.insert(QString::fromLatin1(row.editionCode));
        const bool isMobile = QLatin1String(row.toolType) == QLatin1String("Mobile");
        mobile += isMobile;
        EXPECT_TRUE(QString::fromLatin1(row.editionCode).startsWith(isMobile ? "PM" : "PL")) << row.className;
        // Compares addresses, not contents. If two rows had the same tool type and edition key,
        // the search would return the first and this check would fail for the second.
        EXPECT_EQ(FindOemEditionRow(row.toolType, row.oemCo), &row) << row.className;
    }
    EXPECT_EQ(mobile, 11);
    // A set drops duplicates, so a size of 45 means that no two editions share an identifier; the
    // next line does the same for the codes.
    EXPECT_EQ(guids.size(), 45u);
    EXPECT_EQ(codes.size(), 45u);
    // The counts add up to the 45 rows. An edition that is added or given other modes needs its
    // pattern corrected here too.
    const std::map<QString, int> expected = {{"1.2.2.3", 30}, {"0.2.2.3", 7}, {"1.1.1.2", 5},
                                             {"1.1.2.3", 1},  {"1.1.1.1", 1}, {"0.0.0.2", 1}};
    EXPECT_EQ(patterns, expected);
}

TEST(OemEditionTable, PairsMatchExactly) {
    // Near misses: the wrong tool type, other letter case in either part, a trailing blank, the
    // beginning of a longer key, and two empty texts.
    const char* const pairs[][2] = {
        {"Label", "Mobile_Vazevo"},  {"Mobile", "mobile_vazevo"},  {"Mobile", "Mobile_Vazevo "},
        {"mobile", "Mobile_Vazevo"}, {"Label", "Label_Vintrakel"}, {"", ""},
    };
    for (const auto& pair : pairs)
        EXPECT_EQ(FindOemEditionRow(pair[0], pair[1]), nullptr) << pair[0] << " " << pair[1];
    ASSERT_NE(FindOemEditionRow("Label", "Label_Vintrakel_Custom"), nullptr);
    // The edition key and the class name are separate values: this key ends in _Custom and the
    // class name does not.
    EXPECT_STREQ(FindOemEditionRow("Label", "Label_Vintrakel_Custom")->className, "TOemLabel_Vintrakel");
}

TEST_F(OemProfileTest, PlainProfileForAPairThatNamesNoEdition) {
    auto oem = Make("Label", "Mobile_Vazevo");
    EXPECT_EQ(dynamic_cast<TOemEdition*>(oem.get()), nullptr);
    // Called on the plain profile too, to show that without an edition code no data folder is
    // named or created.
    oem->InitIdentity();
    EXPECT_EQ(oem->ShowOwnVersion, 0);
    EXPECT_EQ(oem->PrtListMode, 0);
    EXPECT_EQ(oem->NameMapMode, 0);
    EXPECT_EQ(oem->TsplListMode, 1);
    EXPECT_EQ(oem->EscListMode, 1);
    EXPECT_TRUE(oem->PrtList.isEmpty());
    EXPECT_TRUE(oem->NameMap.isEmpty());
    EXPECT_TRUE(oem->EditionCode.isEmpty());
    EXPECT_TRUE(oem->UserDataDir.isEmpty());
    EXPECT_FALSE(QDir(dir_.filePath("data")).exists());
    EXPECT_EQ(oem->ReservedInts[10], 1);
}

TEST_F(OemProfileTest, ChannelEditionAsTold) {
    auto oem = Make("Label", "Label_Channel");
    EXPECT_EQ(oem->ShowOwnVersion, 1);
    EXPECT_EQ(oem->Version, "V2.0.0.45");
    EXPECT_EQ(oem->PrtListMode, 2);
    EXPECT_EQ(oem->PrtList,
              QStringList({"J90S", "ZY-875", "F93P-C", "ZK655 Pro", "Q98BT", "Q96", "Q96BT", "M9"}));
    EXPECT_EQ(oem->NameMapMode, 2);
    EXPECT_EQ(oem->NameMap,
              QStringList({"Q98C=Q68", "J90S=ZK855", PrtName_F7_TagVariant() + "=Q68", "F7(01)=F93"}));
    EXPECT_EQ(oem->TsplListMode, 3);
    // The mode is 3 like that of TSPL although the ZPL list is empty, so merging adds a separator
    // but no model.
    EXPECT_EQ(oem->ZplListMode, 3);
    EXPECT_EQ(oem->TsplList, ",Q98,J90S,ZY-875,");
    EXPECT_EQ(oem->EscList, ",,");
    EXPECT_EQ(oem->CpclList, ",,");
    EXPECT_EQ(oem->ZplList, "");
    EXPECT_EQ(oem->ReservedFlag, 1);
    EXPECT_EQ(oem->ReservedInts, (std::array<int, 12>{1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0}));
    // Mode 3 joins the file's list, one comma and the edition's list. As both lists bring their
    // own outer commas, three commas meet in the middle; the empty entries are kept.
    EXPECT_EQ(TOemClass::MergeModelList(oem->TsplListMode, ",Q68,", oem->TsplList),
              ",Q68,,,Q98,J90S,ZY-875,");
}

TEST_F(OemProfileTest, TagVariantsStandInListsAndMaps) {
    auto oem = Make("Mobile", "Mobile_Logistics");
    const QString g625 = PrtName_ZW_G625_TagVariant();
    EXPECT_EQ(oem->CpclList, ",ZW-R655S,ZW-G625," + g625 + ",");
    // The tag variant comes from a function and not from a literal, so list and map have to use
    // the same function for the names to match.
    EXPECT_EQ(oem->NameMap.last(), g625 + "=ZW-R655");
    EXPECT_FALSE(oem->PrtList.contains(g625)) << "offered only on a developer's machine";
    EXPECT_EQ(oem->PrtList.size(), 11);
}

TEST(OemMerge, ModesOfTheProtocolLists) {
    struct Case {
        int mode;
        const char* file;
        const char* edition;
        const char* expected;
    };
    // Mode 1 keeps the file's list, mode 2 takes the edition's even when that is empty, and mode 3
    // joins both with a comma: an empty file list and ,C, give ,,C, as result. The unknown modes 0
    // and 7 act like 1.
    const Case cases[] = {
        {1, ",A,B,", ",C,", ",A,B,"}, {2, ",A,B,", ",C,", ",C,"}, {2, ",A,B,", "", ""},
        {3, ",A,B,", ",", ",A,B,,,"}, {3, ",A,B,", "", ",A,B,,"}, {3, "", ",C,", ",,C,"},
        {0, ",A,", ",C,", ",A,"},     {7, ",A,", ",C,", ",A,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TOemClass::MergeModelList(c.mode, c.file, c.edition), QString(c.expected)) << c.mode;
}

// An edition's empty list can be meant as a statement: TSPL and ZPL come out empty although the
// file names models. The other two languages are cut down to a single model, and nothing of the
// file's list survives.
TEST_F(OemProfileTest, RuvoEmptiesTsplAndZplAndReducesTheOthers) {
    auto oem = Make("Mobile", "Mobile_RUVO");
    const QString file = ",ZW-R655,Q68,";
    EXPECT_EQ(TOemClass::MergeModelList(oem->TsplListMode, file, oem->TsplList), "");
    EXPECT_EQ(TOemClass::MergeModelList(oem->ZplListMode, file, oem->ZplList), "");
    EXPECT_EQ(TOemClass::MergeModelList(oem->EscListMode, file, oem->EscList), ",PZ-WL605,");
    EXPECT_EQ(TOemClass::MergeModelList(oem->CpclListMode, file, oem->CpclList), ",U60,");
    EXPECT_EQ(oem->PrtListMode, 0);
    EXPECT_EQ(oem->NameMapMode, 0);
}

TEST_F(OemProfileTest, FindMappedPrtNameFirstExactLineWins) {
    auto oem = Make("Label", "Label_kWOLB_NB985");
    // The lookup stops at the first equal line, so the duplicate does no harm. The count guards
    // against someone tidying the list, which is kept line for line.
    ASSERT_EQ(oem->NameMap.count("Q98C=Q68"), 2) << "the duplicate line is kept";
    struct Case {
        QString name;
        bool found;
        QString mapped;
    };
    // ZK855 maps to itself and still counts as found, so a caller has to look at the flag and not
    // compare the names. A miss hands back the name as it was asked, with its case and its
    // trailing blank.
    const Case cases[] = {
        {"Q98C", true, "Q68"},         {"Q98", true, "F93"},    {"NB925BT", true, "Q68BT"},
        {"ZK855", true, "ZK855"},      {"q98c", false, "q98c"}, {"Q98C ", false, "Q98C "},
        {"ZW-R655", false, "ZW-R655"}, {"", false, ""},         {PrtName_F7_TagVariant(), true, "Q68"},
    };
    for (const Case& c : cases) {
        // Starts with the opposite of the expected flag and a stale text, so both outputs have to
        // be written on a hit and on a miss.
        bool found = !c.found;
        QString mapped = "stale";
        oem->FindMappedPrtName(c.name, found, mapped);
        EXPECT_EQ(found, c.found) << c.name.toStdString();
        EXPECT_EQ(mapped, c.mapped) << c.name.toStdString();
    }
}

TEST_F(OemProfileTest, NameLinesSplitAtTheFirstEquals) {
    TOemClass oem;
    // A=B=C splits into A and B=C and wins over the later A=D. The line =empty has an empty name,
    // which makes the empty text findable here. A line without an equals sign matches nothing, not
    // even its own text.
    oem.NameMap = {"A=B=C", "noequals", "=empty", "A=D"};
    bool found = false;
    QString mapped;
    oem.FindMappedPrtName("A", found, mapped);
    EXPECT_TRUE(found);
    EXPECT_EQ(mapped, "B=C");
    oem.FindMappedPrtName("", found, mapped);
    EXPECT_TRUE(found);
    EXPECT_EQ(mapped, "empty");
    oem.FindMappedPrtName("noequals", found, mapped);
    EXPECT_FALSE(found);
}

// The conditions build on one another: first no marker, then the developer marker, then the
// programmer role, then the real marker as well. Profiles are made anew at each step, because the
// lists are filled at making. Reordering the steps changes the expected sizes.
TEST_F(OemProfileTest, ConditionalEntriesFollowTheMachineWhenMade) {
    const QString g625 = PrtName_ZW_G625_TagVariant();
    EXPECT_EQ(Make("Mobile", "Mobile_Mirasa")->PrtList, QStringList({"R955"}));
    EXPECT_EQ(Make("Label", "Label_kWOLB_NB985")->PrtList.size(), 12);

    MakeFile(GetDeveloperMarkerPaths().devMarker);
    EXPECT_EQ(Make("Mobile", "Mobile_Mirasa")->PrtList, QStringList({"R955", g625}));

    gRoleProgrammer = true;
    const QStringList programmer = Make("Label", "Label_kWOLB_NB985")->PrtList;
    // Makes sure the list is long enough before its tail from index 11 is compared.
    ASSERT_EQ(programmer.size(), 14);
    EXPECT_EQ(programmer.mid(11), QStringList({"Q98C", "Q98", "NB952BT"}));

    const auto& marker = GetDeveloperMarkerPaths();
    MakeFile(marker.realPrefix + marker.realName);
    const QStringList tester = Make("Label", "Label_kWOLB_NB985")->PrtList;
    // The first text is one entry that contains a comma, not two. It stands before the final
    // NB952BT, which moves from index 13 to 14.
    EXPECT_EQ(tester.mid(13), QStringList({"Q98BT____x,NB952BT", "NB952BT"}));
    EXPECT_EQ(Make("Label", "Label_Mirasa")->PrtList,
              QStringList({"LX25", "LX25(01)____x", "LX25(02)____x"}));
    EXPECT_EQ(Make("Label", "Label_F7")->PrtList.at(4), PrtName_F7BT_01_TagVariant() + "____x");
}

TEST_F(OemProfileTest, CrossBorderExtraTextTakesTheLanguageAsItWasWhenMade) {
    gLang_All_00210217_12 = "first";
    auto oem = Make("Label", "Label_CrossBorderEBussiness");
    // Changes the language text after the profile was made. The profile keeps the first text, so a
    // change of language needs a new profile to show.
    gLang_All_00210217_12 = "second";
    EXPECT_EQ(oem->ExtraText, "--first");
    EXPECT_EQ(Make("Label", "Label_Channel")->ExtraText, "");
    gLang_All_00210217_12.clear();
}

// The folder is named after the edition code below the data folder, with a trailing slash that
// callers can append to. Running it a second time on the existing folder is not an error.
TEST_F(OemProfileTest, IdentityMakesTheUserDataFolder) {
    auto oem = Make("Label", "Label_Channel");
    oem->InitIdentity();
    EXPECT_EQ(oem->EditionCode, "PL10012Cha");
    EXPECT_EQ(oem->EditionGuid.size(), 32);
    const QString expected = dir_.filePath("data") + "/PL10012Cha/OcUserData/";
    EXPECT_EQ(oem->UserDataDir, expected);
    EXPECT_TRUE(QDir(expected).exists());
    EXPECT_TRUE(oem->UserDataError.isEmpty());
    oem->InitIdentity(); // a second run finds the folder made
    EXPECT_TRUE(oem->UserDataError.isEmpty());
}

TEST_F(OemProfileTest, BlankIdentityMakesNoFolder) {
    struct Case {
        const char* code;
        const char* guid;
    };
    // Either part missing is enough to prevent the folder, and a code made of blanks counts as
    // missing. No error is reported, because nothing was attempted.
    for (const Case& c : {Case{"PM10023Vazevo", ""}, Case{"", "0123456789ABCDEF0123456789ABCDEF"},
                          Case{"  ", "0123456789ABCDEF0123456789ABCDEF"}}) {
        TOemClass oem;
        oem.EditionCode = c.code;
        oem.EditionGuid = c.guid;
        oem.CreateUserDataFolder();
        EXPECT_TRUE(oem.UserDataDir.isEmpty()) << c.code;
        EXPECT_TRUE(oem.UserDataError.isEmpty()) << c.code;
    }
    EXPECT_FALSE(QDir(dir_.filePath("data")).exists());
}

TEST_F(OemProfileTest, FolderThatCannotBeMadeIsReportedNotFatal) {
    // A file where the data folder should be: no folder can be made below it.
    MakeFile(dir_.filePath("blocked"));
    qputenv("XDG_DATA_HOME", dir_.filePath("blocked").toUtf8());
    auto oem = Make("Mobile", "Mobile_Vazevo");
    oem->InitIdentity();
    // The path is set even though the folder could not be made, and the error text holds that same
    // path. A caller therefore has to check UserDataError before using UserDataDir.
    EXPECT_EQ(oem->UserDataDir, dir_.filePath("blocked") + "/PM10023Vazevo/OcUserData/");
    EXPECT_EQ(oem->UserDataError, oem->UserDataDir);
}

} // namespace
