/*
 * Filters comma-separated text down to one model's rows and returns a hash from number text to
 * value; the file loader only supplies the bytes, so the row rules live in the parser.
 */
#include "PermissionTable.h"

#include <QFile>
#include <QList>
#include <QStringView>

#include <algorithm>

namespace zandevor {

namespace {

constexpr int kPermissionNumberDigits = 10;

bool isPermissionNumber(QStringView text) {
    return text.size() == kPermissionNumberDigits &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isNote(QStringView line) {
    return line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#');
}

} // namespace

PermissionValues ParsePermissions(const QByteArray& content, const QString& model) {
    PermissionValues values;
    // Without this, a row such as ",0103510004,2" would match an empty model.
    if (model.isEmpty())
        return values;
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // The views point into text, which must stay unchanged during the loop. Trimming each line
    // also drops the carriage return of CRLF files.
    for (QStringView rawLine : QStringView(text).split(u'\n')) {
        const QStringView line = rawLine.trimmed();
        if (isNote(line))
            continue;
        const QList<QStringView> fields = line.split(u',');
        if (fields.size() != 3 || fields[0].trimmed() != model)
            continue;
        const QStringView number = fields[1].trimmed();
        bool isInteger = false;
        const int value = fields[2].trimmed().toInt(&isInteger);
        // insert would replace an earlier value; the contains test keeps the first valid row.
        if (isPermissionNumber(number) && isInteger && !values.contains(number.toString()))
            values.insert(number.toString(), value);
    }
    return values;
}

PermissionValues LoadPermissions(const QString& path, const QString& model) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParsePermissions(file.readAll(), model);
}

} // namespace zandevor
