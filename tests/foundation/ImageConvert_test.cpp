/*
 * Checks the path of a picture from its file to printable dots: scaling, the black or white
 * threshold, the written one-bit bitmap, the width check and the loader given to the port library.
 * Sources are painted or built byte by byte, saved in the fixture's folder and converted to
 * out.bmp, which is then read back. Failures are judged by the return value, the text of the box
 * and the absence of an output file. The box text is taken after a conversion so that it is
 * matched to the right call.
 */
#include "EscPosImages.h"
#include "ImageConvert.h"
#include "ImageFixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

TEST(ScaledImageSize, RoundsHalvesToEven) {
    struct Case {
        QSize size;
        float factor;
        QSize expected;
    };
    // A half goes to the even neighbour: 101 x 51 at 0.5 is 50.5 x 25.5 and becomes 50 x 26, and
    // 1.5 and 2.5 both become 2.
    const Case cases[] = {
        {{101, 51}, 0.5f, {50, 26}},    {{100, 80}, 1.0f, {100, 80}}, {{3, 5}, 0.5f, {2, 2}},
        {{400, 300}, 0.25f, {100, 75}}, {{10, 10}, 2.0f, {20, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaledImageSize(c.size, c.factor), c.expected) << c.size.width() << "x" << c.size.height();
}

TEST(ThresholdToMono, HalfBrightnessOverWhite) {
    struct Case {
        QColor colour;
        bool black;
    };
    // Transparent colours are laid over white first. Black with alpha 100 becomes 155, above half,
    // and stays white; with alpha 200 it becomes 55 and prints black. The limit lies between 127
    // and 128.
    const Case cases[] = {
        {QColor(127, 127, 127), true}, {QColor(128, 128, 128), false},    {QColor(0, 0, 0, 0), false},
        {QColor(0, 0, 0, 100), false}, {QColor(0, 0, 0, 200), true},      {QColor(255, 0, 0), true},
        {QColor(255, 255, 0), false},  {QColor(255, 255, 255, 0), false},
    };
    for (const auto& c : cases) {
        // Nine pixels need a second byte in the row. It holds pixel 8 in its top bit, and the
        // seven bits below are the padding checked here.
        QImage image(9, 1, QImage::Format_ARGB32);
        image.fill(c.colour);
        const MonoImage mono = ThresholdToMono(image);
        EXPECT_EQ(mono.black(8, 0), c.black) << c.colour.name(QColor::HexArgb).toStdString();
        EXPECT_EQ(mono.row(0)[1] & 0x7F, 0) << "padding stays white";
    }
}

TEST(GetNextFreeNvKey, FirstTwoDigitCodeNotListed) {
    using namespace std::string_literals;
    struct Case {
        std::string answer;
        const char* expected;
    };
    // The answer is a row of two-digit codes in no set order. A zero byte between codes is not
    // skipped, so the 01 behind it does not count as listed. That literal is in two parts because
    // \0 followed by 01 would be read as one octal escape, and the s suffix keeps the zero byte in
    // the string.
    const Case cases[] = {
        {"", "00"}, {"0001", "02"}, {"0100", "02"}, {"00\0"s + "01", "01"}, {"02AB", "00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNextFreeNvKey(BArr(c.answer.begin(), c.answer.end())), c.expected) << c.answer;
    // With all codes from 00 to 99 taken, the result is empty.
    BArr all;
    for (int i = 0; i < 100; ++i) {
        all.push_back(static_cast<std::uint8_t>('0' + i / 10));
        all.push_back(static_cast<std::uint8_t>('0' + i % 10));
    }
    EXPECT_EQ(GetNextFreeNvKey(all), "");
}

// A greyscale ramp with a transparent band, so every threshold rule shows.
QImage rampWithTransparentBand(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The grey runs from 0 in the first column to 255 in the last. The width must be at
            // least 2, or this divides by zero.
            const int gray = 255 * x / (width - 1);
            // The top third has alpha 0, so it has to come out white even where its grey is dark.
            image.setPixel(x, y, qRgba(gray, gray, gray, y < height / 3 ? 0 : 255));
        }
    return image;
}

QByteArray pngChunk(const char* type, const QByteArray& data) {
    QByteArray chunk;
    const auto size = static_cast<quint32>(data.size());
    for (int shift : {24, 16, 8, 0})
        chunk.append(static_cast<char>((size >> shift) & 0xFF));
    // The checksum covers the type and the data but not the length before them. The type must have
    // four characters.
    const QByteArray body = QByteArray(type, 4) + data;
    const auto crc = static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
    chunk.append(body);
    for (int shift : {24, 16, 8, 0})
        chunk.append(static_cast<char>((crc >> shift) & 0xFF));
    return chunk;
}

// A well-formed PNG header that claims the given size, with almost no data.
QByteArray pngClaiming(quint32 width, quint32 height) {
    QByteArray ihdr;
    // PNG stores its numbers with the highest byte first.
    for (quint32 v : {width, height})
        for (int shift : {24, 16, 8, 0})
            ihdr.append(static_cast<char>((v >> shift) & 0xFF));
    // The explicit length is needed because the bytes contain zeros, at which a plain literal
    // would end.
    ihdr.append(QByteArray("\x01\x00\x00\x00\x00", 5)); // 1-bit grey
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) +
           pngChunk("IDAT", QByteArray::fromHex("789c030000000001")) + pngChunk("IEND", {});
}

class ConvertImage : public ImageFixture {
protected:
    QString save(const QImage& image, const QString& name, const char* format) {
        EXPECT_TRUE(image.save(path(name), format)) << name.toStdString();
        return path(name);
    }
    QString writeBytes(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The file is closed on return, so the converter sees all the bytes.
        return path(name);
    }
    // The bitmap is loaded anew on each call, so it shows the result of the latest conversion.
    QImage out() const { return QImage(path("out.bmp")); }
};

TEST_F(ConvertImage, ScalesAndWritesAOneBitBitmap) {
    const QString source = save(rampWithTransparentBand(101, 51), "in.png", "PNG");
    ASSERT_TRUE(ConvertImageToMonoBmp(source, path("out.bmp"), 0.5f));
    EXPECT_EQ(takeBoxText(), "");
    EXPECT_EQ(out().size(), QSize(50, 26));
    EXPECT_EQ(out().depth(), 1);
}

TEST_F(ConvertImage, ImageMagickSeesTheSourceThreshold) {
    const QImage ramp = rampWithTransparentBand(53, 9);
    ASSERT_TRUE(ConvertImageToMonoBmp(save(ramp, "in.png", "PNG"), path("out.bmp"), 1.0f));
    // A second decoder reads the output, so a mistake shared by this program's writer and reader
    // would still show. At factor 1.0 the dots must equal the threshold of the source itself.
    const auto gray = MagickGray(path("out.bmp"));
    if (!gray)
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    EXPECT_EQ(*gray, expectedGray(ThresholdToMono(ramp)));
}

TEST_F(ConvertImage, EveryKindAndAnyLetterCaseOfItsExtension) {
    QImage dark(12, 7, QImage::Format_RGB32);
    // A grey of 20 is far below the limit, so the small changes JPEG makes cannot turn a pixel
    // white.
    dark.fill(QColor(20, 20, 20));
    const QString files[] = {
        save(dark, "a.bmp", "BMP"), save(dark, "b.jpg", "JPEG"),      save(dark, "c.JPEG", "JPEG"),
        save(dark, "d.Png", "PNG"), save(dark, "camera.JPG", "JPEG"),
    };
    for (const QString& file : files) {
        ASSERT_TRUE(ConvertImageToMonoBmp(file, path("out.bmp"), 1.0f)) << file.toStdString();
        EXPECT_EQ(out().size(), QSize(12, 7));
        // A grey value of zero is black, so every one of the 12 x 7 pixels must be zero.
        EXPECT_EQ(expectedGray(MonoFromBlackPixels(out())), QByteArray(12 * 7, '\0')) << file.toStdString();
    }
    EXPECT_EQ(takeBoxText(), "");
}

TEST_F(ConvertImage, GifGivesItsFirstFrame) {
    ASSERT_TRUE(ConvertImageToMonoBmp(ZORV_TEST_DATA_DIR "/two_frames.gif", path("out.bmp"), 1.0f));
    EXPECT_EQ(expectedGray(MonoFromBlackPixels(out())), QByteArray(8 * 6, '\0')); // frame 0 is black
}

TEST_F(ConvertImage, BadInputFailsWithAnErrorBox) {
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QByteArray png, jpeg;
    QBuffer pngBuffer(&png), jpegBuffer(&jpeg);
    small.save(&pngBuffer, "PNG");
    small.save(&jpegBuffer, "JPEG");
    QByteArray corruptPng = png;
    // The signature, the chunk length and the chunk type take 16 bytes, so the width and height
    // start here.
    corruptPng.replace(16, 8, "garbage!"); // the size in the header, under a now wrong CRC
    QByteArray corruptGif("GIF89a\xff\xff\xff\xff", 10);
    struct Case {
        QString name;
        QByteArray bytes;
        float factor;
        const char* box;
    };
    // The last two hold a good PNG, so they show that the file's extension decides whether it is
    // read. For too_small.png, 40 x 0.001 is 0.04 and rounds to a width of zero.
    const Case cases[] = {
        {"corrupt.png", corruptPng, 1.0f, "conversion failed"},
        {"truncated.png", png.left(40), 1.0f, "conversion failed"},
        {"header_only.jpg", jpeg.left(20), 1.0f, "conversion failed"},
        {"corrupt.gif", corruptGif, 1.0f, "conversion failed"},
        {"empty.bmp", {}, 1.0f, "conversion failed"},
        {"zero.bmp", EncodeBmp1(MonoImage(0, 0)), 1.0f, "conversion failed"},
        {"too_small.png", png, 0.001f, "conversion failed"}, // scales to nothing
        {"picture.tif", png, 1.0f, "conversion failed"},
        {"noextension", png, 1.0f, "conversion failed"},
    };
    for (const auto& c : cases) {
        // Any output of an earlier case must go first, or the check that a failure leaves no file
        // would say nothing.
        QFile::remove(path("out.bmp"));
        const QString file = writeBytes(c.name, c.bytes);
        EXPECT_FALSE(ConvertImageToMonoBmp(file, path("out.bmp"), c.factor)) << c.name.toStdString();
        EXPECT_EQ(takeBoxText(), c.box) << c.name.toStdString();
        EXPECT_FALSE(QFile::exists(path("out.bmp"))) << c.name.toStdString();
    }
    EXPECT_FALSE(ConvertImageToMonoBmp(path("missing.png"), path("out.bmp"), 1.0f));
    EXPECT_EQ(takeBoxText(), "file missing");
}

// The header is read first: a picture too large for the bounds, or a file
// that is no picture, is refused before its data is read or decoded. The
// large files are sparse: they cost no disk.
TEST_F(ConvertImage, PicturesBeyondTheBoundsAreRefusedBeforeTheyAreDecoded) {
    const QString tooLarge = QStringLiteral(
        "The picture %1 is too large to convert: the program converts pictures of at most 256 MB.");
    QByteArray small;
    QBuffer buffer(&small);
    ASSERT_TRUE(rampWithTransparentBand(8, 8).save(&buffer, "PNG"));
    struct Case {
        QString name;
        QByteArray bytes;
        qint64 size; // the file is made this long, zeros after the bytes
        bool tooLarge;
    };
    // Being a picture is checked before the size limit: 3 GB without a usable header give the
    // general failure, while a real picture one byte over the file limit gets the text about size.
    // The first case is a small file, refused for the pixels its header claims.
    const Case cases[] = {
        {"huge.png", pngClaiming(30000, 30000), 0, true},             // 3.4 GB of pixels
        {"long_tail.png", small, kMaxPictureFileBytes + 1, true},     // a small picture in a huge file
        {"no_picture.png", {}, qint64{3} << 30, false},               // 3 GB of zeros
        {"no_picture.bmp", QByteArray("BM"), qint64{3} << 30, false}, // a bitmap's mark, no header
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString file = writeBytes(c.name, c.bytes);
        if (c.size > 0) {
            // This only lengthens the file; the bytes written before stay at its start.
            ASSERT_TRUE(QFile::resize(file, c.size));
        }
        EXPECT_FALSE(ConvertImageToMonoBmp(file, path("out.bmp"), 1.0f));
        EXPECT_EQ(takeBoxText(), c.tooLarge ? tooLarge.arg(file) : QStringLiteral("conversion failed"));
        // Each file goes before the next one is made, so the large ones do not pile up.
        QFile::remove(file);
    }
    // The picture refused above as long_tail.png converts here, so it was the length of the file
    // that caused the refusal.
    EXPECT_TRUE(ConvertImageToMonoBmp(writeBytes("small.png", small), path("out.bmp"), 1.0f))
        << "the same picture in a file of its own size";
}

TEST_F(ConvertImage, WidthCheck) {
    struct Case {
        int width;
        bool accepted;
        const char* box;
    };
    // The limit of 864 dots is itself allowed.
    const Case cases[] = {{864, true, ""}, {865, false, "image too wide"}, {30000, false, "image too wide"}};
    for (const auto& c : cases) {
        QImage wide(c.width, 1, QImage::Format_RGB32);
        wide.fill(Qt::white);
        // The conversion has no width limit of this kind, so even 30000 dots succeed here and only
        // the check after it refuses them.
        ASSERT_TRUE(ConvertImageToMonoBmp(save(wide, "wide.png", "PNG"), path("out.bmp"), 1.0f)) << c.width;
        EXPECT_EQ(CheckImageWidth(path("out.bmp"), 864), c.accepted) << c.width;
        EXPECT_EQ(takeBoxText(), c.box) << c.width;
    }
    EXPECT_FALSE(CheckImageWidth(path("missing.bmp"), 864));
    EXPECT_EQ(takeBoxText(), "file missing");
    // A file that exists but is no bitmap gets a different text from a missing one.
    EXPECT_FALSE(CheckImageWidth(writeBytes("junk.bmp", "not a bitmap"), 864));
    EXPECT_EQ(takeBoxText(), "conversion failed");
}

} // namespace

namespace {

class PortImageLoader : public ImageFixture {
protected:
    void TearDown() override {
        // The loader is kept for the whole process. It is removed even after a failed assertion,
        // so the next test starts without one.
        platform::SetMonoImageLoader(nullptr);
        ImageFixture::TearDown();
    }
};

TEST_F(PortImageLoader, GivesThePortLibraryTheThresholdDots) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    // Grey 100 is below half brightness and counts as black, so the dots show that the loader
    // applies the threshold and does not look for pure black.
    image.setPixel(2, 1, qRgb(100, 100, 100));
    ASSERT_TRUE(image.save(path("dots.png")));

    EXPECT_FALSE(platform::LoadMonoImage(path("dots.png"))) << "no reader before it is installed";
    InstallPortImageLoader();
    const auto dots = platform::LoadMonoImage(path("dots.png"));
    ASSERT_TRUE(dots);
    EXPECT_EQ(dots->width, 3);
    EXPECT_EQ(dots->height, 2);
    // The dots lie row by row, one byte each, with 1 for black and no padding. Pixel (2, 1) is
    // therefore at 1 x 3 + 2 = 5.
    EXPECT_EQ(dots->dots, (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(platform::LoadMonoImage(path("missing.png")));
}

} // namespace
