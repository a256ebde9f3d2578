#pragma once
// Whether a name can go into a printer command as one field. Every command
// ends a name at a double quote or a line break; each command language adds
// the characters that separate its fields. A name the user chose must also
// pass CheckAsciiFileName; a name the printer listed goes back as the bytes
// it sent, or not at all.
#include <QByteArray>
#include <QString>

// The field separators of the commands a name enters, besides quote and line breaks.
inline constexpr char kTsplNameDelimiters[] = ",";
inline constexpr char kZplNameDelimiters[] = "^~,";
inline constexpr char kCpclNameDelimiters[] = "";

// Empty when the chosen file's name (without folder) can be used; otherwise
// the message to show.
QString CheckChosenFileName(const QString& name, const char* delimiters);
// Empty when the listed name (its bytes, or the text the printer's code page
// gave) can be sent back; otherwise the message. A character the code page
// could not decode cannot go back as the printer sent it.
QString CheckListedName(const QByteArray& name, const char* delimiters);
QString CheckListedName(const QString& name, const char* delimiters);
