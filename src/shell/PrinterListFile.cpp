#include "PrinterListFile.h"

#include "CodePage.h"
#include "FileHelpers.h"
#include "Global.h"
#include "SystemLocale.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QString kSeparator = QStringLiteral("|");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// The field, or empty when the list is shorter.
QString FieldAt(const QStringList& fields, int index) {
    return index < fields.size() ? fields.at(index) : QString();
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = path + ": " + file.errorString();
    return false;
}

QByteArray ToAnsi(const QString& text) {
    return platform::EncodeCodePage(text, platform::SystemAnsiCodePage());
}

} // namespace

const QStringList& PortKindNames() {
    static const QStringList kinds{"USB", "COM", "LPT", "NET"};
    return kinds;
}

QString PrinterListPath() {
    return gFilesDir + QStringLiteral("PrinterList.txt");
}

bool ParsePrinterListLine(const QString& line, PrinterListEntry& entry) {
    const QStringList fields = line.split(kSeparator);
    entry.Name = FieldAt(fields, 0);
    entry.PortKind = FieldAt(fields, 1);
    entry.PortSetting = FieldAt(fields, 2);
    entry.Notes = FieldAt(fields, 3);
    return fields.size() >= 3;
}

QString FormatPrinterListLine(const PrinterListEntry& entry) {
    return QStringList{entry.Name, entry.PortKind, entry.PortSetting, entry.Notes}.join(kSeparator);
}

PrinterListContents ReadPrinterList(const QString& path) {
    PrinterListContents contents;
    const QStringList lines = LoadTextFileLines(path);
    contents.rows.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        PrinterListEntry entry;
        if (!ParsePrinterListLine(lines.at(i), entry))
            contents.problems.append(
                QStringLiteral("line %1: fewer than three fields: %2").arg(i + 1).arg(lines.at(i).left(80)));
        contents.rows.push_back(entry);
    }
    return contents;
}

bool WritePrinterListLines(const QString& path, const QStringList& lines, bool emptyFirstLine,
                           QString* error) {
    QByteArray bytes;
    if (emptyFirstLine)
        bytes += kLineEnd;
    for (const QString& line : lines)
        bytes += ToAnsi(line) + kLineEnd;
    return WriteWhole(path, bytes, error);
}

bool AppendPrinterListLine(const QString& path, const QString& line, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = path + ": " + file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    file.close();
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        bytes += kLineEnd;
    bytes += ToAnsi(line) + kLineEnd;
    return WriteWhole(path, bytes, error);
}

bool ReplacePrinterListLine(const QString& path, int row, const QString& line, QString* error) {
    QStringList lines = LoadTextFileLines(path);
    if (row < 0 || row >= lines.size()) {
        if (error)
            *error =
                QStringLiteral("%1: row %2 no longer exists (%3 rows)").arg(path).arg(row).arg(lines.size());
        return false;
    }
    lines[row] = line;
    return WritePrinterListLines(path, lines, false, error);
}

ComSettingFields SplitComSetting(const QString& setting) {
    const QStringList fields = setting.split(',');
    ComSettingFields com;
    com.Port = FieldAt(fields, 0);
    com.Baud = FieldAt(fields, 1);
    if (const int underscore = com.Baud.indexOf('_'); underscore >= 0)
        com.Baud = com.Baud.mid(underscore + 1);
    com.Parity = FieldAt(fields, 2);
    com.DataBits = FieldAt(fields, 3);
    com.StopBits = FieldAt(fields, 4);
    com.Flow = FieldAt(fields, 5);
    return com;
}

QString JoinComSetting(const QString& portName, const QString& baud, int parityIndex, const QString& dataBits,
                       const QString& stopBits, int flowIndex) {
    QString port = portName;
    if (const int colon = port.indexOf(':'); colon >= 0)
        port.remove(colon, 1);
    const QString parity = parityIndex == 0 ? "n" : parityIndex == 1 ? "o" : "e";
    const QString flow = flowIndex == 0 ? "n" : flowIndex == 1 ? "p" : "x";
    return QStringList{port, baud, parity, dataBits, stopBits, flow}.join(',');
}

QString NetSettingAddress(const QString& setting, const QString& fallback) {
    const QStringList fields = setting.split(',');
    return fields.size() >= 2 ? fields.at(1) : fallback;
}

QString NetSettingPort(const QString& setting) {
    const QStringList fields = setting.split(',');
    return fields.size() >= 3 ? fields.at(2) : QStringLiteral("9100");
}

bool IsValidNotes(const QString& notes) {
    return !notes.contains('|') && !notes.contains('\r') && !notes.contains('\n');
}

bool IsValidTcpPort(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 5)
        return false;
    for (QChar c : trimmed)
        if (c < '0' || c > '9')
            return false;
    const int port = trimmed.toInt();
    return port >= 1 && port <= 65535;
}
