#pragma once
// Black-and-white raster images as the printers store them, and our own
// writer of 1-bit BMP files (black is palette entry 0, rows bottom-up, each
// row padded to 4 bytes).
#include "Bytes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Rows top to bottom, (width + 7) / 8 bytes each; bit 7 of a row's first byte
// is the leftmost pixel; a 1 bit is black; the padding bits stay 0.
class MonoImage {
public:
    MonoImage() = default;
    MonoImage(int width, int height); // all white

    int width() const { return width_; }
    int height() const { return height_; }
    int bytesPerLine() const { return bytesPerLine_; }
    bool isNull() const { return width_ <= 0 || height_ <= 0; }

    bool black(int x, int y) const { return (row(y)[x >> 3] >> (7 - (x & 7))) & 1u; }
    void setBlack(int x, int y) { row(y)[x >> 3] |= static_cast<std::uint8_t>(0x80u >> (x & 7)); }

    std::uint8_t* row(int y) { return bits_.data() + static_cast<std::size_t>(y) * bytesPerLine_; }
    const std::uint8_t* row(int y) const {
        return bits_.data() + static_cast<std::size_t>(y) * bytesPerLine_;
    }
    // Clears the bits after the last pixel of every row.
    void clearPadding();

    static int bytesPerLineFor(int width) { return (width + 7) / 8; }

private:
    int width_ = 0;
    int height_ = 0;
    int bytesPerLine_ = 0;
    BArr bits_;
};

// The whole BMP file: 14-byte file header, 40-byte information header, two
// palette entries (black, white), then the rows bottom-up.
QByteArray EncodeBmp1(const MonoImage& image);

// Writes the file through a temporary file; false when it cannot be written.
bool WriteBmp1(const QString& path, const MonoImage& image);

// Reads an uncompressed 1-bit BMP, bottom-up or top-down, whatever the order
// of its two palette entries: a pixel is black when its palette colour is
// darker than half brightness. nullopt for any other file, a palette of
// another size, a size beyond 65535 dots a side or 64 MiB of dots, or rows
// missing from the data.
std::optional<MonoImage> DecodeBmp1(const QByteArray& file);
// The same for a file; nullopt when it cannot be read.
std::optional<MonoImage> ReadBmp1(const QString& path);
