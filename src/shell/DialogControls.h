#pragma once
// The controls of every dialog: made by name, their handlers run inside one
// guard (an exception becomes the error box of an unexpected error, never a
// crash of the event loop), and a busy scope keeps the controls that use the
// port disabled, with the wait cursor, while an exchange runs.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <vector>

class QAbstractButton;
class QShowEvent;

// A control of the given class and name on the parent: the name by which the
// tests and the layout find it.
template <typename Control> Control* MakeNamed(QWidget* parent, const char* name) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}
// The same with a design caption (a label's, button's or edit's text, UTF-8
// in the source like every literal).
template <typename Control> Control* MakeNamed(QWidget* parent, const char* name, const char* caption) {
    auto* control = MakeNamed<Control>(parent, name);
    control->setText(QString::fromUtf8(caption));
    return control;
}

// Runs the handler; an exception it raises is shown as the language's
// "unexpected error" text, a blank, the error's message and the place in
// parentheses, in an error box. False when it raised.
bool RunGuarded(const std::function<void()>& handler, const char* place = "");
// Connects the button's click to the handler through RunGuarded, one run at
// a time: a click while the handler runs (a wait that lets events through)
// is ignored, not queued, and so is the second click of a double click, which
// may only arrive once a handler that blocked has returned. The connection
// ends with the button or with the context object.
void ConnectGuarded(QAbstractButton* button, QObject* context, std::function<void()> handler,
                    const char* place = "");
// Calls `edited` on each change the user makes in the control, never on one
// made by code: typing in a line edit or in an editable list, a choice in a
// list, a click on a check box. The connections end with the control; they
// are returned for a caller that ends them sooner.
std::vector<QMetaObject::Connection> OnUserEdit(QWidget* control, const std::function<void()>& edited);
// The button takes a double click as one click (ConnectGuarded does this).
void IgnoreDoubleClicks(QAbstractButton* button);
// No push button of the dialog presses itself when Enter is pressed in one
// of its edits: Qt's auto-default makes a dialog's first button the default.
void ClearDefaultButtons(QWidget* dialog);

// Disables the given controls and shows the wait cursor on the window for its
// lifetime; each control gets back the enabled state it had. Controls deleted
// meanwhile are skipped.
class BusyScope {
public:
    BusyScope(QWidget* window, std::initializer_list<QWidget*> controls);
    BusyScope(QWidget* window, const std::vector<QWidget*>& controls);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    QPointer<QWidget> window_;
    std::vector<std::pair<QPointer<QWidget>, bool>> controls_;
};

// Whether a show event opens the window, so that it does the work of being
// opened (its texts, its layout, its first read): a restore from minimized (a
// spontaneous show) never does. A window made for one opening (Once) opens at
// its first show only; a window the program opens again and again
// (EachOpening) at every show the program makes.
class OpeningShow {
public:
    enum class Rule { Once, EachOpening };
    explicit OpeningShow(Rule rule = Rule::Once) : rule_(rule) {}
    bool opens(const QShowEvent* event);

private:
    Rule rule_;
    bool opened_ = false;
};
