#include "PrinterFileNames.h"

#include "FileHelpers.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

#include <QStringList>

namespace {

bool endsEveryName(char16_t c) {
    return c == u'"' || c == u'\r' || c == u'\n' || c == 0 || c == QChar::ReplacementCharacter;
}

QString shown(char16_t c) {
    switch (c) {
    case u'\r':
        return QStringLiteral("CR");
    case u'\n':
        return QStringLiteral("LF");
    case 0:
        return QStringLiteral("NUL");
    default:
        return QString(QChar(c));
    }
}

QString check(const QString& name, const char* delimiters) {
    const QString separators = QString::fromLatin1(delimiters);
    QStringList found;
    for (QChar c : name) {
        const bool refused = endsEveryName(c.unicode()) || separators.contains(c);
        if (refused && !found.contains(shown(c.unicode())))
            found.append(shown(c.unicode()));
    }
    if (found.isEmpty())
        return {};
    QString text = ReadFilesIni(gLangFile, gLangId, QStringLiteral("msgFileNameDelimiter"));
    if (text.isEmpty()) // a refusal never depends on the language file
        text = QStringLiteral("The name {0} cannot go into a printer command: it contains {1}.");
    return ReplaceFirst(ReplaceFirst(text, QStringLiteral("{0}"), name), QStringLiteral("{1}"),
                        found.join(QLatin1Char(' ')));
}

} // namespace

QString CheckChosenFileName(const QString& name, const char* delimiters) {
    const QString ascii = CheckAsciiFileName(name);
    return ascii.isEmpty() ? check(name, delimiters) : ascii;
}

QString CheckListedName(const QByteArray& name, const char* delimiters) {
    return check(QString::fromLatin1(name), delimiters);
}

QString CheckListedName(const QString& name, const char* delimiters) {
    return check(name, delimiters);
}
