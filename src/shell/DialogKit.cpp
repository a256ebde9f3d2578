/*
 * Gives dialogs their shared behaviour: guarded click handlers, filtered double clicks, no default
 * buttons, and a scope that locks controls during work. A click passes the double-click filter
 * first, then the busy flag of ConnectGuarded, then RunGuarded, which turns an exception into an
 * error box. The rest turns captions into value names and failed key writes into messages.
 */
#include "DialogKit.h"

#include "ConstLang.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "NumberedKeys.h"
#include "SettingsFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPushButton>

#include <exception>
#include <memory>

namespace {

// Word "Error", message "timeout" and place "Send" give "Error timeout (Send)"; a null or empty
// place leaves out the parentheses.
void showUnexpected(const QString& message, const char* place) {
    const QString word = gConstLang ? gConstLang->Lang_Word_BreakDown : QString();
    QString text = word + " " + message;
    if (place && *place)
        text += QStringLiteral(" (%1)").arg(QString::fromLatin1(place));
    ShowMessage(gMSG_Title_Error, text, QMessageBox::Critical);
}

} // namespace

// An empty handler is caught too, because calling an empty std::function throws
// std::bad_function_call.
bool RunGuarded(const std::function<void()>& handler, const char* place) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        showUnexpected(QString::fromLocal8Bit(error.what()), place);
    } catch (...) {
        // An exception not derived from std::exception carries no readable message, so a question
        // mark stands in for it.
        showUnexpected(QStringLiteral("?"), place);
    }
    return false;
}

// The closure keeps `place` as a bare pointer, so it must outlive the connection, as a string
// literal does.
void ConnectGuarded(QAbstractButton* button, QObject* context, std::function<void()> handler,
                    const char* place) {
    IgnoreDoubleClicks(button);
    // Shared rather than held by value, so that the flag survives the closure if the handler
    // destroys it.
    auto running = std::make_shared<bool>(false);
    QObject::connect(button, &QAbstractButton::clicked, context,
                     [handler = std::move(handler), place, running] {
                         // The handler may end the connection (and this closure) while it runs.
                         const std::shared_ptr<bool> busy = running;
                         const std::function<void()> run = handler;
                         if (*busy)
                             return;
                         *busy = true;
                         // The handler's exception stops inside this call, so the flag is still
                         // lowered afterwards; otherwise the button would stay dead.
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
    // The button is the parent, so the filter is deleted with it and nobody has to store it.
    explicit DoubleClickFilter(QAbstractButton* button) : QObject(button) {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            swallowRelease_ = true;
            return true;
        }
        // Only a release that follows a double-click event is dropped; the release of the first
        // click passes and clicks as usual.
        if (event->type() == QEvent::MouseButtonRelease && swallowRelease_) {
            swallowRelease_ = false;
            // The button never sees this release, so it has to be let up by hand; setDown emits no
            // click.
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
    // The dynamic property marks a button that already has its filter, so repeated calls install
    // just one.
    if (button->property(kFiltered).toBool())
        return;
    button->setProperty(kFiltered, true);
    new DoubleClickFilter(button);
}

void ClearDefaultButtons(QWidget* dialog) {
    // The search covers nested children but only buttons that exist now, so call this after the
    // dialog is built.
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
        // The state is read before disabling. List a control once: a second entry would record the
        // disabled state and, restored last, leave the control disabled.
        controls_.emplace_back(control, control->isEnabled());
        control->setEnabled(false);
    }
    if (window_)
        window_->setCursor(Qt::WaitCursor);
}

BusyScope::~BusyScope() {
    for (auto& [control, enabled] : controls_)
        if (control)
            control->setEnabled(enabled);
    if (window_)
        window_->unsetCursor();
}

QString CaptionName(QString caption) {
    caption = caption.trimmed();
    // Takes off trailing ASCII and full-width colons: " Speed : " is trimmed to "Speed :", cut to
    // "Speed " and trimmed again to "Speed".
    while (caption.endsWith(u':') || caption.endsWith(u'\uFF1A'))
        caption.chop(1);
    return caption.trimmed();
}

QString KeyWriteFailureText(const KeyWriteOutcome& outcome, const QString& itemName) {
    using Kind = KeyWriteOutcome::Kind;
    // Each reason has a text for a value the dialog names and one for a value it does not.
    if (outcome.written())
        return {};
    // A step between the keys failed (the unlock, the save): no key to tell of.
    if (outcome.key == 0)
        return gParaSet_Fail;
    const char* key = nullptr;
    switch (outcome.kind) {
    case Kind::Written:
        return {};
    case Kind::Refused:
        key = itemName.isEmpty() ? "FormParaSetKey_Refused" : "FormParaSetKey_RefusedItem";
        break;
    case Kind::Unanswered:
        key = itemName.isEmpty() ? "FormParaSetKey_Unanswered" : "FormParaSetKey_UnansweredItem";
        break;
    case Kind::NotSent:
        key = itemName.isEmpty() ? "FormParaSetKey_NotSent" : "FormParaSetKey_NotSentItem";
        break;
    }
    QString reason = LangReadIniText(gLangFile, gLangId, QString::fromLatin1(key));
    // A refused value named "Speed" selects the RefusedItem text, whose {0} becomes "Speed"; the
    // general failure text stays on its own line above.
    return gParaSet_Fail + QStringLiteral("\r\n") + reason.replace(QStringLiteral("{0}"), itemName);
}

void ShowKeyWriteFailure(const KeyWriteOutcome& outcome, const QString& itemName) {
    // The box is requested whatever the outcome, and a written one gives an empty text, so call
    // this for failed writes only.
    ShowMessage(gMSG_Title_Error, KeyWriteFailureText(outcome, itemName), QMessageBox::Critical);
}
