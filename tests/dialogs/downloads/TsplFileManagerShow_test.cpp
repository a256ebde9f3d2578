// The TSPL printer file manager and its download window, opened by the main
// window's template-manager button.
#include "DownloadFiles.h"
#include "DownloadFixture.h"
#include "EmulatedTsplFiles.h"
#include "PrinterLibTspl.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace {

// An emulated printer with files in two memories is opened in the file manager, and the tests
// compare the lists, labels and messages with the commands the emulator recorded. Callbacks for
// the windows are registered before the button press, because the press runs them. The download
// window opens from inside the manager's callback, so its own callback must be registered by then
// too. The position box picks the memory, entry 0 for Flash and 1 for Default, and downloads
// follow that choice.
constexpr char kModel[] = "ZW-R655";
using Memory = EmulatedTsplFiles::Memory;

class TsplFileManager : public DownloadFixture {
protected:
    void SetUp() override {
        DownloadFixture::SetUp();
        tspl.store(Memory::Flash, "A.BMP");
        tspl.store(Memory::Flash, "B.PRN");
        tspl.store(Memory::Default, "LABEL1.BAS");
        // The first pair belongs to Flash, the second to Default. The window shows them divided by
        // 1024: 0x1000 becomes 4, and the others 8, 12 and 16.
        tspl.setSpace(0x1000, 0x2000, 0x3000, 0x4000);
        printer.addProtocol(&tspl);
        // The emulator is filled and attached before the start, so a test that changes a reply
        // does it after the start but before it opens the window.
        startWithPrinter(QString::fromLatin1(kModel));
    }
    static QStringList entries(QDialog& dialog) { return listTexts(dialog, "lstImagesList"); }
    static void select(QDialog& dialog, const QString& name) { selectListRow(dialog, "lstImagesList", name); }
    // The text takes the values in reverse order: {0} gets the second number and {1} the first.
    QString space(int first, int second) const {
        return text("FormTempletManage_lblSpaceInfo")
            .replace("{0}", QString::number(second))
            .replace("{1}", QString::number(first));
    }

    EmulatedTsplFiles tspl;
};

TEST_F(TsplFileManager, ListsEachMemoryWithItsSpaceAndRunsAFile) {
    dialogs.expect("T_frmTempletManage", [&](QDialog& dialog) {
        EXPECT_EQ(entries(dialog), (QStringList{"A.BMP", "B.PRN"}));
        EXPECT_EQ(control<QLabel>(dialog, "lblSpaceInfo")->text(), space(4, 8));
        control<QComboBox>(dialog, "cmbTempletSavePosition")->setCurrentIndex(1);
        EXPECT_EQ(entries(dialog), QStringList{"LABEL1.BAS"});
        EXPECT_EQ(control<QLabel>(dialog, "lblSpaceInfo")->text(), space(12, 16));
        // Changing the memory listed again, so the count is taken after that and covers the run
        // alone.
        const int listings = tspl.listingRequests();
        select(dialog, "LABEL1.BAS");
        click(dialog, "btnPrint");
        settle();
        EXPECT_EQ(tspl.runs(), std::vector<std::string>{"LABEL1.BAS"});
        EXPECT_EQ(tspl.listingRequests(), listings) << "a run does not list again";
    });
    press("btnTempletManage");
}

TEST_F(TsplFileManager, DeletesAfterTheQuestionAndListsAgain) {
    dialogs.expect("T_frmTempletManage", [&](QDialog& dialog) {
        select(dialog, "B.PRN");
        // The answer has to be queued before the click, since the question is asked and answered
        // while the click runs.
        boxes.answerNext(QMessageBox::Ok);
        click(dialog, "btnDelCurrent");
        EXPECT_EQ(entries(dialog), QStringList{"A.BMP"});
        // No answer is queued for this click, so the question counts as cancelled.
        click(dialog, "btnDelPosiAll"); // cancelled: nothing sent, listed again
        EXPECT_EQ(entries(dialog), QStringList{"A.BMP"});
        boxes.answerNext(QMessageBox::Ok);
        click(dialog, "btnDelAll");
        EXPECT_TRUE(entries(dialog).isEmpty());
        EXPECT_FALSE(control<QAbstractButton>(dialog, "btnDelAll")->isEnabled());
        EXPECT_FALSE(control<QAbstractButton>(dialog, "btnDelPosiAll")->isEnabled());
    });
    press("btnTempletManage");
    settle();
    // The prefix F names Flash, and a name without it goes to Default. Deleting everything takes
    // one command for each memory, Default first. The cancelled question left no entry.
    EXPECT_EQ(tspl.kills(), (std::vector<std::string>{"F,\"B.PRN\"", "\"*\"", "F,\"*\""}));
    EXPECT_TRUE(tspl.files(Memory::Flash).empty());
    EXPECT_TRUE(tspl.files(Memory::Default).empty());
}

TEST_F(TsplFileManager, DeleteAndPrintNeedASelectionAndASpaceReplyOfSixteenBytes) {
    // Fifteen bytes are one too few, so the label says the space is unknown instead of showing
    // zeros.
    tspl.setSpaceReply(BArr(15, 0));
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("T_frmTempletManage", [&](QDialog& dialog) {
        EXPECT_EQ(control<QLabel>(dialog, "lblSpaceInfo")->text(), text("FormTempletManage_SpaceUnknown"));
        click(dialog, "btnDelCurrent");
        click(dialog, "btnPrint");
    });
    press("btnTempletManage");
    settle();
    // The first message comes from opening the window with the short reply, the other two from the
    // clicks without a selection.
    EXPECT_EQ(boxTexts(boxesBefore),
              (QStringList{readFaultText(true, text("FormDLF_SpaceItem")), text("msgsi"), text("msgsi")}));
    EXPECT_TRUE(tspl.kills().empty());
}

TEST_F(TsplFileManager, ListedNamesAreSentBackAsReceivedUnlessTheyHoldAQuote) {
    // Names are separated by commas and the list ends with a carriage return. The byte C4 is shown
    // as the letter with that Latin-1 code.
    const std::string listing = "\xC4.BAS,SAY\".BAS\r";
    tspl.setListingReply(BArr(listing.begin(), listing.end()));
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("T_frmTempletManage", [&](QDialog& dialog) {
        select(dialog, QStringLiteral("\u00C4.BAS"));
        click(dialog, "btnPrint");
        select(dialog, "SAY\".BAS");
        click(dialog, "btnPrint");
    });
    press("btnTempletManage");
    settle();
    // The name goes back as the single byte C4; sent as UTF-8 it would be C3 84 and name another
    // file. The second name holds a quote, which would end the quoted name early in a command, so
    // it gives a message and no run.
    EXPECT_EQ(tspl.runs(), std::vector<std::string>{"\xC4.BAS"});
    EXPECT_EQ(boxTexts(boxesBefore).size(), 1);
}

// A listed "*" would delete or print every file of the memory: it is refused
// by name, and deleting everything stays the delete-all buttons' job.
TEST_F(TsplFileManager, AListedWildcardIsNeverSentAsTheNameOfOneFile) {
    const std::string listing = "A.BMP,*\r";
    tspl.setListingReply(BArr(listing.begin(), listing.end()));
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("T_frmTempletManage", [&](QDialog& dialog) {
        select(dialog, "*");
        // If the delete question were asked it would be confirmed, so only the refusal of the name
        // can keep the command from going out.
        boxes.answerNext(QMessageBox::Ok);
        click(dialog, "btnDelCurrent");
        select(dialog, "*");
        click(dialog, "btnPrint");
    });
    press("btnTempletManage");
    settle();
    EXPECT_TRUE(tspl.kills().empty());
    EXPECT_TRUE(tspl.runs().empty());
    const QString refusal = text("msgFileNameWildcard").replace("{0}", "*").replace("{1}", "*");
    EXPECT_EQ(boxTexts(boxesBefore), (QStringList{refusal, refusal}));
    // Only the listing reply was replaced; the two files from SetUp are still in Flash and would
    // be gone after a wildcard delete.
    EXPECT_EQ(tspl.files(Memory::Flash).size(), 2u);
}

TEST_F(TsplFileManager, OpensAfterAnotherLayerReleasedThePrinterObject) {
    // The printer object is released after the start, so the window has to obtain a working one by
    // itself and list without any message.
    TsplPrinterDestroy();
    dialogs.expect("T_frmTempletManage", [&](QDialog& dialog) {
        EXPECT_EQ(entries(dialog), (QStringList{"A.BMP", "B.PRN"}));
    });
    const std::size_t boxesBefore = boxes.count();
    press("btnTempletManage");
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{});
}

TEST_F(TsplFileManager, DownloadWindowSendsEachFileBehindThePrefixOfTheMemory) {
    // A file starts with the quoted name, the byte count and a comma, then the data. In the
    // smaller file below, CLS and the line feed are the 4 bytes declared.
    const QByteArray big = "\"BIG.PRN\",1025," + QByteArray(1025, 'x');
    const QString first = file("label.bas", "\"LABEL2.BAS\",4,CLS\n");
    const QString second = file("big.prn", big);
    dialogs.expect("T_frmTempletManage", [&](QDialog& dialog) {
        control<QComboBox>(dialog, "cmbTempletSavePosition")->setCurrentIndex(1);
        click(dialog, "btnDownload");
        // The click returns after the download window has closed, and the manager has listed again
        // by then. The new entries bear the names written inside the files, not label.bas and
        // big.prn.
        EXPECT_EQ(entries(dialog), (QStringList{"BIG.PRN", "LABEL1.BAS", "LABEL2.BAS"}));
    });
    std::size_t boxesBefore = 0;
    dialogs.expect("T_frmDownloadFile_TSPL", [&](QDialog& dialog) {
        EXPECT_TRUE(dialog.property("ToDram").toBool());
        for (const QString& path : {first, second}) {
            files.answerNext(path);
            click(dialog, "btnAdd");
        }
        // Counting starts after the files were added, so the success message must be the only one
        // of the download.
        boxesBefore = boxes.count();
        click(dialog, "btnDownload");
        EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("_DownloadSuccess")});
        EXPECT_EQ(dialog.findChild<QListWidget*>("lstTempletsList")->count(), 2) << "the list stays";
    });
    press("btnTempletManage");
    const auto downloads = tspl.downloads();
    ASSERT_EQ(downloads.size(), 2u);
    // The second position was chosen in the manager, so the files go to Default; the ToDram
    // property carried that choice into the download window.
    EXPECT_EQ(downloads[0].memory, Memory::Default);
    EXPECT_EQ(downloads[0].name, "LABEL2.BAS");
    EXPECT_EQ(std::string(downloads[0].data.begin(), downloads[0].data.end()), "CLS\n");
    EXPECT_EQ(downloads[1].data.size(), 1025u);
}

TEST_F(TsplFileManager, ACloseDuringATransferWaitsForTheTransferToEnd) {
    const QString big = file("big.prn", "\"BIG.PRN\",20000," + QByteArray(20000, 'x'));
    dialogs.expect("T_frmTempletManage", [&](QDialog& dialog) { click(dialog, "btnDownload"); });
    dialogs.expect("T_frmDownloadFile_TSPL", [&](QDialog& dialog) {
        files.answerNext(big);
        click(dialog, "btnAdd");
        // The user closes the window while the file is on its way.
        bool openAfterClose = false;
        // The timer fires once events are processed, which happens during the download click. It
        // must fire before this callback ends, as it writes to a local variable by reference.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.close();
            openAfterClose = dialog.isVisible();
        });
        const std::size_t before = boxes.count();
        click(dialog, "btnDownload");
        // The flag starts as false, so this also fails if the timer never fired during the
        // transfer.
        EXPECT_TRUE(openAfterClose);
        EXPECT_EQ(boxTexts(before), QStringList{text("_DownloadSuccess")});
        EXPECT_FALSE(dialog.isVisible()) << "closed once the transfer ended";
    });
    press("btnTempletManage");
    const auto downloads = tspl.downloads();
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].data.size(), 20000u);
}

TEST_F(TsplFileManager, AnEmptyDownloadListSendsNothingAndReportsNoSuccess) {
    dialogs.expect("T_frmTempletManage", [&](QDialog& dialog) { click(dialog, "btnDownload"); });
    std::size_t boxesBefore = 0;
    dialogs.expect("T_frmDownloadFile_TSPL", [&](QDialog& dialog) {
        // The count is taken inside the window, so messages from opening the manager are left out.
        // Exactly one is expected, and no success after it.
        boxesBefore = boxes.count();
        click(dialog, "btnDownload");
    });
    press("btnTempletManage");
    EXPECT_EQ(boxTexts(boxesBefore), QStringList{text("msgNoFileInList")});
    EXPECT_TRUE(tspl.downloads().empty());
}

} // namespace

// Every listed file is checked before the first byte: a list holding an empty
// file or one larger than the printer's files can be sends nothing at all,
// not even the files before it.
TEST_F(TsplFileManager, AListWithAnEmptyOrOversizedFileSendsNothing) {
    const QString good = file("label.bas", "\"LABEL2.BAS\",4,CLS\n");
    const QString empty = file("empty.bas", QByteArray());
    // One byte above the limit is the smallest size that must be refused.
    const QString large = sparseFile("large.prn", kMaxStoredFileBytes + 1);
    const std::pair<QString, QString> cases[] = {
        {empty, emptyFileText(empty)},
        {large, tooLargeText(large, kMaxStoredFileBytes + 1, kMaxStoredFileBytes)},
    };
    dialogs.expect("T_frmTempletManage", [&](QDialog& dialog) { click(dialog, "btnDownload"); });
    dialogs.expect("T_frmDownloadFile_TSPL", [&](QDialog& dialog) {
        for (const auto& [refused, message] : cases) {
            SCOPED_TRACE(refused.toStdString());
            // The window stays open for both cases, so the files of the first would otherwise be
            // sent along with the second.
            control<QListWidget>(dialog, "lstTempletsList")->clear();
            // The good file stands first in the list: if each file were checked just before it was
            // sent, its bytes would already be at the printer when the second was refused.
            for (const QString& path : {good, refused}) {
                files.answerNext(path);
                click(dialog, "btnAdd");
            }
            // Traffic still under way is allowed to end before the byte count is taken, and again
            // before it is compared, so a late byte is neither blamed on the click nor missed.
            settle();
            const std::size_t received = emulator.receivedCount(), before = boxes.count();
            click(dialog, "btnDownload");
            EXPECT_EQ(boxTexts(before), QStringList{message});
            settle();
            EXPECT_EQ(emulator.receivedCount(), received);
        }
    });
    press("btnTempletManage");
    EXPECT_TRUE(tspl.downloads().empty());
}
