/*
 * Converts between 1-bit images and PCX files, in memory and on disk. EncodePcx writes the header
 * and codes each row with PcxEncodeLine; DecodePcx checks the header, then lets decodeLine unpack
 * row after row, each starting where the last one ended. BmpToPcx and PcxToBmp wrap these with
 * file access and report failures in a message box.
 */
#include "Pcx.h"

#include "FileReplace.h"
#include "FormHelpers.h"
#include "Global.h"
#include "ImageConvert.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

namespace {

constexpr std::uint8_t kRunFlag = 0xC0;
constexpr int kMaxRun = 63;
// Bigger than any label a printer takes, small enough to hold in memory.
constexpr qsizetype kMaxImageBytes = 64 * 1024 * 1024;

const QString kUnsupportedPcx = QStringLiteral("不支持的PCX格式");
const QString kOnlyOneBitBmp = QStringLiteral("仅支持位深度为1的BMP图像");

int le16(const QByteArray& bytes, int offset) {
    // Without the unsigned casts a byte from 0x80 up could be negative and spoil the sum. The
    // bytes 3F 01 give 319.
    return static_cast<std::uint8_t>(bytes[offset]) | (static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
}

void putLe16(QByteArray& out, int offset, int value) {
    out[offset] = static_cast<char>(value & 0xFF);
    out[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

QByteArray pcxHeader(const MonoImage& image) {
    QByteArray header(kPcxHeaderSize, '\0');
    header[0] = 0x0A; // manufacturer
    header[1] = 5;    // version
    header[2] = 1;    // run-length coding
    header[3] = 1;    // bits per pixel and plane
    // The corner fields hold the last pixel, not the size: width 320 is stored as 319. The first
    // corner, at 4 and 6, stays zero, and DecodePcx adds the 1 back.
    putLe16(header, 8, image.width() - 1);
    putLe16(header, 10, image.height() - 1);
    // These two hold the image size in pixels, not a resolution: the printers read them so.
    putLe16(header, 12, image.width());
    putLe16(header, 14, image.height());
    header[65] = 1; // planes
    putLe16(header, 66, image.bytesPerLine());
    return header;
}

// Decodes one line of lineBytes into target (which holds at least keep bytes);
// runs going past the end of the line are dropped. Returns the position after
// the line, or -1 when the data ends first.
qsizetype decodeLine(const QByteArray& file, qsizetype pos, int lineBytes, std::uint8_t* target, int keep) {
    int filled = 0;
    while (filled < lineBytes) {
        if (pos >= file.size())
            return -1;
        auto value = static_cast<std::uint8_t>(file[pos++]);
        int count = 1;
        if ((value & kRunFlag) == kRunFlag) {
            // The low six bits are the count. A count of 0 uses up two bytes and writes nothing,
            // so the loop still moves on through the file.
            count = value & 0x3F;
            if (pos >= file.size())
                return -1;
            value = static_cast<std::uint8_t>(file[pos++]);
        }
        // The line may be longer than the image row: filled counts the coded bytes, while keep
        // stops writes past the end of target.
        for (int i = 0; i < count && filled < lineBytes; ++i, ++filled)
            if (filled < keep)
                target[filled] = value;
    }
    return pos;
}

} // namespace

BArr PcxEncodeLine(std::span<const std::uint8_t> line) {
    BArr out;
    out.reserve(line.size() + line.size() / 4 + 2);
    std::size_t i = 0;
    while (i < line.size()) {
        const std::uint8_t value = line[i];
        if (i + 1 < line.size() && line[i + 1] == value) {
            std::size_t count = 1;
            // The count must fit in six bits, so longer runs are split: 100 equal bytes become FF,
            // value, E5, value, which is 63 and 37.
            while (i + count < line.size() && line[i + count] == value && count < kMaxRun)
                ++count;
            out.push_back(static_cast<std::uint8_t>(kRunFlag | count));
            out.push_back(value);
            i += count;
        } else {
            // A reader would take such a byte for a run count, so it goes out as a run of one: C0
            // becomes C1 C0.
            if ((value & kRunFlag) == kRunFlag)
                out.push_back(kRunFlag | 1);
            out.push_back(value);
            ++i;
        }
    }
    return out;
}

QByteArray EncodePcx(const MonoImage& image) {
    QByteArray out = pcxHeader(image);
    for (int y = 0; y < image.height(); ++y) {
        const BArr coded = PcxEncodeLine({image.row(y), static_cast<std::size_t>(image.bytesPerLine())});
        out.append(reinterpret_cast<const char*>(coded.data()), static_cast<qsizetype>(coded.size()));
    }
    return out;
}

// Gives an image only when all rows could be decoded; bytes after the last row are ignored. When
// error is given it is set in every case, to None on success.
std::optional<MonoImage> DecodePcx(const QByteArray& file, PcxError* error) {
    auto fail = [error](PcxError why) {
        if (error)
            *error = why;
        return std::optional<MonoImage>{};
    };
    if (error)
        *error = PcxError::None;
    // The size test must come first, as the other tests and the le16 calls read fixed places in
    // the header.
    if (file.size() < kPcxHeaderSize || file[0] != 0x0A || file[1] != 5 || file[2] != 1 || file[3] != 1 ||
        file[65] != 1)
        return fail(PcxError::NotOneBitPcx);
    // The size comes from the corners alone; the pixel sizes that pcxHeader puts at 12 and 14 are
    // not read.
    const int xMin = le16(file, 4), yMin = le16(file, 6), xMax = le16(file, 8), yMax = le16(file, 10);
    if (xMax < xMin || yMax < yMin)
        return fail(PcxError::BadGeometry);
    const int width = xMax - xMin + 1, height = yMax - yMin + 1;
    const int lineBytes = le16(file, 66);
    // A line shorter than the row would leave the row's last bytes unfilled.
    if (lineBytes < MonoImage::bytesPerLineFor(width))
        return fail(PcxError::BadGeometry);
    // This runs before the image is allocated. The product is taken in qsizetype because 65535
    // bytes times 65536 lines exceeds a 32-bit int.
    if (static_cast<qsizetype>(lineBytes) * height > kMaxImageBytes)
        return fail(PcxError::TooLarge);
    MonoImage image(width, height);
    qsizetype pos = kPcxHeaderSize;
    for (int y = 0; y < height; ++y) {
        pos = decodeLine(file, pos, lineBytes, image.row(y), image.bytesPerLine());
        if (pos < 0)
            return fail(PcxError::Truncated);
    }
    image.clearPadding();
    return image;
}

bool BmpToPcx(const QString& bmpPath, const QString& pcxPath) {
    QImageReader reader(bmpPath);
    QImage bitmap;
    if (!reader.read(&bitmap)) {
        ShowErrorBox(gE_IC);
        return false;
    }
    // Images of greater depth are refused, not reduced to black and white.
    if (bitmap.depth() != 1) {
        ShowErrorBox(kOnlyOneBitBmp);
        return false;
    }
    if (!platform::ReplaceFileContents(pcxPath, EncodePcx(MonoFromBlackPixels(bitmap)))) {
        ShowErrorBox(gE_IC);
        return false;
    }
    return true;
}

bool PcxToBmp(const QString& pcxPath, const QString& bmpPath) {
    QFile file(pcxPath);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowErrorBox(gErr_FileNotExist);
        return false;
    }
    // Run-length coding at worst doubles the data: anything longer is not ours.
    if (file.size() > kPcxHeaderSize + 2 * kMaxImageBytes) {
        ShowErrorBox(kUnsupportedPcx);
        return false;
    }
    // The reason for a refusal is not asked for, so all of them lead to the same message.
    const std::optional<MonoImage> image = DecodePcx(file.readAll());
    if (!image) {
        ShowErrorBox(kUnsupportedPcx);
        return false;
    }
    if (!WriteBmp1(bmpPath, *image)) {
        ShowErrorBox(gE_IC);
        return false;
    }
    return true;
}
