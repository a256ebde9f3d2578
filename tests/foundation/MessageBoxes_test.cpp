/*
 * Checks the message boxes mostly through BoxTestHook, which records each request and answers it
 * without a window. Answers are queued before the call that needs them, and the recorded request
 * is read afterwards. One test leaves the hook out and drives the real question box by keyboard;
 * another works on the text window itself and checks its layout and buttons.
 */
#include "FormMsgBox.h"
#include "MessageBoxes.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(MessageBoxes, HookReadsWhatEachBoxShowsAndAnswersIt) {
    BoxTestHook hook;
    hook.answerNext(QMessageBox::Ok);
    EXPECT_TRUE(AskOkCancelBox("Warn", "Delete the file?"));
    // Kept as a copy, because last() moves on with the next box.
    const BoxRequest asked = hook.last();
    EXPECT_EQ(asked.title, "Warn");
    EXPECT_EQ(asked.text, "Delete the file?");
    EXPECT_EQ(asked.icon, QMessageBox::Question);
    EXPECT_EQ(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(asked.defaultButton, QMessageBox::Cancel);
    EXPECT_TRUE(asked.topmost);

    ShowMessage("Error", "Port failed: -4", QMessageBox::Critical);
    EXPECT_EQ(hook.last().buttons, QMessageBox::Ok);
    EXPECT_EQ(hook.last().icon, QMessageBox::Critical);
    EXPECT_EQ(hook.count(), 2u);
}

TEST(MessageBoxes, UnansweredBoxesTakeTheirEscapeAnswer) {
    BoxTestHook hook;
    EXPECT_FALSE(AskOkCancelBox("Warn", "Go on?")); // Cancel, never a silent OK
    // With no answer queued, the input box gives back the default text it was called with.
    EXPECT_EQ(InputBox("Name", "Printer name:", "R655"), "R655");
}

TEST(MessageBoxes, InputBoxGivesTheEditedTextOnOkAndTheDefaultOnCancel) {
    BoxTestHook hook;
    // Answers are used in the order they were queued: the text goes to the first input box and
    // Cancel to the second.
    hook.answerNextInput("K355");
    hook.answerNext(QMessageBox::Cancel);
    EXPECT_EQ(InputBox("Name", "Printer name:", "R655"), "K355");
    EXPECT_EQ(InputBox("Name", "Printer name:", "R655"), "R655");
    EXPECT_EQ(hook.last().kind, BoxKind::Input);
    EXPECT_EQ(hook.last().text, "Printer name:");
    EXPECT_EQ(hook.last().inputText, "R655");
}

TEST(MessageBoxes, BoxAskedOnAWorkerThreadIsShownOnTheWindowThread) {
    BoxTestHook hook;
    hook.answerNext(QMessageBox::Ok);
    // Atomic because the loop below reads it while the worker writes it. The plain answer is read
    // only after join.
    std::atomic<bool> done{false};
    bool answer = false;
    std::thread worker([&] {
        answer = AskOkCancelBox("Warn", "From a worker");
        done = true;
    });
    // The box is shown on this thread, so its events must be processed while the worker waits for
    // the answer. Joining at once would leave both threads waiting for each other.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_TRUE(answer);
    ASSERT_EQ(hook.count(), 1u);
    EXPECT_TRUE(hook.shown().front().onWindowThread);
}

TEST(MessageBoxes, RealQuestionBoxDefaultsToCancel) {
    // No hook: the real box is shown and closed with Enter, which must pick Cancel.
    QTimer::singleShot(0, [] {
        // The timer fires inside the box's own event loop, since AskOkCancelBox below returns only
        // once the box is closed. By then the box is the active modal widget.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(AskOkCancelBox("Warn", "Enter picks the default"));
}

TEST(FormMsgBox, ButtonsAreCentredWithAGapAndBothClose) {
    TfrmFormMsgBox window;
    window.SetMessage(QString("line\n").repeated(200));
    window.resize(500, 200);
    window.show();
    EXPECT_TRUE(window.mmoInfo->isReadOnly());
    // Two buttons of 75 and a gap of 64 in a width of 500 leave 286, so the first button starts at
    // 143 and the second at 143 + 139 = 282.
    EXPECT_EQ(window.btnOk->x(), (500 - 2 * 75 - 64) / 2);
    EXPECT_EQ(window.btnCancel->x(), window.btnOk->x() + 75 + 64);
    EXPECT_EQ(window.pnlB->height(), 41);
    EXPECT_EQ(window.mmoInfo->height(), 200 - 41);
    QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // The click only hid the window, so the same one can be shown again for the other button.
    window.show();
    QTest::mouseClick(window.btnOk, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST(FormMsgBox, TextWindowGoesThroughTheHook) {
    BoxTestHook hook;
    ShowTextWindow("Info", "a long text");
    EXPECT_EQ(hook.last().kind, BoxKind::TextWindow);
    EXPECT_EQ(hook.last().text, "a long text");
}

} // namespace
