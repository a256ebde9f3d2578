#pragma once
// Works the modal windows that a button opens, as a user would: each queued
// step runs on the next modal dialog of its class once it is shown, and the
// dialog is closed afterwards when the step left it open. A modal dialog no
// step waits for is closed and reported, so a test never hangs in a modal loop.
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

class ModalDialogDriver {
public:
    using Step = std::function<void(QDialog&)>;

    // The next modal dialog of this class gets the step; the class "*" takes
    // whichever modal dialog comes next.
    void expect(const QString& className, Step step);
    // The next modal dialog of this class is left alone until it closes by
    // itself (at most timeoutMs of real time; then it is closed and reported).
    void expectSelfClose(const QString& className, int timeoutMs = 5000);

    // Runs the action (a click that opens the dialogs) while watching for
    // modal dialogs; returns when the action returns.
    void run(const std::function<void()>& action);

    // Steps whose dialog never opened, and dialogs nobody expected, in order.
    QStringList pending() const;
    const QStringList& unexpected() const { return unexpected_; }
    void clear();

private:
    struct Expected {
        QString className;
        Step step;
        bool selfClose = false;
        int timeoutMs = 0;
    };
    void poll();
    void work(QDialog& dialog, const Expected& expected);

    // Polls are queued on it, so none outlives the driver (and its test).
    QObject context_;
    std::deque<Expected> steps_;
    std::vector<QPointer<QDialog>> busy_; // dialogs whose step is running
    QStringList unexpected_;
    bool watching_ = false;
};
