#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // Error boxes of the open routines need a widget application; test
    // discovery runs without the test environment, so default to offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
