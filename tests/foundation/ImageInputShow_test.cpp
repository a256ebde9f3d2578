// Pictures the user picks that were cut short or damaged inside their pixel
// data (a copy that stopped half-way, a card that failed): the conversion
// must refuse them instead of sending a half-grey picture to the printer.
#include "ImageConvert.h"
#include "ImageFixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A busy picture, so that the pixel data of every format is long and the
// cuts below fall inside it.
QImage noisyPicture() {
    QImage image(160, 120, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const int v = static_cast<int>((seed >> 16) & 0xFF);
            image.setPixel(x, y, qRgb(v, 255 - v, (v * 3) & 0xFF));
        }
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// The bytes with a stretch in the middle overwritten by a repeated pattern.
QByteArray damagedInTheMiddle(QByteArray bytes, const QByteArray& pattern) {
    const qsizetype from = bytes.size() / 2;
    for (qsizetype i = 0; i < 64 && from + i < bytes.size() - 16; ++i)
        bytes[from + i] = pattern[i % pattern.size()];
    return bytes;
}

// The JPEG with an application segment after its start marker that holds a
// small picture of its own, start and end marker included, as camera files do.
QByteArray withThumbnail(const QByteArray& jpeg) {
    const QByteArray thumbnail = QByteArray("Exif\0\0\xFF\xD8 thumbnail \xFF\xD9", 22);
    const int length = static_cast<int>(thumbnail.size()) + 2;
    return jpeg.left(2) + QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + thumbnail +
           jpeg.mid(2);
}

class DamagedPicture : public ImageFixture {
protected:
    QString write(const char* name, const QByteArray& bytes) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
};

TEST_F(DamagedPicture, CutOrDamagedPixelDataIsRefused) {
    const QImage picture = noisyPicture();
    const QByteArray jpeg = encoded(picture, "JPEG");
    const QByteArray camera = withThumbnail(jpeg);
    const QByteArray png = encoded(picture, "PNG");
    const QByteArray bmp = encoded(picture, "BMP");
    QFile gifFile(ZORV_TEST_DATA_DIR "/noise.gif"); // Qt writes no GIF: a noisy 64 x 48 one
    ASSERT_TRUE(gifFile.open(QIODevice::ReadOnly));
    const QByteArray gif = gifFile.readAll();
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"half.jpg", jpeg.left(jpeg.size() / 2)},
        {"no_end_marker.jpg", jpeg.left(jpeg.size() - 2)},
        {"half_camera.jpg", camera.left(camera.size() / 2)},
        {"half.png", png.left(png.size() / 2)},
        {"damaged.png", damagedInTheMiddle(png, "\xA5\x5A")},
        {"half.gif", gif.left(gif.size() / 2)},
        {"half.bmp", bmp.left(bmp.size() / 2)},
    };
    const Case whole[] = {{"whole.jpg", jpeg},
                          {"camera.jpg", camera},
                          {"whole.png", png},
                          {"whole.gif", gif},
                          {"whole.bmp", bmp}};
    for (const Case& c : whole) { // the checks refuse no complete picture
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(ConvertImageToMonoBmp(write(c.name, c.bytes), path("out.bmp"), 1.0f));
        EXPECT_EQ(takeBoxText(), "");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("out.bmp"));
        EXPECT_FALSE(ConvertImageToMonoBmp(write(c.name, c.bytes), path("out.bmp"), 1.0f));
        EXPECT_EQ(takeBoxText(), "conversion failed");
        EXPECT_FALSE(QFile::exists(path("out.bmp")));
    }
}

} // namespace
