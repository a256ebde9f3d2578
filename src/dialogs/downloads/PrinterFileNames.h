#pragma once
// Whether a name can go into a printer command as one field. Every command
// ends a name at a double quote or a line break; each command language adds
// the characters that separate its fields, and the wildcards with which its
// file commands address many files at once ("*" in a TSPL KILL deletes every
// file of the memory): a name holding one would act on more than the file the
// user chose, so deleting everything stays the windows' own delete-all
// action. A name the user chose must also pass CheckAsciiFileName; a name the
// printer listed goes back as the bytes it sent, or not at all.
#include <QByteArray>
#include <QString>

struct PrinterNameRules {
    const char* delimiters; // field separators besides quote and line breaks
    const char* wildcards;  // characters the file commands read as "any name"
};

inline constexpr PrinterNameRules kTsplNames{",", "*"};
inline constexpr PrinterNameRules kZplNames{"^~,", "*?"};
inline constexpr PrinterNameRules kCpclNames{"", "*?"};

// Empty when the chosen file's name (without folder) can be used; otherwise
// the message to show.
QString CheckChosenFileName(const QString& name, const PrinterNameRules& rules);
// Empty when the listed name (its bytes, or the text the printer's code page
// gave) can be sent back; otherwise the message. A character the code page
// could not decode cannot go back as the printer sent it.
QString CheckListedName(const QByteArray& name, const PrinterNameRules& rules);
QString CheckListedName(const QString& name, const PrinterNameRules& rules);
