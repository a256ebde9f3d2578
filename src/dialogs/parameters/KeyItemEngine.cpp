#include "KeyItemEngine.h"

#include "AnsiText.h"
#include "CmdKey.h"
#include "CodedCombo.h"
#include "NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

namespace {

BArr LittleEndian(std::uint32_t value, int width) {
    BArr bytes(static_cast<std::size_t>(width));
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

// The number of a key, when its whole width came.
std::optional<std::int64_t> ReadNumber(const KeyField& field) {
    const std::uint8_t zone = ZoneByte(field.zone);
    const int width = field.format.width;
    BArr bytes;
    if (width == 1) {
        std::uint8_t value = 0;
        if (KeyGetByte(zone, field.key, value) >= 1)
            bytes = {value};
    } else if (width == 2) {
        std::uint16_t value = 0;
        if (KeyGetWord(zone, field.key, value) >= 2)
            bytes = LittleEndian(value, 2);
    } else if (width == 4) {
        std::uint32_t value = 0;
        if (KeyGetDWord(zone, field.key, value, 0) >= 4)
            bytes = LittleEndian(value, 4);
    }
    return DecodeRawNumber(bytes, field.format);
}

// The text of a key (its bytes other than zero, in the system code page),
// when at least one byte came.
std::optional<QString> ReadText(const KeyField& field, KeyZone zone, int waitMs) {
    const int n = field.format.width;
    KeyGetStrExResult answer;
    KeyGetStrEx(ZoneByte(zone), field.key, n, true, true, waitMs, n, answer);
    if (answer.readCode != 0 || answer.countRead <= 0)
        return std::nullopt;
    return TextFromAnsi(answer.text.toLatin1().toStdString());
}

bool IsText(const ParamFormat& format) {
    return format.codec == ParamCodec::Text;
}

} // namespace

bool SendKeyWrite(const KeyWrite& write) {
    const BArr& bytes = write.bytes;
    int result = -1;
    if (IsText(write.format)) {
        const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
        result = KeySetStr(write.zone, write.key, std::string(bytes.begin(), end), false, write.format.width);
    } else if (bytes.size() == 1) {
        result = KeySetByte(write.zone, write.key, bytes[0]);
    } else if (bytes.size() == 2) {
        result = KeySetWord(write.zone, write.key, static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8));
    } else if (bytes.size() == 4) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | bytes[static_cast<std::size_t>(i)];
        result = KeySetDWord(write.zone, write.key, value);
    }
    return result == 0;
}

void KeyItemSet::clear() {
    items_.clear();
    states_.clear();
}

KeyItem& KeyItemSet::add(KeyItem item) {
    if (item.writeRank == 0)
        item.writeRank = static_cast<int>(items_.size()) + 1;
    items_.push_back(std::move(item));
    states_.emplace_back();
    return items_.back();
}

KeyItemSet::ReadReport KeyItemSet::readAll(const StatusFn& status) {
    states_.assign(items_.size(), State{});
    ReadReport report;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        KeyItem& item = items_[i];
        if (item.applies() && !readItem(item, states_[i], status, report.count) && item.stopsRead) {
            report.stopped = true;
            report.stoppedAt = item.name;
            return report;
        }
        if (item.afterPass)
            item.afterPass();
    }
    return report;
}

bool KeyItemSet::wasRead(std::size_t index) const {
    return index < states_.size() && states_[index].read;
}

std::optional<std::int64_t> KeyItemSet::number(std::size_t index) const {
    if (!wasRead(index) || IsText(items_[index].read.format))
        return std::nullopt;
    return states_[index].raw;
}

bool KeyItemSet::readItem(KeyItem& item, State& state, const StatusFn& status, int& count) {
    if (item.showsStatus && status)
        status(item.name, false);
    if (item.counted)
        ++count;
    state.read = IsText(item.read.format) ? readText(item, state, status, count) : readCode(item, state);
    if (state.read)
        show(item, state);
    return state.read;
}

bool KeyItemSet::readCode(const KeyItem& item, State& state) {
    const auto raw = ReadNumber(item.read);
    if (!raw)
        return false;
    state.raw = *raw;
    state.code = QString::number(*raw);
    if (item.paired.key == 0 || *raw != item.paired.marker)
        return true;
    const auto second = ReadNumber({item.paired.key, ByteFormat(), item.read.zone});
    if (!item.paired.joined)
        return true; // the list has no item for the pair: the first key alone stands
    if (!second)
        return false;
    state.code += QLatin1Char('/') + QString::number(*second);
    return true;
}

bool KeyItemSet::readText(const KeyItem& item, State& state, const StatusFn& status, int& count) {
    std::optional<QString> text = ReadText(item.read, item.read.zone, item.textWaitMs);
    if (item.retryZone && (!text || text->isEmpty())) {
        if (item.showsStatus && status)
            status(item.name, true);
        if (item.counted)
            ++count;
        const std::optional<QString> again = ReadText(item.read, *item.retryZone, item.textWaitMs);
        if (again && (!text || !again->isEmpty()))
            text = again;
    }
    if (!text)
        return false;
    state.text = *text;
    return true;
}

void KeyItemSet::show(const KeyItem& item, State& state) {
    if (item.check) {
        const CheckCodes& codes = item.checkCodes;
        const bool checked = state.raw == codes.checked     ? true
                             : state.raw == codes.unchecked ? false
                                                            : codes.otherChecked;
        const QSignalBlocker quiet(item.check);
        item.check->setChecked(checked);
        state.shownChecked = checked;
    }
    if (item.combo) {
        if (CodedCombo* coded = CodedCombo::of(item.combo))
            coded->showAt(state.code, ChoiceIndex(coded->values(), state.code, item.choice));
    }
    if (item.edit) {
        const std::int64_t scale = std::max(item.read.format.scale, 1);
        // Not blocked: the edit's length rule follows its text (no dialog
        // handles a change of these edits' texts).
        item.edit->setText(IsText(item.read.format) ? state.text : QString::number(state.raw / scale));
        state.shownText = item.edit->text();
    }
    if (item.afterShow)
        item.afterShow();
}

KeyWritePlan KeyItemSet::plan() const {
    std::vector<std::size_t> order(items_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return items_[a].writeRank < items_[b].writeRank;
    });
    KeyWritePlan plan;
    for (const std::size_t i : order) {
        const KeyItem& item = items_[i];
        if (!item.applies() || !item.writable)
            continue;
        if (!states_[i].read || !planItem(item, states_[i], plan))
            plan.notWritten << item.name;
    }
    return plan;
}

// Adds the item's setkeys; false when it has no value to write.
bool KeyItemSet::planItem(const KeyItem& item, const State& state, KeyWritePlan& plan) const {
    const std::uint8_t zone = ZoneByte(item.write.zone);
    const auto add = [&](std::uint16_t key, const ParamFormat& format, std::optional<BArr> bytes) {
        if (!bytes) {
            if (plan.badValue.isEmpty())
                plan.badValue = item.name;
            return;
        }
        plan.writes.push_back({zone, key, format, std::move(*bytes)});
    };
    const ParamFormat& format = item.write.format;

    if (IsText(format)) {
        QString text = item.edit->text() == state.shownText ? state.text : item.edit->text().trimmed();
        if (item.pin) {
            text = item.edit->text().trimmed();
            plan.pinRefused = plan.pinRefused || text.size() != 4;
        }
        add(item.write.key, format, EncodeFieldText(text, format.width, format.text));
        return true;
    }

    std::int64_t raw = state.raw;
    if (item.check) {
        if (item.check->isChecked() != state.shownChecked)
            raw = item.check->isChecked() ? item.checkCodes.checked : item.checkCodes.unchecked;
    } else if (item.combo) {
        const CodedCombo* coded = CodedCombo::of(item.combo);
        const QStringList parts = coded ? coded->value().split(QLatin1Char('/')) : QStringList();
        bool isNumber = !parts.isEmpty() && parts.size() <= (item.paired.joined ? 2 : 1);
        raw = isNumber ? parts[0].toLongLong(&isNumber) : 0;
        std::optional<std::int64_t> second;
        if (isNumber && parts.size() == 2)
            second = parts[1].toLongLong(&isNumber);
        if (!isNumber)
            return false;
        add(item.write.key, format, EncodeRawNumber(raw, format));
        if (second)
            add(item.paired.key, ByteFormat(), EncodeRawNumber(*second, ByteFormat()));
        return true;
    } else if (item.edit && item.edit->text() != state.shownText) {
        const std::optional<std::int64_t> shown = NumberFieldValue(item.edit);
        if (!shown)
            return false;
        raw = *shown * std::max(format.scale, 1);
    }
    add(item.write.key, format, EncodeRawNumber(raw, format));
    return true;
}
