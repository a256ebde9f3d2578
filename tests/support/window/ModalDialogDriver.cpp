/*
 * Steps wait in a queue and are taken from its front by a chain of 5 ms single-shot timers that
 * run starts. The chain keeps ticking inside a modal dialog's own event loop, which is how a step
 * gets to act while the action in run is still blocked there.
 */
#include "ModalDialogDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kPollMs = 5;

} // namespace

void ModalDialogDriver::expect(const QString& className, Step step) {
    steps_.push_back({className, std::move(step), false, 0});
}

void ModalDialogDriver::expectSelfClose(const QString& className, int timeoutMs) {
    steps_.push_back({className, {}, true, timeoutMs});
}

void ModalDialogDriver::run(const std::function<void()>& action) {
    // A run started from within a step finds watching_ already set and leaves it set, so the outer
    // run keeps polling afterwards.
    const bool outer = !watching_;
    watching_ = true;
    QTimer::singleShot(kPollMs, &context_, [this] { poll(); });
    action();
    if (outer)
        watching_ = false;
}

QStringList ModalDialogDriver::pending() const {
    QStringList names;
    for (const Expected& expected : steps_)
        names << expected.className;
    return names;
}

void ModalDialogDriver::clear() {
    steps_.clear();
    unexpected_.clear();
}

void ModalDialogDriver::poll() {
    if (!watching_)
        return;
    // The next poll is queued first so that a step which opens a nested modal
    // dialog still has its dialog worked from inside the nested loop.
    QTimer::singleShot(kPollMs, &context_, [this] { poll(); });
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    busy_.erase(
        std::remove_if(busy_.begin(), busy_.end(), [](const QPointer<QDialog>& p) { return p.isNull(); }),
        busy_.end());
    // Polls also fire while a step spins the event loop; without this check the dialog still being
    // worked would take the next step or be rejected as unexpected.
    if (std::find(busy_.begin(), busy_.end(), dialog) != busy_.end())
        return;
    const bool wanted = !steps_.empty() && (steps_.front().className == QLatin1String("*") ||
                                            steps_.front().className == dialog->objectName());
    if (!wanted) {
        unexpected_ << dialog->objectName();
        dialog->reject();
        return;
    }
    const Expected expected = steps_.front();
    // Removed before work, since a nested dialog opened by this step is matched against the new
    // front.
    steps_.pop_front();
    work(*dialog, expected);
}

void ModalDialogDriver::work(QDialog& dialog, const Expected& expected) {
    // Turns null if the step deletes the dialog, so the later checks don't touch a dead object.
    QPointer<QDialog> guard(&dialog);
    busy_.push_back(guard);
    if (expected.selfClose) {
        QElapsedTimer waited;
        waited.start();
        while (guard && guard->isVisible() && waited.elapsed() < expected.timeoutMs)
            QTest::qWait(kPollMs);
        if (guard && guard->isVisible())
            unexpected_ << dialog.objectName() + QStringLiteral(" (did not close)");
    } else {
        expected.step(dialog);
    }
    if (guard && guard->isVisible())
        guard->reject();
}
