/*
 * Reads numbers from text, rounds them in decimal and writes them with the locale's separators.
 * TextToFloat cuts out the leading number with leadingNumber and converts it without regard to
 * locale; FormatThousands builds on it, while FormatThousandsEx reads through QLocale. Both
 * display functions append a fraction to the text and let formatWithLocale cut it off again.
 */
#include "NumberHelpers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Only ASCII digits count, since callers narrow the character to char; QChar's own test accepts
// other scripts' digits too.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The leading number of the text in the form std::from_chars reads (no "+").
std::string leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    bool digits = false;
    for (; i < text.size() && isDigit(text[i]); ++i, digits = true)
        number += static_cast<char>(text[i].unicode());
    if (i < text.size() && text[i] == u'.') {
        number += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i, digits = true)
            number += static_cast<char>(text[i].unicode());
    }
    // Digits on either side of the point are enough: "5." and ".5" are numbers, a lone sign or
    // point is not.
    if (!digits)
        return {};
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            exponent += static_cast<char>(text[j++].unicode());
        bool expDigits = false;
        for (; j < text.size() && isDigit(text[j]); ++j, expDigits = true)
            exponent += static_cast<char>(text[j].unicode());
        // An exponent counts only with digits behind it, so "12em" still gives 12.
        if (expDigits)
            number += exponent;
    }
    return number;
}

QString formatWithLocale(double value) {
    // Two decimals with the locale's separators, then the decimals dropped.
    QString formatted = QLocale().toString(value, 'f', 2);
    // The three characters are the decimal sign and two decimals. Rounding to two places came
    // first, so 2.999 gives 3.
    formatted.chop(3);
    return formatted;
}

} // namespace

double TextToFloat(const QString& text) {
    const std::string number = leadingNumber(text);
    double value = 0;
    // from_chars leaves value untouched when the number is out of range, so 1e999 gives 0.
    if (!number.empty())
        std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

QString IncNumberText(const QString& text, bool* ok) {
    bool parsed = false;
    const qlonglong value = text.toLongLong(&parsed, 10);
    if (ok)
        *ok = parsed;
    if (!parsed)
        return {};
    const qlonglong sum = value + 1;
    const QString digits = QString::number(sum);
    // Leading zeros of the input are not kept: "007" gives "08".
    return sum < 10 ? QStringLiteral("0") + digits : digits;
}

double FixDecimals(int decimals, double x) {
    // Infinity and NaN print without digits or exponent, which the parsing below needs.
    if (!std::isfinite(x))
        return x;
    decimals = std::max(decimals, 0);
    // 15 significant digits: d.dddddddddddddde±XX
    char buf[32];
    // Fifteen digits hide the binary error: 2.675 prints as 2.67500000000000e+00. For two decimals
    // keep is 3, the next digit 5 rounds 267 up to 268, and 268e-2 is read back as 2.68.
    std::snprintf(buf, sizeof buf, "%.14e", x);
    const std::string text(buf);
    const bool negative = text[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    std::string digits = text.substr(start, 1) + text.substr(start + 2, 14);
    const int exponent = std::stoi(text.substr(text.find('e') + 1));
    // The value is 0.digits x 10^(exponent + 1); keep the digits before the rounding place.
    const int keep = std::min(exponent + 1 + decimals, static_cast<int>(digits.size()));
    // The first digit lies more than one place behind the rounding place, so it cannot round up:
    // 0.004 to one decimal gives 0.
    if (keep < 0)
        return negative ? -0.0 : 0.0;
    const bool roundUp =
        keep < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i)
            digits[static_cast<std::size_t>(i)] = '0';
        // A carry past the front adds a digit while the exponent stays: 9.99 to one decimal turns
        // 99 into 100, and 100e-1 is 10. With keep 0 the same branch turns 0.06 into 0.1.
        if (i >= 0)
            ++digits[static_cast<std::size_t>(i)];
        else
            digits.insert(digits.begin(), '1');
    }
    if (digits.empty())
        return negative ? -0.0 : 0.0;
    const std::string scaled = (negative ? "-" : "") + digits + "e" + std::to_string(exponent + 1 - keep);
    double result = 0;
    std::from_chars(scaled.data(), scaled.data() + scaled.size(), result);
    return result;
}

QString FormatThousands(const QString& text) {
    // A text with its own fraction keeps it: "12.5" becomes "12.5.10", of which 12.5 is read and
    // 12 shown.
    return formatWithLocale(TextToFloat(text + QStringLiteral(".10")));
}

void FormatThousandsEx(const QString& text, QString& errorText, QString& resultText) {
    errorText.clear();
    const QString withFraction = text + QStringLiteral(".10");
    bool ok = false;
    // The appended fraction has a point in every locale, so one with another decimal sign can
    // refuse it; a whole number then comes back through the fallback below.
    const double value = QLocale().toDouble(withFraction, &ok);
    if (ok) {
        resultText = formatWithLocale(value);
        return;
    }
    const QString first = QStringLiteral("'%1' is not a valid floating point value").arg(withFraction);
    errorText = first + QStringLiteral("(ERRNO:20210507_182601)");
    resultText.clear();
    // Only ok matters here; the value is discarded because the text itself is returned.
    text.trimmed().toLongLong(&ok, 10);
    if (ok) {
        resultText = text.trimmed();
        errorText.clear();
        return;
    }
    errorText = first +
                QStringLiteral("(ERRNO:20210507_182601) '%1' is not a valid integer value").arg(text) +
                QStringLiteral("(ERRNO:20210507_182602)");
}

void FindLeadByte(const QString&) {}
