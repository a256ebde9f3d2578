// The image download window of ESC/POS receipt printers, opened by the main
// window's image button for a model outside the stored-image families.
#include "DownloadFixture.h"
#include "EmulatedEscGraphics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace {

// Drives the image download window against an emulated printer that records stored images,
// alignment, printed images and captions. Each test queues a handler with dialogs.expect, and
// pressing the main window's button then opens the window and runs it. What must hold while the
// window is open, such as captions, the connection or the progress, is checked inside the handler,
// and what the printer received mostly after press returns. The progress timer sets the pace of a
// download, so a test either speeds it up to reach the end or leaves it slow to step in midway.
class DownloadImages : public DownloadFixture {
protected:
    void SetUp() override {
        DownloadFixture::SetUp();
        // Joined before the program starts, so that graphics commands are understood from the
        // first connection on.
        printer.addProtocol(&graphics);
        startWithPrinter(QStringLiteral("ZW-K655"));
    }

    // Adds the pictures through the add button and its file dialog.
    void add(QDialog& dialog, const QStringList& paths) {
        // Each picture takes its own file dialog, and its answer must be queued before the click
        // that opens the dialog.
        for (const QString& path : paths) {
            files.answerNext(path);
            click(dialog, "btnAdd");
        }
    }
    // The progress moves every 500 ms; the test lets it run at once.
    static void fastProgress(QDialog& dialog) { dialog.findChild<QTimer*>("timProgress")->setInterval(1); }

    EmulatedEscGraphics graphics;
};

TEST_F(DownloadImages, StoresTheListAsImagesOneToNAndPrintsEachUnderItsCaption) {
    const QStringList paths = {picture("a.png", 100, 50), picture("b.png", 30, 8), picture("c.png", 9, 17)};
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("T_frmDownloadImages", [&](QDialog& dialog) {
        add(dialog, paths);
        // Index 1 of the box must reach the printer as alignment 1, and just once for the whole
        // list, as checked below.
        control<QComboBox>(dialog, "cmbAlign")->setCurrentIndex(1);
        fastProgress(dialog);
        click(dialog, "btnDownload");
        // One button starts and cancels: its caption changes as soon as the download begins and
        // must be back once the box has been shown.
        EXPECT_EQ(control<QAbstractButton>(dialog, "btnDownload")->text(),
                  text("FormDownloadImages_btnDownload1"));
        ASSERT_TRUE(waitFor([&] { return boxes.count() > boxesBefore; }));
        EXPECT_EQ(control<QLabel>(dialog, "lblImagesInfo")->text(),
                  text("FormDownloadImages_lblImagesInfo").replace("{1}", "3").replace("{2}", "3"));
        EXPECT_EQ(control<QAbstractButton>(dialog, "btnDownload")->text(),
                  text("FormDownloadImages_btnDownload"));
    });
    press("btnDownloadImages");
    settle();
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("_DownloadSuccess")});

    const auto images = graphics.bitImages();
    ASSERT_EQ(images.size(), 3u);
    // Both sides are rounded up to whole multiples of 8 dots: 100 x 50 becomes 104 x 56, 30 x 8
    // becomes 32 x 8, and 9 x 17 becomes 16 x 24.
    const std::pair<int, int> sizes[] = {{104, 56}, {32, 8}, {16, 24}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(images[i].width, sizes[i].first);
        EXPECT_EQ(images[i].height, sizes[i].second);
    }
    EXPECT_EQ(graphics.alignments(), std::vector<int>{1});
    EXPECT_EQ(graphics.printedBitImages(), (std::vector<int>{1, 2, 3}));
    QString captions;
    for (int i = 1; i <= 3; ++i)
        captions += text("FormDownloadImages_PrintImageInfo").replace("{1}", QString::number(i)) + "\n";
    EXPECT_EQ(graphics.printedText(), captions.toStdString());
    // After each image the printer gets the time its raster needs: 728, 32 and 48 bytes.
    const std::vector<int> pauses = {72, 3, 4};
    const auto& sleeps = clock.sleeps();
    // The three pauses must follow one another directly, but other sleeps may come before or after
    // them.
    EXPECT_NE(std::search(sleeps.begin(), sleeps.end(), pauses.begin(), pauses.end()), sleeps.end());
}

TEST_F(DownloadImages, WithoutPrintingThePortClosesWhenTheProgressEnds) {
    const QString path = picture("a.png", 16, 16);
    dialogs.expect("T_frmDownloadImages", [&](QDialog& dialog) {
        add(dialog, {path});
        control<QCheckBox>(dialog, "chkPrintAfterDL")->setChecked(false);
        fastProgress(dialog);
        const std::size_t before = boxes.count();
        // Counted before the click, because the click itself may already open the port.
        const int connections = emulator.connectionCount();
        click(dialog, "btnDownload");
        ASSERT_TRUE(emulator.waitForConnections(connections + 1));
        ASSERT_TRUE(waitFor([&] { return boxes.count() > before; }));
        // Closed by the end of the progress, the window still open.
        EXPECT_TRUE(emulator.waitUntilDisconnected());
        EXPECT_EQ(emulator.connectionCount(), connections + 1) << "one opening carries the pictures";
    });
    press("btnDownloadImages");
    settle();
    EXPECT_EQ(graphics.bitImages().size(), 1u);
    EXPECT_TRUE(graphics.printedBitImages().empty());
    EXPECT_TRUE(graphics.printedText().empty());
}

// Deleting from three entries to two clears and disables the print box, and going from two to one
// ticks and enables it again.
TEST_F(DownloadImages, DeletingDownToOneEntryOffersPrintingAgain) {
    // The last file holds PNG data despite its name, since picture() saves nothing else; this test
    // only lists it and never downloads it.
    const QStringList paths = {picture("a.png", 8, 8), picture("b.png", 8, 8), picture("c.gif", 8, 8)};
    dialogs.expect("T_frmDownloadImages", [&](QDialog& dialog) {
        add(dialog, paths);
        auto* list = control<QListWidget>(dialog, "lstImagesList");
        auto* print = control<QCheckBox>(dialog, "chkPrintAfterDL");
        EXPECT_EQ(list->currentRow(), 2);
        EXPECT_TRUE(print->isChecked()) << "adding leaves it as it was";
        list->setCurrentRow(0);
        click(dialog, "btnDel");
        EXPECT_FALSE(print->isChecked());
        EXPECT_FALSE(print->isEnabled());
        // No row is chosen before this second delete, so the list must still have a current row
        // after the first one.
        click(dialog, "btnDel");
        EXPECT_EQ(list->count(), 1);
        EXPECT_TRUE(print->isChecked());
        EXPECT_TRUE(print->isEnabled());
    });
    press("btnDownloadImages");
}

TEST_F(DownloadImages, AnEmptyListSendsNothingAndReportsNoSuccess) {
    const std::size_t boxesBefore = boxes.count();
    // An unchanged count at the end shows that the port was not even opened for an empty list.
    const int connections = emulator.connectionCount();
    dialogs.expect("T_frmDownloadImages", [&](QDialog& dialog) { click(dialog, "btnDownload"); });
    press("btnDownloadImages");
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("msgNoFileInList")});
    EXPECT_EQ(emulator.connectionCount(), connections);
}

// A picture the printer cannot take is refused by name, and why, before the
// port is opened: nothing reached the printer, so nothing failed to be sent.
TEST_F(DownloadImages, PicturesThatCannotGoAreRefusedBeforeAnythingIsSent) {
    const QString unreadable = picture("locked.png", 8, 8);
    // Only the owner's right to write is left, so an ordinary user can no longer read the file.
    QFile(unreadable).setPermissions(QFileDevice::WriteOwner);
    const bool canLock = !QFile(unreadable).open(QIODevice::ReadOnly); // not as an administrator
    const auto named = [](const char* key, const QString& path) {
        return text(key).replace("{0}", QDir::toNativeSeparators(path));
    };
    const QString missing = scratch.filePath("gone.png");
    // A hundred bytes of filler under a picture's name: the content decides, not the suffix.
    const QString noise = makeFile("noise.png", 100);
    // Too wide by 16 dots against the 8184 named in the message, while the height of 8 is far
    // below 2304, so the width alone causes the refusal.
    const QString wide = picture("wide.png", 8200, 8);
    const struct {
        const char* what;
        QString path;
        QString box;
    } cases[] = {
        {"missing", missing, named("FormDownloadImages_Missing", missing)},
        {"unreadable", unreadable, named("msgDownloadFileUnreadable", unreadable)},
        {"no picture", noise, named("FormDownloadImages_NotAPicture", noise)},
        {"wider than the printer stores", wide,
         named("FormDownloadImages_TooLarge", wide)
             .replace("{1}", "8200")
             .replace("{2}", "8")
             .replace("{3}", "8184")
             .replace("{4}", "2304")},
    };
    for (const auto& c : cases) {
        // Where the file can still be read the refusal cannot be staged, so only this case is left
        // out.
        if (c.path == unreadable && !canLock)
            continue;
        SCOPED_TRACE(c.what);
        const std::size_t boxesBefore = boxes.count();
        const int connections = emulator.connectionCount();
        dialogs.expect("T_frmDownloadImages", [&](QDialog& dialog) {
            // The good picture comes first, so a program that checked each file just before
            // sending it would already have connected and stored one image.
            add(dialog, {picture("fine.png", 8, 8), c.path});
            click(dialog, "btnDownload");
        });
        press("btnDownloadImages");
        EXPECT_EQ(boxTexts(boxesBefore), QStringList{c.box});
        EXPECT_EQ(emulator.connectionCount(), connections);
        EXPECT_TRUE(graphics.bitImages().empty());
    }
}

TEST_F(DownloadImages, CancelStopsTheProgressAndClosesThePort) {
    const QString path = picture("a.png", 16, 16);
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("T_frmDownloadImages", [&](QDialog& dialog) {
        add(dialog, {path});
        // The timer keeps its slow pace here; with fastProgress the download could end before the
        // cancel.
        click(dialog, "btnDownload");
        // Waits until the raster has arrived, so that the cancel meets an open port and a download
        // under way.
        ASSERT_TRUE(waitFor([&] { return !graphics.bitImages().empty(); }));
        ASSERT_TRUE(emulator.connected());
        click(dialog, "btnDownload"); // now the cancel button
        EXPECT_EQ(control<QAbstractButton>(dialog, "btnDownload")->text(),
                  text("FormDownloadImages_btnDownload"));
        // The port is closed by the cancel, the window still open.
        EXPECT_TRUE(waitFor([&] { return !emulator.connected(); }));
        // Were the progress still running, it would now end at once and report success.
        const int progress = control<QProgressBar>(dialog, "proImages")->value();
        fastProgress(dialog);
        // A new interval does not start a stopped QTimer, so only one still running could move the
        // bar in these 50 ms.
        QTest::qWait(50);
        EXPECT_EQ(control<QProgressBar>(dialog, "proImages")->value(), progress) << "the progress stopped";
    });
    press("btnDownloadImages");
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{});
    EXPECT_TRUE(graphics.printedBitImages().empty());
}

} // namespace
