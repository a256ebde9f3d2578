/*
 * Looks up language texts in the file on disk first and falls back to a copy compiled into the
 * program. Only the file name in kShippedFile has that copy; other language files return just what
 * they hold. LanguageFileProblem compares the keys on disk with the built-in ones and fetches its
 * message through the same lookup, so it has a text to show even when the file is gone.
 */
#include "BuiltInLanguage.h"

#include "IniFile.h"
#include "SystemLocale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

const QLatin1String kShippedFile("UtilityForMobileLanguage.ini");
const QLatin1String kEnglish("1033");

// The shipped file as the build compiled it in (see the foundation's CMake).
const platform::IniDocument& builtIn() {
    // Parsed on the first call and kept for the rest of the run.
    static const platform::IniDocument document = [] {
        QFile file(QStringLiteral(":/builtin/") + kShippedFile);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return platform::IniDocument::fromBytes(bytes, platform::SystemAnsiCodePage());
    }();
    return document;
}

// The sections named by a language id hold the texts of that language.
bool isLanguageSection(const QString& section) {
    // Without this test an empty name would pass the loop and count as a language.
    if (section.isEmpty())
        return false;
    for (const QChar c : section)
        if (!c.isDigit())
            return false;
    return true;
}

QString builtInText(const QString& section, const QString& key, bool* found) {
    // Section "1049" is answered from "1033", while "LanguageCollect" is answered from itself.
    return builtIn().value(isLanguageSection(section) ? QString(kEnglish) : section, key, found);
}

QSet<QString> folded(const QStringList& keys) {
    QSet<QString> set;
    // Trimmed and case-folded like the expected keys below, so " _ok" on disk matches "_OK".
    for (const QString& key : keys)
        set.insert(key.trimmed().toCaseFolded());
    return set;
}

// True when the file's section has a key for every built-in text of that section.
bool holdsEveryBuiltInText(const QStringList& fileKeys, const QString& section) {
    bool builtInSection = false;
    const QStringList expected = builtIn().keys(section, &builtInSection);
    if (!builtInSection)
        return true; // a language of its own: whatever it translates is its own
    const QSet<QString> present = folded(fileKeys);
    for (const QString& key : expected)
        if (!present.contains(key.trimmed().toCaseFolded()))
            return false;
    return true;
}

} // namespace

bool HasBuiltInTexts(const QString& file) {
    return file == kShippedFile;
}

QString LanguageFileValue(const QString& path, const QString& file, const QString& section,
                          const QString& key, bool* found) {
    bool inFile = false;
    const QString value = platform::IniReadValue(path, section, key, &inFile);
    // The found flag decides, not the text, so the built-in copy is used only for a key the file
    // lacks.
    if (inFile || !HasBuiltInTexts(file)) {
        if (found)
            *found = inFile;
        return value;
    }
    return builtInText(section, key, found);
}

QString LanguageFileProblem(const QString& path, const QString& file, const QString& section) {
    if (!HasBuiltInTexts(file))
        return {};
    QString key;
    bool sectionFound = false;
    const QStringList keys = platform::IniSectionKeys(path, section, &sectionFound);
    // Tested first, because a missing file also has no section and would otherwise be reported as
    // damaged.
    if (!QFileInfo(path).isFile())
        key = QStringLiteral("FormMain_Mobile_MSGLanguageFileMissing");
    else if (!sectionFound || !holdsEveryBuiltInText(keys, section))
        key = QStringLiteral("FormMain_Mobile_MSGLanguageFileDamaged");
    else
        return {};
    return LanguageFileValue(path, file, section, key)
        .replace(QLatin1String("{0}"), QDir::toNativeSeparators(path));
}
