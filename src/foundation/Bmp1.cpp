/*
 * Converts between MonoImage, where a 1 bit is black, and the bytes of a 1-bit BMP file. Encoding
 * fills a zeroed buffer with the headers and palette and then copies the rows inverted and in
 * reverse order. Decoding checks every header value it relies on before it touches a row, then
 * uses the palette to decide which bit value is black. Both directions leave the padding bits at
 * 0, as MonoImage requires.
 */
#include "Bmp1.h"

#include "FileReplace.h"

#include <QFile>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPaletteSize = 8;
constexpr int kPixelsPerMetre = 7874; // 200 dpi, the printers' common resolution

void putLe16(QByteArray& out, int offset, std::uint32_t value) {
    out[offset] = static_cast<char>(value & 0xFF);
    out[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void putLe32(QByteArray& out, int offset, std::uint32_t value) {
    putLe16(out, offset, value & 0xFFFF);
    putLe16(out, offset + 2, value >> 16);
}

constexpr qint64 kMaxSide = 65535;
constexpr qint64 kMaxDotBytes = 64 * 1024 * 1024;

// Reads from the highest byte down, so the bytes 3E 00 00 00 give 62. The caller must have checked
// that offset + bytes lies inside the data.
std::uint32_t le(const QByteArray& in, qint64 offset, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(in[offset + i]);
    return value;
}

// The gray of a palette entry (blue, green, red, reserved) as the rest of the
// program weighs it; below half brightness is black.
bool darkEntry(const QByteArray& in, qint64 offset) {
    const int blue = static_cast<std::uint8_t>(in[offset]);
    const int green = static_cast<std::uint8_t>(in[offset + 1]);
    const int red = static_cast<std::uint8_t>(in[offset + 2]);
    // The weights add up to 32, so white gives 255. Pure green gives 255 * 16 / 32 = 127 and still
    // counts as black.
    return (red * 11 + green * 16 + blue * 5) / 32 < 128;
}

} // namespace

// If either side is zero or negative, both become 0 and the image is null. The initialisers use
// members set before them, so the declaration order width_, height_, bytesPerLine_, bits_ must
// stay.
MonoImage::MonoImage(int width, int height)
    : width_(width > 0 && height > 0 ? width : 0), height_(width > 0 && height > 0 ? height : 0),
      bytesPerLine_(bytesPerLineFor(width_)), bits_(static_cast<std::size_t>(bytesPerLine_) * height_, 0) {}

void MonoImage::clearPadding() {
    const int used = width_ & 7;
    if (used == 0)
        return;
    // For a width of 10, two bits of the last byte are used and the mask is 0xC0.
    const auto mask = static_cast<std::uint8_t>(0xFFu << (8 - used));
    for (int y = 0; y < height_; ++y)
        row(y)[bytesPerLine_ - 1] &= mask;
}

QByteArray EncodeBmp1(const MonoImage& image) {
    // Rounds up to a multiple of 4: a width of 100 needs 13 bytes and takes 16 in the file.
    const int stride = (image.bytesPerLine() + 3) & ~3;
    const int dataOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;
    const qsizetype imageSize = static_cast<qsizetype>(stride) * image.height();
    // The zero fill also supplies the fields not written below, such as the compression (0, none),
    // and the bytes that pad each row.
    QByteArray out(dataOffset + imageSize, '\0');
    out[0] = 'B';
    out[1] = 'M';
    putLe32(out, 2, static_cast<std::uint32_t>(out.size()));
    putLe32(out, 10, dataOffset);
    putLe32(out, 14, kInfoHeaderSize);
    putLe32(out, 18, static_cast<std::uint32_t>(image.width()));
    putLe32(out, 22, static_cast<std::uint32_t>(image.height())); // positive: bottom-up
    putLe16(out, 26, 1);                                          // planes
    putLe16(out, 28, 1);                                          // bits per pixel
    putLe32(out, 34, static_cast<std::uint32_t>(imageSize));
    putLe32(out, 38, kPixelsPerMetre);
    putLe32(out, 42, kPixelsPerMetre);
    putLe32(out, 46, 2); // colours used
    // Palette: entry 0 black (already zero), entry 1 white.
    putLe32(out, kFileHeaderSize + kInfoHeaderSize + 4, 0x00FFFFFF);
    // A black pixel is a 1 bit in the image and palette entry 0 in the file.
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* source = image.row(y);
        // Image row 0 goes last: with a height of 3 it lands in file row 2.
        char* target = out.data() + dataOffset + static_cast<qsizetype>(image.height() - 1 - y) * stride;
        for (int i = 0; i < image.bytesPerLine(); ++i)
            target[i] = static_cast<char>(~source[i]);
        const int used = image.width() & 7;
        if (used != 0) // padding bits stay 0 in the file, too
            target[image.bytesPerLine() - 1] &= static_cast<char>(0xFFu << (8 - used));
    }
    return out;
}

bool WriteBmp1(const QString& path, const MonoImage& image) {
    return platform::ReplaceFileContents(path, EncodeBmp1(image));
}

std::optional<MonoImage> DecodeBmp1(const QByteArray& file) {
    const qint64 size = file.size();
    // This length covers the fixed offsets read below, the last of them ending at byte 50.
    if (size < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    const qint64 infoSize = le(file, 14, 4);
    const auto width = static_cast<std::int32_t>(le(file, 18, 4));
    const auto rawHeight = static_cast<std::int32_t>(le(file, 22, 4));
    const std::uint32_t planes = le(file, 26, 2);
    const std::uint32_t bits = le(file, 28, 2);
    const std::uint32_t compression = le(file, 30, 4);
    const std::uint32_t coloursUsed = le(file, 46, 4);
    // A longer information header is accepted because the palette is located through infoSize. In
    // the BMP format, 0 colours used means the full palette, which is two entries at 1 bit per
    // pixel.
    if (infoSize < kInfoHeaderSize || planes != 1 || bits != 1 || compression != 0 ||
        (coloursUsed != 0 && coloursUsed != 2))
        return std::nullopt;
    const bool topDown = rawHeight < 0;
    // Widened before the sign change, since the lowest 32-bit value has no positive counterpart in
    // 32 bits.
    const qint64 height = topDown ? -static_cast<qint64>(rawHeight) : rawHeight;
    // The side limits come first, so the size calculation after them works only with small
    // numbers.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        MonoImage::bytesPerLineFor(width) * height > kMaxDotBytes)
        return std::nullopt;
    const qint64 palette = kFileHeaderSize + infoSize;
    const qint64 dataOffset = le(file, 10, 4);
    const qint64 stride = (static_cast<qint64>(width) + 31) / 32 * 4;
    // The pixel data must start after the palette and hold all rows, including their padding; the
    // row loop relies on this and does no further checks.
    if (palette + kPaletteSize > size || dataOffset < palette + kPaletteSize ||
        dataOffset > size - stride * height)
        return std::nullopt;

    const bool zeroIsBlack = darkEntry(file, palette);
    const bool oneIsBlack = darkEntry(file, palette + 4);
    MonoImage image(width, static_cast<int>(height));
    for (int y = 0; y < image.height(); ++y) {
        const qint64 fileRow = topDown ? y : height - 1 - y;
        const auto* source =
            reinterpret_cast<const std::uint8_t*>(file.constData() + dataOffset + fileRow * stride);
        std::uint8_t* target = image.row(y);
        for (int i = 0; i < image.bytesPerLine(); ++i) {
            const std::uint8_t ones = source[i];
            // Each palette entry adds its own pixels: two dark entries make the whole row black,
            // two light ones leave it white.
            target[i] = static_cast<std::uint8_t>((oneIsBlack ? ones : 0) | (zeroIsBlack ? ~ones : 0));
        }
    }
    // Inverting the source bits can set padding bits, so they are cleared once all rows are in.
    image.clearPadding();
    return image;
}

std::optional<MonoImage> ReadBmp1(const QString& path) {
    QFile file(path);
    // The size is tested before reading, so a file above 128 MiB is never loaded into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 2 * kMaxDotBytes)
        return std::nullopt;
    return DecodeBmp1(file.readAll());
}
