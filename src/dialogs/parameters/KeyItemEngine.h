#pragma once
// Reads the items of an integer-key dialog from the printer, one getkey each,
// and plans and sends their setkeys, on a port the caller holds open.
//
// A key answered with fewer bytes than its width (a text with none) is not
// read: its control keeps what it showed, and the item is written only when
// the user enters a value; an item that stops the sequence ends it there, so
// a silent printer costs one wait. A value the user left as it was goes back
// as it was read (a number the list only approximates, a check state of an
// unknown number, a text with blanks), so an unchanged write returns every
// value unchanged.
#include "KeyItems.h"
#include "NumberedKeys.h"

#include <QMetaObject>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

struct KeyWritePlan {
    std::vector<KeyWrite> writes; // in write order
    QStringList names;            // the item of each write, in the same order
    QStringList notWritten;       // items without a value: neither read nor entered
    QString badValue;             // the first item whose value does not fit its key
    bool pinRefused = false;      // the PIN to write does not have exactly 4 characters
};

class KeyItemSet {
public:
    // Called before an item is asked for; `repeated` for the second read of a text.
    using StatusFn = std::function<void(const QString& name, bool repeated)>;

    struct ReadReport {
        int count = 0;        // items asked for (a repeated text counts again)
        bool stopped = false; // an item's failed read ended the sequence
        QString stoppedAt;    // that item's name
        ReadFaults faults;    // every item that was asked for and did not come, by name
    };

    KeyItemSet() = default;
    ~KeyItemSet();
    KeyItemSet(const KeyItemSet&) = delete;
    KeyItemSet& operator=(const KeyItemSet&) = delete;

    void clear();
    // Adds the item and follows its control: a value the user enters there
    // is written even when the item could not be read. Its write rank, when
    // 0, becomes its place in the list. The reference stays valid until clear().
    KeyItem& add(KeyItem item);
    std::size_t size() const { return items_.size(); }
    KeyItem& operator[](std::size_t index) { return items_[index]; }

    // Asks for every item that applies, in order, and shows what came.
    ReadReport readAll(const StatusFn& status = {});
    bool wasRead(std::size_t index) const;
    // Whether the item the control shows was read (false for a control no
    // item shows).
    bool wasRead(const QWidget* control) const;
    // The number an item read (before any scale), when it was read.
    std::optional<std::int64_t> number(std::size_t index) const;

    // The setkeys for the values in the controls, in write order.
    KeyWritePlan plan() const;

private:
    struct State {
        bool read = false;
        std::int64_t raw = 0; // numbers
        QString code;         // choices: the printer's code as the list's values spell it
        QString text;         // texts as read
        QString shownText;    // edits: the text shown
        bool shownChecked = false;
        bool entered = false; // the user gave the control a value
    };
    // Each false, with the item named among the faults, when its value did not come.
    bool readItem(KeyItem& item, State& state, const StatusFn& status, ReadReport& report);
    bool readCode(const KeyItem& item, State& state, ReadFaults& faults);
    bool readText(const KeyItem& item, State& state, const StatusFn& status, ReadReport& report);
    void show(const KeyItem& item, State& state);
    bool planItem(const KeyItem& item, const State& state, KeyWritePlan& plan) const;
    void follow(std::size_t index);

    std::deque<KeyItem> items_; // references handed out stay valid as items are added
    std::vector<State> states_;
    std::vector<QMetaObject::Connection> connections_;
};
