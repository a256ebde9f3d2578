#pragma once
// Printer parameter values as bytes, shared by the parameter, Wi-Fi and
// Bluetooth dialogs: numbers of 1, 2 or 4 bytes, little-endian, signed or
// not, at a scale; texts up to their first zero byte in a fixed-size field;
// IPv4 addresses in either byte order; hexadecimal. Pure functions, no port.
//
// A ParamValue keeps the bytes it was read from: a value the user did not
// change goes back to the printer exactly as it came, and a value that does
// not fit its field is refused, never wrapped or cut.
#include "Bytes.h"

#include <QString>

#include <cstdint>
#include <optional>

enum class ParamCodec {
    Unsigned,
    Signed,
    Text,         // zero-padded field, read up to the first zero byte
    Ipv4,         // first octet of the dotted text first
    Ipv4Reversed, // last octet first
    Hex,          // the bytes as upper-case hexadecimal digits, no separators
};

// How a text field's characters become bytes.
enum class TextBytes { Ansi, Utf8 };

struct ParamFormat {
    ParamCodec codec = ParamCodec::Unsigned;
    int width = 1; // bytes in the printer: 1, 2 or 4 for numbers
    int scale = 1; // printer units per shown unit (millimetres x 8: 8)
    TextBytes text = TextBytes::Ansi;
};

// The number held in the first width bytes, low byte first; nullopt when
// fewer bytes are given or the format is not a number.
std::optional<std::int64_t> DecodeRawNumber(const BArr& bytes, const ParamFormat& format);
// The width bytes of a number, or nullopt when it does not fit the width
// and signedness.
std::optional<BArr> EncodeRawNumber(std::int64_t raw, const ParamFormat& format);

// The text of a field up to its first zero byte.
QString DecodeFieldText(const BArr& bytes, TextBytes encoding);
// The text in a zero-padded field of width bytes; nullopt when its bytes are
// longer than the field or it holds a character the encoding lacks.
std::optional<BArr> EncodeFieldText(const QString& text, int width, TextBytes encoding);

// Four bytes as a dotted address in the given order; "" for fewer bytes.
QString DecodeIpv4(const BArr& bytes, bool reversed);
// A strictly parsed dotted address as four bytes in the given order.
std::optional<BArr> EncodeIpv4(const QString& text, bool reversed);

QString DecodeHex(const BArr& bytes);
// Exactly width bytes of hexadecimal digits (either case), else nullopt.
std::optional<BArr> EncodeHex(const QString& text, int width);

class ParamValue {
public:
    ParamValue() = default;
    // The value as read: the bytes the printer gave (fewer than the width
    // means not read).
    ParamValue(const ParamFormat& format, BArr read);

    const ParamFormat& format() const { return format_; }
    bool wasRead() const;
    const BArr& readBytes() const { return read_; }

    // The shown value: the number divided by the scale (rounded toward zero),
    // the text, the dotted address or the hexadecimal digits; "" unread.
    QString text() const;
    // The shown number of a number format.
    std::optional<std::int64_t> number() const;

    // A new shown value; false, and nothing changed, when it cannot be
    // parsed or does not fit the field.
    bool setText(const QString& text);
    bool setNumber(std::int64_t shown);
    // Goes back to the bytes read.
    void reset() { written_.reset(); }

    // Whether a new value differs from the bytes read.
    bool changed() const;
    // What to write: the new bytes when a value was set, else the bytes read
    // (cut or padded to the width only when they were read short).
    BArr bytes() const;

private:
    ParamFormat format_;
    BArr read_;
    std::optional<BArr> written_;
};
