// The printer list file: any bytes as files/PrinterList.txt, read as the main
// window reads it, and each line's fields and port settings taken apart.
// A complete line must survive the line writer unchanged.
#include "MessageBoxes.h"
#include "PrinterListFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

bool sameEntry(const PrinterListEntry& a, const PrinterListEntry& b) {
    return a.Name == b.Name && a.PortKind == b.PortKind && a.PortSetting == b.PortSetting &&
           a.Notes == b.Notes;
}

// Fields never hold the separator, so the written line gives the same entry,
// damaged lines (their missing fields empty) included.
void checkEntry(const PrinterListEntry& entry) {
    PrinterListEntry again;
    if (!ParsePrinterListLine(FormatPrinterListLine(entry), again) || !sameEntry(entry, again))
        std::abort();
    SplitComSetting(entry.PortSetting);
    NetSettingAddress(entry.PortSetting, QStringLiteral("127.0.0.1"));
    const QString port = NetSettingPort(entry.PortSetting);
    if (IsValidTcpPort(port)) {
        bool number = false;
        const int value = port.trimmed().toInt(&number);
        if (!number || value < 1 || value > 65535)
            std::abort();
    }
    IsValidNotes(entry.Notes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static QTemporaryDir scratch;
    BoxTestHook boxes;
    const QByteArray content(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));

    PrinterListEntry entry;
    ParsePrinterListLine(QString::fromLatin1(content), entry);
    checkEntry(entry);

    const QString path = scratch.filePath(QStringLiteral("PrinterList.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            std::abort();
    }
    const PrinterListContents list = ReadPrinterList(path);
    if (list.damaged.size() > list.rows.size())
        std::abort();
    for (const DamagedListLine& line : list.damaged)
        if (line.line < 1 || line.line > static_cast<int>(list.rows.size()))
            std::abort();
    // The report stays a few short lines whatever the file holds.
    const QString report =
        DamagedLinesReport(list.damaged, QStringLiteral("{0}"), QStringLiteral("{0}: {1}"));
    if (report.count(QLatin1Char('\n')) > kDamagedLinesShown + 1 || report.size() > 1000)
        std::abort();
    for (const PrinterListEntry& row : list.rows)
        checkEntry(row);
    return 0;
}
