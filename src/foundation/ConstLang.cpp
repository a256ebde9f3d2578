/*
 * Determines the language of the program and loads its common texts into the single TConstLangV
 * object. The constructor settles the folders, a language from the command line, the language file
 * and the language id, in that order, and then fills the text fields from the tables below. Every
 * text is read through LanguageFileValue, so the built-in texts stand in for gaps in the shipped
 * file. CreateConstLang and FreeConstLang control the object's lifetime.
 */
#include "ConstLang.h"

#include "BuiltInLanguage.h"

#include "IniFile.h"
#include "ProgramContext.h"
#include "ProgramState.h"
#include "SettingsFiles.h"
#include "StartUp.h"
#include "SystemLocale.h"

#include <QLocale>
#include <QStringList>
#include <iterator>

// The owner of the object: null until CreateConstLang runs and again after FreeConstLang, so users
// must allow for null.
std::unique_ptr<TConstLangV> gConstLang;

namespace {

using TextField = QString TConstLangV::*;

// How a field of the word table gets its text.
enum class Source { Key, CopyOfPrevious, KeyWithoutOnes };

// One row ties a language-file key to the field that receives its text. A row without a source is
// a plain key lookup.
struct TextRow {
    const char* key; // unused for copies
    TextField field;
    Source source = Source::Key;
};

// These fields appear again in kWordTexts with the same keys. That table is loaded later and wins,
// so a key changed here must be changed there too.
constexpr TextRow kTitleTexts[] = {
    {"_MSG_Title_Message", &TConstLangV::MSG_Title_Message},
    {"_MSG_Title_Error", &TConstLangV::MSG_Title_Error},
    {"_MSG_Title_Warn", &TConstLangV::MSG_Title_Warn},
    {"_Err_ReadData", &TConstLangV::Err_ReadData},
};

// The order of rows matters: a copy row takes the text of the row directly above it, so nothing
// may be inserted between the two. Err_OpenPort2 reads its key again because Err_OpenPort stands
// much further up, and Err_OpenPort3 then copies Err_OpenPort2.
constexpr TextRow kWordTexts[] = {
    {"Lang_Word_BreakDown", &TConstLangV::Lang_Word_BreakDown},
    {"Lang_Word_Colon", &TConstLangV::Lang_Word_Colon},
    {"Lang_Word_Exclamation", &TConstLangV::Lang_Word_Exclamation},
    {nullptr, &TConstLangV::Lang_Word_Exclamation2, Source::CopyOfPrevious},
    {"Lang_Word_Space", &TConstLangV::Lang_Word_Space, Source::KeyWithoutOnes},
    {"Lang_Word_Success", &TConstLangV::Lang_Word_Success},
    {"Lang_Word_fail", &TConstLangV::Lang_Word_fail},
    {"Lang_Word_Open", &TConstLangV::Lang_Word_Open},
    {"Lang_Word_Close", &TConstLangV::Lang_Word_Close},
    {"Lang_Word_Set", &TConstLangV::Lang_Word_Set},
    {"Lang_Word_Read", &TConstLangV::Lang_Word_Read},
    {"Lang_Word_AdvancedSettings", &TConstLangV::Lang_Word_AdvancedSettings},
    {"Lang_Word_AdvancedS1", &TConstLangV::Lang_Word_AdvancedS1},
    {"Lang_Word_SetBTFunction", &TConstLangV::Lang_Word_SetBTFunction},
    {"Lang_Word_BtState", &TConstLangV::Lang_Word_BtState},
    {"_Err_OpenPort", &TConstLangV::Err_OpenPort},
    {"_MSG_Title_Error", &TConstLangV::MSG_Title_Error},
    {"_MSG_Title_Message", &TConstLangV::MSG_Title_Message},
    {"_MSG_Title_Warn", &TConstLangV::MSG_Title_Warn},
    {"_OK", &TConstLangV::OK},
    {"_Cancel", &TConstLangV::Cancel},
    {"_Enable", &TConstLangV::Enable},
    {"_Disable", &TConstLangV::Disable},
    {"_Err_ReadData", &TConstLangV::Err_ReadData},
    {"Lang_PwdNeeded", &TConstLangV::Lang_PwdNeeded},
    {"Lang_NeededY", &TConstLangV::Lang_NeededY},
    {"Lang_NeededN", &TConstLangV::Lang_NeededN},
    {"Lang_PSelect", &TConstLangV::Lang_PSelect},
    {"Lang_PInput", &TConstLangV::Lang_PInput},
    {"Lang_Word_InvalidIP", &TConstLangV::Lang_Word_InvalidIP},
    {"Lang_Word_Pwd", &TConstLangV::Lang_Word_Pwd},
    {"Lang_Word_RestoreFactorySet", &TConstLangV::Lang_Word_RestoreFactorySet},
    {"Lang_Word_ProtocolType", &TConstLangV::Lang_Word_ProtocolType},
    {"Lang_Word_ProtocolT_CPCL", &TConstLangV::Lang_Word_ProtocolT_CPCL},
    {"Lang_Word_ProtocolT_ESC", &TConstLangV::Lang_Word_ProtocolT_ESC},
    {"Lang_Word_Minutes", &TConstLangV::Lang_Word_Minutes},
    {"Lang_Word_Jtzw", &TConstLangV::Lang_Word_Jtzw},
    {"Lang_WifiState", &TConstLangV::Lang_WifiState},
    {"Lang_WifiMode", &TConstLangV::Lang_WifiMode},
    {"Lang_WifiName", &TConstLangV::Lang_WifiName},
    {"Lang_WifiDHCP", &TConstLangV::Lang_WifiDHCP},
    {"Lang_Word_BtName", &TConstLangV::Lang_Word_BtName},
    {"Lang_Word_SimplePairing", &TConstLangV::Lang_Word_SimplePairing},
    {"Lang_Word_AppletFun", &TConstLangV::Lang_Word_AppletFun},
    {"Lang_Word_MacAddr", &TConstLangV::Lang_Word_MacAddr},
    {"Lang_BtPwdNums", &TConstLangV::Lang_BtPwdNums},
    {"Lang_ShowPwd", &TConstLangV::Lang_ShowPwd},
    {"Lang_RestoreFNEsc", &TConstLangV::Lang_RestoreFNEsc},
    {"FormPrinterManage_ConnectFailed", &TConstLangV::FormPrinterManage_ConnectFailed},
    {nullptr, &TConstLangV::FormPrinterManage_ConnectFailed2, Source::CopyOfPrevious},
    {"_Err_OpenPort", &TConstLangV::Err_OpenPort2},
    {nullptr, &TConstLangV::Err_OpenPort3, Source::CopyOfPrevious},
    {"_PaperType_Receipt", &TConstLangV::PaperType_Receipt},
    {"_PaperType_BlackMark", &TConstLangV::PaperType_BlackMark},
    {"_PaperType_Label", &TConstLangV::PaperType_Label},
    {"FormParaSet_R655S_cmbPaperType_Item4", &TConstLangV::FormParaSet_R655S_cmbPaperType_Item4},
    {"FormParaSet_R655S_cmbPaperType_Item6", &TConstLangV::FormParaSet_R655S_cmbPaperType_Item6},
    {"FormParaSet_R655S_cmbPaperType_Item7", &TConstLangV::FormParaSet_R655S_cmbPaperType_Item7},
    {"Lang_Word_cannotFindUSBPrinter", &TConstLangV::Lang_Word_cannotFindUSBPrinter},
    {"Lang_Word_cannotConnectTCPIPPort", &TConstLangV::Lang_Word_cannotConnectTCPIPPort},
    {"Lang_Word_cannotFindLPTPort", &TConstLangV::Lang_Word_cannotFindLPTPort},
};

// Loaded last, so these rows have the final say over the fields they share with kWordTexts.
constexpr TextRow kButtonTexts[] = {
    {"_MSG_Title_Message", &TConstLangV::MSG_Title_Message},
    {"_OK", &TConstLangV::OK},
    {"_Cancel", &TConstLangV::Cancel},
    {"_Enable", &TConstLangV::Enable},
    {"_Disable", &TConstLangV::Disable},
};

struct CommandLineLanguage {
    const char* option;
    const char* langId;
};

// The ids are Windows language identifiers in decimal, which also name the sections of the
// language file: "-RU" selects section "1049".
constexpr CommandLineLanguage kCommandLineLanguages[] = {
    {"-CN", "2052"}, {"-EN", "1033"}, {"-TW", "1028"}, {"-JP", "1041"},
    {"-RU", "1049"}, {"-PT", "1046"}, {"-ES", "1034"},
};

// The system's name of its own language, e.g. "English (United States)".
QString systemLanguageName() {
    // The usual precedence of the locale variables: LC_ALL first, then LC_MESSAGES, then LANG,
    // where an empty one counts as unset.
    QString localeName = qEnvironmentVariable("LC_ALL");
    for (const char* variable : {"LC_MESSAGES", "LANG"})
        if (localeName.isEmpty())
            localeName = qEnvironmentVariable(variable);
    // Drops the encoding: "de_DE.UTF-8" becomes "de_DE", which gives "German (Germany)".
    const QLocale locale(localeName.section(QLatin1Char('.'), 0, 0));
    return QStringLiteral("%1 (%2)").arg(QLocale::languageToString(locale.language()),
                                         QLocale::territoryToString(locale.territory()));
}

} // namespace

// Each step needs the ones before it. InitLanguageId reads from LanguageFile in FilesDir and takes
// the system language only if the command line left LangId empty; LoadTexts needs the file and the
// final id.
TConstLangV::TConstLangV() {
    InitPaths();
    ReadCommandLineLanguage();
    InitLanguageFile();
    InitLanguageId();
    LoadTexts();
}

void TConstLangV::InitPaths() {
    if (PathsReady)
        return;
    PathsReady = true;
    ExeDir = ProgramFolder();
    // The folder name is appended without a separator, so ProgramFolder must return a path that
    // ends in one. FilesDir ends in a slash for the same reason, as ReadIniText adds the file name
    // directly.
    FilesDir = ExeDir + QStringLiteral("files/");
}

void TConstLangV::ReadCommandLineLanguage() {
    if (CmdLineDone)
        return;
    CmdLineDone = true;
    const QStringList arguments = ProgramArguments();
    if (arguments.size() < 2)
        return;
    // Only the first argument after the program name is compared, and its case must match. An
    // unknown option leaves LangId as it was.
    for (const CommandLineLanguage& language : kCommandLineLanguages)
        if (arguments.at(1) == QLatin1String(language.option))
            LangId = QLatin1String(language.langId);
}

void TConstLangV::InitLanguageFile() {
    if (LangFileReady)
        return;
    LangFileReady = true;
    LanguageFile = QStringLiteral("UtilityForMobileLanguage.ini");
    const QString toolType = GetToolType();
    // Only "Label" switches to the other file; any other tool type keeps the mobile one. The label
    // file has no built-in copy, so keys missing there give no fallback text.
    if (toolType != QLatin1String("Mobile") && toolType == QLatin1String("Label"))
        LanguageFile = QStringLiteral("UtilityForLabelLanguage.ini");
}

void TConstLangV::InitLanguageId() {
    if (LangIdReady)
        return;
    LangIdReady = true;
    const int systemId = MapSystemLanguageId(platform::SystemDefaultLangId());
    // A language chosen on the command line is kept; the system's id is only the second choice.
    if (LangId.isEmpty())
        LangId = QString::number(systemId);
    LanguageName = systemLanguageName();
    // A plain substring test, unlike the comma-framed one of the start language.
    const QString list = ReadIniText(LanguageFile, QStringLiteral("LanguageCollect"), QStringLiteral("List"));
    // A language the file does not list would have no texts of its own, so the id and the name are
    // replaced together by the file's defaults. An empty list leads here as well.
    if (!list.contains(LangId)) {
        LangId =
            ReadIniText(LanguageFile, QStringLiteral("LanguageCollect"), QStringLiteral("DefaultLanguageID"));
        LanguageName = ReadIniText(LanguageFile, QStringLiteral("LanguageCollect"),
                                   QStringLiteral("DefaultLanguageName"));
    }
}

void TConstLangV::LoadTexts() {
    // Fills the fields of one table from top to bottom. A table must not begin with a copy row,
    // because previous is still null there.
    auto load = [this](const TextRow* begin, const TextRow* end) {
        TextField previous = nullptr;
        for (const TextRow* row = begin; row != end; ++row) {
            switch (row->source) {
            case Source::Key:
                this->*row->field = ReadText(QLatin1String(row->key));
                break;
            case Source::CopyOfPrevious:
                this->*row->field = this->*previous;
                break;
            case Source::KeyWithoutOnes:
                // The digits can frame a blank in the file: "1 1" becomes a single space.
                this->*row->field = ReadText(QLatin1String(row->key)).remove(QLatin1Char('1'));
                break;
            }
            // Also set after a copy row, so several copies in a row would all receive the same
            // text.
            previous = row->field;
        }
    };
    load(std::begin(kTitleTexts), std::end(kTitleTexts));
    load(std::begin(kWordTexts), std::end(kWordTexts));
    load(std::begin(kButtonTexts), std::end(kButtonTexts));
}

QString TConstLangV::ReadIniText(const QString& file, const QString& section, const QString& key) const {
    // The bare file name is passed along with the path because it decides whether built-in texts
    // exist.
    return LanguageFileValue(FilesDir + file, file, section, key);
}

QString TConstLangV::ReadText(const QString& key) const {
    // Uses the current LangId as the section name, so it gives the right language only after
    // InitLanguageId.
    return ReadIniText(LanguageFile, LangId, key);
}

void CreateConstLang() {
    // An existing object is kept, so a repeated call neither reloads the texts nor invalidates
    // pointers to it.
    if (!gConstLang)
        gConstLang = std::make_unique<TConstLangV>();
}

void FreeConstLang() {
    // Does nothing if there is no object; pointers into the old one are invalid afterwards.
    gConstLang.reset();
}

namespace {
// The constant exists for its initialiser, which registers FreeConstLang as a reset step of the
// foundation layer during static initialisation, without a call from elsewhere.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Foundation, &FreeConstLang);
} // namespace
