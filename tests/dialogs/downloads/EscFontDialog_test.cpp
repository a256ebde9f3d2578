// The ESC/POS font download, opened by the main window's font button for a
// receipt printer and sending sum packets to the emulated printer.
#include "DownloadFixture.h"

#include <QCheckBox>

namespace {

// Sends font files from the receipt printer's font window and compares what the emulated printer
// stored, counted and printed. A download is one request, then packets of the set size, the last
// one filled up, and then a test print if it was asked for. The helpers start a download and read
// its results back from the two ends of the emulator: the packet store and the bytes no protocol
// claimed. The store keeps its packets for the whole test, so tests with several downloads compare
// against counts taken before each one.
class EscFontDialog : public DownloadFixture {
protected:
    // Puts the path straight into the field, without a file dialog, and returns at the first new
    // box, whether it reports success or a fault.
    void download(QDialog& dialog, const QString& path) {
        control<QLineEdit>(dialog, "txtFileName")->setText(path);
        const std::size_t before = boxes.count();
        control<QPushButton>(dialog, "btnDownload")->click();
        EXPECT_TRUE(waitFor([&] { return boxes.count() > before; }));
    }
    BArr receiptFont() const {
        const auto fonts = store.fonts();
        // A font that never arrived gives an empty array, so the comparison fails instead of
        // reading past the end of the map.
        const auto found = fonts.find(SumPackProtocol::kReceiptFont);
        return found == fonts.end() ? BArr() : found->second;
    }
    std::string printed() const {
        const BArr bytes = printer.unparsed();
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(EscFontDialog, AFontGoesOutAfterTheRequestPaddedWithFF) {
    store.setPackSize(2048);
    startWithPrinter("ZW-K655");
    // One byte more than a packet holds: the second packet carries 1 byte of data and 2047 of
    // padding, and the stored font must still be 2049 bytes long.
    const QString path = makeFile("font.bin", 2049);
    dialogs.expect("T_frmDownloadFont", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), text("FormDownloadFont_Caption"));
        auto* print = control<QCheckBox>(dialog, "chkPrintAfterDL");
        EXPECT_TRUE(print->isVisibleTo(&dialog));
        print->setChecked(true);
        // Drops the sleeps of the start, so that the counts below cover the download alone.
        clock.clearSleeps();
        download(dialog, path);
    });
    press("btnDownloadFont");
    settle();
    EXPECT_EQ(boxTexts(), QStringList{text("_DownloadSuccess")});
    EXPECT_EQ(store.commands(), std::vector<std::string>{"DC2 F"});
    EXPECT_EQ(receiptFont(), fileBytes(path));
    const auto packets = store.packets();
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[1].length, 1);
    EXPECT_EQ(packets[1].padding, std::vector<std::uint8_t>{0xFF}) << "2047 bytes of FF";
    EXPECT_TRUE(packets[1].sumOk) << "the sum covers the padding";
    // The long pause follows the first packet only.
    const auto& sleeps = clock.sleeps();
    // 140 slices of 100 ms make 14,000 ms; a pause after both packets would give 280.
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 100), 140) << "14 s in slices";
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 30), 1);
    EXPECT_EQ(printed(), "Print test text.\r\n\r\n\r\n") << "printed after the last answer";
}

TEST_F(EscFontDialog, TheSmallPacketListIsReadWithoutRegardToCase) {
    // Must come before startWithPrinter, as the helper edits the file on disk. The entry is in
    // small letters, the model in capitals.
    setModelList("FontPacket1024B", ",zw-k655,");
    store.setPackSize(1024);
    startWithPrinter("ZW-K655");
    // 2048 bytes tell the sizes apart: two packets of 1024, but only one of 2048.
    const QString path = makeFile("font.bin", 2048);
    dialogs.expect("T_frmDownloadFont", [&](QDialog& dialog) { download(dialog, path); });
    press("btnDownloadFont");
    settle();
    EXPECT_EQ(receiptFont(), fileBytes(path));
    EXPECT_EQ(store.packets().size(), 2u);
    EXPECT_TRUE(printed().empty()) << "no test print unless asked for";
}

TEST_F(EscFontDialog, EachFaultGivesItsMessageAndNoSuccess) {
    store.setPackSize(2048);
    startWithPrinter("ZW-K655");
    const QString path = makeFile("font.bin", 3 * 2048);
    struct Case {
        PackFault fault;
        const char* message;
    };
    const Case cases[] = {
        {PackFault::Refuse, "FormDownloadFont_ErrIO"},
        {PackFault::BadHead, "FormDownloadFont_ErrIO"},
        {PackFault::BadSum, "_Err_CheckSum"},
        {PackFault::Drop, "_DownloadSuccess"}, // the unanswered packet goes out again after reconnecting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::size_t first = store.packets().size();
        // Packets are counted over all cases, so first + 1 is the second packet of this download,
        // in the middle of its three.
        store.setFault(static_cast<int>(first) + 1, c.fault);
        const std::size_t boxesBefore = boxes.count();
        dialogs.expect("T_frmDownloadFont", [&](QDialog& dialog) { download(dialog, path); });
        press("btnDownloadFont");
        EXPECT_EQ(boxTexts(boxesBefore), QStringList{text(c.message)});
        if (c.fault == PackFault::Drop) {
            EXPECT_EQ(receiptFont(), fileBytes(path));
            // first + 0 is packet 0, first + 1 the dropped packet 1, and first + 2 must be packet
            // 1 again, not packet 2.
            EXPECT_EQ(store.packets()[first + 2].index, 1u);
        } else {
            // The download stops at the faulty packet: packets 0 and 1 were recorded, and the
            // third never left.
            EXPECT_EQ(store.packets().size() - first, 2u);
        }
    }
    // No "OK" to the request: nothing is sent.
    store.setDownloadAnswer({'N', 'O'});
    const std::size_t packetsBefore = store.packets().size();
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("T_frmDownloadFont", [&](QDialog& dialog) { download(dialog, path); });
    press("btnDownloadFont");
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("FormDownloadFont_ErrIO")});
    EXPECT_EQ(store.packets().size(), packetsBefore);
}

TEST_F(EscFontDialog, CancelOrCloseDuringTheLongPauseEndQuietly) {
    store.setPackSize(2048);
    startWithPrinter("ZW-K655");
    const QString path = makeFile("font.bin", 3 * 2048);
    for (const char* button : {"btnDownload", "btnClose"}) {
        SCOPED_TRACE(button);
        const std::size_t packetsBefore = store.packets().size();
        const std::size_t boxesBefore = boxes.count();
        dialogs.expect("T_frmDownloadFont", [&](QDialog& dialog) {
            // The tenth slice of the pause after packet 0 asks for the press;
            // it comes between two steps, as a user's would.
            int slices = 0;
            clock.onSleep = [&](int ms) {
                if (ms == 100 && ++slices == 10)
                    QMetaObject::invokeMethod(control<QPushButton>(dialog, button), "click",
                                              Qt::QueuedConnection);
            };
            control<QLineEdit>(dialog, "txtFileName")->setText(path);
            control<QPushButton>(dialog, "btnDownload")->click();
            // Waits for the slices and not for a box, since a quiet end shows none; download()
            // would run into its timeout here.
            EXPECT_TRUE(waitFor([&] { return slices >= 10; }));
            settle();
            // The hook refers to slices and the dialog, both gone after this handler, so it must
            // not outlive them.
            clock.onSleep = nullptr;
            // The close button may already have hidden the window; the caption matters only while
            // it is still open.
            if (dialog.isVisible()) {
                EXPECT_EQ(control<QPushButton>(dialog, "btnDownload")->text(),
                          text("FormDownloadFont_btnDownload"));
            }
        });
        press("btnDownloadFont");
        EXPECT_EQ(boxes.count(), boxesBefore);
        EXPECT_EQ(store.packets().size() - packetsBefore, 1u);
    }
}

} // namespace
