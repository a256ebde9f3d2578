/*
 * Finds the user's data folder by trying XDG_DATA_HOME, then HOME, then the home folder in the
 * account entry; a candidate that isUsableFolder refuses falls through to the next.
 */
#include "AppDataDir.h"

#include <QDir>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

// The path is cleaned before the comparison, so "//" and "/tmp/.." are also recognised as the root
// and refused.
bool isUsableFolder(const QString& path) {
    return !path.isEmpty() && QDir::isAbsolutePath(path) && QDir::cleanPath(path) != QLatin1String("/");
}

QString homeFolder() {
    const QString fromEnvironment = qEnvironmentVariable("HOME");
    if (isUsableFolder(fromEnvironment))
        return fromEnvironment;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
        const QString fromAccount = QString::fromLocal8Bit(entry->pw_dir);
        if (isUsableFolder(fromAccount))
            return fromAccount;
    }
    return {};
}

} // namespace

QString LocalAppDataDir() {
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (isUsableFolder(xdg))
        return QDir::cleanPath(xdg);
    const QString home = homeFolder();
    return home.isEmpty() ? QString() : QDir::cleanPath(home + QLatin1String("/.local/share"));
}

} // namespace platform
