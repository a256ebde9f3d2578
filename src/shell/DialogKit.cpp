#include "DialogKit.h"

#include "ConstLang.h"
#include "Global.h"
#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>

#include <exception>

namespace {

void showUnexpected(const QString& message, const char* place) {
    const QString word = gConstLang ? gConstLang->Lang_Word_BreakDown : QString();
    QString text = word + " " + message;
    if (place && *place)
        text += QStringLiteral(" (%1)").arg(QString::fromLatin1(place));
    ShowMessage(gMSG_Title_Error, text, QMessageBox::Critical);
}

} // namespace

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

void ConnectGuarded(QAbstractButton* button, QObject* context, std::function<void()> handler,
                    const char* place) {
    QObject::connect(button, &QAbstractButton::clicked, context,
                     [handler = std::move(handler), place] { RunGuarded(handler, place); });
}

BusyScope::BusyScope(QWidget* window, std::initializer_list<QWidget*> controls)
    : BusyScope(window, std::vector<QWidget*>(controls)) {}

BusyScope::BusyScope(QWidget* window, const std::vector<QWidget*>& controls) : window_(window) {
    for (QWidget* control : controls) {
        if (!control)
            continue;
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
