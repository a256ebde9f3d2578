// The entry of every test program: one QApplication (offscreen also when a
// program is started by hand or for test discovery), then every test, each
// from the program's load-time state, so that tests pass in any order and in
// one process.
#include "ProgramState.h"

#include <QApplication>
#include <gmock/gmock.h>

namespace {

class FreshStateListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        // Windows the last test left for deletion go now, before the state they may touch.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::ResetProgramState();
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    // The first reset takes the load-time values that every later one restores.
    platform::ResetProgramState();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateListener);
    return RUN_ALL_TESTS();
}
