/*
 * Turns the printer's font answers into entries and byte counts and gives the memory prefix of a
 * name, touching neither the port nor any kept state.
 */
#include "FontList.h"

#include <QStringList>

#include <algorithm>
#include <limits>

std::vector<FontEntry> ParseFontList(const QString& answer) {
    std::vector<FontEntry> entries;
    for (const QString& piece : answer.split(u',')) {
        const QString entry = piece.trimmed();
        // "R_ARIAL.TTF" gives "ARIAL.TTF"; a piece of two characters or fewer gives an empty name.
        const QString name = entry.mid(2).trimmed();
        if (name.isEmpty())
            continue;
        entries.push_back({entry.startsWith(u'R'), name});
    }
    return entries;
}

QString FontMemoryPrefix(bool ram) {
    return ram ? QStringLiteral("R_") : QStringLiteral("E_");
}

std::optional<std::int32_t> ParseCapacity(const QString& answer) {
    const QString digits = answer.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Clamping after every digit keeps the product within 64 bits however long the answer is:
        // 2147483648 becomes 2147483647 and stays there.
        value = std::min<std::int64_t>(value * 10 + (c.unicode() - u'0'),
                                       std::numeric_limits<std::int32_t>::max());
    }
    return static_cast<std::int32_t>(value);
}
