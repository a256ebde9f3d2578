/*
 * Supplies the building blocks that dialogs use to describe their printer keys: the formats of the
 * numbers and texts, the tests that decide whether an item applies to the selected printer, and
 * the lists of choices with their codes. MakeItem() joins a key, a format and a control into one
 * item that is read and written under the same key. InstallNumberEdit() adds the limits that
 * number fields keep while typing and on leaving.
 */
#include "KeyItems.h"

#include "CodedCombo.h"
#include "FormHelpers.h"
#include "Global.h"
#include "NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

// The area is taken from gParamArea at each call, so changing it redirects later reads and writes
// of items already made.
std::uint8_t ZoneByte(KeyZone zone) {
    return zone == KeyZone::Customer ? 1 : static_cast<std::uint8_t>(gParamArea);
}

bool ModelListed(ModelTest test, const QString& list) {
    switch (test) {
    case ModelTest::Every:
        return true;
    case ModelTest::Model:
        return IsModelFollowedByComma(gPrinterModel, list);
    case ModelTest::Feature:
        return IsInCommaList(gFeatureModel, list);
    case ModelTest::Name:
        return IsInCommaList(gPrinterDefName, list);
    }
    return false;
}

// members chooses the sense: true wants the printer in the list, false wants it absent. For Every
// it is ignored, so that test cannot be turned round.
bool ModelCondition::holds() const {
    if (test == ModelTest::Every)
        return true;
    return ModelListed(test, list) == members;
}

ParamFormat ByteFormat() {
    return {ParamCodec::Unsigned, 1, 1, TextBytes::Ansi};
}

ParamFormat WordFormat(int scale) {
    return {ParamCodec::Signed, 2, scale, TextBytes::Ansi};
}

ParamFormat DWordFormat() {
    return {ParamCodec::Signed, 4, 1, TextBytes::Ansi};
}

ParamFormat UnsignedDWordFormat() {
    return {ParamCodec::Unsigned, 4, 1, TextBytes::Ansi};
}

ParamFormat TextFormat(int n) {
    return {ParamCodec::Text, n, 1, TextBytes::Ansi};
}

// An exact match wins. Next the number is rounded down to a multiple of the unit: with unit 60, a
// code 150 looks for 150 / 60 * 60 = 120. Last comes otherIndex, or -1 when the list is too short
// for it. A joined code such as "5/3" is no number and skips the rounding.
int ChoiceIndex(const QStringList& values, const QString& code, const ChoiceRule& rule) {
    int index = static_cast<int>(values.indexOf(code));
    if (index >= 0)
        return index;
    bool isNumber = false;
    const std::int64_t number = code.toLongLong(&isNumber);
    if (isNumber && rule.unit > 1)
        index = static_cast<int>(values.indexOf(QString::number(number / rule.unit * rule.unit)));
    if (index >= 0)
        return index;
    return rule.otherIndex < values.size() ? rule.otherIndex : -1;
}

void SetChoices(QComboBox* combo, const QStringList& values, const QStringList& texts) {
    // A combo that already has its CodedCombo is given the new options, so this can be called
    // again for another printer.
    if (CodedCombo* coded = CodedCombo::of(combo))
        coded->setOptions(values, texts);
    else
        new CodedCombo(combo, values, texts);
}

// A row "10=Ten" with factor 1000 gives the value "10000" and the text "Ten". Without an equals
// sign left(-1) returns the whole row, which becomes the code, and the text is empty. A code that
// is no number is kept unscaled.
void SetKeyTextChoices(QComboBox* combo, const QStringList& rows, std::int64_t factor) {
    QStringList values;
    QStringList texts;
    for (const QString& row : rows) {
        const qsizetype equals = row.indexOf(QLatin1Char('='));
        const QString code = row.left(equals);
        bool isNumber = false;
        const std::int64_t number = code.toLongLong(&isNumber);
        values << (isNumber && factor != 1 ? QString::number(number * factor) : code);
        texts << (equals < 0 ? QString() : row.mid(equals + 1));
    }
    SetChoices(combo, values, texts);
}

void SetStepChoices(QComboBox* combo, int first, int last, int step, std::int64_t factor) {
    QStringList values;
    QStringList texts;
    // The step must be above 0 or the loop does not advance. From 1 to 10 by 4 with factor 60 the
    // texts are 1, 5, 9 and the values 60, 300, 540; last itself is listed only when a step lands
    // on it.
    for (int n = first; n <= last; n += step) {
        values << QString::number(n * factor);
        texts << QString::number(n);
    }
    SetChoices(combo, values, texts);
}

bool KeyItem::applies() const {
    // enabledBy points at a flag that is read at each call, so the flag must live as long as the
    // item.
    return when.holds() && (enabledBy == nullptr || *enabledBy);
}

KeyItem MakeItem(QString name, std::uint16_t key, ParamFormat format, QWidget* control, KeyZone readZone,
                 KeyZone writeZone) {
    KeyItem item;
    item.name = std::move(name);
    item.read = {key, format, readZone};
    item.write = {key, format, writeZone};
    // Each cast gives null for another kind of widget, so at most one of the three pointers is
    // set; the engine tells the kind of item by that.
    item.edit = qobject_cast<QLineEdit*>(control);
    item.combo = qobject_cast<QComboBox*>(control);
    item.check = qobject_cast<QCheckBox*>(control);
    return item;
}

KeyItem CustomerReadItem(QString name, std::uint16_t key, ParamFormat format, QWidget* control) {
    return MakeItem(std::move(name), key, format, control, KeyZone::Customer, KeyZone::Area);
}

namespace {

// Clamps the edit's text whenever it loses the focus: a validator lets an
// unfinished text stand (empty, a lone minus, a number below the minimum
// that could still grow), and leaving the edit settles it.
class ClampOnLeave : public QObject {
public:
    // The edit is the parent, so the filter is deleted along with the edit it watches.
    ClampOnLeave(QLineEdit* edit, std::int64_t minimum, std::int64_t maximum)
        : QObject(edit), minimum_(minimum), maximum_(maximum) {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            auto* edit = static_cast<QLineEdit*>(watched);
            const QString clamped = ClampNumberText(edit->text(), minimum_, maximum_);
            // An equal text is not set again, as setText() would clear the edit's undo history and
            // selection.
            if (clamped != edit->text())
                edit->setText(clamped);
        }
        // Returning false lets the edit handle the focus change itself.
        return false;
    }

private:
    std::int64_t minimum_;
    std::int64_t maximum_;
};

} // namespace

// Meant to be called once per edit: each call installs one more filter, and earlier ones would go
// on clamping to their old limits.
void InstallNumberEdit(QLineEdit* edit, std::int64_t minimum, std::int64_t maximum, bool minusTyped) {
    SetNumberField(edit, minimum, maximum, minusTyped);
    new ClampOnLeave(edit, minimum, maximum);
}
