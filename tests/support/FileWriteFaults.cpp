/*
 * Installs a factory whose writers pass calls to a real writer and fail at the chosen step. They
 * count into the scope object by reference, so it must outlive them.
 */
#include "FileWriteFaults.h"

namespace {

class FaultyWriter : public platform::FileReplaceWriter {
public:
    FaultyWriter(ScopedFileWriteFault::Step step, std::atomic<int>& failures)
        : step_(step), failures_(failures), real_(platform::MakeFileSystemReplaceWriter()) {}

    bool open(const QString& targetPath) override { return real_->open(targetPath); }
    qint64 write(const char* data, qint64 size) override {
        if (step_ != Step::Write && step_ != Step::ShortWrite)
            return real_->write(data, size);
        // For 4096 bytes, 2048 reach the real writer; Write then reports -1 and ShortWrite 2048.
        const qint64 part = real_->write(data, size / 2);
        ++failures_;
        return step_ == Step::Write ? -1 : part;
    }
    // The real flush runs first; if it fails itself, nothing is counted.
    bool flush() override { return real_->flush() && failAt(Step::Flush); }
    bool commit() override {
        if (step_ != Step::Commit)
            return real_->commit();
        // The real commit is never called.
        ++failures_;
        return false;
    }
    void discard() override { real_->discard(); }
    QString errorString() const override {
        return step_ == Step::ShortWrite ? QString() : QStringLiteral("No space left on device");
    }

private:
    using Step = ScopedFileWriteFault::Step;
    bool failAt(Step step) {
        if (step_ != step)
            return true;
        ++failures_;
        return false;
    }

    Step step_;
    std::atomic<int>& failures_;
    std::unique_ptr<platform::FileReplaceWriter> real_;
};

} // namespace

ScopedFileWriteFault::ScopedFileWriteFault(Step step) {
    platform::SetFileReplaceWriterFactory(
        [this, step] { return std::make_unique<FaultyWriter>(step, failures_); });
}

ScopedFileWriteFault::~ScopedFileWriteFault() {
    // Sets an empty factory, not the one before, so these scopes must not be nested.
    platform::SetFileReplaceWriterFactory({});
}
