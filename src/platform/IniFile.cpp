/*
 * Reads go through a cache of parsed documents, which checks the file on disk each time and parses
 * only changed bytes; the document then finds section and key through hashes of case-folded names.
 * Parsing first cuts the bytes into lines with byte offsets and then decodes each line, so a write
 * can splice new bytes in at an exact place. Writes bypass the cache: under one lock they read the
 * file afresh, build the new bytes, replace the file and drop its cached document.
 */
#include "IniFile.h"

#include "CodePage.h"
#include "FileReplace.h"
#include "ProgramState.h"
#include "SystemLocale.h"

#include <QFile>
#include <QFileInfo>
#include <ctime>
#include <memory>
#include <mutex>
#include <sys/stat.h>

namespace platform {
namespace {

// Settings files are small; anything larger is not one of ours and is
// treated as unreadable rather than loaded into memory.
constexpr qint64 kMaxIniFileSize = 32 * 1024 * 1024;

// Names are folded the same way when stored and when looked up, so " Port " finds "PORT".
QString folded(const QString& name) {
    return name.trimmed().toCaseFolded();
}

bool isBlankOrComment(const QString& trimmed) {
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';'));
}

QString unquoted(const QString& value) {
    // Both ends must carry the same quote: "a" loses its quotes, while a lone quote or a mixed
    // pair stays as it is.
    if (value.size() >= 2) {
        const QChar first = value.front();
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

} // namespace

IniDocument IniDocument::fromBytes(const QByteArray& bytes, int ansiCodePage) {
    IniDocument doc;
    doc.bytes_ = bytes;
    doc.encoding_ = DetectTextEncoding(bytes);
    doc.ansiCodePage_ = ansiCodePage;
    // split needs the encoding and the unit size, and parse needs the lines split makes, so this
    // order is fixed.
    doc.unit_ = doc.encoding_ == IniEncoding::Utf16Le ? 2 : 1;
    doc.split();
    doc.parse();
    return doc;
}

// Cuts the body into lines at CR LF, LF or CR. The markers looked for are all
// below 0x40, so they never occur inside a double-byte ANSI character.
void IniDocument::split() {
    qsizetype pos = 0;
    if (encoding_ == IniEncoding::Utf16Le)
        pos = 2;
    else if (encoding_ == IniEncoding::Utf8Bom)
        pos = 3;
    // Rounds the body down to whole code units. A UTF-16 file of 9 bytes has 7 after the mark, so
    // the body ends at 2 + 6 = 8 and the last byte is left out, which also keeps unitAt from
    // reading past the end.
    bodyEnd_ = pos + (bytes_.size() - pos) / unit_ * unit_;
    // Whole units are compared, because in UTF-16 a single byte 0x0D or 0x0A may be half of
    // another character.
    auto unitAt = [this](qsizetype at) -> unsigned {
        const auto* d = reinterpret_cast<const unsigned char*>(bytes_.constData());
        return unit_ == 1 ? d[at] : unsigned(d[at]) | unsigned(d[at + 1]) << 8;
    };
    Line line;
    line.start = pos;
    while (pos < bodyEnd_) {
        const unsigned u = unitAt(pos);
        if (u == '\r' || u == '\n') {
            line.end = pos;
            pos += unit_;
            // CR LF is one break. In "A=1\r\nB=2" the first line gets equals 1, end 3 and next 5.
            if (u == '\r' && pos < bodyEnd_ && unitAt(pos) == '\n')
                pos += unit_;
            line.next = pos;
            lines_.push_back(line);
            line = Line();
            line.start = pos;
            continue;
        }
        if (u == '=' && line.equals < 0)
            line.equals = pos;
        pos += unit_;
    }
    // A last line without a break gets next equal to end, which is how withValue knows that it
    // must add a break first. A file ending in a break gets no extra empty line.
    if (line.start < bodyEnd_) {
        line.end = line.next = bodyEnd_;
        lines_.push_back(line);
    }
}

void IniDocument::parse() {
    Section* current = nullptr;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
        const Line& line = lines_[i];
        const QString text = decodeLine(line).trimmed();
        if (isBlankOrComment(text))
            continue;
        if (text.startsWith(QLatin1Char('['))) {
            const qsizetype close = text.indexOf(QLatin1Char(']'));
            Section section;
            // Without a closing bracket the rest of the line is the name; text after the bracket
            // is ignored.
            section.name = text.mid(1, close < 0 ? -1 : close - 1).trimmed();
            section.header = section.lastText = i;
            sections_.push_back(std::move(section));
            // Taken anew after each push_back, since the vector may have moved its sections and
            // left the old pointer dangling.
            current = &sections_.back();
            const QString foldedName = folded(current->name);
            // A repeated section is still stored and collects its own entries, but lookups reach
            // only the first one.
            if (!sectionByFoldedName_.contains(foldedName))
                sectionByFoldedName_.insert(foldedName, static_cast<int>(sections_.size()) - 1);
            continue;
        }
        if (!current)
            continue;
        // Moves on for lines without "=" too, but not for blank lines or comments, which were
        // skipped above. A key added later therefore lands before the comments that close a
        // section.
        current->lastText = i;
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        Entry entry{text.left(eq).trimmed(), unquoted(text.mid(eq + 1).trimmed()), i};
        const QString foldedKey = entry.key.toCaseFolded();
        if (!current->byFoldedKey.contains(foldedKey))
            current->byFoldedKey.insert(foldedKey, static_cast<int>(current->entries.size()));
        current->entries.push_back(std::move(entry));
    }
}

QString IniDocument::decodeLine(const Line& line) const {
    return DecodeText(bytes_.constData() + line.start, line.end - line.start, encoding_, ansiCodePage_);
}

QByteArray IniDocument::encode(const QString& text) const {
    return EncodeText(text, encoding_, ansiCodePage_);
}

const IniDocument::Section* IniDocument::findSection(const QString& name) const {
    const auto it = sectionByFoldedName_.constFind(folded(name));
    return it == sectionByFoldedName_.cend() ? nullptr : &sections_[*it];
}

QString IniDocument::value(const QString& section, const QString& key, bool* found) const {
    // Set to false first, so that each early return below already reports a missing key.
    if (found)
        *found = false;
    const Section* s = findSection(section);
    if (!s)
        return {};
    const auto it = s->byFoldedKey.constFind(folded(key));
    if (it == s->byFoldedKey.cend())
        return {};
    if (found)
        *found = true;
    return s->entries[*it].value;
}

bool IniDocument::hasKeyExact(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    if (!s)
        return false;
    // The hash holds folded names only, so an exact match has to walk the entries. The section
    // itself is still matched without regard to case.
    for (const Entry& entry : s->entries)
        if (entry.key == key)
            return true;
    return false;
}

QStringList IniDocument::keys(const QString& section, bool* found) const {
    const Section* s = findSection(section);
    if (found)
        *found = s != nullptr;
    QStringList names;
    if (s)
        for (const Entry& entry : s->entries)
            names.append(entry.key);
    return names;
}

QByteArray IniDocument::spliced(qsizetype from, qsizetype to, const QByteArray& replacement) const {
    QByteArray out = bytes_;
    out.replace(from, to - from, replacement);
    return out;
}

QByteArray IniDocument::withValue(const QString& section, const QString& key, const QString& value) const {
    const QByteArray crlf = encode(QStringLiteral("\r\n"));
    const QString trimmedKey = key.trimmed();
    const Section* s = findSection(section);
    if (s) {
        const auto it = s->byFoldedKey.constFind(folded(key));
        if (it != s->byFoldedKey.cend()) {
            const Line& line = lines_[s->entries[*it].line];
            // Replaces all bytes after the "=", old spaces and quotes included. In
            // "[A]\r\nx=1\r\n" the "=" is byte 6 and the line ends at 8, so setting x to 25 swaps
            // byte 7 for two bytes and leaves the break alone.
            return spliced(line.equals + unit_, line.end, encode(value));
        }
        // The new key goes right behind the section's last text line. If the file ends there
        // without a break, as in "[A]\r\nx=1", the added bytes are "\r\ny=2\r\n"; otherwise the
        // leading break is left out.
        const Line& last = lines_[s->lastText];
        const bool terminated = last.next > last.end;
        const QByteArray added =
            (terminated ? QByteArray() : crlf) + encode(trimmedKey + QLatin1Char('=') + value) + crlf;
        return spliced(last.next, last.next, added);
    }
    QByteArray added;
    // An empty file has no lines and so gets no break before its first section.
    if (!lines_.empty() && lines_.back().next == lines_.back().end)
        added += crlf;
    added += encode(QLatin1Char('[') + section.trimmed() + QLatin1String("]\r\n") + trimmedKey +
                    QLatin1Char('=') + value + QLatin1String("\r\n"));
    // Inserted at the end of whole units rather than of the file, so that a stray last byte cannot
    // shift the new UTF-16 text by half a unit.
    return spliced(bodyEnd_, bodyEnd_, added);
}

namespace {

struct FileStamp {
    qint64 size = -1;
    qint64 mtimeNs = 0;
    // A file replaced by a rename normally has another inode, which shows the change even when
    // size and time are equal.
    quint64 inode = 0;
    bool operator==(const FileStamp&) const = default;
};

// Only regular files are read: a folder, a pipe or a device given as a
// settings file reads as missing instead of failing or blocking.
bool stampOf(const QString& path, FileStamp* stamp) {
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    stamp->size = st.st_size;
    stamp->mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp->inode = st.st_ino;
    return true;
}

// A file changed within the file system's time resolution may change again
// with the same size and time: such a recent file is read again and its bytes
// compared with the ones parsed.
bool isRecent(const FileStamp& stamp) {
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const qint64 nowNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    // A time in the future gives a negative difference and also counts as recent.
    return nowNs - stamp.mtimeNs < qint64(2) * 1000000000;
}

struct CachedDocument {
    FileStamp stamp;
    // Shared, so a reader keeps its document alive when the cache drops the entry meanwhile.
    std::shared_ptr<const IniDocument> doc;
};

// Parsed files by path, checked against size, time and inode on every read.
// A file is parsed again only when its bytes changed: a file just copied or
// written (a fresh install, a language switch) is read from the disk while it
// is recent, but not parsed on every read.
class DocumentCache {
public:
    std::shared_ptr<const IniDocument> get(const QString& path) {
        // The stamp is taken before the file is read: if the file changes in between, the stored
        // stamp is the older one and the next call sees a difference. The lock is not held while
        // reading and parsing, so two threads may parse the same file at once; the later insert
        // wins.
        FileStamp stamp;
        if (!stampOf(path, &stamp) || stamp.size > kMaxIniFileSize)
            return nullptr;
        std::shared_ptr<const IniDocument> cached;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const auto it = entries_.constFind(path);
            if (it != entries_.cend()) {
                if (it->stamp == stamp && !isRecent(stamp))
                    return it->doc;
                cached = it->doc;
            }
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        const QByteArray bytes = file.read(stamp.size);
        // With equal bytes the old document is kept and only its stamp is renewed below, which
        // lets a file that is no longer recent be served without reading it.
        auto doc =
            cached && cached->bytes() == bytes
                ? cached
                : std::make_shared<const IniDocument>(IniDocument::fromBytes(bytes, SystemAnsiCodePage()));
        std::lock_guard<std::mutex> lock(mutex_);
        // A full cache is emptied whole; the dropped files are simply parsed again on their next
        // read.
        if (entries_.size() >= kMaxEntries)
            entries_.clear();
        entries_.insert(path, CachedDocument{stamp, doc});
        return doc;
    }
    void forget(const QString& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.remove(path);
    }
    void forgetAll() {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.clear();
    }

private:
    static constexpr qsizetype kMaxEntries = 64;
    std::mutex mutex_;
    QHash<QString, CachedDocument> entries_;
};

DocumentCache& cache() {
    static DocumentCache instance;
    return instance;
}

const bool kStateResettable = RegisterStateReset(StateLayer::Platform, [] { cache().forgetAll(); });

// One lock for all paths. Without it two writers in the program could start from the same bytes,
// and the later replacement would lose the earlier one's change.
std::mutex& writeMutex() {
    static std::mutex instance;
    return instance;
}

bool hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

bool fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

} // namespace

QString IniReadString(const QString& path, const QString& section, const QString& key,
                      const QString& defaultValue) {
    bool found = false;
    const QString value = IniReadValue(path, section, key, &found);
    // A key that exists with an empty value gives the empty text, not the default.
    return found ? value : defaultValue;
}

QString IniReadValue(const QString& path, const QString& section, const QString& key, bool* found) {
    const auto doc = cache().get(path);
    if (found)
        *found = false;
    return doc ? doc->value(section, key, found) : QString();
}

QStringList IniSectionKeys(const QString& path, const QString& section, bool* found) {
    const auto doc = cache().get(path);
    if (found)
        *found = false;
    return doc ? doc->keys(section, found) : QStringList();
}

bool IniKeyExistsExact(const QString& path, const QString& section, const QString& key) {
    const auto doc = cache().get(path);
    return doc && doc->hasKeyExact(section, key);
}

bool IniWriteString(const QString& path, const QString& section, const QString& key, const QString& value,
                    QString* error) {
    // A line break, a "=" in the key or a "]" in the section would make the
    // file read back differently from what was written.
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty())
        return fail(error, QStringLiteral("Empty section or key name"));
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) || key.contains(QLatin1Char('=')) ||
        section.contains(QLatin1Char(']')))
        return fail(error, QStringLiteral("Line break or separator in an INI name or value"));
    // A key line starting like a comment or a section header would not read
    // back as a key at all.
    const QString trimmedKey = key.trimmed();
    if (trimmedKey.startsWith(QLatin1Char(';')) || trimmedKey.startsWith(QLatin1Char('[')))
        return fail(error, QStringLiteral("INI key starts with a comment or section mark"));

    std::lock_guard<std::mutex> lock(writeMutex());
    // Stays empty when the file does not exist, so withValue then builds the section and key from
    // nothing.
    QByteArray current;
    const QFileInfo info(path);
    if (info.exists()) {
        FileStamp stamp;
        if (!stampOf(path, &stamp))
            return fail(error, QStringLiteral("Not a regular file: %1").arg(path));
        if (stamp.size > kMaxIniFileSize)
            return fail(error, QStringLiteral("File too large: %1").arg(path));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(error, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        current = file.readAll();
    }
    const IniDocument doc = IniDocument::fromBytes(current, SystemAnsiCodePage());
    const QByteArray updated = doc.withValue(section, key, value);

    const bool written = ReplaceFileContents(path, updated, error);
    // Dropped after a failure as well, so the next read goes back to the disk in either case.
    cache().forget(path);
    return written;
}

} // namespace platform
