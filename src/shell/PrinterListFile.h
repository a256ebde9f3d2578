#pragma once
// The user's printer list, files/PrinterList.txt: one printer a line, its
// fields separated by "|" (name, port kind, port setting, notes), in the
// system ANSI code page with CR LF line ends. Blank lines do not count; the
// row index of an entry counts only the other lines.
//
// Plain routines on purpose: the list is outside input (users edit it, old
// versions wrote it), so every field access is checked and a damaged line is
// reported, never a crash.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct PrinterListEntry {
    QString Name;
    QString PortKind;
    QString PortSetting;
    QString Notes;
    bool operator==(const PrinterListEntry&) const = default;
};

// "USB", "COM", "LPT", "NET": the entry dialog's port kinds, in its order.
const QStringList& PortKindNames();

// gFilesDir + "PrinterList.txt".
QString PrinterListPath();

// ---- Lines -------------------------------------------------------------------------

// One line into its fields. Fields after the fourth are ignored; a line of
// three fields has empty notes. A line of fewer than three fields gives the
// fields it has (the others empty) and false.
bool ParsePrinterListLine(const QString& line, PrinterListEntry& entry);

// name|kind|setting|notes: all four fields, the notes possibly empty.
QString FormatPrinterListLine(const PrinterListEntry& entry);

// A line of fewer than three fields: its place (1-based, counting the lines
// that are not blank) and its text.
struct DamagedListLine {
    int line = 0;
    QString text;
};

struct PrinterListContents {
    std::vector<PrinterListEntry> rows;   // one per non-blank line, damaged lines too
    std::vector<DamagedListLine> damaged; // the lines of fewer than three fields
    // Why a file that exists could not be read (no rows then); empty when it
    // was read or is missing.
    QString readError;
};

// Every non-blank line of the file as a row. A damaged line keeps its row, so
// that row indices stay those of the file, and is listed in damaged. The file
// is ANSI text, or UTF-8 (with or without a byte-order mark) or UTF-16 when it
// is one, as the INI files are read.
PrinterListContents ReadPrinterList(const QString& path);

// The non-blank lines as ReadPrinterList reads them. False, with the reason,
// when the file exists but cannot be read; a missing file has no lines.
bool ReadPrinterListLines(const QString& path, QStringList& lines, QString* error = nullptr);

// The report of damaged lines: the headline with "{0}" replaced by their
// count, then the first few, each through lineTemplate ("{0}" its place,
// "{1}" its text cut to a readable length), and a last line "..." when there
// are more. Short enough for a message box on any screen.
inline constexpr int kDamagedLinesShown = 5;
QString DamagedLinesReport(const std::vector<DamagedListLine>& damaged, const QString& headline,
                           const QString& lineTemplate);

// ---- Writing (whole file, through a temporary file and a rename) --------------------
//
// Every write replaces the file whole or leaves it as it was, and keeps the
// file's encoding (ANSI for a new file, or one of plain ASCII). A file that
// exists but cannot be read is never overwritten. False (and the reason in
// *error) when the file was not written.

// The lines, each ended by CR LF; with emptyFirstLine one empty line first.
bool WritePrinterListLines(const QString& path, const QStringList& lines, bool emptyFirstLine,
                           QString* error = nullptr);

// Adds the line at the end, every other byte of the file as it was. A last
// line without its line break gets one first, so the new entry never joins it.
bool AppendPrinterListLine(const QString& path, const QString& line, QString* error = nullptr);

// ---- Changes: one writer at a time ------------------------------------------------------
//
// Two copies of the program may run on one program folder, each showing the
// list as it read it. So every change of the list, and of the records kept
// beside it, is made by one copy at a time under the lock file beside the
// list; and a change re-reads the file and finds the entry the user chose by
// its content, never by a row number that the other copy may have shifted.

// The lock file beside the list.
QString PrinterListLockPath(const QString& listPath);
// Runs write while this copy holds the lock file beside the list, waiting up
// to kListLockWaitMs for another copy to finish its change. False, with the
// reason in *error, when the lock could not be had; else write's result.
inline constexpr int kListLockWaitMs = 3000;
bool WithPrinterListLock(const QString& listPath, const std::function<bool(QString*)>& write,
                         QString* error = nullptr);
// A value of a settings file of the program folder (as WriteFilesIni), written
// under the lock of the list: the files beside it are changed by one copy at a time.
bool WriteFilesIniUnderListLock(const QString& file, const QString& section, const QString& key,
                                const QString& value, QString* error = nullptr);

// The entry the user chose, as the list showed it, and its row there.
struct ChosenPrinterEntry {
    PrinterListEntry entry;
    int row = -1;
};
// The row of the whole line holding the chosen entry (its four fields): the
// chosen row when it still holds it, else the nearest one that does; -1 when
// none. A damaged line holds no entry.
int FindPrinterListEntry(const QStringList& lines, const ChosenPrinterEntry& chosen);

struct PrinterListChange {
    enum class Outcome { Done, EntryGone, Failed };
    Outcome outcome = Outcome::Failed;
    int row = -1;  // Done: the row of the entry added, replaced or deleted
    QString error; // Failed: why nothing was written
    bool done() const { return outcome == Outcome::Done; }
};

// Adds the line at the end (as AppendPrinterListLine).
PrinterListChange AddPrinterListEntry(const QString& path, const QString& line);
// Replaces the chosen entry's line by what edit makes of it and rewrites the
// file from its non-blank lines (no empty first line).
PrinterListChange ReplacePrinterListEntry(const QString& path, const ChosenPrinterEntry& chosen,
                                          const std::function<QString(const QString& line)>& edit);
// Removes the chosen entry's line; the file is rewritten from the others,
// after an empty first line.
PrinterListChange DeletePrinterListEntry(const QString& path, const ChosenPrinterEntry& chosen);
// What the user is told when the chosen entry was no longer in the file.
QString PrinterEntryGoneText(const PrinterListEntry& entry);
// Writes the first entry of a list that has none (after an empty first line),
// unless the file holds a line by now. Done with the row of the first line.
PrinterListChange StartPrinterList(const QString& path, const QString& line);

// ---- Port settings and notes ----------------------------------------------------------

// The six fields of a COM setting ("COM3,115200,n,8,1,n"); missing fields stay
// empty. The baud rate is taken after the field's first "_" when it has one.
struct ComSettingFields {
    QString Port;
    QString Baud;
    QString Parity;   // "n", "o", "e"
    QString DataBits; // "7", "8"
    QString StopBits; // "1", "2"
    QString Flow;     // "n", "p", "x"
};
ComSettingFields SplitComSetting(const QString& setting);

// The COM setting from the dialog's boxes: the port name with its first ":"
// removed, parity by item index (0 n, 1 o, else e), flow control by item
// index (0 n, 1 p, else x).
QString JoinComSetting(const QString& portName, const QString& baud, int parityIndex, const QString& dataBits,
                       const QString& stopBits, int flowIndex);

// Field 1 of a NET setting when it has one, else the fallback.
QString NetSettingAddress(const QString& setting, const QString& fallback);
// Field 2 of a NET setting when it has one, else "9100".
QString NetSettingPort(const QString& setting);

// Notes without "|" or line breaks (either would break the line format).
// The entry dialog lets the user type at most kMaxNotesLength characters; a
// longer note read back from the file is kept whole.
inline constexpr int kMaxNotesLength = 64;
bool IsValidNotes(const QString& notes);
// A decimal TCP port from 1 to 65535, blanks around it allowed.
bool IsValidTcpPort(const QString& text);
// What the address field keeps of typed or pasted text: blanks and control
// characters (the line end of a pasted address) are dropped.
QString CleanAddressInput(const QString& text);
// The address field takes what an IPv4 address is made of: digits and dots,
// at most 15.
bool IsAddressInput(const QString& text);
