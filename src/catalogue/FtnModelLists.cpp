// Generated once from the feature tables; edit a list here to change which
// models have a feature. Names that have a model-name constant are written
// through it (ModelNames.h); the others are literal.
#include "FtnModelLists.h"

#include "ModelNames.h"
#include "ProgramState.h"

// The three model groups that recur in the lists, as literal pieces.
#define ZG_ZW_R955 "," ZN_ZW_R955 ",ZW-R955,R955,TWRC90,W95,"
// Holds, for each printer feature, a comma-delimited string of model names, and gives the strings
// out both as constants and as tables that pair a list's name with its content. The strings are
// joined from literals at compile time, so they need no set-up call. The one list filled at run
// time is FtnListRfidSet: AddToolTypeFtnModels sets it to a fixed name or to what FtnIniReader
// returns, so the reader and FtnIniPath must be in place before it is called for "Label". Those
// three variables are the only changeable state here, and the registration at the end lets a state
// reset put them back.
#define ZG_ZW_G655PRO "," ZN_ZW_G655PRO ",ZW-G6 PRO,KOBRE,eKSAR G6Pro,WV6 PRO,"
// Each group piece brings its own leading and trailing comma, so it can stand alone as a list.
// Next to another piece or a "," it leaves two commas in a row: ZG_ZW_R955 "," ZN_ZW_G365 ","
// reads "...,W95,," and then the G365 name. A real name keeps a comma on both sides, so a search
// for it with its commas is not disturbed, but a search for an empty name, ",,", finds a match
// there. The ZN_ names have to remain macros for string literals, because only adjacent literals
// are joined this way.
#define ZG_ZW_R655                                                                                           \
    "," ZN_ZW_R655S "," ZN_ZW_G625_TagVariant "," ZN_ZW_R655Q "," ZN_ZW_G625                                 \
    ",K6PLUS,ZW-R655E,TWR6,ZW-R615E,ZW-R655ES,TWRK60,TWRK6,TWRK,NLF-25M,GAVRO,ZW-R622E,ZW-R611E,ZW-R655U,"   \
    "ZW-R355U,Q8,UL-L15-A2,ZW-R655E-D1,"

// A QLatin1String is just a pointer and a length over the literal, which lives as long as the
// program, so the lists can be copied and passed around freely. Being constexpr, they are ready
// before the start-up code of other source files runs. FtnListRfidSet is a separate list with a
// similar name, and that one is a QString filled at run time.
constexpr QLatin1String FtnListRfidSetG365("," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListLabelAutoLearn("," ZN_ZW_G365 "," ZN_ZW_G625 ",");
constexpr QLatin1String FtnListPrintTextHidden("," ZN_ZW_G625 ",");
// This is ZG_ZW_R655 without ZN_ZW_R655Q and ZN_ZW_G625, which is why it is spelled out and does
// not use the macro. ZN_ZW_G625_TagVariant does belong here, so the variant and the plain G625
// must not be treated as one name. A model added to the macro does not reach this list by itself.
constexpr QLatin1String
    FtnListParaSetR655S("," ZN_ZW_R655S "," ZN_ZW_G625_TagVariant
                        ",K6PLUS,ZW-R655E,TWR6,ZW-R615E,ZW-R655ES,TWRK60,TWRK6,TWRK,NLF-25M,GAVRO,ZW-R622E,"
                        "ZW-R611E,ZW-R655U,ZW-R355U,Q8,UL-L15-A2,ZW-R655E-D1,");
constexpr QLatin1String FtnListMainParaDebug(ZG_ZW_R655);
// The junction after the group gives "WV6 PRO,,ZW-R655ES". Only two names of the R655 group are
// wanted, so they are added as literals and not through ZG_ZW_R655.
constexpr QLatin1String FtnListSelfTestSpecial(ZG_ZW_G655PRO ",ZW-R655ES,TWRK60,");
constexpr QLatin1String FtnListSelfTestByDevice(ZG_ZW_R955 "," ZN_ZW_G365 ",");
// The same group stands in this list and the next two. They are kept as separate constants so that
// one can be changed without moving the others; a model that should have all three needs an edit
// in each, or in the group macro.
constexpr QLatin1String FtnListMachineCode(ZG_ZW_R955);
constexpr QLatin1String FtnListMachineCodeA(ZG_ZW_R955);
constexpr QLatin1String FtnListMachineCodeB(ZG_ZW_R955);
constexpr QLatin1String FtnListCountTo9("," ZN_ZW_G365 ",");
// Covers the one model of FtnListCountTo9 as well as the R955 group, so a model found there is
// found here too. A caller that asks both lists gets two positive answers for the G365.
constexpr QLatin1String FtnListCountShift(ZG_ZW_R955 "," ZN_ZW_G365 ",");
// From here to FtnListRowHeight the lists are the bare R955 group. A change to ZG_ZW_R955
// therefore changes all four at once, along with the other lists built from that macro.
constexpr QLatin1String FtnListEnableSwap(ZG_ZW_R955);
constexpr QLatin1String FtnListPrintableHeight(ZG_ZW_R955);
constexpr QLatin1String FtnListCpclRowStep(ZG_ZW_R955);
constexpr QLatin1String FtnListRowHeight(ZG_ZW_R955);
constexpr QLatin1String FtnListWifiApAuthShort("," ZN_ZW_G365 ",");
// ZW-R655U, ZW-R355U and Q8 are in this list and in FtnListCodePageC as well, so A and C do not
// exclude each other. Where a caller tests both, the order of its tests decides which answer such
// a model gets.
constexpr QLatin1String FtnListCodePageA("," ZN_ZW_R655Q "," ZN_ZW_G625 ",ZW-R655U,ZW-R355U,Q8,");
constexpr QLatin1String FtnListCodePageB(ZG_ZW_R955);
// Holds the names of FtnListParaSetR655S except ZN_ZW_G625_TagVariant.
// FtnListParaR655SCodePagePermitted has the same set of names in another order, so compare the two
// before changing either.
constexpr QLatin1String
    FtnListCodePageC("," ZN_ZW_R655S ",K6PLUS,ZW-R655E,TWR6,ZW-R615E,ZW-R655ES,TWRK60,TWRK6,TWRK,NLF-25M,"
                     "GAVRO,ZW-R622E,ZW-R611E,ZW-R655U,ZW-R355U,Q8,UL-L15-A2,ZW-R655E-D1,");
// A superset of the rule lists that follow: a model named in FtnListUsbIdRule1 to 7, in an
// FtnListIdRule list or in an LX25Extra list is named here too. Keep that relation when a model is
// added to a rule. The reverse does not hold, since M9, Q96 and ZN_GV_GJ885X, for example, are
// here but in none of those lists.
constexpr QLatin1String FtnListUsbIdCheck("," ZN_eKSAR_6 "," ZN_Q98 "," ZN_F7 "," ZN_LX25 "," ZN_Karvel_F7
                                          "," ZN_F7BT "," ZN_Q98BT
                                          ",Q96BT,M9,NB925BT,GV-WJ885D,Q96," ZN_QX_Q98 "," ZN_QX_Q98BT
                                          "," ZN_NB985 "," ZN_NV98 "," ZN_NV98BT "," ZN_GV_GJ885D
                                          "," ZN_GV_GJ885X ",ZY-875,NX96,XGW85,NX96W,NB905W,NB905,");
// Rules 1 and 2 go together for one model, 3 and 4 for a group of seven names, and 5, 6 and 7 for
// the F7. The lists within such a set have equal content, so a model that joins one of them and
// not its partner gets only part of the rules.
constexpr QLatin1String FtnListUsbIdRule1("," ZN_eKSAR_6 ",");
constexpr QLatin1String FtnListUsbIdRule2("," ZN_eKSAR_6 ",");
constexpr QLatin1String FtnListUsbIdRule3("," ZN_Q98 ",ZY-875,NX96,XGW85,NX96W,NB905W,NB905,");
constexpr QLatin1String FtnListUsbIdRule4("," ZN_Q98 ",ZY-875,NX96,XGW85,NX96W,NB905W,NB905,");
constexpr QLatin1String FtnListUsbIdRule5("," ZN_F7 ",");
constexpr QLatin1String FtnListUsbIdRule6("," ZN_F7 ",");
constexpr QLatin1String FtnListUsbIdRule7("," ZN_F7 ",");
// From here on each model has a pair of lists of its own, rule 1 and rule 2, with the model in the
// constant's name. To give another model the same rules, add its name to both lists of the pair.
constexpr QLatin1String FtnListIdRule1_LX25("," ZN_LX25 ",");
constexpr QLatin1String FtnListIdRule2_LX25("," ZN_LX25 ",");
constexpr QLatin1String FtnListIdRule1_Karvel_F7("," ZN_Karvel_F7 ",");
constexpr QLatin1String FtnListIdRule2_Karvel_F7("," ZN_Karvel_F7 ",");
constexpr QLatin1String FtnListIdRule1_F7BT("," ZN_F7BT ",");
constexpr QLatin1String FtnListIdRule2_F7BT("," ZN_F7BT ",");
constexpr QLatin1String FtnListIdRule1_QX_Q98BT("," ZN_QX_Q98BT ",");
constexpr QLatin1String FtnListIdRule2_QX_Q98BT("," ZN_QX_Q98BT ",");
constexpr QLatin1String FtnListIdRule1_QX_Q98("," ZN_QX_Q98 ",");
constexpr QLatin1String FtnListIdRule2_QX_Q98("," ZN_QX_Q98 ",");
constexpr QLatin1String FtnListIdRule1_NB985("," ZN_NB985 ",");
constexpr QLatin1String FtnListIdRule2_NB985("," ZN_NB985 ",");
constexpr QLatin1String FtnListIdRule1_NV98BT("," ZN_NV98BT ",");
constexpr QLatin1String FtnListIdRule2_NV98BT("," ZN_NV98BT ",");
constexpr QLatin1String FtnListIdRule1_NV98("," ZN_NV98 ",");
constexpr QLatin1String FtnListIdRule2_NV98("," ZN_NV98 ",");
constexpr QLatin1String FtnListIdRule1_GV_GJ885D("," ZN_GV_GJ885D ",");
constexpr QLatin1String FtnListIdRule2_GV_GJ885D("," ZN_GV_GJ885D ",");
// The LX25 is the only model here with lists beyond its pair of id rules: one for the extra id and
// two for the matches. All three hold just that name.
constexpr QLatin1String FtnListLX25ExtraId("," ZN_LX25 ",");
constexpr QLatin1String FtnListLX25ExtraMatch1("," ZN_LX25 ",");
constexpr QLatin1String FtnListLX25ExtraMatch2("," ZN_LX25 ",");
constexpr QLatin1String FtnListDlfFontsClick("," ZN_ZW_G655PRO ",");
constexpr QLatin1String FtnListDlfTestText("," ZN_ZW_G655PRO ",");
// Four of the five names in ZG_ZW_G655PRO; WV6 PRO is left out. Replacing the text with the macro
// would look like a tidy-up but would add that model.
constexpr QLatin1String FtnListDownloadNetFamily("," ZN_ZW_G655PRO ",KOBRE,ZW-G6 PRO,eKSAR G6Pro,");
// Narrower again than the list above: only the G655PRO constant and ZW-G6 PRO are present, so two
// members of the network family are not.
constexpr QLatin1String FtnListDfuNoDrain("," ZN_ZW_G655PRO ",ZW-G6 PRO,");
constexpr QLatin1String FtnListWifiLayoutA("," ZN_ZW_G365 ",");
// Not the R955 group: ZN_ZW_R955_MachineCode2 is added, while the literals ZW-R955 and R955 are
// absent. Options A and B hold the same four names, as does FtnListWifiStaAuthSettable further
// down.
constexpr QLatin1String FtnListWifi2OptionA("," ZN_ZW_R955_MachineCode2 ",TWRC90," ZN_ZW_R955 ",W95,");
constexpr QLatin1String FtnListWifi2OptionB("," ZN_ZW_R955_MachineCode2 ",TWRC90," ZN_ZW_R955 ",W95,");
constexpr QLatin1String FtnListWifiShowPwd("," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListWifiApShowPwd("," ZN_ZW_G365 ",");
// The same names as FtnListWifiAddrLayout. Both layouts are asked for separately, so a model that
// uses this arrangement needs its name in the two lists.
constexpr QLatin1String FtnListWifiIpLayout("," ZN_ZW_G365 "," ZN_UG155 ",UG355,UG625,L6,SJ308,SG8,SG8L,");
constexpr QLatin1String FtnListWifiAddrLayout("," ZN_ZW_G365 "," ZN_UG155 ",UG355,UG625,L6,SJ308,SG8,SG8L,");
constexpr QLatin1String FtnListWifiFwUpdate("," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListWifiFwDfuMode("," ZN_ZW_G365 ",");
// The end of one literal and the start of the next give two commas after the G365, hence an empty
// entry in the middle. NLF-25M is split over two source lines as "NLF-" and "25M"; the compiler
// joins them without a gap, so a comma or space added at the break would destroy the name.
// Compared with ZG_ZW_R655, the names missing are ZN_ZW_R655S, ZN_ZW_G625_TagVariant and
// ZW-R655E-D1.
constexpr QLatin1String FtnListHeadLength("," ZN_ZW_G365 ","
                                          "," ZN_ZW_R655Q "," ZN_ZW_G625
                                          ",K6PLUS,ZW-R655E,TWR6,ZW-R615E,ZW-R655ES,TWRK60,TWRK6,TWRK,NLF-"
                                          "25M,GAVRO,ZW-R622E,ZW-R611E,ZW-R655U,ZW-R355U,Q8,UL-L15-A2,");
// A single comma is a list with no models: it does not even hold an empty entry, which would need
// two commas. The first model added must bring its closing comma, so that "," becomes ",NAME,".
constexpr QLatin1String FtnListBtOption(",");
constexpr QLatin1String FtnListBtShowPwd("," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListRfidPrintA(",");
constexpr QLatin1String FtnListRfidPrintB("," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListRfidCpclHeader("," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListRfidPrintTrailer("," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListRfidWriteForm("," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListRfidVersion("," ZN_ZW_G365 ",");
// The same single model is in FtnListBtNameShown, so the two lists are not opposites, and taking a
// model out of one does not put it in the other.
constexpr QLatin1String FtnListBtNameHidden("," ZN_ZW_G625 ",");
constexpr QLatin1String FtnListParaHideCombo1("," ZN_ZW_G625 ",");
constexpr QLatin1String FtnListParaHideCombo2("," ZN_ZW_G625 ",");
constexpr QLatin1String FtnListParaLabel16("," ZN_ZW_G625 ",");
// The range lists and the unit lists for first and after feed all name just the G625. They are
// four independent answers, so a model with the same range but another unit can be put in the
// first two alone.
constexpr QLatin1String FtnListFirstFeedRange("," ZN_ZW_G625 ",");
constexpr QLatin1String FtnListAfterFeedRange("," ZN_ZW_G625 ",");
constexpr QLatin1String FtnListFirstFeedUnit12("," ZN_ZW_G625 ",");
constexpr QLatin1String FtnListAfterFeedUnit12("," ZN_ZW_G625 ",");
constexpr QLatin1String FtnListBtPwd6(",");
constexpr QLatin1String FtnListBtPwdEdit("," ZN_ZW_G6 ",");
constexpr QLatin1String FtnListR655QSave("," ZN_ZW_R655Q ",");
constexpr QLatin1String FtnListCodePageFlag(",");
constexpr QLatin1String FtnListWifiStaSubMask(ZG_ZW_R955);
// Wider than the subnet mask list above by the G655PRO group, so those models have a gateway entry
// but no mask entry. The two macros meet without a separator of their own, which gives "W95,," at
// the join.
constexpr QLatin1String FtnListWifiStaGateway(ZG_ZW_R955 ZG_ZW_G655PRO);
constexpr QLatin1String FtnListWifiStaDhcpReadOnly(",");
// The R955, G655PRO and R655 groups plus the G365, joined in that order. FtnListSaveZoneAfterSet
// and FtnListSaveAck have the same content; a model added to one of the three should be checked
// against the others.
constexpr QLatin1String FtnListUnlockBeforeSet(ZG_ZW_R955 ZG_ZW_G655PRO "," ZN_ZW_G365 "," ZG_ZW_R655);
constexpr QLatin1String FtnListSaveZoneAfterSet(ZG_ZW_R955 ZG_ZW_G655PRO "," ZN_ZW_G365 "," ZG_ZW_R655);
// Smaller than FtnListUnlockBeforeSet: the R655 group is absent, and from the G655PRO group only
// WV6 PRO is present. A Q8, for instance, is in the unlock and save lists but not in this one, so
// the answer for a set key cannot be taken from the answer for a save.
constexpr QLatin1String FtnListSetKeyAck(ZG_ZW_R955 "," ZN_ZW_G365 ",WV6 PRO,");
constexpr QLatin1String FtnListSaveAck(ZG_ZW_R955 ZG_ZW_G655PRO "," ZN_ZW_G365 "," ZG_ZW_R655);
// The lists for 26 hold the G655PRO group for both station and access point, while the two for 31
// hold no model. A name should go into only one of the two lengths, because nothing here stops it
// from standing in both.
constexpr QLatin1String FtnListWifiStaName26(ZG_ZW_G655PRO);
constexpr QLatin1String FtnListWifiStaName31(",");
constexpr QLatin1String FtnListWifiApName26(ZG_ZW_G655PRO);
constexpr QLatin1String FtnListWifiApName31(",");
// The access point and station lists have equal content, the R955 group and the G365. The G655PRO
// group is in neither, though it is in the lists for names of 26.
constexpr QLatin1String FtnListWifiApPwdMin8(ZG_ZW_R955 "," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListWifiStaPwdMin8(ZG_ZW_R955 "," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListWifiResetByDo(ZG_ZW_G655PRO);
constexpr QLatin1String FtnListProtocolTypeTwoRows(ZG_ZW_G655PRO);
constexpr QLatin1String FtnListParaSetWlg3Lv("," ZN_PZ_WL305 ",");
// Starts with an empty entry and then one real name. A search for an empty model name with its
// commas succeeds here, whereas it fails in a list such as "," or ",NAME,".
constexpr QLatin1String FtnListK355LanguageHidden(",,WUR-RU365,");
// Two commas hold exactly one entry, the empty one. No model with a real name is found in this
// list, yet it differs from ",", where a search for ",," finds nothing.
constexpr QLatin1String FtnListWlg1PrintWidth(",,");
// The union of the three reply kinds below: G655PRO group for kind 1, R955 group for kind 2 and
// G365 for kind 3. A model added here needs a place in one of those lists as well, or it is in the
// query list without belonging to any kind.
constexpr QLatin1String FtnListPrintTextPaperQuery(ZG_ZW_R955 ZG_ZW_G655PRO "," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListPaperReplyKind1(ZG_ZW_G655PRO);
constexpr QLatin1String FtnListPaperReplyKind2(ZG_ZW_R955);
constexpr QLatin1String FtnListPaperReplyKind3("," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListPrintTextPaperQueryOn(ZG_ZW_R955 ZG_ZW_G655PRO "," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListPrintTextFlagD(ZG_ZW_R955 ZG_ZW_G655PRO "," ZN_ZW_G365 ",");
// Has the names of the paper query list without the G655PRO group. FtnListPrintTextFlagD above
// includes that group, so the flag and the state differ for those models.
constexpr QLatin1String FtnListPrintTextStateA(ZG_ZW_R955 "," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListSimplePairing("," ZN_ZW_R655 "," ZN_ZW_G655 ",ZW-I6,");
constexpr QLatin1String FtnListPaperTypeKind2(",");
constexpr QLatin1String FtnListPaperTypeKind1("," ZN_ZW_R655Q ",");
// Ends with the R955 macro after a literal that already closes with a comma, so an empty entry
// lies between J60X and the R955 constant. The names before that point are individual models that
// share no group macro, and each has to be listed by hand.
constexpr QLatin1String FtnListCodePageSettable(
    "," ZN_Q68BT ",J30BT,J30E-B,J30HE-B,J30E,J30-B,J30E-BW,J30H,J30HE-BW,Lirsa01,J30,G385,GX68W," ZN_Q98BT
    ",Q96BT,M9,NB925BT,GV-WJ885D,Q96,Q8BT,NB635E,J60E,NX63,eGL6605,NX63BT,J20BT,ZY-J685,ZY-J685E,ZY-J985,"
    "J60X," ZG_ZW_R955);
constexpr QLatin1String FtnListWifiStaAuthSettable("," ZN_ZW_R955_MachineCode2 ",TWRC90," ZN_ZW_R955 ",W95,");
constexpr QLatin1String FtnListWifiApAuthSettable(",");
// Has the same content as FtnListBtNameHidden. The list does not settle which of the two applies
// to the G625; that depends on which one the caller asks, and in what order.
constexpr QLatin1String FtnListBtNameShown("," ZN_ZW_G625 ",");
constexpr QLatin1String FtnListParaR655SSingle(",ZW-R355U,");
// Eleven names, which also make up FtnListTestTextSetTwo. The next two lists each drop one of
// them: calibration leaves out TWR6, and the E family leaves out UL-L15-A2.
constexpr QLatin1String
    FtnListParaR655SVietnamese(",K6PLUS,ZW-R655E,TWR6,ZW-R615E,TWRK6,TWRK,NLF-25M,GAVRO,ZW-R622E,"
                               "ZW-R611E,UL-L15-A2,");
constexpr QLatin1String
    FtnListParaR655SCalibration(",K6PLUS,ZW-R655E,ZW-R615E,TWRK6,TWRK,NLF-25M,GAVRO,ZW-R622E,"
                                "ZW-R611E,UL-L15-A2,");
// K6PLUS stands last here and first in the two lists before it. Order has no meaning for
// membership, so compare such lists name by name, not as text.
constexpr QLatin1String
    FtnListParaR655SEFamily(",ZW-R655E,TWR6,ZW-R615E,TWRK6,TWRK,NLF-25M,GAVRO,ZW-R622E,ZW-R611E,"
                            "K6PLUS,");
// These two names recur as a pair: FtnListTestTextSetFourFiveSeven and FtnListPrintTextCpcl hold
// just them too. When one of the pair is added to or removed from a list, check whether the other
// has to follow.
constexpr QLatin1String FtnListParaR655SES(",ZW-R655ES,TWRK60,");
constexpr QLatin1String FtnListParaR655SOffset("," ZN_ZW_R655Q ",TWR6,");
// All four names are also in FtnListParaR655SCodePagePermitted, so being permitted there does not
// rule out being listed here. Code that uses both has to decide which one takes precedence.
constexpr QLatin1String FtnListParaR655SNoCodePage(",UL-L15-A2,ZW-R655E-D1,ZW-R655ES,TWRK60,");
// ZW-R655U, ZW-R355U and Q8 form a small family of their own. FtnListInfoVersionMileage,
// FtnListButtonLearn and FtnListFontR655SFixed hold the same three names.
constexpr QLatin1String FtnListParaR655SU(",ZW-R655U,ZW-R355U,Q8,");
constexpr QLatin1String FtnListParaR655SSpeed(",");
constexpr QLatin1String FtnListParaR655SCodePagePermitted(
    "," ZN_ZW_R655S ",ZW-R655E-D1,K6PLUS,ZW-R655E,TWR6,ZW-R615E,ZW-R655ES,TWRK60,TWRK6,TWRK,NLF-25M,GAVRO,"
    "ZW-R622E,ZW-R611E,ZW-R655U,ZW-R355U,Q8,UL-L15-A2,");
// Of the names in the code page permitted list, five are missing here: ZW-R655ES, TWRK60,
// ZW-R655U, ZW-R355U and Q8. Those are exactly the five of FtnListParaR655SNoPhotoelectric. In
// return, ZN_ZW_R655 and ZN_ZW_R655Q are here and not in the permitted list.
constexpr QLatin1String FtnListParaR655SCommandSet("," ZN_ZW_R655 "," ZN_ZW_R655S ",ZW-R655E-D1," ZN_ZW_R655Q
                                                   ",K6PLUS,ZW-R655E,TWR6,ZW-R615E,TWRK6,TWRK,NLF-25M,GAVRO,"
                                                   "ZW-R622E,ZW-R611E,UL-L15-A2,");
constexpr QLatin1String FtnListParaR655SNoPhotoelectric(",ZW-R655U,ZW-R355U,Q8,ZW-R655ES,TWRK60,");
// The command set list with ZW-R655U, ZW-R355U and Q8 added. ZW-R655ES and TWRK60 stay out of
// both, so they are the two models of the photoelectric list that have no reset entry.
constexpr QLatin1String
    FtnListParaR655SReset("," ZN_ZW_R655 "," ZN_ZW_R655S ",ZW-R655E-D1," ZN_ZW_R655Q
                          ",K6PLUS,ZW-R655E,TWR6,ZW-R615E,TWRK6,TWRK,NLF-25M,GAVRO,ZW-R622E,"
                          "ZW-R611E,ZW-R655U,ZW-R355U,Q8,UL-L15-A2,");
// These names show why the closing comma matters: a search for "SG8" alone would stop inside
// "SG8L", while ",SG8," can match only the whole name. WifiNeeded2Models holds the same pair.
constexpr QLatin1String FtnListParaWG155PinLess(",SG8L,SG8,");
// Empty, as are the seven description flags after it. The constants stay defined because the table
// of all lists refers to them by name, so deleting one means deleting its table row too.
constexpr QLatin1String FtnListMachineCodeRow(",");
constexpr QLatin1String FtnListDescFlag1(",");
constexpr QLatin1String FtnListDescFlag2(",");
constexpr QLatin1String FtnListDescFlag3(",");
constexpr QLatin1String FtnListDescFlag4(",");
constexpr QLatin1String FtnListDescFlag5(",");
constexpr QLatin1String FtnListDescFlag6(",");
constexpr QLatin1String FtnListDescFlag7(",");
// The five names of ZG_ZW_G655PRO in a different order, written out and not through the macro. A
// model added to the macro is therefore not added here, nor to the other information lists that
// spell the family out.
constexpr QLatin1String FtnListInfoAllValues("," ZN_ZW_G655PRO ",KOBRE,ZW-G6 PRO,eKSAR G6Pro,WV6 PRO,");
constexpr QLatin1String FtnListInfoSerialByKey("," ZN_ZW_R955 ",TWRC90,");
constexpr QLatin1String FtnListInfoVersionMileage(",ZW-R655U,ZW-R355U,Q8,");
// The union of the three information lists above: the G655PRO names, the three U models, and
// ZN_ZW_R955 with TWRC90. The double comma before the R955 constant is an empty entry.
constexpr QLatin1String
    FtnListInfoFirmware("," ZN_ZW_G655PRO
                        ",KOBRE,ZW-G6 PRO,eKSAR G6Pro,ZW-R655U,ZW-R355U,Q8,WV6 PRO,," ZN_ZW_R955 ",TWRC90,");
// Like the firmware list but without ZN_ZW_R955 and TWRC90, so those two have a firmware entry and
// no mileage entry.
constexpr QLatin1String FtnListInfoMileage("," ZN_ZW_G655PRO
                                           ",KOBRE,ZW-G6 PRO,eKSAR G6Pro,ZW-R655U,ZW-R355U,Q8,WV6 PRO,");
// A subset of the mileage list, so its three models are found in both. The list opens with an
// empty entry.
constexpr QLatin1String FtnListInfoMileageAsRead(",,ZW-R655U,ZW-R355U,Q8,");
constexpr QLatin1String FtnListStatusReply("," ZN_ZW_G655PRO ",KOBRE,ZW-G6 PRO,eKSAR G6Pro,");
// Splits the three U models by length of reply together with the next list: ZW-R355U has four
// bytes, ZW-R655U and Q8 have one. Each name must be in just one of the two, since a reply cannot
// have both lengths. Both strings contain an empty entry, so an empty model name is found in
// either and does not tell them apart.
constexpr QLatin1String FtnListStatusFourBytes(",ZW-R355U,,");
constexpr QLatin1String FtnListStatusOneByte(",ZW-R655U,,Q8,");
constexpr QLatin1String FtnListMileageText(",ZW-R655E-D1,");
// Case, spaces and single letters count in these names. "eKSAR 6pro" here and "eKSAR G6Pro" in
// other lists are different entries, and neither is found by searching for the other.
constexpr QLatin1String FtnListSelfTestUtility(",eKSAR 6pro,TWR6,");
constexpr QLatin1String FtnListSelfTestDoubleEsc("," ZN_UG155 ",L6,SJ308,SG8,SG8L,");
// Some relatives are left out and stand in other self-test lists: TWR6 in FtnListSelfTestUtility,
// and ZW-R655ES and TWRK60 in FtnListSelfTestSpecial. ZW-R611E is split over two literals at its
// hyphen and must join without any character between.
constexpr QLatin1String
    FtnListSelfTestByCommandSet("," ZN_ZW_R655 ",," ZN_ZW_R655S
                                ",ZW-R655E-D1,ZW-R655E,,ZW-R615E,,TWRK6,TWRK,NLF-25M,GAVRO,,ZW-R622E,ZW-"
                                "R611E,ZW-R655U,ZW-R355U,Q8," ZN_ZW_R655Q ",ZW-R655C,K6PLUS,UL-L15-A2,");
constexpr QLatin1String FtnListMachineCodeCheck("," ZN_ZW_R955 ",W95,TWRC90,R955,");
// TWRC90 and KOBRE each occur twice. A repeat makes no difference to a search, but to remove a
// model from the list both places have to go.
constexpr QLatin1String FtnListButtonPrinterInformation(
    ",TWRC90," ZN_ZW_G655PRO ",KOBRE,ZW-G6 PRO,KOBRE,eKSAR G6Pro,ZW-R655U,ZW-R355U,Q8,WV6 PRO," ZN_ZW_R955
    ",TWRC90,");
// The line break falls inside a name: "eKSAR " ends with a space that is part of "eKSAR G6Pro".
// Trimming it would join the two halves into a name that no longer matches.
constexpr QLatin1String FtnListButtonDownloadImages(",ZW-G6 PRO," ZN_ZW_G655PRO ",eKSAR "
                                                    "G6Pro,KOBRE,,K6PLUS,ZW-R655E,,ZW-R615E,,TWRK6,TWRK,NLF-"
                                                    "25M,GAVRO,,ZW-R622E,ZW-R611E,UL-L15-A2," ZN_ZW_R955
                                                    ",TWRC90,");
constexpr QLatin1String FtnListButtonModuleTesting(",ZW-R615E,");
// The four names of FtnListStatusReply plus the three U models. WV6 PRO is in the information
// button list but not in this one, so the two buttons do not appear for the same set.
constexpr QLatin1String FtnListButtonPrinterStatus("," ZN_ZW_G655PRO
                                                   ",KOBRE,ZW-G6 PRO,eKSAR G6Pro,ZW-R655U,ZW-R355U,Q8,");
// Three names and one empty entry; compared with the status button, ZW-G6 PRO and the U models are
// absent. FtnListIpSearch and WifiEapModels hold the same three names.
constexpr QLatin1String FtnListButtonReadIp("," ZN_ZW_G655PRO ",KOBRE,,eKSAR G6Pro,");
constexpr QLatin1String FtnListButtonWifiFirmware("," ZN_ZW_G365 "," ZN_ZW_R955 ",TWRC90," ZN_ZW_G655PRO
                                                  ",WV6 PRO,,eKSAR G6Pro,");
constexpr QLatin1String FtnListButtonFactorySetting("," ZN_ZW_G365 ",");
constexpr QLatin1String FtnListButtonLearn(",ZW-R655U,ZW-R355U,Q8,");
// The widest of the Wi-Fi feature lists. Its models divide further down: most of them are in type
// 1, ZN_ZW_K655 is type 2, and L6, SJ308, SG8 and SG8L are in FtnListWifiType2. The G365 is in
// none of those, so being in this list does not guarantee a type.
constexpr QLatin1String FtnListFeatureWifiSet("," ZN_ZW_G655PRO "," ZN_ZW_R955 ",W95,TWRC90," ZN_ZW_G365
                                              "," ZN_ZW_K655
                                              ",ZW-G6 PRO,L6,WV6 PRO,SJ308,SG8,SG8L,eKSAR G6Pro,KOBRE,");
// The literal R955 is here but not in FtnListFeatureWifiSet, so a model in type 1 is not
// necessarily in the main list. The string ends with two commas, which makes the last entry an
// empty one.
constexpr QLatin1String FtnListFeatureWifiSetType1("," ZN_ZW_R955 ",W95,TWRC90," ZN_ZW_G655PRO
                                                   ",,eKSAR G6Pro,KOBRE,ZW-G6 PRO,WV6 PRO,R955,,");
// Not to be mixed up with FtnListWifiType2: this one holds only the K655 constant, the other four
// different models.
constexpr QLatin1String FtnListFeatureWifiSetType2("," ZN_ZW_K655 ",");
constexpr QLatin1String FtnListFeatureWifiReset("," ZN_ZW_G655PRO ",,eKSAR G6Pro,KOBRE,ZW-G6 PRO,WV6 PRO,");
constexpr QLatin1String FtnListFeatureAdvancedSettings("," ZN_ZW_G365 "," ZN_ZW_R655Q ",,");
// Has the same content as FtnListFeatureProtocolTypeGet below. The list after that adds ZN_Q98, so
// the Q98 has basic information to read but no entry for these two.
constexpr QLatin1String FtnListFeatureSetBtFun2("," ZN_ZW_R955 ",W95,TWRC90," ZN_ZW_G365 ",R955,,");
constexpr QLatin1String FtnListFeatureProtocolTypeGet("," ZN_ZW_R955 ",W95,TWRC90," ZN_ZW_G365 ",R955,,");
constexpr QLatin1String FtnListFeatureReadPrtBasicInfo("," ZN_ZW_R955 ",W95,TWRC90," ZN_ZW_G365 "," ZN_Q98
                                                       ",R955,,");
constexpr QLatin1String FtnListParaSetR955("," ZN_ZW_R955 ",W95," ZN_ZW_G365 ",TWRC90,");
constexpr QLatin1String FtnListWifiType2(",L6,SJ308,SG8,SG8L,");
// GAVRO occurs twice, so both places must be edited to take it out. Apart from that the names are
// those of FtnListParaR655SVietnamese.
constexpr QLatin1String FtnListTestTextSetTwo(
    ",K6PLUS,ZW-R655E,TWR6,ZW-R615E,,TWRK6,TWRK,NLF-25M,GAVRO,,ZW-R622E,ZW-R611E,UL-L15-A2,GAVRO,");
constexpr QLatin1String FtnListTestTextSetFourFiveSeven(",ZW-R655ES,TWRK60,");
constexpr QLatin1String FtnListFontR655SFixed(",ZW-R655U,ZW-R355U,Q8,");
constexpr QLatin1String FtnListImageForm10(",ZW-G6 PRO," ZN_ZW_G655PRO ",eKSAR G6Pro,KOBRE,");
// Unlike FtnListButtonDownloadImages, this list has TWR6, ZW-R655ES and TWRK60. Those three
// therefore have an image form without having the download button entry.
constexpr QLatin1String FtnListImageForm29(",K6PLUS,ZW-R655E,TWR6,ZW-R615E,,ZW-R655ES,TWRK60,TWRK6,TWRK,NLF-"
                                           "25M,GAVRO,,ZW-R622E,ZW-R611E,UL-L15-A2," ZN_ZW_R955 ",TWRC90,");
constexpr QLatin1String FtnListPrintTextZk855(",wuslanet GG903,LorvaSign,LorvaSignIII,XG9038,ZB115,");
constexpr QLatin1String FtnListPrintTextCpcl(",ZW-R655ES,TWRK60,");
// Includes ZW-R655ES and TWRK60, which are in FtnListPrintTextCpcl as well. For these two, the
// list a caller asks first decides how the text is printed.
constexpr QLatin1String
    FtnListPrintTextByCommandSet(",ZW-R655U,ZW-R355U,Q8,," ZN_ZW_R955 ",W95," ZN_ZW_G365
                                 ",TWRC90,,K6PLUS,ZW-R655E,TWR6,ZW-R615E,,ZW-R655ES,TWRK60,TWRK6,TWRK,NLF-"
                                 "25M,GAVRO,,ZW-R622E,ZW-R611E,UL-L15-A2,");
constexpr QLatin1String FtnListPrintTextTextFirst(",eKSAR 6pro," ZN_ZW_G655 ",");
constexpr QLatin1String FtnListPrintTextPortableZpl("," ZN_ZW_G655PRO
                                                    ",KOBRE,ZW-G6 PRO,KOBRE,WV6 PRO,eKSAR G6Pro,,");
constexpr QLatin1String FtnListPrintTextEscSwitch(",XLD01," ZN_XLD15 ",XLD881,XL01 UJO,XL15 UJO,");
constexpr QLatin1String FtnListPrintTextPpl(",ZJ855,");
constexpr QLatin1String FtnListPrintTextLargeFont(",ZW-R655E-D1,");
constexpr QLatin1String FtnListIpSearch("," ZN_ZW_G655PRO ",KOBRE,,eKSAR G6Pro,");
// UG155 is a literal here, in WifiMaskNetOrderModels and in WifiSaveAgainModels, whereas
// FtnListWifiIpLayout takes it from ZN_UG155. A change to that constant does not reach the three
// literal lists.
constexpr QLatin1String WifiModeSwapModels(",UG155,L6,UG355,UG625,SJ308,SG8,SG8L,");
constexpr QLatin1String WifiProModels("," ZN_ZW_G655PRO ",KOBRE,ZW-G6 PRO,eKSAR G6Pro,");
// WifiProModels with WV6 PRO added. The EAP list below goes the other way and has neither WV6 PRO
// nor ZW-G6 PRO.
constexpr QLatin1String WifiPortModels(",WV6 PRO," ZN_ZW_G655PRO ",ZW-G6 PRO,eKSAR G6Pro,KOBRE,");
constexpr QLatin1String WifiEapModels(",eKSAR G6Pro,," ZN_ZW_G655PRO ",KOBRE,");
// Two lists placed one after the other: the names of WifiModeSwapModels, an empty entry, then the
// names of FtnListFeatureWifiSet. L6, SJ308, SG8 and SG8L belong to both halves and so occur
// twice. A model added to either of those lists has to be added here by hand.
constexpr QLatin1String WifiMaskNetOrderModels(",UG155,UG355,UG625,L6,SJ308,SG8,SG8L,," ZN_ZW_G655PRO
                                               "," ZN_ZW_R955 ",W95,TWRC90," ZN_ZW_G365 "," ZN_ZW_K655
                                               ",ZW-G6 PRO,L6,WV6 PRO,SJ308,SG8,SG8L,eKSAR G6Pro,KOBRE,");
constexpr QLatin1String WifiSaveAgainModels(",UG155,L6,SJ308,SG8,SG8L,");
constexpr QLatin1String WifiNeeded2Models(",SG8L,SG8,");
// Only the ZW-R955 variant that its machine code identifies.
constexpr QLatin1String WifiRoamModels("," ZN_ZW_R955_MachineCode2 ",");
// The same four names as ProModelList and WifiProModels, in a different order. WV6 PRO is in none
// of the three.
constexpr QLatin1String ProCaptionList(",ZW-G6 PRO," ZN_ZW_G655PRO ",eKSAR G6Pro,KOBRE,");
constexpr QLatin1String ProModelList("," ZN_ZW_G655PRO ",KOBRE,ZW-G6 PRO,eKSAR G6Pro,");
// Holds ZW-G6 PRO as well as R955 names, so the list does not follow the group that its own name
// suggests and cannot be swapped for ZG_ZW_R955.
constexpr QLatin1String FtnListParaR955Arabic("," ZN_ZW_R955 ",W95,ZW-G6 PRO,R955,TWRC90,");

// Starts as a null string, in which no model is found, until AddToolTypeFtnModels assigns it. It
// is a QString because its content may come from the ini file.
QString FtnListRfidSet;
// May stay null: AddToolTypeFtnModels tests it before the call. It is called with the path, the
// section and the key, in that order.
FtnIniReaderFn FtnIniReader = nullptr;
QString FtnIniPath;

namespace {

// ZG_ZW_R655 without ZN_ZW_G625. BuiltinFtnList_R655S_ParameterSetting holds the same names; the
// code page and 1024-byte packet lists add "eKSAR 6pro" to them.
constexpr QLatin1String
    BuiltinFtnList_F93P_DFU("," ZN_ZW_R655Q "," ZN_ZW_R655S "," ZN_ZW_G625_TagVariant
                            ",K6PLUS,ZW-R655E,TWR6,ZW-R615E,ZW-R655ES,TWRK60,TWRK6,TWRK,NLF-25M,GAVRO,ZW-"
                            "R622E,ZW-R611E,ZW-R655U,ZW-R355U,Q8,UL-L15-A2,ZW-R655E-D1,");
constexpr QLatin1String BuiltinFtnList_R655S_ParameterSetting(
    "," ZN_ZW_R655Q "," ZN_ZW_R655S "," ZN_ZW_G625_TagVariant
    ",K6PLUS,ZW-R655E,TWR6,ZW-R615E,ZW-R655ES,TWRK60,TWRK6,TWRK,NLF-25M,GAVRO,ZW-R622E,ZW-R611E,ZW-R655U,ZW-"
    "R355U,Q8,UL-L15-A2,ZW-R655E-D1,");
constexpr QLatin1String BuiltinFtnList_NIsbtnSetCodepage(
    "," ZN_ZW_R655Q "," ZN_ZW_R655S "," ZN_ZW_G625_TagVariant
    ",K6PLUS,ZW-R655E,TWR6,ZW-R615E,ZW-R655ES,TWRK60,TWRK6,TWRK,NLF-25M,GAVRO,ZW-R622E,ZW-R611E,ZW-R655U,ZW-"
    "R355U,Q8,UL-L15-A2,ZW-R655E-D1,eKSAR 6pro,");
constexpr QLatin1String BuiltinFtnList_DownloadFont_R655S("," ZN_ZW_R655Q ",");
constexpr QLatin1String BuiltinFtnList_FontPacket1024B(
    "," ZN_ZW_R655Q "," ZN_ZW_R655S "," ZN_ZW_G625_TagVariant
    ",K6PLUS,ZW-R655E,TWR6,ZW-R615E,ZW-R655ES,TWRK60,TWRK6,TWRK,NLF-25M,GAVRO,ZW-R622E,ZW-R611E,ZW-R655U,ZW-"
    "R355U,Q8,UL-L15-A2,ZW-R655E-D1,eKSAR 6pro,");
// Only three names: the R655S, the tag variant of the G625 and ZW-R655E-D1. The plain G625 and the
// R655Q are not covered.
constexpr QLatin1String BuiltinFtnList_IsbtnHeadFeed("," ZN_ZW_R655S "," ZN_ZW_G625_TagVariant
                                                     ",ZW-R655E-D1,");
// The built-in Label lists hold no model, with the exception of NotHaveBT, which names the J90S.
// They still have to exist, because a list missing from the table cannot be told from one with no
// models by looking its name up.
constexpr QLatin1String BuiltinLabelFtnList_Q98WithBT(",");
constexpr QLatin1String BuiltinLabelFtnList_Q98_ParameterSetting(",");
constexpr QLatin1String BuiltinLabelFtnList_GetProduceDateByGDS(",");
constexpr QLatin1String BuiltinLabelFtnList_ZK_ParameterSetting(",");
constexpr QLatin1String BuiltinLabelFtnList_IPS5(",");
constexpr QLatin1String BuiltinLabelFtnList_PaperWidth108(",");
constexpr QLatin1String BuiltinLabelFtnList_GDS(",");
constexpr QLatin1String BuiltinLabelFtnList_HaveTwoProtocol(",");
constexpr QLatin1String BuiltinLabelFtnList_IsGeneralDL(",");
constexpr QLatin1String BuiltinLabelFtnList_x1(",");
constexpr QLatin1String BuiltinLabelFtnList_UseVectorFont(",");
constexpr QLatin1String BuiltinLabelFtnList_IsbtnDLF(",");
constexpr QLatin1String BuiltinLabelFtnList_IsbtnDLFile(",");
constexpr QLatin1String BuiltinLabelFtnList_IsbtnGDL(",");
constexpr QLatin1String BuiltinLabelFtnList_IsbtnLabelSensorPrintImage(",");
constexpr QLatin1String BuiltinLabelFtnList_IsbtnPrinterStatus(",");
constexpr QLatin1String BuiltinLabelFtnList_ZKZJ_PrinterStatus(",");
constexpr QLatin1String BuiltinLabelFtnList_PackageSize4096(",");
constexpr QLatin1String BuiltinLabelFtnList_HaveEPL(",");
constexpr QLatin1String BuiltinLabelFtnList_FTN_PaperWidth_1(",");
constexpr QLatin1String BuiltinLabelFtnList_IsbtnCommandTest(",");
constexpr QLatin1String BuiltinLabelFtnList_IsbtnFrontLearn(",");
constexpr QLatin1String BuiltinLabelFtnList_Q68_ParameterSetting(",");
constexpr QLatin1String BuiltinLabelFtnList_Q68_Mileage(",");
constexpr QLatin1String BuiltinLabelFtnList_Q68_AutoLearn(",");
constexpr QLatin1String BuiltinLabelFtnList_Q68_DfuMode(",");
constexpr QLatin1String BuiltinLabelFtnList_Q68_PrintSelf(",");
constexpr QLatin1String BuiltinLabelFtnList_Q68_FactorySetting(",");
constexpr QLatin1String BuiltinLabelFtnList_Q68_PrintTextLanguageDisable(",");
constexpr QLatin1String BuiltinLabelFtnList_FTN_PrintTextLanguage_NotVisible(",");
constexpr QLatin1String BuiltinLabelFtnList_FTN_Dfu_Head_BinType1(",");
constexpr QLatin1String BuiltinLabelFtnList_FTN_Dfu_UpdateMethod1(",");
constexpr QLatin1String BuiltinLabelFtnList_Q68_WithBT(",");
constexpr QLatin1String BuiltinLabelFtnList_btnPrintText_DoType1(",");
constexpr QLatin1String BuiltinLabelFtnList_FTN_PrintText_Type1(",");
constexpr QLatin1String BuiltinLabelFtnList_FTN_GetProduceDate_Type1(",");
constexpr QLatin1String BuiltinLabelFtnList_FTN_GetFirmwareVer_Type1(",");
constexpr QLatin1String BuiltinLabelFtnList_FTN_btnPrintText_Form1(",");
constexpr QLatin1String BuiltinLabelFtnList_FTN_PrintText_GetPaperMode(",");
constexpr QLatin1String BuiltinLabelFtnList_ZK655_PrintText(",");
constexpr QLatin1String BuiltinLabelFtnList_S93S_ParameterSetting(",");
constexpr QLatin1String BuiltinLabelFtnList_NotHaveBT("," ZN_J90S ",");
constexpr QLatin1String BuiltinLabelFtnList_IPS6(",");
constexpr QLatin1String BuiltinLabelFtnList_IPS4(",");

// Pairs the text name of a list with its content, for code that has only the name at hand. The
// text is the constant's name without the BuiltinFtnList_ prefix; the compiler does not compare
// the two, so a slip in the string goes unnoticed in the build.
constexpr NamedFtnList kBuiltinMobile[] = {
    {QLatin1String("F93P_DFU"), BuiltinFtnList_F93P_DFU},
    {QLatin1String("R655S_ParameterSetting"), BuiltinFtnList_R655S_ParameterSetting},
    {QLatin1String("NIsbtnSetCodepage"), BuiltinFtnList_NIsbtnSetCodepage},
    {QLatin1String("DownloadFont_R655S"), BuiltinFtnList_DownloadFont_R655S},
    {QLatin1String("FontPacket1024B"), BuiltinFtnList_FontPacket1024B},
    {QLatin1String("IsbtnHeadFeed"), BuiltinFtnList_IsbtnHeadFeed},
};
// The Label counterpart of the table above, kept apart so that each tool type has its own set of
// names. An entry copies the QLatin1String, not the characters, so table and constant point at the
// same literal.
constexpr NamedFtnList kBuiltinLabel[] = {
    {QLatin1String("Q98WithBT"), BuiltinLabelFtnList_Q98WithBT},
    {QLatin1String("Q98_ParameterSetting"), BuiltinLabelFtnList_Q98_ParameterSetting},
    {QLatin1String("GetProduceDateByGDS"), BuiltinLabelFtnList_GetProduceDateByGDS},
    {QLatin1String("ZK_ParameterSetting"), BuiltinLabelFtnList_ZK_ParameterSetting},
    {QLatin1String("IPS5"), BuiltinLabelFtnList_IPS5},
    {QLatin1String("PaperWidth108"), BuiltinLabelFtnList_PaperWidth108},
    {QLatin1String("GDS"), BuiltinLabelFtnList_GDS},
    {QLatin1String("HaveTwoProtocol"), BuiltinLabelFtnList_HaveTwoProtocol},
    {QLatin1String("IsGeneralDL"), BuiltinLabelFtnList_IsGeneralDL},
    {QLatin1String("x1"), BuiltinLabelFtnList_x1},
    {QLatin1String("UseVectorFont"), BuiltinLabelFtnList_UseVectorFont},
    {QLatin1String("IsbtnDLF"), BuiltinLabelFtnList_IsbtnDLF},
    {QLatin1String("IsbtnDLFile"), BuiltinLabelFtnList_IsbtnDLFile},
    {QLatin1String("IsbtnGDL"), BuiltinLabelFtnList_IsbtnGDL},
    {QLatin1String("IsbtnLabelSensorPrintImage"), BuiltinLabelFtnList_IsbtnLabelSensorPrintImage},
    {QLatin1String("IsbtnPrinterStatus"), BuiltinLabelFtnList_IsbtnPrinterStatus},
    {QLatin1String("ZKZJ_PrinterStatus"), BuiltinLabelFtnList_ZKZJ_PrinterStatus},
    {QLatin1String("PackageSize4096"), BuiltinLabelFtnList_PackageSize4096},
    {QLatin1String("HaveEPL"), BuiltinLabelFtnList_HaveEPL},
    {QLatin1String("FTN_PaperWidth_1"), BuiltinLabelFtnList_FTN_PaperWidth_1},
    {QLatin1String("IsbtnCommandTest"), BuiltinLabelFtnList_IsbtnCommandTest},
    {QLatin1String("IsbtnFrontLearn"), BuiltinLabelFtnList_IsbtnFrontLearn},
    {QLatin1String("Q68_ParameterSetting"), BuiltinLabelFtnList_Q68_ParameterSetting},
    {QLatin1String("Q68_Mileage"), BuiltinLabelFtnList_Q68_Mileage},
    {QLatin1String("Q68_AutoLearn"), BuiltinLabelFtnList_Q68_AutoLearn},
    {QLatin1String("Q68_DfuMode"), BuiltinLabelFtnList_Q68_DfuMode},
    {QLatin1String("Q68_PrintSelf"), BuiltinLabelFtnList_Q68_PrintSelf},
    {QLatin1String("Q68_FactorySetting"), BuiltinLabelFtnList_Q68_FactorySetting},
    {QLatin1String("Q68_PrintTextLanguageDisable"), BuiltinLabelFtnList_Q68_PrintTextLanguageDisable},
    {QLatin1String("FTN_PrintTextLanguage_NotVisible"), BuiltinLabelFtnList_FTN_PrintTextLanguage_NotVisible},
    {QLatin1String("FTN_Dfu_Head_BinType1"), BuiltinLabelFtnList_FTN_Dfu_Head_BinType1},
    {QLatin1String("FTN_Dfu_UpdateMethod1"), BuiltinLabelFtnList_FTN_Dfu_UpdateMethod1},
    {QLatin1String("Q68_WithBT"), BuiltinLabelFtnList_Q68_WithBT},
    {QLatin1String("btnPrintText_DoType1"), BuiltinLabelFtnList_btnPrintText_DoType1},
    {QLatin1String("FTN_PrintText_Type1"), BuiltinLabelFtnList_FTN_PrintText_Type1},
    {QLatin1String("FTN_GetProduceDate_Type1"), BuiltinLabelFtnList_FTN_GetProduceDate_Type1},
    {QLatin1String("FTN_GetFirmwareVer_Type1"), BuiltinLabelFtnList_FTN_GetFirmwareVer_Type1},
    {QLatin1String("FTN_btnPrintText_Form1"), BuiltinLabelFtnList_FTN_btnPrintText_Form1},
    {QLatin1String("FTN_PrintText_GetPaperMode"), BuiltinLabelFtnList_FTN_PrintText_GetPaperMode},
    {QLatin1String("ZK655_PrintText"), BuiltinLabelFtnList_ZK655_PrintText},
    {QLatin1String("S93S_ParameterSetting"), BuiltinLabelFtnList_S93S_ParameterSetting},
    {QLatin1String("NotHaveBT"), BuiltinLabelFtnList_NotHaveBT},
    {QLatin1String("IPS6"), BuiltinLabelFtnList_IPS6},
    {QLatin1String("IPS4"), BuiltinLabelFtnList_IPS4},
};

// Lets code walk through the feature lists or find one by its constant's name. A new list does not
// enter by itself: it needs a row with its name as text and as constant, spelled alike.
// FtnListRfidSet cannot be a row, since it is a QString that changes at run time, and the built-in
// lists have their own two tables.
constexpr NamedFtnList kAllLists[] = {
    {QLatin1String("FtnListRfidSetG365"), FtnListRfidSetG365},
    {QLatin1String("FtnListLabelAutoLearn"), FtnListLabelAutoLearn},
    {QLatin1String("FtnListPrintTextHidden"), FtnListPrintTextHidden},
    {QLatin1String("FtnListParaSetR655S"), FtnListParaSetR655S},
    {QLatin1String("FtnListMainParaDebug"), FtnListMainParaDebug},
    {QLatin1String("FtnListSelfTestSpecial"), FtnListSelfTestSpecial},
    {QLatin1String("FtnListSelfTestByDevice"), FtnListSelfTestByDevice},
    {QLatin1String("FtnListMachineCode"), FtnListMachineCode},
    {QLatin1String("FtnListMachineCodeA"), FtnListMachineCodeA},
    {QLatin1String("FtnListMachineCodeB"), FtnListMachineCodeB},
    {QLatin1String("FtnListCountTo9"), FtnListCountTo9},
    {QLatin1String("FtnListCountShift"), FtnListCountShift},
    {QLatin1String("FtnListEnableSwap"), FtnListEnableSwap},
    {QLatin1String("FtnListPrintableHeight"), FtnListPrintableHeight},
    {QLatin1String("FtnListCpclRowStep"), FtnListCpclRowStep},
    {QLatin1String("FtnListRowHeight"), FtnListRowHeight},
    {QLatin1String("FtnListWifiApAuthShort"), FtnListWifiApAuthShort},
    {QLatin1String("FtnListCodePageA"), FtnListCodePageA},
    {QLatin1String("FtnListCodePageB"), FtnListCodePageB},
    {QLatin1String("FtnListCodePageC"), FtnListCodePageC},
    {QLatin1String("FtnListUsbIdCheck"), FtnListUsbIdCheck},
    {QLatin1String("FtnListUsbIdRule1"), FtnListUsbIdRule1},
    {QLatin1String("FtnListUsbIdRule2"), FtnListUsbIdRule2},
    {QLatin1String("FtnListUsbIdRule3"), FtnListUsbIdRule3},
    {QLatin1String("FtnListUsbIdRule4"), FtnListUsbIdRule4},
    {QLatin1String("FtnListUsbIdRule5"), FtnListUsbIdRule5},
    {QLatin1String("FtnListUsbIdRule6"), FtnListUsbIdRule6},
    {QLatin1String("FtnListUsbIdRule7"), FtnListUsbIdRule7},
    {QLatin1String("FtnListIdRule1_LX25"), FtnListIdRule1_LX25},
    {QLatin1String("FtnListIdRule2_LX25"), FtnListIdRule2_LX25},
    {QLatin1String("FtnListIdRule1_Karvel_F7"), FtnListIdRule1_Karvel_F7},
    {QLatin1String("FtnListIdRule2_Karvel_F7"), FtnListIdRule2_Karvel_F7},
    {QLatin1String("FtnListIdRule1_F7BT"), FtnListIdRule1_F7BT},
    {QLatin1String("FtnListIdRule2_F7BT"), FtnListIdRule2_F7BT},
    {QLatin1String("FtnListIdRule1_QX_Q98BT"), FtnListIdRule1_QX_Q98BT},
    {QLatin1String("FtnListIdRule2_QX_Q98BT"), FtnListIdRule2_QX_Q98BT},
    {QLatin1String("FtnListIdRule1_QX_Q98"), FtnListIdRule1_QX_Q98},
    {QLatin1String("FtnListIdRule2_QX_Q98"), FtnListIdRule2_QX_Q98},
    {QLatin1String("FtnListIdRule1_NB985"), FtnListIdRule1_NB985},
    {QLatin1String("FtnListIdRule2_NB985"), FtnListIdRule2_NB985},
    {QLatin1String("FtnListIdRule1_NV98BT"), FtnListIdRule1_NV98BT},
    {QLatin1String("FtnListIdRule2_NV98BT"), FtnListIdRule2_NV98BT},
    {QLatin1String("FtnListIdRule1_NV98"), FtnListIdRule1_NV98},
    {QLatin1String("FtnListIdRule2_NV98"), FtnListIdRule2_NV98},
    {QLatin1String("FtnListIdRule1_GV_GJ885D"), FtnListIdRule1_GV_GJ885D},
    {QLatin1String("FtnListIdRule2_GV_GJ885D"), FtnListIdRule2_GV_GJ885D},
    {QLatin1String("FtnListLX25ExtraId"), FtnListLX25ExtraId},
    {QLatin1String("FtnListLX25ExtraMatch1"), FtnListLX25ExtraMatch1},
    {QLatin1String("FtnListLX25ExtraMatch2"), FtnListLX25ExtraMatch2},
    {QLatin1String("FtnListDlfFontsClick"), FtnListDlfFontsClick},
    {QLatin1String("FtnListDlfTestText"), FtnListDlfTestText},
    {QLatin1String("FtnListDownloadNetFamily"), FtnListDownloadNetFamily},
    {QLatin1String("FtnListDfuNoDrain"), FtnListDfuNoDrain},
    {QLatin1String("FtnListWifiLayoutA"), FtnListWifiLayoutA},
    {QLatin1String("FtnListWifi2OptionA"), FtnListWifi2OptionA},
    {QLatin1String("FtnListWifi2OptionB"), FtnListWifi2OptionB},
    {QLatin1String("FtnListWifiShowPwd"), FtnListWifiShowPwd},
    {QLatin1String("FtnListWifiApShowPwd"), FtnListWifiApShowPwd},
    {QLatin1String("FtnListWifiIpLayout"), FtnListWifiIpLayout},
    {QLatin1String("FtnListWifiAddrLayout"), FtnListWifiAddrLayout},
    {QLatin1String("FtnListWifiFwUpdate"), FtnListWifiFwUpdate},
    {QLatin1String("FtnListWifiFwDfuMode"), FtnListWifiFwDfuMode},
    {QLatin1String("FtnListHeadLength"), FtnListHeadLength},
    {QLatin1String("FtnListBtOption"), FtnListBtOption},
    {QLatin1String("FtnListBtShowPwd"), FtnListBtShowPwd},
    {QLatin1String("FtnListRfidPrintA"), FtnListRfidPrintA},
    {QLatin1String("FtnListRfidPrintB"), FtnListRfidPrintB},
    {QLatin1String("FtnListRfidCpclHeader"), FtnListRfidCpclHeader},
    {QLatin1String("FtnListRfidPrintTrailer"), FtnListRfidPrintTrailer},
    {QLatin1String("FtnListRfidWriteForm"), FtnListRfidWriteForm},
    {QLatin1String("FtnListRfidVersion"), FtnListRfidVersion},
    {QLatin1String("FtnListBtNameHidden"), FtnListBtNameHidden},
    {QLatin1String("FtnListParaHideCombo1"), FtnListParaHideCombo1},
    {QLatin1String("FtnListParaHideCombo2"), FtnListParaHideCombo2},
    {QLatin1String("FtnListParaLabel16"), FtnListParaLabel16},
    {QLatin1String("FtnListFirstFeedRange"), FtnListFirstFeedRange},
    {QLatin1String("FtnListAfterFeedRange"), FtnListAfterFeedRange},
    {QLatin1String("FtnListFirstFeedUnit12"), FtnListFirstFeedUnit12},
    {QLatin1String("FtnListAfterFeedUnit12"), FtnListAfterFeedUnit12},
    {QLatin1String("FtnListBtPwd6"), FtnListBtPwd6},
    {QLatin1String("FtnListBtPwdEdit"), FtnListBtPwdEdit},
    {QLatin1String("FtnListR655QSave"), FtnListR655QSave},
    {QLatin1String("FtnListCodePageFlag"), FtnListCodePageFlag},
    {QLatin1String("FtnListWifiStaSubMask"), FtnListWifiStaSubMask},
    {QLatin1String("FtnListWifiStaGateway"), FtnListWifiStaGateway},
    {QLatin1String("FtnListWifiStaDhcpReadOnly"), FtnListWifiStaDhcpReadOnly},
    {QLatin1String("FtnListUnlockBeforeSet"), FtnListUnlockBeforeSet},
    {QLatin1String("FtnListSaveZoneAfterSet"), FtnListSaveZoneAfterSet},
    {QLatin1String("FtnListSetKeyAck"), FtnListSetKeyAck},
    {QLatin1String("FtnListSaveAck"), FtnListSaveAck},
    {QLatin1String("FtnListWifiStaName26"), FtnListWifiStaName26},
    {QLatin1String("FtnListWifiStaName31"), FtnListWifiStaName31},
    {QLatin1String("FtnListWifiApName26"), FtnListWifiApName26},
    {QLatin1String("FtnListWifiApName31"), FtnListWifiApName31},
    {QLatin1String("FtnListWifiApPwdMin8"), FtnListWifiApPwdMin8},
    {QLatin1String("FtnListWifiStaPwdMin8"), FtnListWifiStaPwdMin8},
    {QLatin1String("FtnListWifiResetByDo"), FtnListWifiResetByDo},
    {QLatin1String("FtnListProtocolTypeTwoRows"), FtnListProtocolTypeTwoRows},
    {QLatin1String("FtnListParaSetWlg3Lv"), FtnListParaSetWlg3Lv},
    {QLatin1String("FtnListK355LanguageHidden"), FtnListK355LanguageHidden},
    {QLatin1String("FtnListWlg1PrintWidth"), FtnListWlg1PrintWidth},
    {QLatin1String("FtnListPrintTextPaperQuery"), FtnListPrintTextPaperQuery},
    {QLatin1String("FtnListPaperReplyKind1"), FtnListPaperReplyKind1},
    {QLatin1String("FtnListPaperReplyKind2"), FtnListPaperReplyKind2},
    {QLatin1String("FtnListPaperReplyKind3"), FtnListPaperReplyKind3},
    {QLatin1String("FtnListPrintTextPaperQueryOn"), FtnListPrintTextPaperQueryOn},
    {QLatin1String("FtnListPrintTextFlagD"), FtnListPrintTextFlagD},
    {QLatin1String("FtnListPrintTextStateA"), FtnListPrintTextStateA},
    {QLatin1String("FtnListSimplePairing"), FtnListSimplePairing},
    {QLatin1String("FtnListPaperTypeKind2"), FtnListPaperTypeKind2},
    {QLatin1String("FtnListPaperTypeKind1"), FtnListPaperTypeKind1},
    {QLatin1String("FtnListCodePageSettable"), FtnListCodePageSettable},
    {QLatin1String("FtnListWifiStaAuthSettable"), FtnListWifiStaAuthSettable},
    {QLatin1String("FtnListWifiApAuthSettable"), FtnListWifiApAuthSettable},
    {QLatin1String("FtnListBtNameShown"), FtnListBtNameShown},
    {QLatin1String("FtnListParaR655SSingle"), FtnListParaR655SSingle},
    {QLatin1String("FtnListParaR655SVietnamese"), FtnListParaR655SVietnamese},
    {QLatin1String("FtnListParaR655SCalibration"), FtnListParaR655SCalibration},
    {QLatin1String("FtnListParaR655SEFamily"), FtnListParaR655SEFamily},
    {QLatin1String("FtnListParaR655SES"), FtnListParaR655SES},
    {QLatin1String("FtnListParaR655SOffset"), FtnListParaR655SOffset},
    {QLatin1String("FtnListParaR655SNoCodePage"), FtnListParaR655SNoCodePage},
    {QLatin1String("FtnListParaR655SU"), FtnListParaR655SU},
    {QLatin1String("FtnListParaR655SSpeed"), FtnListParaR655SSpeed},
    {QLatin1String("FtnListParaR655SCodePagePermitted"), FtnListParaR655SCodePagePermitted},
    {QLatin1String("FtnListParaR655SCommandSet"), FtnListParaR655SCommandSet},
    {QLatin1String("FtnListParaR655SNoPhotoelectric"), FtnListParaR655SNoPhotoelectric},
    {QLatin1String("FtnListParaR655SReset"), FtnListParaR655SReset},
    {QLatin1String("FtnListParaWG155PinLess"), FtnListParaWG155PinLess},
    {QLatin1String("FtnListMachineCodeRow"), FtnListMachineCodeRow},
    {QLatin1String("FtnListDescFlag1"), FtnListDescFlag1},
    {QLatin1String("FtnListDescFlag2"), FtnListDescFlag2},
    {QLatin1String("FtnListDescFlag3"), FtnListDescFlag3},
    {QLatin1String("FtnListDescFlag4"), FtnListDescFlag4},
    {QLatin1String("FtnListDescFlag5"), FtnListDescFlag5},
    {QLatin1String("FtnListDescFlag6"), FtnListDescFlag6},
    {QLatin1String("FtnListDescFlag7"), FtnListDescFlag7},
    {QLatin1String("FtnListInfoAllValues"), FtnListInfoAllValues},
    {QLatin1String("FtnListInfoSerialByKey"), FtnListInfoSerialByKey},
    {QLatin1String("FtnListInfoVersionMileage"), FtnListInfoVersionMileage},
    {QLatin1String("FtnListInfoFirmware"), FtnListInfoFirmware},
    {QLatin1String("FtnListInfoMileage"), FtnListInfoMileage},
    {QLatin1String("FtnListInfoMileageAsRead"), FtnListInfoMileageAsRead},
    {QLatin1String("FtnListStatusReply"), FtnListStatusReply},
    {QLatin1String("FtnListStatusFourBytes"), FtnListStatusFourBytes},
    {QLatin1String("FtnListStatusOneByte"), FtnListStatusOneByte},
    {QLatin1String("FtnListMileageText"), FtnListMileageText},
    {QLatin1String("FtnListSelfTestUtility"), FtnListSelfTestUtility},
    {QLatin1String("FtnListSelfTestDoubleEsc"), FtnListSelfTestDoubleEsc},
    {QLatin1String("FtnListSelfTestByCommandSet"), FtnListSelfTestByCommandSet},
    {QLatin1String("FtnListMachineCodeCheck"), FtnListMachineCodeCheck},
    {QLatin1String("FtnListButtonPrinterInformation"), FtnListButtonPrinterInformation},
    {QLatin1String("FtnListButtonDownloadImages"), FtnListButtonDownloadImages},
    {QLatin1String("FtnListButtonModuleTesting"), FtnListButtonModuleTesting},
    {QLatin1String("FtnListButtonPrinterStatus"), FtnListButtonPrinterStatus},
    {QLatin1String("FtnListButtonReadIp"), FtnListButtonReadIp},
    {QLatin1String("FtnListButtonWifiFirmware"), FtnListButtonWifiFirmware},
    {QLatin1String("FtnListButtonFactorySetting"), FtnListButtonFactorySetting},
    {QLatin1String("FtnListButtonLearn"), FtnListButtonLearn},
    {QLatin1String("FtnListFeatureWifiSet"), FtnListFeatureWifiSet},
    {QLatin1String("FtnListFeatureWifiSetType1"), FtnListFeatureWifiSetType1},
    {QLatin1String("FtnListFeatureWifiSetType2"), FtnListFeatureWifiSetType2},
    {QLatin1String("FtnListFeatureWifiReset"), FtnListFeatureWifiReset},
    {QLatin1String("FtnListFeatureAdvancedSettings"), FtnListFeatureAdvancedSettings},
    {QLatin1String("FtnListFeatureSetBtFun2"), FtnListFeatureSetBtFun2},
    {QLatin1String("FtnListFeatureProtocolTypeGet"), FtnListFeatureProtocolTypeGet},
    {QLatin1String("FtnListFeatureReadPrtBasicInfo"), FtnListFeatureReadPrtBasicInfo},
    {QLatin1String("FtnListParaSetR955"), FtnListParaSetR955},
    {QLatin1String("FtnListWifiType2"), FtnListWifiType2},
    {QLatin1String("FtnListTestTextSetTwo"), FtnListTestTextSetTwo},
    {QLatin1String("FtnListTestTextSetFourFiveSeven"), FtnListTestTextSetFourFiveSeven},
    {QLatin1String("FtnListFontR655SFixed"), FtnListFontR655SFixed},
    {QLatin1String("FtnListImageForm10"), FtnListImageForm10},
    {QLatin1String("FtnListImageForm29"), FtnListImageForm29},
    {QLatin1String("FtnListPrintTextZk855"), FtnListPrintTextZk855},
    {QLatin1String("FtnListPrintTextCpcl"), FtnListPrintTextCpcl},
    {QLatin1String("FtnListPrintTextByCommandSet"), FtnListPrintTextByCommandSet},
    {QLatin1String("FtnListPrintTextTextFirst"), FtnListPrintTextTextFirst},
    {QLatin1String("FtnListPrintTextPortableZpl"), FtnListPrintTextPortableZpl},
    {QLatin1String("FtnListPrintTextEscSwitch"), FtnListPrintTextEscSwitch},
    {QLatin1String("FtnListPrintTextPpl"), FtnListPrintTextPpl},
    {QLatin1String("FtnListPrintTextLargeFont"), FtnListPrintTextLargeFont},
    {QLatin1String("FtnListIpSearch"), FtnListIpSearch},
    {QLatin1String("WifiModeSwapModels"), WifiModeSwapModels},
    {QLatin1String("WifiProModels"), WifiProModels},
    {QLatin1String("WifiPortModels"), WifiPortModels},
    {QLatin1String("WifiEapModels"), WifiEapModels},
    {QLatin1String("WifiMaskNetOrderModels"), WifiMaskNetOrderModels},
    {QLatin1String("WifiSaveAgainModels"), WifiSaveAgainModels},
    {QLatin1String("WifiNeeded2Models"), WifiNeeded2Models},
    {QLatin1String("WifiRoamModels"), WifiRoamModels},
    {QLatin1String("ProCaptionList"), ProCaptionList},
    {QLatin1String("ProModelList"), ProModelList},
    {QLatin1String("FtnListParaR955Arabic"), FtnListParaR955Arabic},
};

} // namespace

// The span is a view on a constant array that lasts as long as the program, so callers may keep it
// and must not free anything. Its length comes from the array itself, so a new row is included
// without a count to update.
std::span<const NamedFtnList> AllFtnModelLists() {
    return kAllLists;
}
// Gives access to the Mobile table, which is otherwise hidden in this file's unnamed namespace.
// The view stays valid for the whole run.
std::span<const NamedFtnList> BuiltinMobileFtnLists() {
    return kBuiltinMobile;
}
// Returns the Label table in the same way. Rows with no models are part of the view, so its size
// says nothing about how many lists hold a model.
std::span<const NamedFtnList> BuiltinLabelFtnLists() {
    return kBuiltinLabel;
}

// Replaces FtnListRfidSet as a whole, despite the Add in its name, so calling it twice does not
// collect models. "Mobile" sets it to one fixed name between commas. "Label" stores what the
// reader returns for FTN_RfidSet_0 as it is; no commas are put around it, so the ini value must
// already have the form ",NAME,NAME,". With any other tool type the previous content stays.
void AddToolTypeFtnModels(const QString& toolType) {
    // The comparison is exact, so "label" takes neither branch. Without a reader the list becomes
    // a null string, which also clears models left from an earlier call for "Mobile".
    if (toolType == QLatin1String("Label"))
        FtnListRfidSet = FtnIniReader ? FtnIniReader(FtnIniPath, QStringLiteral("ParameterSet"),
                                                     QStringLiteral("FTN_RfidSet_0"))
                                      : QString();
    else if (toolType == QLatin1String("Mobile"))
        FtnListRfidSet = QLatin1String("," ZN_Q68R ",");
}

namespace {
// The bool exists for its initialiser, which registers the reset function while the program
// starts. It is defined below the three variables it covers, and within one source file
// initialisation follows the order of definition, so they exist before the registration runs.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Catalogue, [] {
    // As a static local it is built once, when the lambda is first called, and later calls reuse
    // it. The values captured at that first call are therefore the ones each later reset returns
    // to. A new changeable variable in this file has to be added to addAll, or a reset leaves it
    // as it is.
    static const platform::StateSnapshot snapshot =
        platform::StateSnapshot().addAll(FtnListRfidSet, FtnIniReader, FtnIniPath);
    // Puts back the list, the reader and the path together. Restoring only some of them could
    // leave a list that was read through a reader or path no longer set.
    snapshot.restore();
});
} // namespace
