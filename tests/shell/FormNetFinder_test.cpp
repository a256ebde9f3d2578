// The network printer finder: its datagrams as plain bytes, and the window
// against printers answering over UDP on loopback.
#include "DiscoveryResponder.h"
#include "FormNetFinder.h"
#include "FormPrinterManage.h"
#include "PrinterListFixture.h"
#include "SettingsFiles.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUdpSocket>

#include <memory>

namespace {

// Reads the expected text from the language file in the current language, so the tests hold no
// copies of the texts and keep working when the wording changes.
QString Lang(const char* key) {
    return LangReadIniText(gLangFile, gLangId, key);
}

// Copies the bytes by their length, so zero bytes inside a datagram do not cut it short, and the
// result can be compared with a QByteArray.
QByteArray Q(const BArr& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

TEST(DiscoveryDatagrams, RequestBytes) {
    // The sender's own address is part of the request, in quotes on a second line, and each of the
    // two lines ends with CR LF.
    EXPECT_EQ(BuildDiscoveryRequest("192.168.1.20"),
              QByteArray("\x1b\x1c& V1 getval \"printer_message\"\r\n\"192.168.1.20\"\r\n"));
    // A broadcast can come back to its sender. The finder has to know its own request from a
    // printer's reply, whichever address the request carries.
    EXPECT_TRUE(IsDiscoveryEcho(BuildDiscoveryRequest("10.0.0.1")));
}

TEST(DiscoveryDatagrams, Replies) {
    struct Case {
        QByteArray datagram;
        bool listed;
        DiscoveryReply reply;
    };
    // A reply needs at least seven fields, separated by commas or by line ends. The third one is
    // skipped, an empty one still counts, and fields after the seventh are ignored. Bytes above
    // 127 are read as Latin-1, so \xe9 becomes é.
    const Case cases[] = {
        {"192.168.1.50,ready,x,SN123,00:11:22:33:44:55,Printer A,V1.2",
         true,
         {"192.168.1.50", "ready", "SN123", "00:11:22:33:44:55", "Printer A", "V1.2"}},
        {"192.168.1.50\r\nready\r\nx\r\nSN123\r\n00:11:22:33:44:55\r\nPrinter A\r\nV1.2\r\n",
         true,
         {"192.168.1.50", "ready", "SN123", "00:11:22:33:44:55", "Printer A", "V1.2"}},
        {"10.0.0.9,busy,,S,M,N,F,extra,fields", true, {"10.0.0.9", "busy", "S", "M", "N", "F"}},
        {"10.0.0.9,ready,,S,M,N\xe9,F", true, {"10.0.0.9", "ready", "S", "M", "N\u00e9", "F"}},
        {"10.0.0.9,ready,,S,M,N", false, {}}, // six fields
        {"", false, {}},
        {QByteArray("\x00\x00,\r\n,\r", 6), false, {}},
    };
    for (const Case& c : cases) {
        const std::optional<DiscoveryReply> reply = ParseDiscoveryReply(c.datagram);
        // The datagram is printed on failure to tell the cases apart. Cases that are not listed
        // stop after this check, as there is no reply to look into.
        ASSERT_EQ(reply.has_value(), c.listed) << c.datagram.toStdString();
        if (!reply)
            continue;
        // The six kept fields are compared as one list, so a shifted field shows at once in the
        // failure text.
        EXPECT_EQ(
            QStringList({reply->Ip, reply->State, reply->Serial, reply->Mac, reply->Name, reply->Firmware}),
            QStringList(
                {c.reply.Ip, c.reply.State, c.reply.Serial, c.reply.Mac, c.reply.Name, c.reply.Firmware}))
            << c.datagram.toStdString();
    }
    // A null pointer with length 0 is a permitted call and gives no reply.
    EXPECT_FALSE(ParseDiscoveryReplyBytes(nullptr, 0));
    // Six commas make seven fields: "a", "b" and five empty ones. That is enough for a reply,
    // although it holds no useful address. The array has no closing zero, so sizeof is the exact
    // length.
    const std::uint8_t raw[] = {'a', ',', 'b', ',', ',', ',', ',', ','};
    EXPECT_TRUE(ParseDiscoveryReplyBytes(raw, sizeof(raw)));
}

using NetFinderTexts = PrinterListFixture;

TEST_F(NetFinderTexts, StateWords) {
    // The words are compared exactly: "Ready" with a capital is as unknown as "busy", and both
    // give an empty text.
    const std::pair<const char*, QString> cases[] = {{"ready", Lang("lblPrinterStatus1")},
                                                     {"error", Lang("lblPrinterStatus2")},
                                                     {"warning", Lang("lblPrinterStatus3")},
                                                     {"busy", ""},
                                                     {"Ready", ""},
                                                     {"", ""}};
    for (const auto& [word, expected] : cases) {
        // Filled beforehand to show that an unknown word clears the text rather than leaving the
        // state of another printer in it.
        QString text = "stale";
        PrinterStateText(word, text);
        EXPECT_EQ(text, expected) << word;
    }
    // Lang() may find nothing, and then the case for "ready" would pass by comparing two empty
    // texts. This check rules that out.
    EXPECT_FALSE(Lang("lblPrinterStatus1").isEmpty());
}

// Lets the finder search on loopback only. The responder plays the printers on one port and sends
// its answers to a second port where the finder listens. Both are handed over as the class-wide
// defaults of TForm21, so a finder must be made after SetUp() has run.
class NetFinder : public PrinterListFixture {
protected:
    void SetUp() override {
        PrinterListFixture::SetUp();
        ASSERT_GT(responder.start(), 0);
        // The finder listens on a port of its own, because the responder is already bound to the
        // other one on the same address.
        listenPort = FreeUdpPort();
        ASSERT_GT(listenPort, 0);
        responder.answerTo("127.0.0.1", listenPort);
        // Kept before they are overwritten. The defaults belong to the class and would otherwise
        // carry over into tests outside this fixture.
        saved = TForm21::DefaultEndpoints();
        TForm21::SetDefaultEndpoints({QHostAddress::LocalHost, static_cast<quint16>(responder.port()),
                                      static_cast<quint16>(listenPort)});
        // Short waits; the order of events is what the tests look at.
        TForm21::SetDefaultTimings({30, 30, 1500});
        // These two counters are globals that outlive a finder, so each test starts them at zero.
        gDiscoveryEchoSeen = 0;
        gDiscoveryRetryCount = 0;
    }
    void TearDown() override {
        TForm21::SetDefaultEndpoints(saved);
        TForm21::SetDefaultTimings(DiscoveryTimings());
        responder.stop();
        PrinterListFixture::TearDown();
    }

    // Binding to port 0 lets the system pick a free one. The probe socket is closed on return,
    // which frees the port for the finder. A result of 0 means that the bind failed, and SetUp()
    // stops on it.
    static int FreeUdpPort() {
        QUdpSocket probe;
        return probe.bind(QHostAddress::LocalHost, 0) ? probe.localPort() : 0;
    }
    // Gives the finder a valid bound address, so a click on the search button gets past the
    // address check. Tests of bad addresses overwrite it afterwards.
    std::unique_ptr<TForm21> Open() {
        auto finder = std::make_unique<TForm21>();
        finder->txtBoundIp->setText("127.0.0.1");
        finder->show();
        return finder;
    }
    // Returns the texts of all columns in one row. The row must exist, so the tests wait for the
    // expected count first.
    static QStringList Row(const TForm21& finder, int row) {
        QStringList texts;
        const QTreeWidgetItem* item = finder.lvPortList->topLevelItem(row);
        for (int column = 0; column < finder.lvPortList->columnCount(); ++column)
            texts.append(item->text(column));
        return texts;
    }
    static BArr Printer(const char* ip, const char* state, const char* name) {
        return DiscoveryResponder::Reply(
            {ip, state, "-", std::string("SN-") + name, "00:11:22:33:44:55", name, "V1.2"});
    }

    DiscoveryResponder responder;
    int listenPort = 0;
    DiscoveryEndpoints saved;
};

TEST_F(NetFinder, ListsEachPrinterOnce) {
    responder.setEcho(true);
    // Five replies give three rows: the second has only six fields, and the fourth repeats the
    // address 10.0.0.5. The last one uses line ends instead of commas and is listed like the
    // others.
    responder.setReplies(
        {Printer("10.0.0.5", "ready", "A"),
         DiscoveryResponder::Reply({"10.0.0.6", "ready", "-", "S", "M", "six fields"}),
         Printer("10.0.0.7", "busy", "B"), Printer("10.0.0.5", "error", "A again"),
         DiscoveryResponder::Reply({"10.0.0.8", "warning", "-", "SN-C", "MAC-C", "C", "V2"}, "\r\n")});
    auto finder = Open();
    QTest::mouseClick(finder->btnFW, Qt::LeftButton);
    ASSERT_TRUE(responder.waitForRequests(1));
    EXPECT_EQ(Q(responder.requests()[0]),
              QByteArray("\x1b\x1c& V1 getval \"printer_message\"\r\n\"127.0.0.1\"\r\n"));
    EXPECT_EQ(finder->BoundIp, "127.0.0.1");
    // Waits with the event loop running, since the replies arrive through it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finder->lvPortList->topLevelItemCount() == 3; }));
    // Still the first reply: the later one from the same address, with the name "A again" and the
    // state "error", must not change the row.
    EXPECT_EQ(Row(*finder, 0), QStringList({"", "A", "10.0.0.5", "00:11:22:33:44:55",
                                            Lang("lblPrinterStatus1"), "V1.2", "SN-A"}));
    // The state "busy" has no text of its own, so its column is empty, but the printer is listed
    // all the same.
    EXPECT_EQ(Row(*finder, 1), QStringList({"", "B", "10.0.0.7", "00:11:22:33:44:55", "", "V1.2", "SN-B"}));
    EXPECT_EQ(Row(*finder, 2),
              QStringList({"", "C", "10.0.0.8", "MAC-C", Lang("lblPrinterStatus3"), "V2", "SN-C"}));
    EXPECT_TRUE(finder->btnFW->isEnabled());

    // Choosing a row marks it; OK confirms it.
    QTreeWidget* list = finder->lvPortList;
    // Rows are drawn on the list's viewport, and visualItemRect() gives positions inside it, so
    // the click has to go there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(1)).center());
    EXPECT_EQ(gSelectedIp, "10.0.0.7");
    EXPECT_EQ(list->topLevelItem(1)->text(0), "[-]");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(2)).center());
    EXPECT_EQ(gSelectedIp, "10.0.0.8");
    // The mark moves with the choice; at most one row may carry it.
    EXPECT_EQ(list->topLevelItem(1)->text(0), "");
    QTest::mouseClick(finder->btnOpen, Qt::LeftButton);
    // -1 stands for confirmed with OK; closing in another way leaves 0, as the test for closing
    // shows.
    EXPECT_EQ(finder->Confirmed, -1);
    EXPECT_EQ(gSelectedIp, "10.0.0.8");
    EXPECT_FALSE(finder->isVisible());
}

TEST_F(NetFinder, WithoutAnswersBroadcastsTwiceThenEnablesTheButton) {
    // The finder's own request comes back, but no printer answers. This echo is what leads to the
    // second broadcast.
    responder.setEcho(true);
    gDiscoveryRetryCount = 1; // left by an earlier search: every search starts afresh
    auto finder = Open();
    QTest::mouseClick(finder->btnFW, Qt::LeftButton);
    EXPECT_FALSE(finder->btnFW->isEnabled());
    // The window keeps working while the repeat waits.
    ASSERT_TRUE(responder.waitForRequests(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return responder.requestCount() == 2u; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finder->btnFW->isEnabled(); }));
    // Waits well beyond the short delays set in SetUp(), so that a third broadcast would have
    // arrived before the count is checked.
    QTest::qWait(200);
    EXPECT_EQ(responder.requestCount(), 2u);
    EXPECT_EQ(finder->lvPortList->topLevelItemCount(), 0);
    EXPECT_EQ(gDiscoveryRetryCount, 0);
    ASSERT_EQ(boxes.count(), 1u) << "the empty search is told once";
    EXPECT_EQ(boxes.last().icon, QMessageBox::Warning);
    // The text in the language file has a place {0} for the bound address, which the window fills
    // in.
    EXPECT_EQ(boxes.last().text, Lang("FormNetFinder_NoAnswer").replace("{0}", "127.0.0.1"));
}

TEST_F(NetFinder, WithoutEvenTheEchoTheTimeOutEnablesTheButton) {
    auto finder = Open();
    QTest::mouseClick(finder->btnFW, Qt::LeftButton);
    EXPECT_FALSE(finder->btnFW->isEnabled());
    // The longer limit replaces the five seconds qWaitFor() uses by default, which leaves room on
    // a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finder->btnFW->isEnabled(); }, 10000));
    // Without an echo the request is not repeated, unlike in the test above, yet the user gets the
    // same message.
    EXPECT_EQ(responder.requestCount(), 1u);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, Lang("FormNetFinder_NoAnswer").replace("{0}", "127.0.0.1"));
}

TEST_F(NetFinder, AShortReplyThenAnEmptyDatagramLeavesTheButtonUsable) {
    // The short reply stops the search's time-out; the empty datagram then
    // starts the repeat wait without any echo behind it.
    responder.setReplies(
        {DiscoveryResponder::Reply({"10.0.0.6", "ready", "-", "S", "M", "six fields"}), BArr{}});
    auto finder = Open();
    QTest::mouseClick(finder->btnFW, Qt::LeftButton);
    ASSERT_TRUE(responder.waitForRequests(1));
    // A fixed wait, because there is no single event to wait for: both datagrams and the delays
    // they start must be over before the state is checked.
    QTest::qWait(300);
    EXPECT_TRUE(finder->btnFW->isEnabled());
    EXPECT_EQ(finder->lvPortList->topLevelItemCount(), 0);
    ASSERT_EQ(boxes.count(), 1u) << "a reply that cannot be read is no printer, and it is said once";
    // Something did answer, so the message says that it could not be read and not that there was
    // no answer.
    EXPECT_EQ(boxes.last().text, Lang("FormNetFinder_Unreadable"));
}

TEST_F(NetFinder, RefusesABoundAddressThatIsNotOne) {
    // Three parts, five parts, nothing and a word: each must be refused before a datagram is sent.
    for (const char* address : {"127.0.0", "127.0.0.1.1", "", "local"}) {
        auto finder = Open();
        finder->txtBoundIp->setText(address);
        QTest::mouseClick(finder->btnFW, Qt::LeftButton);
        EXPECT_EQ(boxes.last().title, "Error") << address;
        EXPECT_EQ(boxes.last().text, Lang("error_IPTip")) << address;
        EXPECT_TRUE(finder->btnFW->isEnabled()) << address;
    }
    // Gives a request sent by mistake time to arrive; a count of zero taken at once would prove
    // little.
    QTest::qWait(100);
    EXPECT_EQ(responder.requestCount(), 0u);
}

TEST_F(NetFinder, ClosingWithoutOkTakesNoAddress) {
    responder.setReplies({Printer("10.0.0.5", "ready", "A")});
    // The first round uses the close button and the second the title bar. Both choose a row first,
    // so there is an address that must not be taken.
    for (bool titleBar : {false, true}) {
        auto finder = Open();
        QTest::mouseClick(finder->btnFW, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finder->lvPortList->topLevelItemCount() == 1; }));
        QTreeWidget* list = finder->lvPortList;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        EXPECT_EQ(gSelectedIp, "10.0.0.5");
        if (titleBar) {
            finder->close();
        } else {
            QTest::mouseClick(finder->btnClose, Qt::LeftButton);
            // The close button also clears the chosen address. For the title bar only Confirmed is
            // checked, so a caller has to go by Confirmed and not by the address alone.
            EXPECT_TRUE(gSelectedIp.isEmpty());
        }
        EXPECT_EQ(finder->Confirmed, 0) << titleBar;
        EXPECT_FALSE(finder->isVisible());
    }
}

// The entry dialog's address button: only an address chosen in that showing
// of the finder is taken.
TEST_F(NetFinder, EntryDialogTakesTheChosenAddress) {
    responder.setReplies({Printer("10.0.0.5", "ready", "A")});
    T_frmPrinterManage dialog;
    dialog.Mode = "Add";
    dialog.show();
    // The address button is shown here for a network port with the model KOBRE, so both are set
    // before its visibility is checked.
    dialog.cmbPortType->setCurrentIndex(dialog.cmbPortType->findText("NET"));
    dialog.cmbPrinterName->setEditText("KOBRE");
    ASSERT_TRUE(dialog.btnIP->isVisible());

    struct Step {
        bool choose;
        const char* shown;
    };
    // In the first step OK is pressed without a chosen row, and the field keeps the address it
    // had. In the second the chosen address replaces it. The order matters, as both steps use the
    // same dialog.
    for (const Step step : {Step{false, "192.168.1.100"}, Step{true, "10.0.0.5"}}) {
        gSelectedIp = "10.9.9.9"; // left by an earlier finder
        // Set up before the click below, which does not return until the finder is closed. The
        // function runs in the finder's event loop and can safely use the local variables, since
        // this loop round is still waiting.
        QTimer::singleShot(0, [&] {
            // The dialog makes the finder itself and hands out no pointer to it, so it is found as
            // the window that is modal at that moment.
            auto* finder = qobject_cast<TForm21*>(QApplication::activeModalWidget());
            if (!finder) {
                ADD_FAILURE() << "the finder is not shown";
                // Another modal window would keep the click below from returning, so it is closed
                // before giving up.
                if (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            finder->txtBoundIp->setText("127.0.0.1");
            QTest::mouseClick(finder->btnFW, Qt::LeftButton);
            // Whatever happens, the finder closes, so the test never hangs.
            EXPECT_TRUE(QTest::qWaitFor([&] { return finder->lvPortList->topLevelItemCount() == 1; }));
            if (step.choose && finder->lvPortList->topLevelItemCount() == 1) {
                QTreeWidget* list = finder->lvPortList;
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->topLevelItem(0)).center());
            }
            QTest::mouseClick(finder->btnOpen, Qt::LeftButton);
        });
        QTest::mouseClick(dialog.btnIP, Qt::LeftButton);
        EXPECT_EQ(dialog.txtIPAddress->text(), step.shown);
    }
}

} // namespace
