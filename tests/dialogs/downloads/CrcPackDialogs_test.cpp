// The firmware update and the CRC-packet font download, opened by the main
// window's buttons and sending to the emulated printer over loopback.
#include "DownloadFixture.h"

namespace {

// Tests built on this class compare the two ends of a transfer: what the window shows, and what
// the emulated printer recorded in packets, reassembled files and text commands. Those records
// grow over a whole test, so a test with several transfers notes a count first and looks only past
// it.
class CrcPackDialogs : public DownloadFixture {
protected:
    // Picks the file through "...", presses download and waits for the
    // transfer's last box.
    void download(QDialog& dialog, const QString& path) {
        // The answer has to be queued before the click, because the click is what asks for a file.
        files.answerNext(path);
        control<QPushButton>(dialog, "Button2")->click();
        EXPECT_EQ(control<QLineEdit>(dialog, "txtFileName")->text(), path);
        // Counted before the click, so that boxes from earlier transfers don't end the wait and
        // one raised at once isn't missed.
        const std::size_t before = boxes.count();
        control<QPushButton>(dialog, "btnDownload")->click();
        EXPECT_TRUE(waitFor([&] { return boxes.count() > before; }));
    }
    // Passing the packet count taken before a transfer as `from` leaves out the packets of earlier
    // ones; the default 0 lists the whole test.
    std::vector<std::uint32_t> offsets(std::size_t from = 0) const {
        std::vector<std::uint32_t> result;
        const auto packets = crc.packets();
        for (std::size_t i = from; i < packets.size(); ++i)
            result.push_back(packets[i].offset);
        return result;
    }
    // Names keep their quotes, so an entry reads do "reset_printer" and expected strings must
    // contain the quotes too.
    std::vector<std::string> commandNames() const {
        std::vector<std::string> names;
        for (const auto& command : printer.textCommands())
            names.push_back(command.verb + " " + command.name);
        return names;
    }
};

TEST_F(CrcPackDialogs, FirmwareGoesOutPacketByPacketAndIsReassembled) {
    crc.setPackLength(1024);
    startWithPrinter("ZW-R655Q");
    struct Case {
        const char* name;
        std::size_t size;
        std::size_t packets;
    };
    // At 1024 bytes a packet, 2048 bytes must give exactly two packets with no empty third, and
    // 3077 bytes give four, the last carrying 5 bytes.
    const Case cases[] = {{"one.bin", 1, 1}, {"exact.bin", 2048, 2}, {"firmware.bin", 3 * 1024 + 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = makeFile(c.name, c.size);
        const std::size_t packetsBefore = crc.packets().size();
        const std::size_t boxesBefore = boxes.count();
        // The handler is registered before the button is pressed and runs while the dialog is
        // open; it has finished when press returns, so the checks after press see the completed
        // transfer.
        dialogs.expect("TfrmDFU_R655S", [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), text("FormDFU_F93P_Caption"));
            download(dialog, path);
            const auto* bar = control<QProgressBar>(dialog, "proDLFont");
            // The bar counts bytes, not packets: 3077 for firmware.bin. The lower bound of 1
            // matches the range the transfer reports for an empty file.
            EXPECT_EQ(bar->maximum(), std::max<int>(1, static_cast<int>(c.size)));
            EXPECT_EQ(bar->value(), bar->maximum());
            EXPECT_EQ(control<QPushButton>(dialog, "btnDownload")->text(),
                      text("FormDownloadFont_btnDownload"));
        });
        press("btnDFU");
        EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("_DownloadSuccess")});
        EXPECT_EQ(crc.file("ota"), fileBytes(path));
        // For firmware.bin this builds 0, 1024, 2048, 3072: each offset is a byte position in the
        // file, not a packet number.
        std::vector<std::uint32_t> expected;
        for (std::size_t i = 0; i < c.packets; ++i)
            expected.push_back(static_cast<std::uint32_t>(i * 1024));
        EXPECT_EQ(offsets(packetsBefore), expected);
    }
    const auto names = commandNames();
    // Checked over all three runs: the plain firmware button must not put a Wi-Fi module into
    // update mode.
    EXPECT_EQ(std::count(names.begin(), names.end(), "do \"wifi_enter_ota\""), 0);
}

TEST_F(CrcPackDialogs, WifiModuleEntersItsUpdateModeBeforeThePackSizeIsAsked) {
    // Read as a number, these bytes would give 1024 and five packets for this file; the offsets
    // below show that 4096 was used instead.
    crc.setPackLengthAnswer({0x00, 0x04, 0x00}); // three bytes: the default size
    startWithPrinter("ZW-G365");
    const QString path = makeFile("wifi.bin", 5000);
    dialogs.expect("TfrmDFU_R655S", [&](QDialog& dialog) {
        EXPECT_TRUE(dialog.property(kPropWifiModuleOta).toBool());
        download(dialog, path);
    });
    press("btnWifiFireware");
    EXPECT_EQ(crc.file("ota"), fileBytes(path));
    // 5000 bytes split into 4096 and a rest of 904, hence two packets.
    EXPECT_EQ(offsets(), (std::vector<std::uint32_t>{0, 4096}));
    const auto names = commandNames();
    const auto ota = std::find(names.begin(), names.end(), "do \"wifi_enter_ota\"");
    const auto size = std::find(names.begin(), names.end(), "getval \"pack_length\"");
    // A missing command would leave `ota` at the end of the list, so this is ruled out before the
    // positions are compared. Both iterators point into the same vector, where the smaller one was
    // sent earlier.
    ASSERT_NE(ota, names.end());
    EXPECT_LT(ota, size);
}

TEST_F(CrcPackDialogs, AFaultyAnswerShowsItsMessageAndNoSuccess) {
    crc.setPackLength(1024);
    startWithPrinter("ZW-R655Q");
    const QString path = makeFile("firmware.bin", 4000);
    const PackFault faults[] = {PackFault::Refuse, PackFault::BadHead, PackFault::Drop};
    for (const PackFault fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        const std::size_t first = crc.packets().size();
        // Fault positions count from 0 over the whole test, so first + 1 is the second packet of
        // this run. The first round puts the fault at 1; two packets later, the next round puts it
        // at 3.
        crc.setFault(static_cast<int>(first) + 1, fault);
        const std::size_t boxesBefore = boxes.count();
        dialogs.expect("TfrmDFU_R655S", [&](QDialog& dialog) {
            download(dialog, path);
            settle();
            // The window is idle again and says where the transfer failed.
            EXPECT_EQ(control<QPushButton>(dialog, "btnDownload")->text(),
                      text("FormDownloadFont_btnDownload"));
            // One packet had been accepted, yet the bar must go back to 0 after a failure.
            EXPECT_EQ(control<QProgressBar>(dialog, "proDLFont")->value(), 0);
            // {2} takes the failing packet counted from one, and {1} the total: 4000 bytes at 1024
            // make 4 packets.
            EXPECT_EQ(control<QLabel>(dialog, "lblProgressInfo")->text(),
                      text("DownloadEnd_Failed").replace("{2}", "2").replace("{1}", "4"));
        });
        press("btnDFU");
        EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("FormDownloadFont_ErrIO")});
        EXPECT_EQ(crc.packets().size() - first, 2u) << "nothing after the faulty packet";
    }
}

TEST_F(CrcPackDialogs, ANetworkPrinterGetsThePacketAgainAfterItsConnectionDropped) {
    crc.setPackLength(1024); // the network family takes 4096 whatever it answers
    crc.setFault(1, PackFault::Drop);
    startWithPrinter("ZW-G655PRO");
    // 12388 bytes make four packets of at most 4096, the last one holding 100 bytes.
    const QString path = makeFile("wifi.bin", 3 * 4096 + 100);
    const int connectionsBefore = emulator.connectionCount();
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TfrmDFU_R655S", [&](QDialog& dialog) { download(dialog, path); });
    press("btnWifiFireware");
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("_DownloadSuccess")});
    EXPECT_EQ(crc.file("ota"), fileBytes(path));
    // Offset 4096 appears twice because the printer records the packet it dropped as well as the
    // copy sent after reconnecting. The reassembled file still has to hold that block once.
    EXPECT_EQ(offsets(), (std::vector<std::uint32_t>{0, 4096, 4096, 8192, 12288}));
    EXPECT_GT(emulator.connectionCount(), connectionsBefore + 1) << "the connection was made again";
}

TEST_F(CrcPackDialogs, CancelThenRestartAndCloseDuringATransfer) {
    crc.setPackLength(64);
    startWithPrinter("ZW-R655Q");
    // Sixty small packets make the transfer long enough to be interrupted halfway.
    const QString path = makeFile("firmware.bin", 64 * 60);
    std::size_t firstRun = 0;
    dialogs.expect("TfrmDFU_R655S", [&](QDialog& dialog) {
        auto* button = control<QPushButton>(dialog, "btnDownload");
        control<QLineEdit>(dialog, "txtFileName")->setText(path);
        button->click();
        // Waiting for five packets makes sure that the second click meets a running transfer and
        // so cancels it.
        EXPECT_TRUE(waitFor([&] { return crc.packets().size() >= 5; }));
        button->click(); // cancel
        EXPECT_EQ(button->text(), text("FormDownloadFont_btnDownload"));
        // Packets already on their way may still arrive after the cancel, so the count is taken
        // only once things are quiet. It then marks where the second run begins.
        settle();
        firstRun = crc.packets().size();
        EXPECT_LT(firstRun, 60u);
        // Restarted at once: the whole file again from offset 0.
        const std::size_t before = boxes.count();
        button->click();
        EXPECT_TRUE(waitFor([&] { return boxes.count() > before; }));
    });
    press("btnDFU");
    // The whole list is compared, so this also proves that the cancel raised no box of its own.
    EXPECT_EQ(boxTexts(), QStringList{text("_DownloadSuccess")});
    EXPECT_EQ(crc.file("ota"), fileBytes(path));
    std::vector<std::uint32_t> expected;
    for (std::uint32_t i = 0; i < 60; ++i)
        expected.push_back(i * 64);
    EXPECT_EQ(offsets(firstRun), expected) << "no packet of the first run among the second's";

    // Closed during a transfer: no box, nothing more goes out.
    dialogs.expect("TfrmDFU_R655S", [&](QDialog& dialog) {
        control<QLineEdit>(dialog, "txtFileName")->setText(path);
        control<QPushButton>(dialog, "btnDownload")->click();
        // The second run added 60 packets, so firstRun + 65 is reached five packets into this
        // third one.
        EXPECT_TRUE(waitFor([&] { return crc.packets().size() >= firstRun + 65; }));
        control<QPushButton>(dialog, "btnClose")->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    const std::size_t boxesBefore = boxes.count();
    press("btnDFU");
    settle();
    // The first settle lets late packets in; the second must add none, which shows that the
    // transfer has stopped and is not merely slow.
    const std::size_t afterClose = crc.packets().size();
    settle();
    EXPECT_EQ(crc.packets().size(), afterClose);
    EXPECT_EQ(boxes.count(), boxesBefore);
}

TEST_F(CrcPackDialogs, FontDownloadRestartsListedModelsOnlyAfterSuccess) {
    // The connected ZW-R655Q is on this list, which is why a restart is expected after the font
    // has gone out.
    setModelList("G655PRO_FontReset", ",ZW-G655PRO,ZW-R655Q,");
    crc.setPackLength(512);
    startWithPrinter("ZW-R655Q");
    const QString path = makeFile("font.bin", 1500);
    dialogs.expect("T_frmDownloadFont_R655S", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), text("FormDownloadFont_Caption"));
        download(dialog, path);
        EXPECT_EQ(files.shown().back().filter, "*.bin,*.prtf (*.bin *.prtf)");
    });
    press("btnDownloadFont");
    settle();
    EXPECT_EQ(crc.file("font_download"), fileBytes(path));
    // Fonts travel under their own verb, so nothing may arrive as firmware.
    EXPECT_TRUE(crc.file("ota").empty());
    auto names = commandNames();
    // Being last in the list shows that the restart followed the other commands of the download.
    EXPECT_EQ(names.back(), "do \"reset_printer\"");

    // As positions count from 0, size() would be the first packet of the next run, and one more
    // makes it the second.
    crc.setFault(static_cast<int>(crc.packets().size()) + 1, PackFault::Refuse);
    dialogs.expect("T_frmDownloadFont_R655S", [&](QDialog& dialog) { download(dialog, path); });
    press("btnDownloadFont");
    settle();
    names = commandNames();
    // The one restart counted here is that of the successful download, since the command list
    // covers both runs.
    EXPECT_EQ(std::count(names.begin(), names.end(), "do \"reset_printer\""), 1)
        << "no restart after a failure";
}

} // namespace
