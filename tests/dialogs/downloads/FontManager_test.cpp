// The font manager, opened by the main window's vector-font button for a
// printer with a font store on loopback: the list and the space, deletes,
// downloads on its two workers, and the test print. Its download tests run
// under ThreadSanitizer in the test command.
#include "DownloadFixture.h"
#include "FileHelpers.h"
#include "TextHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// Drives the font dialog through its named controls against an emulated printer and font store,
// and checks the boxes it shows, the commands the store received and the fonts it holds. Each test
// seeds the store and connects the printer first, then registers a lambda with dialogs.expect and
// only after that presses the main window's button, so the lambda is waiting when the dialog
// opens. The lambda plays the user, and checks after the press look at what stayed in the store.
// The store, the box list and the queue of file answers are shared by the steps of a test, so most
// checks take a count first and look only at what was added since.
class FontManager : public DownloadFixture {
protected:
    void SetUp() override {
        // The base fixture is set up before the store is adjusted. Packets of 256 bytes keep the
        // transfers to a few packets, and the first memory figure is the flash size that the space
        // label is checked against.
        DownloadFixture::SetUp();
        store.setPackSize(256);
        store.setMemory(1000000, 200000);
    }

    QTreeWidget* fonts(QDialog& dialog) { return control<QTreeWidget>(dialog, "lvFonts"); }
    // Joins the two columns, memory and name, as "memory|name", so one comparison covers the
    // content, the number and the order of the rows.
    QStringList rows(QDialog& dialog) {
        QStringList shown;
        QTreeWidget* list = fonts(dialog);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            shown << list->topLevelItem(i)->text(0) + "|" + list->topLevelItem(i)->text(1);
        return shown;
    }
    // The row must already be in the list: topLevelItem gives null for an index out of range, and
    // it is dereferenced here. Tests therefore press btnReadFont first.
    void select(QDialog& dialog, int row) { fonts(dialog)->topLevelItem(row)->setSelected(true); }
    // Picks the file and presses download; waits for the box that ends it.
    void download(QDialog& dialog, const QString& path) {
        // The answer is queued before the click, because the file question is asked while Button2
        // is being handled.
        files.answerNext(path);
        click(dialog, "Button2");
        // Counted before the click, so a box that appears during the click itself, as a refusal
        // may, still ends the wait.
        const std::size_t before = boxes.count();
        click(dialog, "btnDLFont");
        EXPECT_TRUE(waitFor([&] { return boxes.count() > before; }));
    }
    std::vector<std::string> commands() const { return store.commands(); }
    // Counts whole commands by exact text, quotes included. Both iterators come from the one local
    // copy, so they belong to the same vector.
    std::size_t count(const std::string& command) const {
        const auto all = store.commands();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), command));
    }
};

TEST_F(FontManager, ShowsTheFlashSpaceListsAndDeletesFonts) {
    // The prefix tells the memory: E_ is listed as flash and R_ as RAM. The rows show the name
    // without it.
    store.addFont("E_Sans", BArr(1000, 1));
    store.addFont("R_Mono", BArr(300, 2));
    startWithPrinter("ZW-G655PRO");
    dialogs.expect("TfrmDLF", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), text("FormDLF_Caption"));
        EXPECT_EQ(control<QComboBox>(dialog, "cmbFontID")->currentText(), text("FormDLFile_cmbLakeBoart2"));
        // 1000000 bytes of flash less the 1000 of E_Sans leave 999000. The 300 bytes of R_Mono lie
        // in RAM and do not count here.
        EXPECT_EQ(control<QLabel>(dialog, "lblSpace_Font")->text(), spaceText("999000", "1000"));
        EXPECT_EQ(count("getval \"fonts\""), 0u) << "the list is read on request only";

        click(dialog, "btnReadFont");
        const QString flash = text("FormDLFile_cmbLakeBoart2"), ram = text("FormDLFile_cmbLakeBoart1");
        EXPECT_EQ(rows(dialog), (QStringList{flash + "|Sans", ram + "|Mono"}));

        std::size_t before = boxes.count();
        click(dialog, "btnDeleteCurFont");
        EXPECT_EQ(boxTexts(before), QStringList{text("msgSF")}) << "no row selected";
        EXPECT_EQ(boxes.last().title, text("_MSG_Title_Warn"));

        // Row 1 is the RAM font. The row shows only "Mono", yet the command must name "R_Mono", so
        // the dialog has to put the prefix back from the row's memory.
        select(dialog, 1);
        click(dialog, "btnDeleteCurFont");
        EXPECT_EQ(rows(dialog), QStringList{flash + "|Sans"});
        EXPECT_EQ(store.fonts().count("R_Mono"), 0u);
        EXPECT_EQ(count("do \"delete\" \"fonts\" \"R_Mono\""), 1u);

        // A delete the printer does not confirm keeps its row.
        store.setDeleteAnswer({});
        // Counted again, so that the earlier warning about the missing selection is not among the
        // texts compared below.
        before = boxes.count();
        click(dialog, "btnDeleteAllFont");
        EXPECT_EQ(rows(dialog), QStringList{flash + "|Sans"});
        EXPECT_EQ(boxTexts(before), QStringList{ReplaceFirst(text("FormDLF_ErrDelete"), "{1}", "Sans")});
        // With the confirmation back, the same button removes the row that was kept, and the space
        // label returns to the full 1000000 free and 0 used.
        store.setDeleteAnswer({'O', 'K'});
        click(dialog, "btnDeleteAllFont");
        EXPECT_TRUE(rows(dialog).isEmpty());
        EXPECT_EQ(control<QLabel>(dialog, "lblSpace_Font")->text(), spaceText("1000000", "0"));
    });
    press("btnDownloadUserFont");
}

TEST_F(FontManager, AFontGoesToTheFlashAndTheListIsReadAgain) {
    startWithPrinter("ZW-G655PRO");
    const QString path = makeFile("Serif.ttf", 1000);
    dialogs.expect("TfrmDLF", [&](QDialog& dialog) {
        EXPECT_EQ(control<QPushButton>(dialog, "btnDLFont")->text(), text("msgDL"));
        download(dialog, path);
        EXPECT_EQ(boxTexts(), QStringList{text("_DownloadSuccess")});
        EXPECT_EQ(control<QLineEdit>(dialog, "txtFilePath_F")->text(), path);
        const auto* bar = control<QProgressBar>(dialog, "proDLFont");
        EXPECT_TRUE(bar->isVisible());
        // The bar counts bytes of the file, not packets: it ends at 1000 although only four
        // packets are sent.
        EXPECT_EQ(bar->maximum(), 1000);
        EXPECT_EQ(bar->value(), 1000);
        EXPECT_EQ(control<QLabel>(dialog, "Label1")->text(), "1");
        EXPECT_EQ(control<QLabel>(dialog, "Label2")->text(), ReplaceFirst(text("FormDLF_DLI2"), "{1}", "1"));
        // btnReadFont was not pressed in this test, so the row and the new space figures show that
        // a finished download reads both again by itself.
        EXPECT_EQ(rows(dialog), QStringList{text("FormDLFile_cmbLakeBoart2") + "|Serif.ttf"});
        EXPECT_EQ(control<QLabel>(dialog, "lblSpace_Font")->text(), spaceText("999000", "1000"));
        EXPECT_EQ(control<QPushButton>(dialog, "btnDLFont")->text(), text("msgDL"));
        // The success box may come before both workers have ended; the
        // list buttons come back once they have.
        EXPECT_TRUE(waitFor([&] { return control<QPushButton>(dialog, "btnReadFont")->isEnabled(); }));
    });
    press("btnDownloadUserFont");
    EXPECT_EQ(store.fonts().at("E_Serif.ttf"), fileBytes(path));
    const auto packets = store.packets();
    ASSERT_EQ(packets.size(), 4u) << "1000 bytes in packets of 256";
    // Three full packets carry 768 bytes, which leaves 232 for the fourth. It is followed by a
    // single zero byte of padding.
    EXPECT_EQ(packets.back().length, 1000 - 3 * 256);
    EXPECT_EQ(packets.back().padding, std::vector<std::uint8_t>{0x00});
    EXPECT_EQ(count("do \"download\" \"fonts\" \"E_Serif.ttf\""), 1u);
}

TEST_F(FontManager, ADownloadIsRefusedWhenTheSpaceOrTheHandshakeSaysSo) {
    // The free space is exactly 1000 bytes, so the files of 1000 and 1001 bytes lie on either side
    // of the limit.
    store.setMemory(1000, 1000);
    startWithPrinter("ZW-G655PRO");
    const QString fits = makeFile("Fits.ttf", 1000);
    const QString tooBig = makeFile("Big.ttf", 1001);
    struct Case {
        const char* what;
        QString path;
        // Runs just before its case. What it sets in the store stays set for the cases after it,
        // so the order of the table matters.
        std::function<void()> arrange;
        QStringList boxes;
    };
    // The third case replaces the unreadable capacity "10k" by 1000 before it refuses the
    // download, and the last case only turns that refusal back into OK while still relying on the
    // 1000. Moving a case would change which check stops it.
    const Case cases[] = {
        {"one byte more than the free space", tooBig, [] {}, {text("mNoSP")}},
        {"a capacity that is no number",
         fits,
         [this] {
             store.setCapacityAnswer("remain_capacity", {'1', '0', 'k'});
         },
         {text("FormDLF_ErrCapacity")}},
        {"no OK to the download",
         fits,
         [this] {
             store.setCapacityAnswer("remain_capacity", {'1', '0', '0', '0'});
             store.setDownloadAnswer({'N', 'G'});
         },
         {text("FormGDL_ErrIO")}},
        {"exactly the free space",
         fits,
         [this] {
             store.setDownloadAnswer({'O', 'K'});
         },
         {text("_DownloadSuccess")}},
    };
    dialogs.expect("TfrmDLF", [&](QDialog& dialog) {
        // Pressing download with no file must be tried before the loop, since the loop picks a
        // file that the dialog then keeps.
        const std::size_t before = boxes.count();
        click(dialog, "btnDLFont");
        EXPECT_EQ(boxTexts(before), QStringList{text("_Err_ImportNull")}) << "no file chosen yet";
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.arrange();
            const std::size_t before = boxes.count(), packets = store.packets().size();
            download(dialog, c.path);
            EXPECT_EQ(boxTexts(before), c.boxes);
            auto* button = control<QPushButton>(dialog, "btnDLFont");
            if (c.boxes.first() != text("_DownloadSuccess")) {
                // A refusal has to come before the first packet, so the store's packet count may
                // not move.
                EXPECT_EQ(store.packets().size(), packets);
                // A refused start leaves the window idle.
                EXPECT_EQ(button->text(), text("msgDL"));
            }
        }
    });
    press("btnDownloadUserFont");
    EXPECT_EQ(store.fonts().at("E_Fits.ttf").size(), 1000u);
}

TEST_F(FontManager, FileNamesAreCheckedBeforeTheyAreKept) {
    startWithPrinter("ZW-G655PRO");
    // 26 letters and ".ttf" make 30 characters, the longest name accepted. One more digit makes
    // 31, and "My Font.ttf" is short enough but holds a blank.
    const QString thirty = makeFile("abcdefghijklmnopqrstuvwxyz.ttf", 1);
    const QString longer = makeFile("abcdefghijklmnopqrstuvwxyz1.ttf", 1);
    const QString blank = makeFile("My Font.ttf", 1);
    dialogs.expect("TfrmDLF", [&](QDialog& dialog) {
        auto* field = control<QLineEdit>(dialog, "txtFilePath_F");
        files.answerNext(thirty);
        click(dialog, "Button2");
        EXPECT_EQ(field->text(), thirty);
        // The accepted file is picked first, so that a refused one has something to leave in
        // place. The field must still show it after each refusal.
        for (const QString& refused : {longer, blank}) {
            const std::size_t before = boxes.count();
            files.answerNext(refused);
            click(dialog, "Button2");
            EXPECT_EQ(field->text(), thirty) << "the previous file is kept";
            EXPECT_EQ(boxTexts(before), QStringList{CheckFileNameLength(QFileInfo(refused).fileName(), 30)});
        }
    });
    press("btnDownloadUserFont");
    // The loop takes its expected text from CheckFileNameLength itself, so the first box is
    // checked here against the language text as well, with the actual length of 31 filled in.
    EXPECT_EQ(boxTexts().first(), ReplaceFirst(text("_Err_FileNameLength"), "%d", "31"));
}

TEST_F(FontManager, EachTransferFaultGivesItsMessage) {
    startWithPrinter("ZW-G655PRO");
    // Four full packets, so a fault on the second one falls inside the transfer with packets still
    // to come.
    const QString path = makeFile("Sans.ttf", 4 * 256);
    struct Case {
        PackFault fault;
        const char* message;
        const char* end; // how the progress line ends
    };
    const Case cases[] = {
        {PackFault::Refuse, "FormGDL_ErrIO", "DownloadEnd_Failed"},
        {PackFault::BadSum, "_Err_CheckSum", "DownloadEnd_Failed"},
        // the unanswered packet is sent again after reconnecting
        {PackFault::Drop, "_DownloadSuccess", "DownloadEnd_Finished"},
    };
    dialogs.expect("TfrmDLF", [&](QDialog& dialog) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            const std::size_t first = store.packets().size();
            // The fault position counts from zero over all packets the store has received, not per
            // transfer. With none received yet, first is 0 and position 1 is the second packet;
            // later cases start from the count so far.
            store.setFault(static_cast<int>(first) + 1, c.fault);
            const std::size_t before = boxes.count();
            download(dialog, path);
            EXPECT_EQ(boxTexts(before), QStringList{text(c.message)});
            // The box can come while a worker is still ending. The next case must not start before
            // the list buttons are back, which is when both are done.
            EXPECT_TRUE(waitFor([&] { return control<QPushButton>(dialog, "btnReadFont")->isEnabled(); }));
            // Every end leaves the window idle, its progress line saying how it ended.
            EXPECT_EQ(control<QPushButton>(dialog, "btnDLFont")->text(), text("msgDL"));
            // The text may hold a placeholder whose value is not known here, so only the part
            // before the first brace is compared. Without a brace indexOf gives -1, and left then
            // returns the whole text.
            const QString end = text(c.end);
            EXPECT_TRUE(
                control<QLabel>(dialog, "lblProgressInfo_F")->text().startsWith(end.left(end.indexOf('{'))));
        }
    });
    press("btnDownloadUserFont");
    // The last case ends in success, so the file must be whole although its second packet went
    // unanswered the first time.
    EXPECT_EQ(store.fonts().at("E_Sans.ttf"), fileBytes(path));
}

TEST_F(FontManager, CancelThenRestartAtOnceAndCloseDuringATransfer) {
    store.setPackSize(64);
    startWithPrinter("ZW-G655PRO");
    // A printer that takes its time, so the transfer is still running when the user acts.
    EmulatorFaults slow;
    slow.replyDelayMs = 10;
    emulator.setFaults(slow);
    // 60 packets of 64 bytes, enough that the clicks below fall well inside the transfer.
    const QString path = makeFile("Sans.ttf", 64 * 60);
    std::size_t secondRun = 0;
    dialogs.expect("TfrmDLF", [&](QDialog& dialog) {
        auto* button = control<QPushButton>(dialog, "btnDLFont");
        files.answerNext(path);
        click(dialog, "Button2");
        // Clicked directly, because download() would wait for the closing box and the cancel could
        // not come in between.
        button->click();
        // Five packets received prove that the sender is at work, so the click on the same button
        // below is a cancel in mid-transfer.
        EXPECT_TRUE(waitFor([&] { return store.packets().size() >= 5; }));
        EXPECT_FALSE(control<QPushButton>(dialog, "btnReadFont")->isEnabled()) << "the sender owns the port";
        EXPECT_FALSE(control<QPushButton>(dialog, "btnTestFont")->isEnabled());
        button->click(); // cancel
        EXPECT_EQ(button->text(), text("msgDL"));
        const std::size_t before = boxes.count();
        button->click(); // at once again: it waits for both workers
        EXPECT_EQ(button->text(), text("msgCC"));
        EXPECT_TRUE(waitFor([&] { return boxes.count() > before; }));
        EXPECT_EQ(boxTexts(before), QStringList{text("_DownloadSuccess")});
        const auto all = commands();
        // The restart makes its own handshake, so the download command is there twice, once for
        // the cancelled run and once for the full one.
        EXPECT_EQ(std::count(all.begin(), all.end(), "do \"download\" \"fonts\" \"E_Sans.ttf\""), 2);
    });
    press("btnDownloadUserFont");
    const auto packets = store.packets();
    // Finds the last packet with index 0, where the second run begins. The search starts at 1
    // because packet 0 opens the first run; if secondRun stays 0, there was no second run and the
    // assertion below stops the test.
    for (std::size_t i = 1; i < packets.size(); ++i)
        if (packets[i].index == 0)
            secondRun = i;
    ASSERT_GT(secondRun, 0u);
    ASSERT_EQ(packets.size() - secondRun, 60u);
    // From there the indexes must run 0 to 59 without a gap. A late packet of the cancelled run
    // would shift them or add to the 60.
    for (std::size_t i = secondRun; i < packets.size(); ++i)
        EXPECT_EQ(packets[i].index, i - secondRun) << "no packet of the cancelled run among them";
    EXPECT_EQ(store.fonts().at("E_Sans.ttf"), fileBytes(path));

    // Closed during a transfer: the window goes once both workers ended.
    const std::size_t boxesBefore = boxes.count();
    dialogs.expect("TfrmDLF", [&](QDialog& dialog) {
        files.answerNext(path);
        click(dialog, "Button2");
        click(dialog, "btnDLFont");
        // The limit is relative to the packets copied above, since the store goes on counting from
        // the first dialog.
        EXPECT_TRUE(waitFor([&] { return store.packets().size() >= packets.size() + 5; }));
        dialog.close();
        EXPECT_TRUE(dialog.isVisible()) << "it waits for its workers";
        EXPECT_TRUE(waitFor([&] { return !dialog.isVisible(); }));
    });
    press("btnDownloadUserFont");
    settle();
    const std::size_t afterClose = store.packets().size();
    // Fewer than 60 new packets means the close cut the transfer short. The second settle then
    // shows that nothing goes on sending after the window has gone, and the box count that closing
    // shows no message.
    EXPECT_LT(afterClose, packets.size() + 60);
    settle();
    EXPECT_EQ(store.packets().size(), afterClose);
    EXPECT_EQ(boxes.count(), boxesBefore);
}

TEST_F(FontManager, TestPrintFollowsThePrintersCommandSet) {
    store.addFont("R_Mono", BArr(10, 1));
    startWithPrinter("ZW-G655PRO");
    struct Case {
        // In the expected jobs 0 gives a ZPL label, 1 a CPCL one and 2 plain ESC text. The UTF-8
        // box is tried with set 0, where it adds just the ^CI28 line.
        std::uint8_t commandSet;
        bool utf8;
        std::string job;
    };
    const Case cases[] = {
        {0, false,
         "^XA\r\n^LL208^FO0,10^A@N,50,50,R:Mono^FDA^FS\r\n^FO0,64^A@N,50,50,R:Mono^FDB^FS\r\n^XZ\r\n"},
        {0, true,
         "^XA\r\n^CI28\r\n^LL208^FO0,10^A@N,50,50,R:Mono^FDA^FS\r\n^FO0,64^A@N,50,50,R:Mono^FDB^FS\r\n"
         "^XZ\r\n"},
        {1, false,
         "! 0 200 200 320 1\r\nT E_Mono 24 24 0 32 A\r\nT E_Mono 24 24 0 62 B\r\nFORM\r\nPRINT\r\n"},
        {2, false, "\x1b@A\r\nB\r\n\r\n\r\n\r\n"},
    };
    dialogs.expect("TfrmDLF", [&](QDialog& dialog) {
        auto* print = control<QPushButton>(dialog, "btnTestFont");
        EXPECT_TRUE(print->isEnabled());
        std::size_t before = boxes.count();
        print->click();
        EXPECT_EQ(boxTexts(before), QStringList{text("msgSF")});
        click(dialog, "btnReadFont");
        select(dialog, 0);
        // Two lines of text, because each line becomes a field of its own in the label languages.
        // The second one is placed lower: from 10 to 64 in ZPL, from 32 to 62 in CPCL.
        control<QTextEdit>(dialog, "rtTestText")->setPlainText("A\nB");
        for (const Case& c : cases) {
            // Cast to int, since a uint8_t would be written to the trace as a character.
            SCOPED_TRACE(static_cast<int>(c.commandSet));
            printer.setCommandSet(c.commandSet);
            control<QCheckBox>(dialog, "cbxLanguage")->setChecked(c.utf8);
            // The printer keeps the bytes of all jobs, so each case compares only what came after
            // this mark.
            const std::size_t printedBefore = printer.unparsed().size();
            print->click();
            settle();
            const BArr printed = printer.unparsed();
            EXPECT_EQ(std::string(printed.begin() + static_cast<long>(printedBefore), printed.end()), c.job);
        }
        // No answer to the command-set question: nothing is printed.
        printer.setKey(1, 312, {});
        before = boxes.count();
        const std::size_t printedBefore = printer.unparsed().size();
        print->click();
        // Gives a job that should not be sent the time to arrive, so the unchanged size below
        // means something.
        settle();
        EXPECT_EQ(boxTexts(before), QStringList{text("_Err_ReadData")});
        EXPECT_EQ(printer.unparsed().size(), printedBefore);
    });
    press("btnDownloadUserFont");
}

TEST_F(FontManager, TsplTestPrintRefusesWhatWouldEndItsFieldsAndBoundsTheSize) {
    // Puts the model under TSPL alone. This is written before startWithPrinter, so that it is in
    // place when the window starts.
    writeFile("ProtocolType.ini", "[Protocol]\r\nTSPL=,ZW-G655PRO,\r\nCPCL=,\r\nESC=,\r\nZPL=,\r\n");
    setModelList("G655PRO_FontPrint", ",");
    store.addFont("E_Sans", BArr(10, 1));
    startWithPrinter("ZW-G655PRO");
    dialogs.expect("TfrmDLF", [&](QDialog& dialog) {
        auto* width = control<QLineEdit>(dialog, "txtPrintableWidth");
        auto* height = control<QLineEdit>(dialog, "txtPrintableHeigh");
        EXPECT_TRUE(width->isVisible());
        // Cuts four characters from the front and three from the end of the label, which leaves
        // the paper width as the upper bound for the width field.
        const QString paper = control<QLabel>(dialog, "lblMultiple1")->text().mid(4).chopped(3);
        struct Bound {
            QLineEdit* field;
            const char* typed;
            QString shown;
        };
        // The width is held between 10 and the paper width, with an empty field read as the
        // minimum. The height is capped at 210, and 25 lies within its range and stays.
        const Bound bounds[] = {{width, "5", "10"},
                                {width, "999", paper},
                                {width, "", "10"},
                                {height, "300", "210"},
                                {height, "25", "25"}};
        for (const Bound& b : bounds) {
            b.field->setText(QString::fromLatin1(b.typed));
            // setText does not emit editingFinished, which a user leaving the field would cause,
            // so it is emitted by hand to run the bounds check.
            emit b.field->editingFinished();
            EXPECT_EQ(b.field->text(), b.shown) << b.typed;
        }
        click(dialog, "btnReadFont");
        select(dialog, 0);
        // This local hides the fixture's text() function, which is why the expected message below
        // is fetched as DialogFixture::text.
        auto* text = control<QTextEdit>(dialog, "rtTestText");
        // TSPL puts the text between quotes, so a quote inside it would end the field early. The
        // job is refused with a message naming the characters not allowed.
        text->setPlainText("say \"hi\"");
        const std::size_t before = boxes.count(), printedBefore = printer.unparsed().size();
        click(dialog, "btnTestFont");
        settle();
        EXPECT_EQ(boxTexts(before),
                  QStringList{ReplaceFirst(DialogFixture::text("FormDLF_ErrTestChars"), "{1}", "\" CR LF")});
        EXPECT_EQ(printer.unparsed().size(), printedBefore);
        text->setPlainText("hi");
        click(dialog, "btnTestFont");
        settle();
        const BArr printed = printer.unparsed();
        // printedBefore still marks the start, as the refused print sent nothing. The SIZE line
        // shows what the bounds loop left in the fields: width 10 from the empty entry and height
        // 25.
        EXPECT_EQ(std::string(printed.begin() + static_cast<long>(printedBefore), printed.end()),
                  "SIZE 10 mm,25 mm\r\nCLS\r\nTEXT 10,10,\"Sans\",0,48,48,\"hi\"\r\n"
                  "PRINT 1,1\r\n");
    });
    press("btnDownloadUserFont");
}

} // namespace
