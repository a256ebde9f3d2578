#pragma once
// The diagnostic logs of a developer's machine: one line per call, the time
// "yyyy-mm-dd hh:nn:ss.zzz", a colon and the text, appended to a daily file.
// A log that cannot be written is skipped: diagnostics never stop a printer
// operation. Passwords, PINs and keys are never handed to a log.
#include <QDateTime>
#include <QMutex>
#include <QString>

// Serialises DebugLog. gDebugLogLockReady records that start-up prepared it.
extern QMutex gDebugLogLock;
extern bool gDebugLogLockReady;

// In debug mode appends a line to GetDebugLogFile(); otherwise nothing.
void DebugLog(const QString& text);

// The line as written, without its line end.
QString LogLine(const QDateTime& time, const QString& text);

// Appends the line and CR LF to the file (created when missing) in the system
// ANSI code page, under the lock; false when it could not be written.
bool AppendLogLine(QMutex& lock, const QString& file, const QString& line);
