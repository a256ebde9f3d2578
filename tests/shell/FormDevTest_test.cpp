// The developer test window: one modeless instance, its start lines, and the
// Wi-Fi probes against the emulated printer.
#include "FormDevTest.h"
#include "PrinterWindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace {

// Runs the developer window's menu items against an emulated printer and checks the commands, the
// polling and the message boxes. The Wi-Fi probes take their values from an ini file that the
// fixture writes, so a test changes the input by writing that file again. The window is a global
// object; it is freed in TearDown, before the base fixture goes, and the debug flag is put back.
// Tests that need clean counters plug in their own printer and library, and plug the fixture's
// library back before those locals go out of scope.
class DevTestWindowTest : public PrinterWindowFixture {
protected:
    void SetUp() override {
        PrinterWindowFixture::SetUp();
        savedDebug = gDebugMode;
        // The bracketed markers stand in for real wording, so a box's text shows which language
        // keys it was built from.
        writeLanguageFile({"_ParaSet_OK=<ok>", "_Msg_RestarPrinter=<restart>",
                           "_Msg_WaittingRestar=<waiting>", "FormTestMain_AskWriteTestWifi=<ask>",
                           "FormTestMain_TestWifiMissing=<missing>"});
        writeTestWifi("[TestWifi]\r\nMode=2\r\nName=qymsfy087\r\nPassword=73619058\r\nIp=192.168.1.15\r\n"
                      "Mac=52:31:9B:B3:AA:D8\r\n");
        selectModel("ZW-R655");
    }
    void TearDown() override {
        FreeFrmTestMain();
        gDebugMode = savedDebug;
        PrinterWindowFixture::TearDown();
    }
    // Truncating replaces the former settings completely, so keys left out of the new text are
    // really gone. The file is flushed and closed when the QFile goes out of scope.
    void writeTestWifi(const QByteArray& text) {
        QFile file(gFilesDir + "DevTestWifi.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    void trigger(const char* item) {
        CreateFrmTestMain();
        gFrmTestMain->findChild<QAction*>(item)->trigger();
    }
    int sleptMs() const { return std::accumulate(clock.sleeps().begin(), clock.sleeps().end(), 0); }

    bool savedDebug = false;
};

// Closing must only hide the window, so the same pointer comes back on the next show. With
// developer mode off, neither the start lines nor the information box may appear.
TEST_F(DevTestWindowTest, OneWindowKeptAcrossShowsAndStartLinesOnlyInDeveloperMode) {
    gDebugMode = false;
    ShowDevModeInfo();
    EXPECT_EQ(boxes.count(), 0u);
    ShowFrmTestMain();
    TfrmTestMain* first = gFrmTestMain;
    EXPECT_TRUE(first->mmoA->toPlainText().isEmpty());
    EXPECT_EQ(first->parentWidget(), nullptr);
    EXPECT_EQ(first->pagecA->currentWidget(), first->tabsB);
    first->close();
    ShowFrmTestMain();
    EXPECT_EQ(gFrmTestMain, first);
    EXPECT_TRUE(first->isVisible());
    // Freed here so that the next show builds a new window under the changed flags.
    FreeFrmTestMain();
    EXPECT_EQ(gFrmTestMain, nullptr);

    gDebugMode = true;
    gFactoryMode = false;
    gParamArea = 1;
    ShowFrmTestMain();
    EXPECT_EQ(gFrmTestMain->mmoA->toPlainText(), "IsFactory:false\nArea:1");
    ShowDevModeInfo();
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_TRUE(boxes.last().text.startsWith("Test:\r\nIntKey:ZW-G655PRO\r\n"));
}

TEST_F(DevTestWindowTest, ClosingTheLastOtherWindowEndsTheProgramWhileItIsOpen) {
    ShowFrmTestMain();
    QWidget mainWindow;
    mainWindow.show();
    // The event loop ends by itself once the last window that counts closes;
    // the second timer only stops a loop that would otherwise run on (it goes
    // with the window, so it cannot end a later test's loop).
    QTimer::singleShot(0, &mainWindow, &QWidget::close);
    QTimer::singleShot(2000, &mainWindow, [] { QCoreApplication::exit(1); });
    // The developer window is still open at this point. A result of 0 means it did not keep the
    // program alive; the fallback timer would give 1.
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

// The probe polls up to six times for the verdict. OK ends it with success at the first or fifth
// poll, NG ends it at once with an error, and silence uses up all six polls.
TEST_F(DevTestWindowTest, WriteProbeSendsTheTestNetworkAndWaitsForOk) {
    struct Case {
        int okAtRead; // 0: the printer never answers
        std::string answer;
        QString box;
        int polls;
    } cases[] = {
        {1, "OK", "<ok>\r\n<restart>", 1},
        {5, "OK", "<ok>\r\n<restart>", 5},
        {2, "NG", "ErrRead", 2},
        {0, "", "ErrRead", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.okAtRead);
        // A new printer and library for each case start with empty write and wait lists, which the
        // hook and the poll count below depend on.
        EmulatedPrinter fresh;
        EmulatedPortLibrary freshLibrary{fresh};
        plug(freshLibrary);
        clock.clearSleeps();
        // The verdict comes after the poll before the one that should see it;
        // the polls are the reads after the last frame, each waiting 50 ms.
        constexpr std::size_t kFrames = 6;
        if (c.okAtRead > 0)
            freshLibrary.afterRead = [&freshLibrary, &c](int) {
                if (freshLibrary.writes.size() == kFrames &&
                    freshLibrary.answerWaits.size() == static_cast<std::size_t>(c.okAtRead - 1))
                    freshLibrary.inject(Bytes(c.answer));
            };
        // No earlier poll exists after which a verdict for the first poll could be queued, so here
        // it is the printer's direct answer to the apply command.
        if (c.okAtRead == 1)
            fresh.setTextAnswer("do", "\"wifi_update_params\"", Bytes(c.answer));
        boxes.answerNext(QMessageBox::Ok);
        trigger("mitemPara_Wifi_Name_Set02");

        // Guards the index below: with fewer than two boxes the unsigned subtraction would wrap
        // round.
        ASSERT_GE(boxes.count(), 2u);
        EXPECT_EQ(boxes.shown()[boxes.count() - 2].request.text, "<ask> qymsfy087");
        EXPECT_EQ(boxes.last().text, c.box);
        // Both sides are joined into one run of bytes, so the comparison covers content and order.
        // The address written in capitals in the ini file is expected in lower case.
        const BArr expected = [] {
            BArr all;
            for (const char* line :
                 {"setval \"wifi_mode\" \"2\"", "setval \"wifi_name\" \"qymsfy087\"",
                  "setval \"wifi_password\" \"73619058\"", "setval \"wifi_ip\" \"192.168.1.15\"",
                  "setval \"wifi_mac\" \"52:31:9b:b3:aa:d8\"", "do \"wifi_update_params\""}) {
                const BArr frame = V1(line);
                all.insert(all.end(), frame.begin(), frame.end());
            }
            return all;
        }();
        BArr sent;
        for (const BArr& write : freshLibrary.writes)
            sent.insert(sent.end(), write.begin(), write.end());
        EXPECT_EQ(sent, expected);
        EXPECT_EQ(std::count(freshLibrary.answerWaits.begin(), freshLibrary.answerWaits.end(), 50), c.polls);
        expectPortClosed(freshLibrary);
        plug(library);
    }
}

// The password holds a double quote, which would close the quoted value early. Values are checked
// one by one as they are sent, so the mode and the name have already gone out when the password is
// refused.
TEST_F(DevTestWindowTest, WriteProbeRefusesAValueThatWouldEndTheCommand) {
    writeLanguageFile({"FormTestMain_AskWriteTestWifi=<ask>", "_Err_CommandValue=<bad value>"});
    writeTestWifi("[TestWifi]\r\nMode=2\r\nName=qymsfy087\r\nPassword=7361\" \"x\r\nIp=192.168.1.15\r\n"
                  "Mac=52:31:9B:B3:AA:D8\r\n");
    EmulatedPrinter fresh;
    EmulatedPortLibrary freshLibrary{fresh};
    plug(freshLibrary);
    boxes.answerNext(QMessageBox::Ok);
    trigger("mitemPara_Wifi_Name_Set02");
    EXPECT_EQ(boxes.last().text, "<bad value>");
    EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
    std::vector<std::string> names;
    for (const auto& command : fresh.textCommands())
        names.push_back(command.name);
    EXPECT_EQ(names, (std::vector<std::string>{"\"wifi_mode\"", "\"wifi_name\""}))
        << "nothing from the refused value on, and no order to apply";
    expectPortClosed(freshLibrary);
    plug(library);
}

// Cancelling and missing settings both end before the port is opened. The second file lacks three
// of the five values, and the message for that comes instead of the question.
TEST_F(DevTestWindowTest, WriteProbeSendsNothingWhenCancelledOrNotConfigured) {
    trigger("mitemPara_Wifi_Name_Set02"); // the question is cancelled
    EXPECT_EQ(boxes.last().text, "<ask> qymsfy087");
    writeTestWifi("[TestWifi]\r\nMode=2\r\nName=n\r\n");
    trigger("mitemPara_Wifi_Name_Set02");
    EXPECT_EQ(boxes.last().text, "<missing>");
    EXPECT_EQ(library.opens, 0);
    EXPECT_TRUE(library.writes.empty());
}

// The read order gets no set answer here, yet the six values are still asked for, in this order.
TEST_F(DevTestWindowTest, ReadProbeAsksEveryValueWhateverTheFirstAnswer) {
    trigger("mitemPara_Wifi_Name_Get02");
    std::vector<std::string> asked;
    for (const auto& command : printer.textCommands())
        asked.push_back(command.verb + " " + command.name);
    EXPECT_EQ(asked, (std::vector<std::string>{"do \"wifi_read_params\"", "getval \"wifi_mode\"",
                                               "getval \"wifi_name\"", "getval \"wifi_password\"",
                                               "getval \"wifi_ip\"", "getval \"wifi_mac\"",
                                               "getval \"wifi_dhcp\""}));
    EXPECT_EQ(clock.sleeps().front(), 100) << "the one-second wait keeps the windows responsive";
    expectPortClosed();
}

// Unlike silence, an explicit NG ends the probe: the read order stays the only command.
TEST_F(DevTestWindowTest, ReadProbeStopsAtNg) {
    printer.setTextAnswer("do", "\"wifi_read_params\"", Bytes("NG"));
    trigger("mitemPara_Wifi_Name_Get02");
    EXPECT_EQ(printer.textCommands().size(), 1u);
    EXPECT_EQ(boxes.last().text, "ErrRead");
    EXPECT_EQ(boxes.last().title, "Error");
    expectPortClosed();
}

} // namespace
