/*
 * Turns parameter bytes into shown texts and numbers and back. Each free function handles one kind
 * of value and answers a refusal with nullopt or an empty text. ParamValue picks among them by the
 * codec of its format and holds two states, the bytes read and an optional new value. Its setters
 * store a new value only after it has been encoded in full, and its getters take the new value
 * before the one read.
 */
#include "ParamCodecs.h"

#include "AnsiText.h"
#include "TextHelpers.h"

#include <limits>

namespace {

bool isNumber(const ParamFormat& format) {
    return format.codec == ParamCodec::Unsigned || format.codec == ParamCodec::Signed;
}

bool validWidth(int width) {
    return width == 1 || width == 2 || width == 4;
}

QByteArray encodeText(const QString& text, TextBytes encoding) {
    if (encoding == TextBytes::Utf8)
        return text.toUtf8();
    const std::string ansi = AnsiFromText(text);
    return QByteArray(ansi.data(), static_cast<qsizetype>(ansi.size()));
}

QString decodeText(const QByteArray& bytes, TextBytes encoding) {
    if (encoding == TextBytes::Utf8)
        return QString::fromUtf8(bytes);
    return TextFromAnsi(bytes.toStdString());
}

// A scale of zero or less counts as 1, so the divisions in number() and setNumber() never divide
// by zero.
std::int64_t scaleOf(const ParamFormat& format) {
    return format.scale > 0 ? format.scale : 1;
}

} // namespace

std::optional<std::int64_t> DecodeRawNumber(const BArr& bytes, const ParamFormat& format) {
    if (!isNumber(format) || !validWidth(format.width) ||
        bytes.size() < static_cast<std::size_t>(format.width))
        return std::nullopt;
    std::uint64_t value = 0;
    // Starting from the highest byte leaves the first byte lowest: 34 12 at width 2 gives 0x1234.
    for (int i = format.width - 1; i >= 0; --i)
        value = (value << 8) | bytes[static_cast<std::size_t>(i)];
    if (format.codec == ParamCodec::Signed) {
        // A set top bit means a negative number: FE FF at width 2 is 0xFFFE, and taking off
        // 0x10000 gives -2. Widths stop at 4, so sign << 1 still fits in 64 bits.
        const std::uint64_t sign = std::uint64_t{1} << (8 * format.width - 1);
        if (value & sign)
            return static_cast<std::int64_t>(value) - static_cast<std::int64_t>(sign << 1);
    }
    return static_cast<std::int64_t>(value);
}

std::optional<BArr> EncodeRawNumber(std::int64_t raw, const ParamFormat& format) {
    if (!isNumber(format) || !validWidth(format.width))
        return std::nullopt;
    const int bits = 8 * format.width;
    // Width 1 allows -128 to 127 signed and 0 to 255 unsigned. The range is tested before any byte
    // is made, because the loop below would silently drop the higher bits.
    const std::int64_t low = format.codec == ParamCodec::Signed ? -(std::int64_t{1} << (bits - 1)) : 0;
    const std::int64_t high = format.codec == ParamCodec::Signed ? (std::int64_t{1} << (bits - 1)) - 1
                                                                 : (std::int64_t{1} << bits) - 1;
    if (raw < low || raw > high)
        return std::nullopt;
    BArr bytes(static_cast<std::size_t>(format.width));
    // The unsigned cast gives a negative number its two's complement bits, so -2 at width 2 comes
    // out as FE FF.
    auto value = static_cast<std::uint64_t>(raw);
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

QString DecodeFieldText(const BArr& bytes, TextBytes encoding) {
    QByteArray field;
    // A field without a zero byte is taken whole, which is how a text that fills its field comes
    // back.
    for (const std::uint8_t byte : bytes) {
        if (byte == 0)
            break;
        field.append(static_cast<char>(byte));
    }
    return decodeText(field, encoding);
}

std::optional<BArr> EncodeFieldText(const QString& text, int width, TextBytes encoding) {
    if (width < 0)
        return std::nullopt;
    // A text of exactly width bytes is accepted and then has no zero behind it. A zero inside the
    // text is refused, since DecodeFieldText would stop there and lose the rest.
    const QByteArray encoded = encodeText(text, encoding);
    // A character the encoding lacks does not come back as itself.
    if (encoded.size() > width || encoded.contains('\0') || decodeText(encoded, encoding) != text)
        return std::nullopt;
    BArr bytes(static_cast<std::size_t>(width), 0);
    std::copy(encoded.begin(), encoded.end(), bytes.begin());
    return bytes;
}

QString DecodeIpv4(const BArr& bytes, bool reversed) {
    if (bytes.size() < 4)
        return {};
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << QString::number(bytes[static_cast<std::size_t>(reversed ? 3 - i : i)]);
    return parts.join(u'.');
}

std::optional<BArr> EncodeIpv4(const QString& text, bool reversed) {
    const auto octets = ParseIpv4(text);
    if (!octets)
        return std::nullopt;
    BArr bytes(octets->begin(), octets->end());
    if (reversed)
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

QString DecodeHex(const BArr& bytes) {
    QString text;
    for (const std::uint8_t byte : bytes)
        text += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

std::optional<BArr> EncodeHex(const QString& text, int width) {
    if (width < 0 || text.size() != 2 * width)
        return std::nullopt;
    BArr bytes;
    for (int i = 0; i < width; ++i) {
        bool ok = false;
        const QString pair = text.mid(2 * i, 2);
        // toUInt skips white space around the digits, so without this test a pair such as " A"
        // would pass as one byte.
        if (pair[0].isSpace() || pair[1].isSpace())
            return std::nullopt;
        const uint value = pair.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

ParamValue::ParamValue(const ParamFormat& format, BArr read) : format_(format), read_(std::move(read)) {}

bool ParamValue::wasRead() const {
    return read_.size() >= static_cast<std::size_t>(format_.width);
}

// bytes() pads a short read with zeros, which would decode as a real number; the wasRead() test
// keeps such a value empty unless a new one was set. A raw 804 at scale 8 shows as 100.
std::optional<std::int64_t> ParamValue::number() const {
    const BArr source = bytes();
    const auto raw = DecodeRawNumber(source, format_);
    if (!raw || !(written_ || wasRead()))
        return std::nullopt;
    return *raw / scaleOf(format_);
}

QString ParamValue::text() const {
    if (!written_ && !wasRead())
        return {};
    const BArr source = bytes();
    switch (format_.codec) {
    case ParamCodec::Unsigned:
    case ParamCodec::Signed: {
        const auto shown = number();
        return shown ? QString::number(*shown) : QString();
    }
    case ParamCodec::Text:
        return DecodeFieldText(source, format_.text);
    case ParamCodec::Ipv4:
    case ParamCodec::Ipv4Reversed:
        return DecodeIpv4(source, format_.codec == ParamCodec::Ipv4Reversed);
    case ParamCodec::Hex:
        return DecodeHex(source);
    }
    return {};
}

bool ParamValue::setNumber(std::int64_t shown) {
    const std::int64_t scale = scaleOf(format_);
    // The limits are divided instead of the value multiplied, so shown * scale below cannot
    // overflow. A shown 100 at scale 8 becomes 800, stored at width 2 as 20 03.
    if (shown > std::numeric_limits<std::int64_t>::max() / scale ||
        shown < std::numeric_limits<std::int64_t>::min() / scale)
        return false;
    const auto encoded = EncodeRawNumber(shown * scale, format_);
    if (!encoded)
        return false;
    written_ = *encoded;
    return true;
}

bool ParamValue::setText(const QString& text) {
    std::optional<BArr> encoded;
    switch (format_.codec) {
    case ParamCodec::Unsigned:
    case ParamCodec::Signed: {
        bool ok = false;
        const qlonglong shown = text.toLongLong(&ok, 10);
        // toLongLong accepts blanks around the digits, so " 5" is refused separately. setNumber
        // stores the value itself, hence the direct return.
        return ok && !text.contains(u' ') && setNumber(shown);
    }
    case ParamCodec::Text:
        encoded = EncodeFieldText(text, format_.width, format_.text);
        break;
    case ParamCodec::Ipv4:
    case ParamCodec::Ipv4Reversed:
        encoded = EncodeIpv4(text, format_.codec == ParamCodec::Ipv4Reversed);
        break;
    case ParamCodec::Hex:
        encoded = EncodeHex(text, format_.width);
        break;
    }
    // A refused text leaves an earlier new value in place.
    if (!encoded)
        return false;
    written_ = *encoded;
    return true;
}

bool ParamValue::changed() const {
    // Compares whole byte arrays: setting the same bytes again is no change, while a new value
    // over a read of another length is one.
    return written_ && *written_ != read_;
}

BArr ParamValue::bytes() const {
    if (written_)
        return *written_;
    BArr out = read_;
    // A negative width counts as 0 here, since the cast to an unsigned size would make it huge.
    out.resize(static_cast<std::size_t>(std::max(format_.width, 0)), 0);
    return out;
}
