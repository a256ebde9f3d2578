#pragma once
// What the windows need to know about the selected printer model, as plain
// globals: capability flags from the built-in model lists and permission
// values from the command library. Defaults hold until the first printer
// selection; UpdateModelFtnFlags recomputes them on every selection.
#include <QString>
#include <functional>

struct KeyAckRule;

// ---- CapabilityFlags ----
extern bool UnlockBeforeSet;
extern bool SaveZoneAfterSet;
extern int SaveAckMode;   // 2: read the 1-byte save acknowledgement
extern int SetKeyAckMode; // 2: read the 3-byte setkey acknowledgement
// How the model acknowledges a setkey: those that send an acknowledgement
// after the frame have it read and judged; the others send none.
KeyAckRule ModelSetKeyAck();
extern bool WifiStaDhcpReadOnly;
extern bool WifiStaHasSubMask;
extern bool WifiStaHasGateway;
extern int WifiStaNameLenCustom; // reset to 0 on every selection; Wi-Fi windows set it
extern int WifiStaNameLenValue;  // kept across selections
extern bool WifiStaName26;
extern bool WifiStaName31;
extern int WifiApNameLenCustom;
extern int WifiApNameLenValue;
extern bool WifiApName26;
extern bool WifiApName31;
extern bool WifiApPwdMin8;
extern bool WifiStaPwdMin8;
extern bool WifiResetByDo;
extern bool ProtocolTypeTwoRows;
extern bool ParaSetWlg3LvFlag;
extern int PrintTextPaperQuery;
extern int PrintTextPaperQueryOn;
extern int PrintTextPaperReplyKind;
extern int PrintTextPaperQueried; // the test-text dialog's own state
extern int PrintTextPaperMode;    // 99 until the test-text dialog reads it
extern bool PrintTextFlagD;
extern int PrintTextStateA;
extern bool PrintTextStateB;
extern bool PrintTextStateC;
extern int SimplePairingMode;
extern int PaperTypeListKind;

// Models whose Wi-Fi station address block has subnet mask and gateway,
// beyond the two lists that say so.
extern const QLatin1String StaAddrModels;

// ---- PermValues: the command library's answer per permission number ----
extern int Perm_0102010001;
extern int Perm_0102020001;
extern int Perm_0121000002;
extern int Perm_0121000050;
extern int Perm_0121000052;
extern int Perm_0122000050;
extern int Perm_0127000051;
extern int Perm_0127000053;
extern int Perm_0128000050;
extern int Perm_0128000051;
extern int Perm_0142020002;
extern int Perm_0142031002;
extern int Perm_0142031006;
extern int Perm_0102090001;
extern int Perm_0103130002;
extern int Perm_0103160002;
extern int Perm_0103230002;
extern int Perm_0103250002;
extern int Perm_0103510001;
extern int Perm_0103510004;

// Sets every flag and value to its default (the load-time state).
void InitCapabilityFlags();

// Recomputes the flags from gPrinterModel and the permission values from the
// permission provider (ten-digit number text -> value), in the table's order;
// a value that a model list forces to 1 is not asked for.
void UpdateModelFtnFlags();

// The permission provider; by default the command library. A null provider
// restores the default.
using PermissionProvider = std::function<int(const QString& number)>;
void SetPermissionProvider(PermissionProvider provider);

// Lets the device object read WifiResetByDo and Perm_0102090001.
void InstallDeviceFeatureHooks();
