#pragma once
// Conversions between text and the bytes of a Windows code page, over iconv.
// A character the page lacks becomes "?", an invalid byte decodes to U+FFFD,
// and an unknown code-page number gives no bytes (and no text).
#include <QByteArray>
#include <QString>

namespace platform {

// The iconv name of a Windows code-page number ("CP936", "UTF-8", "GB18030",
// "ISO-8859-5" ...), or an empty text when iconv does not know the page.
QByteArray CodePageIconvName(int codePage);

// True when iconv can convert to and from the page.
bool IsKnownCodePage(int codePage);

// The text as bytes of the page, without a byte-order mark.
QByteArray EncodeCodePage(const QString& text, int codePage);

// The bytes of the page as text.
QString DecodeCodePage(const QByteArray& bytes, int codePage);

} // namespace platform
