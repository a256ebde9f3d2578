#pragma once
// The keys of the language file that the program reads, found in its sources,
// and the check of a language file against them.
//
// A key counts as read when the sources show it in one of these forms (comments
// are skipped; a key may be a plain literal or wrapped in QStringLiteral,
// QLatin1String, QString::fromLatin1/fromUtf8 or QStringView):
//  1. passed first to a language reader: a routine whose name ends in Lang,
//     LangText, LanguageText, LangKey or LangFile (upper- or lower-case L), or
//     ReadText: LangText("FormX_Caption"), Lang(QStringLiteral("btnGetIp")),
//     LangKey("lblPrinterStatus1") in a table row;
//  2. passed as the key of ReadFilesIni or LangReadIniText with the file
//     gLangFile and the section gLangId;
//  3. written anywhere as a literal of its own (after "(", "{", ",", "=", "?",
//     ":" or return) in one of the key shapes of the file: "Lang_...",
//     "Form<Name>_..." or "_<Capital>..." - the tables of common texts and the
//     state texts hold their keys this way.
// Keys of other shapes held in tables are therefore written as LangKey("...").
// The numbered texts of the text table come from LangTextEntries().
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace langkeys {

// The source without its comments; string and character literals stay.
QString WithoutComments(const QString& source);

// The keys one source text reads (forms 1 to 3 above).
QSet<QString> KeysInSource(const QString& source);

// Every key read by the sources under the given folders (*.cpp, *.h, *.inc),
// each with the first file that reads it.
QMap<QString, QString> KeysInFolders(const QStringList& folders);

// "section: key" for each key that a section of the INI file at path lacks or
// leaves empty; a missing file lacks every key.
QStringList MissingTexts(const QString& path, const QStringList& sections, const QStringList& keys);

} // namespace langkeys
