// The test program of the catalogue: one QApplication (offscreen) for the
// tests that fill widgets, then every test.
#include <gmock/gmock.h>

#include <QApplication>

int main(int argc, char** argv) {
    // Also offscreen when started by hand or for test discovery.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
