/*
 * Checks the 1-bit BMP and PCX code, first in memory and then through files. The expected bytes of
 * a coded line and of a whole BMP are written out by hand, while the decoder is fed the encoder's
 * output, intact or altered at known offsets. The file tests use the fixture's folder and also
 * check the box text and that a refused conversion leaves no output. The last test has ImageMagick
 * read our files, since an encoder and decoder sharing one mistake would still agree with each
 * other.
 */
#include "Bmp1.h"
#include "ImageConvert.h"
#include "ImageFixture.h"
#include "Pcx.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

BArr bytes(std::initializer_list<int> values) {
    BArr out;
    for (int v : values)
        out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

TEST(PcxEncodeLine, RunLengths) {
    struct Case {
        const char* what;
        BArr line;
        BArr coded;
    };
    // A count byte is 0xC0 plus the run length, at most 63: 100 bytes become 0xFF for 63 and 0xE5
    // for 37. A single byte of 0xC0 or more would itself look like a count, so it is written as a
    // run of one: 0xC5 becomes 0xC1 0xC5.
    const Case cases[] = {
        {"100 white bytes: runs of 63 and 37", BArr(100, 0x00), bytes({0xFF, 0x00, 0xE5, 0x00})},
        {"a lone byte with both top bits", bytes({0xC5}), bytes({0xC1, 0xC5})},
        {"a lone plain byte", bytes({0x3F}), bytes({0x3F})},
        {"two equal bytes", bytes({0xAA, 0xAA}), bytes({0xC2, 0xAA})},
        {"64 equal bytes: a run and a single", BArr(64, 0x12), bytes({0xFF, 0x12, 0x12})},
        {"mixed", bytes({0x01, 0xC0, 0xC0, 0xFF}), bytes({0x01, 0xC2, 0xC0, 0xC1, 0xFF})},
        {"empty line", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PcxEncodeLine(c.line), c.coded) << c.what;
}

TEST(EncodeBmp1, HeaderAndRowsBottomUpWithBlackAsEntryZero) {
    // Ten pixels need 2 bytes, padded to 4 per row, and the headers and palette take 14 + 40 + 8 =
    // 62, which gives 62 + 2 * 4 = 70 bytes.
    MonoImage image(10, 2);
    image.setBlack(0, 0); // top left
    image.setBlack(9, 1); // bottom right
    const QByteArray bmp = EncodeBmp1(image);
    // Palette entry 0 is black, so a black pixel is a cleared bit. In the bottom row pixel 8 is
    // set and pixel 9 cleared, which makes the second byte 0x80; the unused bits stay zero. The
    // resolution 0x1EC2 is 7874 pixels per metre, or 200 dpi.
    const BArr expectedHeader = bytes({
        'B',  'M',  70, 0, 0,    0,    0,    0, 0, 0, 62, 0, 0, 0, // file header: size 70, data at 62
        40,   0,    0,  0, 10,   0,    0,    0, 2, 0, 0,  0,       // info header size, width 10, height 2
        1,    0,    1,  0, 0,    0,    0,    0,                    // one plane, 1 bit, no compression
        8,    0,    0,  0,                                         // image size: 2 rows of 4 bytes
        0xC2, 0x1E, 0,  0, 0xC2, 0x1E, 0,    0,                    // 200 dpi
        2,    0,    0,  0, 0,    0,    0,    0,                    // two colours
        0,    0,    0,  0, 0xFF, 0xFF, 0xFF, 0,                    // palette: black, white
        0xFF, 0x80, 0,  0,                                         // bottom row first: pixel 9 black
        0x7F, 0xC0, 0,  0,                                         // top row: pixel 0 black
    });
    ASSERT_EQ(bmp.size(), 70);
    EXPECT_EQ(BArr(bmp.begin(), bmp.end()), expectedHeader);
}

TEST(EncodePcx, HeaderOfATenPixelWideImage) {
    const MonoImage image = checkerWithStripe(10, 3);
    const QByteArray pcx = EncodePcx(image);
    // The cast matters because char may be signed: a byte above 127 would turn negative and spoil
    // the 16-bit values put together below, low byte first.
    auto at = [&](int i) { return static_cast<std::uint8_t>(pcx[i]); };
    EXPECT_EQ(at(0), 0x0A);
    EXPECT_EQ(at(1), 5);
    EXPECT_EQ(at(2), 1);
    EXPECT_EQ(at(3), 1);
    EXPECT_EQ(at(8) | at(9) << 8, 9);   // x max
    EXPECT_EQ(at(10) | at(11) << 8, 2); // y max
    EXPECT_EQ(at(12) | at(13) << 8, 10);
    EXPECT_EQ(at(14) | at(15) << 8, 3);
    EXPECT_EQ(at(65), 1);
    EXPECT_EQ(at(66) | at(67) << 8, 2); // bytes per line
    // Each row is coded on its own, so runs do not cross line ends and the file is the 128-byte
    // header plus the sum of the coded rows.
    qsizetype coded = 0;
    for (int y = 0; y < 3; ++y)
        coded += static_cast<qsizetype>(PcxEncodeLine({image.row(y), 2}).size());
    EXPECT_EQ(pcx.size(), 128 + coded);
}

TEST(DecodePcx, GivesBackWhatWasEncoded) {
    // The widths cover a single pixel, whole bytes (64) and a last byte with one pixel in use (601
    // = 75 * 8 + 1).
    for (const auto& [w, h] : {std::pair{1, 1}, {10, 3}, {64, 5}, {601, 7}}) {
        const MonoImage image = checkerWithStripe(w, h);
        const auto decoded = DecodePcx(EncodePcx(image));
        ASSERT_TRUE(decoded) << w << "x" << h;
        // Compares pixels, not row bytes, so the padding bits play no part.
        EXPECT_EQ(expectedGray(*decoded), expectedGray(image)) << w << "x" << h;
    }
}

TEST(DecodePcx, RunsPastTheLineEndAreDroppedAndPaddingIsCleared) {
    QByteArray file = EncodePcx(MonoImage(4, 2));
    // Only the header of the 4 x 2 image is kept; the line data is written by hand below.
    file.truncate(128);
    file.append("\xC5\xFF", 2); // a run of 5 for a line of 1 byte: the rest is dropped
    file.append("\xC0\xAA", 2); // a run of 0 yields nothing
    // A plain byte for the second line. Its set bits all lie beyond the four pixels, so the row
    // must come out as 0x00.
    file.append("\x0F", 1);
    const auto decoded = DecodePcx(file);
    ASSERT_TRUE(decoded);
    // One byte of the run fills the line, and the other four must not spill into the second row.
    EXPECT_EQ(decoded->row(0)[0], 0xF0); // four pixels, padding cleared
    EXPECT_EQ(decoded->row(1)[0], 0x00);
}

TEST(DecodePcx, RefusesDamagedFiles) {
    const QByteArray good = EncodePcx(checkerWithStripe(20, 4));
    // Works on a copy of the good file and overwrites bytes from the offset onwards, so the cases
    // do not affect each other.
    auto patched = [&](int offset, std::initializer_list<int> values) {
        QByteArray file = good;
        for (int v : values)
            file[offset++] = static_cast<char>(v);
        return file;
    };
    struct Case {
        const char* what;
        QByteArray file;
        PcxError error;
    };
    // The good file has x max 19, y max 3 and 3 bytes per line. A minimum of 25 or 5 therefore
    // lies above its maximum, and 2 bytes hold only 16 of the 20 pixels. The huge case also sets
    // 0x2000 = 8192 bytes per line, enough for 65536 pixels, so that it fails for its size and not
    // for its geometry.
    const Case cases[] = {
        {"empty", {}, PcxError::NotOneBitPcx},
        {"header cut short", good.left(100), PcxError::NotOneBitPcx},
        {"not a PCX", patched(0, {0x0B}), PcxError::NotOneBitPcx},
        {"8 bits per pixel", patched(3, {8}), PcxError::NotOneBitPcx},
        {"three planes", patched(65, {3}), PcxError::NotOneBitPcx},
        {"x max below x min", patched(4, {25, 0}), PcxError::BadGeometry},
        {"y max below y min", patched(6, {5, 0}), PcxError::BadGeometry},
        {"lines shorter than the width", patched(66, {2, 0}), PcxError::BadGeometry},
        {"huge size", patched(8, {0xFF, 0xFF, 0xFF, 0xFF}).replace(66, 2, QByteArray("\x00\x20", 2)),
         PcxError::TooLarge},
        {"data cut short", good.left(good.size() - 1), PcxError::Truncated},
        {"no data", good.left(128), PcxError::Truncated},
        {"run count without its byte", good.left(128) + QByteArray("\xC3", 1), PcxError::Truncated},
    };
    for (const auto& c : cases) {
        // Starts as None, so a refusal that reports no reason fails the comparison.
        PcxError error = PcxError::None;
        EXPECT_FALSE(DecodePcx(c.file, &error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

using PcxFiles = ImageFixture;

TEST_F(PcxFiles, BmpToPcxAndBackKeepTheBlackPixels) {
    // A width of 37 leaves three unused bits in the fifth byte, and BMP pads the row to 8 bytes,
    // so padding taken for pixels would show up.
    const MonoImage image = checkerWithStripe(37, 11);
    ASSERT_TRUE(WriteBmp1(path("in.bmp"), image));
    ASSERT_TRUE(BmpToPcx(path("in.bmp"), path("out.pcx")));
    ASSERT_TRUE(PcxToBmp(path("out.pcx"), path("back.bmp")));
    EXPECT_EQ(takeBoxText(), "");
    const QImage back(path("back.bmp"));
    ASSERT_EQ(back.size(), QSize(37, 11));
    EXPECT_EQ(back.depth(), 1);
    EXPECT_EQ(expectedGray(MonoFromBlackPixels(back)), expectedGray(image));
}

TEST_F(PcxFiles, BmpToPcxRefusesOtherDepthsAndWritesNothing) {
    QImage colour(8, 8, QImage::Format_RGB32);
    // Every pixel is black, so the picture is refused for its depth and not for its colours.
    colour.fill(Qt::black);
    ASSERT_TRUE(colour.save(path("colour.bmp")));
    EXPECT_FALSE(BmpToPcx(path("colour.bmp"), path("out.pcx")));
    EXPECT_EQ(takeBoxText(), "仅支持位深度为1的BMP图像");
    EXPECT_FALSE(QFile::exists(path("out.pcx")));

    QFile junk(path("junk.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // Begins with the BMP mark but has no valid header, which leads to the general conversion
    // error instead of the depth message.
    junk.write("BM not really");
    junk.close();
    EXPECT_FALSE(BmpToPcx(path("junk.bmp"), path("out.pcx")));
    EXPECT_EQ(takeBoxText(), "conversion failed");
    EXPECT_FALSE(QFile::exists(path("out.pcx")));
}

TEST_F(PcxFiles, PcxToBmpRefusesDamagedFilesAndLeavesTheBitmapAlone) {
    QByteArray damaged = EncodePcx(checkerWithStripe(16, 16));
    // The header stays whole, so the file passes the header checks and fails only when the line
    // data runs out.
    damaged.chop(3);
    QFile file(path("bad.pcx"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    // Closing writes out the buffered bytes before the conversion opens the file.
    file.close();
    EXPECT_FALSE(PcxToBmp(path("bad.pcx"), path("out.bmp")));
    EXPECT_EQ(takeBoxText(), "不支持的PCX格式");
    EXPECT_FALSE(QFile::exists(path("out.bmp")));

    EXPECT_FALSE(PcxToBmp(path("missing.pcx"), path("out.bmp")));
    EXPECT_EQ(takeBoxText(), "file missing");
}

TEST_F(PcxFiles, ImageMagickReadsOurBmpAndPcxAsTheSamePixels) {
    const MonoImage image = checkerWithStripe(45, 13);
    ASSERT_TRUE(WriteBmp1(path("ours.bmp"), image));
    QFile pcx(path("ours.pcx"));
    ASSERT_TRUE(pcx.open(QIODevice::WriteOnly));
    pcx.write(EncodePcx(image));
    pcx.close();
    for (const QString name : {"ours.bmp", "ours.pcx"}) {
        const auto gray = MagickGray(path(name));
        // No result means that the tool is not there, and the test is then skipped instead of
        // failed.
        if (!gray)
            GTEST_SKIP() << "ImageMagick's convert is not installed";
        EXPECT_EQ(*gray, expectedGray(image)) << name.toStdString();
    }
}

} // namespace
