/*
 * Turns text typed for the RFID jobs into checked values, without touching widgets or the port.
 * The number parsers trim the text and answer nullopt when it does not fit, while the address,
 * area and step functions fall back to a usable value instead. IncrementTagNumber works on the
 * characters themselves through AddToDigits, so a tag number may be longer than a 64-bit integer
 * holds. Nothing is kept between calls.
 */
#include "RfidInput.h"

#include "FormHelpers.h"
#include "NumberField.h"
#include "OptionTables.h"
#include "TextField.h"
#include "TextHelpers.h"

#include <limits>

namespace {

// Adds the step to a run of decimal digits at the run's width, with leading
// zeros; nullopt when the sum needs more digits than the run has.
std::optional<QString> AddToDigits(const QString& digits, std::uint64_t step) {
    QString sum = digits;
    std::uint64_t carry = step;
    // Adds from the last digit, with the rest of the step waiting in carry: for "0998" and 5 the
    // last place is 13, so 3 stays and 1 moves on, which ends in "1003".
    for (qsizetype i = sum.size() - 1; i >= 0 && carry > 0; --i) {
        const std::uint64_t place = static_cast<std::uint64_t>(sum[i].unicode() - u'0') + carry % 10;
        carry = carry / 10 + place / 10;
        sum[i] = QChar(u'0' + static_cast<char16_t>(place % 10));
    }
    if (carry > 0)
        return std::nullopt;
    return sum;
}

} // namespace

std::optional<int> ParseRfidReadLength(const QString& text) {
    const auto length = ParseNumberInRange(text.trimmed(), 2, kRfidMaxTagBytes);
    // The range alone would let an odd length such as 7 through.
    if (!length || *length % 2 != 0)
        return std::nullopt;
    return static_cast<int>(*length);
}

bool IsRfidTagData(const QString& text) {
    if (text.size() < 2 || text.size() > kRfidMaxTagChars || text.size() % 2 != 0)
        return false;
    return std::all_of(text.begin(), text.end(), IsHexChar);
}

QString RfidByteCountText(const QString& data, const QString& format) {
    if (data.size() % 2 != 0)
        return {};
    return ReplaceFirst(format, QStringLiteral("%s"), QString::number(data.size() / 2));
}

std::optional<int> ParseRfidSetting(const QString& text, int maximum) {
    const auto value = ParseNumberInRange(text.trimmed(), 0, maximum);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::int32_t> ParseRfidDetectOffset(const QString& text) {
    const auto value = ParseNumberInRange(text.trimmed(), 0, std::numeric_limits<std::int32_t>::max());
    return value ? std::optional<std::int32_t>(static_cast<std::int32_t>(*value)) : std::nullopt;
}

QString RfidAddressOrDefault(const QString& text) {
    const QString trimmed = text.trimmed();
    // Both tests are needed: digits alone could exceed 32 bits. The text is returned as typed, so
    // leading zeros survive.
    if (trimmed.isEmpty() || !std::all_of(trimmed.begin(), trimmed.end(), IsDigitChar) ||
        !ParseNumberInRange(trimmed, 0, std::numeric_limits<std::int32_t>::max()))
        return kRfidDefaultAddress;
    return trimmed;
}

QStringList RfidAreaRows() {
    KeyTextList rows;
    FillRfidReadAreaList(&rows);
    return rows;
}

QString RfidAreaKeyOfText(const QString& text) {
    const QStringList rows = RfidAreaRows();
    int found = 0;
    QString key;
    ListValueToName(text, &rows, found, key);
    // The key counts only when found is exactly 1; otherwise the default area's key is used.
    return found == 1 ? key : GetRfidReadAreaKey1();
}

QString RfidDefaultAreaText() {
    return GetRfidReadAreaText1();
}

QString RfidStepText(const QString& text) {
    const QString trimmed = text.trimmed();
    return ParseNumberInRange(trimmed, 0, std::numeric_limits<std::int64_t>::max()) ? trimmed
                                                                                    : QStringLiteral("0");
}

std::optional<QString> IncrementTagNumber(const QString& text, std::int64_t step) {
    qsizetype start = text.size();
    while (start > 0 && IsDigitChar(text[start - 1]))
        --start;
    // Must come before the cast below, which would turn a negative step into a huge unsigned one.
    if (step <= 0 || start == text.size())
        return text;
    const std::optional<QString> digits = AddToDigits(text.mid(start), static_cast<std::uint64_t>(step));
    if (!digits)
        return std::nullopt;
    // "A1F099" and 1 split into "A1F" and "099" and give "A1F100".
    return text.left(start) + *digits;
}

QString RfidLogLine(int number, const QString& text) {
    // The text is joined after arg() has run, so a "%1" inside it is not taken for a placeholder.
    // Number 7 gives "007:".
    return QStringLiteral("%1:").arg(number, 3, 10, QLatin1Char('0')) + text;
}
