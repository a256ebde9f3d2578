#pragma once
// Every message box, question, input box and text window of the program goes
// through ShowBox. A box asked for on another thread is shown on the window
// thread while the asking thread waits for the answer. Tests install a
// BoxTestHook: it answers the boxes instead of the user and keeps what each
// box showed (title, text, buttons, default button, icon).
#include <QMessageBox>
#include <QString>

#include <deque>
#include <mutex>
#include <vector>

enum class BoxKind { Message, Input, TextWindow };

struct BoxRequest {
    BoxKind kind = BoxKind::Message;
    QString title;
    QString text; // the message, the input box's prompt or the text window's text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool topmost = false;
    QString inputText; // input box: the text offered for editing
};

struct BoxAnswer {
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QString inputText; // input box: the edited text on OK, the offered text otherwise
};

// Shows the box modally and returns the user's answer. Without an application
// object and without a test hook nothing can be shown: the answer is Cancel
// (NoButton for a box without Cancel) and the offered input text.
BoxAnswer ShowBox(const BoxRequest& request);

// One OK button.
void ShowMessage(const QString& title, const QString& text, QMessageBox::Icon icon);
// OK and Cancel, Cancel preselected, on top of all windows: true on OK.
bool AskOkCancelBox(const QString& title, const QString& text);
// The input box: the edited text on OK, defaultText on Cancel.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText);
// The scrolling, selectable text window with OK and Cancel; both just close it.
void ShowTextWindow(const QString& title, const QString& text);

// Answers the boxes while it lives (one at a time; the latest one wins). Boxes
// without a queued answer get Cancel when they offer it, else their default
// or only button; an input box without an answer is cancelled.
class BoxTestHook {
public:
    struct Shown {
        BoxRequest request;
        bool onWindowThread = false;
    };

    BoxTestHook();
    ~BoxTestHook();
    BoxTestHook(const BoxTestHook&) = delete;
    BoxTestHook& operator=(const BoxTestHook&) = delete;

    void answerNext(QMessageBox::StandardButton button);
    // OK with this text for the next input box.
    void answerNextInput(const QString& text);

    std::vector<Shown> shown() const;
    // The request of the last box shown; a default request when none was.
    BoxRequest last() const;
    std::size_t count() const;

    // Called by ShowBox on the window thread.
    BoxAnswer answer(const BoxRequest& request, bool onWindowThread);

private:
    mutable std::mutex lock_;
    std::deque<BoxAnswer> answers_;
    std::vector<Shown> shown_;
    BoxTestHook* previous_ = nullptr;
};
