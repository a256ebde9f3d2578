/*
 * Splits, counts, replaces and compares texts and checks IPv4 addresses, with no state kept
 * between calls. The other separator splitters build on SplitText, and the address checks ask
 * ParseIpv4 whether it gives octets. Counting and ReplaceText ignore case by Qt's Unicode rules,
 * IsSameText for a to z alone.
 */
#include "TextHelpers.h"

#include <algorithm>

namespace {

// Moves a to z up by 32 and leaves other characters alone, so "é" and "É" stay different in
// IsSameText.
QString upperAsciiOnly(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return out;
}

} // namespace

QStringList SplitText(const QString& text, const QString& separator) {
    if (separator.isEmpty())
        return {text};
    return text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

void SplitTextTo(const QString& text, const QString& separator, QStringList& list) {
    list = SplitText(text, separator);
}

QStringList SplitByLength(const QString& text, int n) {
    // A step of 0 would keep the loop in place forever. With n 2, "abcde" gives "ab", "cd" and
    // "e"; an empty text gives no pieces.
    n = std::max(n, 1);
    QStringList pieces;
    for (qsizetype i = 0; i < text.size(); i += n)
        pieces.append(text.mid(i, n));
    return pieces;
}

void SplitSkipEmpty(const QString& text, const QString& separator, QStringList& list) {
    list.clear();
    for (const QString& part : SplitText(text, separator))
        if (!part.isEmpty())
            list.append(part);
}

int CountSubstring(const QString& part, const QString& text) {
    if (part.isEmpty())
        return 0;
    int count = 0;
    // The search resumes one character past each hit, so "aa" in "aaaa" is found at 0, 1 and 2 and
    // counts 3.
    for (qsizetype at = text.indexOf(part, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(part, at + 1, Qt::CaseInsensitive))
        ++count;
    return count;
}

int CountSubstrNoCase(const QString& sub, const QString& text) {
    // An empty sub would be found again at the same place and the loop would not end. "aa" in
    // "aaaa" counts 2 here, at 0 and 2.
    if (sub.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype at = text.indexOf(sub, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(sub, at + sub.size(), Qt::CaseInsensitive))
        ++count;
    return count;
}

bool IsSameText(const QString& a, const QString& b) {
    return upperAsciiOnly(a) == upperAsciiOnly(b);
}

QString ReplaceText(const QString& text, const QString& oldText, const QString& newText) {
    if (oldText.isEmpty())
        return text;
    return QString(text).replace(oldText, newText, Qt::CaseInsensitive);
}

QString ReplaceFirst(const QString& text, const QString& oldText, const QString& newText) {
    const qsizetype at = oldText.isEmpty() ? -1 : text.indexOf(oldText);
    return at < 0 ? text : QString(text).replace(at, oldText.size(), newText);
}

std::optional<std::array<std::uint8_t, 4>> ParseIpv4(const QString& text) {
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    std::array<std::uint8_t, 4> octets{};
    for (std::size_t i = 0; i < octets.size(); ++i) {
        const QString& part = parts[static_cast<qsizetype>(i)];
        // Three digits at most keep value within 999, so it cannot overflow. "0" passes; "01" and
        // the empty last part of "1.2.3." do not.
        if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part[0] == u'0'))
            return std::nullopt;
        int value = 0;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            value = value * 10 + (c.unicode() - u'0');
        }
        if (value > 255)
            return std::nullopt;
        octets[i] = static_cast<std::uint8_t>(value);
    }
    return octets;
}

bool IsIpAddress(const QString& text) {
    return ParseIpv4(text).has_value();
}

bool IsIpAddressStrict(const QString& text) {
    return IsIpAddress(text);
}

bool IsIpAddressStrict2(const QString& text) {
    return IsIpAddress(text);
}

QString CaptionName(QString caption) {
    // Trimmed first so that blanks after the colon do not hide it, and again at the end for blanks
    // before it: "Width : " gives "Width".
    caption = caption.trimmed();
    while (caption.endsWith(u':') || caption.endsWith(u'\uFF1A'))
        caption.chop(1);
    return caption.trimmed();
}
