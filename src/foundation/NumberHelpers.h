#pragma once
// Numbers read from and written as text. Reading is locale-independent ("."
// is the decimal point); the user's separators are used only for display.
#include <QString>

// Reads a leading number: blanks, an optional sign, digits, an optional "."
// with fraction digits and an optional exponent. Never fails: a text without
// a leading number gives 0; characters after the number are ignored.
double TextToFloat(const QString& text);

// The decimal integer plus one, with a "0" in front of a sum below 10
// ("8" gives "09", "-5" gives "0-4"). A text that is not a decimal integer
// gives an empty text and *ok false.
QString IncNumberText(const QString& text, bool* ok = nullptr);

// x cut to 15 significant digits, then rounded in decimal to the given number
// of places, halves away from zero: (2, 2.675) gives 2.68 although the double
// nearest to 2.675 lies below it. The locale plays no part.
double FixDecimals(int decimals, double x);

// A whole number written with the thousands separator of the user's locale
// ("1234567" gives "1,234,567" in English); an empty text when it cannot.
QString FormatThousands(const QString& text);

// The same with the number read in the locale's own notation. When that fails
// the text, if it is a whole number, is given back trimmed and unformatted;
// otherwise errorText says why and resultText stays empty.
void FormatThousandsEx(const QString& text, QString& errorText, QString& resultText);

// Kept for callers that scan a text for a lone surrogate half: no effect.
void FindLeadByte(const QString& text);
