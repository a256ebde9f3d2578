#pragma once
// The program started on its shipped files with one network printer of a
// chosen model, answered on loopback by the emulated printer; waits run on a
// fake clock. A test presses a main-window button and works the dialog it
// opens through the queued steps of `dialogs`, then checks what the printer
// received and what the user saw (boxes through `boxes`).
#include "Clock.h"
#include "DialogFactory.h"
#include "DialogMessages.h"
#include "EmulatedPrinter.h"
#include "KeyTraffic.h"
#include "MainWindowFixture.h"
#include "ModalDialogDriver.h"
#include "PrinterEmulator.h"
#include "SettingsFiles.h"

#include <QAbstractButton>
#include <QStatusBar>
#include <QTest>
#include <QThread>

#include <string>
#include <utility>
#include <vector>

// Numbered keys and their values, as a printer holds them.
using Keys = std::vector<std::pair<std::uint16_t, BArr>>;

class DialogFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        emulator.setResponder(&printer);
        port = emulator.startTcp();
        ASSERT_GT(port, 0);
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        emulator.stop();
    }

    // The printer list holds one printer of the model on the emulator's port;
    // the program starts, shows its main window and selects that printer.
    T_frmMain_Mobile& startWithPrinter(const QString& model) {
        writeFile("PrinterList.txt", "\r\n" + model.toUtf8() + "|NET|" + portSetting().toUtf8() + "|\r\n");
        writeFile("CurrentPrinter.ini", "[CurrentIndex]\r\nIndex=0\r\n");
        return startAndShow();
    }
    QString portSetting() const { return QStringLiteral("NET,127.0.0.1,") + QString::number(port); }

    // Presses the named button of the main window, as a user can only when it
    // is shown, and works the dialogs it opens with the steps queued on
    // `dialogs`; every queued step must have run and no dialog come unasked.
    void press(const char* buttonName) {
        auto* button = windows->Main->findChild<QAbstractButton*>(QString::fromLatin1(buttonName));
        ASSERT_NE(button, nullptr) << buttonName;
        ASSERT_TRUE(button->isVisibleTo(windows->Main.get())) << buttonName << " is hidden for this model";
        ASSERT_TRUE(button->isEnabled()) << buttonName << " is disabled";
        dialogs.run([button] { button->click(); });
        EXPECT_TRUE(dialogs.pending().isEmpty())
            << "never opened: " << dialogs.pending().join(", ").toStdString();
        EXPECT_TRUE(dialogs.unexpected().isEmpty())
            << "opened unasked: " << dialogs.unexpected().join(", ").toStdString();
        dialogs.clear();
    }

    // A control of a dialog by its name; the test fails when there is none.
    template <typename Control> static Control* control(QWidget& parent, const char* name) {
        auto* found = parent.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }

    // For a fake clock's pause: lets the printer (on its own thread, in real
    // time) read and answer what the window sent, so a window that pauses and
    // then reads what has arrived finds the answer there, however busy the
    // machine. The millisecond lets bytes just written cross the loopback.
    void letPrinterAnswer() {
        QThread::msleep(1);
        emulator.waitUntilAnswered(500);
    }

    // Waits (real time) until the printer has taken every byte sent so far:
    // nothing new arrived for a while.
    void settle(int quietMs = 100) {
        std::size_t seen = emulator.receivedCount();
        for (int waited = 0; waited < 3000; waited += quietMs) {
            QTest::qWait(quietMs);
            const std::size_t now = emulator.receivedCount();
            if (now == seen)
                return;
            seen = now;
        }
    }

    // The printer's keys in the customer area (and a copy in the factory
    // area, which only a factory-mode write may change).
    void storeKeys(const Keys& keys) {
        for (const auto& [key, value] : keys)
            for (std::uint8_t zone : {0, 1})
                printer.setKey(zone, key, value);
    }
    // A printer that acknowledges every setkey and the save after them.
    void acknowledgeWrites() {
        printer.setSaveAck(0x00);
        printer.setAckMode(EmulatedPrinter::AckMode::Accepted);
    }

    // The text on the status line of a window that reads numbered keys.
    static QString status(QDialog& dialog) {
        auto* bar = dialog.findChild<QStatusBar*>(QStringLiteral("StatusBarA"));
        return bar ? bar->currentMessage() : QStringLiteral("<no status bar>");
    }
    // Waits until the read that starts after the show is over: the status
    // line shows its end (finished, or the value it stopped at).
    static void waitForRead(QDialog& dialog, const QString& endText) {
        QTRY_COMPARE_WITH_TIMEOUT(status(dialog), endText, 10000);
    }
    static void waitForRead(QDialog& dialog) { waitForRead(dialog, text("Lang_All_00210099_53")); }

    // The printer's traffic since the last mark, one readable line a frame,
    // once it has taken every byte sent.
    void mark() { emulator.clearReceived(); }
    std::vector<std::string> traffic() {
        settle();
        return KeyTraffic(emulator.receivedBytes());
    }

    // The classes that a folder's registration adds to the factory.
    static QStringList classesRegisteredBy(void (*registerFolder)()) {
        DialogFactory& factory = DialogFactory::instance();
        for (const QString& name : factory.registeredClasses())
            factory.unregisterDialog(name);
        registerFolder();
        return factory.registeredClasses();
    }

    // Each dialog of a folder is one the main window knows, and making it
    // (as the program does for its start-up windows and before every show)
    // opens no port, shows no box and no window, and names it after its class.
    void expectQuietCreation(void (*registerFolder)(), const QString& model) {
        const QStringList classes = classesRegisteredBy(registerFolder);
        startWithPrinter(model);
        const std::size_t boxesBefore = boxes.count();
        const int connectionsBefore = emulator.connectionCount();
        for (const QString& name : classes) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(KnownDialogClasses().contains(name));
            std::unique_ptr<QDialog> dialog = DialogFactory::instance().create(name);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), name);
            EXPECT_FALSE(dialog->isVisible());
            QTest::qWait(20); // timers a constructor might have started
            EXPECT_EQ(boxes.count(), boxesBefore);
            EXPECT_EQ(emulator.connectionCount(), connectionsBefore);
        }
    }

    // A language text of the shipped file in the running language.
    static QString text(const char* key) {
        return LangReadIniText(gLangFile, gLangId, QString::fromLatin1(key));
    }

    // The box text of a failed call on the emulated printer's port: the step,
    // the cause (with the port put in) and the library's code.
    QString portFailureText(const char* stepKey, const char* reasonKey, int code) const {
        return text(stepKey) + "\n" +
               text(reasonKey).replace("{0}", QStringLiteral("127.0.0.1:") + QString::number(port)) + "\n" +
               text("PortFailure_Code").replace("{0}", QString::number(code));
    }

    // The box text of a read that brought nothing for the items named
    // (separated by ", "), or what came cannot be their value.
    static QString readFaultText(bool answered, const QString& items) {
        if (answered)
            return text("_Err_Receive") + "\n" + text("ReadFault_Unusable").replace("{0}", items);
        return text("_Err_ReadData") + "\n" + text("ReadFault_Unanswered").replace("{0}", items);
    }

    // The name of a Wi-Fi value on the page of one mode (the language key of
    // the mode's caption): the two pages hold values of the same names.
    static QString onModePage(const char* modeKey, const QString& name) {
        return text("FormWifiSetting_ItemOfMode")
            .replace("{0}", text(modeKey))
            .replace("{1}", CaptionName(name));
    }

    platform::FakeClock clock;
    platform::ScopedClock scopedClock{clock};
    EmulatedPrinter printer;
    PrinterEmulator emulator;
    int port = 0;
    ModalDialogDriver dialogs;
};
