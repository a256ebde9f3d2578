// The PCX reader: any bytes as the file the user picks. What it accepts must
// survive our writer and read back unchanged.
#include "Bmp1.h"
#include "Pcx.h"

#include <cstdlib>
#include <cstring>

namespace {

bool sameImage(const MonoImage& a, const MonoImage& b) {
    // The line length is compared too, since the loop below reads that many bytes from the rows of
    // both images.
    if (a.width() != b.width() || a.height() != b.height() || a.bytesPerLine() != b.bytesPerLine())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), static_cast<std::size_t>(a.bytesPerLine())) != 0)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    PcxError error = PcxError::None;
    const std::optional<MonoImage> image = DecodePcx(file, &error);
    if (!image) {
        if (error == PcxError::None)
            std::abort();
        return 0;
    }
    if (error != PcxError::None || image->isNull())
        std::abort();
    // The encoder's output must be accepted by the decoder, so a null result here fails just as a
    // changed pixel does.
    const std::optional<MonoImage> again = DecodePcx(EncodePcx(*image));
    if (!again || !sameImage(*image, *again))
        std::abort();
    const QByteArray bmp = EncodeBmp1(*image);
    // BMP rows are padded to 32 bits: a width of 33 gives (33 + 31) / 32 * 4 = 8 bytes. The 62
    // bytes before them are the 14-byte file header, the 40-byte info header and two 4-byte
    // palette entries.
    const qsizetype stride = (image->width() + 31) / 32 * 4;
    if (bmp.size() != 62 + stride * image->height())
        std::abort();
    return 0;
}
