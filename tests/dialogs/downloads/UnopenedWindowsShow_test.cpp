// The download windows that the program makes hidden at start-up and never
// opens: made with the other start-up windows, hidden, and gone at shut-down.
#include "DownloadFixture.h"

#include <QLineEdit>
#include <QPointer>

namespace {

// Follows eight start-up dialogs from the hidden instance that the factory holds to their
// destruction with the main windows, then drives the picker of one of them in a separately created
// instance. Pointers collected while the windows live are read again after the reset.
TEST_F(DownloadFixture, StartUpMakesTheUnopenedWindowsHiddenAndShutDownDestroysThem) {
    startWithPrinter(QStringLiteral("ZW-R655"));
    // QPointer turns null when its object is destroyed, so the checks after the reset never touch
    // a dead window.
    std::vector<QPointer<QDialog>> made;
    for (const char* name : {"TfrmDLFile", "T_frmImagesManageTSPL", "TForm7", "T_frmDownloadFile_TSPL",
                             "T_frmTempletManage", "T_frmDownloadImages", "TForm10", "TForm29"}) {
        SCOPED_TRACE(name);
        QDialog* window = DialogFactory::instance().startUpInstance(QString::fromLatin1(name));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), name);
        EXPECT_FALSE(window->isVisible());
        made.emplace_back(window);
    }
    EXPECT_TRUE(made[0]->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "its creation step";
    EXPECT_EQ(boxes.count(), 0u);
    windows.reset();
    for (const auto& window : made)
        EXPECT_TRUE(window.isNull());
}

TEST_F(DownloadFixture, TheUnopenedFileWindowsPickerPutsTheChosenFileIntoItsEdit) {
    auto window = DialogFactory::instance().create(QStringLiteral("TForm7"));
    ASSERT_NE(window, nullptr);
    // Queued before the click, because the picker takes its answer while the click is being
    // handled.
    files.answerNext(QStringLiteral("/data/firmware.bin"));
    click(*window, "iw8");
    EXPECT_EQ(control<QLineEdit>(*window, "tn2")->text(), "/data/firmware.bin");
}

} // namespace
