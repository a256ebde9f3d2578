/*
 * Turns raw answer bytes into language keys or into lengths in meters. The 20-byte and one-byte
 * forms share KeysOf, which walks a table of byte indexes and masks, while the four-byte form has
 * its own tests because two of its bits share a key and one state needs two bits together. For the
 * mileage answer, ParseMileageCount bounds the count first, so that MileageMetersText can stay in
 * integer arithmetic.
 */
#include "PrinterStateReplies.h"

#include <array>
#include <cstdlib>

namespace {

struct StatusBit {
    int byteIndex;
    std::uint8_t mask;
    const char* key;
};

// Table order is display order.
constexpr std::array<StatusBit, 5> kStatusReplyBits{{
    {18, 0x01, "Lang_PrinterState_0"},
    {18, 0x08, "Lang_PrinterState_3"},
    {18, 0x10, "Lang_PrinterState_4"},
    {18, 0x80, "Lang_PrinterState_7"},
    {17, 0x20, "Lang_PrinterState_13"},
}};

constexpr std::array<StatusBit, 4> kOneByteBits{{
    {0, 0x01, "Lang_PrinterState_bit0_1"},
    {0, 0x02, "Lang_PrinterState_bit1_1"},
    {0, 0x04, "Lang_PrinterState_bit2_1"},
    {0, 0x08, "Lang_PrinterState_bit3_1"},
}};

// Does not check the length: bytes must reach past the largest byteIndex in the table. The callers
// ensure this, one by its exact size test and the other by its one-element array.
template <std::size_t N>
QStringList KeysOf(const std::array<StatusBit, N>& table, std::span<const std::uint8_t> bytes) {
    QStringList keys;
    for (const StatusBit& bit : table)
        if (bytes[bit.byteIndex] & bit.mask)
            keys << QString::fromLatin1(bit.key);
    return keys;
}

// Beyond this the meters would not fit the arithmetic; no printer counts so far.
constexpr std::int64_t kLargestMileage = 1'000'000'000'000'000LL;

} // namespace

QStringList PrinterStatusReplyKeys(std::span<const std::uint8_t> reply) {
    if (reply.size() != kPrinterStatusReplySize)
        return {};
    return KeysOf(kStatusReplyBits, reply);
}

QStringList FourByteStatusKeys(std::span<const std::uint8_t> status) {
    if (status.size() != 4)
        return {};
    QStringList keys;
    const auto add = [&keys](const char* key) {
        if (!keys.contains(QLatin1String(key)))
            keys << QString::fromLatin1(key);
    };
    if (status[0] & 0x08)
        add("Lang_PrinterState_bit0_1");
    if (status[0] & 0x20)
        add("Lang_PrinterState_bit2_1");
    if (status[1] & 0x04)
        add("Lang_PrinterState_bit0_1"); // only once, whichever byte reports it
    if (status[1] & 0x40)
        add("Lang_PrinterState_0");
    // Both bits must be set: 0x0C gives the key, 0x04 or 0x08 alone does not.
    if ((status[2] & 0x0C) == 0x0C)
        add("Lang_PrinterState_bit1_1");
    return keys;
}

QStringList OneByteStatusKeys(std::uint8_t status) {
    const std::array<std::uint8_t, 1> bytes{status};
    return KeysOf(kOneByteBits, bytes);
}

std::optional<std::uint32_t> CounterMeters(std::span<const std::uint8_t> answer) {
    if (answer.size() != 4)
        return std::nullopt;
    // The top byte is made unsigned before the shift, since 0x80 or more would reach the sign bit
    // of an int. Bytes 40 1F 00 00 give 8000, so 1 meter; 3F 1F 00 00 give 7999, so 0.
    const std::uint32_t count =
        answer[0] | (answer[1] << 8) | (answer[2] << 16) | (static_cast<std::uint32_t>(answer[3]) << 24);
    return count / 8000;
}

std::optional<std::int64_t> ParseMileageCount(const QString& answer) {
    QString text = answer;
    // NUL is no whitespace to trimmed(), so one at the end would shield the CR LF before it; it
    // has to go first.
    text.remove(QChar(0));
    text = text.trimmed();
    bool ok = false;
    const qlonglong count = text.toLongLong(&ok, 10);
    // At the limit of 10^15, count × 254 is 2.54 × 10^17, well inside 64 bits.
    if (!ok || std::llabs(count) > kLargestMileage)
        return std::nullopt;
    return count;
}

QString MileageMetersText(std::int64_t count, bool twoDecimals) {
    // count × 254 ÷ 100 hundredths of a meter, rounded half away from zero.
    const std::int64_t scaled = count * 254;
    // Division truncates toward zero, so the half is added in the direction of the sign: 25 gives
    // 6350, then 6400, then 64; -25 gives -64.
    const std::int64_t hundredths = (scaled + (scaled < 0 ? -50 : 50)) / 100;
    // The sign is written separately because -3 / 100 is 0 and would lose it; -3 hundredths
    // becomes "-0.03".
    const std::int64_t magnitude = std::llabs(hundredths);
    QString text = (hundredths < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) +
                   QLatin1Char('.') + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    if (!twoDecimals) {
        // The decimal point stops this loop, so "100.00" shrinks to "100." and then "100", never
        // to "1".
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}
