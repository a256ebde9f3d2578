/*
 * Turns the selected printer model into plain global flags and permission numbers.
 * UpdateModelFtnFlags first runs UpdateFlags, which tests gPrinterModel against comma-separated
 * model lists, then walks kPermissions, where each value is either forced to 1 by a model list or
 * fetched through AskPermission. The globals hold the result of the last run, so gPrinterModel and
 * gMachineCodeModel must be set before that call. InitCapabilityFlags puts the defaults back, and
 * the state-reset callback at the end restores a snapshot and drops a custom permission provider.
 */
#include "CapabilityFlags.h"

#include "CommandsDll.h"
#include "DevNewPrt.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "NumberedKeys.h"
#include "ProgramState.h"

namespace {

constexpr int kNameLenDefault = 31;
// UpdateFlags does not write PrintTextPaperMode, so selecting another model does not by itself
// bring this value back; InitCapabilityFlags does.
constexpr int kPaperModeUnread = 99;

} // namespace

bool UnlockBeforeSet = false;
bool SaveZoneAfterSet = false;
int SaveAckMode = 0;
int SetKeyAckMode = 0;
bool WifiStaDhcpReadOnly = false;
bool WifiStaHasSubMask = false;
bool WifiStaHasGateway = false;
int WifiStaNameLenCustom = 0;
int WifiStaNameLenValue = kNameLenDefault;
bool WifiStaName26 = false;
bool WifiStaName31 = false;
int WifiApNameLenCustom = 0;
int WifiApNameLenValue = kNameLenDefault;
bool WifiApName26 = false;
bool WifiApName31 = false;
bool WifiApPwdMin8 = false;
bool WifiStaPwdMin8 = false;
bool WifiResetByDo = false;
bool ProtocolTypeTwoRows = false;
// The one flag that starts true. UpdateFlags then makes it depend on FtnListParaSetWlg3Lv alone,
// so selecting an unlisted model turns it off.
bool ParaSetWlg3LvFlag = true;
int PrintTextPaperQuery = 0;
int PrintTextPaperQueryOn = 0;
int PrintTextPaperReplyKind = 0;
int PrintTextPaperQueried = 0;
int PrintTextPaperMode = kPaperModeUnread;
bool PrintTextFlagD = false;
int PrintTextStateA = 0;
bool PrintTextStateB = false;
bool PrintTextStateC = false;
int SimplePairingMode = 0;
int PaperTypeListKind = 0;

// Searched for both the subnet mask and the gateway flag, so a model added here gets both at once.
// Names that occur twice change nothing, since only membership counts.
constexpr QLatin1String
    StaAddrModels(",UG155,UG355,UG625,L6,SJ308,SG8,SG8L,,ZW-G655PRO,ZW-R955,W95,TWRC90,ZW-G365,ZW-"
                  "K655,ZW-G6 PRO,L6,WV6 PRO,SJ308,SG8,SG8L,eKSAR G6Pro,KOBRE,");

int Perm_0102010001 = 0;
int Perm_0102020001 = 0;
int Perm_0121000002 = 0;
int Perm_0121000050 = 0;
int Perm_0121000052 = 0;
int Perm_0122000050 = 0;
int Perm_0127000051 = 0;
int Perm_0127000053 = 0;
int Perm_0128000050 = 0;
int Perm_0128000051 = 0;
int Perm_0142020002 = 0;
int Perm_0142031002 = 0;
int Perm_0142031006 = 0;
int Perm_0102090001 = 0;
int Perm_0103130002 = 0;
int Perm_0103160002 = 0;
int Perm_0103230002 = 0;
int Perm_0103250002 = 0;
int Perm_0103510001 = 0;
int Perm_0103510004 = 0;

namespace {

// A permission value, the number the command library knows it by, and the
// model list that forces it to 1 without asking (with, for some, the model
// found by machine code as a second candidate).
struct PermEntry {
    // Kept as text because the leading zero belongs to the ten digits handed to the provider; an
    // integer would lose it.
    const char* number;
    // Points at the global itself, so a loop over the table can reset or fill the values without
    // naming them.
    int* value;
    // Null when no model list can force the value; it is then asked for on every selection.
    const QLatin1String* forcedBy;
    // Matters only when forcedBy is set, because IsForced returns before reading it otherwise.
    bool machineCodeModelToo;
};

// In the order the command library is asked.
const PermEntry kPermissions[] = {
    {"0102010001", &Perm_0102010001, nullptr, false},
    {"0102020001", &Perm_0102020001, nullptr, false},
    {"0121000002", &Perm_0121000002, nullptr, false},
    {"0121000050", &Perm_0121000050, nullptr, false},
    {"0121000052", &Perm_0121000052, nullptr, false},
    {"0122000050", &Perm_0122000050, nullptr, false},
    {"0127000051", &Perm_0127000051, nullptr, false},
    {"0127000053", &Perm_0127000053, nullptr, false},
    {"0128000050", &Perm_0128000050, nullptr, false},
    {"0128000051", &Perm_0128000051, nullptr, false},
    {"0142020002", &Perm_0142020002, &FtnListCodePageSettable, false},
    {"0142031002", &Perm_0142031002, nullptr, false},
    {"0142031006", &Perm_0142031006, nullptr, false},
    {"0102090001", &Perm_0102090001, nullptr, false},
    {"0103130002", &Perm_0103130002, nullptr, false},
    {"0103160002", &Perm_0103160002, &FtnListWifiStaAuthSettable, true},
    {"0103230002", &Perm_0103230002, nullptr, false},
    {"0103250002", &Perm_0103250002, &FtnListWifiApAuthSettable, true},
    {"0103510001", &Perm_0103510001, nullptr, false},
    {"0103510004", &Perm_0103510004, nullptr, false},
};

// A function-local static is built on first use, so the provider can be set or asked even while
// other files' globals are still being initialised.
PermissionProvider& provider() {
    static PermissionProvider value;
    return value;
}

// An empty std::function tests false, which is how a null provider falls back to the command
// library. The provider is looked up on each call, so a replacement takes effect from the next
// question on; values already stored stay as they are.
int AskPermission(const QString& number) {
    return provider() ? provider()(number) : CmdsGetPermissionByNo(number);
}

bool Listed(const QString& list) {
    return InCommaList(gPrinterModel, list);
}

// value when the model is in list, else 0.
int ValueIfListed(int value, const QString& list) {
    return Listed(list) ? value : 0;
}

// Either candidate is enough: for 0103160002 and 0103250002 a match of gMachineCodeModel forces
// the value even when the first test fails. The other rows with a list rely on
// IsFeatureModelListed alone.
bool IsForced(const PermEntry& entry) {
    if (!entry.forcedBy)
        return false;
    return IsFeatureModelListed(*entry.forcedBy) ||
           (entry.machineCodeModelToo && IsInCommaList(gMachineCodeModel, *entry.forcedBy));
}

// Assigns rather than accumulates, so nothing set for the previous model lingers in the fields
// written here. WifiStaNameLenValue, WifiApNameLenValue, PrintTextPaperQueried,
// PrintTextPaperMode, PrintTextStateB and PrintTextStateC are left alone and carry over.
void UpdateFlags() {
    UnlockBeforeSet = Listed(FtnListUnlockBeforeSet);
    SaveZoneAfterSet = Listed(FtnListSaveZoneAfterSet);
    SaveAckMode = ValueIfListed(2, FtnListSaveAck);
    SetKeyAckMode = ValueIfListed(2, FtnListSetKeyAck);
    WifiStaDhcpReadOnly = Listed(FtnListWifiStaDhcpReadOnly);
    // The fixed address-block list is consulted only for models outside the
    // flag's own list.
    WifiStaHasSubMask = Listed(FtnListWifiStaSubMask) || InCommaList(gPrinterModel, StaAddrModels);
    WifiStaHasGateway = Listed(FtnListWifiStaGateway) || InCommaList(gPrinterModel, StaAddrModels);
    // Only the custom marker is cleared; the length beside it keeps its number, so a value of 20
    // stored earlier is still 20 after this.
    WifiStaNameLenCustom = 0;
    WifiStaName26 = Listed(FtnListWifiStaName26);
    WifiStaName31 = Listed(FtnListWifiStaName31);
    WifiApNameLenCustom = 0;
    WifiApName26 = Listed(FtnListWifiApName26);
    WifiApName31 = Listed(FtnListWifiApName31);
    WifiApPwdMin8 = Listed(FtnListWifiApPwdMin8);
    WifiStaPwdMin8 = Listed(FtnListWifiStaPwdMin8);
    WifiResetByDo = Listed(FtnListWifiResetByDo);
    ProtocolTypeTwoRows = Listed(FtnListProtocolTypeTwoRows);
    ParaSetWlg3LvFlag = Listed(FtnListParaSetWlg3Lv);
    PrintTextPaperQuery = ValueIfListed(2, FtnListPrintTextPaperQuery);
    PrintTextPaperQueryOn = ValueIfListed(1, FtnListPrintTextPaperQueryOn);
    // The first list that holds the model wins: one named in both the kind 1 and kind 3 lists gets
    // 1, and one in none gets 0.
    PrintTextPaperReplyKind = Listed(FtnListPaperReplyKind1)   ? 1
                              : Listed(FtnListPaperReplyKind2) ? 2
                              : Listed(FtnListPaperReplyKind3) ? 3
                                                               : 0;
    PrintTextFlagD = Listed(FtnListPrintTextFlagD);
    PrintTextStateA = ValueIfListed(3, FtnListPrintTextStateA);
    SimplePairingMode = ValueIfListed(2, FtnListSimplePairing);
    // Kind 2 is tested before kind 1, so a model in both lists gets 2, the opposite preference to
    // the reply kind above.
    PaperTypeListKind = Listed(FtnListPaperTypeKind2) ? 2 : Listed(FtnListPaperTypeKind1) ? 1 : 0;
}

} // namespace

// Reads the mode at call time, so the answer follows the latest selection. UpdateFlags stores only
// 0 or 2 there, and anything but 2 means no acknowledgement.
KeyAckRule ModelSetKeyAck() {
    return SetKeyAckMode == 2 ? KeyAckRule::afterFrame() : KeyAckRule::none();
}

void InitCapabilityFlags() {
    UnlockBeforeSet = SaveZoneAfterSet = false;
    SaveAckMode = SetKeyAckMode = 0;
    WifiStaDhcpReadOnly = WifiStaHasSubMask = WifiStaHasGateway = false;
    WifiStaNameLenCustom = WifiApNameLenCustom = 0;
    WifiStaNameLenValue = WifiApNameLenValue = kNameLenDefault;
    WifiStaName26 = WifiStaName31 = WifiApName26 = WifiApName31 = false;
    WifiApPwdMin8 = WifiStaPwdMin8 = WifiResetByDo = ProtocolTypeTwoRows = false;
    ParaSetWlg3LvFlag = true;
    PrintTextPaperQuery = PrintTextPaperQueryOn = PrintTextPaperReplyKind = PrintTextPaperQueried = 0;
    PrintTextPaperMode = kPaperModeUnread;
    PrintTextFlagD = PrintTextStateB = PrintTextStateC = false;
    PrintTextStateA = SimplePairingMode = PaperTypeListKind = 0;
    // Going through the table means a new row is zeroed here and filled in UpdateModelFtnFlags
    // without further edits; the snapshot list below still has to name its global.
    for (const PermEntry& entry : kPermissions)
        *entry.value = 0;
}

void UpdateModelFtnFlags() {
    UpdateFlags();
    // A forced entry skips the provider altogether, so it becomes 1 even where the provider would
    // answer 0. Other answers are stored unchanged and need not be 0 or 1.
    for (const PermEntry& entry : kPermissions)
        *entry.value = IsForced(entry) ? 1 : AskPermission(QLatin1String(entry.number));
}

void SetPermissionProvider(PermissionProvider value) {
    provider() = std::move(value);
}

// The hooks read the globals when called rather than copying them now, so one installation before
// the first selection is enough and later selections show through.
void InstallDeviceFeatureHooks() {
    gDeviceFeatureHooks.WifiResetByDo = [] { return WifiResetByDo; };
    gDeviceFeatureHooks.Perm_0102090001 = [] { return Perm_0102090001; };
}

namespace {
// The constant exists for its initialiser, which registers the callback while the program loads.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Catalogue, [] {
    // Being a local static, the snapshot is taken once, on the callback's first run, and later
    // runs reuse it. A global missing from this list is not put back by a reset.
    static const platform::StateSnapshot snapshot = platform::StateSnapshot().addAll(
        UnlockBeforeSet, SaveZoneAfterSet, SaveAckMode, SetKeyAckMode, WifiStaDhcpReadOnly, WifiStaHasSubMask,
        WifiStaHasGateway, WifiStaNameLenCustom, WifiStaNameLenValue, WifiStaName26, WifiStaName31,
        WifiApNameLenCustom, WifiApNameLenValue, WifiApName26, WifiApName31, WifiApPwdMin8, WifiStaPwdMin8,
        WifiResetByDo, ProtocolTypeTwoRows, ParaSetWlg3LvFlag, PrintTextPaperQuery, PrintTextPaperQueryOn,
        PrintTextPaperReplyKind, PrintTextPaperQueried, PrintTextPaperMode, PrintTextFlagD, PrintTextStateA,
        PrintTextStateB, PrintTextStateC, SimplePairingMode, PaperTypeListKind, Perm_0102010001,
        Perm_0102020001, Perm_0121000002, Perm_0121000050, Perm_0121000052, Perm_0122000050, Perm_0127000051,
        Perm_0127000053, Perm_0128000050, Perm_0128000051, Perm_0142020002, Perm_0142031002, Perm_0142031006,
        Perm_0102090001, Perm_0103130002, Perm_0103160002, Perm_0103230002, Perm_0103250002, Perm_0103510001,
        Perm_0103510004);
    snapshot.restore();
    // The provider is not part of the snapshot, so it is cleared separately, which brings the
    // command library back.
    SetPermissionProvider({});
});
} // namespace
