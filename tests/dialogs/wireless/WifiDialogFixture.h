#pragma once
// The Wi-Fi dialogs opened through the main window's Wi-Fi button against the
// emulated printer, which also speaks the Wi-Fi text commands. At every pause
// of the fake clock the printer answers what it was sent (a scan waits and
// then takes what has arrived); the clock also tells the printer when each
// round of a completion poll has waited its time.
#include "DialogFixture.h"
#include "KeyTraffic.h"
#include "WifiTextProtocol.h"
#include "WirelessDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class WifiDialogFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        RegisterWirelessDialogs();
        printer.addProtocol(&wifi);
        // A poll round waits in steps of 100 ms; its last step ends the round.
        clock.onSleep = [this](int ms) {
            letPrinterAnswer();
            if (ms != kPollStepMs)
                return;
            pollWaited_ += ms;
            if (pollWaited_ % kPollRoundMs != 0)
                return;
            ++pollRounds;
            if (const auto verdict = wifi.endOfPollRound()) {
                emulator.send(*verdict);
                emulator.waitForSent();
            }
            if (onPollRound)
                onPollRound(pollRounds);
        };
    }
    void TearDown() override {
        clock.onSleep = nullptr;
        gDebugMode = false;
        DialogFixture::TearDown();
    }

    static void click(QDialog& dialog, const char* button) {
        auto* found = control<QPushButton>(dialog, button);
        ASSERT_NE(found, nullptr);
        found->click();
    }
    static void choose(QDialog& dialog, const char* combo, const QString& item) {
        auto* found = control<QComboBox>(dialog, combo);
        ASSERT_NE(found, nullptr);
        const int index = found->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        found->setCurrentIndex(index);
    }
    static void type(QDialog& dialog, const char* edit, const QString& text) {
        auto* found = control<QLineEdit>(dialog, edit);
        ASSERT_NE(found, nullptr);
        found->setText(text);
    }
    static QString shown(QDialog& dialog, const char* edit) {
        auto* found = control<QLineEdit>(dialog, edit);
        return found ? found->text() : QString();
    }

    static constexpr int kPollStepMs = 100;
    static constexpr int kPollRoundMs = 1000;

    WifiTextProtocol wifi;
    int pollRounds = 0; // poll rounds whose wait ended
    std::function<void(int round)> onPollRound;

private:
    int pollWaited_ = 0;
};
