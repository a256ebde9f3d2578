#include "Bmp1.h"

#include "FileReplace.h"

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

} // namespace

MonoImage::MonoImage(int width, int height)
    : width_(width > 0 && height > 0 ? width : 0), height_(width > 0 && height > 0 ? height : 0),
      bytesPerLine_(bytesPerLineFor(width_)), bits_(static_cast<std::size_t>(bytesPerLine_) * height_, 0) {}

void MonoImage::clearPadding() {
    const int used = width_ & 7;
    if (used == 0)
        return;
    const auto mask = static_cast<std::uint8_t>(0xFFu << (8 - used));
    for (int y = 0; y < height_; ++y)
        row(y)[bytesPerLine_ - 1] &= mask;
}

QByteArray EncodeBmp1(const MonoImage& image) {
    const int stride = (image.bytesPerLine() + 3) & ~3;
    const int dataOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;
    const qsizetype imageSize = static_cast<qsizetype>(stride) * image.height();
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
