/*
 * Shows the program's boxes and returns the answer as a button and a text. The convenience
 * functions fill a BoxRequest for ShowBox, which moves the call to the application's thread. There
 * present tries an installed test hook first, then gives the escape answer if no widget
 * application exists, and otherwise opens the real window. Hooks are linked through gHook and
 * previous_, and a lock in each hook guards its lists.
 */
#include "MessageBoxes.h"

#include "FormMsgBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QThread>

#include <atomic>

namespace {

std::atomic<BoxTestHook*> gHook{nullptr};

// The answer of a box nobody could or did answer: its escape button.
QMessageBox::StandardButton escapeButton(const BoxRequest& request) {
    // The order of the tests decides: an OK and Cancel question gives Cancel, a plain message its
    // default OK, and a message offering only Yes without a default gives NoButton.
    if (request.kind == BoxKind::Input || request.buttons.testFlag(QMessageBox::Cancel))
        return QMessageBox::Cancel;
    if (request.defaultButton != QMessageBox::NoButton)
        return request.defaultButton;
    if (request.kind == BoxKind::TextWindow || request.buttons.testFlag(QMessageBox::Ok))
        return QMessageBox::Ok;
    return QMessageBox::NoButton;
}

BoxAnswer showMessageBox(const BoxRequest& request) {
    QMessageBox box(request.icon, request.title, request.text, request.buttons);
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    if (request.topmost)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // With standard buttons exec returns the enum value of the button, so the cast gives the
    // button itself.
    const int result = box.exec();
    return {static_cast<QMessageBox::StandardButton>(result), request.inputText};
}

BoxAnswer showInputBox(const BoxRequest& request) {
    QInputDialog dialog;
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.text);
    dialog.setTextValue(request.inputText);
    if (dialog.exec() == QDialog::Accepted)
        return {QMessageBox::Ok, dialog.textValue()};
    return {QMessageBox::Cancel, request.inputText};
}

BoxAnswer showTextWindow(const BoxRequest& request) {
    TfrmFormMsgBox window;
    if (!request.title.isEmpty())
        window.setWindowTitle(request.title);
    window.SetMessage(request.text);
    window.exec();
    // The window's own result is dropped, so OK here only means that it was closed.
    return {QMessageBox::Ok, {}};
}

BoxAnswer present(const BoxRequest& request) {
    const bool onWindowThread =
        QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    // The hook comes before the application test, so it also answers where no window could be
    // created.
    if (BoxTestHook* hook = gHook.load())
        return hook->answer(request, onWindowThread);
    // The cast gives null both for a missing application object and for one without widget
    // support.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("No window to show a box in: %s", qUtf8Printable(request.text));
        return {escapeButton(request), request.inputText};
    }
    switch (request.kind) {
    case BoxKind::Input:
        return showInputBox(request);
    case BoxKind::TextWindow:
        return showTextWindow(request);
    case BoxKind::Message:
        break;
    }
    return showMessageBox(request);
}

} // namespace

BoxAnswer ShowBox(const BoxRequest& request) {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no thread to move to, so present runs on the caller's
    // thread.
    if (!app || QThread::currentThread() == app->thread())
        return present(request);
    BoxAnswer answer;
    // The blocking call holds this thread until the lambda has run, which keeps the captured
    // references valid. On the window thread itself it would deadlock, hence the test above.
    QMetaObject::invokeMethod(
        app, [&] { answer = present(request); }, Qt::BlockingQueuedConnection);
    return answer;
}

void ShowMessage(const QString& title, const QString& text, QMessageBox::Icon icon) {
    ShowBox({BoxKind::Message, title, text, icon, QMessageBox::Ok, QMessageBox::Ok, false, {}});
}

bool AskOkCancelBox(const QString& title, const QString& text) {
    const BoxRequest request{
        BoxKind::Message,    title, text, QMessageBox::Question, QMessageBox::Ok | QMessageBox::Cancel,
        QMessageBox::Cancel, true,  {}};
    return ShowBox(request).button == QMessageBox::Ok;
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText) {
    const BoxRequest request{
        BoxKind::Input,  caption, prompt,     QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel,
        QMessageBox::Ok, false,   defaultText};
    const BoxAnswer answer = ShowBox(request);
    // An empty text confirmed with OK is returned as empty; defaultText stands in only for another
    // button.
    return answer.button == QMessageBox::Ok ? answer.inputText : defaultText;
}

void ShowTextWindow(const QString& title, const QString& text) {
    // showTextWindow does not read the buttons; they matter to a hook and to escapeButton, which
    // answers Cancel because of them.
    ShowBox({BoxKind::TextWindow,
             title,
             text,
             QMessageBox::NoIcon,
             QMessageBox::Ok | QMessageBox::Cancel,
             QMessageBox::NoButton,
             false,
             {}});
}

BoxTestHook::BoxTestHook() : previous_(gHook.exchange(this)) {}

BoxTestHook::~BoxTestHook() {
    // Hooks must end in the reverse order of their creation, or gHook would get back a pointer to
    // a hook already gone.
    gHook.store(previous_);
}

void BoxTestHook::answerNext(QMessageBox::StandardButton button) {
    std::lock_guard guard(lock_);
    answers_.push_back({button, {}});
}

void BoxTestHook::answerNextInput(const QString& text) {
    std::lock_guard guard(lock_);
    answers_.push_back({QMessageBox::Ok, text});
}

std::vector<BoxTestHook::Shown> BoxTestHook::shown() const {
    std::lock_guard guard(lock_);
    return shown_;
}

BoxRequest BoxTestHook::last() const {
    std::lock_guard guard(lock_);
    return shown_.empty() ? BoxRequest{} : shown_.back().request;
}

std::size_t BoxTestHook::count() const {
    std::lock_guard guard(lock_);
    return shown_.size();
}

BoxAnswer BoxTestHook::answer(const BoxRequest& request, bool onWindowThread) {
    std::lock_guard guard(lock_);
    shown_.push_back({request, onWindowThread});
    if (answers_.empty())
        return {escapeButton(request), request.inputText};
    // Queued answers are used in order whatever the kind of box, so a test must queue them in the
    // order the boxes appear.
    BoxAnswer next = answers_.front();
    answers_.pop_front();
    // A queued Cancel carries an empty text; the offered text replaces it, as showInputBox does on
    // cancel.
    if (request.kind == BoxKind::Input && next.button != QMessageBox::Ok)
        next.inputText = request.inputText;
    return next;
}
