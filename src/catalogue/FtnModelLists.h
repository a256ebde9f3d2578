#pragma once
// The built-in feature model lists: for each feature, button, dialog variant,
// protocol detail or identification rule, the comma-framed list of the models
// it applies to (",a,b," with "," alone the empty list). Readers test
// membership with the model-list tests of the form helpers; only the set of
// names matters, so empty items (",,") and doubled names change nothing.
//
// The lists are constant data, complete before any code runs; only
// FtnListRfidSet changes, once, through AddToolTypeFtnModels.
#include <QLatin1String>
#include <QString>
#include <span>

extern const QLatin1String FtnListRfidSetG365;
extern const QLatin1String FtnListLabelAutoLearn;
extern const QLatin1String FtnListPrintTextHidden;
extern const QLatin1String FtnListParaSetR655S;
extern const QLatin1String FtnListMainParaDebug;
extern const QLatin1String FtnListSelfTestSpecial;
extern const QLatin1String FtnListSelfTestByDevice;
extern const QLatin1String FtnListMachineCode;
extern const QLatin1String FtnListMachineCodeA;
extern const QLatin1String FtnListMachineCodeB;
extern const QLatin1String FtnListCountTo9;
extern const QLatin1String FtnListCountShift;
extern const QLatin1String FtnListEnableSwap;
extern const QLatin1String FtnListPrintableHeight;
extern const QLatin1String FtnListCpclRowStep;
extern const QLatin1String FtnListRowHeight;
extern const QLatin1String FtnListWifiApAuthShort;
extern const QLatin1String FtnListCodePageA;
extern const QLatin1String FtnListCodePageB;
extern const QLatin1String FtnListCodePageC;
extern const QLatin1String FtnListUsbIdCheck;
extern const QLatin1String FtnListUsbIdRule1;
extern const QLatin1String FtnListUsbIdRule2;
extern const QLatin1String FtnListUsbIdRule3;
extern const QLatin1String FtnListUsbIdRule4;
extern const QLatin1String FtnListUsbIdRule5;
extern const QLatin1String FtnListUsbIdRule6;
extern const QLatin1String FtnListUsbIdRule7;
extern const QLatin1String FtnListIdRule1_LX25;
extern const QLatin1String FtnListIdRule2_LX25;
extern const QLatin1String FtnListIdRule1_Karvel_F7;
extern const QLatin1String FtnListIdRule2_Karvel_F7;
extern const QLatin1String FtnListIdRule1_F7BT;
extern const QLatin1String FtnListIdRule2_F7BT;
extern const QLatin1String FtnListIdRule1_QX_Q98BT;
extern const QLatin1String FtnListIdRule2_QX_Q98BT;
extern const QLatin1String FtnListIdRule1_QX_Q98;
extern const QLatin1String FtnListIdRule2_QX_Q98;
extern const QLatin1String FtnListIdRule1_NB985;
extern const QLatin1String FtnListIdRule2_NB985;
extern const QLatin1String FtnListIdRule1_NV98BT;
extern const QLatin1String FtnListIdRule2_NV98BT;
extern const QLatin1String FtnListIdRule1_NV98;
extern const QLatin1String FtnListIdRule2_NV98;
extern const QLatin1String FtnListIdRule1_GV_GJ885D;
extern const QLatin1String FtnListIdRule2_GV_GJ885D;
extern const QLatin1String FtnListLX25ExtraId;
extern const QLatin1String FtnListLX25ExtraMatch1;
extern const QLatin1String FtnListLX25ExtraMatch2;
extern const QLatin1String FtnListDlfFontsClick;
extern const QLatin1String FtnListDlfTestText;
// Downloads: the models whose packs follow the network rules on a network
// port and whose font files may have names of up to 30 characters; the
// printer models whose firmware update starts without draining the input.
extern const QLatin1String FtnListDownloadNetFamily;
extern const QLatin1String FtnListDfuNoDrain;
extern const QLatin1String FtnListWifiLayoutA;
extern const QLatin1String FtnListWifi2OptionA;
extern const QLatin1String FtnListWifi2OptionB;
extern const QLatin1String FtnListWifiShowPwd;
extern const QLatin1String FtnListWifiApShowPwd;
extern const QLatin1String FtnListWifiIpLayout;
extern const QLatin1String FtnListWifiAddrLayout;
extern const QLatin1String FtnListWifiFwUpdate;
extern const QLatin1String FtnListWifiFwDfuMode;
extern const QLatin1String FtnListHeadLength;
extern const QLatin1String FtnListBtOption;
extern const QLatin1String FtnListBtShowPwd;
extern const QLatin1String FtnListRfidPrintA;
extern const QLatin1String FtnListRfidPrintB;
extern const QLatin1String FtnListRfidCpclHeader;
extern const QLatin1String FtnListRfidPrintTrailer;
extern const QLatin1String FtnListRfidWriteForm;
extern const QLatin1String FtnListRfidVersion;
extern const QLatin1String FtnListBtNameHidden;
extern const QLatin1String FtnListParaHideCombo1;
extern const QLatin1String FtnListParaHideCombo2;
extern const QLatin1String FtnListParaLabel16;
extern const QLatin1String FtnListFirstFeedRange;
extern const QLatin1String FtnListAfterFeedRange;
extern const QLatin1String FtnListFirstFeedUnit12;
extern const QLatin1String FtnListAfterFeedUnit12;
extern const QLatin1String FtnListBtPwd6;
extern const QLatin1String FtnListBtPwdEdit;
extern const QLatin1String FtnListR655QSave;
extern const QLatin1String FtnListCodePageFlag;
extern const QLatin1String FtnListWifiStaSubMask;
extern const QLatin1String FtnListWifiStaGateway;
extern const QLatin1String FtnListWifiStaDhcpReadOnly;
extern const QLatin1String FtnListUnlockBeforeSet;
extern const QLatin1String FtnListSaveZoneAfterSet;
extern const QLatin1String FtnListSetKeyAck;
extern const QLatin1String FtnListSaveAck;
extern const QLatin1String FtnListWifiStaName26;
extern const QLatin1String FtnListWifiStaName31;
extern const QLatin1String FtnListWifiApName26;
extern const QLatin1String FtnListWifiApName31;
extern const QLatin1String FtnListWifiApPwdMin8;
extern const QLatin1String FtnListWifiStaPwdMin8;
extern const QLatin1String FtnListWifiResetByDo;
extern const QLatin1String FtnListProtocolTypeTwoRows;
extern const QLatin1String FtnListParaSetWlg3Lv;
// The K355 parameter dialog hides its language mode for these models.
extern const QLatin1String FtnListK355LanguageHidden;
// The WLG1 parameter dialog shows its paper-width row for these models.
extern const QLatin1String FtnListWlg1PrintWidth;
extern const QLatin1String FtnListPrintTextPaperQuery;
extern const QLatin1String FtnListPaperReplyKind1;
extern const QLatin1String FtnListPaperReplyKind2;
extern const QLatin1String FtnListPaperReplyKind3;
extern const QLatin1String FtnListPrintTextPaperQueryOn;
extern const QLatin1String FtnListPrintTextFlagD;
extern const QLatin1String FtnListPrintTextStateA;
extern const QLatin1String FtnListSimplePairing;
extern const QLatin1String FtnListPaperTypeKind2;
extern const QLatin1String FtnListPaperTypeKind1;
extern const QLatin1String FtnListCodePageSettable;
extern const QLatin1String FtnListWifiStaAuthSettable;
extern const QLatin1String FtnListWifiApAuthSettable;
extern const QLatin1String FtnListBtNameShown;
// The rows and variants of the ZW-R655S family's parameter dialog, each tested
// with the model global its rule names.
extern const QLatin1String FtnListParaR655SSingle;
extern const QLatin1String FtnListParaR655SVietnamese;
extern const QLatin1String FtnListParaR655SCalibration;
extern const QLatin1String FtnListParaR655SEFamily;
extern const QLatin1String FtnListParaR655SES;
extern const QLatin1String FtnListParaR655SOffset;
extern const QLatin1String FtnListParaR655SNoCodePage;
extern const QLatin1String FtnListParaR655SU;
extern const QLatin1String FtnListParaR655SSpeed;
extern const QLatin1String FtnListParaR655SCodePagePermitted;
extern const QLatin1String FtnListParaR655SCommandSet;
extern const QLatin1String FtnListParaR655SNoPhotoelectric;
extern const QLatin1String FtnListParaR655SReset;
// Models of the WG155 parameter dialog without Bluetooth PIN and power-down time.
extern const QLatin1String FtnListParaWG155PinLess;
extern const QLatin1String FtnListMachineCodeRow;
extern const QLatin1String FtnListDescFlag1;
extern const QLatin1String FtnListDescFlag2;
extern const QLatin1String FtnListDescFlag3;
extern const QLatin1String FtnListDescFlag4;
extern const QLatin1String FtnListDescFlag5;
extern const QLatin1String FtnListDescFlag6;
extern const QLatin1String FtnListDescFlag7;
// The printer information window: which values it reads and how.
extern const QLatin1String FtnListInfoAllValues;
extern const QLatin1String FtnListInfoSerialByKey;
extern const QLatin1String FtnListInfoVersionMileage;
extern const QLatin1String FtnListInfoFirmware;
extern const QLatin1String FtnListInfoMileage;
extern const QLatin1String FtnListInfoMileageAsRead;
// The printer status window: how the state answer is read.
extern const QLatin1String FtnListStatusReply;
extern const QLatin1String FtnListStatusFourBytes;
extern const QLatin1String FtnListStatusOneByte;
// The printed-length query: models that answer it as text.
extern const QLatin1String FtnListMileageText;
// The main window's configuration page and machine-code check.
extern const QLatin1String FtnListSelfTestUtility;
extern const QLatin1String FtnListSelfTestDoubleEsc;
extern const QLatin1String FtnListSelfTestByCommandSet;
extern const QLatin1String FtnListMachineCodeCheck;
// The main window's function buttons shown for a model.
extern const QLatin1String FtnListButtonPrinterInformation;
extern const QLatin1String FtnListButtonDownloadImages;
extern const QLatin1String FtnListButtonModuleTesting;
extern const QLatin1String FtnListButtonPrinterStatus;
extern const QLatin1String FtnListButtonReadIp;
extern const QLatin1String FtnListButtonWifiFirmware;
extern const QLatin1String FtnListButtonFactorySetting;
extern const QLatin1String FtnListButtonLearn;
// The fixed lists of the feature ids (FTNNo_...) of TZorvVar::IsFtnSupported.
extern const QLatin1String FtnListFeatureWifiSet;
extern const QLatin1String FtnListFeatureWifiSetType1;
extern const QLatin1String FtnListFeatureWifiSetType2;
extern const QLatin1String FtnListFeatureWifiReset;
extern const QLatin1String FtnListFeatureAdvancedSettings;
extern const QLatin1String FtnListFeatureSetBtFun2;
extern const QLatin1String FtnListFeatureProtocolTypeGet;
extern const QLatin1String FtnListFeatureReadPrtBasicInfo;
// The dialog choices of the main window: parameter, Wi-Fi, test-text, font and image dialogs.
extern const QLatin1String FtnListParaSetR955;
extern const QLatin1String FtnListWifiType2;
extern const QLatin1String FtnListTestTextSetTwo;
extern const QLatin1String FtnListTestTextSetFourFiveSeven;
extern const QLatin1String FtnListFontR655SFixed;
extern const QLatin1String FtnListImageForm10;
extern const QLatin1String FtnListImageForm29;
// The test-text jobs: printer object, command groups and switches.
extern const QLatin1String FtnListPrintTextZk855;
extern const QLatin1String FtnListPrintTextCpcl;
extern const QLatin1String FtnListPrintTextByCommandSet;
extern const QLatin1String FtnListPrintTextTextFirst;
extern const QLatin1String FtnListPrintTextPortableZpl;
extern const QLatin1String FtnListPrintTextEscSwitch;
extern const QLatin1String FtnListPrintTextPpl;
extern const QLatin1String FtnListPrintTextLargeFont;
// The printer entry: models that can search the network for their address.
extern const QLatin1String FtnListIpSearch;
// The Wi-Fi dialogs' own lists, each with the test its rule names: framed
// ("," + model + ","; IsInCommaList) or followed by a comma (model + ",";
// IsModelFollowedByComma).
extern const QLatin1String WifiModeSwapModels;     // framed gPrinterModel: station 2, access point 1
extern const QLatin1String WifiProModels;          // gPrinterModel followed by a comma
extern const QLatin1String WifiPortModels;         // gPrinterModel followed by a comma
extern const QLatin1String WifiEapModels;          // gPrinterDefName or gPrinterModel followed by a comma
extern const QLatin1String WifiMaskNetOrderModels; // framed gPrinterModel
extern const QLatin1String WifiSaveAgainModels;    // gPrinterModel followed by a comma
extern const QLatin1String WifiNeeded2Models;      // framed gPrinterModel
extern const QLatin1String WifiRoamModels;         // framed gMachineCodeModel
// The G655PRO parameter dialog: captions (tested on gPrinterDefName framed by
// commas) with the buzzer and the code page in the write, and models (tested
// on gPrinterModel followed by a comma) with five paper types.
extern const QLatin1String ProCaptionList;
extern const QLatin1String ProModelList;
// The R955 parameter dialog: captions with the Arabic shaping row.
extern const QLatin1String FtnListParaR955Arabic;

// Models with the RFID button: empty until AddToolTypeFtnModels runs.
extern QString FtnListRfidSet;

// Reader hook for AddToolTypeFtnModels with "Label": (file name within
// files/, section, key) -> value. Set by the main window at its first show.
using FtnIniReaderFn = QString (*)(const QString& fileName, const QString& section, const QString& key);
extern FtnIniReaderFn FtnIniReader;
extern QString FtnIniPath;

// Sets FtnListRfidSet: "Mobile" -> Q68R alone; "Label" -> [ParameterSet]
// "FTN_RfidSet_0" of FtnIniPath as read (empty without a reader); any other
// tool type leaves the list as it is.
void AddToolTypeFtnModels(const QString& toolType);

// A list with its name (a list variable's name, or a [ParameterSet] key).
struct NamedFtnList {
    QLatin1String name;
    QLatin1String list;
};
// Every list above except FtnListRfidSet, for checks over the whole catalogue.
std::span<const NamedFtnList> AllFtnModelLists();

// The built-in lists appended to [ParameterSet] keys of the printer-type
// files, by key.
std::span<const NamedFtnList> BuiltinMobileFtnLists();
std::span<const NamedFtnList> BuiltinLabelFtnLists();

// Feature ids of TZorvVar::IsFtnSupported; each constant's value is its name.
inline constexpr QLatin1String FTNNo_WifiSet_0("FTNNo_WifiSet_0");
inline constexpr QLatin1String FTNNo_WifiSet_0_Type1("FTNNo_WifiSet_0_Type1");
inline constexpr QLatin1String FTNNo_WifiSet_0_Type2_ZW_K655("FTNNo_WifiSet_0_Type2_ZW_K655");
inline constexpr QLatin1String FTNNo_WifiReset_0("FTNNo_WifiReset_0");
inline constexpr QLatin1String FTNNo_WifiSet_0_RestoreFEsc("FTNNo_WifiSet_0_RestoreFEsc");
inline constexpr QLatin1String FTNNo_AdvancedSettings_0("FTNNo_AdvancedSettings_0");
inline constexpr QLatin1String FTNNo_Bluetooth_0_SetBTFun("FTNNo_Bluetooth_0_SetBTFun");
inline constexpr QLatin1String FTNNo_Bluetooth_0_SetBTFun2("FTNNo_Bluetooth_0_SetBTFun2");
inline constexpr QLatin1String FTNNo_ProtocolTypeGet_0("FTNNo_ProtocolTypeGet_0");
inline constexpr QLatin1String FTNNo_ReadPrtBasicInfo_0("FTNNo_ReadPrtBasicInfo_0");
inline constexpr QLatin1String FTNNo_btnPrintText_0("FTNNo_btnPrintText_0");
