/*
 * Decides whether a name fits into a printer command and words the refusal when it does not. The
 * public checks funnel into one routine that scans for wildcards, then for characters that would
 * end the field, and returns an empty string when neither turns up. A chosen name passes an ASCII
 * check first, while a listed name goes straight to the scan.
 */
#include "PrinterFileNames.h"

#include "FileHelpers.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

#include <QStringList>

#include <functional>

namespace {

// NUL and the replacement character are refused along with the quote and line breaks; the latter
// stands for something that failed to decode, so the original bytes are lost.
bool endsEveryName(char16_t c) {
    return c == u'"' || c == u'\r' || c == u'\n' || c == 0 || c == QChar::ReplacementCharacter;
}

// Control characters get a readable name, since they would be invisible or break the line in a
// message.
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

// The characters of the name among `refused`, each named once, in order.
QStringList foundIn(const QString& name, const std::function<bool(char16_t)>& refused) {
    // Duplicates are tested in their shown form, so "a,b,c" reports a single comma.
    QStringList found;
    for (QChar c : name)
        if (refused(c.unicode()) && !found.contains(shown(c.unicode())))
            found.append(shown(c.unicode()));
    return found;
}

// The language's message with the name and the characters found; the English
// text when the language file lacks it, as a refusal never depends on it.
QString refusal(const char* key, const char* english, const QString& name, const QStringList& found) {
    QString text = LangText(key);
    if (text.isEmpty())
        text = QString::fromLatin1(english);
    return ReplaceFirst(ReplaceFirst(text, QStringLiteral("{0}"), name), QStringLiteral("{1}"),
                        found.join(QLatin1Char(' ')));
}

// Wildcards win over separators: with the TSPL rules "a*,b" is refused for "*" alone, and the
// comma goes unmentioned.
QString check(const QString& name, const PrinterNameRules& rules) {
    const QString wildcards = QString::fromLatin1(rules.wildcards);
    const QStringList wild = foundIn(name, [&](char16_t c) { return wildcards.contains(QChar(c)); });
    if (!wild.isEmpty())
        return refusal(
            "msgFileNameWildcard",
            "The name {0} stands for many files of the printer ({1}): it cannot be used as the name "
            "of one file. To delete every file, use the delete-all button.",
            name, wild);
    const QString separators = QString::fromLatin1(rules.delimiters);
    const QStringList ends =
        foundIn(name, [&](char16_t c) { return endsEveryName(c) || separators.contains(QChar(c)); });
    if (!ends.isEmpty())
        return refusal("msgFileNameDelimiter",
                       "The name {0} cannot go into a printer command: it contains {1}.", name, ends);
    return {};
}

} // namespace

QString CheckChosenFileName(const QString& name, const PrinterNameRules& rules) {
    const QString ascii = CheckAsciiFileName(name);
    return ascii.isEmpty() ? check(name, rules) : ascii;
}

// Latin-1 turns each byte into exactly one character, so bytes above 7Fh pass through the scan and
// never become the replacement character.
QString CheckListedName(const QByteArray& name, const PrinterNameRules& rules) {
    return check(QString::fromLatin1(name), rules);
}

QString CheckListedName(const QString& name, const PrinterNameRules& rules) {
    return check(name, rules);
}
