#pragma once
// Edits that take a whole number within limits. A validator checks typed and
// pasted text alike (digits, a minus sign only where the limits allow one,
// nothing beyond the upper limit); the limits are checked again where the
// value is used, since a text set by code or left half-typed passes no validator.
#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;

void SetNumberField(QLineEdit* edit, std::int64_t minimum, std::int64_t maximum);
// The edit's number when it lies within the limits the edit was given; nullopt
// for an empty, unparsable or out-of-range text, or an edit without limits.
std::optional<std::int64_t> NumberFieldValue(const QLineEdit* edit);
// The same check on a text.
std::optional<std::int64_t> ParseNumberInRange(const QString& text, std::int64_t minimum,
                                               std::int64_t maximum);
