/*
 * Builds the byte sequences for listing, printing, storing and deleting what a printer keeps in
 * memory, one namespace per command language. Small append helpers join fixed text, name bytes and
 * binary fields, and each builder returns new buffers without sending anything. Names are inserted
 * unescaped, so callers must have checked them beforehand. Where a result is a vector of buffers,
 * its order is the order of the writes.
 */
#include "StoredFileCommands.h"

#include "PrinterCmd.h"

#include <string_view>

namespace {

void append(BArr& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

void appendBytes(BArr& out, const QByteArray& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void appendBytes(BArr& out, const BArr& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Name and tail default to empty, so the same helper serves fixed commands and commands with a
// name in the middle.
BArr text(std::string_view first, const QByteArray& name = {}, std::string_view last = {}) {
    BArr out;
    append(out, first);
    appendBytes(out, name);
    append(out, last);
    return out;
}

} // namespace

BArr RasterBytes(const MonoImage& image) {
    BArr out;
    out.reserve(static_cast<std::size_t>(image.bytesPerLine()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        out.insert(out.end(), image.row(y), image.row(y) + image.bytesPerLine());
    return out;
}

namespace EscNvGraphics {

BArr DeleteOne(const QByteArray& keyCode) {
    // The length field 04 00 counts what follows it: 30 42 and two key code bytes. A key code
    // shorter than two bytes would make the printer take the next command's bytes as part of this
    // one.
    BArr out{0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x42};
    appendBytes(out, keyCode.left(2));
    return out;
}

std::vector<BArr> DeleteAll() {
    return {{0x1B, 0x40}, {0x1D, 0x28, 0x4C, 0x05, 0x00, 0x30, 0x41, 'C', 'L', 'R'}};
}

std::vector<BArr> Print(const QByteArray& keyCode) {
    const QByteArray code = keyCode.left(2);
    // The caption splits the code with a slash: key code "A1" prints as "Print image( keycode:A/1
    // ):".
    BArr caption = text("Print image( keycode:", code.left(1), "/");
    appendBytes(caption, code.mid(1));
    append(caption, " ):\r\n");
    BArr graphic{0x1D, 0x28, 0x4C, 0x06, 0x00, 0x30, 0x45};
    appendBytes(graphic, code);
    // The length 06 00 ends with the two 01 bytes; CR LF lies outside the counted part.
    graphic.insert(graphic.end(), {0x01, 0x01, 0x0D, 0x0A});
    return {{0x1B, 0x61, 0x30}, caption, graphic, {0x0D, 0x0A, 0x1D, 0x56, 0x42, 0x01}};
}

BArr DefineHeader(const MonoImage& image, const QByteArray& keyCode) {
    const auto rowBytes = static_cast<std::uint32_t>(image.bytesPerLine());
    const auto height = static_cast<std::uint32_t>(image.height());
    BArr out{0x1D, 0x38, 0x4C};
    // The 11 covers 30 43 30, two key code bytes, 01, two bytes each of width and height, and 31.
    // An image 100 dots wide and 50 high has 13 bytes a row, so the count is 11 + 650 = 661 and
    // the width is sent as 104.
    appendBytes(out, KeyValueDWord(11 + rowBytes * height));
    out.insert(out.end(), {0x30, 0x43, 0x30});
    appendBytes(out, keyCode.left(2));
    out.push_back(0x01);
    appendBytes(out, KeyValueWord(static_cast<std::uint16_t>(rowBytes * 8)));
    appendBytes(out, KeyValueWord(static_cast<std::uint16_t>(height)));
    out.push_back(0x31);
    return out;
}

} // namespace EscNvGraphics

namespace CpclFiles {

BArr Delete(const QByteArray& name) {
    return text("! U1 DEL ", name, "\r\n");
}

BArr Print(const QByteArray& name) {
    return text("! 0 200 200 559 1\r\nPW 799\r\nPCX 10 10 !<", name, "\r\nFORM\r\nPRINT\r\n");
}

BArr StoreHeader(const QByteArray& name, qint64 size) {
    // The joined string is a temporary that lives until the full expression ends, and text() has
    // copied it by then.
    return text("! 0 200 200 500 1\r\nPCX " + std::to_string(size) + " 0 !>", name, "\r\n");
}

} // namespace CpclFiles

namespace ZplGraphics {

BArr Print(const QByteArray& name) {
    return text("^XA^PW1000^LL480^POI^FO100,100^XGE:", name, "^FS^XZ\r\n\r\n\r\n\r\n");
}

BArr Delete(const QByteArray& name) {
    return text("^XA\r\n^IDE:", name, "\r\n^XZ");
}

BArr DeleteAll(const std::vector<QByteArray>& names) {
    // An empty list still gives a complete, empty ^XA ... ^XZ format.
    BArr out = text("^XA\r\n");
    for (const QByteArray& name : names)
        appendBytes(out, text("^IDE:", name, "\r\n"));
    append(out, "^XZ");
    return out;
}

BArr Download(const QByteArray& name, const MonoImage& image) {
    const BArr raster = RasterBytes(image);
    // The total counts raster bytes, not the characters sent: an image of 16 by 2 dots announces
    // "4,2," and then sends 12 characters.
    BArr out = text("~DGE:", name,
                    "," + std::to_string(raster.size()) + "," + std::to_string(image.bytesPerLine()) + ",");
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.reserve(out.size() + 3 * raster.size());
    // The high half goes first, so A5h becomes "A5 ".
    for (std::uint8_t byte : raster)
        out.insert(out.end(), {static_cast<std::uint8_t>(kHex[byte >> 4]),
                               static_cast<std::uint8_t>(kHex[byte & 0x0F]), ' '});
    return out;
}

} // namespace ZplGraphics

namespace TsplFiles {

namespace {
// The default memory is addressed by leaving the prefix out, whereas ListRequest names it with an
// explicit N.
std::string_view prefix(Memory memory) {
    return memory == Memory::Flash ? "F," : "";
}
} // namespace

BArr ListRequest(Memory memory) {
    return text(memory == Memory::Flash ? "ZZZFILES F\r\n" : "ZZZFILES N\r\n");
}

BArr Run(const QByteArray& name) {
    return text("RUN \"", name, "\"\r\n");
}

BArr Kill(Memory memory, const QByteArray& name) {
    BArr out = text("KILL ");
    append(out, prefix(memory));
    appendBytes(out, text("\"", name, "\"\r\n"));
    return out;
}

BArr KillAll(Memory memory) {
    // The quoted "*" is the wildcard that the name check refuses in a single file's name; for
    // Flash the result is KILL F,"*".
    return Kill(memory, "*");
}

BArr KillEverything() {
    BArr out = KillAll(Memory::Default);
    const BArr flash = KillAll(Memory::Flash);
    out.insert(out.end(), flash.begin(), flash.end());
    return out;
}

BArr DownloadPrefix(Memory memory) {
    BArr out = text("DOWNLOAD ");
    append(out, prefix(memory));
    return out;
}

} // namespace TsplFiles
