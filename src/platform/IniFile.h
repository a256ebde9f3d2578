#pragma once
// Our reader and writer of INI files with Windows profile semantics:
// - section and key names match case-insensitively after trimming; the first
//   matching section and key win; lines starting with ";" are comments;
// - a value is everything after the first "=", trimmed, with one pair of
//   enclosing quotes removed; no escapes, commas and backslashes stay;
// - CR LF, LF and CR line ends; UTF-16LE with mark, UTF-8 with mark, valid
//   UTF-8 without mark, else the system ANSI code page;
// - a write changes only the value of the first matching key, adds a missing
//   key at the end of its section and a missing section at the end of the
//   file, keeps every other byte, the encoding and the mark, uses CR LF, and
//   replaces the file through a temporary file.
// Any bytes are accepted: what cannot be read as INI lines is ignored.
#include "TextFileEncoding.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

using IniEncoding = TextEncoding;

// One parsed INI file, kept together with its bytes so that a write can
// change one value and leave the rest untouched.
class IniDocument {
public:
    // ansiCodePage decodes and encodes files that are neither UTF-16 nor UTF-8.
    static IniDocument fromBytes(const QByteArray& bytes, int ansiCodePage);

    IniEncoding encoding() const { return encoding_; }
    const QByteArray& bytes() const { return bytes_; }

    // The value of the first matching key of the first matching section.
    QString value(const QString& section, const QString& key, bool* found = nullptr) const;
    // True when the first matching section lists the key exactly as given.
    bool hasKeyExact(const QString& section, const QString& key) const;
    // The keys of the first matching section, as written; *found false when
    // there is no such section.
    QStringList keys(const QString& section, bool* found = nullptr) const;

    // The file's bytes with the value set (key or section added as needed).
    QByteArray withValue(const QString& section, const QString& key, const QString& value) const;

private:
    struct Line {
        qsizetype start = 0;   // first byte of the text
        qsizetype end = 0;     // one past the last byte of the text
        qsizetype next = 0;    // first byte of the following line
        qsizetype equals = -1; // byte of the first "=", -1 when none
    };
    struct Entry {
        QString key;
        QString value;
        int line = 0;
    };
    struct Section {
        QString name;
        int header = 0;
        int lastText = 0; // last non-blank line of the section
        std::vector<Entry> entries;
        QHash<QString, int> byFoldedKey; // first entry of each folded key
    };

    void split();
    void parse();
    QString decodeLine(const Line& line) const;
    QByteArray encode(const QString& text) const;
    const Section* findSection(const QString& name) const;
    QByteArray spliced(qsizetype from, qsizetype to, const QByteArray& replacement) const;

    QByteArray bytes_;
    IniEncoding encoding_ = IniEncoding::Utf8;
    int ansiCodePage_ = 1252;
    int unit_ = 1;          // bytes per code unit
    qsizetype bodyEnd_ = 0; // end of whole code units (a cut-off UTF-16 byte stays behind it)
    std::vector<Line> lines_;
    std::vector<Section> sections_;
    QHash<QString, int> sectionByFoldedName_;
};

// The value of the key, or defaultValue when the file, section or key is
// missing or the path is not a readable regular file.
QString IniReadString(const QString& path, const QString& section, const QString& key,
                      const QString& defaultValue = QString());

// The value of the key; *found tells whether the file, section and key exist.
QString IniReadValue(const QString& path, const QString& section, const QString& key, bool* found);

// The keys of the file's section; *found false when the file or the section
// is missing.
QStringList IniSectionKeys(const QString& path, const QString& section, bool* found = nullptr);

// True when the file's section lists the key exactly as given (case-sensitive).
bool IniKeyExistsExact(const QString& path, const QString& section, const QString& key);

// Writes one value, creating the file (UTF-8 without mark), section and key as
// needed. Returns false with a reason in *error when the file cannot be
// written or a name or the value would break the file's lines.
bool IniWriteString(const QString& path, const QString& section, const QString& key, const QString& value,
                    QString* error = nullptr);

} // namespace platform
