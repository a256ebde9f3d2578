// The files every packet download refuses before anything reaches the
// printer: an empty file, and one larger than the download takes (made
// sparse, so that no disk is spent on it).
#include "DownloadFiles.h"
#include "DownloadFixture.h"

namespace {

// Runs one table of printer models and download windows through the same two refusals. For each
// row the program starts with that model, the main window's button opens the dialog, and a handler
// queued beforehand picks first the empty file, then one a single byte over the limit. Each try
// must show exactly one box with the matching text, while the emulator's received count stands
// still and neither packet protocol records a packet.
class DownloadFileChecks : public DownloadFixture {};

TEST_F(DownloadFileChecks, EmptyAndOversizedFilesAreRefusedWithNothingSent) {
    struct Window {
        const char* what;
        const char* model;
        const char* button;   // of the main window
        const char* dialog;   // its class
        const char* download; // the dialog's download button
        std::int64_t limit;
    };
    const Window cases[] = {
        {"firmware", "ZW-R655Q", "btnDFU", "TfrmDFU_R655S", "btnDownload", kMaxFirmwareFileBytes},
        {"Wi-Fi module firmware", "ZW-G365", "btnWifiFireware", "TfrmDFU_R655S", "btnDownload",
         kMaxFirmwareFileBytes},
        {"font in CRC packets", "ZW-R655Q", "btnDownloadFont", "T_frmDownloadFont_R655S", "btnDownload",
         kMaxFontFileBytes},
        {"receipt printer font", "ZW-K655", "btnDownloadFont", "T_frmDownloadFont", "btnDownload",
         kMaxFontFileBytes},
        {"font manager", "ZW-G655PRO", "btnDownloadUserFont", "TfrmDLF", "btnDLFont", kMaxFontFileBytes},
    };
    const QString empty = makeFile("empty.bin", 0);
    for (const Window& c : cases) {
        SCOPED_TRACE(c.what);
        // The name is reused in every turn: makeFile opens it write-only, which empties it, and
        // the resize then gives it this row's limit plus one.
        const QString large = sparseFile("large.bin", c.limit + 1);
        startWithPrinter(QString::fromLatin1(c.model));
        const std::pair<QString, QString> refusals[] = {
            {empty, emptyFileText(empty)},
            {large, tooLargeText(large, c.limit + 1, c.limit)},
        };
        dialogs.expect(c.dialog, [&](QDialog& dialog) {
            for (const auto& [path, refusal] : refusals) {
                files.answerNext(path);
                click(dialog, "Button2");
                settle();
                // Taken after settle(), so that traffic from opening the window or picking the
                // file is not charged to the refusal.
                const std::size_t received = emulator.receivedCount(), before = boxes.count();
                click(dialog, c.download);
                EXPECT_TRUE(waitFor([&] { return boxes.count() > before; }));
                EXPECT_EQ(boxTexts(before), QStringList{refusal});
                settle();
                EXPECT_EQ(emulator.receivedCount(), received) << "nothing reaches the printer";
            }
        });
        press(c.button);
        EXPECT_TRUE(crc.packets().empty());
        EXPECT_TRUE(store.packets().empty());
        // This row's windows go before the next row starts the program with another model.
        windows.reset();
    }
}

} // namespace
