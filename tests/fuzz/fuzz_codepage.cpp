// The code-page decoder and encoder: any bytes as text of a code page the
// program meets (printer code pages, the system ANSI pages, UTF-8, GB18030),
// and any UTF-16 units, lone surrogates included, as text to encode.
#include "CodePage.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>

#include <cstdlib>
#include <string>

namespace {

constexpr int kPages[] = {437,   720,   737,   775,   850,   852,   855,  857,  858,   860,   862,
                          863,   864,   865,   866,   869,   874,   932,  936,  949,   950,   1250,
                          1251,  1252,  1253,  1254,  1255,  1256,  1257, 1258, 20127, 28591, 28592,
                          28595, 28597, 28599, 28605, 54936, 65001, 0,    -1,   99999};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const int page = data.PickValueInArray(kPages);
    const std::string rest = data.ConsumeRemainingBytesAsString();
    const QByteArray raw(rest.data(), static_cast<qsizetype>(rest.size()));

    const QString text = platform::DecodeCodePage(raw, page);
    // Every byte gives at most one character of at most two UTF-16 units.
    if (text.size() > 2 * raw.size())
        std::abort();
    platform::EncodeCodePage(text, page);

    // The same bytes read as UTF-16 units.
    const QString units(reinterpret_cast<const QChar*>(raw.constData()), raw.size() / 2);
    const QByteArray encoded = platform::EncodeCodePage(units, page);
    // No page takes more than four bytes for one unit.
    if (encoded.size() > 4 * units.size() + 8)
        std::abort();
    return 0;
}
