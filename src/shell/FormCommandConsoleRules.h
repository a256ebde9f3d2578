#pragma once
// The command console's rules, apart from its window: the five encodings of a
// page's text, the limits of its number fields, the keys a page accepts and
// the loading of a file into a page.
#include "Bytes.h"

#include <QChar>
#include <QString>

#include <optional>

// The encodings by the index of the load-method list: 0 system ANSI code
// page, 1 UTF-8, 2 code page 866, 3 code page 855, 4 code page 950 (BIG5).
inline constexpr int kConsoleEncodingCount = 5;
BArr ConsoleTextToBytes(const QString& text, int encoding);
QString ConsoleBytesToText(const BArr& bytes, int encoding);

// The page text with its line ends as CR LF, as a send or a switch uses it.
QString ConsolePageText(const QString& editText);

// Number fields: an empty field counts as 0; the interval is at least 100 ms,
// the read length 1 to 256 bytes.
inline constexpr int kMinSendIntervalMs = 100;
inline constexpr int kMaxReadLength = 256;
int ClampSendInterval(const QString& text);
int ClampReadLength(const QString& text);

// A typed character a page in hex mode takes (hex digits, blank, Backspace,
// Enter, Delete).
bool IsHexPageKey(QChar ch);

// A file loaded into a page.
inline constexpr qint64 kMaxPageFileBytes = 64 * 1024;
struct PageFile {
    QString text;  // what the page shows
    QString error; // why nothing was loaded; empty on success
};
// In hex mode the bytes as "XX " groups; otherwise its lines, each ended by
// CR LF, read as UTF-8 or with the platform's default decoding (a byte-order
// mark when there is one, else the ANSI code page). Files over the limit are
// refused before they are read.
PageFile LoadPageFile(const QString& path, bool hexMode, bool utf8);
// The message for a file over the limit.
QString PageFileTooLargeMessage();
