/*
 * Builds the "key=text" rows of the printer option lists and answers single keys, texts and length
 * limits. Constant tables pair fixed keys with references to texts, which are resolved only when a
 * list is filled, so the rows follow the language loaded at that time. The Fill functions write
 * into the caller's list and ignore a null one; several choose their rows by permission values,
 * feature model lists or the selected printer's name. Index lookups give an empty string when out
 * of range. FillCodePageList also depends on CodePageProtocol, which has to be set before the
 * call.
 */
#include "OptionTables.h"

#include "CapabilityFlags.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "OptionTablesData.h"
#include "ProgramState.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

#include <array>

// FillCodePageList compares this with "cpcl" and "esc" exactly, in lower case; any other value
// counts there as not known yet.
QString CodePageProtocol;

namespace {

// Where a row's text comes from: a global text of the current language (the
// language-text table or a common text) or a key of the language file's
// current section, read while the table is built.
struct TextRef {
    // A pointer, not a copy: the constant tables are built once, while the text behind the pointer
    // can change with the language. When both members are set, this one wins.
    const QString* global = nullptr;
    const char* fileKey = nullptr;

    QString get() const {
        if (global != nullptr)
            return *global;
        return LangText(fileKey);
    }
};

// Stores the address of its argument, so pass only a variable that lives as long as the table; a
// temporary would leave a dangling pointer.
constexpr TextRef Lang(const QString& text) {
    return {&text, nullptr};
}
constexpr TextRef LangFile(const char* key) {
    return {nullptr, key};
}

struct Row {
    const char* key;
    TextRef text;
};

void Append(KeyTextList& list, const QString& key, const QString& text) {
    list << key + "=" + text;
}

template <std::size_t N> void AppendRows(KeyTextList& list, const std::array<Row, N>& rows) {
    for (const Row& row : rows)
        Append(list, QString::fromLatin1(row.key), row.text.get());
}

// Rows go in as they stand, without the joining done by Append, so each must already have the form
// the list expects.
void AppendUtf8Rows(KeyTextList& list, std::span<const char* const> rows) {
    for (const char* row : rows)
        list << QString::fromUtf8(row);
}

// The selected printer's name as entered, compared whole within a comma list.
bool PrinterNameIn(const char* commaList) {
    // The commas around the name prevent partial matches: "ZW-R655E" is not found in
    // ",ZW-R655ES,TWRK60,". The list must therefore begin and end with a comma.
    return QString::fromUtf8(commaList).contains("," + gPrinterDefName + ",");
}

// Valid indexes run from 0 to count - 1: with count 3, index 2 gives "2" and index 3 gives an
// empty string.
QString IndexKey(int n, int count) {
    return n >= 0 && n < count ? QString::number(n) : QString();
}

const std::array<const QString*, 9> kWifiAuthTexts = {
    &gLang_All_00210188_11, &gLang_All_00210188_12, &gLang_All_00210188_13,
    &gLang_All_00210188_14, &gLang_All_00210188_15, &gLang_All_00210188_16,
    &gLang_All_00210188_17, &gLang_All_00210188_18, &gLang_All_00210188_19,
};

// Key 1 takes the text ending in _13 and key 2 the one ending in _12; the suffixes do not follow
// the keys. GetPaperTypeText uses the row position as the key, so the rows must stay in key order.
const std::array<Row, 3> kPaperTypeRows = {{
    {"0", Lang(gLang_All_00210094_11)},
    {"1", Lang(gLang_All_00210094_13)},
    {"2", Lang(gLang_All_00210094_12)},
}};

const std::array<Row, 2> kPaperTypeRows02 = {{
    {"0", Lang(gLang_All_00210094_11)},
    {"2", Lang(gLang_All_00210094_12)},
}};

const std::array<Row, 4> kPaperTypeExtRows = {{
    {"7", LangFile("FormParaSet_R655S_cmbPaperType_Item3")},
    {"13", LangFile("FormParaSet_R655S_cmbPaperType_Item4")},
    {"8", LangFile("FormParaSet_R655S_cmbPaperType_Item5")},
    {"14", LangFile("FormParaSet_R655S_cmbPaperType_Item6")},
}};

const std::array<Row, 4> kRfidReadAreaRows = {{
    {"0", Lang(gLang_All_00210266_11)},
    {"1", Lang(gLang_All_00210266_12)},
    {"2", Lang(gLang_All_00210266_13)},
    {"3", Lang(gLang_All_00210266_14)},
}};

// Keys and item numbers do not run in step: key 6 uses Item7 and key 7 uses Item9, while Item8
// belongs to key 24 in the extra rows. Neither can be computed from the other.
const std::array<Row, 15> kPhotoelectricRows = {{
    {"0", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item1")},
    {"2", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item3")},
    {"3", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item4")},
    {"4", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item5")},
    {"6", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item7")},
    {"7", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item9")},
    {"8", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item10")},
    {"9", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item11")},
    {"11", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item12")},
    {"12", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item13")},
    {"13", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item14")},
    {"17", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item15")},
    {"18", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item16")},
    {"19", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item17")},
    {"20", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item18")},
}};

// Left out for the two models named in FillPhotoelectricList.
const std::array<Row, 2> kPhotoelectricExtraRows = {{
    {"24", LangFile("FormParaSet_R655S_cmbPhotoelectric_Item8")},
    {"28", LangFile("csutomerItem")},
}};

const std::array<Row, 2> kMenuLanguageRows = {{
    {"0", LangFile("lblEnglish")},
    {"1", LangFile("lblChina")},
}};

// Rows stand in display order, so key 3 comes first and a row's position is not its key.
const std::array<Row, 4> kDensityRows = {{
    {"3", Lang(gDensityA)},
    {"0", LangFile("_DensityE")},
    {"1", Lang(gDensityB)},
    {"2", Lang(gDensityC)},
}};

// The suffix follows a numbered text that FillPrintDensityList builds; the number comes from the
// row's position, not from the key.
struct DensityRow {
    const char* key;
    TextRef suffix;
};

const std::array<DensityRow, 4> kPrintDensityRowsPerm2 = {{
    {"35", Lang(gLang_All_00210095_52)},
    {"55", Lang(gLang_All_00210095_53)},
    {"75", Lang(gLang_All_00210095_54)},
    {"95", Lang(gLang_All_00210095_56)},
}};

const std::array<DensityRow, 3> kPrintDensityRows = {{
    {"1", Lang(gDensityA)},
    {"2", Lang(gDensityB)},
    {"3", Lang(gDensityC)},
}};

struct FileLoadMethodRow {
    const char* key;
    const char* suffix;
};

// There is no method 2; the BIG5 text keeps its trailing blank.
const std::array<FileLoadMethodRow, 5> kFileLoadMethodRows = {{
    {"0", ":ANSI"},
    {"1", ":UTF-8"},
    {"3", ":CP866"},
    {"4", ":CP855"},
    {"5", ":BIG5 "},
}};

// Print density text n: the language text with its first "[{0}]" replaced by n.
QString PrintDensityText(int n) {
    return ReplaceFirst(gLang_All_00210095_71, QStringLiteral("[{0}]"), QString::number(n));
}

// File load method text n: the language text with its first "{[0]}" replaced by n.
QString FileLoadMethodText(int n) {
    return ReplaceFirst(gLang_All_00210275_51, QStringLiteral("{[0]}"), QString::number(n));
}

// Rows "0=0", "step=step", ... up to `last`.
void FillSteps(KeyTextList* list, int step, int last) {
    if (list == nullptr)
        return;
    list->clear();
    // Step must be positive or the loop does not end. The last value appears only when it is a
    // multiple of step: step 10 up to 25 would give 0, 10 and 20.
    for (int value = 0; value <= last; value += step)
        Append(*list, QString::number(value), QString::number(value));
}

// The first condition that holds decides: 26 before 31, then the custom value, then the caller's
// default. With both fixed limits on, the result is 26.
int NameMaxLen(bool is26, bool is31, int customOn, int customValue, int defaultLen) {
    if (is26)
        return 26;
    if (is31)
        return 31;
    if (customOn == 1)
        return customValue;
    return defaultLen;
}

} // namespace

int GetWifiStaNameMaxLen(int defaultLen) {
    return NameMaxLen(WifiStaName26 == 1, WifiStaName31 == 1, WifiStaNameLenCustom, WifiStaNameLenValue,
                      defaultLen);
}

int GetWifiApNameMaxLen(int defaultLen) {
    return NameMaxLen(WifiApName26 == 1, WifiApName31 == 1, WifiApNameLenCustom, WifiApNameLenValue,
                      defaultLen);
}

// The switch counts only at exactly 1; otherwise the caller's default stands.
int GetWifiApPwdMinLen(int defaultLen) {
    return WifiApPwdMin8 == 1 ? 8 : defaultLen;
}

int GetWifiStaPwdMinLen(int defaultLen) {
    return WifiStaPwdMin8 == 1 ? 8 : defaultLen;
}

QString GetWifiAuthKey(int n) {
    // The count must match the size of kWifiAuthTexts and the loop in FillWifiStaAuthList; a new
    // text needs all of them changed, as well as the limits in the access point getters.
    return IndexKey(n, 9);
}

QString GetWifiAuthText(int n) {
    if (n < 0 || n >= static_cast<int>(kWifiAuthTexts.size()))
        return {};
    // The number is part of the visible text too, so the finished row for 3 reads "3=3:" and then
    // the language text.
    return QString::number(n) + ":" + *kWifiAuthTexts[n];
}

QString GetWifiApAuthKey(int n) {
    return IndexKey(n, 9);
}

QString GetWifiApAuthText(int n) {
    if (n < 0 || n > 8)
        return {};
    if (!IsFeatureModelListed(FtnListWifiApAuthShort))
        return GetWifiAuthText(n);
    // In the short form every index from 1 to 8 gives the same "1:" text, which is why
    // FillWifiApAuthList can ask for index 3.
    return n == 0 ? "0:" + gLang_All_00010005_11 : "1:" + gLang_All_00010004_11;
}

QString GetProtocolTypeKey(int n) {
    return IndexKey(n, 2);
}

QString GetProtocolTypeText(int n) {
    switch (n) {
    case 0:
        // These texts differ from the ones FillProtocolTypeList uses for the same keys when
        // ProtocolTypeTwoRows is 1.
        return gLang_All_00010006_12;
    case 1:
        return gLang_All_00010006_16;
    default:
        return {};
    }
}

QString GetPaperTypeKey(int n) {
    return IndexKey(n, 3);
}

QString GetPaperTypeText(int n) {
    return n >= 0 && n < static_cast<int>(kPaperTypeRows.size()) ? kPaperTypeRows[n].text.get() : QString();
}

QString GetRfidReadAreaKey(int n) {
    return IndexKey(n, 4);
}

QString GetRfidReadAreaText(int n) {
    return n >= 0 && n < static_cast<int>(kRfidReadAreaRows.size()) ? kRfidReadAreaRows[n].text.get()
                                                                    : QString();
}

QString GetFileLoadMethodKey(int n) {
    // Covers keys 0 and 1 only, although FillFileLoadMethodList also offers 3, 4 and 5.
    return IndexKey(n, 2);
}

QString GetFileLoadMethodText1() {
    // Carries no code page suffix, unlike the first row of FillFileLoadMethodList, which adds
    // ":ANSI".
    return FileLoadMethodText(1);
}

QString GetFileLoadMethodUtf8Text() {
    // UTF-8 has key 1 but display number 2, the same number its row gets in
    // FillFileLoadMethodList.
    return FileLoadMethodText(2) + ":UTF-8";
}

void FillWifiStaAuthList(KeyTextList* list) {
    if (list == nullptr)
        return;
    list->clear();
    for (int n = 0; n <= 8; ++n)
        Append(*list, GetWifiAuthKey(n), GetWifiAuthText(n));
}

void FillWifiApAuthList(KeyTextList* list) {
    if (list == nullptr)
        return;
    if (!IsFeatureModelListed(FtnListWifiApAuthShort)) {
        FillWifiStaAuthList(list);
        return;
    }
    list->clear();
    Append(*list, GetWifiApAuthKey(0), GetWifiApAuthText(0));
    // The short list has keys 0 and 3, not 0 and 1. The second row shows the number 1 but stores
    // 3: "3=1:" and then the text.
    Append(*list, GetWifiApAuthKey(3), GetWifiApAuthText(3));
}

void FillBtMultiLinkList(KeyTextList* list) {
    if (list == nullptr)
        return;
    list->clear();
    // The row for 1 comes first, so a row's position in this list is not its key.
    Append(*list, "1", gLang_All_00010004_11);
    Append(*list, "0", gLang_All_00010005_11);
}

void FillProtocolTypeList(KeyTextList* list) {
    if (list == nullptr)
        return;
    if (ProtocolTypeTwoRows == 1) {
        list->clear();
        Append(*list, "0", gLang_All_00010006_15);
        Append(*list, "1", gLang_All_00010006_14);
        // The third protocol row exists for this edition key alone.
        if (gOemCo == QLatin1String("Mobile_Vazevo"))
            Append(*list, "2", gLang_All_00010006_11);
        return;
    }
    // The two permissions are independent, so this part can add no row, one row or both.
    if (Perm_0142031002 == 1)
        Append(*list, GetProtocolTypeKey(0), GetProtocolTypeText(0));
    if (Perm_0142031006 == 1)
        Append(*list, GetProtocolTypeKey(1), GetProtocolTypeText(1));
}

void FillStandbyTimeList(KeyTextList* list) {
    // Gives eleven rows: 0, 60, 120 and so on up to 600.
    FillSteps(list, 60, 600);
}

void FillShutdownTimeList(KeyTextList* list) {
    // Permission value 2 gives thirteen rows, 0 to 120 in tens; any other value gives seven, 0 to
    // 6.
    if (Perm_0128000050 == 2)
        FillSteps(list, 10, 120);
    else
        FillSteps(list, 1, 6);
}

void FillPaperTypeRows(KeyTextList* list, int kind) {
    if (list == nullptr)
        return;
    // Only kind 3 drops the row with key 1; every other value gets all three rows.
    if (kind == 3) {
        FillPaperTypeList02(list);
        return;
    }
    list->clear();
    AppendRows(*list, kPaperTypeRows);
}

void FillPaperTypeListDefault(KeyTextList* list) {
    // The permission value itself serves as the kind, so 3 selects the two-row list.
    FillPaperTypeRows(list, Perm_0121000002);
}

void FillPaperTypeList3(KeyTextList* list) {
    FillPaperTypeRows(list, 3);
}

void FillPaperTypeList02(KeyTextList* list) {
    if (list == nullptr)
        return;
    list->clear();
    AppendRows(*list, kPaperTypeRows02);
}

void FillPaperTypeListExt(KeyTextList* list) {
    if (list == nullptr)
        return;
    // This call clears the list, so it must come before the extra rows are added. The resulting
    // key order is 0, 2, 7, 13, 8, 14.
    FillPaperTypeList02(list);
    AppendRows(*list, kPaperTypeExtRows);
}

void FillPaperTypeListExt2(KeyTextList* list) {
    if (list == nullptr)
        return;
    list->clear();
    AppendRows(*list, kPaperTypeExtRows);
}

void FillEmulationList(KeyTextList* list) {
    if (list == nullptr)
        return;
    list->clear();
    *list << "0=ZPL"
          << "1=DPL"
          << "2=EPL"
          << "3=TSPL";
}

void FillMenuLanguageList(KeyTextList* list) {
    if (list == nullptr)
        return;
    // The list is not cleared here: the rows follow whatever it already holds. FillYNLanguageList
    // and FillTwoOptionList work the same way.
    AppendRows(*list, kMenuLanguageRows);
}

void FillYNLanguageList(KeyTextList* list) {
    if (list == nullptr)
        return;
    Append(*list, "0", LangFile("_Close").get());
    *list << "1=ASCILL"
          << "2=UTF-8";
}

void FillTwoOptionList(KeyTextList* list) {
    if (list == nullptr)
        return;
    Append(*list, "0", gDisable);
    // The key for the enabled state depends on the printer: 8 for the two named models, 1 for the
    // rest. Code that reads the choice back has to expect both.
    Append(*list, PrinterNameIn(",ZW-R655ES,TWRK60,") ? "8" : "1", gEnable);
}

void FillPhotoelectricList(KeyTextList* list) {
    if (list == nullptr)
        return;
    list->clear();
    AppendRows(*list, kPhotoelectricRows);
    // Keys 24 and 28 are added at the end for all printers except these two names.
    if (!PrinterNameIn(",ZW-R655E,TWR6,"))
        AppendRows(*list, kPhotoelectricExtraRows);
}

void FillDensityList(KeyTextList* list) {
    if (list == nullptr)
        return;
    list->clear();
    AppendRows(*list, kDensityRows);
}

void FillDensityList2(KeyTextList* list) {
    if (list == nullptr)
        return;
    list->clear();
    // The two named models number the same three levels from 1.
    const int first = PrinterNameIn(",ZW-R655ES,TWRK60,") ? 1 : 0;
    Append(*list, QString::number(first), LangFile("_DensityE").get());
    Append(*list, QString::number(first + 1), gDensityB);
    Append(*list, QString::number(first + 2), gDensityC);
}

void FillCodePageList(KeyTextList* list) {
    if (list == nullptr)
        return;
    list->clear();
    // Clears before filling, so a table replaces the common rows instead of following them. Tables
    // are numbered from 1: useTable(3) reads CodePageListTables[2].
    auto useTable = [list](int number) {
        list->clear();
        AppendUtf8Rows(*list, CodePageListTables[number - 1]);
    };
    // This name is tested first and returns, so no later rule can change its table.
    if (gPrinterDefName == QString::fromUtf8(CodePageListOwnTableName)) {
        useTable(1);
        return;
    }
    // These rows survive only for a printer that reaches list C while the protocol is neither
    // "cpcl" nor "esc"; every other branch below replaces them.
    AppendUtf8Rows(*list, CodePageListCommonRows);
    // The order of the tests is the priority: a printer named here gets table 2 even if a feature
    // list also holds it, and list A goes before C, and C before B. Table 5 is for printers that
    // match nothing.
    if (PrinterNameIn(CodePageListTable2Names)) {
        useTable(2);
    } else if (IsFeatureModelListed(FtnListCodePageA)) {
        useTable(3);
    } else if (IsFeatureModelListed(FtnListCodePageC)) {
        // Until the dialog knows the printer's command set only the common rows apply.
        if (CodePageProtocol == QLatin1String("cpcl") || CodePageProtocol == QLatin1String("esc")) {
            // The table has to be loaded before the extra row is added, because useTable would
            // clear that row away.
            useTable(2);
            *list << QString::fromUtf8(CodePageListIranIIRow);
        }
    } else if (IsFeatureModelListed(FtnListCodePageB)) {
        useTable(4);
    } else {
        useTable(5);
    }
}

void FillPrintDensityList(KeyTextList* list) {
    if (list == nullptr)
        return;
    list->clear();
    // A generic lambda, because the two tables have different lengths and so different array
    // types. The number counts rows from 1: key 35 is shown with number 1 and key 55 with number
    // 2.
    auto appendRows = [list](const auto& rows) {
        int n = 1;
        for (const DensityRow& row : rows)
            Append(*list, QString::fromLatin1(row.key), PrintDensityText(n++) + ":" + row.suffix.get());
    };
    if (Perm_0122000050 == 2)
        appendRows(kPrintDensityRowsPerm2);
    else
        appendRows(kPrintDensityRows);
}

void FillRfidReadAreaList(KeyTextList* list) {
    if (list == nullptr)
        return;
    list->clear();
    AppendRows(*list, kRfidReadAreaRows);
}

void FillFileLoadMethodList(KeyTextList* list) {
    if (list == nullptr)
        return;
    list->clear();
    // The display number runs on without a gap while the keys skip 2: key 0 shows 1 and key 1
    // shows 2, but from key 3 on both agree.
    int n = 1;
    for (const FileLoadMethodRow& row : kFileLoadMethodRows)
        Append(*list, QString::fromLatin1(row.key), FileLoadMethodText(n++) + row.suffix);
}

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Catalogue, [] {
    // Captured on the lambda's first run and reused afterwards, so each reset returns
    // CodePageProtocol to that one value.
    static const platform::StateSnapshot snapshot = platform::StateSnapshot().addAll(CodePageProtocol);
    snapshot.restore();
});
} // namespace
