#pragma once
// Start-up and shut-down steps of the global state: InitProgram at the
// program entry, InitAppPaths at the main window's first show, DoneProgram
// last at shut-down; the readers of files/Option.ini and the identification
// result folder PgmOrCdr.
#include <QString>
#include <QStringList>
#include <functional>

// The catalogue installs these at start-up: the first creates the plain model
// identity descriptor, makes it current and creates the applier (the last
// step of InitProgram); the second frees both (DoneProgram).
struct ModelIdentityHooks {
    std::function<void()> create;
    std::function<void()> free;
};
void SetModelIdentityHooks(ModelIdentityHooks hooks);

void InitProgram();
void DoneProgram();
void InitAppPaths();

// The program's private folder for scratch files (a converted picture, a PCX
// made from it), with a trailing "/": made on first use, readable by this user
// only, and removed with everything in it when the program ends. Empty when
// no such folder can be made (a conversion into it then fails and says so).
QString ProgramScratchFolder();

// [Option] ToolType read afresh; when empty the build's line ("Mobile" for
// gBuildKind 1, "Label" for 2, else empty). gToolType falls back to "Label"
// instead: both are in force where their callers use them.
QString GetToolType();
// [Option] OemCo read afresh, no default.
QString GetOemCo();

// ProgramFolder() + "files/".
QString GetFilesPath();
// GetFilesPath() + "Option.ini".
QString GetOptionIniPath();
// The value as stored in the INI file at the full path; empty when missing.
QString ReadIniValue(const QString& path, const QString& section, const QString& key);

// The non-blank lines of gFilesDir + gCompanyPrinterListFile, in file order;
// empty for a missing file.
QStringList LoadCompanyPrinterList();

// One safe folder name made from a model name: no "/", "\", ".." or control
// characters, never empty.
QString SafePathComponent(const QString& name);

// gResultDir + the model's folder + "/", created when missing. A folder that
// cannot be made is reported through *error; the path is returned all the same.
// Empty (with *error) before InitProgram has set gResultDir.
QString GetResultDir(const QString& name, QString* error = nullptr);
// The result file of the model's USB identification / machine-code check,
// created empty when missing; a failure is reported through *error.
QString GetUsbVidPidResIni(const QString& name, QString* error = nullptr);
QString GetMachineCodeResIni(const QString& name, QString* error = nullptr);

// Creates an empty file where none exists; an existing file stays untouched.
bool CreateEmptyFile(const QString& path, QString* error = nullptr);
// Writes one value into the INI file at the full path, creating what is missing.
bool WriteIniString(const QString& path, const QString& section, const QString& key, const QString& value,
                    QString* error = nullptr);
