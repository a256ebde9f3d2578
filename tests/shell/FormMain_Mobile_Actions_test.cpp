// The main window's direct printer actions and dialog dispatch against the
// emulated printer: the bytes each button sends, the boxes it shows, the
// dialog it opens, and that every port it opened is closed again.
#include "DevNewPrt.h"
#include "DialogFactory.h"
#include "EmulatedPortLibrary.h"
#include "IniFile.h"
#include "MainWindowFixture.h"
#include "PrinterLibCpcl.h"
#include "PrinterLibEsc.h"
#include "PrinterLibTspl.h"
#include "UsbBus.h"
#include "ZorvVar.h"

#include <QPushButton>
#include <QTest>

#include <arpa/inet.h>
#include <functional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Clicks the main window's buttons and checks the bytes sent, the boxes shown, the dialogs opened
// and the balance of port opens and closes. The fixture connects the three printer library units
// to one emulated library, starts the window, and then replaces the known dialogs with recorders
// that note their name and close again. Frames of the identity check are filtered out where a test
// compares only the action's own commands. Tests that need untouched counters plug in a local
// library and restore the fixture's library at the end of each case.
BArr Bytes(const std::string& s) {
    return BArr(s.begin(), s.end());
}

// Frames one text command: the bytes 1B 1C, then "& V1 ", the line itself and CR LF. The tests
// build their expected bytes with it, for example from do "paper_learn".
BArr V1(const std::string& line) {
    return Bytes("\x1b\x1c& V1 " + line + "\r\n");
}

// A failed port call as the box words it: the step's text first, the
// library's code last.
::testing::AssertionResult IsPortFailure(const QString& text, const QString& step, int code) {
    // Only the two ends are compared, so the explanation between them may differ with the cause of
    // the failure.
    if (text.startsWith(step + "\n") && text.endsWith("\nError code: " + QString::number(code)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text.toStdString();
}

// A loopback port bound but not listening while the object lives: a
// connection to it is refused, and no other program can take the port meanwhile.
class RefusingPort {
public:
    RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The zeroed structure leaves the port at 0, which lets the system pick a free one;
        // getsockname() then reads back the number chosen.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    // The object owns the descriptor, and a copy would close it a second time.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

// A USB bus with nothing attached.
class EmptyUsbBus : public platform::UsbBus {
public:
    std::vector<std::vector<platform::UsbAltSettingInfo>> devices() override { return {}; }
    int open(std::size_t) override { return -4; }
    int claim(int) override { return -4; }
    int setAltSetting(int, int) override { return -4; }
    void release(int) override {}
    void close() override {}
    int bulkTransfer(std::uint8_t, std::uint8_t*, int, int*, unsigned) override { return -4; }
};

bool IsKeyFrame(const BArr& write) {
    const BArr prefix = Bytes("\x1b\x1c& V1 getkey");
    // The size is compared first because std::equal reads as many bytes from the write as the
    // prefix has.
    return write.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), write.begin());
}

// Records the class of every dialog the main window asks for and closes it at once.
class RecordingDialog : public QDialog {
public:
    // The list is borrowed, so it has to outlive the dialog; the fixture's own list is passed in.
    RecordingDialog(QStringList* opened, QString name) : opened_(opened), name_(std::move(name)) {}

protected:
    // Noted when shown, not when built, so a dialog that is created but not displayed does not
    // count. The "+ota" ending tells the Wi-Fi module use of a dialog from its plain use, since
    // both share one class name; an unset property reads as false.
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        *opened_ << name_ + (property(kPropWifiModuleOta).toBool() ? "+ota" : "");
        // Queued because exec() shows a dialog before it enters its event loop: a direct reject()
        // from here would find no loop to end.
        QMetaObject::invokeMethod(
            this, [this] { reject(); }, Qt::QueuedConnection);
    }

private:
    QStringList* opened_;
    QString name_;
};

class MainWindowActionsTest : public MainWindowFixture {
protected:
    // The printer list and the emulated library are in place before the window starts. The
    // recorders follow after the start and are used when a button asks for a dialog.
    void SetUp() override {
        MainWindowFixture::SetUp();
        writeFile("PrinterList.txt", "\r\nOTHER|NET|NET,127.0.0.1,9100|\r\n");
        for (PortLibraryUnit* unit : {&EscUnit(), &CpclUnit(), &TsplUnit()})
            unit->setLibrary(&library);
        window = &startAndShow();
        for (const QString& name : KnownDialogClasses())
            DialogFactory::instance().registerDialog(
                name, [this, name] { return std::make_unique<RecordingDialog>(&opened, name); });
    }
    // The factory outlives the fixture and its recorders hold a pointer to this object, so they
    // are taken out first. The units are released only after the window is gone, and they must not
    // keep the address of the library member.
    void TearDown() override {
        for (const QString& name : KnownDialogClasses())
            DialogFactory::instance().unregisterDialog(name);
        MainWindowFixture::TearDown();
        for (PortLibraryUnit* unit : {&EscUnit(), &CpclUnit(), &TsplUnit()}) {
            unit->destroy();
            unit->setLibrary(nullptr);
        }
    }

    // Routes the three library units to this emulated printer (a table case's own).
    static void plug(EmulatedPortLibrary& emulated) {
        // Each unit drops its old connection object before the library behind it is swapped, then
        // creates a new one on the new library. A caller that passes a local library has to plug
        // the fixture's own back before the local ends.
        for (PortLibraryUnit* unit : {&EscUnit(), &CpclUnit(), &TsplUnit()}) {
            unit->destroy();
            unit->setLibrary(&emulated);
            unit->create("M");
        }
    }

    // The selected printer as the selection would leave it.
    void selectModel(const QString& model, int protocol = 0) {
        // The model and the protocol are held in several places, the globals and the device
        // object; they are set together so that no check sees a mix of two printers.
        gPrinterModel = model;
        gFeatureModel = model;
        gPrinterProtocol = protocol;
        gZorvVar->Device->SetPrtLanguage(protocol);
        gZorvVar->Device->Prt->ModelName = model;
    }
    // The value is a comma list with a comma at both ends as well, as in ",WLGMODEL,".
    void setParameterSetList(const char* key, const QString& list) {
        ASSERT_TRUE(
            platform::IniWriteString(filesDir() + "PrinterTypeList_Mobile.ini", "ParameterSet", key, list));
    }
    // Clears the writes and the open count so that later checks see this click alone. The close
    // count runs on, which is why expectPortClosed() needs closesBefore.
    void click(QPushButton* button) {
        library.writes.clear();
        library.opens = 0;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // What the handler wrote through the dispatch (the check's key frames left out).
    std::vector<BArr> sent() const {
        std::vector<BArr> out;
        for (const BArr& write : library.writes)
            if (!IsKeyFrame(write))
                out.push_back(write);
        return out;
    }
    // Valid only if closesBefore was taken just before the click: with 3 closes before and 4
    // after, one open is balanced. An open that fails is counted too but has no close, so tests of
    // failed opens check portOpen() instead.
    void expectPortClosed() const {
        EXPECT_FALSE(library.portOpen());
        EXPECT_EQ(library.opens, library.closes - closesBefore) << "every open has its close";
    }

    // Declared before the library, which keeps a reference to it; members are built in this order
    // and destroyed in reverse.
    EmulatedPrinter printer;
    EmulatedPortLibrary library{printer};
    T_frmMain_Mobile* window = nullptr;
    QStringList opened;
    int closesBefore = 0;
};

// What the user is told when the port does not open: why, what to check, and
// the library's code last. The refused port and the missing USB printer go
// through the real transports; the unreachable address is the emulated
// library's failure with the cause a network transport gives it.
TEST_F(MainWindowActionsTest, ConnectionTestWritesNothingAndTellsWhyThePortDidNotOpen) {
    // Has to live through the whole loop, because the refused case connects to its port number.
    const RefusingPort refusing;
    const QString refusingPort = QString("NET,127.0.0.1,%1").arg(refusing.port());
    // Replaces the USB bus for this scope, so the result does not depend on what is plugged into
    // the machine running the test.
    const platform::ScopedUsbBus noUsbPrinter([] { return std::make_unique<EmptyUsbBus>(); });
    struct Case {
        const char* what;
        QString port;
        // True hands the units a null library, which makes them use the real transport instead of
        // the emulated one. The unreachable case names no port number, and its box is expected to
        // show 9100.
        bool realLibrary;
        int forcedResult;
        platform::PortReason forcedReason;
        QString title;
        QString text;
        QMessageBox::Icon icon;
    } cases[] = {
        {"connected", "NET,127.0.0.1,9100", false, 0, platform::PortReason::None, "Information",
         "The printer is connected.", QMessageBox::Information},
        {"refused", refusingPort, true, 0, platform::PortReason::None, "Error",
         QString("Cannot open the printer port.\nThe printer at 127.0.0.1:%1 refused the connection. Check "
                 "the port number, and that no other program or device is connected to the printer.\n"
                 "Error code: -4")
             .arg(refusing.port()),
         QMessageBox::Critical},
        {"unreachable", "NET,192.168.1.20", false, -4, platform::PortReason::Unreachable, "Error",
         "Cannot open the printer port.\nThe printer at 192.168.1.20:9100 did not answer. Check that the "
         "printer is switched on and on the network, and that its IP address is right.\nError code: -4",
         QMessageBox::Critical},
        {"no USB printer", "USB", true, 0, platform::PortReason::None, "Error",
         "Cannot open the printer port.\nNo USB printer was found. Check the cable and the printer's "
         "power.\nError code: -2",
         QMessageBox::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gPortName = c.port;
        for (PortLibraryUnit* unit : {&EscUnit(), &CpclUnit(), &TsplUnit()}) {
            unit->destroy();
            unit->setLibrary(c.realLibrary ? nullptr : &library);
        }
        // Filled only for a forced failure; in the connected case the list stays empty and the
        // open succeeds.
        if (c.forcedResult != 0)
            library.forcedOpenResults = {c.forcedResult};
        library.forcedOpenReason = c.forcedReason;
        click(window->btnConnectTest);
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_EQ(boxes.last().text, c.text);
        EXPECT_EQ(boxes.last().icon, c.icon);
        EXPECT_TRUE(library.writes.empty());
        EXPECT_FALSE(library.portOpen());
    }
}

// Shows which rule decides the page's bytes: the protocol, the model, a list in the ini file, or
// the command set the printer reports. For ZW-R655 the reported set decides: 0 gives the CPCL job,
// 1 the ESC bytes, 2 the TSPL line, and no answer sends nothing. The other models here send their
// page although the set stays unanswered.
TEST_F(MainWindowActionsTest, ConfigurationPageBytesForEachRule) {
    const BArr esc{0x1D, 0x28, 0x41, 0x02, 0x00, 0x00, 0x02};
    const BArr cpclJob = Bytes("! UTILITIES\r\nR-SELFPRINT\r\nPRINT\r\n");
    const BArr tspl = Bytes("SELFTEST\r\n");
    setParameterSetList("WLGPrintSelf", ",WLGMODEL,");
    struct Case {
        const char* model;
        int protocol;
        int commandSet;          // key 312 of the printer, -1 unanswered
        std::vector<BArr> bytes; // nothing sent: the printer's silence is told
    } cases[] = {
        {"TSPLMODEL", 1, -1, {tspl}}, {"WLGMODEL", 0, -1, {{0x12, 0x57}}},
        {"TWR6", 0, -1, {cpclJob}},   {"SG8", 0, -1, {{0x1B, 0x1B, 0x00}}},
        {"ZW-R655", 0, 0, {cpclJob}}, {"ZW-R655", 0, 2, {tspl}},
        {"ZW-R655", 0, 1, {esc}},     {"ZW-R655", 0, -1, {}},
        {"OTHER", 0, -1, {esc}},      {"ZW-G655PRO", 0, -1, {V1("do \"configguration_page\"")}},
    };
    const QString sentText = "The command to print the configuration page was sent to the printer.";
    const QString silentText = "Cannot read data from the printer.\nNo answer came for: Command language.";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " set " + std::to_string(c.commandSet));
        EmulatedPrinter fresh;
        EmulatedPortLibrary freshLibrary{fresh};
        plug(freshLibrary);
        // With -1 nothing is set, so the printer stays silent on that question.
        if (c.commandSet >= 0)
            fresh.setCommandSet(static_cast<std::uint8_t>(c.commandSet));
        selectModel(c.model, c.protocol);
        const std::size_t boxesBefore = boxes.count();
        // Clicked directly because click() resets the fixture's library, while this case uses its
        // own.
        QTest::mouseClick(window->btnPrintConfigInfo, Qt::LeftButton);
        std::vector<BArr> bytes;
        for (const BArr& write : freshLibrary.writes)
            if (!IsKeyFrame(write))
                bytes.push_back(write);
        EXPECT_EQ(bytes, c.bytes);
        // One box is due in both outcomes, either the confirmation or the report of the silence.
        ASSERT_EQ(boxes.count(), boxesBefore + 1);
        EXPECT_EQ(boxes.last().text, c.bytes.empty() ? silentText : sentText);
        // The local library starts from zero, so its opens and closes can be compared without a
        // starting value.
        EXPECT_EQ(freshLibrary.opens, freshLibrary.closes);
        EXPECT_FALSE(freshLibrary.portOpen());
        plug(library);
    }
}

// Each action that sent its commands says what went out.
TEST_F(MainWindowActionsTest, LearnResetAndModuleTestSendTheirCommands) {
    const QString learn = "The paper-learning command was sent to the printer.";
    struct Case {
        // A pointer to member names the button, so the row holds no widget and is applied to the
        // window inside the loop.
        QPushButton* T_frmMain_Mobile::*button;
        // NoButton marks an action that runs without asking; the other values are the reply given
        // to its question.
        QMessageBox::StandardButton answer;
        std::vector<BArr> bytes;
        QString sentText; // empty: nothing went out, nothing to confirm
    } cases[] = {
        {&T_frmMain_Mobile::btnContinueLearn, QMessageBox::Ok, {V1("do \"paper_learn\"")}, learn},
        {&T_frmMain_Mobile::btnContinueLearn, QMessageBox::Cancel, {}, ""},
        {&T_frmMain_Mobile::btnFactorySetting,
         QMessageBox::Ok,
         {V1("do \"factory_default\""), V1("do \"reset_printer\"")},
         "The factory-reset command was sent; the printer restarts."},
        {&T_frmMain_Mobile::btnFactorySetting, QMessageBox::Cancel, {}, ""},
        {&T_frmMain_Mobile::btnLabelLearn, QMessageBox::NoButton, {V1("do \"paper_learn\"")}, learn},
        {&T_frmMain_Mobile::btnLabelAutoLearn, QMessageBox::NoButton, {V1("do \"paper_learn\"")}, learn},
        {&T_frmMain_Mobile::btnModuleTesting,
         QMessageBox::NoButton,
         {V1("do \"do_block2\"")},
         "The module test command was sent to the printer."},
    };
    selectModel("ZW-R655");
    for (const Case& c : cases) {
        SCOPED_TRACE((window->*c.button)->objectName().toStdString() + " " + std::to_string(c.answer));
        const std::size_t boxesBefore = boxes.count();
        const bool asks = c.answer != QMessageBox::NoButton;
        // The reply is queued before the click, because the question is shown and answered while
        // the click is being handled.
        if (asks)
            boxes.answerNext(c.answer);
        closesBefore = library.closes;
        click(window->*c.button);
        EXPECT_EQ(sent(), c.bytes);
        // The question and the confirmation are counted apart: paper learning with Ok gives two
        // boxes, with Cancel one, and label learning, which does not ask, also one.
        ASSERT_EQ(boxes.count(), boxesBefore + (asks ? 1u : 0u) + (c.sentText.isEmpty() ? 0u : 1u));
        if (c.button == &T_frmMain_Mobile::btnFactorySetting) {
            EXPECT_EQ(boxes.shown()[boxesBefore].request.title, gMSG_Title_Warn)
                << "the factory reset asks under the warning title";
        }
        if (!c.sentText.isEmpty()) {
            EXPECT_EQ(boxes.last().text, c.sentText);
            EXPECT_EQ(boxes.last().icon, QMessageBox::Information);
        }
        expectPortClosed();
    }
}

// After a failed write the port must still be closed. After a failed open there is nothing to
// close, so the second half checks that the port is not open and that nothing was written.
TEST_F(MainWindowActionsTest, FailedWriteAndFailedOpenAreReported) {
    selectModel("ZW-R655");
    library.writeResult = -5;
    closesBefore = library.closes;
    click(window->btnModuleTesting);
    EXPECT_TRUE(IsPortFailure(boxes.last().text, "Cannot send data to the printer.", -5));
    expectPortClosed();

    library.writeResult = 0;
    library.forcedOpenResults = {-4};
    closesBefore = library.closes;
    click(window->btnLabelLearn);
    EXPECT_TRUE(IsPortFailure(boxes.last().text, "Cannot open the printer port.", -4));
    EXPECT_TRUE(library.writes.empty());
    EXPECT_FALSE(library.portOpen());
}

// Takes one model through three states: no updater file, which gives an error and leaves the port
// alone; a runnable updater, which lets the four entry bytes go out without a box; and a model
// listed for its own update dialog, which opens that and writes nothing.
TEST_F(MainWindowActionsTest, FirmwareEntryGoesOutOnlyWhenTheUpdaterCanRun) {
    selectModel("ZW-R655");
    click(window->btnDFU);
    EXPECT_TRUE(library.writes.empty());
    EXPECT_EQ(library.opens, 0);
    EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);

    const QString updater = root.path() + "/FWUpdate/Korrin Updater";
    QDir().mkpath(root.path() + "/FWUpdate");
    QFile script(updater);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // A script that exits at once takes the updater's place, so the launch succeeds without doing
    // anything.
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    // The owner's execute right is what makes the file count as runnable; a later test leaves it
    // out.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const std::size_t boxesBefore = boxes.count();
    closesBefore = library.closes;
    click(window->btnDFU);
    EXPECT_EQ(sent(), std::vector<BArr>{BArr({0x1D, 0x75, 0x55, 0xAA})});
    EXPECT_EQ(boxes.count(), boxesBefore);
    expectPortClosed();

    // The updater is still in place, so the entry in this list alone moves the button from sending
    // bytes to opening the dialog.
    setParameterSetList("F93P_DFU", ",ZW-R655,");
    click(window->btnDFU);
    EXPECT_TRUE(library.writes.empty());
    EXPECT_EQ(opened, QStringList{"TfrmDFU_R655S"});
}

// A printer of the family that stays silent is told as a printer that did
// not answer, not as one whose machine code was refused.
TEST_F(MainWindowActionsTest, MachineCodeFamilyIsRefusedUnlessItIdentifiesItself) {
    // The printer has to answer both questions. If either answer is missing, the same box about
    // the machine code appears and no self-test is printed.
    struct Case {
        bool answersCommandSet;
        bool answersMachineCode;
        bool refused;
    } cases[] = {
        {true, true, false},
        {true, false, true},
        {false, true, true},
    };
    const QString silent = "Cannot read data from the printer.\nNo answer came for: Machine code.";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.answersCommandSet) + std::to_string(c.answersMachineCode));
        EmulatedPrinter fresh;
        EmulatedPortLibrary freshLibrary{fresh};
        plug(freshLibrary);
        if (c.answersCommandSet)
            fresh.setCommandSet(1);
        if (c.answersMachineCode)
            fresh.setMachineCode(Bytes("ABCDEFGH"));
        selectModel("ZW-R955");
        // Taken for each case because the box list keeps growing through the loop.
        const std::size_t boxesBefore = boxes.count();
        QTest::mouseClick(window->btnPrintConfigInfo, Qt::LeftButton);
        if (c.refused) {
            ASSERT_EQ(boxes.count(), boxesBefore + 1);
            EXPECT_EQ(boxes.last().text, silent);
            EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
            EXPECT_EQ(fresh.selfTests(), 0);
        } else {
            EXPECT_EQ(fresh.selfTests(), 1) << "the device prints its self-test for command set 1";
        }
        EXPECT_EQ(freshLibrary.opens, freshLibrary.closes);
        EXPECT_FALSE(freshLibrary.portOpen());
        plug(library);
    }
}

// A printer of the machine-code family whose port does not open has not
// identified itself: every button that checks first stops at the port's box.
TEST_F(MainWindowActionsTest, UnopenedMachineCodeFamilyIsRefusedByEveryCheckingButton) {
    QPushButton* T_frmMain_Mobile::*const buttons[] = {
        &T_frmMain_Mobile::btnPrintConfigInfo, &T_frmMain_Mobile::btnDFU,
        &T_frmMain_Mobile::btnPrintText,       &T_frmMain_Mobile::btnCommandTest,
        &T_frmMain_Mobile::btnDownloadFont,    &T_frmMain_Mobile::Button1,
    };
    // The printer would identify itself correctly, so only the failing open can stop the buttons.
    // A second try would succeed and show up in the open count.
    printer.setCommandSet(1);
    printer.setMachineCode(Bytes("ABCDEFGH"));
    selectModel("ZW-R955");
    for (QPushButton* T_frmMain_Mobile::*button : buttons) {
        SCOPED_TRACE((window->*button)->objectName().toStdString());
        const std::size_t boxesBefore = boxes.count();
        opened.clear();
        closesBefore = library.closes;
        // Set anew for every button, since a forced result serves one open.
        library.forcedOpenResults = {-4};
        click(window->*button);
        ASSERT_EQ(boxes.count(), boxesBefore + 1);
        EXPECT_TRUE(IsPortFailure(boxes.last().text, "Cannot open the printer port.", -4));
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_TRUE(library.writes.empty());
        EXPECT_EQ(library.opens, 1) << "nothing after the refused check";
        EXPECT_FALSE(library.portOpen());
    }
}

// A failed write of a do command is reported once and ends the sequence: the
// factory reset does not go on to "reset_printer" after a failed
// "factory_default". The port is closed afterwards.
TEST_F(MainWindowActionsTest, FailedDoCommandWriteIsReportedOnceByEachAction) {
    struct Case {
        QPushButton* T_frmMain_Mobile::*button;
        // Tells whether the button asks first. That adds one box, so two boxes mean the question
        // and a single failure message; a reset that went on after the failure would show a third.
        bool asks;
    } cases[] = {
        {&T_frmMain_Mobile::btnContinueLearn, true},  {&T_frmMain_Mobile::btnFactorySetting, true},
        {&T_frmMain_Mobile::btnLabelLearn, false},    {&T_frmMain_Mobile::btnLabelAutoLearn, false},
        {&T_frmMain_Mobile::btnModuleTesting, false},
    };
    selectModel("ZW-R655");
    // Stays in force for the whole loop, so any second command of an action would fail and be
    // reported as well.
    library.writeResult = -5;
    for (const Case& c : cases) {
        SCOPED_TRACE((window->*c.button)->objectName().toStdString());
        const std::size_t boxesBefore = boxes.count();
        if (c.asks)
            boxes.answerNext(QMessageBox::Ok);
        closesBefore = library.closes;
        click(window->*c.button);
        ASSERT_EQ(boxes.count(), boxesBefore + (c.asks ? 2u : 1u));
        EXPECT_TRUE(IsPortFailure(boxes.last().text, "Cannot send data to the printer.", -5));
        EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
        expectPortClosed();
    }
}

// An updater file that is there but cannot be run counts as missing: the
// printer is not switched to its update mode.
TEST_F(MainWindowActionsTest, FirmwareEntryNotSentWhenTheUpdaterCannotRun) {
    selectModel("ZW-R655");
    QDir().mkpath(root.path() + "/FWUpdate");
    QFile updater(root.path() + "/FWUpdate/Korrin Updater");
    ASSERT_TRUE(updater.open(QIODevice::WriteOnly));
    updater.write("#!/bin/sh\nexit 0\n");
    updater.close();
    // The file is the same script that runs in the earlier firmware test; the missing execute
    // right is the only difference.
    updater.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const std::size_t boxesBefore = boxes.count();
    click(window->btnDFU);
    EXPECT_TRUE(library.writes.empty());
    EXPECT_EQ(library.opens, 0);
    ASSERT_EQ(boxes.count(), boxesBefore + 1);
    EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
    // The box has to name the file, so the user can see which program is meant.
    EXPECT_TRUE(boxes.last().text.contains("Korrin Updater"));
}

// Checks the choice of dialog by button and model. NOWHERE is a model without a rule of its own,
// so its rows show a button's default dialog. With ZW-R655Q, for example, the parameter button
// opens that model's special dialog instead.
TEST_F(MainWindowActionsTest, ButtonsOpenTheDialogTheModelChooses) {
    // Puts the model on the list that leads its Wi-Fi button to TfrmWifiSetting_Mobile_3.
    setParameterSetList("G655PRO_WifiReset", ",ZW-G655PRO,");
    struct Case {
        QPushButton* T_frmMain_Mobile::*button;
        const char* model;
        QString dialog;
    } cases[] = {
        {&T_frmMain_Mobile::btnParameterSetting, "ZW-R655Q", "TfrmParaSet_M_IK__Special_ZW_R655Q"},
        {&T_frmMain_Mobile::btnParameterSetting, "NOWHERE", "T_frmParaSet_WLG36"},
        {&T_frmMain_Mobile::btnWifi, "ZW-G655PRO", "TfrmWifiSetting_Mobile_3"},
        {&T_frmMain_Mobile::btnWifi, "NOWHERE", "T_frmWifiSetting_Mobile"},
        {&T_frmMain_Mobile::btnDownloadFont, "Q8", "T_frmDownloadFont_R655S"},
        {&T_frmMain_Mobile::btnDownloadImages, "KOBRE", "TForm10"},
        {&T_frmMain_Mobile::btnRfidSet, "ZW-G365", "TfrmRfidSet_M_SK__Special_ZW_G365"},
        {&T_frmMain_Mobile::btnPrinterStatus, "NOWHERE", "TForm15"},
        {&T_frmMain_Mobile::btnPrinterInformation, "NOWHERE", "TForm14"},
        {&T_frmMain_Mobile::btnCommandTest, "NOWHERE", "T_frm_Mobile_CommandTest"},
        {&T_frmMain_Mobile::Button3, "NOWHERE", "T_frmSetArabic"},
        {&T_frmMain_Mobile::btnWifiSecret, "NOWHERE", "TForm20"},
        {&T_frmMain_Mobile::btnWifiFireware, "NOWHERE", "TfrmDFU_R655S+ota"},
        {&T_frmMain_Mobile::btnPrintText, "NOWHERE", "T_frmPrintText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((window->*c.button)->objectName().toStdString() + " " + c.model);
        selectModel(c.model);
        opened.clear();
        QTest::mouseClick(window->*c.button, Qt::LeftButton);
        // Comparing the whole list also catches a second dialog opened by the same click.
        EXPECT_EQ(opened, QStringList{c.dialog});
        // The window must take input again once the dialog has closed.
        EXPECT_TRUE(window->isEnabled());
        EXPECT_FALSE(library.portOpen());
    }
}

// One model gives three outcomes, decided by the command set read from the printer: 4 and 7 lead
// to different dialogs, and 6 opens none. The port used for that question has to be closed in each
// case.
TEST_F(MainWindowActionsTest, TestTextChoiceReadsTheCommandSet) {
    struct Case {
        int commandSet;
        QStringList dialogs;
    } cases[] = {{4, {"T_frmPrintTextMobile"}}, {7, {"TfrmPrinterText_ESC"}}, {6, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandSet);
        printer.setCommandSet(static_cast<std::uint8_t>(c.commandSet));
        selectModel("TWRK60");
        opened.clear();
        closesBefore = library.closes;
        click(window->btnPrintText);
        EXPECT_EQ(opened, c.dialogs);
        expectPortClosed();
    }
}

TEST_F(MainWindowActionsTest, PrintedLengthMessageOrError) {
    selectModel("ZW-R655");
    // 0x7D00 is 32000, and the box is expected to show 4 m, which makes 8000 counts to the metre
    // here.
    printer.setCounter(0x7D00);
    click(window->Button1);
    EXPECT_EQ(boxes.last().text, "Printed length: 4 m");
    // An empty answer is set for this request, so the second click gets no counter value and has
    // to end in an error box with the port closed.
    printer.setRawAnswer({0x1D, 0x67, 0x32, 0x00, 0x14, 0x00}, {});
    click(window->Button1);
    EXPECT_EQ(boxes.last().title, gMSG_Title_Error);
    EXPECT_FALSE(library.portOpen());
}

} // namespace
