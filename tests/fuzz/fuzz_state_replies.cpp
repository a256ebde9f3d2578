// The printer's state answers: status words of the three forms, the
// printed-length counter and the "mileage" getval text, on any bytes.
#include "PrinterCmd.h"
#include "PrinterStateReplies.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

namespace {

// Status decoders take their answer whole and name only known keys, once each.
void checkKeys(QStringList keys, std::size_t size, std::size_t wanted) {
    if (size != wanted && !keys.isEmpty())
        std::abort();
    if (keys.removeDuplicates() != 0)
        std::abort();
    for (const QString& key : keys)
        if (!key.startsWith(QLatin1String("Lang_PrinterState_")))
            std::abort();
}

// The meters as text: a decimal number, two decimals when asked, else no
// trailing zero after the point.
void checkMeters(std::int64_t count) {
    for (const bool twoDecimals : {true, false}) {
        const QString text = MileageMetersText(count, twoDecimals);
        bool ok = false;
        text.toDouble(&ok);
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        if (!ok || (twoDecimals && point != text.size() - 3) ||
            (!twoDecimals && point >= 0 && text.endsWith(QLatin1Char('0'))))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::span<const std::uint8_t> answer(bytes, size);
    QStringList keys = PrinterStatusReplyKeys(answer);
    checkKeys(keys, size, kPrinterStatusReplySize);
    keys = FourByteStatusKeys(answer);
    checkKeys(keys, size, 4);
    if (size > 0) {
        keys = OneByteStatusKeys(bytes[0]);
        checkKeys(keys, 1, 1);
    }
    const std::optional<std::uint32_t> meters = CounterMeters(answer);
    if (meters.has_value() != (size == 4))
        std::abort();

    const std::optional<std::int64_t> mileage = ParseMileageCount(ReplyText(bytes, static_cast<int>(size)));
    if (mileage)
        checkMeters(*mileage);
    return 0;
}
