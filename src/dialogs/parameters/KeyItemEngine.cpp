/*
 * Moves values between printer keys and dialog controls and remembers enough of each read to send
 * back exactly what came. Items and their states lie in two lists with the same indexes: add()
 * extends both, readAll() resets the states and fills them through readCode() or readText(), and
 * show() puts the values into the controls. plan() then compares each control with what was shown:
 * an untouched control yields the stored value, a changed one its new value. The plan is only
 * data; sending it is up to the caller.
 */
#include "KeyItemEngine.h"

#include "CodedCombo.h"
#include "DialogControls.h"
#include "NumberField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

namespace {

bool IsText(const ParamFormat& format) {
    return format.codec == ParamCodec::Text;
}

KeyRead ReadKey(const KeyField& field, KeyZone zone, int waitMs) {
    return DispatchKeyLink().getKey(ZoneByte(zone), field.key, field.format, waitMs);
}

// The number of a key, when its whole width came; else the item is named
// among the faults.
std::optional<std::int64_t> ReadNumber(const KeyField& field, const QString& item, ReadFaults& faults) {
    const KeyRead read = ReadKey(field, field.zone, 0);
    if (!read.ok()) {
        NoteKeyReadFault(faults, item, read);
        return std::nullopt;
    }
    const auto number = DecodeRawNumber(read.bytes, field.format);
    if (!number)
        faults.unusable(item);
    return number;
}

// The text of a read (its bytes other than zero, in the system code page),
// when at least one byte came.
std::optional<QString> TextOf(const KeyRead& read) {
    if (!read.ok())
        return std::nullopt;
    return DecodeFieldText(read.bytes, TextBytes::Ansi);
}

} // namespace

KeyItemSet::~KeyItemSet() {
    clear();
}

// The connections go first: their handlers hold an index into states_, which would point past its
// end once the list is empty.
void KeyItemSet::clear() {
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
    connections_.clear();
    items_.clear();
    states_.clear();
}

KeyItem& KeyItemSet::add(KeyItem item) {
    // A third item without a rank gets 3. An explicit rank counts on the same scale, so one with
    // rank 1 is written next to the first item.
    if (item.writeRank == 0)
        item.writeRank = static_cast<int>(items_.size()) + 1;
    items_.push_back(std::move(item));
    states_.emplace_back();
    // The state must exist before the control is followed, because the handler writes to states_
    // at this index.
    follow(items_.size() - 1);
    return items_.back();
}

// Only the user's own changes count: the signals that code does not raise.
// The connections end with the set's next clear() or with the set.
void KeyItemSet::follow(std::size_t index) {
    const KeyItem& item = items_[index];
    QWidget* control = item.edit;
    if (!control)
        control = item.combo;
    if (!control)
        control = item.check;
    // The handler keeps the index and not a pointer, since states_ is a vector whose elements move
    // as items are added. It also holds this, which is one reason the set cannot be copied.
    const auto made = OnUserEdit(control, [this, index] { states_[index].entered = true; });
    connections_.insert(connections_.end(), made.begin(), made.end());
}

KeyItemSet::ReadReport KeyItemSet::readAll(const StatusFn& status) {
    // A new read: what was read or entered before no longer counts.
    states_.assign(items_.size(), State{});
    ReadReport report;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        KeyItem& item = items_[i];
        // applies() is asked as each item is reached, so a flag changed by an earlier item's
        // afterShow or afterPass counts for the later ones. An item that does not apply is not
        // asked for, yet its afterPass still runs; after a stop, neither that item's afterPass nor
        // the rest of the list does.
        if (item.applies() && !readItem(item, states_[i], status, report) && item.stopsRead) {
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

bool KeyItemSet::wasRead(const QWidget* control) const {
    // Each item leaves its unused control pointers null, so a null control would otherwise match
    // the first item.
    if (!control)
        return false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const KeyItem& item = items_[i];
        if (item.edit == control || item.combo == control || item.check == control)
            return wasRead(i);
    }
    return false;
}

std::optional<std::int64_t> KeyItemSet::number(std::size_t index) const {
    if (!wasRead(index) || IsText(items_[index].read.format))
        return std::nullopt;
    return states_[index].raw;
}

bool KeyItemSet::readItem(KeyItem& item, State& state, const StatusFn& status, ReadReport& report) {
    if (item.showsStatus && status)
        status(item.name, false);
    if (item.counted)
        ++report.count;
    state.read = IsText(item.read.format) ? readText(item, state, status, report)
                                          : readCode(item, state, report.faults);
    // A failed read leaves the control alone, and with read false the values kept in the state are
    // not used as the printer's.
    if (state.read)
        show(item, state);
    return state.read;
}

bool KeyItemSet::readCode(const KeyItem& item, State& state, ReadFaults& faults) {
    const auto raw = ReadNumber(item.read, item.name, faults);
    if (!raw)
        return false;
    state.raw = *raw;
    state.code = QString::number(*raw);
    // A paired key of 0 means there is no pair. Otherwise the second key matters only when the
    // first number equals the marker: with marker 5, a first number of 5 and a second of 3, the
    // code becomes "5/3", while a first number of 4 stays "4".
    if (item.paired.key == 0 || *raw != item.paired.marker)
        return true;
    const KeyField pair{item.paired.key, ByteFormat(), item.read.zone};
    if (!item.paired.joined) {
        // Asked all the same; the list has no item for the pair: the first key alone stands.
        ReadKey(pair, pair.zone, 0);
        return true;
    }
    const auto second = ReadNumber(pair, item.name, faults);
    // Half a pair does not count: the item is unread even though its first number came.
    if (!second)
        return false;
    state.code += QLatin1Char('/') + QString::number(*second);
    return true;
}

bool KeyItemSet::readText(const KeyItem& item, State& state, const StatusFn& status, ReadReport& report) {
    KeyRead read = ReadKey(item.read, item.read.zone, item.textWaitMs);
    std::optional<QString> text = TextOf(read);
    // The second zone is asked when the first gave nothing or an empty text. A text that came,
    // even an empty one, is replaced only by one that is not empty; if the first read failed, an
    // empty second answer still counts as read. An empty first text followed by a failed second
    // read stays a read, empty text.
    if (item.retryZone && (!text || text->isEmpty())) {
        if (item.showsStatus && status)
            status(item.name, true);
        if (item.counted)
            ++report.count;
        const KeyRead again = ReadKey(item.read, *item.retryZone, item.textWaitMs);
        const std::optional<QString> againText = TextOf(again);
        if (againText && (!text || !againText->isEmpty()))
            text = againText;
        else if (!text)
            read = again; // neither came: the second tells how
    }
    if (!text) {
        NoteKeyReadFault(report.faults, item.name, read);
        return false;
    }
    state.text = *text;
    return true;
}

void KeyItemSet::show(const KeyItem& item, State& state) {
    // A number that is neither of the two codes shows as otherChecked, while raw keeps it. What
    // was shown is stored so that planItem() can tell an untouched box from a changed one.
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
        // ChoiceIndex() may settle on an entry that only comes near the code, so the code itself
        // is handed over along with the index.
        if (CodedCombo* coded = CodedCombo::of(item.combo))
            coded->showAt(state.code, ChoiceIndex(coded->values(), state.code, item.choice));
    }
    if (item.edit) {
        // The division drops the remainder: 1500 at scale 1000 shows as 1. The stored 1500 goes
        // back if the text is not touched, and the lower bound of 1 keeps a scale of 0 from
        // dividing by zero.
        const std::int64_t scale = std::max(item.read.format.scale, 1);
        // Not blocked: the edit's length rule follows its text (no dialog
        // handles a change of these edits' texts).
        item.edit->setText(IsText(item.read.format) ? state.text : QString::number(state.raw / scale));
        // Taken back from the edit because a line edit can shorten a text to its maximum length;
        // comparing with the text that was set would then look like a change.
        state.shownText = item.edit->text();
    }
    if (item.afterShow)
        item.afterShow();
}

KeyWritePlan KeyItemSet::plan() const {
    std::vector<std::size_t> order(items_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The sort is stable, so items of equal rank keep the order in which they were added.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return items_[a].writeRank < items_[b].writeRank;
    });
    KeyWritePlan plan;
    for (const std::size_t i : order) {
        const KeyItem& item = items_[i];
        // A writtenWhen that says no is overruled when the user has entered a value.
        if (!item.applies() || !item.writable ||
            (item.writtenWhen && !item.writtenWhen() && !states_[i].entered))
            continue;
        // planItem() is reached only for an item that was read or entered. A value that does not
        // fit its key is not listed here: planItem() returns true for it and sets badValue.
        if ((!states_[i].read && !states_[i].entered) || !planItem(item, states_[i], plan))
            plan.notWritten << item.name;
        // An item can add no write, one, or two for a joined pair. Its name is repeated until both
        // lists are equally long, so names[i] belongs to writes[i].
        while (plan.names.size() < static_cast<qsizetype>(plan.writes.size()))
            plan.names << item.name;
    }
    return plan;
}

// Adds the item's setkeys; false when it has no value to write.
bool KeyItemSet::planItem(const KeyItem& item, const State& state, KeyWritePlan& plan) const {
    const std::uint8_t zone = ZoneByte(item.write.zone);
    const auto add = [&](std::uint16_t key, const ParamFormat& format, std::optional<BArr> bytes) {
        if (!bytes) {
            // Only the first misfit is kept, and planning goes on, so writes may hold other items
            // although badValue is set; the caller has to look at it before sending.
            if (plan.badValue.isEmpty())
                plan.badValue = item.name;
            return;
        }
        plan.writes.push_back({zone, key, format, std::move(*bytes)});
    };
    const ParamFormat& format = item.write.format;

    if (IsText(format)) {
        QString text =
            state.read && item.edit->text() == state.shownText ? state.text : item.edit->text().trimmed();
        if (item.pin) {
            // A PIN is taken trimmed from the edit even when it was not changed. A length other
            // than 4 marks the whole plan but does not keep the write out of it.
            text = item.edit->text().trimmed();
            plan.pinRefused = plan.pinRefused || text.size() != 4;
        }
        add(item.write.key, format, EncodeFieldText(text, format.width, format.text));
        return true;
    }

    std::int64_t raw = state.raw;
    if (item.check) {
        // An untouched box keeps raw, so a 7 that matched neither code goes back as 7; a changed
        // or unread one sends the code of its present state.
        if (!state.read || item.check->isChecked() != state.shownChecked)
            raw = item.check->isChecked() ? item.checkCodes.checked : item.checkCodes.unchecked;
    } else if (item.combo) {
        const CodedCombo* coded = CodedCombo::of(item.combo);
        const QStringList parts = coded ? coded->value().split(QLatin1Char('/')) : QStringList();
        // "5/3" is accepted only where the pair is joined. An empty value splits into one empty
        // part, which fails as a number, so the item ends up among notWritten. Both parts are
        // parsed before anything is added, so half a pair is never planned.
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
    } else if (item.edit && (!state.read || item.edit->text() != state.shownText)) {
        // What the edit takes when left: the typed number within its limits.
        const std::optional<std::int64_t> shown = NumberFieldClamped(item.edit);
        if (!shown)
            return false;
        // The reverse of the division in show(): a typed 2 at scale 1000 is written as 2000.
        raw = *shown * std::max(format.scale, 1);
    }
    add(item.write.key, format, EncodeRawNumber(raw, format));
    return true;
}
