#pragma once
// The parameter dialogs that speak through the device object, opened through
// the main window's parameter button against the emulated printer.
#include "CapabilityFlags.h"
#include "CodedCombo.h"
#include "KeyDialogFixture.h"
#include "ZorvVar.h"

#include <algorithm>

class DeviceKeyDialogFixture : public KeyDialogFixture {
protected:
    void TearDown() override {
        gFactoryMode = false;
        KeyDialogFixture::TearDown();
    }

    // Picks the item with the text as the user does: the list tells its
    // handlers the item was chosen.
    static void choose(QDialog& dialog, const char* combo, const QString& itemText) {
        auto* box = control<QComboBox>(dialog, combo);
        const int index = box->findText(itemText);
        ASSERT_GE(index, 0) << combo << ": no item " << itemText.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    static void click(QDialog& dialog, const char* button) {
        auto* pushed = control<QPushButton>(dialog, button);
        ASSERT_TRUE(pushed->isEnabled()) << button;
        pushed->click();
    }
    // Whether the fake clock was asked for a wait of this length.
    bool waited(int ms) const {
        return std::find(clock.sleeps().begin(), clock.sleeps().end(), ms) != clock.sleeps().end();
    }
    static std::string Hex(const BArr& bytes) {
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))
            .toHex()
            .toUpper()
            .toStdString();
    }
    // A text in a zero-padded field, as a setkey line shows it.
    static std::string FieldHex(const std::string& text, int width) {
        BArr bytes(text.begin(), text.end());
        bytes.resize(static_cast<std::size_t>(width), 0);
        return Hex(bytes);
    }
    static BArr Field(const std::string& text, int width) {
        BArr bytes(text.begin(), text.end());
        bytes.resize(static_cast<std::size_t>(width), 0);
        return bytes;
    }
};
