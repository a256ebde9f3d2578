#include "NumberField.h"

#include <QLineEdit>
#include <QValidator>

namespace {

const char kMinimum[] = "numberFieldMinimum";
const char kMaximum[] = "numberFieldMaximum";

// Intermediate while a number below the lower limit may still grow into
// range; invalid once no further digit can bring it back.
class NumberValidator : public QValidator {
public:
    NumberValidator(std::int64_t minimum, std::int64_t maximum, QObject* parent)
        : QValidator(parent), minimum_(minimum), maximum_(maximum) {}

    State validate(QString& input, int&) const override {
        if (input.isEmpty() || (input == QLatin1String("-") && minimum_ < 0))
            return Intermediate;
        const bool negative = input.startsWith(u'-');
        if (negative && minimum_ >= 0)
            return Invalid;
        for (qsizetype i = negative ? 1 : 0; i < input.size(); ++i)
            if (input[i] < u'0' || input[i] > u'9')
                return Invalid;
        if (input.size() > 20)
            return Invalid;
        bool ok = false;
        const qlonglong value = input.toLongLong(&ok);
        if (!ok)
            return Invalid;
        // More digits move a number away from zero: a positive one above the
        // limit, or a negative one below it, can never come back into range.
        if (value > maximum_)
            return value >= 0 ? Invalid : Intermediate;
        if (value < minimum_)
            return value < 0 ? Invalid : Intermediate;
        return Acceptable;
    }

private:
    std::int64_t minimum_;
    std::int64_t maximum_;
};

} // namespace

void SetNumberField(QLineEdit* edit, std::int64_t minimum, std::int64_t maximum) {
    edit->setProperty(kMinimum, QVariant::fromValue<qlonglong>(minimum));
    edit->setProperty(kMaximum, QVariant::fromValue<qlonglong>(maximum));
    edit->setValidator(new NumberValidator(minimum, maximum, edit));
}

std::optional<std::int64_t> ParseNumberInRange(const QString& text, std::int64_t minimum,
                                               std::int64_t maximum) {
    if (text.isEmpty() || text.size() > 20)
        return std::nullopt;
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
    const QVariant minimum = edit->property(kMinimum);
    const QVariant maximum = edit->property(kMaximum);
    if (!minimum.isValid() || !maximum.isValid())
        return std::nullopt;
    return ParseNumberInRange(edit->text(), minimum.toLongLong(), maximum.toLongLong());
}
