#pragma once
// Whole files read into bytes or lines, and the checks of a file name before
// it is sent to a printer.
#include "Bytes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

// The lines that are not blank (blanks and control characters aside), as
// read, from a text file in the system ANSI code page. Read errors end the
// list quietly; a missing file gives an empty list.
QStringList LoadTextFileLines(const QString& path);
// The lines of the text (split at CR LF, LF or CR) that are not blank in that sense.
QStringList NonBlankLines(const QString& text);

// The whole file; *ok false (and no bytes) when it cannot be read.
BArr ReadFileBytes(const QString& path, bool* ok = nullptr);
// The whole file into the buffer: 0, or -1 when it cannot be read or does
// not fit (nothing is written past the buffer).
int ReadFileToBuffer(const QString& path, std::span<std::uint8_t> buffer);
// The size in bytes; -1 when the file cannot be opened or is 2 GiB or more.
std::int32_t GetFileSizeBytes(const QString& path);

// Empty when the name can go to a printer; else the language's message. A
// name is refused for a blank, a character above U+00FF, a control character,
// a double quote or a path separator. The integer is not used.
QString CheckAsciiFileName(const QString& name, int unused = 0);
// As CheckAsciiFileName, after refusing a name longer than maxLength.
QString CheckFileNameLength(const QString& name, int maxLength);
