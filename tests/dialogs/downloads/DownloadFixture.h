#pragma once
// The program on its shipped files with one network printer that also keeps
// fonts and takes firmware: both packet protocols on the emulated printer, a
// folder for the files the user picks, and the file dialogs answered.
#include "CrcPackProtocol.h"
#include "DialogFixture.h"
#include "DownloadDialogs.h"
#include "FileDialogs.h"
#include "SumPackProtocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

class DownloadFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        RegisterDownloadDialogs();
        crc.onDrop = [this] { emulator.closeConnection(); };
        store.onDrop = [this] { emulator.closeConnection(); };
        ASSERT_TRUE(scratch.isValid());
    }

    // A file of that size with bytes that differ from packet to packet.
    QString makeFile(const char* name, std::size_t size) {
        BArr bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 31 + i / 977);
        const QString path = scratch.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }
    static BArr fileBytes(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        return BArr(bytes.begin(), bytes.end());
    }

    // Changes one [ParameterSet] list of the printer-type file before the program starts.
    void setModelList(const char* key, const QByteArray& value) {
        QByteArray text = readFile("PrinterTypeList_Mobile.ini");
        const QByteArray line = QByteArray("\n") + key + "=";
        const qsizetype at = text.indexOf(line);
        ASSERT_GE(at, 0) << key;
        const qsizetype end = text.indexOf('\r', at + 1);
        text.replace(at + line.size(), end - at - line.size(), value);
        writeFile("PrinterTypeList_Mobile.ini", text);
    }

    // Waits, with the window's events running, until the condition holds.
    // Unlike QTest::qWaitFor it does not sleep between two turns of the
    // event loop, so a transfer stepped by a timer runs at its own pace.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 20000) {
        const QDeadlineTimer deadline(timeoutMs);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }
    // The boxes shown since `before`, by text.
    QStringList boxTexts(std::size_t before = 0) const {
        QStringList texts;
        const auto shown = boxes.shown();
        for (std::size_t i = before; i < shown.size(); ++i)
            texts << shown[i].request.text;
        return texts;
    }

    CrcPackProtocol crc{printer};
    SumPackProtocol store{printer};
    QTemporaryDir scratch;
    FileDialogTestHook files;
};
