/*
 * Supplies the shared behavior of dialog widgets: guarded handlers, user-edit signals, click
 * filtering, busy state and detection of the opening show. ConnectGuarded joins several of these:
 * it installs the double-click filter, drops clicks while its handler is running, and runs the
 * handler through RunGuarded, which turns an exception into an error box. BusyScope saves the
 * controls' enabled state on construction and puts it back on destruction.
 */
#include "DialogControls.h"

#include "ConstLang.h"
#include "FormHelpers.h"
#include "Global.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <exception>
#include <memory>

namespace {

void showUnexpected(const QString& message, const char* place) {
    // The language object may not exist yet; the error is then shown without the translated word.
    const QString word = gConstLang ? gConstLang->Lang_Word_BreakDown : QString();
    QString text = word + " " + message;
    if (place && *place)
        text += QStringLiteral(" (%1)").arg(QString::fromLatin1(place));
    ShowErrorBox(text);
}

} // namespace

// Keeps exceptions from passing through Qt's event handling, which does not support them. True
// means the handler ran to its end.
bool RunGuarded(const std::function<void()>& handler, const char* place) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        showUnexpected(QString::fromLocal8Bit(error.what()), place);
    } catch (...) {
        showUnexpected(QStringLiteral("?"), place);
    }
    return false;
}

// The signals used here come from the user's actions, so filling a control with setText(),
// setCurrentIndex() or setChecked() does not call edited. Other widget types give an empty vector;
// the returned connections let the caller disconnect.
std::vector<QMetaObject::Connection> OnUserEdit(QWidget* control, const std::function<void()>& edited) {
    std::vector<QMetaObject::Connection> connections;
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        connections.push_back(QObject::connect(edit, &QLineEdit::textEdited, edit, edited));
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        connections.push_back(QObject::connect(combo, &QComboBox::activated, combo, edited));
        // Only an editable combo box has a line edit, and typing in it does not emit activated, so
        // it needs its own connection.
        if (combo->lineEdit())
            connections.push_back(QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, edited));
    }
    if (auto* check = qobject_cast<QCheckBox*>(control))
        connections.push_back(QObject::connect(check, &QCheckBox::clicked, check, edited));
    return connections;
}

void ConnectGuarded(QAbstractButton* button, QObject* context, std::function<void()> handler,
                    const char* place) {
    IgnoreDoubleClicks(button);
    // Held by shared_ptr so that the flag outlives the closure when the connection ends during a
    // click.
    auto running = std::make_shared<bool>(false);
    QObject::connect(button, &QAbstractButton::clicked, context,
                     [handler = std::move(handler), place, running] {
                         // The handler may end the connection (and this closure) while it runs.
                         const std::shared_ptr<bool> busy = running;
                         const std::function<void()> run = handler;
                         // A handler that runs a nested event loop, such as a modal box, can be
                         // clicked again; that click is dropped, not queued.
                         if (*busy)
                             return;
                         *busy = true;
                         // RunGuarded catches what the handler throws, so the busy flag is cleared
                         // after a failure too and the button keeps working.
                         RunGuarded(run, place);
                         *busy = false;
                     });
}

namespace {

// The second press of a double click reaches a button as a press and then a
// double-click event; the release that follows would click it again. The
// double-click event and that release are dropped, and the button let up.
class DoubleClickFilter : public QObject {
public:
    // The button is the parent, so the filter is deleted along with it.
    explicit DoubleClickFilter(QAbstractButton* button) : QObject(button) {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A double click arrives as press, release, double-click, release. The first pair makes
        // the one click; this event and the next release are consumed.
        if (event->type() == QEvent::MouseButtonDblClick) {
            swallowRelease_ = true;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && swallowRelease_) {
            swallowRelease_ = false;
            // The button never sees the swallowed release, so its pressed look is cleared here.
            // The cast holds because the filter is installed on its button only.
            static_cast<QAbstractButton*>(watched)->setDown(false);
            return true;
        }
        return false;
    }

private:
    bool swallowRelease_ = false;
};

} // namespace

void IgnoreDoubleClicks(QAbstractButton* button) {
    static const char kFiltered[] = "ignoresDoubleClicks";
    // The property marks a button that already has its filter, so connecting a second handler to
    // it does not add another.
    if (button->property(kFiltered).toBool())
        return;
    button->setProperty(kFiltered, true);
    new DoubleClickFilter(button);
}

// Otherwise Enter in an input field could click a button of the dialog. The search covers nested
// children but only those existing now, so call it after the buttons are created.
void ClearDefaultButtons(QWidget* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

BusyScope::BusyScope(QWidget* window, std::initializer_list<QWidget*> controls)
    : BusyScope(window, std::vector<QWidget*>(controls)) {}

BusyScope::BusyScope(QWidget* window, const std::vector<QWidget*>& controls) : window_(window) {
    for (QWidget* control : controls) {
        if (!control)
            continue;
        // The state is saved before disabling, so a control that was already disabled stays so
        // afterwards. List each control once: a repeat would save the disabled state and restore
        // that last.
        controls_.emplace_back(control, control->isEnabled());
        control->setEnabled(false);
    }
    if (window_)
        window_->setCursor(Qt::WaitCursor);
}

BusyScope::~BusyScope() {
    // The constructor stored no null entries, so this test matters for those that became null
    // since.
    for (auto& [control, enabled] : controls_)
        if (control)
            control->setEnabled(enabled);
    if (window_)
        window_->unsetCursor();
}

bool OpeningShow::opens(const QShowEvent* event) {
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored, and are no opening. Under Rule::Once only the first show by the program counts;
    // otherwise each one does.
    if (event->spontaneous() || (rule_ == Rule::Once && opened_))
        return false;
    opened_ = true;
    return true;
}
