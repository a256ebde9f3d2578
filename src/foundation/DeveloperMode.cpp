/*
 * Decides from marker files whether debug mode is on, and builds the program, debug and log folder
 * paths. Each marker check fetches the paths anew through GetDeveloperMarkerPaths, which prefers
 * an override over the real ones; both are guarded by one mutex. IsDebugMode stores a positive
 * answer in gDebugMode, and the folder routines ask it first, so outside debug mode they create
 * nothing.
 */
#include "DeveloperMode.h"

#include "Global.h"
#include "ProgramState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

#include <optional>

namespace {

const QString kDevFolderName = QStringLiteral("qq46275931652418");
const QString kDevMarkerName = QStringLiteral("mnote46275931652418.txt");
const QString kSecondMarkerName = QStringLiteral("q57386242763529.txt");
// The tester's marker is joined from two pieces so that the whole path
// appears nowhere in the program as one text.
const QString kRealMarkerName = QStringLiteral("rdev7310582946.txt");

QMutex gPathsLock;
std::optional<DeveloperMarkerPaths> gPathsOverride;

DeveloperMarkerPaths realPaths() {
    const QString devFolder = QDir::homePath() + u'/' + kDevFolderName + u'/';
    return {devFolder, devFolder + kDevMarkerName, GetExeDir() + kSecondMarkerName, devFolder,
            kRealMarkerName};
}

// A folder with the marker's name does not count.
bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString ensureFolder(const QString& path) {
    // mkpath also creates missing parents. Its result is not reported, so the path may come back
    // without the folder existing.
    QDir().mkpath(path);
    return path;
}

} // namespace

DeveloperMarkerPaths GetDeveloperMarkerPaths() {
    QMutexLocker locker(&gPathsLock);
    // Returned as a copy made under the lock, so callers can use it after another thread sets new
    // paths.
    return gPathsOverride ? *gPathsOverride : realPaths();
}

void SetDeveloperMarkerPaths(const DeveloperMarkerPaths& paths) {
    QMutexLocker locker(&gPathsLock);
    gPathsOverride = paths;
}

void ResetDeveloperMarkerPaths() {
    QMutexLocker locker(&gPathsLock);
    gPathsOverride.reset();
}

bool IsDebugMode() {
    // Only ever sets the flag: deleting a marker later does not end debug mode, and a flag set
    // elsewhere holds without markers.
    if (DevMarkerExists() && SecondMarkerExists())
        gDebugMode = true;
    return gDebugMode;
}

bool DevMarkerExists() {
    return fileExists(GetDeveloperMarkerPaths().devMarker);
}

bool SecondMarkerExists() {
    return fileExists(GetDeveloperMarkerPaths().secondMarker);
}

bool RealDeviceMarkerExists() {
    const DeveloperMarkerPaths paths = GetDeveloperMarkerPaths();
    return fileExists(paths.realPrefix + paths.realName);
}

QString GetRealMarkerPrefix() {
    return GetDeveloperMarkerPaths().realPrefix;
}

QString GetDebugTag() {
    return QStringLiteral("(TEST_DBGF1OFREALISY)");
}

QString GetExeDir() {
    // applicationDirPath needs the application object. Before that exists, the folder comes from
    // the link /proc/self/exe, resolved to the running program.
    const QString dir = QCoreApplication::instance()
                            ? QCoreApplication::applicationDirPath()
                            : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return dir + u'/';
}

QString GetPathSep() {
    return QStringLiteral("/");
}

QString GetDebugBaseDir() {
    if (!IsDebugMode())
        return kNoDebugFolder;
    // Any tool type other than "Mobile" gets the label folder.
    const QString base = gToolType == QLatin1String("Mobile") ? QStringLiteral("Base_Mobile_20191114_181001/")
                                                              : QStringLiteral("Base_Label_20200117_160501/");
    return ensureFolder(GetDeveloperMarkerPaths().devFolder + base);
}

QString GetDebugLogDir() {
    if (!IsDebugMode())
        return kNoDebugFolder;
    return ensureFolder(GetDebugBaseDir() + QStringLiteral("Log/DebugLog/"));
}

QString GetDebugLogFile() {
    // The date is read on each call, so a run that passes midnight continues in a new file.
    return GetDebugLogDir() + QStringLiteral("logfile") +
           QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
}

namespace {
const bool kStateResettable =
    platform::RegisterStateReset(platform::StateLayer::Foundation, &ResetDeveloperMarkerPaths);
} // namespace
