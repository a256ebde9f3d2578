/*
 * Tells the rest of the program its folder and its start arguments. A non-empty override wins;
 * otherwise Qt answers once the application object exists. The registered reset empties both
 * overrides again.
 */
#include "ProgramContext.h"
#include "ProgramState.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString gFolderOverride;
QStringList gArgumentsOverride;

QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

QString ProgramFolder() {
    if (!gFolderOverride.isEmpty())
        return gFolderOverride;
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    // Without an application object the running binary is found through its /proc link;
    // /opt/app/tool loses its last section and gives /opt/app/.
    return withSlash(
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2));
}

QStringList ProgramArguments() {
    if (!gArgumentsOverride.isEmpty())
        return gArgumentsOverride;
    return QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
}

void SetProgramFolder(const QString& folder) {
    gFolderOverride = folder.isEmpty() ? QString() : withSlash(folder);
}

void SetProgramArguments(const QStringList& arguments) {
    // An empty list counts as no override, so a test cannot simulate a start without arguments
    // this way.
    gArgumentsOverride = arguments;
}

namespace {
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Foundation, [] {
    SetProgramFolder({});
    SetProgramArguments({});
});
} // namespace
