#pragma once
// The program on its shipped files with one network printer that also keeps
// fonts and takes firmware: both packet protocols on the emulated printer, a
// folder for the files the user picks (pictures made on the spot among
// them), the file dialogs answered, and an independent reading of the rasters
// the printer received.
#include "Bmp1.h"
#include "CrcPackProtocol.h"
#include "DialogFixture.h"
#include "DownloadDialogs.h"
#include "FileDialogs.h"
#include "ImageConvert.h"
#include "MagickReader.h"
#include "NumberHelpers.h"
#include "SumPackProtocol.h"
#include "TextHelpers.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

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
    // A file of that size that spends no disk: it holds no byte yet.
    QString sparseFile(const char* name, std::int64_t size) {
        const QString path = makeFile(name, 0);
        EXPECT_TRUE(QFile::resize(path, size));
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

    // The models that identify themselves by their machine code before a
    // download get one.
    void answerMachineCode() {
        const std::string code = "M1234567";
        printer.setMachineCode(BArr(code.begin(), code.end()));
    }

    // A picture with black, white and gray dots on both sides of the
    // threshold, saved as PNG under the name.
    QString picture(const QString& name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int gray = (x * 7 + y * 13) % 256;
                image.setPixel(x, y, (x + y) % 5 == 0 ? qRgb(0, 0, 0) : qRgb(gray, gray, gray));
            }
        const QString path = scratch.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // The dots the printer should get for the picture: its threshold, white
    // padding up to whole bytes.
    static MonoImage expectedDots(const QString& path) { return ThresholdToMono(QImage(path)); }

    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = scratch.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    // The memory label of the font and stored-image windows for the figures.
    static QString spaceText(const char* free, const char* used) {
        return ReplaceFirst(ReplaceFirst(text("FormDLF_SpaceInfo"), "{0}", FormatThousands(free)), "{1}",
                            FormatThousands(used));
    }

    // The boxes of a download refused before its first byte: the file is
    // empty, or larger than the download takes.
    static QString emptyFileText(const QString& path) {
        return text("msgDownloadFileEmpty").replace("{0}", path);
    }
    static QString tooLargeText(const QString& path, std::int64_t size, std::int64_t limit) {
        return text("msgDownloadFileTooLarge")
            .replace("{0}", path)
            .replace("{1}", FormatThousands(QString::number(size)))
            .replace("{2}", FormatThousands(QString::number(limit)));
    }

    // Clicks the dialog's button by its name.
    static void click(QDialog& dialog, const char* name) {
        auto* button = control<QAbstractButton>(dialog, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << name << " is disabled";
        button->click();
    }

    // The texts of a list view's column, and the choice of the row showing a text.
    static QStringList treeTexts(QDialog& dialog, const char* list, int column = 0) {
        QStringList texts;
        auto* tree = control<QTreeWidget>(dialog, list);
        for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(column);
        return texts;
    }
    static void selectTreeRow(QDialog& dialog, const char* list, const QString& text, int column = 0) {
        auto* tree = control<QTreeWidget>(dialog, list);
        ASSERT_NE(tree, nullptr);
        const auto found = tree->findItems(text, Qt::MatchExactly, column);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        tree->setCurrentItem(found.first());
    }
    // The same for a list box.
    static QStringList listTexts(QDialog& dialog, const char* list) {
        QStringList texts;
        auto* box = control<QListWidget>(dialog, list);
        for (int i = 0; box && i < box->count(); ++i)
            texts << box->item(i)->text();
        return texts;
    }
    static void selectListRow(QDialog& dialog, const char* list, const QString& text) {
        auto* box = control<QListWidget>(dialog, list);
        ASSERT_NE(box, nullptr);
        const auto found = box->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        box->setCurrentItem(found.first());
    }

    // Picks the file through the "..." button of a stored-image window and
    // starts its download; waits for the box that ends it.
    void pickAndDownload(QDialog& dialog, const QString& path) {
        files.answerNext(path);
        click(dialog, "Button7");
        const std::size_t before = boxes.count();
        click(dialog, "btnDLFile");
        ASSERT_TRUE(waitFor([&] { return boxes.count() > before; }));
    }

    // ImageMagick's reading of a raster wrapped as a PBM file of rowBytes * 8
    // dots a row, compared with the expected dots padded with white.
    void expectMagickReads(const BArr& raster, int rowBytes, const MonoImage& expected) {
        ASSERT_GT(rowBytes, 0);
        const int width = rowBytes * 8;
        const int height = static_cast<int>(raster.size()) / rowBytes;
        ASSERT_EQ(height, expected.height());
        QByteArray pbm = "P4\n" + QByteArray::number(width) + " " + QByteArray::number(height) + "\n";
        pbm.append(reinterpret_cast<const char*>(raster.data()), static_cast<qsizetype>(raster.size()));
        const QString path = file(QStringLiteral("raster.pbm"), pbm);
        const std::optional<QByteArray> gray = MagickGray(path);
        ASSERT_TRUE(gray) << "ImageMagick's convert is missing (scripts/install-deps.sh installs it)";
        QByteArray wanted;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                wanted.append(x < expected.width() && expected.black(x, y) ? '\0' : '\xff');
        EXPECT_EQ(*gray, wanted);
    }

    CrcPackProtocol crc{printer};
    SumPackProtocol store{printer};
    QTemporaryDir scratch;
    FileDialogTestHook files;
};
