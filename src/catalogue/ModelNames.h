#pragma once
// Printer model names, hardware-variant names, USB identifiers and the
// expected machine codes of the ZW-R955 family. Every other unit asks these
// getters instead of spelling a model name itself. Names compare exactly:
// case and blanks count.
#include <QString>
#include <array>

// Tags of the hardware-variant names (32 hexadecimal digits each). They are
// fixed for a build: set them with compile definitions for the hardware you
// ship; unknown tags stay empty.
#ifndef ZORV_TAG_ZW_R955_MACHINECODE2
#define ZORV_TAG_ZW_R955_MACHINECODE2 ""
#endif
#ifndef ZORV_TAG_F7
#define ZORV_TAG_F7 ""
#endif
#ifndef ZORV_TAG_F7BT_01
#define ZORV_TAG_F7BT_01 ""
#endif
#ifndef ZORV_TAG_ZW_G625
#define ZORV_TAG_ZW_G625 ""
#endif

#define ZORV_PRTNAME(getter, text)                                                                           \
    inline QString getter() {                                                                                \
        return QStringLiteral(text);                                                                         \
    }

// Model-name texts, one literal per name, so that the built-in model lists
// can be joined from them at compile time.
#define ZN_ZW_G655PRO "ZW-G655PRO"
#define ZN_UG155 "UG155"
#define ZN_Q68R "Q68R"
#define ZN_Q68 "Q68"
#define ZN_Q98C "Q98C"
#define ZN_NB952 "NB952"
#define ZN_Q68BT "Q68BT"
#define ZN_KV355B "KV355B"
#define ZN_NB635 "NB635"
#define ZN_NX93 "NX93"
#define ZN_WRGN_558 "WRGN-558"
#define ZN_LX25_01_ "LX25(01)"
#define ZN_ZK655 "ZK655"
#define ZN_GV_GF885 "GV-GF885"
#define ZN_EZ_3 "EZ-3"
#define ZN_Q98 "Q98"
#define ZN_YM981 "YM981"
#define ZN_YM981BT "YM981BT"
#define ZN_GV_GJ885D "GV-GJ885D"
#define ZN_GV_GJ885X "GV-GJ885X"
#define ZN_QX_Q98BT "QX-Q98BT"
#define ZN_YM981HD "YM981HD"
#define ZN_QX_Q98 "QX-Q98"
#define ZN_CORVISTAN_98S "CORVISTAN 98S"
#define ZN_Q98BT "Q98BT"
#define ZN_NB952BT "NB952BT"
#define ZN_NV98BT "NV98BT"
#define ZN_NV98 "NV98"
#define ZN_NB985 "NB985"
#define ZN_F93 "F93"
#define ZN_GV_GJ885 "GV-GJ885"
#define ZN_F93P "F93P"
#define ZN_S93S "S93S"
#define ZN_Y65S "Y65S"
#define ZN_Mureko_G93 "Mureko G93"
#define ZN_NB932 "NB932"
#define ZN_J68 "J68"
#define ZN_NB935 "NB935"
#define ZN_WR68Q "WR68Q"
#define ZN_ZW_R655S "ZW-R655S"
#define ZN_ZW_R625S "ZW-R625S"
#define ZN_ZW_R655Q "ZW-R655Q"
#define ZN_eKSAR_6 "eKSAR 6"
#define ZN_ZW_D6 "ZW-D6"
#define ZN_ZW_R655 "ZW-R655"
#define ZN_eKSAR_6_OLD_ "eKSAR 6(OLD)"
#define ZN_ZW_G625 "ZW-G625"
#define ZN_ZK855 "ZK855"
#define ZN_eG111 "eG111"
#define ZN_Mesk11s "Mesk11s"
#define ZN_J90S "J90S"
#define ZN_ZW_G365 "ZW-G365"
#define ZN_ZW_K655 "ZW-K655"
#define ZN_ZW_R955 "ZW-R955"
#define ZN_ZW_G6 "ZW-G6"
#define ZN_ZW_G655 "ZW-G655"
#define ZN_PZ_WL605 "PZ-WL605"
#define ZN_PZ_WL305 "PZ-WL305"
#define ZN_U60 "U60"
#define ZN_XLD15 "XLD15"
#define ZN_NB685 "NB685"
#define ZN_F7 "F7"
#define ZN_F7_01_ "F7(01)"
#define ZN_Karvel_F7 "Karvel F7"
#define ZN_F7_Z_ "F7(Z)"
#define ZN_LX25_02_ "LX25(02)"
#define ZN_LX25 "LX25"
#define ZN_F7BT "F7BT"

// PrtName_<model>: every getter of one name returns the same text.
ZORV_PRTNAME(PrtName_ZW_G655PRO, ZN_ZW_G655PRO)
ZORV_PRTNAME(PrtName_ZW_G655PRO_2, ZN_ZW_G655PRO)
ZORV_PRTNAME(PrtName_UG155, ZN_UG155)
ZORV_PRTNAME(PrtName_Q68R, ZN_Q68R)
ZORV_PRTNAME(PrtName_Q68, ZN_Q68)
ZORV_PRTNAME(PrtName_Q68_2, ZN_Q68)
ZORV_PRTNAME(PrtName_Q98C, ZN_Q98C)
ZORV_PRTNAME(PrtName_Q98C_2, ZN_Q98C)
ZORV_PRTNAME(PrtName_NB952, ZN_NB952)
ZORV_PRTNAME(PrtName_Q68BT, ZN_Q68BT)
ZORV_PRTNAME(PrtName_Q68BT_2, ZN_Q68BT)
ZORV_PRTNAME(PrtName_KV355B, ZN_KV355B)
ZORV_PRTNAME(PrtName_NB635, ZN_NB635)
ZORV_PRTNAME(PrtName_NB635_2, ZN_NB635)
ZORV_PRTNAME(PrtName_NX93, ZN_NX93)
ZORV_PRTNAME(PrtName_WRGN_558, ZN_WRGN_558)
ZORV_PRTNAME(PrtName_LX25_01_, ZN_LX25_01_)
ZORV_PRTNAME(PrtName_ZK655, ZN_ZK655)
ZORV_PRTNAME(PrtName_ZK655_2, ZN_ZK655)
ZORV_PRTNAME(PrtName_GV_GF885, ZN_GV_GF885)
ZORV_PRTNAME(PrtName_EZ_3, ZN_EZ_3)
ZORV_PRTNAME(PrtName_EZ_3_2, ZN_EZ_3)
ZORV_PRTNAME(PrtName_Q98, ZN_Q98)
ZORV_PRTNAME(PrtName_Q98_2, ZN_Q98)
ZORV_PRTNAME(PrtName_YM981, ZN_YM981)
ZORV_PRTNAME(PrtName_YM981_2, ZN_YM981)
ZORV_PRTNAME(PrtName_YM981BT, ZN_YM981BT)
ZORV_PRTNAME(PrtName_YM981BT_2, ZN_YM981BT)
ZORV_PRTNAME(PrtName_GV_GJ885D, ZN_GV_GJ885D)
ZORV_PRTNAME(PrtName_GV_GJ885D_2, ZN_GV_GJ885D)
ZORV_PRTNAME(PrtName_GV_GJ885D_3, ZN_GV_GJ885D)
ZORV_PRTNAME(PrtName_GV_GJ885D_4, ZN_GV_GJ885D)
ZORV_PRTNAME(PrtName_GV_GJ885X, ZN_GV_GJ885X)
ZORV_PRTNAME(PrtName_GV_GJ885X_2, ZN_GV_GJ885X)
ZORV_PRTNAME(PrtName_GV_GJ885X_3, ZN_GV_GJ885X)
ZORV_PRTNAME(PrtName_QX_Q98BT, ZN_QX_Q98BT)
ZORV_PRTNAME(PrtName_QX_Q98BT_2, ZN_QX_Q98BT)
ZORV_PRTNAME(PrtName_YM981HD, ZN_YM981HD)
ZORV_PRTNAME(PrtName_QX_Q98, ZN_QX_Q98)
ZORV_PRTNAME(PrtName_QX_Q98_2, ZN_QX_Q98)
ZORV_PRTNAME(PrtName_CORVISTAN_98S, ZN_CORVISTAN_98S)
ZORV_PRTNAME(PrtName_Q98BT, ZN_Q98BT)
ZORV_PRTNAME(PrtName_Q98BT_2, ZN_Q98BT)
ZORV_PRTNAME(PrtName_NB952BT, ZN_NB952BT)
ZORV_PRTNAME(PrtName_NV98BT, ZN_NV98BT)
ZORV_PRTNAME(PrtName_NV98BT_2, ZN_NV98BT)
ZORV_PRTNAME(PrtName_NV98, ZN_NV98)
ZORV_PRTNAME(PrtName_NV98_2, ZN_NV98)
ZORV_PRTNAME(PrtName_NB985, ZN_NB985)
ZORV_PRTNAME(PrtName_NB985_2, ZN_NB985)
ZORV_PRTNAME(PrtName_NB985_3, ZN_NB985)
ZORV_PRTNAME(PrtName_F93, ZN_F93)
ZORV_PRTNAME(PrtName_GV_GJ885, ZN_GV_GJ885)
ZORV_PRTNAME(PrtName_F93P, ZN_F93P)
ZORV_PRTNAME(PrtName_S93S, ZN_S93S)
ZORV_PRTNAME(PrtName_Y65S, ZN_Y65S)
ZORV_PRTNAME(PrtName_Mureko_G93, ZN_Mureko_G93)
ZORV_PRTNAME(PrtName_NB932, ZN_NB932)
ZORV_PRTNAME(PrtName_J68, ZN_J68)
ZORV_PRTNAME(PrtName_NB935, ZN_NB935)
ZORV_PRTNAME(PrtName_WR68Q, ZN_WR68Q)
ZORV_PRTNAME(PrtName_ZW_R655S, ZN_ZW_R655S)
ZORV_PRTNAME(PrtName_ZW_R655S_2, ZN_ZW_R655S)
ZORV_PRTNAME(PrtName_ZW_R625S, ZN_ZW_R625S)
ZORV_PRTNAME(PrtName_ZW_R655Q, ZN_ZW_R655Q)
ZORV_PRTNAME(PrtName_ZW_R655Q_2, ZN_ZW_R655Q)
ZORV_PRTNAME(PrtName_eKSAR_6, ZN_eKSAR_6)
ZORV_PRTNAME(PrtName_ZW_D6, ZN_ZW_D6)
ZORV_PRTNAME(PrtName_ZW_R655, ZN_ZW_R655)
ZORV_PRTNAME(PrtName_ZW_R655_2, ZN_ZW_R655)
ZORV_PRTNAME(PrtName_eKSAR_6_OLD_, ZN_eKSAR_6_OLD_)
ZORV_PRTNAME(PrtName_ZW_G625, ZN_ZW_G625)
ZORV_PRTNAME(PrtName_ZW_G625_2, ZN_ZW_G625)
ZORV_PRTNAME(PrtName_ZK855, ZN_ZK855)
ZORV_PRTNAME(PrtName_ZK855_2, ZN_ZK855)
ZORV_PRTNAME(PrtName_eG111, ZN_eG111)
ZORV_PRTNAME(PrtName_Mesk11s, ZN_Mesk11s)
ZORV_PRTNAME(PrtName_J90S, ZN_J90S)
ZORV_PRTNAME(PrtName_J90S_2, ZN_J90S)
ZORV_PRTNAME(PrtName_ZW_G365, ZN_ZW_G365)
ZORV_PRTNAME(PrtName_ZW_G365_2, ZN_ZW_G365)
ZORV_PRTNAME(PrtName_ZW_K655, ZN_ZW_K655)
ZORV_PRTNAME(PrtName_ZW_R955, ZN_ZW_R955)
ZORV_PRTNAME(PrtName_ZW_G6, ZN_ZW_G6)
ZORV_PRTNAME(PrtName_ZW_G655, ZN_ZW_G655)
ZORV_PRTNAME(PrtName_ZW_G655_2, ZN_ZW_G655)
ZORV_PRTNAME(PrtName_PZ_WL605, ZN_PZ_WL605)
ZORV_PRTNAME(PrtName_PZ_WL305, ZN_PZ_WL305)
ZORV_PRTNAME(PrtName_U60, ZN_U60)
ZORV_PRTNAME(PrtName_XLD15, ZN_XLD15)
ZORV_PRTNAME(PrtName_NB685, ZN_NB685)
ZORV_PRTNAME(PrtName_F7, ZN_F7)
ZORV_PRTNAME(PrtName_F7_2, ZN_F7)
ZORV_PRTNAME(PrtName_F7_3, ZN_F7)
ZORV_PRTNAME(PrtName_F7_01_, ZN_F7_01_)
ZORV_PRTNAME(PrtName_F7_01__2, ZN_F7_01_)
ZORV_PRTNAME(PrtName_Karvel_F7, ZN_Karvel_F7)
ZORV_PRTNAME(PrtName_Karvel_F7_2, ZN_Karvel_F7)
ZORV_PRTNAME(PrtName_F7_Z_, ZN_F7_Z_)
ZORV_PRTNAME(PrtName_LX25_02_, ZN_LX25_02_)
ZORV_PRTNAME(PrtName_LX25, ZN_LX25)
ZORV_PRTNAME(PrtName_LX25_2, ZN_LX25)
ZORV_PRTNAME(PrtName_F7BT, ZN_F7BT)
ZORV_PRTNAME(PrtName_F7BT_2, ZN_F7BT)

// Hardware-variant names: model names that carry the tag of one variant.
#define ZN_ZW_R955_MachineCode2 "ZW-R955__MachineCode2_" ZORV_TAG_ZW_R955_MACHINECODE2
#define ZN_F7_TagVariant "F7(" ZORV_TAG_F7 ")"
#define ZN_F7BT_01_TagVariant "F7BT(01)(" ZORV_TAG_F7BT_01 ")"
#define ZN_ZW_G625_TagVariant ZORV_TAG_ZW_G625 "_Z_W_G625"

ZORV_PRTNAME(PrtName_ZW_R955_MachineCode2, ZN_ZW_R955_MachineCode2)
ZORV_PRTNAME(PrtName_F7_TagVariant, ZN_F7_TagVariant)
ZORV_PRTNAME(PrtName_F7_TagVariant_2, ZN_F7_TagVariant)
ZORV_PRTNAME(PrtName_F7BT_01_TagVariant, ZN_F7BT_01_TagVariant)
ZORV_PRTNAME(PrtName_F7BT_01_TagVariant_2, ZN_F7BT_01_TagVariant)
ZORV_PRTNAME(PrtName_ZW_G625_TagVariant, ZN_ZW_G625_TagVariant)
ZORV_PRTNAME(PrtName_ZW_G625_TagVariant_2, ZN_ZW_G625_TagVariant)

// Models that a port library's printer object is made for when the window
// does not use the selected printer's own: the command console (ESC/POS), the
// test text and the connection test of a new printer entry.
ZORV_PRTNAME(PrtName_GL152, "GL152")
ZORV_PRTNAME(PrtName_GL158, "GL158")

#undef ZORV_PRTNAME

// The USB identifiers ("VID_xxxx&PID_xxxx", upper-case hexadecimal) of ids 1
// to 4 and the three expected machine codes of the ZW-R955 family. They are
// configuration: empty until known. An empty identifier is found in no device
// path; with no machine code configured every code is accepted.
struct ModelIdConfig {
    std::array<QString, 4> usbIds;
    std::array<QString, 3> r955MachineCodes;
};
// The configuration starts from the compile definitions ZORV_USB_ID_1..4 and
// ZORV_R955_MACHINE_CODE_A..C (empty when not defined).
const ModelIdConfig& GetModelIdConfig();
void SetModelIdConfig(const ModelIdConfig& config);

QString R955MachineCodeA();
QString R955MachineCodeB();
QString R955MachineCodeC();
// True when code equals one of the configured values, when code is empty, or
// when no value is configured. The caller trims the code first.
bool IsR955MachineCode(const QString& code);

// The identifier with the number id (1 to 4); empty for any other number.
QString UsbIdText(int id);
// True when the identifier occurs anywhere in the device path (exact,
// case-sensitive); false for an unknown or unconfigured id.
bool IsUsbIdInPath(int id, const QString& devicePath);

// NX93, WRGN-558 and LX25(01) are driven as F93: returns true with result
// "F93" for them, otherwise false with result = name.
bool MapToF93Alias(const QString& name, QString& result);
