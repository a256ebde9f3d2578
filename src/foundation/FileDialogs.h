#pragma once
// Every file the user picks to open or to save goes through these two calls,
// so a test can answer them instead of the user (FileDialogTestHook), as it
// answers the message boxes.
#include <QString>

#include <deque>
#include <vector>

class QWidget;

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString caption;
    QString directory; // where the dialog starts; empty for the current one
    QString filter;    // Qt filter text, e.g. "Bitmaps (*.bmp);;All files (*)"
};

// The chosen file's full path, or an empty text when the user cancelled.
QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& directory = QString());
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& directory = QString());

// Answers the file dialogs while it lives: the queued paths in order, then
// cancel. Keeps every request.
class FileDialogTestHook {
public:
    FileDialogTestHook();
    ~FileDialogTestHook();
    FileDialogTestHook(const FileDialogTestHook&) = delete;
    FileDialogTestHook& operator=(const FileDialogTestHook&) = delete;

    // The next dialog answers this path (an empty path: cancelled).
    void answerNext(const QString& path) { answers_.push_back(path); }
    const std::vector<FileDialogRequest>& shown() const { return shown_; }

    QString answer(const FileDialogRequest& request);

private:
    std::deque<QString> answers_;
    std::vector<FileDialogRequest> shown_;
    FileDialogTestHook* previous_ = nullptr;
};
