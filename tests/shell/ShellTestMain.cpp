// The test program of the shell: one QApplication for the window tests
// (offscreen), then every test.
#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // Also offscreen when the program is started by hand or for test discovery.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
