#pragma once
// The integer-key parameter dialogs opened through the main window's
// parameter button against the emulated printer.
#include "BlockDialogFixture.h"
#include "Global.h"
#include "KeyTraffic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

class KeyDialogFixture : public BlockDialogFixture {
protected:
    void SetUp() override {
        BlockDialogFixture::SetUp();
        printer.setSaveAck(0x00);                               // the models acknowledge their save
        printer.setAckMode(EmulatedPrinter::AckMode::Accepted); // and every setkey
    }
    void TearDown() override {
        gParamArea = 1;
        gDebugMode = false;
        BlockDialogFixture::TearDown();
    }

    // The printer's keys in the customer area (and a copy in the factory
    // area, which only a factory-mode write may change).
    void storeKeys(const std::vector<std::pair<std::uint16_t, BArr>>& keys) {
        for (const auto& [key, value] : keys)
            for (std::uint8_t zone : {0, 1})
                printer.setKey(zone, key, value);
    }

    static QString status(QDialog& dialog) {
        auto* bar = dialog.findChild<QStatusBar*>(QStringLiteral("StatusBarA"));
        return bar ? bar->currentMessage() : QStringLiteral("<no status bar>");
    }
    // Waits until the read that starts after the show is over: the status
    // line shows its end (finished, or the value it stopped at).
    static void waitForRead(QDialog& dialog, const QString& endText) {
        QTRY_COMPARE_WITH_TIMEOUT(status(dialog), endText, 10000);
    }
    void waitForRead(QDialog& dialog) { waitForRead(dialog, text("Lang_All_00210099_53")); }
};
