// The main window owns the change of language: the common texts, its own
// captions, the model lists it and the dialogs test, and the language combo.
#include "FormMain_Mobile.h"

#include "CommandsDll.h"
#include "ConstLang.h"
#include "DeveloperMode.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "GlobalVar.h"
#include "LangDll.h"
#include "LangTextTable.h"
#include "MessageBoxes.h"
#include "OemClass.h"
#include "PrinterListFile.h"
#include "ProgramState.h"
#include "QtTranslations.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "UsbIdentify.h"
#include "ZorvVar.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <span>

// These lists are empty until InitLanguage has run and are filled again at each change of
// language. The button rules and the dialog choice read them. A new one needs its entry in
// kButtonLists or kDialogLists, and in the snapshot at the end of this file so that a reset covers
// it.
QString Ini_IsbtnTempletManage;
QString Ini_IsbtnHeadFeed;
QString Ini_NIsbtnSetCodepage;
QString Ini_NIsbtnPrintConfigInfo;
QString Ini_NIsbtnDownloadFont;
QString Ini_IsbtnDownloadImages;
QString Ini_K355_ParameterSetting;
QString Ini_K655_ParameterSetting;
QString Ini_WXL3_ParameterSetting;
QString Ini_WLJ3_ParameterSetting;
QString Ini_WLG36_ParameterSetting;
QString Ini_WLG3BT4_ParameterSetting;
QString Ini_WLG3LV_ParameterSetting;
QString Ini_WLG1_ParameterSetting;
QString Ini_G655_ParameterSetting;
QString Ini_R655_ParameterSetting;
QString Ini_R655S_ParameterSetting;
QString Ini_G655PRO_ParameterSetting;

namespace {

// Ties a key to the global string it fills. The same pair serves the language file and the model
// lists of the printer-type file. The pointer refers to a global and owns nothing.
struct TextKey {
    const char* key;
    QString* text;
};

// The "_" keys of the language file, each into g + its key without the "_".
const TextKey kCommonTexts[] = {
    {"_MSG_Title_Message", &gMSG_Title_Message},
    {"_MSG_Title_Error", &gMSG_Title_Error},
    {"_MSG_Title_Warn", &gMSG_Title_Warn},
    {"_Read", &gRead},
    {"_Set", &gSet},
    {"_Print", &gPrint},
    {"_Close", &gClose},
    {"_ConnectOK", &gConnectOK},
    {"_AlignLeft", &gAlignLeft},
    {"_Center", &gCenter},
    {"_AlignRight", &gAlignRight},
    {"_DownloadSuccess", &gDownloadSuccess},
    {"_ParaSet", &gParaSet},
    {"_ParaSet_OK", &gParaSet_OK},
    {"_ParaSet_Fail", &gParaSet_Fail},
    {"_Support", &gSupport},
    {"_UnSupport", &gUnSupport},
    {"_Enable", &gEnable},
    {"_Disable", &gDisable},
    {"_On", &gOn},
    {"_Off", &gOff},
    {"_PaperType_Auto", &gPaperType_Auto},
    {"_PaperType_Receipt", &gPaperType_Receipt},
    {"_PaperType_Label", &gPaperType_Label},
    {"_PaperType_BlackMark", &gPaperType_BlackMark},
    {"_PaperType_BlackMark_B", &gPaperType_BlackMark_B},
    {"_PaperType_BlackMark_F", &gPaperType_BlackMark_F},
    {"_PaperType_BlackMark_LB", &gPaperType_BlackMark_LB},
    {"_PaperType_BlackMark_LF", &gPaperType_BlackMark_LF},
    {"_PaperType_BlackMark_RB", &gPaperType_BlackMark_RB},
    {"_PaperType_BlackMark_RF", &gPaperType_BlackMark_RF},
    {"_PaperType_BlackMark_Mid", &gPaperType_BlackMark_Mid},
    {"_PrintType1", &gPrintType1},
    {"_PrintType2", &gPrintType2},
    {"_Density1", &gDensity1},
    {"_Density2", &gDensity2},
    {"_Density3", &gDensity3},
    {"_Density4", &gDensity4},
    {"_DensityA", &gDensityA},
    {"_DensityB", &gDensityB},
    {"_DensityC", &gDensityC},
    {"_DensityD", &gDensityD},
    {"_BTSet", &gBTSet},
    {"_BTName", &gBTName},
    {"_BTPWD", &gBTPWD},
    {"_Other", &gOther},
    {"_LanguageSet", &gLanguageSet},
    {"_Err_CreatePrinter", &gErr_CreatePrinter},
    {"_Err_OpenPort", &gErr_OpenPort},
    {"_Err_WriteData", &gErr_WriteData},
    {"_Err_ReadData", &gErr_ReadData},
    {"_Err_FileNotExist", &gErr_FileNotExist},
    {"_Err_Receive", &gErr_Receive},
    {"_Err_ImageToBitmap", &gErr_ImageToBitmap},
    {"_Err_ImportNull", &gErr_ImportNull},
    {"_Err_CheckSum", &gErr_CheckSum},
    {"_Err_ParaSet", &gErr_ParaSet},
    {"_Err_ProtocolFunction", &gErr_ProtocolFunction},
    {"_Err_FileToBig", &gErr_FileToBig},
    {"_Err_BTPWD_Len", &gErr_BTPWD_Len},
    {"_E_IC", &gE_IC},
    {"_E_ITW", &gE_ITW},
};

// [ParameterSet] keys of the printer-type file, read on every change of language.
const TextKey kButtonLists[] = {
    {"IsbtnTempletManage", &Ini_IsbtnTempletManage}, {"IsbtnHeadFeed", &Ini_IsbtnHeadFeed},
    {"NIsbtnSetCodepage", &Ini_NIsbtnSetCodepage},   {"NIsbtnPrintConfigInfo", &Ini_NIsbtnPrintConfigInfo},
    {"NIsbtnDownloadFont", &Ini_NIsbtnDownloadFont}, {"IsbtnDownloadImages", &Ini_IsbtnDownloadImages},
};

// Besides the Ini_ lists this fills three gList variables. The table is used twice, for reading
// and for the start-up test, so a key added here is also reported as missing when the printer-type
// file does not have it.
const TextKey kDialogLists[] = {
    {"K355_ParameterSetting", &Ini_K355_ParameterSetting},
    {"K655_ParameterSetting", &Ini_K655_ParameterSetting},
    {"WXL3_ParameterSetting", &Ini_WXL3_ParameterSetting},
    {"WLJ3_ParameterSetting", &Ini_WLJ3_ParameterSetting},
    {"WLG36_ParameterSetting", &Ini_WLG36_ParameterSetting},
    {"Para512Length", &gListPara512Length},
    {"WLG3BT4_ParameterSetting", &Ini_WLG3BT4_ParameterSetting},
    {"WLG3LV_ParameterSetting", &Ini_WLG3LV_ParameterSetting},
    {"WLG1_ParameterSetting", &Ini_WLG1_ParameterSetting},
    {"G655_ParameterSetting", &Ini_G655_ParameterSetting},
    {"R655_ParameterSetting", &Ini_R655_ParameterSetting},
    {"R655S_ParameterSetting", &Ini_R655S_ParameterSetting},
    {"G655PRO_ParameterSetting", &Ini_G655PRO_ParameterSetting},
    {"FontPacket1024B", &gListFontPacket1024B},
    {"OnlyChinese", &gListOnlyChinese},
};

// The entries of the lists the file lacks.
QStringList missingLists(const QString& path, std::span<const TextKey> lists) {
    // Asks whether the key is there, not whether it has a value: a list that is present but empty
    // is not reported.
    QStringList missing;
    for (const TextKey& entry : lists)
        if (!IniKeyExists(path, QStringLiteral("ParameterSet"), QLatin1String(entry.key)))
            missing << QLatin1String(entry.key);
    return missing;
}

// Every {0} in the text is replaced; a text without one is returned unchanged, and the file is
// then not named.
QString withFile(const char* key, const QString& file) {
    return LangText(key).replace(QLatin1String("{0}"), file);
}

// Passes the bare file name to ReadFilesIni, whereas missingLists works on the full path with
// gFilesDir in front.
void readLists(std::span<const TextKey> lists) {
    for (const TextKey& entry : lists)
        *entry.text =
            ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"), QLatin1String(entry.key));
}

// The font is looked up like any other text, so gLangId must already name the new language when
// this runs.
void readFont() {
    gFontName = LangText("_FontName");
    gFontSize = LangText("_FontSize");
    gFontCharset = LangText("_FontCharset");
}

// The cast to QAbstractButton covers the push buttons. A control of some other type, or a null
// pointer, fails all three casts and is left alone, so a table entry of a new kind of control
// would show no caption until it gets a branch here.
void setCaption(QWidget* control, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
}

QString windowCaption() {
    const QString caption = LangText("FormMain_Mobile_Caption");
    const TOemClass* oem = gZorvVar ? gZorvVar->Oem.get() : nullptr;
    // An edition with its own version gets only that after the caption; the version of the
    // language file and the debug text are both left out.
    if (oem && oem->ShowOwnVersion == 1)
        return caption + oem->Version;
    QString text = caption + QStringLiteral("  ") +
                   ReadFilesIni(gLangFile, QStringLiteral("Global"), QStringLiteral("_Version"));
    if (IsDebugMode())
        text += QStringLiteral(" Area:") + QString::number(gParamArea) +
                QStringLiteral("(0_Factory____x,1_Customer____x)");
    return text;
}

// TSPL, CPCL, ESC, ZPL: the file's list merged with the edition's by its mode.
void readProtocolLists() {
    // One row per protocol. The pointers to members pick the edition's mode and list for that
    // protocol, so one loop handles all four and a further protocol would need just one more row.
    struct ProtocolList {
        const char* key;
        int TOemClass::*mode;
        QString TOemClass::*list;
        QString* target;
    };
    const ProtocolList lists[] = {
        {"TSPL", &TOemClass::TsplListMode, &TOemClass::TsplList, &gProtocolTsplModels},
        {"CPCL", &TOemClass::CpclListMode, &TOemClass::CpclList, &gProtocolCpclModels},
        {"ESC", &TOemClass::EscListMode, &TOemClass::EscList, &gProtocolEscModels},
        {"ZPL", &TOemClass::ZplListMode, &TOemClass::ZplList, &gProtocolZplModels},
    };
    const TOemClass* oem = gZorvVar ? gZorvVar->Oem.get() : nullptr;
    for (const ProtocolList& entry : lists) {
        // Without gZorvVar or its edition, the list of the file is taken as it stands.
        const QString value =
            ReadFilesIni(gProtocolTypeFile, QStringLiteral("Protocol"), QLatin1String(entry.key));
        *entry.target = oem ? TOemClass::MergeModelList(oem->*entry.mode, value, oem->*entry.list) : value;
    }
}

// The first 19 texts are paired by position: gRfidText01 takes 00210140, gRfidText19 takes
// 00210158. The loop is bounded by the first array, so the second must not become shorter than it.
void copyRfidTexts() {
    QString* const first19[] = {&gRfidText01, &gRfidText02, &gRfidText03, &gRfidText04, &gRfidText05,
                                &gRfidText06, &gRfidText07, &gRfidText08, &gRfidText09, &gRfidText10,
                                &gRfidText11, &gRfidText12, &gRfidText13, &gRfidText14, &gRfidText15,
                                &gRfidText16, &gRfidText17, &gRfidText18, &gRfidText19};
    const QString* const sources[] = {
        &gLang_All_00210140_11, &gLang_All_00210141_11, &gLang_All_00210142_11, &gLang_All_00210143_11,
        &gLang_All_00210144_11, &gLang_All_00210145_11, &gLang_All_00210146_11, &gLang_All_00210147_11,
        &gLang_All_00210148_11, &gLang_All_00210149_11, &gLang_All_00210150_11, &gLang_All_00210151_11,
        &gLang_All_00210152_11, &gLang_All_00210153_11, &gLang_All_00210154_11, &gLang_All_00210155_11,
        &gLang_All_00210156_11, &gLang_All_00210157_11, &gLang_All_00210158_11};
    for (std::size_t i = 0; i < std::size(first19); ++i)
        *first19[i] = *sources[i];
    // The number run breaks here, so the rest is written out: text 20 comes from 00210359, and
    // text 21 takes up the run again at 00210160.
    gRfidText20 = gLang_All_00210359_11;
    gRfidText21 = gLang_All_00210160_11;
    gRfidText22 = gLang_All_00210161_11;
    gRfidText23 = gLang_All_00210162_11;
    gRfidText24 = gLang_All_00210163_11;
    gRfidText25 = gLang_All_00210164_11;
}

} // namespace

void T_frmMain_Mobile::ApplyLanguage(const QString& id) {
    // The order of the steps matters. gLangId goes first because LangText looks texts up by it.
    // The font must be read before it is applied to the form. The text tables are loaded before
    // InitLanguage, which copies from them into captions and globals, and the layout comes last,
    // when the captions are in place. gConstLang and gZorvVar must exist.
    gLangId = id;
    gConstLang->LangId = id;
    readFont();
    ::ApplyFormFont(this);
    gConstLang->LoadTexts();
    gZorvVar->InitValueTables();
    LangDllSetLanguageId(id);
    LoadQtTranslations(id);
    LoadLangTexts();
    InitLanguage();
    FillLanguageCombo();
    LayOutMainWindow();
}

// Collects the messages without showing them; an empty list means that no problem was found. The
// printer-type file gives at most one message, missing or damaged, and the command library is
// tested regardless of it.
QStringList T_frmMain_Mobile::StartUpFileProblems() {
    QStringList problems;
    const QString typeList = gFilesDir + gPrinterTypeListFile;
    // Opens the file instead of just looking for it, so a file that exists but cannot be read is
    // reported as missing too.
    if (QFile file(typeList); !file.open(QIODevice::ReadOnly)) {
        problems << withFile(LangKey("FormMain_Mobile_MSGTypeListMissing"),
                             QDir::toNativeSeparators(typeList));
    } else {
        // All absent keys go into one message, the dialog lists first, joined by commas in place
        // of {1}.
        const QStringList missing =
            missingLists(typeList, kDialogLists) + missingLists(typeList, kButtonLists);
        if (!missing.isEmpty())
            problems << withFile(LangKey("FormMain_Mobile_MSGTypeListDamaged"),
                                 QDir::toNativeSeparators(typeList))
                            .replace(QLatin1String("{1}"), missing.join(QStringLiteral(", ")));
    }
    if (!CommandsDllLoaded())
        problems << withFile(LangKey("FormMain_Mobile_MSGCommandsLibraryMissing"),
                             QDir::toNativeSeparators(CommandsDllPath()));
    return problems;
}

// LangText takes its language from gLangId, so another language is read by setting that for the
// length of the loop and putting the old value back afterwards. An early return added in between
// would leave the program in the wrong language. When the id is the running one, as in
// InitLanguage, the swap changes nothing.
void T_frmMain_Mobile::LoadCommonTexts(const QString& id) {
    const QString running = gLangId;
    gLangId = id;
    for (const TextKey& entry : kCommonTexts)
        *entry.text = LangText(entry.key);
    gLangId = running;
}

// Brings all that depends on the language up to date: texts, captions, prompts and model lists. It
// works on the language already set in gLangId and on tables already loaded, which is why
// ApplyLanguage calls it late.
void T_frmMain_Mobile::InitLanguage() {
    gZorvVar->LangFileName = gLangFile;
    gZorvVar->LangId = gLangId;
    AddToolTypeFtnModels(QStringLiteral("Mobile"));
    setWindowTitle(windowCaption());
    LoadCommonTexts(gLangId);
    ContinueLearnTip = LangText("_continueLearnTip");

    struct Caption {
        const char* key;
        QWidget* control;
    };
    // Covers the controls whose caption comes from LangText. The Wi-Fi firmware, advanced
    // settings, Bluetooth, RFID and label auto-learn buttons take theirs from gLang_All_ or
    // gConstLang and are set one by one further down.
    const Caption captions[] = {
        {LangKey("FormContinueLearn"), btnContinueLearn},
        {LangKey("FormLabelLearn"), btnLabelLearn},
        {LangKey("btnGetIp"), btnReadIp},
        {LangKey("btnWiFiSecret"), btnWifiSecret},
        {"Lang_PrinterState", btnPrinterStatus},
        {LangKey("lblPrinterInformation"), btnPrinterInformation},
        {"FormMain_Mobile_lblPrinterList", lblPrinterList},
        {"FormMain_Mobile_btnAddPrinter", btnAddPrinter},
        {"FormMain_Mobile_btnModifyPrinter", btnModifyPrinter},
        {"FormMain_Mobile_btnDeletePrinter", btnDeletePrinter},
        {"FormMain_Mobile_btnConnectTest", btnConnectTest},
        {"FormMain_Mobile_gpbFunction", gpbFunction},
        {"FormMain_Mobile_btnSetCodepage", btnSetCodepage},
        {"FormMain_Mobile_btnPrintText", btnPrintText},
        {"FormMain_Mobile_btnCommandTest", btnCommandTest},
        {"FormMain_Mobile_btnPrintConfigInfo", btnPrintConfigInfo},
        {"FormMain_Mobile_btnParameterSetting", btnParameterSetting},
        {"FormMain_Mobile_btnTempletManage", btnTempletManage},
        {"FormMain_Mobile_btnDownloadFont", btnDownloadFont},
        {"FormMain_Mobile_Button1", Button1},
        {"FormMain_Mobile_btnWifiConfig", btnWifi},
        {"FormSetArabic_Caption", Button3},
        {"FormMain_Mobile_btnDFU", btnDFU},
        {"FormMain_Mobile_btnQuit", btnQuit},
        {"FormMain_Mobile_btnDownloadImages", btnDownloadImages},
        {LangKey("btnModuleTesting"), btnModuleTesting},
        {"FormMain_Mobile_btnDLUF", btnDownloadUserFont},
        // No text of the table names this button; without one it showed no caption.
        {"FormMain_Mobile_btnFactorySetting", btnFactorySetting},
    };
    for (const Caption& caption : captions)
        setCaption(caption.control, LangText(caption.key));
    btnWifiFireware->setText(gLang_All_00210030_12);
    lvPrinterList->setHeaderLabels({LangText("FormMain_Mobile_lvPrinterList_Name"),
                                    LangText("FormMain_Mobile_lvPrinterList_PortKind"),
                                    LangText("FormMain_Mobile_lvPrinterList_PortSetting"),
                                    LangText("FormMain_Mobile_lvPrinterList_Notes")});
    DeletePrompt = LangText("FormMain_Mobile_MSGDeletePrinter");
    // Shown by btnLearnClick before the factory reset. The text is looked up under the key of the
    // Wi-Fi settings, so a change to it shows in this question too.
    RestorePrompt = LangText("FormWifiSetting_MSGRestore");

    // The lists are read again here, so an edit of the printer-type file reaches the button rules
    // and the dialog choice at a change of language, without a restart.
    readLists(kButtonLists);
    readFont();
    readLists(kDialogLists);
    readProtocolLists();

    btnAdvancedSettings->setText(gConstLang->Lang_Word_AdvancedSettings);
    btnSetBTFunction2->setText(gConstLang->Lang_Word_SetBTFunction);
    // Optional here, unlike gConstLang and gZorvVar, which this method uses untested.
    if (gGlobalVar) {
        gGlobalVar->TitleError = gConstLang->MSG_Title_Error;
        gGlobalVar->TitleMessage = gConstLang->MSG_Title_Message;
        gGlobalVar->TitleWarn = gConstLang->MSG_Title_Warn;
    }
    copyRfidTexts();
    btnRfidSet->setText(gLang_All_00210153_11);
    btnLabelAutoLearn->setText(gLang_All_00210168_11);
}

void T_frmMain_Mobile::FillLanguageCombo() {
    // Rebuilds the list as id=name entries such as 1033=English. ListNameToValue later turns an id
    // into the name shown, and ListValueToName turns the name back into the id.
    LanguageList.clear();
    const QString ids = ReadFilesIni(gLangFile, QStringLiteral("LanguageCollect"), QStringLiteral("List"));
    // The key is spelled LanauageName, and this spelling has to match the language file; otherwise
    // the built-in pair below is used.
    const QString names =
        ReadFilesIni(gLangFile, QStringLiteral("LanguageCollect"), QStringLiteral("LanauageName"));
    if (!names.isEmpty()) {
        // Ids and names belong together by position, so both lists in the file must keep the same
        // order. Ids 2052,1033 with a single name give one entry, for 2052.
        const QStringList idParts = SplitText(ids, QStringLiteral(","));
        const QStringList nameParts = SplitText(names, QStringLiteral(","));
        // An id without a name to pair with has nothing to show: it is left out.
        for (int i = 0; i < idParts.size() && i < nameParts.size(); ++i)
            LanguageList.append(idParts.at(i) + QLatin1Char('=') + nameParts.at(i));
    } else {
        // Used when the file has no names, so that the combo still offers two languages.
        LanguageList = {QStringLiteral("2052=简体中文"), QStringLiteral("1033=English")};
    }
    // Clearing and refilling the combo would send its change signal, which could lead back through
    // ComboBox1Change and ApplyLanguage into this method. The signals stay blocked until the
    // method returns, so the selection at the end is silent too.
    const QSignalBlocker block(ComboBox1);
    ComboBox1->clear();
    FillComboFromValues(ComboBox1, &LanguageList);
    int found = 0;
    QString name;
    // When gLangId is not among the entries, found stays 0 and no item is selected here.
    ListNameToValue(gLangId, &LanguageList, found, name);
    if (found)
        SelectComboItem(ComboBox1, name);
}

void T_frmMain_Mobile::ComboBox1Change() {
    int found = 0;
    QString id;
    // The name is turned into an id before ApplyLanguage, which clears and refills both the combo
    // and LanguageList. A text that is not in the list leaves the language as it is.
    ListValueToName(ComboBox1->currentText(), &LanguageList, found, id);
    if (!found)
        return;
    ApplyLanguage(id);
    // Saved after the change was applied. If the write fails, the new language stays in use for
    // this run, and the box tells that the setting was not stored.
    if (QString error; !WriteFilesIniUnderListLock(gLangFile, QStringLiteral("LanguageCollect"),
                                                   QStringLiteral("SettingLanguageID"), id, &error))
        ShowErrorBox(error);
}

// Needs the edition to fill the list; without one gPrinterNameList keeps what it had.
void T_frmMain_Mobile::FillModelList() {
    if (gZorvVar && gZorvVar->Oem)
        FillPrinterModelList(*gZorvVar->Oem, gPrinterNameList);
}

namespace {
// The constant exists for its initializer, which registers the reset while the program loads; its
// value is not used in this file.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Shell, [] {
    // Static inside the lambda, so the values are captured when the reset first runs, not when it
    // is registered. Later runs put the lists back to that state. A list not named here keeps its
    // contents through a reset.
    static const platform::StateSnapshot snapshot = platform::StateSnapshot().addAll(
        Ini_IsbtnTempletManage, Ini_IsbtnHeadFeed, Ini_NIsbtnSetCodepage, Ini_NIsbtnPrintConfigInfo,
        Ini_NIsbtnDownloadFont, Ini_IsbtnDownloadImages, Ini_K355_ParameterSetting, Ini_K655_ParameterSetting,
        Ini_WXL3_ParameterSetting, Ini_WLJ3_ParameterSetting, Ini_WLG36_ParameterSetting,
        Ini_WLG3BT4_ParameterSetting, Ini_WLG3LV_ParameterSetting, Ini_WLG1_ParameterSetting,
        Ini_G655_ParameterSetting, Ini_R655_ParameterSetting, Ini_R655S_ParameterSetting,
        Ini_G655PRO_ParameterSetting);
    snapshot.restore();
});
} // namespace
