#pragma once
// The common interface texts of the current language that many windows
// need (message titles, OK/Cancel, words, Wi-Fi and Bluetooth field names,
// paper types, port errors). One instance, gConstLang, lives from the program
// entry to shut-down; the main window sets LangId and calls LoadTexts on
// every change of language.
#include <QString>
#include <memory>

class TConstLangV {
public:
    TConstLangV();
    virtual ~TConstLangV() = default;

    void InitPaths();
    void ReadCommandLineLanguage();
    void InitLanguageFile();
    void InitLanguageId();
    void LoadTexts();
    // The value in FilesDir + file, read directly: no marked keys and no
    // post-processing.
    QString ReadIniText(const QString& file, const QString& section, const QString& key) const;
    // The key from LanguageFile, section LangId.
    QString ReadText(const QString& key) const;

    bool PathsReady = false;
    QString ExeDir;
    QString FilesDir;
    bool CmdLineDone = false;
    bool LangIdReady = false;
    QString LangId;
    QString LanguageName;
    bool LangFileReady = false;
    QString LanguageFile;

    QString Lang_Word_BreakDown;
    QString Lang_Word_Colon;
    QString Lang_Word_Exclamation;
    QString Lang_Word_Exclamation2;
    QString Lang_Word_Space;
    QString Lang_Word_Success;
    QString Lang_Word_fail;
    QString Lang_Word_Open;
    QString Lang_Word_Close;
    QString Lang_Word_Set;
    QString Lang_Word_Read;
    QString Lang_Word_AdvancedSettings;
    QString Lang_Word_AdvancedS1;
    QString Lang_Word_SetBTFunction;
    QString Lang_Word_BtState;
    QString Err_OpenPort;
    QString MSG_Title_Error;
    QString MSG_Title_Message;
    QString MSG_Title_Warn;
    QString OK;
    QString Cancel;
    QString Enable;
    QString Disable;
    QString Err_ReadData;
    QString Lang_PwdNeeded;
    QString Lang_NeededY;
    QString Lang_NeededN;
    QString Lang_PSelect;
    QString Lang_PInput;
    QString Lang_Word_InvalidIP;
    QString Lang_Word_Pwd;
    QString Lang_Word_RestoreFactorySet;
    QString Lang_Word_ProtocolType;
    QString Lang_Word_ProtocolT_CPCL;
    QString Lang_Word_ProtocolT_ESC;
    QString Lang_Word_Minutes;
    QString Lang_Word_Jtzw;
    QString Lang_WifiState;
    QString Lang_WifiMode;
    QString Lang_WifiName;
    QString Lang_WifiDHCP;
    QString Lang_Word_BtName;
    QString Lang_Word_SimplePairing;
    QString Lang_Word_AppletFun;
    QString Lang_Word_MacAddr;
    QString Lang_BtPwdNums;
    QString Lang_ShowPwd;
    QString Lang_RestoreFNEsc;
    QString FormPrinterManage_ConnectFailed;
    QString FormPrinterManage_ConnectFailed2;
    QString Err_OpenPort2;
    QString Err_OpenPort3;
    QString PaperType_Receipt;
    QString PaperType_BlackMark;
    QString PaperType_Label;
    QString FormParaSet_R655S_cmbPaperType_Item4;
    QString FormParaSet_R655S_cmbPaperType_Item6;
    QString FormParaSet_R655S_cmbPaperType_Item7;
    QString Lang_Word_cannotFindUSBPrinter;
    QString Lang_Word_cannotConnectTCPIPPort;
    QString Lang_Word_cannotFindLPTPort;
};

extern std::unique_ptr<TConstLangV> gConstLang;

// Creates gConstLang when it does not exist yet; FreeConstLang frees it.
void CreateConstLang();
void FreeConstLang();
