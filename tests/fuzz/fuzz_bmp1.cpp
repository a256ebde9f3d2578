// The 1-bit BMP reader of the raster downloads: any bytes as the bitmap file.
// What it accepts has the size its header claims and survives our writer.
#include "Bmp1.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const std::optional<MonoImage> image = DecodeBmp1(file);
    if (!image)
        return 0;
    if (image->isNull() || image->width() > 65535 || image->height() > 65535)
        std::abort();
    const std::optional<MonoImage> again = DecodeBmp1(EncodeBmp1(*image));
    if (!again || again->width() != image->width() || again->height() != image->height())
        std::abort();
    for (int y = 0; y < image->height(); ++y)
        if (std::memcmp(image->row(y), again->row(y), static_cast<std::size_t>(image->bytesPerLine())) != 0)
            std::abort();
    return 0;
}
