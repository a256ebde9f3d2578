/*
 * Turns typed text into print jobs for several printer languages, and checks the text and sizes
 * that go into them. The label, CPCL, ZPL and EPL builders split the text with PrintTextLines and
 * give each line its own command at a growing vertical position, between a fixed head and tail.
 * Label jobs come back as encoded bytes, one array per command; the other jobs are strings that
 * still need encoding. ZPL and EPL fields are escaped here, while label and CPCL lines go in as
 * typed, which is why RefusedFieldCharacter exists. No state is kept between calls.
 */
#include "PrintTextJobs.h"

#include "CodePage.h"
#include "Conversions.h"
#include "PrinterCmd.h"
#include "SystemLocale.h"
#include "TextHelpers.h"

#include <algorithm>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// Sets both the line positions and the ZPL label length, so a change moves the two together.
constexpr int kLineStep = 54;

// The vertical position of line i for jobs whose first line sits at `top`.
int LineY(int top, int i) {
    return top + kLineStep * i;
}

// The label length of the ZPL jobs: room for every line and a margin.
int ZplLabelLength(int lineCount) {
    // Three lines give 262, while with a top of 10 the last one starts at 118.
    return lineCount * kLineStep + 100;
}

// The text lands between quotes without escaping, so a quote in it would end the field early.
QString LabelTemplate(LabelTextStyle style) {
    switch (style) {
    case LabelTextStyle::Utf8FontZ:
        return QStringLiteral("TEXT {0},{1},\"Z\",0,1,1,\"{2}\"");
    case LabelTextStyle::LargeFont:
        return QStringLiteral("TEXT {0},{1},\"0\",0,24,24,\"{2}\"");
    case LabelTextStyle::Plain:
        break;
    }
    return QStringLiteral("TEXT {0},{1},\"0\",0,1,1,\"{2}\"");
}

// The placeholders are replaced in order, so a "{1}" typed in the text of a
// line is left alone.
QString FillTemplate(const QString& pattern, int x, int y, const QString& line) {
    QString out = ReplaceFirst(pattern, QStringLiteral("{0}"), QString::number(x));
    out = ReplaceFirst(out, QStringLiteral("{1}"), QString::number(y));
    return ReplaceFirst(out, QStringLiteral("{2}"), line);
}

BArr Latin1Bytes(const std::string& text) {
    return BArr(text.begin(), text.end());
}

// Whatever this accepts is below 0x80 and so fits the two digits of Hex2.
bool IsControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// Two upper-case hex digits of an ASCII character.
QString Hex2(QChar c) {
    // The padding matters because ^FH reads exactly two digits: a tab becomes "09", not "9".
    return QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// A ZPL field's data. The field ends at the next "^" or "~", which start
// commands; a line holding either (or "_" or a control character) goes out
// with ^FH, which reads "_" and two hex digits as that byte.
QString ZplField(const QString& line) {
    const auto special = [](QChar c) {
        return c == QLatin1Char('^') || c == QLatin1Char('~') || c == QLatin1Char('_') || IsControl(c);
    };
    if (std::none_of(line.begin(), line.end(), special))
        return QStringLiteral("^FD") + line;
    QString data;
    // The underscore is encoded as well, since under ^FH it introduces a code: "A_B^" becomes
    // "A_5FB_5E".
    for (const QChar c : line)
        data += special(c) ? QLatin1Char('_') + Hex2(c) : QString(c);
    return QStringLiteral("^FH^FD") + data;
}

// An EPL text field between its quotes: a backslash makes the next character
// plain text, so quotes and backslashes are written after one.
QString EplField(const QString& line) {
    QString field;
    for (const QChar c : line) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            field += QLatin1Char('\\');
        field += c;
    }
    return field;
}

} // namespace

QString WithCrLfLineEnds(const QString& text) {
    QString unified = text;
    // Existing pairs are reduced first; otherwise the second replacement would turn "\r\n" into
    // "\r\r\n". A lone "\r" stays as it is.
    unified.replace(kLineEnd, QStringLiteral("\n"));
    return unified.replace(QLatin1Char('\n'), kLineEnd);
}

// Accepts both "\r\n" and "\n" as line ends. A lone "\r" does not split and stays inside its line.
QStringList PrintTextLines(const QString& text) {
    QString lines = text;
    lines.replace(kLineEnd, QStringLiteral("\n"));
    return SplitText(lines, QStringLiteral("\n"));
}

BArr VietModeCommand() {
    return Latin1Bytes(BuildV1SetVal("\"viet_mode\"", "2"));
}

// The arrays must be sent in this order: clear, size, one text command per line, print. Width and
// height are only trimmed here, so their range has to be settled beforehand.
std::vector<BArr> BuildLabelJobWrites(const QString& text, const QString& width, const QString& height,
                                      LabelTextStyle style) {
    std::vector<BArr> writes;
    writes.push_back(AnsiJobBytes(QStringLiteral("CLS") + kLineEnd));
    writes.push_back(
        AnsiJobBytes(QStringLiteral("SIZE %1 mm,%2 mm").arg(width.trimmed(), height.trimmed()) + kLineEnd));
    const QString pattern = LabelTemplate(style);
    const QStringList lines = PrintTextLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString command = FillTemplate(pattern, 10, LineY(10, i), lines[i]) + kLineEnd;
        // 65001 is UTF-8, used just for the text lines of this style; the commands around them
        // keep the system code page.
        writes.push_back(style == LabelTextStyle::Utf8FontZ ? CodePageJobBytes(command, 65001)
                                                            : AnsiJobBytes(command));
    }
    writes.push_back(AnsiJobBytes(QStringLiteral("PRINT 1") + kLineEnd));
    return writes;
}

// The height goes into the header unchanged and is not fitted to the text, so the caller has to
// allow for the line count. With a rowStep of 30, three lines sit at 40, 70 and 100.
QString BuildCpclJob(const QString& text, int printableHeight, int rowStep) {
    QString job = QStringLiteral("! 0 200 200 %1 1").arg(printableHeight) + kLineEnd;
    int y = 40;
    for (const QString& line : PrintTextLines(text)) {
        // The position is filled in before the line is appended, so a "%1" typed in the text is
        // not taken for a placeholder.
        job += QStringLiteral("TEXT 5 0 78 %1 ").arg(y) + line + kLineEnd;
        y += rowStep;
    }
    return job + QStringLiteral("FORM") + kLineEnd + QStringLiteral("PRINT") + kLineEnd;
}

QString BuildCpclEmptyJob() {
    return QStringLiteral("! 0 200 200 40 1") + kLineEnd + QStringLiteral("TEXT 5 0 0 0 ") + kLineEnd +
           QStringLiteral("PRINT") + kLineEnd;
}

QString BuildZplLargeFontJob(const QString& text) {
    const QStringList lines = PrintTextLines(text);
    // No line end after ^LL: the printers take the first field right after it.
    QString job =
        QStringLiteral("^XA") + kLineEnd + QStringLiteral("^LL%1").arg(ZplLabelLength(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        job += QStringLiteral("^FO0,%1^A@N,50,50,E:SIMSUN.TTF").arg(LineY(10, i)) + ZplField(lines[i]) +
               QStringLiteral("^FS") + kLineEnd;
    return job + QStringLiteral("^XZ") + kLineEnd;
}

namespace {

// The ZPL jobs that share head and tail: ^XA, the given head lines, ^LL, ^LH0,0,
// a field per line, ^XZ.
QString ZplWithHome(const QStringList& lines, const QString& head, int x, int top, const QString& font) {
    // A head that is not empty must bring its own line end, because ^LL follows it directly.
    QString job = QStringLiteral("^XA") + kLineEnd + head +
                  QStringLiteral("^LL%1").arg(ZplLabelLength(lines.size())) + kLineEnd +
                  QStringLiteral("^LH0,0") + kLineEnd;
    for (int i = 0; i < lines.size(); ++i)
        job += QStringLiteral("^FO%1,%2").arg(x).arg(LineY(top, i)) + font + ZplField(lines[i]) +
               QStringLiteral("^FS") + kLineEnd;
    return job + QStringLiteral("^XZ") + kLineEnd;
}

const QString kSimsun24 = QStringLiteral("^CI14^A@N,24,24,E:SIMSUN.TTF");

} // namespace

QString BuildZplJob(const QString& text) {
    return ZplWithHome(PrintTextLines(text), QString(), 0, 10, kSimsun24);
}

QString BuildZplUtf8Job(const QString& text) {
    const BArr setval = VietModeCommand();
    // Latin-1 maps each byte to one character, so the command can be joined to the text job. It
    // goes ahead of ^XA, outside the label.
    const QString vietMode = QString::fromLatin1(reinterpret_cast<const char*>(setval.data()),
                                                 static_cast<qsizetype>(setval.size()));
    return vietMode + ZplWithHome(PrintTextLines(text), QStringLiteral("^CI32") + kLineEnd, 0, 10,
                                  QStringLiteral("^AZN,24,12"));
}

QString BuildZplPortableJob(const QString& text, bool chosenCodePage) {
    // The left edge is 0 with a chosen code page and 80 without; the first line sits at 15 either
    // way.
    return ZplWithHome(PrintTextLines(text), QString(), chosenCodePage ? 0 : 80, 15, kSimsun24);
}

QString BuildZplCp866Job(const QString& text) {
    QString job = QStringLiteral("^XA") + kLineEnd + QStringLiteral("^CI28") + kLineEnd +
                  QStringLiteral("^LL500") + kLineEnd;
    const QStringList lines = PrintTextLines(text);
    for (int i = 0; i < lines.size(); ++i)
        job += QStringLiteral("^FO0,%1").arg(LineY(15, i)) + kLineEnd +
               QStringLiteral("^A@N,30,30,E:tt0003m_") + ZplField(lines[i]) + QStringLiteral("^FS") +
               kLineEnd;
    return job + QStringLiteral("^XZ") + kLineEnd;
}

QString BuildEplJob(const QString& text) {
    QString job = QStringLiteral("N") + kLineEnd;
    const QStringList lines = PrintTextLines(text);
    for (int i = 0; i < lines.size(); ++i)
        job += QStringLiteral("A10,%1,0,1,2,2,N,\"").arg(LineY(10, i)) + EplField(lines[i]) +
               QStringLiteral("\"") + kLineEnd;
    return job + QStringLiteral("P1") + kLineEnd;
}

QString BuildPlainJob(const QString& text) {
    return text + QLatin1Char('\n');
}

QString WithFeedLines(const QString& text, int count) {
    // A count of zero or less adds nothing.
    return text + kLineEnd.repeated(count);
}

// Returns the first character that the job cannot carry. ZPL refuses none, as ZplField encodes
// control characters. Elsewhere a lone "\r" is refused, since it would break the command line;
// ordinary line ends are gone after the split. A quote is refused for TSPL alone: EPL escapes it
// and the CPCL text command has no quotes.
std::optional<QChar> RefusedFieldCharacter(const QString& text, JobLanguage language) {
    if (language == JobLanguage::Zpl)
        return std::nullopt;
    for (const QString& line : PrintTextLines(text))
        for (const QChar c : line)
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
                (language == JobLanguage::Tspl && c == QLatin1Char('"')))
                return c;
    return std::nullopt;
}

QString RefusedCharacterText(QChar c) {
    // Control characters would be invisible in a message, so a "\r" is shown as 0x0D, while a
    // quote is shown between apostrophes.
    if (IsControl(c))
        return QStringLiteral("0x") + Hex2(c);
    return QStringLiteral("'") + c + QStringLiteral("'");
}

BArr AnsiJobBytes(const QString& job) {
    return CodePageJobBytes(job, platform::SystemAnsiCodePage());
}

BArr CodePageJobBytes(const QString& job, int codePage) {
    BArr bytes;
    StringToCodePageBytes(job, codePage, bytes);
    return bytes;
}

// Surrounding blanks are allowed, so " 12 " gives 12. Empty text, "12.5" and numbers beyond the
// int range give no value.
std::optional<int> ParseDecimal(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

int NumberOrDefault(const QString& text, int fallback) {
    // The fallback replaces only text that does not parse; a typed 0 or negative number is kept.
    return ParseDecimal(text).value_or(fallback);
}

std::optional<int> ClampLabelWidth(const QString& width, const QString& maxWidth) {
    const std::optional<int> value = ParseDecimal(width);
    const std::optional<int> limit = ParseDecimal(maxWidth);
    if (!value || !limit)
        return std::nullopt;
    // The lower bound is applied last and therefore wins: 120 with a maximum of 80 gives 80, 5
    // gives 10, and a maximum of 8 still gives 10.
    return std::max(10, std::min(*value, *limit));
}

std::optional<int> ClampLabelHeight(const QString& height) {
    const std::optional<int> value = ParseDecimal(height);
    if (!value)
        return std::nullopt;
    // Keeps the height within 10 to 210: 300 gives 210 and 3 gives 10.
    return std::max(10, std::min(*value, 210));
}

QString NotANumberMessage(const QString& text) {
    // Trimmed as in ParseDecimal, so the message quotes the text that was actually parsed.
    return QStringLiteral("'%1' is not a valid integer value").arg(text.trimmed());
}
