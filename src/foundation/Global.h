#pragma once
// Program-wide state shared by every window and layer: program folders and
// settings file names, language and interface, product line and edition, the
// selected printer and its port, operating modes, the identification result
// files, the texts loaded for common use and the progress of downloads.
// Plain globals on purpose: the dialogs read and write many of them directly.
#include "Bytes.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <atomic>

// The system colours the interface globals name; resolved against the
// application palette when used (ResolveSystemColor), so a theme change is
// followed.
enum class SystemColor { Window, BtnFace, WindowText, GrayText };

// Program folders and file names. Folders carry a trailing "/".
extern QString gExeDir;
extern QString gFilesDir;
extern QString gOptionFile;
extern QString gLangFile;
extern QString gPrinterTypeListFile;
extern QString gPrinterMapFile;
extern QString gProtocolTypeFile;
extern QString gCompanyPrinterListFile;
// The converted picture and its PCX form: files of the program's private
// scratch folder (ProgramScratchFolder), never of the program folder.
extern QString gConvertedBmpPath;
extern QString gConvertedPcxPath;
extern QString gPathSep;
extern QString gResultDir;

// Language and interface.
extern QString gLangId;
extern QString gFontName;
extern QString gFontSize;
extern QString gFontCharset;
extern QString gLineBreak;
extern SystemColor gColorEditable;
extern SystemColor gColorReadOnly;
extern SystemColor gColorText;
extern SystemColor gColorGrayText;
extern int gCaptionHeight;
extern int gTabHeight;

// Product line and edition.
extern int gBuildKind; // 1 Mobile, 2 Label
extern QString gToolType;
extern QString gOemCo;
extern QString gCompanyType;

// Selected printer.
extern QString gPrinterDefName;
extern QString gPrinterModel;
extern QString gFeatureModel;
extern QString gSdkPrinterModel;
extern QString gMachineCodeModel;
extern QString gUsbCheckModel;
extern int gPrinterProtocol; // 0 ESC/POS, 1 TSPL, 3 CPCL, 4 ZPL
extern int gParamBlockSize;
extern QStringList gPrinterNameList;
extern QString gSelectedIp;

// Comma-framed model lists read by the main window's language routine.
extern QString gProtocolTsplModels;
extern QString gProtocolEscModels;
extern QString gProtocolCpclModels;
extern QString gProtocolZplModels;
extern QString gListPara512Length;
extern QString gListFontPacket1024B;
extern QString gListOnlyChinese;

// Port and transfer. The two port results are atomics: the font download
// workers call the port layer too.
extern QString gPortName;
extern std::atomic<int> gLastSdkResult;
extern std::atomic<int> gPortOpened; // -1 while the open-once routines hold the port
extern int gFileTransferMode;

// Operating modes.
extern int gParamArea; // 1 customer, 0 factory
extern bool gFactoryMode;
extern bool gDebugMode;
extern bool gRoleProgrammer;
extern bool gRoleVazevo;
extern bool gRoleTechnician;
extern bool gRoleCustomerService;
extern bool gMachineCodeRead;
extern bool gMachineCodeAccepted;

// Identification result files below PgmOrCdr.
extern QString gUsbCheckResIni;
extern QString gUsbCheckResSection;
extern QString gUsbCheckResKeyStr;
extern QString gUsbCheckResKeyNo;
extern QString gUsbCheckResKeyTime;
extern QString gUsbCheckResKeyPrtName;
extern QString gUsbCheckResKeyVpid1;
extern QString gUsbCheckResKeyVpid2;
extern QString gMachineCodeResIni;
extern QString gMachineCodeResSection;
extern QString gMachineCodeResKeyStr;
extern QString gMachineCodeResKeyNo;
extern QString gMachineCodeResKeyTime;
extern QString gMachineCodeResKeyPrtName;
extern QString gMachineCodeResKeyMachineCode1;
extern QString gMachineCodeResKeyMachineCode2;

// CommonTexts: filled from the "_" keys of the language file by the main
// window; each named g + its key without the leading "_".
extern QString gMSG_Title_Message, gMSG_Title_Error, gMSG_Title_Warn;
extern QString gRead, gSet, gPrint, gClose, gConnectOK;
extern QString gAlignLeft, gCenter, gAlignRight;
extern QString gDownloadSuccess, gParaSet, gParaSet_OK, gParaSet_Fail;
extern QString gSupport, gUnSupport, gEnable, gDisable, gOn, gOff;
extern QString gPaperType_Auto, gPaperType_Receipt, gPaperType_Label, gPaperType_BlackMark;
extern QString gPaperType_BlackMark_B, gPaperType_BlackMark_F, gPaperType_BlackMark_LB;
extern QString gPaperType_BlackMark_LF, gPaperType_BlackMark_RB, gPaperType_BlackMark_RF;
extern QString gPaperType_BlackMark_Mid;
extern QString gPrintType1, gPrintType2;
extern QString gDensity1, gDensity2, gDensity3, gDensity4;
extern QString gDensityA, gDensityB, gDensityC, gDensityD;
extern QString gBTSet, gBTName, gBTPWD, gOther, gLanguageSet;
extern QString gErr_CreatePrinter, gErr_OpenPort, gErr_WriteData, gErr_ReadData;
extern QString gErr_FileNotExist, gErr_Receive, gErr_ImageToBitmap, gErr_ImportNull;
extern QString gErr_CheckSum, gErr_ParaSet, gErr_ProtocolFunction, gErr_FileToBig;
extern QString gErr_BTPWD_Len, gE_IC, gE_ITW;

// Texts shared by the download windows, named after their keys.
struct TDownloadTexts {
    QString msgDL;
    QString msgCC;
    QString msgPNR;
    QString msgRP;
    QString msgSRP;
    QString msgSSC;
    QString FormGDL_ErrIO;
    QString FormDLF_DLI2;
    QString FormDownloadFont_btnDownload;
    QString FormDownloadFont_btnDownloadCancel;
    QString FormDLF_ProgressInfo;
    QString FormDLF_SpaceInfo;
};
extern TDownloadTexts DownloadTexts;
// Loads the texts the font manager and the stored-image managers share
// (msgDL, msgCC, FormGDL_ErrIO, FormDLF_DLI2, FormDLF_SpaceInfo) from the
// language file in the current language; they do so when they are shown.
void LoadDownloadTexts();

// Progress of a download, shared by a download dialog and its two worker
// threads; the counters are atomics for that reason. PrinterFileName is set
// before the workers start and only read by them; FileData holds the bytes of
// a graphic sent in pieces.
struct TDownloadState {
    std::atomic<int> CancelFlag{0}; // 0 running, -1 cancelled or failed
    std::atomic<int> FreeCapacity{0};
    QByteArray PrinterFileName;
    std::atomic<int> PackSize{0};
    std::atomic<int> PackKB{0};
    std::atomic<int> PacksSent{0};
    std::atomic<int> BytesSent{0};
    std::atomic<int> TotalBytes{0};
    std::atomic<int> PackCount{0};
    BArr FileData;
};
extern TDownloadState DownloadState;

// Values that one dialog family alone uses.
extern QString gScratchText;
extern int gReadByteCount;
extern QString gListIPS4;
extern QString gListPackageSize4096;
extern QString gPhotoelectricItem8;

// The load-time defaults that are not plain empty values (also run once by
// the program load itself).
void InitGlobalDefaults();

// Small routines used everywhere.
void DebugTrace(const QString& text);
void AssignString(QString& dest, const QString& text);
void AssignAnsiString(QByteArray& dest, const QByteArray& text);
void SetInt(int& dest, int value);
void SetBool(bool& dest, bool value);
QString BoolToText(bool value);

// The colour a SystemColor stands for in the current application palette.
QColor ResolveSystemColor(SystemColor color);
