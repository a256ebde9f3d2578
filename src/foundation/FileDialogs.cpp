/*
 * Shows Qt's open and save dialogs unless a FileDialogTestHook is alive, in which case the hook
 * answers. Both public calls pack their arguments into a request for ask(), the one place that
 * chooses between the two.
 */
#include "FileDialogs.h"

#include <QFileDialog>

namespace {

FileDialogTestHook* gFileDialogHook = nullptr;

QString ask(QWidget* parent, const FileDialogRequest& request) {
    if (gFileDialogHook)
        return gFileDialogHook->answer(request);
    if (request.kind == FileDialogRequest::Kind::Open)
        return QFileDialog::getOpenFileName(parent, request.caption, request.directory, request.filter);
    return QFileDialog::getSaveFileName(parent, request.caption, request.directory, request.filter);
}

} // namespace

QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& directory) {
    return ask(parent, {FileDialogRequest::Kind::Open, caption, directory, filter});
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& directory) {
    return ask(parent, {FileDialogRequest::Kind::Save, caption, directory, filter});
}

// Remembers the hook it replaces, so hooks can be nested. They must be destroyed in reverse order,
// or the pointer could return to a dead one.
FileDialogTestHook::FileDialogTestHook() : previous_(gFileDialogHook) {
    gFileDialogHook = this;
}

FileDialogTestHook::~FileDialogTestHook() {
    gFileDialogHook = previous_;
}

QString FileDialogTestHook::answer(const FileDialogRequest& request) {
    // Recorded before the queue is looked at, so cancelled dialogs appear in shown() too.
    shown_.push_back(request);
    if (answers_.empty())
        return {};
    QString path = answers_.front();
    answers_.pop_front();
    return path;
}
