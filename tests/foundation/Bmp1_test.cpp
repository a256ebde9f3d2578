// The 1-bit BMP reader the raster downloads use: our own files, files whose
// palette has white first, top-down files and files of other writers read
// as the same dots; anything else is refused.
#include "Bmp1.h"
#include "ImageConvert.h"
#include "ImageFixture.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// The size is checked first because a's row length is used for both images. Whole bytes are
// compared, so the unused bits at the end of a row count too: padding copied from a file into a
// row would fail here.
bool sameDots(const MonoImage& a, const MonoImage& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), static_cast<std::size_t>(a.bytesPerLine())) != 0)
            return false;
    return true;
}

// Writes the value low byte first, as BMP header fields are stored: 65536 becomes 00 00 01 00. The
// four bytes from offset on must already exist.
void put32(QByteArray& bmp, int offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bmp[offset + i] = static_cast<char>(value >> (8 * i));
}

// The same dots written with white as entry 0 (every data bit inverted).
QByteArray whiteFirst(const MonoImage& image) {
    QByteArray bmp = EncodeBmp1(image);
    // The palette entries sit at 54 and 58, behind the 14-byte file header and the 40-byte info
    // header, and the dots start at 62. Swapping the colours and inverting the bits cancel out, so
    // the picture stays the same.
    put32(bmp, 54, 0x00FFFFFF);
    put32(bmp, 58, 0);
    for (qsizetype i = 62; i < bmp.size(); ++i)
        bmp[i] = static_cast<char>(~bmp[i]);
    return bmp;
}

// The same dots stored top row first (negative height).
QByteArray topDown(const MonoImage& image) {
    QByteArray bmp = EncodeBmp1(image);
    // BMP rows are padded to a multiple of four bytes: a width of 21 gives 52 / 32 * 4 = 4.
    const int stride = (image.width() + 31) / 32 * 4;
    QByteArray rows;
    // The encoder stores the bottom row first, so walking back from the last stored row collects
    // them from the top down.
    for (int y = image.height() - 1; y >= 0; --y)
        rows += bmp.mid(62 + y * stride, stride);
    bmp.replace(62, rows.size(), rows);
    put32(bmp, 22, static_cast<std::uint32_t>(-image.height()));
    return bmp;
}

TEST(DecodeBmp1, ReadsTheSameDotsWhateverThePaletteOrderAndRowOrder) {
    const MonoImage image = checkerWithStripe(21, 5);
    QByteArray withPaddingSet = EncodeBmp1(image);
    // 21 dots fill two bytes and five bits of the third, which leaves the low three bits (0x07) of
    // byte 2 as padding.
    for (int y = 0; y < image.height(); ++y) // the file's padding bits say black
        withPaddingSet[62 + y * 4 + 2] = static_cast<char>(withPaddingSet[62 + y * 4 + 2] | 0x07);
    const struct {
        const char* what;
        QByteArray file;
    } cases[] = {
        {"ours: black first, bottom-up", EncodeBmp1(image)},
        {"white first", whiteFirst(image)},
        {"top-down", topDown(image)},
        {"padding bits set in the file", withPaddingSet},
    };
    for (const auto& c : cases) {
        const auto decoded = DecodeBmp1(c.file);
        ASSERT_TRUE(decoded) << c.what;
        EXPECT_TRUE(sameDots(*decoded, image)) << c.what;
    }
}

TEST(DecodeBmp1, AgreesWithTheImageReaderOnAnotherWritersFile) {
    QImage mono(37, 9, QImage::Format_Mono);
    // Neither shade is pure black or white, so the dots agree only if the reader and
    // ThresholdToMono sort both shades the same way.
    mono.setColorTable({qRgb(250, 250, 250), qRgb(30, 30, 90)}); // light first, dark second
    for (int y = 0; y < mono.height(); ++y)
        for (int x = 0; x < mono.width(); ++x)
            mono.setPixel(x, y, (x * y + x) % 5 == 0 ? 1 : 0);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    ASSERT_TRUE(mono.save(&file, "BMP"));
    const auto decoded = DecodeBmp1(file.data());
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(sameDots(*decoded, ThresholdToMono(mono)));
}

TEST(DecodeBmp1, RefusesWhatIsNotASoundOneBitBmp) {
    // 16 by 4 dots take four rows of 4 bytes, so the file has 62 + 16 = 78 bytes and losing one
    // cuts the last row short. A data offset of 60 falls inside the palette, and a header size of
    // 0x7FFFFFF0 plus 14 and 8 no longer fits a signed 32-bit number.
    const QByteArray good = EncodeBmp1(checkerWithStripe(16, 4));
    const struct {
        const char* what;
        std::function<void(QByteArray&)> spoil;
    } cases[] = {
        {"no signature", [](QByteArray& f) { f[0] = 'X'; }},
        {"eight bits", [](QByteArray& f) { f[28] = 8; }},
        {"two planes", [](QByteArray& f) { f[26] = 2; }},
        {"run-length coded", [](QByteArray& f) { f[30] = 1; }},
        {"one palette entry", [](QByteArray& f) { f[46] = 1; }},
        {"zero width", [](QByteArray& f) { put32(f, 18, 0); }},
        {"negative width", [](QByteArray& f) { put32(f, 18, static_cast<std::uint32_t>(-16)); }},
        {"zero height", [](QByteArray& f) { put32(f, 22, 0); }},
        {"wider than 65535", [](QByteArray& f) { put32(f, 18, 65536); }},
        {"rows missing", [](QByteArray& f) { f.chop(1); }},
        {"data before the palette ends", [](QByteArray& f) { put32(f, 10, 60); }},
        {"data offset past the end", [](QByteArray& f) { put32(f, 10, 0xFFFFFFF0u); }},
        {"header size past the end", [](QByteArray& f) { put32(f, 14, 0x7FFFFFF0u); }},
        {"header cut short", [](QByteArray& f) { f.truncate(40); }},
    };
    for (const auto& c : cases) {
        // Each case spoils a fresh copy, so a refusal can be traced to that one change.
        QByteArray file = good;
        c.spoil(file);
        EXPECT_FALSE(DecodeBmp1(file)) << c.what;
    }
    EXPECT_FALSE(ReadBmp1(QStringLiteral("/nonexistent/file.bmp")));
}

} // namespace
