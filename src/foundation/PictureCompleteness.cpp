#include "PictureCompleteness.h"

#include <cstdint>
#include <cstring>

namespace {

std::uint8_t at(const QByteArray& bytes, qsizetype i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

std::uint32_t littleEndian(const QByteArray& bytes, qsizetype i, int size) {
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value << 8 | at(bytes, i + k);
    return value;
}

// The index behind the entropy-coded data that starts at i: the next marker
// other than a stuffed zero or a restart marker.
qsizetype skipScanData(const QByteArray& bytes, qsizetype i) {
    while (i + 1 < bytes.size()) {
        const std::uint8_t next = at(bytes, i + 1);
        if (at(bytes, i) == 0xFF && next != 0x00 && !(next >= 0xD0 && next <= 0xD7))
            return i;
        ++i;
    }
    return bytes.size();
}

// Walks the marker segments from the start marker; complete when the end
// marker is reached inside the file.
bool jpegComplete(const QByteArray& bytes) {
    if (bytes.size() < 4 || at(bytes, 0) != 0xFF || at(bytes, 1) != 0xD8)
        return false;
    qsizetype i = 2;
    while (i + 1 < bytes.size()) {
        if (at(bytes, i) != 0xFF)
            return false;
        const std::uint8_t marker = at(bytes, i + 1);
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // markers without a length
            i += 2;
            continue;
        }
        if (i + 3 >= bytes.size())
            return false;
        const qsizetype length = at(bytes, i + 2) << 8 | at(bytes, i + 3);
        if (length < 2)
            return false;
        i += 2 + length;
        if (marker == 0xDA) // start of scan: its coded data follows the header
            i = skipScanData(bytes, i);
    }
    return false;
}

// The index behind a chain of data sub-blocks starting at i, or -1 when the
// chain runs past the end of the file.
qsizetype skipSubBlocks(const QByteArray& bytes, qsizetype i) {
    while (i < bytes.size()) {
        const int size = at(bytes, i);
        if (size == 0)
            return i + 1;
        i += 1 + size;
    }
    return -1;
}

qsizetype colourTableSize(std::uint8_t flags) {
    return (flags & 0x80) ? 3 * (qsizetype(2) << (flags & 0x07)) : 0;
}

// Complete when the data of the first image ends inside the file.
bool gifComplete(const QByteArray& bytes) {
    if (bytes.size() < 13 || std::memcmp(bytes.constData(), "GIF", 3) != 0)
        return false;
    qsizetype i = 13 + colourTableSize(at(bytes, 10));
    while (i >= 0 && i < bytes.size()) {
        const std::uint8_t block = at(bytes, i);
        if (block == 0x21) { // extension: label, then sub-blocks
            i = i + 2 < bytes.size() ? skipSubBlocks(bytes, i + 2) : -1;
        } else if (block == 0x2C) { // image: descriptor, colour table, code size, sub-blocks
            if (i + 10 >= bytes.size())
                return false;
            i += 10 + colourTableSize(at(bytes, i + 9)) + 1;
            return skipSubBlocks(bytes, i) >= 0;
        } else {
            return false; // the trailer or junk before any image
        }
    }
    return false;
}

// Uncompressed bitmaps must hold every row behind the data offset; the
// run-length kinds end by their own codes and are left to the reader.
bool bmpComplete(const QByteArray& bytes) {
    if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const std::uint32_t offset = littleEndian(bytes, 10, 4);
    const std::uint32_t infoSize = littleEndian(bytes, 14, 4);
    qint64 width = 0, height = 0, bits = 0, compression = 0;
    if (infoSize == 12) { // the old core header
        width = littleEndian(bytes, 18, 2);
        height = littleEndian(bytes, 20, 2);
        bits = littleEndian(bytes, 24, 2);
    } else {
        if (bytes.size() < 34)
            return false;
        width = static_cast<std::int32_t>(littleEndian(bytes, 18, 4));
        height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
        bits = littleEndian(bytes, 28, 2);
        compression = littleEndian(bytes, 30, 4);
    }
    if (compression != 0 && compression != 3) // BI_RGB and BI_BITFIELDS only
        return true;
    if (height < 0)
        height = -height;
    if (width <= 0 || height == 0 || bits <= 0) // no rows to hold: the reader judges these
        return true;
    const qint64 stride = (width * bits + 31) / 32 * 4;
    const qint64 room = bytes.size() - qint64(offset);
    return room >= 0 && stride <= room && height <= room / stride;
}

} // namespace

bool PictureDataComplete(const QByteArray& bytes, const char* format) {
    if (std::strcmp(format, "jpeg") == 0)
        return jpegComplete(bytes);
    if (std::strcmp(format, "gif") == 0)
        return gifComplete(bytes);
    if (std::strcmp(format, "bmp") == 0)
        return bmpComplete(bytes);
    return true;
}
