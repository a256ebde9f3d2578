// The printer list through the main window as a user works it: the way from
// an empty list to a network printer added, selected, changed and deleted,
// against a printer listening on loopback; the network-address button with
// printers answering the finder; and damaged list files at start.
#include "DiscoveryResponder.h"
#include "FileWriteFaults.h"
#include "FormNetFinder.h"
#include "FormPrinterManage.h"
#include "MainWindowFixture.h"
#include "PrinterEmulator.h"
#include "PrinterListFile.h"
#include "SettingsFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <chrono>
#include <functional>
#include <thread>

namespace {

QString currentIndex() {
    return ReadFilesIni("CurrentPrinter.ini", "CurrentIndex", "Index");
}

bool shown(const T_frmMain_Mobile& window, const QPushButton* button) {
    return button->isVisibleTo(&window);
}

class PrinterListRoad : public MainWindowFixture {
protected:
    // Runs `fill` on the entry dialog once the main window has shown it modally.
    void whileDialogShown(std::function<void(T_frmPrinterManage&)> fill) {
        T_frmPrinterManage* dialog = windows->Main->PrinterManage;
        QTimer::singleShot(0, dialog, [dialog, fill] {
            fill(*dialog);
            if (dialog->isVisible()) // never leave the modal loop running
                dialog->btnClose->click();
        });
    }
    static void enterNetPrinter(T_frmPrinterManage& dialog, int port, const QString& notes) {
        dialog.cmbPrinterName->setEditText(QStringLiteral("ZW-G655PRO"));
        dialog.cmbPortType->setCurrentIndex(dialog.cmbPortType->findText(QStringLiteral("NET")));
        dialog.txtIPAddress->setText(QStringLiteral("127.0.0.1"));
        dialog.Edit1->setText(QString::number(port));
        dialog.edtNotes->setText(notes);
    }
};

} // namespace

TEST_F(PrinterListRoad, AddSelectModifyAndDeleteANetworkPrinter) {
    PrinterEmulator emulator;
    const int port = emulator.startTcp();
    ASSERT_GT(port, 0);
    const QByteArray first = "ZW-R655|USB|USB|";
    const QByteArray net = "ZW-G655PRO|NET|NET,127.0.0.1," + QByteArray::number(port);

    // An empty list starts with one USB line for the first model.
    T_frmMain_Mobile& window = startAndShow();
    ASSERT_EQ(rowCount(window), 1);
    EXPECT_EQ(readFile("PrinterList.txt"), "\r\n" + first + "\r\n");
    EXPECT_FALSE(shown(window, window.btnReadIp));
    EXPECT_FALSE(shown(window, window.btnPrinterStatus));

    // Add, with the connection test first: it connects and writes nothing.
    BoxRequest connectionBox;
    whileDialogShown([&](T_frmPrinterManage& dialog) {
        enterNetPrinter(dialog, port, QStringLiteral("shelf"));
        dialog.btnConnectTest->click();
        connectionBox = boxes.last();
        dialog.btnOK->click();
    });
    window.btnAddPrinter->click();
    EXPECT_EQ(connectionBox.title, gMSG_Title_Message);
    EXPECT_EQ(connectionBox.text,
              LangReadIniText(gLangFile, QStringLiteral("1033"), QStringLiteral("_ConnectOK")));
    EXPECT_FALSE(connectionBox.text.isEmpty());
    EXPECT_TRUE(emulator.waitForConnections(1));
    EXPECT_EQ(emulator.receivedCount(), 0u);
    EXPECT_EQ(readFile("PrinterList.txt"), "\r\n" + first + "\r\n" + net + "|shelf\r\n");

    // The new printer is selected: its row saved, its port and buttons in force.
    ASSERT_EQ(rowCount(window), 2);
    EXPECT_EQ(selectedRow(window), 1);
    EXPECT_EQ(currentIndex(), QStringLiteral("1"));
    EXPECT_EQ(gPrinterDefName, QStringLiteral("ZW-G655PRO"));
    EXPECT_EQ(gPortName, QStringLiteral("NET,127.0.0.1,") + QString::number(port));
    EXPECT_TRUE(shown(window, window.btnReadIp));
    EXPECT_TRUE(shown(window, window.btnPrinterStatus));
    EXPECT_TRUE(shown(window, window.btnPrinterInformation));
    EXPECT_TRUE(window.btnDeletePrinter->isEnabled());

    // Modify the selected printer: its line is replaced in place (the file is
    // then written from its lines alone, without the empty first line).
    whileDialogShown([&](T_frmPrinterManage& dialog) {
        EXPECT_EQ(dialog.Mode, QStringLiteral("Modify"));
        EXPECT_EQ(dialog.txtIPAddress->text(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(dialog.Edit1->text(), QString::number(port));
        EXPECT_EQ(dialog.edtNotes->text(), QStringLiteral("shelf"));
        dialog.edtNotes->setText(QStringLiteral("back room"));
        dialog.btnOK->click();
    });
    window.btnModifyPrinter->click();
    EXPECT_EQ(readFile("PrinterList.txt"), first + "\r\n" + net + "|back room\r\n");
    EXPECT_EQ(selectedRow(window), 1);
    EXPECT_EQ(window.lvPrinterList->topLevelItem(1)->text(3), QStringLiteral("back room"));

    // Delete it: the first printer is selected again and is the only one.
    boxes.answerNext(QMessageBox::Ok);
    window.btnDeletePrinter->click();
    EXPECT_EQ(readFile("PrinterList.txt"), "\r\n" + first + "\r\n");
    ASSERT_EQ(rowCount(window), 1);
    EXPECT_EQ(selectedRow(window), 0);
    EXPECT_EQ(currentIndex(), QStringLiteral("0"));
    EXPECT_EQ(gPrinterDefName, QStringLiteral("ZW-R655"));
    EXPECT_FALSE(window.btnDeletePrinter->isEnabled());
    EXPECT_FALSE(shown(window, window.btnReadIp));
    EXPECT_EQ(emulator.receivedCount(), 0u);
}

// The network-address button writes only an address chosen in that showing
// of the finder, and keeps the rest of the line.
class NetworkAddressButton : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_GT(responder.start(), 0);
        QUdpSocket probe;
        ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
        const quint16 listenPort = probe.localPort();
        probe.close();
        responder.answerTo("127.0.0.1", listenPort);
        responder.setReplies({DiscoveryResponder::Reply(
            {"10.0.0.5", "ready", "-", "SN-A", "00:11:22:33:44:55", "A", "V1.2"})});
        savedEndpoints = TForm21::DefaultEndpoints();
        TForm21::SetDefaultEndpoints(
            {QHostAddress::LocalHost, static_cast<quint16>(responder.port()), listenPort});
        TForm21::SetDefaultTimings({30, 30, 1500});
    }
    void TearDown() override {
        TForm21::SetDefaultEndpoints(savedEndpoints);
        TForm21::SetDefaultTimings(DiscoveryTimings());
        responder.stop();
        MainWindowFixture::TearDown();
    }

    DiscoveryResponder responder;
    DiscoveryEndpoints savedEndpoints;
};

TEST_F(NetworkAddressButton, WritesOnlyAnAddressChosenInThatShowing) {
    enum class Finish { OkWithoutChoice, ChoiceThenClose, ChoiceThenOk };
    struct Case {
        Finish finish;
        QByteArray line; // the printer's line afterwards
    };
    const QByteArray before = "KOBRE|NET|NET,127.0.0.1,9100|desk";
    const Case cases[] = {
        {Finish::OkWithoutChoice, before},
        {Finish::ChoiceThenClose, before},
        {Finish::ChoiceThenOk, "KOBRE|NET|NET,10.0.0.5|desk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.finish));
        writeFile("PrinterList.txt", "\r\nZW-R655|USB|USB|\r\n" + before + "\r\n");
        writeFile("CurrentPrinter.ini", "[CurrentIndex]\r\nIndex=1\r\n");
        T_frmMain_Mobile& window = startAndShow();
        ASSERT_TRUE(window.btnReadIp->isVisibleTo(&window));
        gSelectedIp = QStringLiteral("10.9.9.9"); // left by an earlier finder

        QTimer::singleShot(0, [&] {
            auto* finder = qobject_cast<TForm21*>(QApplication::activeModalWidget());
            if (!finder) {
                ADD_FAILURE() << "the finder is not shown";
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            finder->txtBoundIp->setText(QStringLiteral("127.0.0.1"));
            QTest::mouseClick(finder->btnFW, Qt::LeftButton);
            const bool listed = QTest::qWaitFor([&] { return finder->lvPortList->topLevelItemCount() == 1; });
            EXPECT_TRUE(listed);
            if (listed && c.finish != Finish::OkWithoutChoice) {
                QTreeWidget* list = finder->lvPortList;
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->topLevelItem(0)).center());
            }
            QTest::mouseClick(c.finish == Finish::ChoiceThenClose ? finder->btnClose : finder->btnOpen,
                              Qt::LeftButton);
        });
        window.btnReadIp->click();

        // Blank lines are not written back.
        EXPECT_EQ(readFile("PrinterList.txt").trimmed(), "ZW-R655|USB|USB|\r\n" + c.line);
        EXPECT_EQ(selectedRow(window), 1);
        EXPECT_EQ(window.lvPrinterList->topLevelItem(1)->text(2).toUtf8(), c.line.split('|')[2]);
        EXPECT_EQ(gPortName.toUtf8(), c.line.split('|')[2]);
        windows.reset();
    }
}

using DamagedPrinterList = MainWindowFixture;

TEST_F(DamagedPrinterList, WindowStartsAndShowsWhatItCan) {
    QByteArray manyLines = "\r\n";
    for (int i = 0; i < 10000; ++i)
        manyLines +=
            "P" + QByteArray::number(i) + "|NET|NET,127.0.0.1," + QByteArray::number(i + 1) + "|\r\n";
    static const char junk[] = "\x01\x02\xff\xfe\x00junk\x7f\r\nKOBRE|NET|NET,127.0.0.1,9100|desk\r\n";
    struct Case {
        const char* name;
        QByteArray list;
        QByteArray index;
        int rows;
        int shownRows; // a damaged line keeps its row, hidden
        int selected;
        QString portName; // of the selected printer
        bool reported;
    };
    const Case cases[] = {
        {"binary junk", QByteArray(junk, sizeof(junk) - 1), "1", 2, 1, 1, "NET,127.0.0.1,9100", true},
        {"10,000 lines", manyLines, "9999", 10000, 10000, 9999, "NET,127.0.0.1,10000", false},
        {"missing fields", "\r\nKOBRE\r\nQ68R|NET\r\nNB952|USB|USB\r\n", "2", 3, 1, 2, "USB", true},
        // The saved row is a damaged line: the next printer is chosen instead.
        {"missing fields selected", "\r\nKOBRE\r\nQ68R|USB|USB|\r\n", "0", 2, 1, 1, "USB", true},
        {"invalid index", "\r\nQ68R|USB|USB|\r\nKOBRE|NET|NET,127.0.0.1,9100|\r\n", "1x", 2, 2, 0, "USB",
         false},
        {"index past the end", "\r\nQ68R|USB|USB|\r\n", "10001", 1, 1, 0, "USB", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("PrinterList.txt", c.list);
        writeFile("CurrentPrinter.ini", "[CurrentIndex]\r\nIndex=" + c.index + "\r\n");
        const std::size_t boxesBefore = boxes.count();
        T_frmMain_Mobile& window = startAndShow();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(rowCount(window), c.rows);
        int shownRows = 0;
        for (int row = 0; row < rowCount(window); ++row)
            shownRows += window.lvPrinterList->topLevelItem(row)->isHidden() ? 0 : 1;
        EXPECT_EQ(shownRows, c.shownRows);
        EXPECT_EQ(selectedRow(window), c.selected);
        EXPECT_EQ(gPortName, c.portName);
        EXPECT_EQ(currentIndex(), QString::number(c.selected));
        EXPECT_EQ(boxes.count() > boxesBefore, c.reported);
        if (c.reported) {
            EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
        }
        windows.reset();
    }
}

// 10,000 damaged lines give one short report, in the user's language; an
// editor's UTF-8 list keeps its first model; a list that cannot be read is
// reported and left as it is.
TEST_F(DamagedPrinterList, ReportsFitTheScreenAndNothingIsOverwritten) {
    QByteArray damaged = "\r\n";
    for (int i = 0; i < 10000; ++i)
        damaged += "P" + QByteArray::number(i) + "\r\n";
    writeFile("PrinterList.txt", damaged);
    writeFile("UtilityForMobileLanguage.ini",
              readFile("UtilityForMobileLanguage.ini")
                  .replace("[LanguageCollect]\r\n", "[LanguageCollect]\r\nSettingLanguageID=2052\r\n"));
    startAndShow();
    ASSERT_EQ(boxes.count(), 1u);
    const QString report = boxes.last().text;
    EXPECT_LE(report.count('\n'), kDamagedLinesShown + 1);
    EXPECT_TRUE(report.startsWith(QStringLiteral("PrinterList.txt 中有 10000 行"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("第 1 行: P0")));
    windows.reset();

    writeFile("PrinterList.txt", "\xEF\xBB\xBFZW-G655PRO|NET|NET,127.0.0.1,1|\r\n");
    T_frmMain_Mobile& window = startAndShow();
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_EQ(gPrinterDefName, QStringLiteral("ZW-G655PRO"));
    EXPECT_TRUE(shown(window, window.btnPrinterStatus));
    windows.reset();

    QFile::remove(filesDir() + "PrinterList.txt");
    ASSERT_TRUE(QDir().mkpath(filesDir() + "PrinterList.txt/kept"));
    startAndShow();
    ASSERT_EQ(boxes.count(), 2u);
    EXPECT_TRUE(boxes.last().text.contains("PrinterList.txt")) << boxes.last().text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(filesDir() + "PrinterList.txt/kept"));
}

// On a full disk every save of the list and of the language choice leaves
// the old file byte for byte as it was, and the user is told.
TEST_F(PrinterListRoad, FullDiskKeepsEveryFileAndSaysSo) {
    using Step = ScopedFileWriteFault::Step;
    const QByteArray list = "\r\nZW-R655|USB|USB|\r\nZW-G655PRO|NET|NET,127.0.0.1,1|desk\r\n";
    writeFile("PrinterList.txt", list);
    T_frmMain_Mobile& window = startAndShow();
    ASSERT_EQ(rowCount(window), 2);
    const QByteArray languageFile = readFile("UtilityForMobileLanguage.ini");

    const auto expectReported = [this](std::size_t before, const char* file) {
        bool named = false;
        const auto shownBoxes = boxes.shown();
        for (std::size_t i = before; i < shownBoxes.size(); ++i)
            named = named || (shownBoxes[i].request.text.contains(QLatin1String(file)) &&
                              shownBoxes[i].request.icon == QMessageBox::Critical);
        EXPECT_TRUE(named) << "no error box names " << file << "; last: " << boxes.last().text.toStdString();
    };

    {
        ScopedFileWriteFault fault(Step::Flush);
        const std::size_t before = boxes.count();
        whileDialogShown([](T_frmPrinterManage& dialog) {
            enterNetPrinter(dialog, 1, QStringLiteral("new"));
            dialog.btnOK->click();
            EXPECT_TRUE(dialog.isVisible()); // stays open: nothing was saved
        });
        window.btnAddPrinter->click();
        expectReported(before, "PrinterList.txt");
        EXPECT_EQ(readFile("PrinterList.txt"), list);
        EXPECT_EQ(rowCount(window), 2);
    }
    {
        ScopedFileWriteFault fault(Step::Write);
        const std::size_t before = boxes.count();
        window.lvPrinterList->setCurrentItem(window.lvPrinterList->topLevelItem(1));
        window.lvPrinterListClick();
        whileDialogShown([](T_frmPrinterManage& dialog) {
            dialog.edtNotes->setText(QStringLiteral("moved"));
            dialog.btnOK->click();
        });
        window.btnModifyPrinter->click();
        expectReported(before, "PrinterList.txt");
        EXPECT_EQ(readFile("PrinterList.txt"), list);
    }
    {
        ScopedFileWriteFault fault(Step::Commit);
        const std::size_t before = boxes.count();
        boxes.answerNext(QMessageBox::Ok);
        window.btnDeletePrinter->click();
        expectReported(before, "PrinterList.txt");
        EXPECT_EQ(readFile("PrinterList.txt"), list);
        EXPECT_EQ(rowCount(window), 2); // the list shows what the file holds
    }
    {
        ScopedFileWriteFault fault(Step::ShortWrite);
        const std::size_t before = boxes.count();
        const int chinese = window.ComboBox1->findText(QStringLiteral("简体中文"));
        ASSERT_GE(chinese, 0);
        window.ComboBox1->setCurrentIndex(chinese);
        emit window.ComboBox1->activated(chinese);
        expectReported(before, "UtilityForMobileLanguage.ini");
        EXPECT_EQ(readFile("UtilityForMobileLanguage.ini"), languageFile);
    }
}

// The arrow keys select the printer they move to, as a click does: the
// buttons then act on the row the user sees.
TEST_F(PrinterListRoad, ArrowKeysSelectThePrinter) {
    writeFile("PrinterList.txt",
              "\r\nZW-R655|USB|USB|\r\nZW-G655PRO|NET|NET,127.0.0.1,1|\r\nQ68R|NET|NET,127.0.0.1,2|\r\n");
    T_frmMain_Mobile& window = startAndShow();
    ASSERT_EQ(selectedRow(window), 0);
    window.lvPrinterList->setFocus();
    const std::pair<Qt::Key, int> keys[] = {
        {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Home, 0}};
    for (const auto& [key, row] : keys) {
        QTest::keyClick(window.lvPrinterList, key);
        EXPECT_EQ(selectedRow(window), row);
        EXPECT_EQ(gPrinterDefName, window.lvPrinterList->topLevelItem(row)->text(0));
        EXPECT_EQ(gPortName, window.lvPrinterList->topLevelItem(row)->text(2));
        EXPECT_EQ(currentIndex(), QString::number(row));
    }
    QTest::keyClick(window.lvPrinterList, Qt::Key_Down);
    EXPECT_TRUE(shown(window, window.btnPrinterStatus)); // ZW-G655PRO's button
    EXPECT_EQ(boxes.count(), 0u);
}

// Only a printer on USB is told apart by the attached USB devices: a network
// row of a model with USB variants writes no identification record.
TEST_F(PrinterListRoad, UsbIdentificationOnlyForUsbRows) {
    writeFile("PrinterList.txt", "\r\neKSAR 6|NET|NET,127.0.0.1,1|\r\neKSAR 6|USB|USB|\r\n");
    T_frmMain_Mobile& window = startAndShow();
    const QString record = root.path() + "/PgmOrCdr/eKSAR 6/UsbVidPidCheck_Res.ini";
    EXPECT_FALSE(QFileInfo::exists(record));
    window.lvPrinterList->setCurrentItem(window.lvPrinterList->topLevelItem(1));
    window.lvPrinterListClick();
    EXPECT_TRUE(QFileInfo::exists(record));
}

// A pasted address keeps no line end or blank: the entry dialog saves exactly
// the address it checked, and the next start reads every field back.
TEST_F(PrinterListRoad, PastedAddressIsSavedAsChecked) {
    T_frmMain_Mobile& window = startAndShow();
    whileDialogShown([](T_frmPrinterManage& dialog) {
        enterNetPrinter(dialog, 9100, QString());
        dialog.txtIPAddress->clear();
        QApplication::clipboard()->setText(QStringLiteral(" 10.0.0.7\r\n"));
        dialog.txtIPAddress->paste();
        EXPECT_EQ(dialog.txtIPAddress->text(), QStringLiteral("10.0.0.7"));
        QTest::keyClicks(dialog.txtIPAddress, QStringLiteral(" x"));
        EXPECT_EQ(dialog.txtIPAddress->text(), QStringLiteral("10.0.0.7"));
        dialog.Edit1->setText(QStringLiteral(" 9101 "));
        dialog.btnOK->click();
    });
    window.btnAddPrinter->click();
    EXPECT_TRUE(readFile("PrinterList.txt").endsWith("ZW-G655PRO|NET|NET,10.0.0.7,9101|\r\n"))
        << readFile("PrinterList.txt").constData();
    windows.reset();
    startAndShow();
    EXPECT_EQ(boxes.count(), 0u);
}

namespace {

// Another copy of the program on the same program folder, in a process of
// its own, changing the list through its main window (tests/shell/second_copy).
class SecondCopy {
public:
    struct Seen {
        QStringList boxes; // the messages the user saw
        QStringList rows;  // the rows the window shows afterwards
    };

    explicit SecondCopy(const QString& programFolder) {
        process_.start(QStringLiteral(ZORV_SECOND_COPY), {programFolder});
        EXPECT_EQ(readLine(), "ready");
    }
    ~SecondCopy() {
        process_.write("quit\n");
        if (!process_.waitForFinished(10000))
            process_.kill();
    }

    Seen run(const QByteArray& command) {
        process_.write(command + "\n");
        Seen seen;
        for (QString line = readLine(); line != "done"; line = readLine()) {
            if (line.startsWith("box "))
                seen.boxes << line.mid(4);
            else if (line.startsWith("rows "))
                seen.rows = line.mid(5).split(';');
            else if (line.isEmpty()) {
                ADD_FAILURE() << "the second copy said nothing more";
                break;
            }
        }
        return seen;
    }

private:
    QString readLine() {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(20000))
                return {};
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    QProcess process_;
};

class TwoCopies : public MainWindowFixture {
protected:
    static QStringList rows(const T_frmMain_Mobile& window) {
        QStringList shown;
        for (int i = 0; i < window.lvPrinterList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = window.lvPrinterList->topLevelItem(i);
            shown << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join('|');
        }
        return shown;
    }
    void deleteRow(T_frmMain_Mobile& window, int row) {
        window.lvPrinterList->setCurrentItem(window.lvPrinterList->topLevelItem(row));
        boxes.answerNext(QMessageBox::Ok);
        window.btnDeletePrinter->click();
    }
};

} // namespace

// Two copies of the program on one program folder, each showing the list as
// it last read it: every change either makes is kept, each lands on the entry
// its user chose, and a change of an entry the other copy removed is told
// and writes nothing.
TEST_F(TwoCopies, EveryChangeOfEitherCopyIsKeptAndAGoneEntryIsTold) {
    writeFile("PrinterList.txt", "\r\nQ68R|USB|USB|\r\nZW-R655|USB|USB|one\r\nZW-K655|USB|USB|two\r\n");
    T_frmMain_Mobile& first = startAndShow();
    SecondCopy second(root.path());

    // The second copy adds a printer; the first still shows the three it read.
    SecondCopy::Seen seen = second.run("add ZW-G655PRO|USB|USB|added");
    EXPECT_TRUE(seen.boxes.isEmpty()) << seen.boxes.join('/').toStdString();
    EXPECT_EQ(seen.rows.size(), 4);
    EXPECT_EQ(rows(first).size(), 3);

    // The first deletes ZW-R655 from its old list: the added printer stays.
    deleteRow(first, 1);
    const QStringList three{"Q68R|USB|USB|", "ZW-K655|USB|USB|two", "ZW-G655PRO|USB|USB|added"};
    EXPECT_EQ(readFile("PrinterList.txt"), "\r\n" + three.join("\r\n").toUtf8() + "\r\n");
    EXPECT_EQ(rows(first), three) << "the list as the file holds it now";

    // The second edits ZW-K655, its row 2, now the file's row 1: the printer
    // below it is not overwritten.
    seen = second.run("modify 2 edited");
    EXPECT_TRUE(seen.boxes.isEmpty()) << seen.boxes.join('/').toStdString();
    EXPECT_EQ(readFile("PrinterList.txt"),
              "Q68R|USB|USB|\r\nZW-K655|USB|USB|edited\r\nZW-G655PRO|USB|USB|added\r\n");

    // The first deletes the added printer; the second, still showing it, edits it.
    deleteRow(first, 2);
    const QByteArray two = "\r\nQ68R|USB|USB|\r\nZW-K655|USB|USB|edited\r\n";
    EXPECT_EQ(readFile("PrinterList.txt"), two);
    seen = second.run("modify 2 lost");
    EXPECT_EQ(seen.boxes, QStringList{PrinterEntryGoneText({"ZW-G655PRO", "USB", "USB", "added"})});
    EXPECT_EQ(readFile("PrinterList.txt"), two) << "nothing written";
    EXPECT_EQ(seen.rows, (QStringList{"Q68R|USB|USB|", "ZW-K655|USB|USB|edited"})) << "the list shown again";
    EXPECT_FALSE(QFile::exists(PrinterListLockPath(filesDir() + "PrinterList.txt")));
}

// While another copy holds the list's lock, a change waits for it to finish.
TEST_F(PrinterListRoad, AChangeWaitsForTheOtherCopysLock) {
    writeFile("PrinterList.txt", "\r\nQ68R|USB|USB|\r\nKOBRE|USB|USB|\r\n");
    T_frmMain_Mobile& window = startAndShow();
    QLockFile other(PrinterListLockPath(filesDir() + "PrinterList.txt"));
    ASSERT_TRUE(other.tryLock(0));
    std::thread done([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.unlock();
    });
    window.lvPrinterList->setCurrentItem(window.lvPrinterList->topLevelItem(1));
    boxes.answerNext(QMessageBox::Ok);
    window.btnDeletePrinter->click();
    done.join();
    EXPECT_EQ(boxes.last().text, window.DeletePrompt) << "no other box";
    EXPECT_EQ(readFile("PrinterList.txt"), "\r\nQ68R|USB|USB|\r\n");
    EXPECT_EQ(rowCount(window), 1);
}
