/*
 * Limits line edits to whole numbers and reads their values back. SetNumberField stores the limits
 * as properties on the edit and installs a validator for typing. NumberFieldValue and
 * NumberFieldClamped later fetch those limits: the first refuses a number outside them, the second
 * moves it to the nearest limit. An edit must therefore pass through SetNumberField before either
 * gives a value.
 */
#include "NumberField.h"

#include <QLineEdit>
#include <QValidator>

namespace {

const char kMinimum[] = "numberFieldMinimum";
const char kMaximum[] = "numberFieldMaximum";

// The longest 64-bit number, -9223372036854775808, has 20 characters with its sign.
constexpr qsizetype kLongestNumber = 20;

// Acceptable within the limits; Intermediate for what may still become a
// number (empty, a lone minus) and for a number outside them, which stays as
// typed; Invalid for anything a number cannot hold.
class NumberValidator : public QValidator {
public:
    NumberValidator(std::int64_t minimum, std::int64_t maximum, bool minusTyped, QObject* parent)
        : QValidator(parent), minimum_(minimum), maximum_(maximum), minusTyped_(minusTyped) {}

    State validate(QString& input, int&) const override {
        if (input.isEmpty() || (input == QLatin1String("-") && minusTyped_))
            return Intermediate;
        const bool negative = input.startsWith(u'-');
        if ((negative && !minusTyped_) || input.size() > kLongestNumber)
            return Invalid;
        for (qsizetype i = negative ? 1 : 0; i < input.size(); ++i)
            if (input[i] < u'0' || input[i] > u'9')
                return Invalid;
        // The length test still lets through numbers beyond 64 bits, such as 9999999999999999999;
        // the failed conversion catches them.
        bool ok = false;
        const qlonglong value = input.toLongLong(&ok);
        if (!ok)
            return Invalid;
        // Being below the minimum must not block typing: with limits 10 to 99 the first 1 of 15 is
        // Intermediate, and 15 is then Acceptable.
        return value < minimum_ || value > maximum_ ? Intermediate : Acceptable;
    }

private:
    std::int64_t minimum_;
    std::int64_t maximum_;
    bool minusTyped_;
};

struct Limits {
    std::int64_t minimum;
    std::int64_t maximum;
};

std::optional<Limits> LimitsOf(const QLineEdit* edit) {
    const QVariant minimum = edit->property(kMinimum);
    const QVariant maximum = edit->property(kMaximum);
    // A property never set reads as an invalid QVariant, which tells an edit without limits from
    // one whose limits are 0.
    if (!minimum.isValid() || !maximum.isValid())
        return std::nullopt;
    return Limits{minimum.toLongLong(), maximum.toLongLong()};
}

// The text's number held within the limits; a text that is no number counts as 0.
std::int64_t ClampNumber(const QString& text, std::int64_t minimum, std::int64_t maximum) {
    bool isNumber = false;
    std::int64_t value = text.trimmed().toLongLong(&isNumber);
    // A number too large for 64 bits also fails to convert and counts as 0, not as the maximum.
    // The limits apply afterwards, so with 5 to 10 an empty text gives 5.
    if (!isNumber)
        value = 0;
    if (value > maximum)
        value = maximum;
    if (value < minimum)
        value = minimum;
    return value;
}

} // namespace

void SetNumberField(QLineEdit* edit, std::int64_t minimum, std::int64_t maximum) {
    SetNumberField(edit, minimum, maximum, minimum < 0);
}

void SetNumberField(QLineEdit* edit, std::int64_t minimum, std::int64_t maximum, bool minusTyped) {
    edit->setProperty(kMinimum, QVariant::fromValue<qlonglong>(minimum));
    edit->setProperty(kMaximum, QVariant::fromValue<qlonglong>(maximum));
    // setValidator takes no ownership; the edit owns the validator as its parent.
    edit->setValidator(new NumberValidator(minimum, maximum, minusTyped, edit));
}

std::optional<std::int64_t> ParseNumberInRange(const QString& text, std::int64_t minimum,
                                               std::int64_t maximum) {
    if (text.isEmpty() || text.size() > kLongestNumber)
        return std::nullopt;
    // Stricter than ClampNumber: blanks and a plus sign are refused, and a minus counts only in
    // front of at least one more character.
    for (qsizetype i = 0; i < text.size(); ++i)
        if ((text[i] < u'0' || text[i] > u'9') && !(i == 0 && text[i] == u'-' && text.size() > 1))
            return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> NumberFieldValue(const QLineEdit* edit) {
    const std::optional<Limits> limits = LimitsOf(edit);
    if (!limits)
        return std::nullopt;
    return ParseNumberInRange(edit->text(), limits->minimum, limits->maximum);
}

QString ClampNumberText(const QString& text, std::int64_t minimum, std::int64_t maximum) {
    return QString::number(ClampNumber(text, minimum, maximum));
}

std::optional<std::int64_t> NumberFieldClamped(const QLineEdit* edit) {
    const std::optional<Limits> limits = LimitsOf(edit);
    if (!limits)
        return std::nullopt;
    return ClampNumber(edit->text(), limits->minimum, limits->maximum);
}
