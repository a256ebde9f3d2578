/*
 * Recognises a text file's encoding from its bytes and converts between those bytes and QString. A
 * reader detects the encoding, then passes it to the decoder, which skips the mark; a writer puts
 * the mark in front of the encoded text itself, as encoding adds none.
 */
#include "TextFileEncoding.h"

#include "CodePage.h"

#include <QStringDecoder>
#include <cstring>

namespace platform {

TextEncoding DetectTextEncoding(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return TextEncoding::Utf16Le;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return TextEncoding::Utf8Bom;
    // Stateless makes a sequence cut off at the end count as an error too. Empty and pure ASCII
    // input has no error and so comes out as Utf8.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString unused = decoder.decode(bytes);
    return decoder.hasError() ? TextEncoding::Ansi : TextEncoding::Utf8;
}

QByteArray TextEncodingMark(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf16Le:
        return QByteArrayLiteral("\xFF\xFE");
    case TextEncoding::Utf8Bom:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case TextEncoding::Utf8:
    case TextEncoding::Ansi:
        break;
    }
    return {};
}

QString DecodeText(const char* data, qsizetype size, TextEncoding encoding, int ansiCodePage) {
    switch (encoding) {
    case TextEncoding::Utf16Le: {
        // Copied, not cast: the bytes need not be aligned for 16-bit units.
        QString text(size / 2, Qt::Uninitialized);
        // Rounds down to whole units: 5 bytes give 2 characters, and the odd last byte is dropped.
        std::memcpy(text.data(), data, static_cast<size_t>(size / 2 * 2));
        return text;
    }
    case TextEncoding::Utf8Bom:
    case TextEncoding::Utf8:
        return QString::fromUtf8(data, size);
    case TextEncoding::Ansi:
        return DecodeCodePage(QByteArray(data, size), ansiCodePage);
    }
    return {};
}

QString DecodeTextFile(const QByteArray& bytes, TextEncoding encoding, int ansiCodePage) {
    // The length is 2, 3 or 0 and is skipped without a look at the bytes, so the encoding must be
    // the one detected for these same bytes.
    const qsizetype mark = TextEncodingMark(encoding).size();
    return DecodeText(bytes.constData() + mark, bytes.size() - mark, encoding, ansiCodePage);
}

QByteArray EncodeText(const QString& text, TextEncoding encoding, int ansiCodePage) {
    switch (encoding) {
    case TextEncoding::Utf16Le:
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    case TextEncoding::Utf8Bom:
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Ansi:
        return EncodeCodePage(text, ansiCodePage);
    }
    return {};
}

} // namespace platform
