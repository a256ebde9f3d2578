/*
 * Holds the fixed tables behind the G655PRO dialog and hands them out as read-only views. A caller
 * walks the rows through G655ProRows or picks one with G655ProRowOf, then passes the row's table
 * to G655ProOptions to get the values and language keys for its list. Code pages take another
 * path: their rows depend on the command set, so G655ProCodePageRows builds them as text on
 * request. Nothing here talks to the printer or changes after start-up.
 */
#include "FormParaSet_G655PRO_Rows.h"

#include "KeyItems.h"

#include <array>

namespace {

// The formats stand above kRows because objects of one source file are initialised in the order of
// their definition, and the rows copy them. Moved below, a format could be copied before it has
// its value.
const ParamFormat kByte = ByteFormat();
const ParamFormat kDWord = UnsignedDWordFormat();
// Millimetres travel as eighths in a signed word.
const ParamFormat kMillimetres = WordFormat(8);
// Shared by the Bluetooth name and the PIN, so changing the 31 for one changes the other. The
// PIN's length of 4 is a separate constant in the header.
const ParamFormat kText31 = TextFormat(31);
const ParamFormat kText8 = TextFormat(8);
// The empty format of the Arabic row, whose key 0 keeps it out of both the read and the write.
constexpr ParamFormat kNone{};

using R = G655ProRow;
using T = G655ProTable;
using W = G655ProWhen;

// clang-format off
const std::array<G655ProRowSpec, 22> kRows{{
    // row                   label                     control                   key                     format        ranged min max table              when               factory default
    {R::BtState,           "lblBTState",             "cmbBTState",             keys::BtState,          kByte,        false, 0, 0,  T::BtState,        W::Always,         false, -1},
    {R::BtName,            "lblBTName",              "txtBTName",              keys::BtName,           kText31,      false, 0, 0,  T::None,           W::BtOn,           false, -1},
    {R::SvcMask,           "lblSvcmask",             "edtSvcmask",             keys::BtServiceMask,    kText8,       false, 0, 0,  T::None,           W::BtOn,           true, -1},
    {R::PinNeeded,         "lblSimplePairing",       "cbbSimplePairing",       keys::SimplePairing,    kByte,        false, 0, 0,  T::SimplePairing,  W::BtOn,           false,  1},
    {R::Pin,               "lblBTPWD",               "txtBTPWD",               keys::BtPin,            kText31,      false, 0, 0,  T::None,           W::BtOnPinNeeded,  false, -1},
    {R::MultiLink,         "lblMulticonn",           "cbbMulticonn",           keys::BtMultiLink,      kByte,        false, 0, 0,  T::MultiLink,      W::BtOn,           true,  0},
    {R::Applet,            "lblApplet",              "cbbApplet",              keys::BtApplet,         kByte,        false, 0, 0,  T::Applet,         W::BtOn,           true,  0},
    {R::PaperType,         "lblPaperType",           "cmbPaperType",           keys::PaperType,        kByte,        false, 0, 0,  T::PaperType,      W::Always,         false, -1},
    {R::CodePage,          "lblCodepage",            "cmbCodepage",            keys::CodePage,         kByte,        false, 0, 0,  T::CodePage,       W::ProCaption,     false, -1},
    {R::BlackMark,         "lblBlack_Position",      "cmbBlack_Position",      keys::PaperTypeExt,     kByte,        false, 0, 0,  T::BlackMark,      W::BlackMarkShown, false, -1},
    {R::Density,           "lblDensity",             "cmbDensity",             keys::Density,          kByte,        false, 0, 0,  T::Density,        W::Always,         false, -1},
    {R::FeedAfterCover,    "lblFeed_after_cover_in", "cmbFeed_after_cover_in", keys::FeedType,         kByte,        false, 0, 0,  T::FeedAfterCover, W::Always,         false, -1},
    {R::FeedAfterPowerOn,  "lblFeed_after_power_on", "cmbFeed_after_power_on", keys::FeedAfterPowerOn, kByte,        false, 0, 0,  T::FeedAfterPowerOn, W::Always,       false, -1},
    {R::FeedAfterLocation, "lblFeedAfterLocation",   "txtFeedAfterLocation",   keys::FeedAfterMark,    kMillimetres, true, -5, 10, T::None,           W::Always,         false, -1},
    {R::PrintWidth,        "lblPrintWidth",          "txtPrintWidth",          keys::PrintWidth,       kMillimetres, false, 0, 0,  T::None,           W::Always,         false, -1},
    {R::FirstPageFeed,     "lblFirstPageFeed",       "txtFirstPageFeed",       keys::FirstPageFeed,    kMillimetres, true,  0, 10, T::None,           W::Always,         false, -1},
    {R::PrintSpeed,        "lblPrintSpeed",          "cbbPrintSpeed",          keys::PrintSpeed,       kByte,        false, 0, 0,  T::None,           W::Always,         false, -1},
    {R::StandbyTime,       "lblStandByTime",         "cbbStandByTime",         keys::Standby,          kDWord,       false, 0, 0,  T::None,           W::Always,         false, -1},
    {R::PowerDownTime,     "lblPowerDownTime",       "cbbPowerDownTime",       keys::PowerDown,        kDWord,       false, 0, 0,  T::None,           W::Always,         false, -1},
    {R::CommandSet,        "lblProtocolType",        "cmbProtocolType",        keys::CommandSet,       kByte,        false, 0, 0,  T::CommandSet,     W::Always,         false, -1},
    // The buzzer's level; key 403 says whether it sounds at all (see the dialog).
    {R::Buzzer,            "lblBuzzerVolume",        "cmbBuzzerVolume",        keys::BuzzerLevel,      kByte,        false, 0, 0,  T::Buzzer,         W::ProCaption,     false, -1},
    {R::Arabic,            "lblArabicDeformation",   "cbbArabicDeformation",   0,                      kNone,        false, 0, 0,  T::ArabicMode,     W::Never,          false, -1},
}};
// clang-format on

constexpr G655ProOption kSimplePairing[] = {{"0", "Lang_NeededY"}, {"1", "Lang_NeededN"}};
// Shared by the multi-link and applet rows. Their default index 0 is the "close" entry, so the
// order of the entries matters as well as their values.
constexpr G655ProOption kCloseOpen[] = {{"0", "Lang_Word_Close"}, {"1", "Lang_Word_Open"}};
// The item numbers in the language keys run against the values: value 0 takes Item4 and value 1
// takes Item3. Sorting the keys would swap the two texts.
constexpr G655ProOption kBlackMark[] = {{"0", "FormParaSet_R655S_cmbPaperType_Item4"},
                                        {"1", "FormParaSet_R655S_cmbPaperType_Item3"}};
constexpr G655ProOption kPaperType[] = {
    {"0", "_PaperType_Receipt"}, {"1", "_PaperType_BlackMark"}, {"2", "_PaperType_Label"}};
constexpr G655ProOption kOffOn[] = {{"0", "_Disable"}, {"1", "_Enable"}};
// Levels 1 to 3 borrow the density texts, so rewording _Density1 also changes the buzzer list.
constexpr G655ProOption kBuzzer[] = {
    {"0", "_Off"}, {"1", "_Density1"}, {"2", "_Density2"}, {"3", "_Density3"}};
// The values have a gap, so an entry must be found by its value and not by its position: "5"
// stands at index 2.
constexpr G655ProOption kPaperTypeMap[] = {{"0", "FormParaSet_R655S_cmbPaperType_Item6"},
                                           {"1", "FormParaSet_R655S_cmbPaperType_Item4"},
                                           {"5", "FormParaSet_R655S_cmbPaperType_Item7"}};
// Holds the three keys of kPaperTypeMap too, but in another order: the map's "0" gives Item6,
// which is index 3 here. Match the two by key, not by index.
constexpr const char* kModelPaperTypes[] = {
    "_PaperType_Receipt", "_PaperType_Label", "FormParaSet_R655S_cmbPaperType_Item4",
    "FormParaSet_R655S_cmbPaperType_Item6", "FormParaSet_R655S_cmbPaperType_Item7"};

// One code page of a command set; the number, not the name, identifies it.
struct CodePage {
    int number;
    const char* name;
};

// Each number once; some names stand for two numbers.
constexpr CodePage kEscCodePages[] = {
    {0, "PC437"},       {1, "Katakana"},    {2, "PC850"},       {3, "PC860"},       {4, "BIG5"},
    {5, "PC865"},       {13, "PC865"},      {14, "PC737"},      {15, "ISO8859-7"},  {16, "WPC1252"},
    {17, "PC866"},      {18, "PC852"},      {19, "PC858"},      {20, "PC858"},      {21, "TIS11"},
    {26, "TIS18"},      {32, "PC720"},      {33, "WPC775"},     {34, "PC855"},      {36, "PC862"},
    {37, "PC864"},      {39, "ISO8859-2"},  {40, "ISO8859-15"}, {45, "WPC1250"},    {46, "WPC1251"},
    {47, "WPC1253"},    {48, "WPC1254"},    {49, "WPC1255"},    {50, "WPC1256"},    {51, "WPC1257"},
    {52, "WPC1258"},    {54, "MIK"},        {55, "PC755"},      {56, "Iran"},       {57, "Iran II"},
    {58, "Latvian"},    {59, "IS0-8859-1"}, {60, "IS0-8859-3"}, {61, "IS0-8859-4"}, {62, "IS0-8859-5"},
    {63, "IS0-8859-6"}, {64, "IS0-8859-8"}, {65, "IS0-8859-9"}, {66, "PC856"},      {67, "PC3848"},
    {68, "MONGOLIAN"},  {69, "VISCII"},
};

// The same number can mean another page than in the ESC/POS table: 18 is CP_1250 here and PC852
// there. A stored number therefore has a meaning only together with its command set.
constexpr CodePage kCpclCodePages[] = {
    {0, "CP_850"},   {1, "CP_GBK"},   {4, "BIG5"},     {15, "CP_UTF8"}, {18, "CP_1250"},
    {20, "CP_1251"}, {21, "CP_1253"}, {22, "CP_1254"}, {23, "CP_1255"}, {24, "CP_866"},
};

// The command-set rows' keys: 0 CPCL, 1 ESC/POS.
constexpr const char* kCpclKey = "0";
constexpr const char* kEscKey = "1";

} // namespace

std::span<const G655ProRowSpec> G655ProRows() {
    return kRows;
}

// Searches from the front and returns a reference into the static table, so the result stays valid
// while the program runs.
const G655ProRowSpec& G655ProRowOf(G655ProRow row) {
    for (const G655ProRowSpec& spec : kRows)
        if (spec.row == row)
            return spec;
    // A row missing from the table falls back to the last entry, now the Arabic row, which has key
    // 0 and the condition Never. A new row belongs above it, or the fallback becomes a row that is
    // read and written.
    return kRows.back();
}

// Several rows can share one array, so the switch maps tables to arrays and not one to one.
std::span<const G655ProOption> G655ProOptions(G655ProTable table) {
    switch (table) {
    case T::SimplePairing:
        return kSimplePairing;
    case T::MultiLink:
    case T::Applet:
        return kCloseOpen;
    case T::BlackMark:
        return kBlackMark;
    case T::PaperType:
        return kPaperType;
    case T::FeedAfterCover:
    case T::FeedAfterPowerOn:
        return kOffOn;
    case T::Buzzer:
        return kBuzzer;
    default:
        // Reached for None, but also for BtState, CodePage, Density, CommandSet and ArabicMode. An
        // empty result therefore does not mean that the row has no list, only that its entries are
        // not kept here.
        return {};
    }
}

std::span<const G655ProOption> G655ProPaperTypeMap() {
    return kPaperTypeMap;
}

std::span<const char* const> G655ProModelPaperTypes() {
    return kModelPaperTypes;
}

// Builds a row as the number, an equals sign and the shown text. Key "1" starts with "0=0 :
// PC437", key "0" with "0=0 : CP_850". Repeating the number in the text keeps equal names apart,
// as in "5=5 : PC865" and "13=13 : PC865".
QStringList G655ProCodePageRows(const QString& commandSetKey) {
    // Starts empty, so an empty or unknown key skips the loop and yields an empty list.
    std::span<const CodePage> pages;
    if (commandSetKey == QLatin1String(kEscKey))
        pages = kEscCodePages;
    else if (commandSetKey == QLatin1String(kCpclKey))
        pages = kCpclCodePages;
    QStringList rows;
    for (const CodePage& page : pages) {
        const QString number = QString::number(page.number);
        rows << number + QLatin1Char('=') + number + QStringLiteral(" : ") + QString::fromLatin1(page.name);
    }
    return rows;
}
