/*
 * ReplaceFileContents takes a writer from the installed factory, or the file system's when none is
 * set, and runs open, write, flush and commit in that order, stopping at the first step that
 * fails. The writer keeps the temporary file's descriptor and name between the steps, and those
 * two fields tell discard what is left to clean up. The factory is shared state behind a mutex.
 */
#include "FileReplace.h"
#include "ProgramState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The temporary file is made beside the target (a rename works only within
// one file system) and takes over the target's permissions.
class FileSystemReplaceWriter : public FileReplaceWriter {
public:
    ~FileSystemReplaceWriter() override { discard(); }

    bool open(const QString& targetPath) override {
        target_ = QFile::encodeName(targetPath);
        const QFileInfo info(targetPath);
        QByteArray pattern =
            QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + ".XXXXXX";
        // mkstemp replaces the X characters in pattern itself, so the real name is known, and kept
        // for discard, only after it succeeds.
        fd_ = ::mkstemp(pattern.data());
        if (fd_ < 0)
            return fail(errno);
        temp_ = pattern;
        struct stat st {};
        // mkstemp gives access to the owner only, so the mode has to be set: the old file's bits,
        // or 0644 when there is no old file.
        const mode_t mode = ::stat(target_.constData(), &st) == 0 ? (st.st_mode & 07777) : 0644;
        if (::fchmod(fd_, mode) != 0)
            return fail(errno);
        return true;
    }

    // A write cut short goes on from where it stopped. If 60 of 100 bytes are out and the next
    // call fails, the result is 60, which the caller takes as a failure because it is not 100.
    qint64 write(const char* data, qint64 size) override {
        qint64 done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd_, data + done, static_cast<size_t>(size - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                fail(n < 0 ? errno : ENOSPC);
                return done > 0 ? done : -1;
            }
            done += n;
        }
        return done;
    }

    bool flush() override { return ::fsync(fd_) == 0 || fail(errno); }

    bool commit() override {
        const int fd = fd_;
        // Cleared before close, so that discard cannot close the same number again after a failed
        // close, when another thread may already have been given it. temp_ stays set until the
        // rename succeeds, so a failure here still gets the file removed.
        fd_ = -1;
        if (::close(fd) != 0)
            return fail(errno);
        if (::rename(temp_.constData(), target_.constData()) != 0)
            return fail(errno);
        temp_.clear();
        return true;
    }

    void discard() override {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        if (!temp_.isEmpty())
            ::unlink(temp_.constData());
        temp_.clear();
    }

    QString errorString() const override { return error_; }

private:
    bool fail(int error) {
        error_ = systemError(error);
        return false;
    }

    QByteArray target_;
    QByteArray temp_;
    int fd_ = -1;
    QString error_;
};

std::mutex& factoryMutex() {
    static std::mutex instance;
    return instance;
}

FileReplaceWriterFactory& factory() {
    static FileReplaceWriterFactory instance;
    return instance;
}

std::unique_ptr<FileReplaceWriter> makeWriter() {
    // The factory runs under the lock, so it must not call SetFileReplaceWriterFactory itself.
    std::lock_guard<std::mutex> lock(factoryMutex());
    return factory() ? factory()() : MakeFileSystemReplaceWriter();
}

// A link is followed: the file it names is replaced, the link stays.
QString resolvedTarget(const QString& path) {
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

} // namespace

std::unique_ptr<FileReplaceWriter> MakeFileSystemReplaceWriter() {
    return std::make_unique<FileSystemReplaceWriter>();
}

void SetFileReplaceWriterFactory(FileReplaceWriterFactory newFactory) {
    std::lock_guard<std::mutex> lock(factoryMutex());
    factory() = std::move(newFactory);
}

namespace {
const bool kStateResettable =
    RegisterStateReset(StateLayer::Platform, [] { SetFileReplaceWriterFactory({}); });
} // namespace

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, QString* error) {
    const std::unique_ptr<FileReplaceWriter> writer = makeWriter();
    const bool done = writer->open(resolvedTarget(path)) &&
                      writer->write(bytes.constData(), bytes.size()) == bytes.size() && writer->flush() &&
                      writer->commit();
    if (done)
        return true;
    // The reason is copied before discard runs its own system calls on the writer.
    const QString reason = writer->errorString();
    writer->discard();
    if (error)
        *error = QStringLiteral("Cannot write %1: %2")
                     .arg(QDir::toNativeSeparators(path),
                          reason.isEmpty() ? QStringLiteral("only part of the data was written") : reason);
    return false;
}

} // namespace platform
