// The Wi-Fi dialogs' values as the printer answers them: the MAC forms and
// every item format (a text field, an address in either byte order, a signed
// byte, a word) decoded from any bytes and, where it came back as text,
// encoded again to the same bytes.
#include "WifiFullFeatures.h"
#include "WifiItems.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

void checkMac(const QString& text) {
    const QStringList parts = text.split(u':');
    if (parts.size() != 6)
        std::abort();
    for (const QString& part : parts)
        if (part.size() < 2 || part.size() > 3)
            std::abort();
}

// A value read and shown unchanged goes back as the bytes it came from.
void checkRoundTrip(ParamCodec codec, int width, const BArr& answer) {
    WifiItem item;
    item.format = {codec, width};
    const ParamValue read(item.format, answer);
    if (!read.wasRead())
        return;
    const QString shown = read.text();
    const auto again = WifiItemBytes(item, shown);
    BArr field(answer.begin(), answer.begin() + width);
    if (codec == ParamCodec::Text) {
        // Only up to the first zero byte is the text; a byte the code page
        // cannot show does not come back.
        const auto zero = std::find(field.begin(), field.end(), 0);
        std::fill(zero, field.end(), 0);
        if (!again || shown.contains(QChar::ReplacementCharacter))
            return;
    }
    if (!again || *again != field)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const BArr answer(bytes, bytes + size);
    for (int mode = 0; mode <= 2; ++mode)
        checkMac(TopLineMacText(answer, mode));
    checkMac(WifiModuleMacText(answer));
    checkRoundTrip(ParamCodec::Ipv4, 4, answer);
    checkRoundTrip(ParamCodec::Ipv4Reversed, 4, answer);
    checkRoundTrip(ParamCodec::Signed, 1, answer);
    checkRoundTrip(ParamCodec::Unsigned, 2, answer);
    checkRoundTrip(ParamCodec::Text, 32, answer);
    return 0;
}
