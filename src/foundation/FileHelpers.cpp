#include "FileHelpers.h"

#include "CodePage.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "SystemLocale.h"

#include <QFile>
#include <QRegularExpression>

#include <limits>

namespace {

// Shown when the language file lacks its text: a refused name must never
// look like an accepted one (an empty message means "accepted").
const QString kNameRefused = QStringLiteral("The file name may hold only ASCII letters, digits and signs, "
                                            "without blanks, quotes or path separators.");
const QString kNameTooLong = QStringLiteral("The file name must be shorter than %1 characters.");

QString languageText(const QString& key, const QString& fallback) {
    const QString text = ReadFilesIni(gLangFile, gLangId, key);
    return text.isEmpty() ? fallback : text;
}

bool refusedInFileName(QChar c) {
    const char16_t u = c.unicode();
    return u <= 0x20 || u > 0xFF || (u >= 0x7F && u <= 0x9F) || u == u'"' || u == u'/' || u == u'\\';
}

bool isBlankLine(const QString& line) {
    for (QChar c : line)
        if (c.unicode() > 0x20)
            return false;
    return true;
}

} // namespace

QStringList NonBlankLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n"))))
        if (!isBlankLine(line))
            lines.append(line);
    return lines;
}

QStringList LoadTextFileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return NonBlankLines(platform::DecodeCodePage(file.readAll(), platform::SystemAnsiCodePage()));
}

BArr ReadFileBytes(const QString& path, bool* ok) {
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = opened ? file.readAll() : QByteArray();
    const bool read = opened && file.error() == QFileDevice::NoError;
    if (ok)
        *ok = read;
    return read ? BArr(bytes.begin(), bytes.end()) : BArr();
}

int ReadFileToBuffer(const QString& path, std::span<std::uint8_t> buffer) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > static_cast<qint64>(buffer.size()))
        return -1;
    const qint64 size = file.size();
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(reinterpret_cast<char*>(buffer.data()) + done, size - done);
        if (got <= 0)
            return -1;
        done += got;
    }
    return 0;
}

std::int32_t GetFileSizeBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > std::numeric_limits<std::int32_t>::max())
        return -1;
    return static_cast<std::int32_t>(file.size());
}

QString CheckAsciiFileName(const QString& name, int) {
    for (QChar c : name)
        if (refusedInFileName(c))
            return languageText(QStringLiteral("msgASCIIFileName"), kNameRefused);
    return {};
}

QString CheckFileNameLength(const QString& name, int maxLength) {
    if (name.size() > maxLength) {
        const QString number = QString::number(maxLength + 1);
        QString text = languageText(QStringLiteral("_Err_FileNameLength"), kNameTooLong);
        return text.replace(QStringLiteral("%d"), number).replace(QStringLiteral("%1"), number);
    }
    return CheckAsciiFileName(name);
}
