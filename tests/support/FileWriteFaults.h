#pragma once
// Makes the program's file replacements fail at one step, as a full disk or a
// failing medium does, while the object lives: the writer on the file system
// does the real work up to that step, then reports the failure.
#include "FileReplace.h"

#include <atomic>

class ScopedFileWriteFault {
public:
    enum class Step {
        Write,      // the write fails after part of the data went out
        ShortWrite, // the write takes only part of the data, with no error
        Flush,      // the data does not reach the disk
        Commit,     // the temporary file cannot be closed or renamed
    };

    explicit ScopedFileWriteFault(Step step);
    ~ScopedFileWriteFault();
    ScopedFileWriteFault(const ScopedFileWriteFault&) = delete;
    ScopedFileWriteFault& operator=(const ScopedFileWriteFault&) = delete;

    // How many replacements failed so far.
    int failures() const { return failures_; }

private:
    std::atomic<int> failures_{0};
};
