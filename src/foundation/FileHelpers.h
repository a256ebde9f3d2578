#pragma once
// Whole files read into bytes or lines, and the checks of a file name before
// it is sent to a printer.
#include "Bytes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

// The lines that are not blank (blanks and control characters aside), as
// read, from a text file in the system ANSI code page. Read errors end the
// list quietly; a missing file gives an empty list.
QStringList LoadTextFileLines(const QString& path);
// The lines of the text (split at CR LF, LF or CR) that are not blank in that sense.
QStringList NonBlankLines(const QString& text);

// A file sent to a printer in packets, read piece by piece as the packets go
// out: only the piece asked for is in memory, whatever the file's size. Bytes
// the program made itself (and a test's) are sent the same way. Copies share
// the open file; reads at an offset of their own may run on any thread.
class PacketFile {
public:
    PacketFile() = default;
    PacketFile(BArr bytes); // NOLINT: bytes in memory stand for a file
    // The file at path, opened for reading; its size is taken now. Nullopt,
    // with the system's reason, when it is no file or cannot be opened.
    static std::optional<PacketFile> Open(const QString& path, QString* error = nullptr);

    std::int64_t size() const { return size_; }
    // Up to length bytes from offset into out (fewer at the end, none past
    // it). False when the file cannot be read there or has become shorter
    // than it was when opened.
    bool read(std::int64_t offset, std::size_t length, BArr& out) const;

private:
    class Descriptor;
    std::shared_ptr<const BArr> bytes_;
    std::shared_ptr<const Descriptor> file_;
    std::int64_t size_ = 0;
};

// The whole file; *ok false (and no bytes) when it cannot be read.
BArr ReadFileBytes(const QString& path, bool* ok = nullptr);
// A whole file of bounded size: the bytes, or why they are not there.
struct FileUpTo {
    enum class Fault { None, Unreadable, TooLarge };
    Fault fault = Fault::None;
    QByteArray bytes;
    QString error; // the system's reason when unreadable
    bool ok() const { return fault == Fault::None; }
};
// The file when it holds at most maxBytes. A larger one is not read; reading
// one byte past the bound also catches a file that grew since it was sized.
FileUpTo ReadFileUpTo(const QString& path, std::int64_t maxBytes);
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

// The language text of the key with the file's path, as the system writes
// paths, put in for "{0}".
QString WithFileName(const char* key, const QString& path);
// The message of a file that exists but cannot be read, naming it.
QString FileUnreadableText(const QString& path);
