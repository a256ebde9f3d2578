/*
 * Prepares the program's global state at start-up and supplies the paths of its option and result
 * files. InitAppPaths fills the folders and the option values that ReadFilesIni and the language
 * lookups depend on. InitProgram handles the developer questions, role switches and result folder,
 * then runs the create hook; DoneProgram runs the matching free hook. The result-file functions
 * need InitProgram first, because it sets gResultDir and gPathSep.
 */
#include "StartUp.h"

#include "DebugLog.h"
#include "DeveloperMode.h"
#include "FileHelpers.h"
#include "Global.h"
#include "IniFile.h"
#include "MessageBoxes.h"
#include "ProgramContext.h"
#include "ProgramState.h"
#include "SettingsFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <utility>

namespace {

ModelIdentityHooks& modelIdentityHooks() {
    static ModelIdentityHooks hooks;
    return hooks;
}

struct RoleSwitch {
    const char* option;
    bool* flag;
};

// Each row points straight at the global it turns on, so a new switch needs only a new row.
const RoleSwitch kRoleSwitches[] = {
    {"-ToggleVendor", &gRoleVazevo},
    {"-ToggleEngineers", &gRoleTechnician},
    {"-ToggleAftercareStaffMembers", &gRoleCustomerService},
    {"-ToggleDevelopers", &gRoleProgrammer},
};

// On a developer's machine the debug and factory modes are offered before
// any language is loaded (so the box title is still empty).
void AskDeveloperStartQuestions() {
    if (!DevMarkerExists())
        return;
    // Agreeing sets the debug flag, while declining leaves it as it was; the factory answer below
    // is stored either way.
    if (AskOkCancelBox(gMSG_Title_Warn, QStringLiteral("Ener DMode?")))
        gDebugMode = true;
    const bool factory = AskOkCancelBox(gMSG_Title_Warn, QStringLiteral("Ener Factory Mode?"));
    gParamArea = factory ? 0 : 1;
    gFactoryMode = factory;
}

void ReadRoleSwitches() {
    // Arguments must match an option exactly, including case. Flags are only ever raised here, and
    // several roles can be on together.
    for (const QString& argument : ProgramArguments())
        for (const RoleSwitch& role : kRoleSwitches)
            if (argument == QLatin1String(role.option))
                *role.flag = true;
}

void SetResultFileKeys() {
    const QString key = QStringLiteral("Key_PgmOrCdr__PrtName_UsbVidPidCheck_Res__");
    gUsbCheckResSection = QStringLiteral("Section_PgmOrCdr__PrtName_UsbVidPidCheck_Res");
    // The shared prefix ends in two underscores, so this key ends in "Res__Str".
    gUsbCheckResKeyStr = key + QStringLiteral("Str");
    gUsbCheckResKeyNo = key + QStringLiteral("No");
    gUsbCheckResKeyTime = key + QStringLiteral("Time");
    gUsbCheckResKeyPrtName = key + QStringLiteral("PrtName");
    gUsbCheckResKeyVpid1 = key + QStringLiteral("Vpid1");
    gUsbCheckResKeyVpid2 = key + QStringLiteral("Vpid2");
}

// Always returns false, so a caller can record the reason and leave in one statement; a null error
// is allowed.
bool fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

QString resultFile(const QString& name, const QString& fileName, QString* error) {
    QString folderError;
    const QString folder = GetResultDir(name, &folderError);
    if (folder.isEmpty()) {
        fail(error, folderError);
        return {};
    }
    const QString path = folder + fileName;
    // If the folder could not be made, creating the file fails too, and the folder's message
    // replaces the file's because it names the cause. The path is returned even then, so a caller
    // learns of the failure through error, not from an empty result.
    if (!CreateEmptyFile(path, error) && error && !folderError.isEmpty())
        *error = folderError;
    return path;
}

} // namespace

void SetModelIdentityHooks(ModelIdentityHooks hooks) {
    modelIdentityHooks() = std::move(hooks);
}

void InitProgram() {
    // Both getters read Option.ini from the program folder directly, so these lines do not depend
    // on InitAppPaths.
    DebugTrace(QStringLiteral("ToolType:") + GetToolType());
    DebugTrace(QStringLiteral("OemCo:") + GetOemCo());
    // The log's lock is a ready-made mutex; start-up only records that the log may be used.
    gDebugLogLockReady = true;
    AskDeveloperStartQuestions();
    ReadRoleSwitches();
    // Must come before gResultDir is built, since the separator ends that path and every folder
    // below it.
    gPathSep = QStringLiteral("/");
    gResultDir = ProgramFolder() + QStringLiteral("PgmOrCdr") + gPathSep;
    // A folder that cannot be made shows up when a result file is created.
    QDir().mkpath(gResultDir);
    SetResultFileKeys();
    // Runs last, so the hook finds the roles, result folder and keys in place. Hooks must be
    // installed before InitProgram to take part.
    if (modelIdentityHooks().create)
        modelIdentityHooks().create();
}

void DoneProgram() {
    // The hook runs while the log is still marked as ready.
    if (modelIdentityHooks().free)
        modelIdentityHooks().free();
    gDebugLogLockReady = false;
}

void InitAppPaths() {
    gOptionFile = QStringLiteral("Option.ini");
    gExeDir = ProgramFolder();
    // ReadFilesIni returns nothing useful while gFilesDir is empty, so the folder and the option
    // file's name are set before the first option is read.
    gFilesDir = gExeDir + QStringLiteral("files/");
    gCompanyType = ReadFilesIni(gOptionFile, QStringLiteral("Option"), QStringLiteral("CompanyType"));
    const QString toolType = ReadFilesIni(gOptionFile, QStringLiteral("Option"), QStringLiteral("ToolType"));
    // Here a missing tool type becomes Label, whereas GetToolType falls back on gBuildKind and may
    // return an empty string.
    gToolType = toolType.isEmpty() ? QStringLiteral("Label") : toolType;
    gOemCo = ReadFilesIni(gOptionFile, QStringLiteral("Option"), QStringLiteral("OemCo"));
    DebugLog(QStringLiteral("ToolType:") + gToolType);
    DebugLog(QStringLiteral("OemCo:") + gOemCo);
    gPrinterNameList.clear();
    const QString scratch = ProgramScratchFolder();
    // Without a scratch folder the paths stay empty; a bare file name would point into the current
    // folder.
    gConvertedBmpPath = scratch.isEmpty() ? QString() : scratch + QStringLiteral("CBT.bmp");
    gConvertedPcxPath = scratch.isEmpty() ? QString() : scratch + QStringLiteral("TEST.PCX");
}

QString ProgramScratchFolder() {
    // The static keeps one folder for the whole process: every call returns the same path, and Qt
    // removes the folder with its contents when the object is destroyed at exit.
    static const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/ZorvUtility-XXXXXX"));
    return folder.isValid() ? folder.path() + QLatin1Char('/') : QString();
}

QString GetToolType() {
    const QString value =
        ReadIniValue(GetOptionIniPath(), QStringLiteral("Option"), QStringLiteral("ToolType"));
    // A value in the file outranks the build kind.
    if (!value.isEmpty())
        return value;
    if (gBuildKind == 1)
        return QStringLiteral("Mobile");
    if (gBuildKind == 2)
        return QStringLiteral("Label");
    return {};
}

QString GetOemCo() {
    return ReadIniValue(GetOptionIniPath(), QStringLiteral("Option"), QStringLiteral("OemCo"));
}

QString GetFilesPath() {
    return ProgramFolder() + QStringLiteral("files/");
}

QString GetOptionIniPath() {
    return GetFilesPath() + QStringLiteral("Option.ini");
}

QString ReadIniValue(const QString& path, const QString& section, const QString& key) {
    return platform::IniReadString(path, section, key);
}

QStringList LoadCompanyPrinterList() {
    // Needs InitAppPaths first, which sets gFilesDir.
    return LoadTextFileLines(gFilesDir + gCompanyPrinterListFile);
}

QString SafePathComponent(const QString& name) {
    QString safe;
    safe.reserve(name.size());
    // Separators and control characters become underscores, so the name stays one path level:
    // "a/b" gives "a_b".
    for (const QChar c : name)
        safe += (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
                    ? QLatin1Char('_')
                    : c;
    // Runs after the separators are replaced: "../x" is ".._x" by now and ends as "___x".
    safe.replace(QLatin1String(".."), QLatin1String("__"));
    return safe.isEmpty() ? QStringLiteral("_") : safe;
}

QString GetResultDir(const QString& name, QString* error) {
    // Before InitProgram there is no result folder: never fall back to the current folder.
    if (gResultDir.isEmpty()) {
        fail(error, QStringLiteral("The result folder is not set"));
        return {};
    }
    const QString folder = gResultDir + SafePathComponent(name) + gPathSep;
    // An existing folder counts as success. On failure the path is still returned, with the reason
    // in error.
    if (!QDir().mkpath(folder))
        fail(error, QStringLiteral("Cannot create the folder %1").arg(folder));
    return folder;
}

QString GetUsbVidPidResIni(const QString& name, QString* error) {
    return resultFile(name, QStringLiteral("UsbVidPidCheck_Res.ini"), error);
}

QString GetMachineCodeResIni(const QString& name, QString* error) {
    return resultFile(name, QStringLiteral("PrtPara_Aa_MachineCode_Res.ini"), error);
}

bool CreateEmptyFile(const QString& path, QString* error) {
    // An existing file is left untouched, so earlier results survive.
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    // NewOnly makes the open fail if the file has appeared since the check, instead of truncating
    // it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(error, QStringLiteral("Cannot create %1: %2").arg(path, file.errorString()));
    return true;
}

bool WriteIniString(const QString& path, const QString& section, const QString& key, const QString& value,
                    QString* error) {
    return platform::IniWriteString(path, section, key, value, error);
}

namespace {
// The reset swaps in empty hooks, which InitProgram and DoneProgram skip.
const bool kStateResettable =
    platform::RegisterStateReset(platform::StateLayer::Foundation, [] { SetModelIdentityHooks({}); });
} // namespace
