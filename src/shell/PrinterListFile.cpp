/*
 * Reads, changes and writes a text list of printers, and splits, joins and checks the settings
 * that go into its entries. Reading runs from raw bytes through a detected encoding to non-blank
 * lines and then to entries, with damaged lines noted beside the rows. A change takes the lock
 * file first, rereads the lines, looks up the chosen entry by content where there is one, and
 * replaces the file whole. The plain line writers take no lock themselves, so a caller must hold
 * it around both its read and its write.
 */
#include "PrinterListFile.h"

#include "CodePage.h"
#include "FileHelpers.h"
#include "FileReplace.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "SystemLocale.h"
#include "TextFileEncoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cstdlib>

namespace {

const QString kSeparator = QStringLiteral("|");
const QString kLineEnd = QStringLiteral("\r\n");
// A line of the damaged-lines report is cut to this many characters.
constexpr int kReportedLineLength = 60;

// The field, or empty when the list is shorter.
QString FieldAt(const QStringList& fields, int index) {
    // Only the upper bound is tested, so index must not be negative.
    return index < fields.size() ? fields.at(index) : QString();
}

bool IsAscii(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) > 0x7F)
            return false;
    return true;
}

// The list file as it is on the disk. A file of plain ASCII counts as ANSI,
// the list's own encoding, so that what the program adds stays ANSI.
struct ListFile {
    bool exists = false;
    QString error; // the file exists but could not be read
    // The raw content including any byte-order mark, which lets an append reuse it unchanged.
    QByteArray bytes;
    platform::TextEncoding encoding = platform::TextEncoding::Ansi;

    QString text() const { return platform::DecodeTextFile(bytes, encoding, platform::SystemAnsiCodePage()); }
    QByteArray encode(const QString& text) const {
        return platform::EncodeText(text, encoding, platform::SystemAnsiCodePage());
    }
};

// Three results are possible: a missing file (exists false, no error), an unreadable one (exists
// true, error set, no bytes) and one that was read. Callers must test error before they trust an
// empty list.
ListFile ReadListFile(const QString& path) {
    ListFile list;
    const QFileInfo info(path);
    if (!info.exists())
        return list;
    list.exists = true;
    QFile file(path);
    if (!info.isFile()) {
        list.error = QStringLiteral("Cannot read %1: not a file").arg(QDir::toNativeSeparators(path));
        return list;
    }
    if (file.open(QIODevice::ReadOnly))
        list.bytes = file.readAll();
    // readAll gives no sign of a read that broke off, so the file's error state is tested as well
    // as the open.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        list.error =
            QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        // Part of a file must not pass for the whole list, or a later rewrite would lose the rest.
        list.bytes.clear();
        return list;
    }
    list.encoding = platform::DetectTextEncoding(list.bytes);
    // A UTF-8 file with a byte-order mark is not affected: its first byte, 0xEF, is above 0x7F.
    if (list.encoding == platform::TextEncoding::Utf8 && IsAscii(list.bytes))
        list.encoding = platform::TextEncoding::Ansi;
    return list;
}

bool Fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

// The whole file: its mark, then the text in its encoding.
bool WriteListFile(const QString& path, const ListFile& list, const QString& text, QString* error) {
    // The mark is built anew from the encoding, since the text comes from lines and carries none.
    const QByteArray bytes = platform::TextEncodingMark(list.encoding) + list.encode(text);
    return platform::ReplaceFileContents(path, bytes, error);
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
    // The split keeps empty pieces, so "A|USB||" has four fields and is whole, while "A|USB" has
    // two and is damaged.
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
    QStringList lines;
    if (!ReadPrinterListLines(path, lines, &contents.readError))
        return contents;
    contents.rows.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        PrinterListEntry entry;
        // The entry is added as a row in either case. The reported place is one more than the row
        // index: the second non-blank line is row 1, place 2.
        if (!ParsePrinterListLine(lines.at(i), entry))
            contents.damaged.push_back({i + 1, lines.at(i)});
        contents.rows.push_back(entry);
    }
    return contents;
}

bool ReadPrinterListLines(const QString& path, QStringList& lines, QString* error) {
    const ListFile list = ReadListFile(path);
    // The caller's lines are replaced, not added to, even when the read failed.
    lines = NonBlankLines(list.text());
    return list.error.isEmpty() || Fail(error, list.error);
}

QString DamagedLinesReport(const std::vector<DamagedListLine>& damaged, const QString& headline,
                           const QString& lineTemplate) {
    QStringList report{QString(headline).replace(QLatin1String("{0}"), QString::number(damaged.size()))};
    for (std::size_t i = 0; i < damaged.size() && i < kDamagedLinesShown; ++i) {
        // Collapses tabs and runs of blanks, so that each damaged line takes one line of the
        // report. A text of 75 characters is then cut to 57 plus "...", which makes 60.
        QString text = damaged[i].text.simplified();
        if (text.size() > kReportedLineLength)
            text = text.left(kReportedLineLength - 3) + QLatin1String("...");
        // The number goes in before the text, so a "{0}" that happens to stand in the damaged line
        // is shown as it is.
        report.append(QString(lineTemplate)
                          .replace(QLatin1String("{0}"), QString::number(damaged[i].line))
                          .replace(QLatin1String("{1}"), text));
    }
    if (damaged.size() > kDamagedLinesShown)
        report.append(QStringLiteral("..."));
    return report.join(QLatin1Char('\n'));
}

bool WritePrinterListLines(const QString& path, const QStringList& lines, bool emptyFirstLine,
                           QString* error) {
    // The old file is read only for its encoding and to stop when it is unreadable. Its lines are
    // not merged, so whatever the caller leaves out of lines is gone.
    const ListFile list = ReadListFile(path);
    if (!list.error.isEmpty())
        return Fail(error, list.error);
    // The empty line is skipped as blank on reading and does not shift the row indices.
    QString text = emptyFirstLine ? kLineEnd : QString();
    for (const QString& line : lines)
        text += line + kLineEnd;
    return WriteListFile(path, list, text, error);
}

bool AppendPrinterListLine(const QString& path, const QString& line, QString* error) {
    const ListFile list = ReadListFile(path);
    if (!list.error.isEmpty())
        return Fail(error, list.error);
    // Unlike WritePrinterListLines, this does not create the file; StartPrinterList does that for
    // a new list.
    if (!list.exists)
        return Fail(
            error,
            QStringLiteral("Cannot read %1: the file does not exist").arg(QDir::toNativeSeparators(path)));
    const QString text = list.text();
    // The old bytes are carried over undecoded, so characters that would not survive decoding and
    // encoding again stay intact. Only an empty file needs a mark here.
    QByteArray bytes = list.bytes.isEmpty() ? platform::TextEncodingMark(list.encoding) : list.bytes;
    // The line break is encoded like the rest, because in UTF-16 each of its characters takes two
    // bytes.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        bytes += list.encode(kLineEnd);
    bytes += list.encode(line + kLineEnd);
    return platform::ReplaceFileContents(path, bytes, error);
}

QString PrinterListLockPath(const QString& listPath) {
    return listPath + QStringLiteral(".lock");
}

bool WithPrinterListLock(const QString& listPath, const std::function<bool(QString*)>& write,
                         QString* error) {
    const QString lockPath = PrinterListLockPath(listPath);
    // The lock file names the copy that holds it; one left by a copy that
    // ended without removing it is taken over.
    QLockFile lock(lockPath);
    // The lock is released when the QLockFile goes out of scope, after write has returned. write
    // must not ask for the same lock again: the nested attempt would find it held, wait out the
    // time limit and fail.
    if (lock.tryLock(kListLockWaitMs))
        return write(error);
    // LockFailedError means that someone else holds the lock. Other errors, such as missing rights
    // in the folder, would not go away by waiting, so they get their own message.
    const bool busy = lock.error() == QLockFile::LockFailedError;
    QString text =
        LangText(busy ? QStringLiteral("msgPrinterListBusy") : QStringLiteral("msgPrinterListLockFailed"));
    if (text.isEmpty()) // a failure never reads as nothing for want of its text
        text = busy ? QStringLiteral(
                          "Another copy of the program is changing the printer list: nothing was changed. "
                          "Try again in a moment. (Lock file: {0})")
                    : QStringLiteral(
                          "The printer list cannot be changed: the lock file {0} cannot be made in its "
                          "folder. Nothing was changed.");
    return Fail(error, text.replace(QLatin1String("{0}"), QDir::toNativeSeparators(lockPath)));
}

bool WriteFilesIniUnderListLock(const QString& file, const QString& section, const QString& key,
                                const QString& value, QString* error) {
    // The lock belongs to the list whichever settings file is written, so this also waits for a
    // change of the list itself.
    return WithPrinterListLock(
        PrinterListPath(), [&](QString* e) { return WriteFilesIni(file, section, key, value, e); }, error);
}

int FindPrinterListEntry(const QStringList& lines, const ChosenPrinterEntry& chosen) {
    // A damaged line reads as an entry with an empty setting and notes, yet
    // holds none: a change of it would take fields the line does not have.
    const auto holds = [&](int row) {
        PrinterListEntry entry;
        // All four fields must match exactly. If only the notes were changed meanwhile, the entry
        // counts as gone and the newer line is not overwritten.
        return ParsePrinterListLine(lines.at(row), entry) && entry == chosen.entry;
    };
    // The chosen row is tried first, so that among identical entries the one the user picked is
    // taken. The bounds matter because the list may have become shorter since it was shown.
    if (chosen.row >= 0 && chosen.row < lines.size() && holds(chosen.row))
        return chosen.row;
    int found = -1;
    // The strict comparison leaves a tie with the lower row: with a chosen row of 4 and equal
    // entries in rows 2 and 6, row 2 is kept. With a chosen row of -1 the first match wins.
    for (int row = 0; row < lines.size(); ++row)
        if (holds(row) && (found < 0 || std::abs(row - chosen.row) < std::abs(found - chosen.row)))
            found = row;
    return found;
}

namespace {

// Runs change under the lock; it sets the outcome.
PrinterListChange ChangeUnderLock(const QString& path,
                                  const std::function<void(PrinterListChange&)>& change) {
    // Starts as Failed, so a change that returns early only has to fill in error.
    PrinterListChange result;
    QString lockError;
    if (!WithPrinterListLock(
            path,
            [&](QString*) {
                // The callback returns true whatever change did, so a false from
                // WithPrinterListLock can only mean that the lock was not had. Only then is the
                // result overwritten with lockError.
                change(result);
                return true;
            },
            &lockError))
        result = {PrinterListChange::Outcome::Failed, -1, lockError};
    return result;
}

// Under the lock: the file's lines as they are now, the chosen entry found in
// them, and what change does to them (false when it wrote nothing).
PrinterListChange
ChangeChosenEntry(const QString& path, const ChosenPrinterEntry& chosen,
                  const std::function<bool(QStringList&, int row, QString* error)>& change) {
    return ChangeUnderLock(path, [&](PrinterListChange& result) {
        QStringList lines;
        if (!ReadPrinterListLines(path, lines, &result.error))
            return;
        // The search runs on lines read under the lock, so the row stays right until the write
        // below is done.
        const int row = FindPrinterListEntry(lines, chosen);
        if (row < 0)
            result.outcome = PrinterListChange::Outcome::EntryGone;
        else if (change(lines, row, &result.error))
            result = {PrinterListChange::Outcome::Done, row, {}};
    });
}

} // namespace

PrinterListChange AddPrinterListEntry(const QString& path, const QString& line) {
    return ChangeUnderLock(path, [&](PrinterListChange& result) {
        QStringList lines;
        // The count taken before the append is the new entry's row: with three lines in rows 0 to
        // 2, the new one becomes row 3. This holds only for a line that is not blank.
        if (ReadPrinterListLines(path, lines, &result.error) &&
            AppendPrinterListLine(path, line, &result.error))
            result = {PrinterListChange::Outcome::Done, static_cast<int>(lines.size()), {}};
    });
}

PrinterListChange ReplacePrinterListEntry(const QString& path, const ChosenPrinterEntry& chosen,
                                          const std::function<QString(const QString& line)>& edit) {
    return ChangeChosenEntry(path, chosen, [&](QStringList& lines, int row, QString* error) {
        // edit gets the raw line, not a parsed entry, so it can keep fields after the fourth,
        // which parsing ignores.
        lines[row] = edit(lines.at(row));
        return WritePrinterListLines(path, lines, false, error);
    });
}

PrinterListChange DeletePrinterListEntry(const QString& path, const ChosenPrinterEntry& chosen) {
    return ChangeChosenEntry(path, chosen, [&](QStringList& lines, int row, QString* error) {
        // The row reported afterwards is the one the entry had. It now belongs to the next entry,
        // or lies one past the end if the last was deleted.
        lines.removeAt(row);
        return WritePrinterListLines(path, lines, true, error);
    });
}

QString PrinterEntryGoneText(const PrinterListEntry& entry) {
    QString text = LangText("msgPrinterEntryGone");
    if (text.isEmpty())
        text = QStringLiteral(
            "The printer {0} ({1}) is no longer in the printer list: another copy of the program "
            "changed or deleted it. Nothing was saved; the list shows the file as it is now.");
    return text.replace(QLatin1String("{0}"), entry.Name).replace(QLatin1String("{1}"), entry.PortSetting);
}

PrinterListChange StartPrinterList(const QString& path, const QString& line) {
    return ChangeUnderLock(path, [&](PrinterListChange& result) {
        QStringList lines;
        if (!ReadPrinterListLines(path, lines, &result.error))
            return;
        // Another copy may have started the list meanwhile: its entries stay.
        if (lines.isEmpty() && !WritePrinterListLines(path, {line}, true, &result.error))
            return;
        // Reached as well when the file already held lines; the given line is then not written,
        // and row 0 is someone else's entry.
        result = {PrinterListChange::Outcome::Done, 0, {}};
    });
}

ComSettingFields SplitComSetting(const QString& setting) {
    const QStringList fields = setting.split(',');
    ComSettingFields com;
    com.Port = FieldAt(fields, 0);
    com.Baud = FieldAt(fields, 1);
    // In "x_9600" the underscore is at index 1, so the text from index 2 on, "9600", is kept.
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
    // "COM3:" with baud "115200", parity index 0, "8", "1" and flow index 0 gives
    // "COM3,115200,n,8,1,n". An index of -1, a combo box without a selection, ends up as "e" or
    // "x".
    QString port = portName;
    if (const int colon = port.indexOf(':'); colon >= 0)
        port.remove(colon, 1);
    const QString parity = parityIndex == 0 ? "n" : parityIndex == 1 ? "o" : "e";
    const QString flow = flowIndex == 0 ? "n" : flowIndex == 1 ? "p" : "x";
    return QStringList{port, baud, parity, dataBits, stopBits, flow}.join(',');
}

QString NetSettingAddress(const QString& setting, const QString& fallback) {
    const QStringList fields = setting.split(',');
    // The number of fields decides, not their content: an empty field 1 is returned as empty, not
    // replaced by the fallback.
    return fields.size() >= 2 ? fields.at(1) : fallback;
}

QString NetSettingPort(const QString& setting) {
    const QStringList fields = setting.split(',');
    return fields.size() >= 3 ? fields.at(2) : QStringLiteral("9100");
}

bool IsValidNotes(const QString& notes) {
    // Notes are the last field, so "a|b" would be read back as "a", and a line break would turn
    // the remainder into a line of its own.
    return !notes.contains('|') && !notes.contains('\r') && !notes.contains('\n');
}

bool IsValidTcpPort(const QString& text) {
    const QString trimmed = text.trimmed();
    // Five digits at most keep toInt far from overflow. Leading zeros count towards the length:
    // "00080" passes as 80, "000080" is refused.
    if (trimmed.isEmpty() || trimmed.size() > 5)
        return false;
    // Tested digit by digit because toInt would also accept a sign, as in "+80".
    for (QChar c : trimmed)
        if (c < '0' || c > '9')
            return false;
    const int port = trimmed.toInt();
    return port >= 1 && port <= 65535;
}

QString CleanAddressInput(const QString& text) {
    QString cleaned;
    for (const QChar c : text)
        if (c.unicode() > 0x20 && c.unicode() != 0x7F && !c.isSpace())
            cleaned += c;
    return cleaned;
}

bool IsAddressInput(const QString& text) {
    if (text.size() > 15)
        return false;
    for (const QChar c : text)
        if (c != QLatin1Char('.') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return false;
    return true;
}
