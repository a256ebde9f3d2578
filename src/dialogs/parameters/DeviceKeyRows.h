#pragma once
// The values of the parameter dialogs that speak to the printer through the
// device object: each row is one numbered parameter (key and format: number
// width, signedness and scale, or a text field) shown in one control, read
// with one getkey and planned as one setkey.
//
// A row keeps what it read: a control left as it was goes back as the bytes
// the printer gave (a number shown divided by its scale, a stored value no
// list item stands for, a text with characters the code page lacks). A row
// has a value to write only when it was read, the user set it, or the dialog
// set it on the user's behalf; any other row is never written.
#include "DeviceKeyWrites.h"
#include "KeyItemEngine.h"
#include "NumberedKeys.h"
#include "ParamCodecs.h"
#include "ReadFaults.h"
#include "SelectedDevice.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;
class TDevNewPrt;

struct DeviceKeyRow {
    QString name; // the row's caption, in messages
    std::uint16_t key = 0;
    ParamFormat format;
    // A control: a QLineEdit (number or text by the format), a QComboBox that
    // carries a CodedCombo whose values are printer numbers, or an editable
    // QComboBox whose text is the number.
    QWidget* control = nullptr;
    // The shown number's limits (number rows); unset: what the field holds.
    std::optional<std::int64_t> minimum;
    std::optional<std::int64_t> maximum;
    ChoiceRule choice; // how a printer number finds its list item
    // A list row whose value a second key completes (its byte read and
    // written right after the row's own key).
    PairedKey paired;
};

class DeviceKeyRows {
public:
    // Adds the row and follows its control: the user's edits give it a
    // value. The index stays valid.
    int add(DeviceKeyRow row);
    const DeviceKeyRow& operator[](int row) const { return rows_[static_cast<std::size_t>(row)].spec; }

    // A new read begins: no row holds a value any more.
    void forgetReads();
    // The rows read since then that got no answer, or one that cannot be
    // their value, by name; a dialog that reads a row's key itself notes it.
    const ReadFaults& readFaults() const { return faults_; }
    void noteFault(int row, const KeyRead& answer);
    // Reads the row's key (and the paired key when it reads the marker) and
    // shows what came; what the first getkey brought. A row whose whole value
    // did not come, or whose joined pair went unanswered, keeps its control
    // and has no value.
    KeyRead read(TDevNewPrt& device, std::uint8_t zone, int row, int byteWaitMs = 50, int textWaitMs = 100);
    // Shows a value read by the dialog itself (a row that two keys make).
    void showRead(int row, const ParamValue& value);
    // The printer's number (before the scale) of a row read this time.
    std::optional<std::int64_t> readNumber(int row) const;

    // Whether the row has a value to write; the dialog marks a row it set
    // for the user (a default chosen) or emptied.
    bool hasValue(int row) const { return rows_[static_cast<std::size_t>(row)].valued; }
    void setHasValue(int row, bool valued) { rows_[static_cast<std::size_t>(row)].valued = valued; }

    // The bytes to write: nullopt when the row has no value or its value does
    // not fit the field (a number outside its limits, a text too long or
    // holding a character the code page lacks).
    std::optional<BArr> bytes(int row) const;
    // A row with a value that cannot be written.
    bool refused(int row) const { return hasValue(row) && !bytes(row); }
    // Whether an edit's text is no longer the one the read left (a row not
    // read counts as edited).
    bool edited(int row) const;
    // The setkeys of the row's value: its own key, then a joined pair's
    // second key; none when bytes() is nullopt.
    std::vector<KeyWrite> plan(int row, std::uint8_t zone) const;

private:
    struct Row {
        DeviceKeyRow spec;
        std::optional<ParamValue> read;
        QString shownText; // the edit's text as the read left it
        bool valued = false;
    };
    // `code`: the list code shown, when not the value's number.
    void show(Row& row, const ParamValue& value, const QString& code = {});
    // The bytes of each key the row writes (its own, then a joined pair's).
    std::optional<std::vector<BArr>> keyBytes(const Row& row) const;
    std::optional<std::int64_t> shownNumber(const Row& row, const QString& text) const;

    std::deque<Row> rows_;
    ReadFaults faults_;
};

// A row whose shown number must lie in a range, and the language key of the
// text that names it.
struct RangedRow {
    int row = 0;
    const char* textKey = nullptr;
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
};
// False, after a box with the range, at the first row whose value lies
// outside its range.
bool CheckRanges(const DeviceKeyRows& rows, std::initializer_list<RangedRow> ranged);

// The text an edit or an editable list shows, and its setter that leaves the
// change handlers quiet.
QString ControlText(const QWidget* control);
void SetControlText(QWidget* control, const QString& text);
