/*
 * Resolves edition model names through the name map, prepares the edition's user-data folder and
 * combines protocol model lists. CreateUserDataFolder reads EditionCode, EditionGuid and PathSep,
 * so they must be set before it is called; it reports failure through UserDataError, not by a
 * return value.
 */
#include "OemClass.h"

#include "AppDataDir.h"

#include <QDir>

namespace {

// Makes one folder when missing; false when it still is not there.
bool EnsureFolder(const QString& path) {
    return QDir(path).exists() || QDir().mkpath(path);
}

} // namespace

void TOemClass::FindMappedPrtName(const QString& name, bool& found, QString& mapped) const {
    found = false;
    mapped = name;
    for (const QString& line : NameMap) {
        // Splits at the first "=", so "A=B=C" maps A to "B=C". A line without "=" is skipped.
        const qsizetype sep = line.indexOf(QLatin1Char('='));
        if (sep < 0 || line.left(sep) != name)
            continue;
        found = true;
        mapped = line.mid(sep + 1);
        return;
    }
}

void TOemClass::CreateUserDataFolder() {
    // Cleared first, so an error from an earlier call does not survive this one.
    UserDataError.clear();
    if (EditionCode.trimmed().isEmpty() || EditionGuid.trimmed().isEmpty())
        return;
    const QString base = platform::LocalAppDataDir();
    if (base.isEmpty()) {
        // Without a home folder there is no place of the user's to put it.
        UserDataError = PathSep + EditionCode + PathSep;
        return;
    }
    const QString editionDir = base + PathSep + EditionCode + PathSep;
    const QString dataDir = editionDir + QStringLiteral("OcUserData") + PathSep;
    // When the outer folder fails, the inner one is not tried; the error names the inner path in
    // both cases.
    if (!EnsureFolder(editionDir) || !EnsureFolder(dataDir))
        UserDataError = dataDir;
    UserDataDir = dataDir;
}

QString TOemClass::MergeModelList(int mode, const QString& fileValue, const QString& editionList) {
    switch (mode) {
    case 2:
        return editionList;
    case 3:
        return fileValue + QLatin1Char(',') + editionList;
    default:
        return fileValue;
    }
}
