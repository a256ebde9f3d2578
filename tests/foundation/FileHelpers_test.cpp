/*
 * Checks the file reading helpers, the packet source, the text line loader and the printer file
 * name checks against real files in a temporary folder. A test writes its input through the
 * fixture, passes the returned path to the helper, and compares both the contents and the failure
 * results. The name checks take their refusal texts from a language file, so those tests first
 * point the language globals at one of their own. The fixture saves these globals before a test
 * and puts them back after it.
 */
#include "FileHelpers.h"
#include "Global.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The order here must match the indexes in TearDown.
        saved_ = {gFilesDir, gLangFile, gLangId};
    }
    void TearDown() override {
        gFilesDir = saved_[0];
        gLangFile = saved_[1];
        gLangId = saved_[2];
    }
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope at the return, so the caller
        // can open the path at once.
        file.write(bytes);
        return dir.filePath(name);
    }
    void useLanguageFile(const QByteArray& section) {
        write("lang.ini", "[1033]\r\n" + section);
        gFilesDir = dir.path() + "/";
        gLangFile = "lang.ini";
        gLangId = "1033";
    }
    QTemporaryDir dir;

private:
    std::array<QString, 3> saved_;
};

TEST_F(Files, WholeFileReadsNeverWritePastTheBuffer) {
    const QString path = write("data.bin", "0123456789");
    bool ok = false;
    EXPECT_EQ(ReadFileBytes(path, &ok), BArr({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(GetFileSizeBytes(path), 10);

    // Ten bytes fit the ten-byte file exactly. The nine-byte buffer is refused as a whole, and its
    // 0xEE fill shows that not even a part was copied.
    BArr exact(10, 0), tooSmall(9, 0xEE);
    EXPECT_EQ(ReadFileToBuffer(path, exact), 0);
    EXPECT_EQ(exact[9], '9');
    EXPECT_EQ(ReadFileToBuffer(path, tooSmall), -1);
    EXPECT_EQ(tooSmall, BArr(9, 0xEE));

    const QString missing = dir.filePath("missing.bin");
    EXPECT_EQ(ReadFileBytes(missing, &ok), BArr());
    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadFileToBuffer(missing, exact), -1);
    EXPECT_EQ(GetFileSizeBytes(missing), -1);
}

// A file sent in packets is read piece by piece; a file cut short after it
// was opened fails the read instead of sending a shorter file.
TEST_F(Files, PacketFilesReadPieceByPieceAndNoticeAFileCutShort) {
    const QString path = write("data.bin", "0123456789");
    const std::optional<PacketFile> onDisk = PacketFile::Open(path);
    ASSERT_TRUE(onDisk);
    const PacketFile inMemory(BArr{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'});
    // A read that crosses the end gives what is left: offset 8, length 4 of ten bytes gives "89".
    // At or past the end it still succeeds, with an empty piece.
    struct Case {
        std::int64_t offset;
        std::size_t length;
        const char* expected;
    } const cases[] = {{0, 4, "0123"}, {8, 4, "89"}, {10, 4, ""}, {12, 4, ""}, {3, 0, ""}};
    for (const PacketFile& file : {*onDisk, inMemory}) {
        EXPECT_EQ(file.size(), 10);
        for (const Case& c : cases) {
            // The old 'x' must be gone after the read, even when nothing is read.
            BArr piece{'x'};
            EXPECT_TRUE(file.read(c.offset, c.length, piece)) << c.offset;
            EXPECT_EQ(std::string(piece.begin(), piece.end()), c.expected) << c.offset;
        }
    }

    ASSERT_TRUE(QFile::resize(path, 5));
    BArr piece;
    EXPECT_TRUE(onDisk->read(0, 4, piece));
    // The size was 10 at opening, so four bytes are due at offset 4, but only one is left.
    EXPECT_FALSE(onDisk->read(4, 4, piece));

    QString error;
    EXPECT_FALSE(PacketFile::Open(dir.filePath("missing.bin"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(PacketFile::Open(dir.path(), &error)) << "a folder is no file";
}

TEST_F(Files, TextLinesSkipBlankOnesAndKeepTheOthersAsRead) {
    // All three line endings occur here, and the last line has none.
    const QString path = write("models.txt", "R655\r\n\r\n  \t\r\n K355 \nT300\rlast");
    EXPECT_EQ(LoadTextFileLines(path), QStringList({"R655", " K355 ", "T300", "last"}));
    EXPECT_EQ(LoadTextFileLines(dir.filePath("missing.txt")), QStringList());
}

TEST_F(Files, FileNamesForPrinters) {
    useLanguageFile("msgASCIIFileName=ASCII only\r\n_Err_FileNameLength=Shorter than %d\r\n");
    struct Case {
        QString name;
        bool accepted;
    };
    const Case cases[] = {
        {"LOGO.BMP", true},
        {QString("caf") + QChar(0xE9) + ".txt", true},
        {"my logo.bmp", false},
        {QString("logo") + QChar(0x4E2D), false},
        {"a\"b", false},
        {"../etc", false},
        {"a\\b", false},
        {QString("a") + QChar(0x0D) + "b", false},
        {QString("a") + QChar(0x85) + "b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckAsciiFileName(c.name, 0), c.accepted ? "" : "ASCII only") << c.name.toStdString();

    // The limit itself is allowed, and the text names the first length that is not: 30 gives 31.
    EXPECT_EQ(CheckFileNameLength(QString(30, 'a'), 30), "");
    EXPECT_EQ(CheckFileNameLength(QString(31, 'a'), 30), "Shorter than 31");
    EXPECT_EQ(CheckFileNameLength("a b", 30), "ASCII only");
}

TEST_F(Files, ARefusedNameNeverPassesForLackOfItsText) {
    // With neither text in the language file, a refusal must not turn into "", which means
    // accepted.
    useLanguageFile("");
    EXPECT_NE(CheckAsciiFileName("a b", 0), "");
    EXPECT_NE(CheckFileNameLength(QString(40, 'a'), 30), "");
}

} // namespace
