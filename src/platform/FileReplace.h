#pragma once
// Replacing a file whole, so that a full disk or a read-only folder never
// leaves a file empty or half written: the new bytes go to a temporary file
// beside it, which is written completely, flushed to the disk and only then
// renamed over the old file. On any failure the old file stays byte for byte
// as it was and the temporary file is removed.
//
// Every step's result counts: a short write, a failed flush (where a full
// disk often shows first) and a failed close or rename each end the
// replacement as a failure.
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

// The steps of one replacement. The program uses a writer on the file
// system; tests put in one that fails at a chosen step.
class FileReplaceWriter {
public:
    virtual ~FileReplaceWriter() = default;
    // Makes the temporary file in the folder of the target.
    virtual bool open(const QString& targetPath) = 0;
    // Writes the bytes; the number written (fewer than asked is a failure),
    // -1 on an error.
    virtual qint64 write(const char* data, qint64 size) = 0;
    // Puts the bytes on the disk.
    virtual bool flush() = 0;
    // Closes the temporary file and renames it over the target.
    virtual bool commit() = 0;
    // Removes the temporary file after a failed step.
    virtual void discard() = 0;
    // The reason of the last failure.
    virtual QString errorString() const = 0;
};

// The writer on the file system.
std::unique_ptr<FileReplaceWriter> MakeFileSystemReplaceWriter();

// Tests: the writers of the next replacements come from the factory; an
// empty factory restores the file system's writer.
using FileReplaceWriterFactory = std::function<std::unique_ptr<FileReplaceWriter>()>;
void SetFileReplaceWriterFactory(FileReplaceWriterFactory factory);

// Replaces the file with the bytes (creating it when missing). False, with
// the file name and the reason in *error, when it could not be done; the old
// file is then unchanged.
bool ReplaceFileContents(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace platform
