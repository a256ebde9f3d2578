#pragma once
// How the program tells the encoding of a text file it reads and keeps it
// when it writes the file again: UTF-16LE or UTF-8 by their byte-order mark,
// UTF-8 without a mark when the bytes are valid UTF-8, else the ANSI code page.
#include <QByteArray>
#include <QString>

namespace platform {

enum class TextEncoding { Utf16Le, Utf8Bom, Utf8, Ansi };

TextEncoding DetectTextEncoding(const QByteArray& bytes);
// The byte-order mark the encoding starts a file with (none for Utf8 and Ansi).
QByteArray TextEncodingMark(TextEncoding encoding);
// The text of the bytes (without their mark).
QString DecodeText(const char* data, qsizetype size, TextEncoding encoding, int ansiCodePage);
QString DecodeTextFile(const QByteArray& bytes, TextEncoding encoding, int ansiCodePage);
// The bytes of the text in the encoding (no mark).
QByteArray EncodeText(const QString& text, TextEncoding encoding, int ansiCodePage);

} // namespace platform
