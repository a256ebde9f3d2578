/*
 * Holds the state the whole program shares: paths, font and colours, the chosen printer, model
 * lists, port results, mode flags and language texts. The values given at definition are the
 * load-time state; InitGlobalDefaults sets a few of them again, while the function registered at
 * the end restores them all. Apart from two atomics these are plain variables without a lock, so
 * threads that share them need their own order of access. A new global must also be added to the
 * snapshot list, or a reset leaves it changed.
 */
#include "Global.h"

#include "ProgramState.h"
#include "SettingsFiles.h"

#include <QGuiApplication>
#include <QPalette>

// The paths are empty at load and none is built here, so code that reads one before it is set gets
// an empty string.
QString gExeDir;
QString gFilesDir;
QString gOptionFile;
QString gLangFile;
QString gPrinterTypeListFile;
QString gPrinterMapFile;
QString gProtocolTypeFile;
QString gCompanyPrinterListFile;
QString gConvertedBmpPath;
QString gConvertedPcxPath;
QString gPathSep;
QString gResultDir;

QString gLangId;
QString gFontName;
QString gFontSize;
QString gFontCharset;
QString gLineBreak = QStringLiteral("\r\n");
// The colours are kept as system roles, not as fixed values; ResolveSystemColor looks them up in
// the palette when one is needed.
SystemColor gColorEditable = SystemColor::Window;
SystemColor gColorReadOnly = SystemColor::BtnFace;
SystemColor gColorText = SystemColor::WindowText;
SystemColor gColorGrayText = SystemColor::GrayText;
int gCaptionHeight = 26;
int gTabHeight = 25;

int gBuildKind = 0;
QString gToolType;
QString gOemCo;
QString gCompanyType;

QString gPrinterDefName;
QString gPrinterModel;
// The name IsFeatureModelListed looks for. While it is empty, that test answers false for every
// list.
QString gFeatureModel;
QString gSdkPrinterModel;
QString gMachineCodeModel;
QString gUsbCheckModel;
int gPrinterProtocol = 0;
int gParamBlockSize = 0;
QStringList gPrinterNameList;
QString gSelectedIp;

QString gProtocolTsplModels;
QString gProtocolEscModels;
QString gProtocolCpclModels;
QString gProtocolZplModels;
QString gListPara512Length;
QString gListFontPacket1024B;
QString gListOnlyChinese;

QString gPortName = QStringLiteral("USB");
// Atomic, so threads can read and write each of the two without a lock. They are still separate
// values: reading both does not give a matched pair.
std::atomic<int> gLastSdkResult{-1};
std::atomic<int> gPortOpened{0};
int gFileTransferMode = 1;

// IsFactoryMode tests this for 0, so the start value 1 means it answers false. gFactoryMode below
// is a separate flag that the test does not read; changing one does not change the other.
int gParamArea = 1;
bool gFactoryMode = false;
bool gDebugMode = false;
bool gRoleProgrammer = false;
bool gRoleVazevo = false;
bool gRoleTechnician = false;
bool gRoleCustomerService = false;
bool gMachineCodeRead = false;
// Starts true, unlike the flags above it, so before a machine code has been read the state is
// "accepted" together with "not read".
bool gMachineCodeAccepted = true;

QString gUsbCheckResIni;
QString gUsbCheckResSection;
QString gUsbCheckResKeyStr;
QString gUsbCheckResKeyNo;
QString gUsbCheckResKeyTime;
QString gUsbCheckResKeyPrtName;
QString gUsbCheckResKeyVpid1;
QString gUsbCheckResKeyVpid2;
QString gMachineCodeResIni;
// This section name and the key names after it have their values from load, while the gUsbCheckRes
// names above start empty and must be set before use.
QString gMachineCodeResSection = QStringLiteral("Section_PgmOrCdr__PrtName_PrtPara_Aa_MachineCode_Res");
QString gMachineCodeResKeyStr = QStringLiteral("Key_PgmOrCdr__PrtName_PrtPara_Aa_MachineCode_Res__Str");
QString gMachineCodeResKeyNo = QStringLiteral("Key_PgmOrCdr__PrtName_PrtPara_Aa_MachineCode_Res__No");
QString gMachineCodeResKeyTime = QStringLiteral("Key_PgmOrCdr__PrtName_PrtPara_Aa_MachineCode_Res__Time");
QString gMachineCodeResKeyPrtName =
    QStringLiteral("Key_PgmOrCdr__PrtName_PrtPara_Aa_MachineCode_Res__PrtName");
QString gMachineCodeResKeyMachineCode1 =
    QStringLiteral("Key_PgmOrCdr__PrtName_PrtPara_Aa_MachineCode_Res__MachineCode1");
QString gMachineCodeResKeyMachineCode2 =
    QStringLiteral("Key_PgmOrCdr__PrtName_PrtPara_Aa_MachineCode_Res__MachineCode2");

// The language texts from here on are empty until a language is loaded. ShowInfoBox and its
// siblings pass the titles on as they stand at the call.
QString gMSG_Title_Message, gMSG_Title_Error, gMSG_Title_Warn;
QString gRead, gSet, gPrint, gClose, gConnectOK;
QString gAlignLeft, gCenter, gAlignRight;
QString gDownloadSuccess, gParaSet, gParaSet_OK, gParaSet_Fail;
QString gSupport, gUnSupport, gEnable, gDisable, gOn, gOff;
QString gPaperType_Auto, gPaperType_Receipt, gPaperType_Label, gPaperType_BlackMark;
QString gPaperType_BlackMark_B, gPaperType_BlackMark_F, gPaperType_BlackMark_LB;
QString gPaperType_BlackMark_LF, gPaperType_BlackMark_RB, gPaperType_BlackMark_RF;
QString gPaperType_BlackMark_Mid;
QString gPrintType1, gPrintType2;
QString gDensity1, gDensity2, gDensity3, gDensity4;
QString gDensityA, gDensityB, gDensityC, gDensityD;
QString gBTSet, gBTName, gBTPWD, gOther, gLanguageSet;
QString gErr_CreatePrinter, gErr_OpenPort, gErr_WriteData, gErr_ReadData;
QString gErr_FileNotExist, gErr_Receive, gErr_ImageToBitmap, gErr_ImportNull;
QString gErr_CheckSum, gErr_ParaSet, gErr_ProtocolFunction, gErr_FileToBig;
QString gErr_BTPWD_Len, gE_IC, gE_ITW;

TDownloadTexts DownloadTexts;

// The five texts are copied, so this must run again after a change of language or the old wording
// stays.
void LoadDownloadTexts() {
    DownloadTexts.msgDL = LangText("msgDL");
    DownloadTexts.msgCC = LangText("msgCC");
    DownloadTexts.FormGDL_ErrIO = LangText("FormGDL_ErrIO");
    DownloadTexts.FormDLF_DLI2 = LangText("FormDLF_DLI2");
    DownloadTexts.FormDLF_SpaceInfo = LangText("FormDLF_SpaceInfo");
}
TDownloadState DownloadState;

QString gScratchText;
int gReadByteCount = 0;
QString gListIPS4;
QString gListPackageSize4096;
QString gPhotoelectricItem8;

// Covers only part of the state: the strings for paths, printers and language, the port, the role
// flags, gFactoryMode and gTabHeight keep what they hold. Returning to the load-time state takes
// the registered reset below.
void InitGlobalDefaults() {
    gLineBreak = QStringLiteral("\r\n");
    gParamArea = 1;
    gDebugMode = false;
    gBuildKind = 0;
    gColorEditable = SystemColor::Window;
    gColorReadOnly = SystemColor::BtnFace;
    gColorText = SystemColor::WindowText;
    gColorGrayText = SystemColor::GrayText;
    gCaptionHeight = 26;
}

// The text is dropped, yet callers still build it first, so an argument that is costly to make
// costs the same here.
void DebugTrace(const QString&) {}

void AssignString(QString& dest, const QString& text) {
    dest = text;
}

void AssignAnsiString(QByteArray& dest, const QByteArray& text) {
    dest = text;
}

void SetInt(int& dest, int value) {
    dest = value;
}

void SetBool(bool& dest, bool value) {
    dest = value;
}

// Fixed lower-case words, the same in every language.
QString BoolToText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The application's palette is read anew at each call, so the answer follows the current theme.
QColor ResolveSystemColor(SystemColor color) {
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case SystemColor::Window:
        // The system's window colour is the background of edits and lists, which Qt calls Base;
        // QPalette::Window would give the background of the form instead.
        return palette.color(QPalette::Active, QPalette::Base);
    case SystemColor::BtnFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case SystemColor::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case SystemColor::GrayText:
        // Taken from the disabled group, because the active group holds the normal text colour.
        return palette.color(QPalette::Disabled, QPalette::Text);
    }
    // Reached only with a number outside the enumeration; the result is then an invalid QColor.
    return {};
}

namespace {

// Every global above, back to its load-time value.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Foundation, [] {
    // Being a static local, the snapshot is built when this function first runs and is reused
    // afterwards, so that first run must come while the globals still hold their load-time values.
    // The registration stands below all the globals because variables in one source file are
    // initialised from top to bottom. DownloadTexts goes in whole, but DownloadState is listed
    // field by field, so a field added to it needs an entry of its own.
    static const platform::StateSnapshot snapshot = platform::StateSnapshot().addAll(
        gExeDir, gFilesDir, gOptionFile, gLangFile, gPrinterTypeListFile, gPrinterMapFile, gProtocolTypeFile,
        gCompanyPrinterListFile, gConvertedBmpPath, gConvertedPcxPath, gPathSep, gResultDir, gLangId,
        gFontName, gFontSize, gFontCharset, gLineBreak, gColorEditable, gColorReadOnly, gColorText,
        gColorGrayText, gCaptionHeight, gTabHeight, gBuildKind, gToolType, gOemCo, gCompanyType,
        gPrinterDefName, gPrinterModel, gFeatureModel, gSdkPrinterModel, gMachineCodeModel, gUsbCheckModel,
        gPrinterProtocol, gParamBlockSize, gPrinterNameList, gSelectedIp, gProtocolTsplModels,
        gProtocolEscModels, gProtocolCpclModels, gProtocolZplModels, gListPara512Length, gListFontPacket1024B,
        gListOnlyChinese, gPortName, gLastSdkResult, gPortOpened, gFileTransferMode, gParamArea, gFactoryMode,
        gDebugMode, gRoleProgrammer, gRoleVazevo, gRoleTechnician, gRoleCustomerService, gMachineCodeRead,
        gMachineCodeAccepted, gUsbCheckResIni, gUsbCheckResSection, gUsbCheckResKeyStr, gUsbCheckResKeyNo,
        gUsbCheckResKeyTime, gUsbCheckResKeyPrtName, gUsbCheckResKeyVpid1, gUsbCheckResKeyVpid2,
        gMachineCodeResIni, gMachineCodeResSection, gMachineCodeResKeyStr, gMachineCodeResKeyNo,
        gMachineCodeResKeyTime, gMachineCodeResKeyPrtName, gMachineCodeResKeyMachineCode1,
        gMachineCodeResKeyMachineCode2, gMSG_Title_Message, gMSG_Title_Error, gMSG_Title_Warn, gRead, gSet,
        gPrint, gClose, gConnectOK, gAlignLeft, gCenter, gAlignRight, gDownloadSuccess, gParaSet, gParaSet_OK,
        gParaSet_Fail, gSupport, gUnSupport, gEnable, gDisable, gOn, gOff, gPaperType_Auto,
        gPaperType_Receipt, gPaperType_Label, gPaperType_BlackMark, gPaperType_BlackMark_B,
        gPaperType_BlackMark_F, gPaperType_BlackMark_LB, gPaperType_BlackMark_LF, gPaperType_BlackMark_RB,
        gPaperType_BlackMark_RF, gPaperType_BlackMark_Mid, gPrintType1, gPrintType2, gDensity1, gDensity2,
        gDensity3, gDensity4, gDensityA, gDensityB, gDensityC, gDensityD, gBTSet, gBTName, gBTPWD, gOther,
        gLanguageSet, gErr_CreatePrinter, gErr_OpenPort, gErr_WriteData, gErr_ReadData, gErr_FileNotExist,
        gErr_Receive, gErr_ImageToBitmap, gErr_ImportNull, gErr_CheckSum, gErr_ParaSet, gErr_ProtocolFunction,
        gErr_FileToBig, gErr_BTPWD_Len, gE_IC, gE_ITW, DownloadTexts, DownloadState.CancelFlag,
        DownloadState.FreeCapacity, DownloadState.PrinterFileName, DownloadState.PackSize,
        DownloadState.PackKB, DownloadState.PacksSent, DownloadState.BytesSent, DownloadState.TotalBytes,
        DownloadState.PackCount, DownloadState.FileData, gScratchText, gReadByteCount, gListIPS4,
        gListPackageSize4096, gPhotoelectricItem8);
    // Every run ends here; the first one puts back the values it has just taken, so it changes
    // nothing.
    snapshot.restore();
});

} // namespace
