/*
 * Turns a console page's text into bytes and back, forces number fields into their limits, and
 * reads a file into page text. No function here keeps state between calls. Encoding indexes go
 * through CodePageOf and field texts through NumberOrZero, so odd input is settled there, while a
 * loaded file ends up either as hex groups or as lines closed by CR LF.
 */
#include "FormCommandConsoleRules.h"

#include "CodePage.h"
#include "Conversions.h"
#include "FileHelpers.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "SystemLocale.h"

#include <QStringDecoder>

#include <algorithm>

#include <array>

namespace {

// The code page of each encoding; 0 stands for the system ANSI code page.
constexpr std::array<int, kConsoleEncodingCount> kEncodingCodePages = {0, 65001, 866, 855, 950};

// An index outside 0 to 4, such as the -1 of a combo box with nothing chosen, falls back to entry
// 0 and so to the system ANSI code page.
int CodePageOf(int encoding) {
    if (encoding < 0 || encoding >= kConsoleEncodingCount)
        encoding = 0;
    const int codePage = kEncodingCodePages[static_cast<std::size_t>(encoding)];
    return codePage == 0 ? platform::SystemAnsiCodePage() : codePage;
}

// toInt fails on empty, non-numeric and overflowing text alike, and each counts as 0. The clamps
// of the callers then lift it to their minimum: "99999999999" as an interval gives 100.
int NumberOrZero(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Text with a byte-order mark is decoded by the mark, other text by the
// system ANSI code page.
const QByteArray kUtf8Mark("\xEF\xBB\xBF");

QString DecodeUtf8(const QByteArray& bytes) {
    return QString::fromUtf8(bytes.startsWith(kUtf8Mark) ? bytes.mid(3) : bytes);
}

QString DecodeDefault(const QByteArray& bytes) {
    if (bytes.startsWith(kUtf8Mark))
        return DecodeUtf8(bytes);
    // The mark is cut off before decoding so that it does not turn up as a character: FF FE 41 00
    // gives "A".
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes.mid(2));
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
    return platform::DecodeCodePage(bytes, platform::SystemAnsiCodePage());
}

QString AsCrLfLines(const QString& text) {
    if (text.isEmpty())
        return text;
    QString lines = text;
    // One final line end is dropped because one is added again below: "a\nb" and "a\r\nb\r\n" both
    // come out as "a\r\nb\r\n".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    return lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace

BArr ConsoleTextToBytes(const QString& text, int encoding) {
    const QByteArray bytes = platform::EncodeCodePage(text, CodePageOf(encoding));
    return BArr(bytes.begin(), bytes.end());
}

QString ConsoleBytesToText(const BArr& bytes, int encoding) {
    const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    return platform::DecodeCodePage(raw, CodePageOf(encoding));
}

QString ConsolePageText(const QString& editText) {
    QString text = editText;
    // Existing CR LF pairs are reduced to LF first; otherwise the next step would make CR CR LF of
    // them.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

int ClampSendInterval(const QString& text) {
    return std::max(NumberOrZero(text), kMinSendIntervalMs);
}

int ClampReadLength(const QString& text) {
    return std::clamp(NumberOrZero(text), 1, kMaxReadLength);
}

bool IsHexPageKey(QChar ch) {
    const char16_t u = ch.unicode();
    return u == 8 || u == 13 || u == 32 || u == 127 || HexDigitValue(ch) >= 0;
}

PageFile LoadPageFile(const QString& path, bool hexMode, bool utf8) {
    PageFile result;
    const FileUpTo file = ReadFileUpTo(path, kMaxPageFileBytes);
    if (!file.ok()) {
        result.error = file.fault == FileUpTo::Fault::TooLarge ? PageFileTooLargeMessage() : file.error;
        return result;
    }
    const QByteArray& bytes = file.bytes;
    if (hexMode) {
        const BArr raw(bytes.begin(), bytes.end());
        result.text = BytesToHexSpaced(raw);
    } else {
        result.text = AsCrLfLines(utf8 ? DecodeUtf8(bytes) : DecodeDefault(bytes));
    }
    return result;
}

QString PageFileTooLargeMessage() {
    QString text = LangText("FormCommandTest_FileTooLarge");
    if (text.isEmpty())
        text = QStringLiteral("The file is larger than {0} KB.");
    return text.replace(QStringLiteral("{0}"), QString::number(kMaxPageFileBytes / 1024));
}
