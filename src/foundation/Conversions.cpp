/*
 * Converts between texts, raw bytes, code-page bytes and hexadecimal notation, keeping nothing
 * between calls. Routines that take a start or a count pass it through range(), which clips it to
 * the bytes present. The hexadecimal output is built by hexList() with different separators. In
 * the other direction hexPieceValue() turns digits into one byte for both readers: HexTextToBytes
 * splits at separators, while ParseHexTokens goes by fixed positions. CountHexTokens shares
 * walkHexTokens with ParseHexTokens, so both agree on where a token begins. Code-page work is left
 * to platform::EncodeCodePage and DecodeCodePage, with QString in between.
 */
#include "Conversions.h"

#include "CodePage.h"
#include "FormHelpers.h"
#include "Global.h"
#include "SystemLocale.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr int kUtf8 = 65001;

// The part of n bytes from start that lies inside the bytes.
std::span<const std::uint8_t> range(std::span<const std::uint8_t> bytes, int start, int n) {
    // A negative start is refused, not moved to 0. A start at or past the end must be caught here,
    // because bytes.size() - start below is unsigned and would wrap. With 10 bytes, start 8 and n
    // 5 give bytes 8 and 9.
    if (start < 0 || n < 1 || static_cast<std::size_t>(start) >= bytes.size())
        return {};
    return bytes.subspan(static_cast<std::size_t>(start),
                         std::min<std::size_t>(static_cast<std::size_t>(n), bytes.size() - start));
}

std::span<const std::uint8_t> firstN(std::span<const std::uint8_t> bytes, int n) {
    return range(bytes, 0, n);
}

// QByteArray copies the data here, so the result may outlive the span.
QByteArray asBytes(std::span<const std::uint8_t> bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

BArr toBArr(const QByteArray& bytes) {
    return BArr(bytes.begin(), bytes.end());
}

// Puts before and after around every byte, the first and last included; a caller that wants no
// outer blank removes it itself. The reserve counts two digits and one blank per byte.
QString hexList(std::span<const std::uint8_t> bytes, const QString& before, const QString& after) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()) * 3);
    for (std::uint8_t b : bytes)
        out += before + ByteToHex(b) + after;
    return out;
}

// The value of a hex number's low 8 bits; -1 when it is no hex number.
int hexPieceValue(const QString& piece) {
    if (piece.isEmpty() || piece.size() > 8) // the numbers are 32-bit
        return -1;
    int value = 0;
    for (QChar c : piece) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            return -1;
        // Masking at each step keeps only the last two digits and the result within 0 to 255, so
        // -1 stays free to mean an error. "1FF" runs through 1, 1F and then FF.
        value = (value * 16 + digit) & 0xFF;
    }
    return value;
}

// Walks the tokens of a hex token text: two characters and one separator each.
template <typename Visit> void walkHexTokens(const QString& text, Visit visit) {
    // Tokens go by position alone: the third character is dropped unseen, whatever it is. "1B 40"
    // gives "1B" and "40", but with two blanks between them it gives "1B" and " 4", which is no
    // hex number. The loop tests at its end, so a blank text still visits one empty token.
    QString rest = text.trimmed();
    do {
        QString token;
        if (rest.size() < 3) {
            token = rest;
            rest.clear();
        } else {
            token = rest.left(2);
            rest.remove(0, 3);
        }
        // A visitor ends the walk early by returning false.
        if (!visit(token))
            return;
    } while (!rest.isEmpty());
}

} // namespace

void CopyBytes(std::span<const std::uint8_t> source, std::span<std::uint8_t> destination, int index,
               int count) {
    // count and index are tested while still signed; after the cast to size_t a negative value
    // would be a huge one. The copy is all or nothing, never shortened to what fits.
    if (count <= 0 || index < 0 || source.data() == destination.data())
        return;
    const auto n = static_cast<std::size_t>(count);
    if (n > source.size() || static_cast<std::size_t>(index) + n > destination.size())
        return;
    std::copy_n(source.begin(), n, destination.begin() + index);
}

// Only the container changes here and in AnsiStringToBytes: no code page is applied and zero bytes
// are kept.
QByteArray BytesToAnsiString(std::span<const std::uint8_t> bytes) {
    return asBytes(bytes);
}

BArr AnsiStringToBytes(const QByteArray& ansi) {
    return toBArr(ansi);
}

bool StringToBuffer(const QString& text, std::span<std::uint8_t> buffer) {
    if (text.isEmpty() || static_cast<std::size_t>(text.size()) > buffer.size())
        return false;
    // Units above 0xFF lose their high byte: U+0416 is stored as 16. No terminating zero is added,
    // and buffer bytes beyond the text keep their old content.
    for (qsizetype i = 0; i < text.size(); ++i)
        buffer[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(text[i].unicode() & 0xFF);
    return true;
}

QString BytesToText(std::span<const std::uint8_t> bytes, int start, int n) {
    QString text;
    // Zeros are skipped and do not end the text: 41 00 42 gives "AB". QChar(b) maps a byte to
    // U+0000 to U+00FF directly, without a code page.
    for (std::uint8_t b : range(bytes, start, n))
        if (b != 0)
            text += QChar(b);
    return text;
}

QString BytesToTextUntilZero(std::span<const std::uint8_t> bytes, int start, int n) {
    QString text;
    for (std::uint8_t b : range(bytes, start, n)) {
        // 41 42 FF 43 gives "AB"; without a 0 or 255 the text runs to the end of the range.
        if (b == 0 || b == 255)
            break;
        text += QChar(b);
    }
    return text;
}

QString BytesToTextUntilBlank(std::span<const std::uint8_t> bytes) {
    QString text;
    for (std::uint8_t b : bytes) {
        // A blank in first place therefore gives an empty text, even when characters follow it.
        if (b <= 32)
            break;
        text += QChar(b);
    }
    return text;
}

std::uint16_t ReadWordLE(std::span<const std::uint8_t> bytes, int offset) {
    // A caller cannot tell this 0 from a stored zero and must check the length itself where that
    // matters. The bytes 34 12 at offset give 0x1234.
    if (offset < 0 || static_cast<std::size_t>(offset) + 1 >= bytes.size())
        return 0;
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// The detour through QString is needed because the input is in the system's ANSI code page, which
// can differ from one machine to another.
BArr AnsiToUtf8Bytes(const QByteArray& ansi) {
    return toBArr(platform::DecodeCodePage(ansi, platform::SystemAnsiCodePage()).toUtf8());
}

BArr ToCp855Bytes(const QString& text) {
    return toBArr(platform::EncodeCodePage(text, 855));
}
BArr ToCp866Bytes(const QString& text) {
    return toBArr(platform::EncodeCodePage(text, 866));
}
BArr ToCp950Bytes(const QString& text) {
    return toBArr(platform::EncodeCodePage(text, 950));
}

// Decoding and encoding again is not idle: it replaces undecodable bytes by the UTF-8 form of
// U+FFFD, so later readers get well-formed text.
QByteArray Utf8BytesToUtf8String(std::span<const std::uint8_t> bytes) {
    return platform::DecodeCodePage(asBytes(bytes), kUtf8).toUtf8();
}

QString Cp855BytesToString(std::span<const std::uint8_t> bytes) {
    return platform::DecodeCodePage(asBytes(bytes), 855);
}
QString Cp866BytesToString(std::span<const std::uint8_t> bytes) {
    return platform::DecodeCodePage(asBytes(bytes), 866);
}
QString Cp950BytesToString(std::span<const std::uint8_t> bytes) {
    return platform::DecodeCodePage(asBytes(bytes), 950);
}

void StringToCodePageBytes(const QString& text, int codePage, BArr& out) {
    // Cleared first, so each early way out leaves out empty and not with the bytes of a previous
    // call.
    out.clear();
    if (text.isEmpty())
        return;
    const QByteArray bytes = platform::EncodeCodePage(text, codePage);
    // A text of 2 units may take up to 6 bytes; a longer result is dropped whole, not cut. UTF-8
    // stays within this bound, since a surrogate pair is two units and takes four bytes.
    if (bytes.size() <= 3 * text.size())
        out = toBArr(bytes);
}

// Compares with the ASCII ranges only, so digits of other scripts and full-width forms give -1.
int HexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Padding never cuts: 10 gives "0A", but 300 gives "12C". Callers that need exactly two digits
// must pass 0 to 255.
QString ByteToHex(int value) {
    return QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

QString BytesRangeToHex(std::span<const std::uint8_t> bytes, int from, int to) {
    // The index to is exclusive: from 2, to 4 gives bytes 2 and 3. When to is not above from, the
    // length is below 1 and range() gives nothing.
    return hexList(range(bytes, from, to - from), QStringLiteral(" "), {});
}

QString BytesToHexText(std::span<const std::uint8_t> bytes) {
    // Removes the blank after the last byte. No bytes give an empty text with nothing to chop,
    // hence the 0.
    return hexList(bytes, {}, QStringLiteral(" ")).chopped(bytes.empty() ? 0 : 1);
}

QString BytesToHexSpaced(std::span<const std::uint8_t> bytes) {
    return hexList(bytes, {}, QStringLiteral(" "));
}

QString BytesToHexSpacedN(std::span<const std::uint8_t> bytes, int n) {
    return hexList(firstN(bytes, n), {}, QStringLiteral(" "));
}

QString BytesToHexSpacedN2(std::span<const std::uint8_t> bytes, int n) {
    return BytesToHexSpacedN(bytes, n);
}

QString BytesToHexN(std::span<const std::uint8_t> bytes, int n) {
    return hexList(firstN(bytes, n), {}, {});
}

BArr HexTextToBytes(const QString& text, bool* ok) {
    QString cleaned = text;
    cleaned.remove(QStringLiteral("0x"))
        .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(u',', u' ');
    // Empty parts are skipped so that "1B, 40", which by now holds two blanks, still gives two
    // pieces.
    QStringList pieces = cleaned.split(u' ', Qt::SkipEmptyParts);
    // The result has its full length from the start, so a failure leaves zeros and does not
    // shorten it: "1B ZZ 40" gives 1B 00 00.
    BArr bytes(static_cast<std::size_t>(pieces.size()), 0);
    // Set before the loop, so a text without pieces counts as success with no bytes.
    if (ok)
        *ok = true;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const int value = hexPieceValue(pieces[i]);
        if (value < 0) {
            ShowErrorBox(QStringLiteral("Command Error!"));
            if (ok)
                *ok = false;
            // Stopping at the first bad piece also means that the user sees one message, however
            // many pieces are wrong.
            break;
        }
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
    }
    return bytes;
}

// Counts positions without checking the digits: "1B ZZ" is two tokens, though ParseHexTokens would
// refuse the second.
int CountHexTokens(const QString& text) {
    int count = 0;
    walkHexTokens(text, [&count](const QString&) {
        ++count;
        return true;
    });
    return count;
}

bool ParseHexTokens(const QString& text, int count, std::span<std::uint8_t> buffer, int index) {
    bool ok = true;
    int i = 0;
    walkHexTokens(text, [&](const QString& token) {
        // Needed for a count of 0 or less: nothing is written and the result is true.
        if (i >= count)
            return false;
        if (token.size() == 2) {
            const int value = hexPieceValue(token);
            if (value < 0) {
                ok = false;
                return false;
            }
            // Added as long long so that a large index cannot overflow. A position outside the
            // buffer is skipped without an error and still uses up one of the count tokens.
            const long long at = static_cast<long long>(index) + i;
            if (at >= 0 && static_cast<std::size_t>(at) < buffer.size())
                buffer[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value);
        }
        // Short tokens advance i as well, leaving a gap in the buffer. "1B 40 0A" with count 2 and
        // index 4 sets bytes 4 and 5, then stops without checking "0A". Bytes written before a bad
        // token stay.
        ++i;
        return i < count;
    });
    return ok;
}

QString PCharToString(std::span<const char16_t> buffer) {
    // If the buffer holds no zero, find returns its end and the whole buffer becomes the text.
    const auto end = std::find(buffer.begin(), buffer.end(), u'\0');
    return QString(reinterpret_cast<const QChar*>(buffer.data()),
                   static_cast<qsizetype>(end - buffer.begin()));
}

void CopyToPChar(std::span<char16_t> buffer, const QString& text) {
    if (buffer.empty())
        return;
    // One place is kept for the zero: "ABCDE" into 4 units gives "ABC" and the zero. The empty
    // buffer had to be refused above, as size() - 1 would wrap.
    const std::size_t n = std::min(buffer.size() - 1, static_cast<std::size_t>(text.size()));
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), n, buffer.begin());
    buffer[n] = u'\0';
}
