/*
 * Formats a line with its time, encodes it and appends it to a file under a lock; DebugLog does so
 * only in debug mode and ignores a failed write.
 */
#include "DebugLog.h"

#include "CodePage.h"
#include "DeveloperMode.h"
#include "ProgramState.h"
#include "SystemLocale.h"

#include <QDateTime>
#include <QFile>

QMutex gDebugLogLock;
bool gDebugLogLockReady = false;

QString LogLine(const QDateTime& time, const QString& text) {
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) + u':' + text;
}

bool AppendLogLine(QMutex& lock, const QString& file, const QString& line) {
    // Encoded before the lock is taken, so other threads wait only for the file access.
    const QByteArray bytes = platform::EncodeCodePage(line, platform::SystemAnsiCodePage()) + "\r\n";
    QMutexLocker locker(&lock);
    // Opened and closed on each call; log is destroyed before locker, so the file is closed while
    // the lock is still held.
    QFile log(file);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    return log.write(bytes) == bytes.size();
}

void DebugLog(const QString& text) {
    if (!IsDebugMode())
        return;
    const QString line = LogLine(QDateTime::currentDateTime(), text);
    AppendLogLine(gDebugLogLock, GetDebugLogFile(), line);
}

namespace {
const bool kStateResettable =
    platform::RegisterStateReset(platform::StateLayer::Foundation, [] { gDebugLogLockReady = false; });
} // namespace
