#include "CodePage.h"

#include <cerrno>
#include <iconv.h>
#include <utility>

namespace platform {
namespace {

struct NamedPage {
    int codePage;
    const char* iconvName;
};

// Pages whose iconv name is not "CP" followed by the number.
constexpr NamedPage kNamedPages[] = {
    {65001, "UTF-8"},       {54936, "GB18030"},     {20127, "ASCII"},       {28591, "ISO-8859-1"},
    {28592, "ISO-8859-2"},  {28593, "ISO-8859-3"},  {28594, "ISO-8859-4"},  {28595, "ISO-8859-5"},
    {28596, "ISO-8859-6"},  {28597, "ISO-8859-7"},  {28598, "ISO-8859-8"},  {28599, "ISO-8859-9"},
    {28600, "ISO-8859-10"}, {28601, "ISO-8859-11"}, {28603, "ISO-8859-13"}, {28604, "ISO-8859-14"},
    {28605, "ISO-8859-15"},
};

QByteArray candidateName(int codePage) {
    for (const NamedPage& page : kNamedPages)
        if (page.codePage == codePage)
            return page.iconvName;
    if (codePage <= 0)
        return {};
    return "CP" + QByteArray::number(codePage);
}

// One iconv conversion descriptor, closed on every path.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input; on a byte sequence the target cannot take or
    // the source does not form, onBadInput returns the replacement bytes and
    // how many input bytes to skip.
    template <typename OnBadInput> QByteArray run(const char* in, size_t inLeft, OnBadInput onBadInput) {
        QByteArray out;
        out.resize(static_cast<qsizetype>(inLeft * 2 + 16));
        size_t used = 0;
        char* inPtr = const_cast<char*>(in);
        while (inLeft > 0) {
            char* outPtr = out.data() + used;
            size_t outLeft = static_cast<size_t>(out.size()) - used;
            const size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            used = static_cast<size_t>(outPtr - out.data());
            if (rc != static_cast<size_t>(-1))
                break;
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            // EILSEQ or EINVAL (a sequence cut off at the end): replace and go on.
            auto [replacement, skip] = onBadInput(inPtr, inLeft);
            skip = std::min(skip, inLeft);
            inPtr += skip;
            inLeft -= skip;
            if (out.size() - static_cast<qsizetype>(used) < replacement.size())
                out.resize(out.size() * 2 + replacement.size());
            std::copy(replacement.begin(), replacement.end(), out.data() + used);
            used += static_cast<size_t>(replacement.size());
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        // Flush any shift state of stateful encodings.
        for (;;) {
            char* outPtr = out.data() + used;
            size_t outLeft = static_cast<size_t>(out.size()) - used;
            const size_t rc = iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
            used = static_cast<size_t>(outPtr - out.data());
            if (rc != static_cast<size_t>(-1) || errno != E2BIG)
                break;
            out.resize(out.size() * 2);
        }
        out.resize(static_cast<qsizetype>(used));
        return out;
    }

private:
    iconv_t cd_;
};

// A high surrogate followed by a low one: a character of two UTF-16 units.
bool isSurrogatePair(const char* p, size_t left) {
    if (left < 4)
        return false;
    const auto first = static_cast<unsigned char>(p[1]);
    const auto second = static_cast<unsigned char>(p[3]);
    return first >= 0xD8 && first <= 0xDB && second >= 0xDC && second <= 0xDF;
}

} // namespace

QByteArray CodePageIconvName(int codePage) {
    const QByteArray name = candidateName(codePage);
    if (name.isEmpty())
        return {};
    Converter probe(name.constData(), "UTF-16LE");
    return probe.valid() ? name : QByteArray();
}

bool IsKnownCodePage(int codePage) {
    return !CodePageIconvName(codePage).isEmpty();
}

QByteArray EncodeCodePage(const QString& text, int codePage) {
    const QByteArray name = candidateName(codePage);
    if (name.isEmpty() || text.isEmpty())
        return {};
    Converter converter(name.constData(), "UTF-16LE");
    if (!converter.valid())
        return {};
    const auto* data = reinterpret_cast<const char*>(text.utf16());
    const size_t size = static_cast<size_t>(text.size()) * 2;
    return converter.run(data, size, [](const char* at, size_t left) {
        // One character is one UTF-16 unit, or two for a surrogate pair.
        const size_t skip = isSurrogatePair(at, left) ? 4 : 2;
        return std::pair<QByteArray, size_t>(QByteArray("?"), skip);
    });
}

QString DecodeCodePage(const QByteArray& bytes, int codePage) {
    const QByteArray name = candidateName(codePage);
    if (name.isEmpty() || bytes.isEmpty())
        return {};
    Converter converter("UTF-16LE", name.constData());
    if (!converter.valid())
        return {};
    const QByteArray utf16 =
        converter.run(bytes.constData(), static_cast<size_t>(bytes.size()), [](const char*, size_t) {
            return std::pair<QByteArray, size_t>(QByteArray("\xFD\xFF", 2), 1);
        });
    return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}

} // namespace platform
