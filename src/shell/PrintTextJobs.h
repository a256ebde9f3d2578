#pragma once
// The test-text print jobs in each printer command language, built from the
// typed text without touching a port, and the number rules of the test-text
// dialogs. A job is text until it is sent: the dialog picks the code page.
#include "Bytes.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// ---- Lines ------------------------------------------------------------------------

// The text with every line end as CR LF (edit boxes hand "\n" line ends out).
QString WithCrLfLineEnds(const QString& text);
// The job lines: CR LF becomes LF, then the text is split at LF, empty pieces kept.
QStringList PrintTextLines(const QString& text);

// ---- Label printers (TSPL) ------------------------------------------------------

// Which TEXT template the label job uses.
enum class LabelTextStyle {
    Plain,     // font "0" at 1 x 1, system ANSI code page
    LargeFont, // font "0" at 24 x 24, system ANSI code page
    Utf8FontZ, // font "Z", UTF-8
};

// The setval that switches the printer to UTF-8 text: 1B 1C "& V1 setval
// "viet_mode" "2"" CR LF.
BArr VietModeCommand();

// The label job as its separate writes, in order: CLS, SIZE, one TEXT per line
// and PRINT 1.
std::vector<BArr> BuildLabelJobWrites(const QString& text, const QString& width, const QString& height,
                                      LabelTextStyle style);

// ---- Other printers ---------------------------------------------------------------

// PrintTextJobType values.
enum PrintTextJobKind {
    kJobZplLargeFont = 1, // Z1
    kJobPrepared = 2,     // the text prepared before, unchanged
    kJobZpl = 3,          // Z3 or its variants
    kJobEpl = 4,
    kJobPlain = 5,
    kJobCpcl = 6,
};

// "! 0 200 200 h 1", a TEXT line per text line from y 40 on in steps of
// rowStep, FORM and PRINT.
QString BuildCpclJob(const QString& text, int printableHeight, int rowStep);
QString BuildCpclEmptyJob();
QString BuildZplLargeFontJob(const QString& text); // Z1
QString BuildZplJob(const QString& text);          // Z3
// The UTF-8 ZPL job of the models that know viet_mode: the setval line first.
QString BuildZplUtf8Job(const QString& text);
// ZP: x 80, or x 0 when the job goes out in a chosen code page.
QString BuildZplPortableJob(const QString& text, bool chosenCodePage);
// Z866: always sent as UTF-8.
QString BuildZplCp866Job(const QString& text);
QString BuildEplJob(const QString& text);
QString BuildPlainJob(const QString& text);
// The text followed by `count` CR LF.
QString WithFeedLines(const QString& text, int count);

// ---- Text inside commands ---------------------------------------------------------

// The command languages whose fields take the lines of the test text.
enum class JobLanguage { Tspl, Cpcl, Zpl, Epl };

// The first character of the text that a field of the language cannot hold:
// a double quote in a TSPL field (it would end the field and let the rest of
// the line run as command text), a line break inside a line in TSPL, CPCL
// and EPL (it ends the command). Nothing when every line can go in; ZPL
// fields and the quotes of EPL fields are escaped instead.
std::optional<QChar> RefusedFieldCharacter(const QString& text, JobLanguage language);
// The character as the refusal message names it: itself in quotes, or its
// code for a control character.
QString RefusedCharacterText(QChar c);

// ---- Bytes ----------------------------------------------------------------------

// The job in the system ANSI code page.
BArr AnsiJobBytes(const QString& job);
// The job in the given code page (65001 UTF-8); no bytes for a page iconv
// does not serve.
BArr CodePageJobBytes(const QString& job, int codePage);

// ---- Numbers --------------------------------------------------------------------

// A decimal integer after trimming (sign allowed); nothing for other texts.
std::optional<int> ParseDecimal(const QString& text);
// The combo text as a number, or the fallback when it is none.
int NumberOrDefault(const QString& text, int fallback);

// The label size limits: width 10 to maxWidth (maxWidth applied first),
// height 10 to 210. Nothing when a text is not a number.
std::optional<int> ClampLabelWidth(const QString& width, const QString& maxWidth);
std::optional<int> ClampLabelHeight(const QString& height);
// The message shown for a text that is not a number.
QString NotANumberMessage(const QString& text);
