#pragma once
// Texts, bytes and code pages: the byte forms the printers understand (UTF-8,
// 855, 866, 950 and the system ANSI code page), hexadecimal texts and the
// byte-per-character texts of printer answers. Ranges are checked: a routine
// never reads or writes outside the bytes it was given.
#include "Bytes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

// ---- Bytes --------------------------------------------------------------------

// Source bytes 0 to count - 1 to destination bytes index onwards. Nothing for
// count <= 0, the same buffer, or a range that does not fit either buffer.
void CopyBytes(std::span<const std::uint8_t> source, std::span<std::uint8_t> destination, int index,
               int count);
QByteArray BytesToAnsiString(std::span<const std::uint8_t> bytes);
BArr AnsiStringToBytes(const QByteArray& ansi);
// The low 8 bits of each UTF-16 unit into the buffer; false, writing nothing,
// for an empty text or a buffer shorter than the text.
bool StringToBuffer(const QString& text, std::span<std::uint8_t> buffer);
// Each byte of the n from start that is not 0 as the character of that code.
QString BytesToText(std::span<const std::uint8_t> bytes, int start, int n);
// The same, ending at the first byte 0 or 255.
QString BytesToTextUntilZero(std::span<const std::uint8_t> bytes, int start, int n);
// From the first byte up to the first byte of 32 or less (blank- or
// zero-padded name fields).
QString BytesToTextUntilBlank(std::span<const std::uint8_t> bytes);
// bytes[offset] + 256 x bytes[offset + 1]; 0 when they are not there.
std::uint16_t ReadWordLE(std::span<const std::uint8_t> bytes, int offset);

// ---- Code pages ---------------------------------------------------------------
// A character the page lacks becomes "?", an undecodable byte U+FFFD; no
// byte-order mark is written or expected.

BArr AnsiToUtf8Bytes(const QByteArray& ansi);
BArr ToCp855Bytes(const QString& text);
BArr ToCp866Bytes(const QString& text);
BArr ToCp950Bytes(const QString& text);
QByteArray Utf8BytesToUtf8String(std::span<const std::uint8_t> bytes);
QString Cp855BytesToString(std::span<const std::uint8_t> bytes);
QString Cp866BytesToString(std::span<const std::uint8_t> bytes);
QString Cp950BytesToString(std::span<const std::uint8_t> bytes);
// The text in any code page; no bytes for an empty text, an unknown page or
// more than three bytes per UTF-16 unit.
void StringToCodePageBytes(const QString& text, int codePage, BArr& out);

// ---- Hexadecimal texts ----------------------------------------------------------

// 0-15 for a hex digit, -1 for anything else.
int HexDigitValue(QChar c);
// Upper case, at least two digits.
QString ByteToHex(int value);
// " 1B 1C": a blank and two digits per byte of indexes from to to - 1.
QString BytesRangeToHex(std::span<const std::uint8_t> bytes, int from, int to);
// "1B 40 0A": one blank between bytes.
QString BytesToHexText(std::span<const std::uint8_t> bytes);
// "1B 40 0A ": a blank after every byte.
QString BytesToHexSpaced(std::span<const std::uint8_t> bytes);
// The first n bytes, a blank after each (n beyond the bytes counts as all of them).
QString BytesToHexSpacedN(std::span<const std::uint8_t> bytes, int n);
QString BytesToHexSpacedN2(std::span<const std::uint8_t> bytes, int n);
// The first n bytes without separators ("1B400A").
QString BytesToHexN(std::span<const std::uint8_t> bytes, int n);
// "0x1B,0x40 0A" gives 1B 40 0A: "0x" dropped, pieces split at blanks, commas
// and line breaks, each read as hex keeping its low 8 bits. A piece that is no
// hex number shows "Command Error!" and gives *ok false, the bytes from it on 0.
BArr HexTextToBytes(const QString& text, bool* ok = nullptr);
// Tokens of a text of two hex digits and one separator each; a blank text is one token.
int CountHexTokens(const QString& text);
// The values of the first count tokens into buffer[index + i]; a token shorter
// than 2 characters writes nothing. False at a token that is not hex.
bool ParseHexTokens(const QString& text, int count, std::span<std::uint8_t> buffer, int index);

// ---- Zero-terminated wide buffers (the command library's) -------------------------

QString PCharToString(std::span<const char16_t> buffer);
// The text, cut to fit, and a terminating zero.
void CopyToPChar(std::span<char16_t> buffer, const QString& text);
