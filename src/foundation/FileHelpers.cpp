/*
 * Reads files whole, up to a limit, into a given buffer or piece by piece, and checks file names
 * for the user. PacketFile serves pieces either from bytes in memory or from an open file, and
 * read() hides the difference. Its copies share the bytes or the descriptor, which is closed with
 * the last of them. The name checks return the message to show, with an empty text for an accepted
 * name. Failures come back as results, and no routine here shows a message itself.
 */
#include "FileHelpers.h"

#include "CodePage.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "SystemLocale.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shown when the language file lacks its text: a refused name must never
// look like an accepted one (an empty message means "accepted").
const QString kNameRefused = QStringLiteral("The file name may hold only ASCII letters, digits and signs, "
                                            "without blanks, quotes or path separators.");
const QString kNameTooLong = QStringLiteral("The file name must be shorter than %1 characters.");

// Keeps a missing translation from turning a refusal into an empty text.
QString languageText(const QString& key, const QString& fallback) {
    const QString text = LangText(key);
    return text.isEmpty() ? fallback : text;
}

bool refusedInFileName(QChar c) {
    const char16_t u = c.unicode();
    // What passes is 0x21 to 0x7E and 0xA0 to 0xFF, less the double quote, slash and backslash.
    return u <= 0x20 || u > 0xFF || (u >= 0x7F && u <= 0x9F) || u == u'"' || u == u'/' || u == u'\\';
}

// Control characters such as tabs count as blank, and so does an empty line.
bool isBlankLine(const QString& line) {
    for (QChar c : line)
        if (c.unicode() > 0x20)
            return false;
    return true;
}

} // namespace

QStringList NonBlankLines(const QString& text) {
    QStringList lines;
    // CR LF, a lone CR and a lone LF all end a line. The lines that are kept are not trimmed.
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n"))))
        if (!isBlankLine(line))
            lines.append(line);
    return lines;
}

QStringList LoadTextFileLines(const QString& path) {
    QFile file(path);
    // The caller gets the same empty list for an unreadable file as for one with only blank lines.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return NonBlankLines(platform::DecodeCodePage(file.readAll(), platform::SystemAnsiCodePage()));
}

// Owns one file descriptor. It cannot be copied, since a second destructor would close the same
// number again, perhaps after it was given to another file.
class PacketFile::Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() { ::close(fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    const int fd;
};

// size_ is computed from bytes_, so bytes_ must stay declared ahead of size_ in the class: members
// are initialised in that order, not in the order written here.
PacketFile::PacketFile(BArr bytes)
    : bytes_(std::make_shared<const BArr>(std::move(bytes))),
      size_(static_cast<std::int64_t>(bytes_->size())) {}

std::optional<PacketFile> PacketFile::Open(const QString& path, QString* error) {
    const auto fail = [error](int code) -> std::optional<PacketFile> {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return std::nullopt;
    };
    // O_CLOEXEC keeps the descriptor from being inherited by programs this one starts.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    // Wrapped at once, so that each failure below closes the file on return.
    auto descriptor = std::make_shared<const Descriptor>(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(errno);
    // Only regular files have a fixed size and can be read at any offset, which read() relies on.
    // Folders get their own error code, pipes and devices EINVAL.
    if (!S_ISREG(info.st_mode))
        return fail(S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
    PacketFile file;
    file.file_ = std::move(descriptor);
    // The size is fixed at opening; bytes appended later are not seen.
    file.size_ = info.st_size;
    return file;
}

bool PacketFile::read(std::int64_t offset, std::size_t length, BArr& out) const {
    // Requests are cut to the file: with 100 bytes, offset 90 and length 20 give 10 bytes, and
    // offset 150 gives none. Both return true, so callers must look at the size of out.
    const std::int64_t start = std::clamp<std::int64_t>(offset, 0, size_);
    const auto count =
        static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(length), size_ - start));
    if (bytes_) {
        out.assign(bytes_->begin() + start, bytes_->begin() + start + static_cast<std::int64_t>(count));
        return true;
    }
    out.resize(count);
    std::size_t done = 0;
    while (done < count) {
        // pread takes its own offset and leaves the shared file position alone, so copies of this
        // object do not disturb each other. It may deliver less than asked, hence the loop.
        const ssize_t got =
            ::pread(file_->fd, out.data() + done, count - done, static_cast<off_t>(start + done));
        // A signal interrupted the call before any data came; that is no failure, so it is tried
        // again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) { // an error, or the file was cut short since it was opened
            out.clear();
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

BArr ReadFileBytes(const QString& path, bool* ok) {
    QFile file(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = opened ? file.readAll() : QByteArray();
    // Checked after readAll, which reports no failure by itself. A read that breaks off midway
    // thus gives no bytes instead of a part, and ok tells it from an empty file.
    const bool read = opened && file.error() == QFileDevice::NoError;
    if (ok)
        *ok = read;
    return read ? BArr(bytes.begin(), bytes.end()) : BArr();
}

FileUpTo ReadFileUpTo(const QString& path, std::int64_t maxBytes) {
    FileUpTo result;
    QFile file(path);
    const auto unreadable = [&] {
        result.fault = FileUpTo::Fault::Unreadable;
        result.error = file.errorString();
        return result;
    };
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    // Refuses a large file before any of it is read into memory.
    if (file.size() > maxBytes) {
        result.fault = FileUpTo::Fault::TooLarge;
        return result;
    }
    // One byte more than allowed is requested, so a file that grew after the size check is
    // noticed: with a limit of 1000, receiving 1001 bytes means too large.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable();
    if (bytes.size() > maxBytes) {
        result.fault = FileUpTo::Fault::TooLarge;
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}

// Returns 0 for success, not the number of bytes. After a failed read the buffer may already hold
// the beginning of the file.
int ReadFileToBuffer(const QString& path, std::span<std::uint8_t> buffer) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > static_cast<qint64>(buffer.size()))
        return -1;
    const qint64 size = file.size();
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file.read(reinterpret_cast<char*>(buffer.data()) + done, size - done);
        if (got <= 0)
            return -1;
        done += got;
    }
    return 0;
}

// -1 stands both for a file that cannot be opened and for one above 2147483647 bytes.
std::int32_t GetFileSizeBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > std::numeric_limits<std::int32_t>::max())
        return -1;
    return static_cast<std::int32_t>(file.size());
}

// An empty name passes, as there is no character to refuse. The second parameter is not used.
QString CheckAsciiFileName(const QString& name, int) {
    for (QChar c : name)
        if (refusedInFileName(c))
            return languageText(QStringLiteral("msgASCIIFileName"), kNameRefused);
    return {};
}

QString WithFileName(const char* key, const QString& path) {
    return LangText(key).replace(QLatin1String("{0}"), QDir::toNativeSeparators(path));
}

QString FileUnreadableText(const QString& path) {
    return WithFileName(LangKey("msgDownloadFileUnreadable"), path);
}

QString CheckFileNameLength(const QString& name, int maxLength) {
    if (name.size() > maxLength) {
        // The message says "shorter than", so it needs the limit plus one: with maxLength 64, a
        // name of 65 is refused as not shorter than 65.
        const QString number = QString::number(maxLength + 1);
        QString text = languageText(QStringLiteral("_Err_FileNameLength"), kNameTooLong);
        // The built-in text marks the number with %1, while %d is accepted for texts from the
        // language file.
        return text.replace(QStringLiteral("%d"), number).replace(QStringLiteral("%1"), number);
    }
    // Reached only when the length is right, so a name with both faults reports its length first.
    return CheckAsciiFileName(name);
}
