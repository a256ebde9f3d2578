// The printer list through the main window as a user works it: the way from
// an empty list to a network printer added, selected, changed and deleted,
// against a printer listening on loopback; the network-address button with
// printers answering the finder; and damaged list files at start.
#include "DiscoveryResponder.h"
#include "FormNetFinder.h"
#include "FormPrinterManage.h"
#include "MainWindowFixture.h"
#include "PrinterEmulator.h"
#include "SettingsFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <functional>

namespace {

QString currentIndex() {
    return ReadFilesIni("CurrentPrinter.ini", "CurrentIndex", "Index");
}

bool shown(const T_frmMain_Mobile& window, const QPushButton* button) {
    return button->isVisibleTo(&window);
}

class PrinterListRoad : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        installCommandsLibrary();
    }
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
        installCommandsLibrary();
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
        int selected;
        QString portName; // of the selected printer
        bool reported;
    };
    const Case cases[] = {
        {"binary junk", QByteArray(junk, sizeof(junk) - 1), "1", 2, 1, "NET,127.0.0.1,9100", true},
        {"10,000 lines", manyLines, "9999", 10000, 9999, "NET,127.0.0.1,10000", false},
        {"missing fields", "\r\nKOBRE\r\nQ68R|NET\r\nNB952|USB|USB\r\n", "2", 3, 2, "USB", true},
        {"missing fields selected", "\r\nKOBRE\r\nQ68R|USB|USB|\r\n", "0", 2, 0, "", true},
        {"invalid index", "\r\nQ68R|USB|USB|\r\nKOBRE|NET|NET,127.0.0.1,9100|\r\n", "1x", 2, 0, "USB", false},
        {"index past the end", "\r\nQ68R|USB|USB|\r\n", "10001", 1, 0, "USB", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("PrinterList.txt", c.list);
        writeFile("CurrentPrinter.ini", "[CurrentIndex]\r\nIndex=" + c.index + "\r\n");
        const std::size_t boxesBefore = boxes.count();
        T_frmMain_Mobile& window = startAndShow();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(rowCount(window), c.rows);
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
