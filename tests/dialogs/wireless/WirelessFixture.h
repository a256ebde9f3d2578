#pragma once
// The program with one emulated printer and the wireless dialogs registered;
// the printer also speaks the certificate commands. Helpers build the frames
// a test expects byte for byte, independently of the program's own builders.
#include "CertificateProtocol.h"
#include "DialogFixture.h"
#include "WirelessDialogs.h"
#include "ZorvVar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <string>

class WirelessFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        RegisterWirelessDialogs();
        printer.addProtocol(&certificates);
    }

    static BArr Bytes(const std::string& text) { return BArr(text.begin(), text.end()); }
    static BArr Field(const std::string& text, std::size_t field) {
        BArr bytes = Bytes(text);
        bytes.resize(field, 0);
        return bytes;
    }
    static std::uint8_t zone() { return static_cast<std::uint8_t>(gZorvVar->ParameterArea & 0xFF); }

    static BArr KeyFrame(const char* verb, std::uint16_t key, std::size_t length, const BArr& value = {}) {
        BArr frame = Bytes(std::string("\x1b\x1c& V1 ") + verb + "\r\n");
        frame.resize(15, 0);
        frame.insert(frame.end(), {zone(), static_cast<std::uint8_t>(key & 0xFF),
                                   static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(length)});
        frame.insert(frame.end(), value.begin(), value.end());
        return frame;
    }
    static BArr GetKey(std::uint16_t key, std::size_t length) { return KeyFrame("getkey", key, length); }
    static BArr SetKey(std::uint16_t key, const BArr& value) {
        return KeyFrame("setkey", key, value.size(), value);
    }
    static BArr Do(const char* name) { return Bytes(std::string("\x1b\x1c& V1 do \"") + name + "\"\r\n"); }

    static BArr Join(std::initializer_list<BArr> parts) {
        BArr all;
        for (const BArr& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    // Selects the combo item showing the text, as the user would.
    static void choose(QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }

    CertificateProtocol certificates;
};
