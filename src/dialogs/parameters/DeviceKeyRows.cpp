/*
 * Links dialog controls to single keys of a device. read fetches a key and show puts it in the
 * control, remembering the value and the resulting text; keyBytes later chooses between those
 * original bytes and a fresh encoding of what the control holds. plan turns the result into a list
 * of writes but sends nothing itself. Read faults collect until forgetReads clears them together
 * with the remembered values.
 */
#include "DeviceKeyRows.h"

#include "CodedCombo.h"
#include "DevNewPrt.h"
#include "DialogControls.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "NumberField.h"
#include "ParaMessages.h"
#include "PrinterCmd.h"
#include "SettingsFiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <limits>

namespace {

bool IsText(const ParamFormat& format) {
    return format.codec == ParamCodec::Text;
}

std::int64_t Scale(const ParamFormat& format) {
    // A scale of 0 or less counts as 1, so the limits below never divide by zero.
    return std::max(format.scale, 1);
}

// The shown numbers a field of the format holds.
std::int64_t FieldMinimum(const ParamFormat& format) {
    if (format.codec != ParamCodec::Signed)
        return 0;
    // One signed byte gives -128. At scale 10 the division rounds toward zero to -12, whose stored
    // -120 still fits.
    return -(std::int64_t{1} << (8 * format.width - 1)) / Scale(format);
}

std::int64_t FieldMaximum(const ParamFormat& format) {
    // Signed formats lose one bit to the sign: two bytes reach 65535 unsigned but 32767 signed. At
    // scale 24 the unsigned limit becomes 2730, stored as 65520.
    const int bits = 8 * format.width - (format.codec == ParamCodec::Signed ? 1 : 0);
    return ((std::int64_t{1} << bits) - 1) / Scale(format);
}

} // namespace

// ---- rows -------------------------------------------------------------------------------

bool CheckRanges(const DeviceKeyRows& rows, std::initializer_list<RangedRow> ranged) {
    for (const RangedRow& each : ranged) {
        if (!rows.refused(each.row))
            continue;
        ShowWarningBox(RangeText(LangText(each.textKey), each.minimum, each.maximum));
        // Stops at the first refused row, so the user sees one warning at a time, in the order the
        // caller listed the rows.
        return false;
    }
    return true;
}

QString ControlText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    return {};
}

void SetControlText(QWidget* control, const QString& text) {
    const QSignalBlocker quiet(control);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Text that is not in the list gives -1, which clears the selection. In an editable combo
        // box setCurrentIndex also changes the edit line, so the text has to be set after it.
        const int index = combo->findText(text);
        combo->setCurrentIndex(index);
        if (combo->isEditable())
            combo->setEditText(text);
    }
}

int DeviceKeyRows::add(DeviceKeyRow spec) {
    const int index = static_cast<int>(rows_.size());
    rows_.push_back({std::move(spec), std::nullopt, QString(), false});
    OnUserEdit(rows_.back().spec.control,
               [this, index] { rows_[static_cast<std::size_t>(index)].valued = true; });
    return index;
}

// The controls keep their text, but with valued cleared keyBytes yields nothing for a row until it
// is read or edited again.
void DeviceKeyRows::forgetReads() {
    for (Row& row : rows_) {
        row.read.reset();
        row.valued = false;
    }
    faults_.clear();
}

void DeviceKeyRows::noteFault(int row, const KeyRead& answer) {
    NoteKeyReadFault(faults_, rows_[static_cast<std::size_t>(row)].spec.name, answer);
}

KeyRead DeviceKeyRows::read(TDevNewPrt& device, std::uint8_t zone, int index, int byteWaitMs,
                            int textWaitMs) {
    Row& row = rows_[static_cast<std::size_t>(index)];
    const DeviceKeyRow& spec = row.spec;
    DeviceKeyLink link(device);
    const auto waitFor = [&](const ParamFormat& format) { return IsText(format) ? textWaitMs : byteWaitMs; };
    const KeyRead answer = link.getKey(zone, spec.key, spec.format, waitFor(spec.format));
    // On failure the row keeps its earlier value and text; only the fault is recorded.
    if (!answer.ok()) {
        noteFault(index, answer);
        return answer;
    }
    const ParamValue value(spec.format, answer.bytes);
    const auto raw = IsText(spec.format) ? std::nullopt : DecodeRawNumber(value.bytes(), spec.format);
    // A second key is asked for only when one is configured and the first number equals the
    // marker. Text has no raw number.
    if (spec.paired.key == 0 || raw != spec.paired.marker) {
        show(row, value);
        return answer;
    }
    const KeyRead second = link.getKey(zone, spec.paired.key, ByteFormat(), byteWaitMs);
    // For a joined pair, first number 5 and second 2 become the code "5/2", which keyBytes splits
    // again at the slash. If the second read fails, the row is not updated with the first number
    // either.
    if (!spec.paired.joined)
        show(row, value); // the list has no item for the pair: the first key alone stands
    else if (second.ok())
        show(row, value, QString::number(*raw) + QLatin1Char('/') + QString::number(second.bytes[0]));
    else
        noteFault(index, second);
    // This is the first key's answer even if the second failed; that failure appears only among
    // the faults.
    return answer;
}

void DeviceKeyRows::showRead(int index, const ParamValue& value) {
    show(rows_[static_cast<std::size_t>(index)], value);
}

void DeviceKeyRows::show(Row& row, const ParamValue& value, const QString& code) {
    row.read = value;
    row.valued = true;
    QWidget* control = row.spec.control;
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && CodedCombo::of(combo)) {
        CodedCombo* coded = CodedCombo::of(combo);
        const auto raw = DecodeRawNumber(value.bytes(), value.format());
        // An explicit code wins over the value's own number; if neither exists the code is empty.
        const QString shown = !code.isEmpty() ? code : raw ? QString::number(*raw) : QString();
        coded->showAt(shown, ChoiceIndex(coded->values(), shown, row.spec.choice));
    } else {
        SetControlText(control, value.text());
    }
    // Read back from the control, because it may display something other than the value's text,
    // such as a list item's caption. edited and keyBytes compare against exactly this.
    row.shownText = ControlText(control);
}

std::optional<std::int64_t> DeviceKeyRows::readNumber(int index) const {
    const Row& row = rows_[static_cast<std::size_t>(index)];
    if (!row.read || IsText(row.spec.format))
        return std::nullopt;
    // This is the stored number, before the scale is applied, and it ignores edits made since the
    // read.
    return DecodeRawNumber(row.read->bytes(), row.spec.format);
}

bool DeviceKeyRows::edited(int index) const {
    const Row& row = rows_[static_cast<std::size_t>(index)];
    // A row that was never read counts as edited. Otherwise restoring the shown text makes it
    // unedited again.
    return !row.read || ControlText(row.spec.control) != row.shownText;
}

std::optional<std::int64_t> DeviceKeyRows::shownNumber(const Row& row, const QString& text) const {
    const ParamFormat& format = row.spec.format;
    // Limits given by the row take precedence over what the format can hold, each end on its own.
    return ParseNumberInRange(text.trimmed(), row.spec.minimum.value_or(FieldMinimum(format)),
                              row.spec.maximum.value_or(FieldMaximum(format)));
}

std::optional<BArr> DeviceKeyRows::bytes(int index) const {
    auto each = keyBytes(rows_[static_cast<std::size_t>(index)]);
    if (!each)
        return std::nullopt;
    // Only the first key's bytes are returned; for a joined pair, plan is the one that uses both.
    return std::move(each->front());
}

std::optional<std::vector<BArr>> DeviceKeyRows::keyBytes(const Row& row) const {
    if (!row.valued)
        return std::nullopt;
    const ParamFormat& format = row.spec.format;
    if (const auto* combo = qobject_cast<const QComboBox*>(row.spec.control)) {
        if (const CodedCombo* coded = CodedCombo::of(combo)) {
            // The list's values are the printer's numbers ("first/second" for
            // a joined pair): a stored value goes back as it came unless the
            // user picked another.
            const QStringList parts = coded->value().split(QLatin1Char('/'));
            // A joined row may also hold a single number, in which case only its first key is
            // written.
            if (parts.size() > (row.spec.paired.joined ? 2 : 1))
                return std::nullopt;
            std::vector<BArr> each;
            for (qsizetype i = 0; i < parts.size(); ++i) {
                // split gives at least one part even for an empty value; that part is no number,
                // so the row is refused instead of yielding an empty list.
                bool isNumber = false;
                const std::int64_t raw = parts[i].toLongLong(&isNumber);
                auto bytes = isNumber ? EncodeRawNumber(raw, i == 0 ? format : ByteFormat()) : std::nullopt;
                if (!bytes)
                    return std::nullopt;
                each.push_back(std::move(*bytes));
            }
            return each;
        }
    }
    const QString text = ControlText(row.spec.control);
    // Unchanged text returns the bytes exactly as read. Encoding again could alter them: 250 at
    // scale 24 shows 10, which would go back as 240.
    if (row.read && text == row.shownText)
        return std::vector<BArr>{row.read->bytes()};
    if (IsText(format)) {
        auto bytes = EncodeFieldText(text, format.width, format.text);
        if (!bytes)
            return std::nullopt;
        return std::vector<BArr>{std::move(*bytes)};
    }
    const auto shown = shownNumber(row, text);
    ParamValue value(format, {});
    // A number outside the limits, or one the format cannot take, yields nothing, so no partial
    // value reaches plan.
    if (!shown || !value.setNumber(*shown))
        return std::nullopt;
    return std::vector<BArr>{value.bytes()};
}

std::vector<KeyWrite> DeviceKeyRows::plan(int index, std::uint8_t zone) const {
    const DeviceKeyRow& spec = (*this)[index];
    auto each = keyBytes(rows_[static_cast<std::size_t>(index)]);
    // An empty plan means the row has nothing to write, either because it was never valued or
    // because its content was refused.
    if (!each)
        return {};
    std::vector<KeyWrite> writes{KeyWrite{zone, spec.key, spec.format, std::move(each->front())}};
    // Two entries arise only from a joined pair; the first key is placed before the second in the
    // list.
    if (each->size() == 2)
        writes.push_back(KeyWrite{zone, spec.paired.key, ByteFormat(), std::move(each->back())});
    return writes;
}
