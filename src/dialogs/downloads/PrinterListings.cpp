/*
 * Turns raw printer answers into names, key codes and memory figures. Each reader works only on
 * the bytes it is handed and keeps no state, so the readers can be called in any order. Malformed
 * or short answers end in an empty list, an empty byte array or nullopt instead of an error.
 */
#include "PrinterListings.h"

#include "FontList.h"
#include "PrinterCmd.h"
#include "TextHelpers.h"

#include <algorithm>

namespace {

// The caller guarantees four bytes from offset. The cast restores the sign: FF FF FF FF becomes
// -1, which usable() rejects.
std::int32_t le32(const BArr& bytes, std::size_t offset) {
    return static_cast<std::int32_t>(ReadLittleEndian(bytes.data() + offset, 4));
}

bool namesImageFile(const QByteArray& line) {
    const QByteArray lower = line.toLower();
    for (const char* kind : {"pcx", "png", "jpg", "jpeg", "bmp"})
        if (lower.contains(kind))
            return true;
    return false;
}

} // namespace

std::vector<QByteArray> ParseTsplFileListing(const BArr& reply, std::int32_t count) {
    // A negative count is treated as 0, and a count beyond the buffer is cut to its size, so the
    // loop below stays inside reply.
    const std::size_t received = std::min<std::size_t>(std::max(count, 0), reply.size());
    if (received < 2)
        return {};
    // "A.BMP,B.PCX" followed by CR LF stops at the CR and gives two names. A reply that opens with
    // a blank leaves the text empty, and the split then gives one empty name.
    QByteArray text;
    for (std::size_t i = 0; i < received && reply[i] > 32; ++i)
        text.append(static_cast<char>(reply[i]));
    std::vector<QByteArray> names;
    for (const QByteArray& piece : text.split(','))
        names.push_back(piece);
    return names;
}

std::optional<TsplSpaceRecord> ParseTsplSpaceReply(const BArr& reply, std::int32_t count, bool flash) {
    if (count != 16 || reply.size() < 16)
        return std::nullopt;
    // The flash record fills bytes 0 to 7, the default memory's record bytes 8 to 15.
    const std::size_t offset = flash ? 0 : 8;
    return TsplSpaceRecord{le32(reply, offset), le32(reply, offset + 4)};
}

QString TsplSpaceText(const QString& spaceTemplate, const TsplSpaceRecord& record) {
    const QString withSecond =
        ReplaceFirst(spaceTemplate, QStringLiteral("{0}"), QString::number(record.second / 1024));
    return ReplaceFirst(withSecond, QStringLiteral("{1}"), QString::number(record.first / 1024));
}

std::vector<QByteArray> ParseCpclDirectory(const QByteArray& answer) {
    QByteArray text = answer;
    // Folding CR LF into CR lets one split handle both line ends without empty lines in between.
    text.replace("\r\n", "\r");
    const QList<QByteArray> lines = text.split('\r');
    std::vector<QByteArray> names;
    // The size is signed, so an answer of fewer than four lines gives a bound below 1 and the loop
    // never runs. With six lines, indexes 1 to 3 are read.
    for (qsizetype i = 1; i <= lines.size() - 3; ++i) {
        if (!namesImageFile(lines[i]))
            continue;
        const QByteArray line = lines[i].trimmed();
        const qsizetype blank = line.indexOf(' ');
        names.push_back(blank < 0 ? line : line.left(blank));
    }
    return names;
}

std::vector<QString> ParseZplGraphicList(const QString& answer) {
    const QStringList lines = answer.split(QStringLiteral("\r\n"));
    std::vector<QString> names;
    if (lines.size() <= 4)
        return names;
    for (qsizetype i = 2; i <= lines.size() - 3; ++i) {
        const QString& line = lines[i];
        // "E:" is matched in upper case only, unlike "grf". A line "* E:LOGO.GRF 1234" gives
        // "LOGO.GRF".
        const qsizetype device = line.indexOf(QLatin1String("E:"));
        if (!line.contains(QLatin1String("grf"), Qt::CaseInsensitive) || device < 0)
            continue;
        const QString rest = line.mid(device + 2);
        const auto end = std::find_if(rest.begin(), rest.end(), [](QChar c) { return c.isSpace(); });
        const QString name = rest.left(end - rest.begin());
        if (!name.isEmpty())
            names.push_back(name);
    }
    return names;
}

BArr EscKeyCodeBytes(const QByteArray& answer) {
    const qsizetype marker = answer.indexOf('\x40');
    if (marker < 0)
        return {};
    const QByteArray codes = answer.mid(marker + 1);
    return BArr(codes.begin(), codes.end());
}

std::vector<QByteArray> ParseEscKeyCodeList(const QByteArray& answer) {
    const BArr codes = EscKeyCodeBytes(answer);
    std::vector<QByteArray> list;
    // Testing i + 1 drops an odd last byte, and a zero in either half ends the list: 41 31 42 32
    // 00 gives "A1" and "B2".
    for (std::size_t i = 0; i + 1 < codes.size() && codes[i] != 0 && codes[i + 1] != 0; i += 2)
        list.push_back(QByteArray(reinterpret_cast<const char*>(codes.data() + i), 2));
    return list;
}

std::optional<qint64> ParseEscCapacity(const QByteArray& answer) {
    // An answer of two bytes or fewer leaves an empty text to parse.
    return ParseCapacity(QString::fromLatin1(answer.mid(2)));
}
