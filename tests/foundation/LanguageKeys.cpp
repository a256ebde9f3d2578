/*
 * Finds the language keys that C++ sources use and the texts that a language file lacks.
 * KeysInFolders reads each source file and passes its text to KeysInSource, which strips the
 * comments and collects what three patterns capture. MissingTexts stands apart: it takes a list of
 * keys and looks them up in one INI file.
 */
#include "LanguageKeys.h"

#include "IniFile.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace langkeys {

namespace {

// The key is the only capturing group in each pattern, since KeysInSource reads captured(1)
// whichever pattern matched. Groups added to the patterns must be non-capturing.
const QString kKey = QStringLiteral(R"(([A-Za-z_][A-Za-z0-9_]*))");
const QString kWrap = QStringLiteral(
    R"((?:(?:QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8|QStringView)\s*\(\s*)?u?)");

const QRegularExpression
    kReaderCall(QStringLiteral(R"(\b\w*(?:[Ll]ang|[Ll]angText|[Ll]anguageText|[Ll]angKey|)"
                               R"([Ll]angFile|ReadText)\s*\(\s*)") +
                kWrap + '"' + kKey + '"');
const QRegularExpression kSectionRead(
    QStringLiteral(R"(\b(?:ReadFilesIni|LangReadIniText)\s*\(\s*gLangFile\s*,\s*gLangId\s*,\s*)") + kWrap +
    '"' + kKey + '"');
// The closing delimiter is only looked at, not consumed, so that it can also open the next match:
// in {"_A", "_B"} the comma serves both keys. The raw string needs the re delimiter because the
// pattern itself contains a parenthesis followed by a quote.
const QRegularExpression kShapedLiteral(QStringLiteral(
    R"re((?:[({,=?:]|\breturn)\s*"(Lang_\w*[A-Za-z0-9]|Form[A-Za-z0-9]+_\w+|_[A-Z]\w*)"\s*(?=[)},;:]))re"));

// Literals of a key shape that are not texts of a language section.
const QSet<QString> kOtherKeys = {
    QStringLiteral("_Version"), // [Global] of the language file
};

// Index one past the literal that starts at i with the quote character.
qsizetype skipLiteral(const QString& text, qsizetype i) {
    // A backslash skips the character after it, so an escaped quote does not end the literal. For
    // an unterminated literal the result lies past the end of the text, and the caller must clamp
    // it.
    const QChar quote = text[i];
    for (++i; i < text.size() && text[i] != quote; ++i)
        if (text[i] == '\\')
            ++i;
    return i + 1;
}

} // namespace

QString WithoutComments(const QString& source) {
    QString out;
    out.reserve(source.size());
    qsizetype i = 0;
    while (i < source.size()) {
        if (source[i] == '"' || source[i] == '\'') {
            const qsizetype end = std::min(skipLiteral(source, i), source.size());
            out += source.mid(i, end - i);
            i = end;
        } else if (source.mid(i, 2) == QLatin1String("//")) {
            // Stops at the line break, not after it, so the break stays in the output.
            i = source.indexOf('\n', i);
            if (i < 0)
                break;
        } else if (source.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = source.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                break;
            out += ' ';
            i = end + 2;
        } else {
            out += source[i++];
        }
    }
    return out;
}

QSet<QString> KeysInSource(const QString& source) {
    const QString code = WithoutComments(source);
    QSet<QString> keys;
    for (const QRegularExpression* pattern : {&kReaderCall, &kSectionRead, &kShapedLiteral})
        for (const QRegularExpressionMatch& match : pattern->globalMatch(code))
            keys.insert(match.captured(1));
    return keys - kOtherKeys;
}

QMap<QString, QString> KeysInFolders(const QStringList& folders) {
    QMap<QString, QString> keys;
    for (const QString& folder : folders) {
        QDirIterator files(folder, {"*.cpp", "*.h", "*.inc"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // The first file to show a key keeps it, so the order of the folders decides which
            // path is reported.
            for (const QString& key : KeysInSource(QString::fromUtf8(file.readAll())))
                if (!keys.contains(key))
                    keys.insert(key, path);
        }
    }
    return keys;
}

QStringList MissingTexts(const QString& path, const QStringList& sections, const QStringList& keys) {
    QFile file(path);
    // A file that cannot be opened is read as empty, which reports every key as missing in every
    // section.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const platform::IniDocument document = platform::IniDocument::fromBytes(bytes, 1252);
    QStringList missing;
    for (const QString& section : sections)
        for (const QString& key : keys)
            if (document.value(section, key).isEmpty())
                missing << section + ": " + key;
    return missing;
}

} // namespace langkeys
