/*
 * Places dialogs through one event filter on the application object. On a dialog's first show
 * event the filter delivers the event itself, activates the layout, centres the dialog over the
 * main window if nothing has moved it, and shifts it onto the screen; a later resize repeats only
 * the last step.
 */
#include "WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QSet>

#include <algorithm>

namespace {

const QWidget* visibleMainWindow() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("T_frmMain_Mobile") && window->isVisible())
            return window;
    return nullptr;
}

// The title bar and borders a window manager adds, as the main window has
// them; a window not yet on the screen has no frame of its own to measure.
QMargins expectedFrame(const QWidget* window) {
    const QWidget* measured = window->isVisible() ? window : visibleMainWindow();
    if (!measured)
        return {};
    const QRect frame = measured->frameGeometry(), inner = measured->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The outer max wins when both limits clash: start 1800, length 400 in an area of 0 to 1920 gives
// 1520, while length 2000 gives 0, so the near edge stays visible.
int keptWithin(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

class WindowPlacementFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow())
            return false;
        // Resizes made by the dialog's own show steps are passed over, as the show branch places
        // the dialog once they are done.
        if (event->type() == QEvent::Resize && dialog->isVisible() && !showing_.contains(dialog)) {
            KeepOnScreen(dialog);
            return false;
        }
        if (event->type() != QEvent::Show || event->spontaneous() || showing_.contains(dialog))
            return false;
        // The dialog's own show steps first (texts, font, rows), then the
        // layout they call for, before the window appears.
        showing_.insert(dialog);
        QPointer<QDialog> guard(dialog);
        // This call enters the filter again; the entry in showing_ lets that nested event through
        // to the dialog. Returning true afterwards keeps the dialog from getting the same event
        // twice.
        QCoreApplication::sendEvent(dialog, event);
        // A show handler may delete the dialog, so it must not be touched before this test.
        if (!guard)
            return true;
        showing_.remove(dialog);
        if (QLayout* layout = dialog->layout())
            layout->activate();
        const QWidget* main = visibleMainWindow();
        if (!dialog->testAttribute(Qt::WA_Moved) && main && main != dialog) {
            QRect placed = dialog->geometry();
            placed.moveCenter(main->geometry().center());
            dialog->move(placed.topLeft());
        }
        KeepOnScreen(dialog);
        return true;
    }

private:
    QSet<QObject*> showing_;
};

QPointer<WindowPlacementFilter> gPlacement;

} // namespace

void KeepOnScreen(QWidget* window) {
    if (!window || !window->screen())
        return;
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->geometry().marginsAdded(expectedFrame(window));
    const int left = keptWithin(frame.left(), frame.width(), area.left(), area.width());
    const int top = keptWithin(frame.top(), frame.height(), area.top(), area.height());
    // The frame's shift is added to pos(), so position and frame move by the same distance.
    if (left != frame.left() || top != frame.top())
        window->move(window->pos() + QPoint(left - frame.left(), top - frame.top()));
}

void InstallWindowPlacement() {
    if (gPlacement || !QCoreApplication::instance())
        return;
    gPlacement = new WindowPlacementFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(gPlacement);
}
