#pragma once
// The parameter-block dialogs against the emulated printer: blocks built
// from a golden pattern, the model put into [ParameterSet] lists, and the
// dialog opened through the main window's parameter button.
#include "Checksums.h"
#include "DialogFixture.h"
#include "ParaBlock.h"
#include "ParameterDialogs.h"
#include "SettingsFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <utility>
#include <vector>

// Bytes at an offset of a block.
struct Bytes {
    int offset;
    BArr bytes;
};
// The block with the bytes put in, sealed again.
inline BArr Patched(BArr block, std::initializer_list<Bytes> fields) {
    for (const Bytes& field : fields)
        std::copy(field.bytes.begin(), field.bytes.end(), block.begin() + field.offset);
    SealParaBlock(block, static_cast<int>(block.size()));
    return block;
}
// A valid block of the size: the marker, a pattern in every other byte,
// the given bytes, the sum.
inline BArr Golden(std::initializer_list<Bytes> fields, int size = 256) {
    BArr block(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i * 37 + 11) & 0xFF);
    block[0] = kParaBlockMarker;
    return Patched(block, fields);
}
// A text in a zero-padded field.
inline BArr Text(const char* text, int width) {
    BArr bytes(static_cast<std::size_t>(width), 0);
    for (int i = 0; text[i] && i < width; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(text[i]);
    return bytes;
}
// The bytes [offset, offset + count) of a block.
inline BArr Range(const BArr& block, int offset, int count) {
    return {block.begin() + offset, block.begin() + offset + count};
}
inline BArr Word(int value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

class BlockDialogFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        RegisterParameterDialogs();
    }

    // Puts the model into a [ParameterSet] list of the printer-type file.
    void addToParameterList(const char* key, const char* model) {
        const QString list = ReadFilesIni(QStringLiteral("PrinterTypeList_Mobile.ini"), "ParameterSet",
                                          QString::fromLatin1(key));
        const QString framed = list.isEmpty() ? QStringLiteral(",") : list;
        ASSERT_TRUE(WriteFilesIni(QStringLiteral("PrinterTypeList_Mobile.ini"), "ParameterSet",
                                  QString::fromLatin1(key), framed + model + ","));
    }

    // Presses the parameter button; the step runs on the dialog of the class.
    void openParameters(const char* className, ModalDialogDriver::Step step) {
        dialogs.expect(QString::fromLatin1(className), std::move(step));
        press("btnParameterSetting");
    }

    // Sets the combo box to the item with the text, as the user picks it.
    static void pick(QDialog& dialog, const char* combo, const QString& text) {
        auto* box = control<QComboBox>(dialog, combo);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << combo << ": no item " << text.toStdString();
        box->setCurrentIndex(index);
    }
    static void type(QDialog& dialog, const char* edit, const QString& text) {
        auto* box = control<QLineEdit>(dialog, edit);
        box->selectAll();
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
    static void clickSet(QDialog& dialog) {
        auto* set = control<QPushButton>(dialog, "btnSet");
        ASSERT_TRUE(set->isEnabled());
        set->click();
    }

    // Waits (real time, at most 2 s) until the program has closed its
    // connection to the printer; false when it keeps the port open.
    bool portReleased() const {
        for (int waited = 0; waited < 2000; waited += 10) {
            if (!emulator.connected())
                return true;
            QTest::qWait(10);
        }
        return false;
    }

    // The last box shown, as "title|text".
    QString lastBox() const {
        const BoxRequest box = boxes.last();
        return box.title + "|" + box.text;
    }
};
