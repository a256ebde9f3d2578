// The stored-image manager of ESC/POS and CPCL mobile printers, opened by the
// main window's image button; the command set the printer reports decides
// how it stores, lists, prints and deletes.
#include "DownloadFixture.h"
#include "EmulatedCpclFiles.h"
#include "EmulatedEscGraphics.h"
#include "Pcx.h"
#include "StoredFileCommands.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// Each test fills an emulated printer, registers a callback for the window "TForm29" and then
// presses the image button, which opens the window and runs the callback. Inside it the test works
// the controls; afterwards it compares the emulator's records and the message boxes with what it
// expects. The two derived fixtures attach an ESC or a CPCL emulator and set the matching command
// set, 1 or 0. An emulator has to be attached and its command set chosen before startWithPrinter.
// Tests that count messages take the box count before the press and look only at later ones.
constexpr char kModel[] = "ZW-R955";

class StoredImageManager : public DownloadFixture {
protected:
    void SetUp() override {
        DownloadFixture::SetUp();
        answerMachineCode();
    }
    static QStringList rows(QDialog& dialog) { return treeTexts(dialog, "itemList"); }
    static void select(QDialog& dialog, const QString& name) { selectTreeRow(dialog, "itemList", name); }
};

// Key codes 00, 01 and 03 are taken from the start, which leaves 02 as the first gap. The printer
// is already started when a test body begins, unlike in the CPCL fixture.
class EscStoredImages : public StoredImageManager {
protected:
    void SetUp() override {
        StoredImageManager::SetUp();
        // One graphic is 8 dots wide and 1 high, so its raster is a single byte, while its
        // declared count is 12: the count runs 11 above the raster size.
        for (const char* code : {"00", "01", "03"})
            graphics.store(code, {8, 1, BArr(1, 0xFF), 12});
        printer.addProtocol(&graphics);
        printer.setCommandSet(1);
        startWithPrinter(QString::fromLatin1(kModel));
    }
    // The space labels count raster bytes only: three graphics of one byte use 3 of the 100000 and
    // leave 99997.
    EmulatedEscGraphics graphics{100000};
};

TEST_F(EscStoredImages, StoresAPictureUnderTheFirstFreeKeyCodeWithItsRasterHeader) {
    const QString path = picture("logo.png", 100, 50);
    // Boxes shown while the printer was started stay out of the comparison because the count is
    // taken here.
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm29", [&](QDialog& dialog) {
        EXPECT_EQ(control<QLabel>(dialog, "lblSpace_File")->text(), spaceText("99997", "3"));
        pickAndDownload(dialog, path);
        EXPECT_EQ(rows(dialog), (QStringList{"00", "01", "02", "03"}));
        // 100 dots need 13 bytes a row, and 50 rows make 650 bytes: 3 + 650 = 653 used, 100000 -
        // 653 = 99347 free.
        EXPECT_EQ(control<QLabel>(dialog, "lblSpace_File")->text(), spaceText("99347", "653"));
        EXPECT_EQ(control<QAbstractButton>(dialog, "btnDLFile")->text(), text("msgDL"));
    });
    press("btnDownloadImages");
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("_DownloadSuccess")});
    const auto stored = graphics.graphics();
    // The ASSERT guards the at() below, which would throw if the graphic had gone under another
    // key code.
    ASSERT_TRUE(stored.count("02"));
    const auto& graphic = stored.at("02");
    // 650 raster bytes plus 11 give 661, or 0x0295, low byte first. The width is rounded up to
    // whole bytes, 13 * 8 = 104, while the height stays at 50.
    EXPECT_EQ(graphic.declaredCount, 661u); // 95 02 00 00
    EXPECT_EQ(graphic.width, 104);          // 68 00
    EXPECT_EQ(graphic.height, 50);          // 32 00
    ASSERT_EQ(graphic.raster.size(), 650u);
    // The 13 is the row length in bytes; the last 4 dots of each row are filler beyond the
    // picture's 100.
    expectMagickReads(graphic.raster, 13, expectedDots(path));
}

TEST_F(EscStoredImages, ALargeRasterGoesInPiecesWithTheProgressShown) {
    const QString path = picture("wide.png", 800, 100); // 10,000 raster bytes: three pieces
    dialogs.expect("TForm29", [&](QDialog& dialog) {
        pickAndDownload(dialog, path);
        // Label1 carries the same number as the text of Label2 but stays hidden, so its text can
        // be read although the user never sees it.
        EXPECT_EQ(control<QLabel>(dialog, "Label1")->text(), "12");
        EXPECT_EQ(control<QLabel>(dialog, "Label2")->text(), text("FormDLF_DLI2").replace("{1}", "12"));
        EXPECT_FALSE(control<QLabel>(dialog, "Label1")->isVisible());
    });
    // Pauses made during the start are dropped, so the search below sees only those of this
    // window.
    clock.clearSleeps();
    press("btnDownloadImages");
    const auto stored = graphics.graphics();
    ASSERT_TRUE(stored.count("02"));
    EXPECT_EQ(stored.at("02").raster, RasterBytes(expectedDots(path)));
    const std::vector<int> pauses = {100, 100, 100, 2000};
    const auto& sleeps = clock.sleeps();
    // The search wants the four pauses in one unbroken run: 100 for each of the three pieces, then
    // 2000. Other sleeps may come before or after that run.
    EXPECT_NE(std::search(sleeps.begin(), sleeps.end(), pauses.begin(), pauses.end()), sleeps.end());
}

TEST_F(EscStoredImages, ListsPrintsAndDeletesByKeyCode) {
    dialogs.expect("TForm29", [&](QDialog& dialog) {
        // The three graphics were put straight into the emulator, and the code 02 is absent from
        // the list because the rows show only codes in use.
        click(dialog, "btnGetAllImage");
        EXPECT_EQ(rows(dialog), (QStringList{"00", "01", "03"}));
        select(dialog, "03");
        click(dialog, "btnPrintImage");
        select(dialog, "01");
        click(dialog, "btnDelCurImage");
        EXPECT_EQ(rows(dialog), (QStringList{"00", "03"}));
        // The clicks only have to update the window at once; what the emulator received is read
        // after settle().
        settle();
        EXPECT_EQ(graphics.printedGraphics(), std::vector<std::string>{"03"});
        // The printed caption splits the key code into its two digits: 03 becomes 0/3.
        EXPECT_EQ(graphics.printedText(), "Print image( keycode:0/3 ):\r\n\r\n\r\n");
        EXPECT_EQ(graphics.cuts(), 1);
        EXPECT_EQ(graphics.graphics().count("01"), 0u);
        click(dialog, "btnDelAllImage");
        EXPECT_TRUE(rows(dialog).isEmpty());
    });
    press("btnDownloadImages");
    settle();
    EXPECT_TRUE(graphics.graphics().empty());
    // One initialise is expected for the whole session, although it lists, prints, deletes one
    // graphic and then deletes the rest.
    EXPECT_EQ(graphics.initialises(), 1);
}

TEST_F(EscStoredImages, AllHundredKeyCodesTakenIsAMessageAndNothingIsStored) {
    // Codes are padded to two digits, so 7 is stored as "07". The loop also writes over the three
    // from SetUp, which makes exactly 100 entries. They use one raster byte each, so the key codes
    // run out long before the space does.
    for (int code = 0; code < 100; ++code)
        graphics.store(QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0')).toStdString(),
                       {8, 1, {0}, 12});
    const QString path = picture("logo.png", 16, 16);
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm29", [&](QDialog& dialog) {
        pickAndDownload(dialog, path);
        EXPECT_EQ(control<QAbstractButton>(dialog, "btnDLFile")->text(), text("msgDL"));
    });
    press("btnDownloadImages");
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("FormDLFile_ErrNoKeyCode")});
    EXPECT_EQ(graphics.graphics().size(), 100u);
}

class CpclStoredImages : public StoredImageManager {
protected:
    // The printer is not started here: the tests first add files or set faults on the emulator,
    // then call startWithPrinter themselves.
    void SetUp() override {
        StoredImageManager::SetUp();
        cpcl.store("OLD.PCX", BArr(100, 0));
        printer.addProtocol(&cpcl);
        printer.setCommandSet(0);
    }
    EmulatedCpclFiles cpcl{50000};
};

TEST_F(CpclStoredImages, StoresAConvertedPictureAsPcxUnderItsNameInUpperCase) {
    startWithPrinter(QString::fromLatin1(kModel));
    const QString path = picture("logo.png", 100, 50);
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm29", [&](QDialog& dialog) {
        pickAndDownload(dialog, path);
        // The stored name keeps the extension of the chosen file, LOGO.PNG, although the content
        // is PCX.
        EXPECT_EQ(rows(dialog), (QStringList{"LOGO.PNG", "OLD.PCX"}));
        select(dialog, "LOGO.PNG");
        click(dialog, "btnPrintImage");
        select(dialog, "OLD.PCX");
        click(dialog, "btnDelCurImage");
        EXPECT_EQ(rows(dialog), QStringList{"LOGO.PNG"});
    });
    press("btnDownloadImages");
    settle();
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("_DownloadSuccess")});
    // A copy of the file table is kept in a local, since pcx below refers into it.
    const auto stored = cpcl.files();
    ASSERT_TRUE(stored.count("LOGO.PNG"));
    const BArr& pcx = stored.at("LOGO.PNG");
    const auto image =
        DecodePcx(QByteArray(reinterpret_cast<const char*>(pcx.data()), static_cast<qsizetype>(pcx.size())));
    // The result of the decoding is dereferenced in the next step, so a file that is no readable
    // PCX has to stop the test here.
    ASSERT_TRUE(image);
    EXPECT_EQ(RasterBytes(*image), RasterBytes(expectedDots(path)));
    EXPECT_EQ(cpcl.printed(), std::vector<std::string>{"LOGO.PNG"});
    EXPECT_EQ(cpcl.deleted(), std::vector<std::string>{"OLD.PCX"});
}

TEST_F(CpclStoredImages, AStoreTheListingDoesNotShowIsReportedAsFailed) {
    // The window opens and sends as usual; the failure shows only because the listing lacks the
    // new name, and it is reported as an I/O error instead of a success.
    cpcl.setStoresRefused(true);
    startWithPrinter(QString::fromLatin1(kModel));
    const QString path = picture("logo.png", 20, 20);
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm29", [&](QDialog& dialog) { pickAndDownload(dialog, path); });
    press("btnDownloadImages");
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("FormGDL_ErrIO")});
}

TEST_F(CpclStoredImages, UnknownFreeSpaceSendsNothing) {
    cpcl.setFreeUnknown(true);
    startWithPrinter(QString::fromLatin1(kModel));
    const QString path = picture("logo.png", 20, 20);
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm29", [&](QDialog& dialog) {
        EXPECT_EQ(control<QLabel>(dialog, "lblSpace_File")->text(), text("FormDLF_SpaceUnknown"));
        pickAndDownload(dialog, path);
    });
    press("btnDownloadImages");
    // The first message belongs to the failed reading of the space, the second to the download
    // that is refused because of it. The one file left is OLD.PCX from SetUp.
    EXPECT_EQ(boxTexts(boxesBefore), (QStringList{readFaultText(false, text("FormDLF_SpaceItem")),
                                                  text("FormDLFile_ErrSpaceUnknown")}));
    EXPECT_EQ(cpcl.files().size(), 1u);
}

// A PCX file goes to a CPCL printer as it is: an empty one is refused by name.
TEST_F(CpclStoredImages, AnEmptyPcxFileIsRefused) {
    startWithPrinter(QString::fromLatin1(kModel));
    const QString path = file("EMPTY.PCX", QByteArray());
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm29", [&](QDialog& dialog) { pickAndDownload(dialog, path); });
    press("btnDownloadImages");
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{emptyFileText(path)});
    EXPECT_EQ(cpcl.files().size(), 1u);
}

TEST_F(CpclStoredImages, AFileLargerThanTheFreeSpaceIsRefused) {
    // With the 100 bytes of OLD.PCX this uses 49100 of the 50000, so at most 900 are left. The 400
    // by 300 picture has 50 * 300 = 15000 raster bytes before PCX coding.
    cpcl.store("BIG.PCX", BArr(49000, 0));
    startWithPrinter(QString::fromLatin1(kModel));
    const QString path = picture("logo.png", 400, 300);
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm29", [&](QDialog& dialog) { pickAndDownload(dialog, path); });
    press("btnDownloadImages");
    ASSERT_EQ(boxTexts(boxesBefore), QStringList{text("mNoSP")});
    EXPECT_EQ(boxes.last().title, text("_MSG_Title_Warn"));
    EXPECT_EQ(boxes.last().icon, QMessageBox::Warning);
    // OLD.PCX and BIG.PCX are still the only files, so the refusal came before anything was
    // stored.
    EXPECT_EQ(cpcl.files().size(), 2u);
}

TEST_F(StoredImageManager, ACommandSetWithoutStoredImagesRefusesWithAMessage) {
    EmulatedCpclFiles cpcl;
    printer.addProtocol(&cpcl);
    printer.setCommandSet(2);
    startWithPrinter(QString::fromLatin1(kModel));
    const QString path = picture("logo.png", 20, 20);
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm29", [&](QDialog& dialog) {
        click(dialog, "btnGetAllImage");
        files.answerNext(path);
        click(dialog, "Button7");
        click(dialog, "btnDLFile");
    });
    press("btnDownloadImages");
    // Two messages are expected for the whole session: the window opens and lets a file be chosen,
    // but listing and downloading are refused. No directory request may reach the printer on the
    // way.
    EXPECT_EQ(boxTexts(boxesBefore), QStringList(2, text("FormDLFile_ErrCommandSet")));
    EXPECT_EQ(cpcl.directoryRequests(), 0);
}

TEST_F(StoredImageManager, ChosenNamesThatCannotGoToThePrinterAreRefused) {
    EmulatedCpclFiles cpcl;
    printer.addProtocol(&cpcl);
    printer.setCommandSet(0);
    startWithPrinter(QString::fromLatin1(kModel));
    const QString tooLong = picture(QString(27, u'n') + ".png", 8, 8); // 31 characters
    const QString blank = picture("my logo.png", 8, 8);
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TForm29", [&](QDialog& dialog) {
        // 27 letters and ".png" make 31 characters, one above the limit of 30. The second name is
        // short enough but holds a blank. Each is refused when it is chosen, so the path field
        // stays empty and no download is tried.
        for (const QString& path : {tooLong, blank}) {
            files.answerNext(path);
            click(dialog, "Button7");
        }
        EXPECT_TRUE(control<QLineEdit>(dialog, "txtFilePath")->text().isEmpty());
    });
    press("btnDownloadImages");
    EXPECT_EQ(boxTexts(boxesBefore),
              (QStringList{text("_Error_1102").replace("17", "30"), text("msgASCIIFileName")}));
}

} // namespace
