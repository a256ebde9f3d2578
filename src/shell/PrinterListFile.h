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

#include <vector>

struct PrinterListEntry {
    QString Name;
    QString PortKind;
    QString PortSetting;
    QString Notes;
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

struct PrinterListContents {
    std::vector<PrinterListEntry> rows; // one per non-blank line, damaged lines too
    QStringList problems;               // one text per damaged line ("line 3: ...")
};

// Every non-blank line of the file as a row. A damaged line keeps its row, so
// that row indices stay those of the file, and is named in problems.
PrinterListContents ReadPrinterList(const QString& path);

// ---- Writing (whole file, through a temporary file and a rename) --------------------

// The lines, each ended by CR LF; with emptyFirstLine one empty line first.
// False (and the reason in *error) when the file could not be written; the
// old file then stays as it was.
bool WritePrinterListLines(const QString& path, const QStringList& lines, bool emptyFirstLine,
                           QString* error = nullptr);

// Adds the line at the end. A last line without its line break gets one
// first, so the new entry never joins it.
bool AppendPrinterListLine(const QString& path, const QString& line, QString* error = nullptr);

// Replaces the line of the row and rewrites the file with its non-blank lines
// (no empty first line). False when the row no longer exists.
bool ReplacePrinterListLine(const QString& path, int row, const QString& line, QString* error = nullptr);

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
