#pragma once
// Edits that take a whole number within limits. A validator checks typed and
// pasted text alike for what a number can hold (digits, a minus sign where
// the edit takes one) and keeps a number outside the limits as it was typed:
// the check where the value is used clamps it or refuses it with its message,
// as the dialog's rule says, since a text set by code or left half-typed
// passes no validator either.
#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;

// minusTyped: the edit takes a minus sign (by default when the minimum is
// below zero; a field whose check clamps may take one all the same).
void SetNumberField(QLineEdit* edit, std::int64_t minimum, std::int64_t maximum);
void SetNumberField(QLineEdit* edit, std::int64_t minimum, std::int64_t maximum, bool minusTyped);
// The edit's number when it lies within the limits the edit was given; nullopt
// for an empty, unparsable or out-of-range text, or an edit without limits.
std::optional<std::int64_t> NumberFieldValue(const QLineEdit* edit);
// The same check on a text.
std::optional<std::int64_t> ParseNumberInRange(const QString& text, std::int64_t minimum,
                                               std::int64_t maximum);
// The text a number edit takes when left: empty (or no number) becomes "0",
// then a value above the maximum becomes the maximum, below the minimum the
// minimum.
QString ClampNumberText(const QString& text, std::int64_t minimum, std::int64_t maximum);
// The number of ClampNumberText for the edit's text and limits; nullopt for an
// edit without limits.
std::optional<std::int64_t> NumberFieldClamped(const QLineEdit* edit);
