/*
 * Converts between the raw bytes of a parameter block and the plain values a dialog shows. The
 * Block* builders fill a BlockField, and DecodeField and EncodeField both switch on its kind, so
 * the two directions have to be kept in step. Nothing is stored between calls: the block and the
 * field description carry all the state. Encoding checks the value first and writes last, which is
 * how a refused value leaves the block as it was.
 */
#include "BlockFields.h"

#include "NumberField.h"
#include "ParamCodecs.h"
#include "TextField.h"

#include <algorithm>

namespace {

// Four octets of three digits make the twelve bytes that decoding, encoding and the field widths
// all rely on.
constexpr int kAddressOctets = 4;
constexpr int kOctetDigits = 3;

// The bytes [offset, offset + width) of the block; false when they lie outside it.
bool Slice(const BArr& block, int offset, int width, BArr& out) {
    // The range is checked before any iterator is formed: offset 10 with width 4 in a block of 12
    // gives 14 and is refused. Width 0 at the very end passes and gives an empty slice.
    if (offset < 0 || width < 0 || offset + width > static_cast<int>(block.size()))
        return false;
    out.assign(block.begin() + offset, block.begin() + offset + width);
    return true;
}

bool Put(BArr& block, int offset, const BArr& bytes) {
    // The length checked is that of the bytes handed in, not the field's width, so callers must
    // encode to the full field width first.
    if (offset < 0 || offset + static_cast<int>(bytes.size()) > static_cast<int>(block.size()))
        return false;
    std::copy(bytes.begin(), bytes.end(), block.begin() + offset);
    return true;
}

// readWidth sets the width for writing too, so a Number field needs equal read and write widths,
// as BlockNumber gives it.
ParamFormat NumberFormat(const BlockField& field) {
    return {ParamCodec::Unsigned, field.readWidth, field.scale, TextBytes::Ansi};
}

FieldShown DecodeChoice(const ChoiceCodec& codec, const BArr& block) {
    FieldShown shown;
    // The codec's functions get the whole block, so its highest offset is tested once here. A
    // block that is too short leaves item at -1 and stored empty.
    if (codec.lastOffset >= static_cast<int>(block.size()))
        return shown;
    shown.stored = codec.stored(block);
    shown.item = codec.item(block);
    return shown;
}

FieldShown DecodeAddress(const BlockField& field, const BArr& block) {
    FieldShown shown;
    BArr bytes;
    if (!Slice(block, field.offset, kAddressOctets * kOctetDigits, bytes))
        return shown;
    const QString digits = DecodeFieldText(bytes, TextBytes::Ansi);
    // "192168000010" splits into 192, 168, 000 and 010; the leading zeros stay. mid past the end
    // gives an empty string, so short text still yields four parts.
    for (int i = 0; i < kAddressOctets; ++i)
        shown.parts << digits.mid(i * kOctetDigits, kOctetDigits);
    return shown;
}

bool EncodeAddress(const BlockField& field, const FieldShown& shown, BArr& block) {
    if (shown.parts.size() != kAddressOctets)
        return false;
    QString digits;
    for (const QString& part : shown.parts) {
        // An empty or non-numeric part, or one such as 256, refuses the whole address before any
        // byte is written.
        const auto octet = ParseNumberInRange(part, 0, 255);
        if (!octet)
            return false;
        digits += QStringLiteral("%1").arg(*octet, kOctetDigits, 10, QLatin1Char('0'));
    }
    const auto bytes = EncodeFieldText(digits, kAddressOctets * kOctetDigits, TextBytes::Ansi);
    return bytes && Put(block, field.offset, *bytes);
}

} // namespace

CharTest RuleCharTest(TextRule rule) {
    switch (rule) {
    case TextRule::Any:
        break;
    case TextRule::Name:
        return IsNameChar;
    case TextRule::Digits:
        return IsDigitChar;
    case TextRule::Hex:
        return IsHexChar;
    }
    return nullptr;
}

bool TextFitsRule(const QString& text, TextRule rule, int maxChars) {
    // The length is counted in UTF-16 units, as QString counts.
    if (maxChars > 0 && text.size() > maxChars)
        return false;
    const CharTest test = RuleCharTest(rule);
    // Empty text passes whatever the rule, because all_of is true for an empty range; EncodeField
    // is what enforces minChars.
    return test == nullptr || std::all_of(text.begin(), text.end(), test);
}

// The write width comes before the read width; both are int, so swapped arguments compile without
// a word. minChars stays 0 unless the caller sets it afterwards.
BlockField BlockText(int offset, int writeWidth, int readWidth, int maxChars, TextRule rule) {
    BlockField field;
    field.kind = FieldKind::Text;
    field.offset = offset;
    field.writeWidth = writeWidth;
    field.readWidth = readWidth;
    field.maxChars = maxChars;
    field.rule = rule;
    return field;
}

BlockField BlockPin(int offset, int writeWidth, int readWidth, int maxChars) {
    BlockField field = BlockText(offset, writeWidth, readWidth, maxChars, TextRule::Digits);
    field.secret = true;
    return field;
}

BlockField BlockNumber(int offset, int width, std::int64_t minimum, std::int64_t maximum, int scale) {
    BlockField field;
    field.kind = FieldKind::Number;
    field.offset = offset;
    field.readWidth = field.writeWidth = width;
    field.rule = TextRule::Digits;
    field.minimum = minimum;
    field.maximum = maximum;
    field.scale = scale;
    // The typing limit follows from the largest value: 255 allows 3 characters, 10000 allows 5.
    field.maxChars = static_cast<int>(QString::number(maximum).size());
    return field;
}

BlockField UnmappedNumber(std::int64_t minimum, std::int64_t maximum) {
    // Offset -1 makes FieldIsRead and EncodeField return false, while the limits and maxChars are
    // still filled in for the edit.
    return BlockNumber(-1, 0, minimum, maximum);
}

BlockField BlockChoice(ChoiceCodec codec) {
    BlockField field;
    field.kind = FieldKind::Choice;
    field.choice = std::move(codec);
    // Any offset from 0 up would do; left at -1, the field would count as unmapped and never be
    // decoded or encoded.
    field.offset = 0; // the codec knows its bytes
    return field;
}

BlockField BlockFlag(int offset, std::uint8_t checked, std::uint8_t unchecked, FlagRead read) {
    BlockField field;
    field.kind = FieldKind::Flag;
    field.offset = offset;
    field.readWidth = field.writeWidth = 1;
    field.checked = checked;
    field.unchecked = unchecked;
    field.flagRead = read;
    return field;
}

BlockField BlockAddressDigits(int offset) {
    BlockField field;
    field.kind = FieldKind::Address;
    field.offset = offset;
    field.readWidth = field.writeWidth = kAddressOctets * kOctetDigits;
    field.rule = TextRule::Digits;
    field.maxChars = kOctetDigits;
    field.minimum = 0;
    field.maximum = 255;
    return field;
}

bool FieldIsRead(const BlockField& field, const BArr& block) {
    if (field.offset < 0)
        return false;
    if (!field.readIf)
        return true;
    // A condition byte outside the block counts as not met, so a short block leaves the field
    // unread.
    const int at = field.readIf->offset;
    return at >= 0 && at < static_cast<int>(block.size()) &&
           block[static_cast<std::size_t>(at)] == field.readIf->equals;
}

FieldShown DecodeField(const BlockField& field, const BArr& block) {
    FieldShown shown;
    if (!FieldIsRead(field, block))
        return shown;
    BArr bytes;
    switch (field.kind) {
    case FieldKind::Text:
        if (Slice(block, field.offset, field.readWidth, bytes))
            shown.text = DecodeFieldText(bytes, TextBytes::Ansi);
        break;
    case FieldKind::Number:
        if (Slice(block, field.offset, field.readWidth, bytes)) {
            // The division by the scale loses the remainder: 240 and 250 at scale 24 both show 10.
            // Encoding an untouched value could therefore alter its bytes.
            const ParamValue value(NumberFormat(field), bytes);
            shown.text = value.text();
        }
        break;
    case FieldKind::Choice:
        return DecodeChoice(field.choice, block);
    case FieldKind::Flag:
        // With checked = 1, a stored 2 reads as unchecked under Equals and as checked under
        // NonZero.
        if (Slice(block, field.offset, 1, bytes))
            shown.checked = field.flagRead == FlagRead::NonZero ? bytes[0] != 0 : bytes[0] == field.checked;
        break;
    case FieldKind::Address:
        return DecodeAddress(field, block);
    }
    return shown;
}

// readIf is not looked at here; BlockForm::changed keeps rows that were not read from getting this
// far.
bool EncodeField(const BlockField& field, const FieldShown& shown, BArr& block) {
    if (field.offset < 0)
        return false;
    switch (field.kind) {
    case FieldKind::Text: {
        if (!TextFitsRule(shown.text, field.rule, field.maxChars) || shown.text.size() < field.minChars)
            return false;
        const auto bytes = EncodeFieldText(shown.text, field.writeWidth, TextBytes::Ansi);
        return bytes && Put(block, field.offset, *bytes);
    }
    case FieldKind::Number: {
        const auto number = ParseNumberInRange(shown.text, field.minimum, field.maximum);
        ParamValue value(NumberFormat(field), {});
        // The order of the tests matters: the number is dereferenced only once parsed, and bytes()
        // is taken only after setNumber has accepted it.
        return number && value.setNumber(*number) && Put(block, field.offset, value.bytes());
    }
    case FieldKind::Choice:
        if (shown.item < 0 || shown.item >= field.choice.codes.size() ||
            field.choice.lastOffset >= static_cast<int>(block.size()))
            return false;
        // write reports no failure, so both the item and the codec's last offset must have been
        // checked by now.
        field.choice.write(shown.item, block);
        return true;
    case FieldKind::Flag:
        return Put(block, field.offset, {shown.checked ? field.checked : field.unchecked});
    case FieldKind::Address:
        return EncodeAddress(field, shown, block);
    }
    return false;
}
