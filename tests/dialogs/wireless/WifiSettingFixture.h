#pragma once
// The Wi-Fi dialogs against the emulated printer: its Wi-Fi keys set as a
// printer keeps them, the dialog opened through the main window's Wi-Fi
// button, and what the printer received read back as one line per frame.
// The certificate dialog is a stand-in the test works like a user.
#include "CertificateHandOver.h"
#include "DialogFixture.h"
#include "KeyTraffic.h"
#include "WirelessDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A text in a zero-filled field.
inline BArr Field(const std::string& text, int width = 32) {
    BArr bytes(static_cast<std::size_t>(width), 0);
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), bytes.size()), bytes.begin());
    return bytes;
}

// The hex of a text in its zero-filled field, as a setkey line shows it.
inline std::string FieldHex(const std::string& text, int width = 32) {
    const BArr field = Field(text, width);
    return QByteArray(reinterpret_cast<const char*>(field.data()), static_cast<qsizetype>(field.size()))
        .toHex()
        .toUpper()
        .toStdString();
}

class WifiSettingFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        RegisterWirelessDialogs();
        // Stands in for the certificate dialog: an empty dialog of its class
        // that the test works through `dialogs`.
        DialogFactory::instance().registerDialog(QStringLiteral("TForm20"), [] {
            auto dialog = std::make_unique<QDialog>();
            dialog->setObjectName(QStringLiteral("TForm20"));
            return dialog;
        });
    }
    void TearDown() override {
        DialogFactory::instance().unregisterDialog(QStringLiteral("TForm20"));
        RegisterWirelessDialogs();
        DialogFixture::TearDown();
    }

    void key(std::uint16_t number, BArr value) { printer.setKey(1, number, std::move(value)); }

    // A printer in station mode with DHCP off, as the Wi-Fi keys hold it.
    void stationPrinter() {
        key(120, {1});
        key(124, Field("Office"));
        key(130, {0});
        key(129, {20, 1, 168, 192});
        key(134, {255, 255, 255, 0});
        key(133, {1, 1, 168, 192});
        key(125, Field("station-secret"));
        key(122, Field("Printer-AP"));
        key(121, {8});
        key(128, {1, 4, 168, 192});
        key(123, Field("ap-secret-1"));
        key(136, {0x40, 0x9C});
        key(113, {0x00, 0x11, 0x22, 0x33, 0x44, 0xFF});
    }

    // Presses the Wi-Fi button; the step runs on the dialog of the class.
    // Only what the printer receives from the press on is kept.
    void openWifi(const char* className, ModalDialogDriver::Step step) {
        settle();
        emulator.clearReceived();
        dialogs.expect(QString::fromLatin1(className), std::move(step));
        press("btnWifi");
        settle();
    }
    std::vector<std::string> traffic() const { return KeyTraffic(emulator.receivedBytes()); }

    static void pick(QDialog& dialog, const char* combo, const QString& text) {
        auto* box = control<QComboBox>(dialog, combo);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << combo << ": no item " << text.toStdString();
        box->setCurrentIndex(index);
    }
    static void type(QDialog& dialog, const char* edit, const QString& text) {
        auto* box = control<QLineEdit>(dialog, edit);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    static QString shown(QDialog& dialog, const char* name) {
        if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name)))
            return edit->text();
        if (auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(name)))
            return combo->currentIndex() < 0 ? "<" + combo->placeholderText() + ">" : combo->currentText();
        ADD_FAILURE() << "no edit or combo box " << name;
        return {};
    }
    static void click(QDialog& dialog, const char* button) { control<QPushButton>(dialog, button)->click(); }

    // The last box shown, as "title|text".
    QString lastBox() const {
        const BoxRequest box = boxes.last();
        return box.title + "|" + box.text;
    }
};
