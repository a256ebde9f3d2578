#pragma once
// Where the program runs from and what it was started with. Both can be
// replaced for tests, which run from a build folder with their own files.
#include <QString>
#include <QStringList>

// The folder of the program file with a trailing "/".
QString ProgramFolder();
// The program path followed by the parameters (index 0 is the program).
QStringList ProgramArguments();

// Replace the values above; an empty folder or list restores the real one.
void SetProgramFolder(const QString& folder);
void SetProgramArguments(const QStringList& arguments);
