// The graphic manager of the printers that run ZPL, opened by the main
// window's image button.
#include "DownloadFixture.h"
#include "EmulatedZplGraphics.h"
#include "Global.h"

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

namespace {

// Drives the TForm10 dialog against an emulated ZPL printer and compares what the dialog lists and
// reports with what the printer stored, printed or deleted. A test prepares the printer first,
// starts the program, queues its step with dialogs.expect and only then presses the image button,
// which runs the step while the dialog is open. The number of boxes is noted before the press, so
// that messages from start-up do not count.
constexpr char kModel[] = "ZW-G655PRO";

class ZplGraphicManager : public DownloadFixture {
protected:
    void SetUp() override {
        DownloadFixture::SetUp();
        answerMachineCode();
        // Command set 0 lets the download through; the last test puts 1 here and gets the refusal
        // box instead.
        printer.setCommandSet(0);
        printer.addProtocol(&graphics);
    }
    void start() {
        startWithPrinter(QString::fromLatin1(kModel));
        // Read after start-up and before the dialog opens, since the open dialog changes the
        // global to 3 and must restore this value.
        protocolBefore = gPrinterProtocol;
    }
    // The names stand in column 1 of the tree, so both helpers pass 1; column 0 holds a separate
    // text.
    static QStringList names(QDialog& dialog) { return treeTexts(dialog, "lvFonts", 1); }
    static void select(QDialog& dialog, const QString& name) { selectTreeRow(dialog, "lvFonts", name, 1); }

    EmulatedZplGraphics graphics{100000};
    int protocolBefore = 0;
};

TEST_F(ZplGraphicManager, DownloadsAPictureAsHexadecimalGraphicNamedAfterTheFile) {
    graphics.store("OLD.GRF", {1, BArr(5, 0), true});
    start();
    const QString path = picture("logo.png", 100, 20);
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm10", [&](QDialog& dialog) {
        EXPECT_EQ(gPrinterProtocol, 3) << "the port dispatch uses the CPCL library while the window is open";
        EXPECT_EQ(control<QComboBox>(dialog, "ComboBox1")->currentIndex(), 1);
        EXPECT_EQ(control<QComboBox>(dialog, "cmbImageTimes")->currentText(), "1.0");
        pickAndDownload(dialog, path);
        EXPECT_EQ(names(dialog), (QStringList{"OLD.GRF", "logo.GRF"}));
        EXPECT_EQ(dialog.findChild<QTreeWidget*>("lvFonts")->topLevelItem(0)->text(0),
                  text("FormDLFile_cmbLakeBoart2"));
    });
    press("btnDownloadImages");
    EXPECT_EQ(gPrinterProtocol, protocolBefore) << "given back when the window closed";
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("_DownloadSuccess")});
    const auto stored = graphics.graphics();
    ASSERT_TRUE(stored.count("logo.GRF")) << "the name without its extension and .GRF";
    const auto& graphic = stored.at("logo.GRF");
    EXPECT_TRUE(graphic.wellFormed);
    EXPECT_EQ(graphic.rowBytes, 13);
    // A row of 100 dots needs 12.5 bytes, rounded up to 13, and 20 rows of 13 bytes make 260.
    ASSERT_EQ(graphic.raster.size(), 260u);
    expectMagickReads(graphic.raster, 13, expectedDots(path));
}

TEST_F(ZplGraphicManager, ListsPrintsAndDeletesGraphicsInFlash) {
    graphics.store("A.GRF", {1, BArr(10, 0), true});
    graphics.store("B.GRF", {1, BArr(10, 0), true});
    graphics.store("C.GRF", {1, BArr(10, 0), true});
    start();
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm10", [&](QDialog& dialog) {
        // Clicked before the list is fetched, so no row can be selected: this click accounts for
        // the single box expected below, and nothing is printed by it.
        click(dialog, "btnPrintImage");
        click(dialog, "btnGetAllImage");
        EXPECT_EQ(names(dialog), (QStringList{"A.GRF", "B.GRF", "C.GRF"}));
        select(dialog, "B.GRF");
        click(dialog, "btnPrintImage");
        click(dialog, "btnDelCurImage");
        EXPECT_EQ(names(dialog), (QStringList{"A.GRF", "C.GRF"}));
        // By now B.GRF is gone, so this sends one delete for each name left, in list order. That
        // gives the B, A, C sequence checked at the end.
        click(dialog, "btnDelAllImage");
        EXPECT_TRUE(names(dialog).isEmpty());
    });
    press("btnDownloadImages");
    settle();
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("msgsi")}) << "print without a selection";
    EXPECT_EQ(graphics.printed(), std::vector<std::string>{"B.GRF"});
    EXPECT_EQ(graphics.deleted(), (std::vector<std::string>{"B.GRF", "A.GRF", "C.GRF"}));
    EXPECT_TRUE(graphics.graphics().empty());
}

TEST_F(ZplGraphicManager, AListedNameHoldingAZplDelimiterIsNotSentBack) {
    // A caret starts a command in ZPL. Sent back inside a print or delete command, this name would
    // be cut at the caret and the rest read as ^FS.
    graphics.addListedName("*E:BAD^FS.GRF 12");
    start();
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm10", [&](QDialog& dialog) {
        click(dialog, "btnGetAllImage");
        select(dialog, "BAD^FS.GRF");
        click(dialog, "btnPrintImage");
        click(dialog, "btnDelCurImage");
        EXPECT_EQ(names(dialog), QStringList{"BAD^FS.GRF"});
    });
    press("btnDownloadImages");
    settle();
    const QStringList shown = boxTexts(boxesBefore);
    // One box for the print click and one for the delete click; the row stays listed because
    // nothing was deleted.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains("BAD^FS.GRF")) << shown[0].toStdString();
    EXPECT_TRUE(graphics.printed().empty());
    EXPECT_TRUE(graphics.deleted().empty());
}

TEST_F(ZplGraphicManager, TheResolutionSetsTheWidestPicture) {
    const struct {
        int dpi;
        int width;
        bool stored;
    } cases[] = {{300, 1248, true}, {300, 1249, false}, {203, 865, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi, " + std::to_string(c.width) + " dots");
        EmulatedPrinter fresh;
        EmulatedZplGraphics store(10000000, c.dpi);
        fresh.setCommandSet(0);
        fresh.setMachineCode(BArr(8, 'M'));
        fresh.addProtocol(&store);
        // Each case gets its own empty printer, so the stored count is 0 or 1 for that case alone.
        // The responder is switched before start() so that the program talks to the new printer
        // from its first byte.
        emulator.setResponder(&fresh);
        start();
        const QString path = picture("wide.png", c.width, 8);
        const std::size_t boxesBefore = boxes.count();
        dialogs.expect("TForm10", [&](QDialog& dialog) { pickAndDownload(dialog, path); });
        press("btnDownloadImages");
        EXPECT_EQ(boxTexts(boxesBefore), QStringList{c.stored ? text("_DownloadSuccess") : text("_E_ITW")});
        EXPECT_EQ(store.graphics().size(), c.stored ? 1u : 0u);
        // Ends the program's windows while this case's printer still exists; the next round starts
        // the program anew.
        windows.reset();
    }
    // The printers of the loop are gone with their rounds, so the emulator is pointed back to the
    // fixture's own printer.
    emulator.setResponder(&printer);
}

TEST_F(ZplGraphicManager, APrinterNotRunningZplRefusesTheDownload) {
    // Overrides the 0 from SetUp, and does so before start() so that the program never meets this
    // printer as a ZPL one.
    printer.setCommandSet(1);
    start();
    const QString path = picture("logo.png", 10, 10);
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm10", [&](QDialog& dialog) { pickAndDownload(dialog, path); });
    press("btnDownloadImages");
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("pplDownErrTip")});
    EXPECT_TRUE(graphics.graphics().empty());
}

} // namespace
