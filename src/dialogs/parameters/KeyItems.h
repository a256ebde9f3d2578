#pragma once
// The values of the integer-key parameter dialogs as data: each item names
// the key it reads and the key it writes (width, codec, scale and zone of
// each), the models it applies to, the control that shows it and how the
// control's states map to the printer's numbers. The dialogs pass the keys a
// model uses; the shared key table of the printer link is never changed.
//
// Pure rules without a port live here too: the model tests, the lookup of a
// printer number among a list's codes, and the clamp of a number edit.
#include "ParamCodecs.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// The parameter keys these dialogs exchange.
namespace keys {
inline constexpr std::uint16_t BtName = 104;
inline constexpr std::uint16_t BtNameVietnamese = 116; // the Bluetooth name of some models
inline constexpr std::uint16_t BtPin = 105;
inline constexpr std::uint16_t SimplePairing = 106;
inline constexpr std::uint16_t BtApplet = 115;
inline constexpr std::uint16_t BtMultiLink = 118;
inline constexpr std::uint16_t BtServiceMask = 119;
inline constexpr std::uint16_t BtState = 138;
inline constexpr std::uint16_t PrintSpeed = 202;
inline constexpr std::uint16_t Density = 203;
inline constexpr std::uint16_t PrintWidth = 204;
inline constexpr std::uint16_t PaperType = 206;
inline constexpr std::uint16_t FirstPageFeed = 207;
inline constexpr std::uint16_t FeedAfterMark = 208;
inline constexpr std::uint16_t FeedType = 215;
inline constexpr std::uint16_t PaperTypeExt = 230;
inline constexpr std::uint16_t FeedAfterPowerOn = 234;
inline constexpr std::uint16_t FeedTypeAlt = 241; // the feed type of some models
inline constexpr std::uint16_t AutoCalibration = 248;
inline constexpr std::uint16_t Language = 300;
inline constexpr std::uint16_t CodePage = 301;
inline constexpr std::uint16_t ArabicShaping = 304;
inline constexpr std::uint16_t VietnameseMode = 310;
inline constexpr std::uint16_t CommandSet = 312;
inline constexpr std::uint16_t HorizontalOffset = 315;
inline constexpr std::uint16_t Standby = 400;
inline constexpr std::uint16_t PowerDown = 401;
inline constexpr std::uint16_t ScreenLanguage = 402;
inline constexpr std::uint16_t BuzzerSwitch = 403;
inline constexpr std::uint16_t BuzzerLevel = 404;
inline constexpr std::uint16_t Photoelectric = 405;
} // namespace keys

// The parameter area of a frame: the one in use (customer, or factory in
// factory mode) or the customer area whatever the mode.
enum class KeyZone { Area, Customer };
std::uint8_t ZoneByte(KeyZone zone);

// The model tests of the family, each on the model global its rule names.
enum class ModelTest {
    Every,   // every model
    Model,   // gPrinterModel followed by a comma anywhere in the list
    Feature, // gFeatureModel framed by commas
    Name,    // gPrinterDefName (the printer's caption) framed by commas
};
bool ModelListed(ModelTest test, const QString& list);

// Which models an item applies to: the members of a list, or the others.
struct ModelCondition {
    ModelTest test = ModelTest::Every;
    QLatin1String list{","};
    bool members = true;

    bool holds() const;
};
inline ModelCondition MembersOf(ModelTest test, QLatin1String list) {
    return {test, list, true};
}
inline ModelCondition OthersThan(ModelTest test, QLatin1String list) {
    return {test, list, false};
}

// One key as it travels: number, format (codec, width, scale) and zone.
struct KeyField {
    std::uint16_t key = 0;
    ParamFormat format;
    KeyZone zone = KeyZone::Area;
};
ParamFormat ByteFormat();
// Signed little-endian numbers of 2 and 4 bytes; scale = printer units per
// shown unit (millimetres sent x 8: 8).
ParamFormat WordFormat(int scale = 1);
ParamFormat DWordFormat();
// An unsigned little-endian number of 4 bytes (times in seconds).
ParamFormat UnsignedDWordFormat();
// Text of the system code page in a zero-padded field of n bytes.
ParamFormat TextFormat(int n);

// A check box's states as printer numbers; a number that is neither shows
// the state `otherChecked` (and goes back unchanged unless the user ticks).
struct CheckCodes {
    std::int64_t checked = 1;
    std::int64_t unchecked = 0;
    bool otherChecked = false;
};

// How a printer number finds its item in a drop-down list whose item values
// are printer numbers. An exact value wins; else, with a unit, the item of
// the number cut down to a whole unit (a time between two steps shows the
// lower step); else the `otherIndex` item (-1: none).
struct ChoiceRule {
    std::int64_t unit = 1;
    int otherIndex = -1;
};
int ChoiceIndex(const QStringList& values, const QString& code, const ChoiceRule& rule);

// Gives the list its items: values (printer codes) and texts, through the
// list's CodedCombo, which keeps a value shown before.
void SetChoices(QComboBox* combo, const QStringList& values, const QStringList& texts);
// The same from the rows "code=text" of a KeyTextList, each code times `factor`.
void SetKeyTextChoices(QComboBox* combo, const QStringList& rows, std::int64_t factor = 1);
// The numbers from first to last in steps, as values times `factor` and as texts.
void SetStepChoices(QComboBox* combo, int first, int last, int step, std::int64_t factor = 1);

// A second key that completes the first for one of its values: when the first
// key reads `marker` the second is read too; `joined` makes the item's code
// "marker/second" (the list's items say which pairs they stand for) and such a
// code is written as both keys, first key first.
struct PairedKey {
    std::uint16_t key = 0;
    std::int64_t marker = 0;
    bool joined = false;
};

struct KeyItem {
    QString name;            // shown in the status line while read, and in messages
    bool showsStatus = true; // false: the status line keeps its text
    bool counted = true;     // counts in the debug read total
    bool stopsRead = true;   // a failed read ends the read sequence
    bool writable = true;    // false: read only (it steers the dialog)
    bool pin = false;        // the PIN rule applies before writing
    // When the item is written as read (null: always), such as a PIN only
    // while the printer asks for one; a value the user enters is written
    // all the same. The PIN rule applies only to a PIN that is written.
    std::function<bool()> writtenWhen;
    KeyField read;
    KeyField write;
    int textWaitMs = 50;              // a text's wait for its answer
    std::optional<KeyZone> retryZone; // a text read empty is read once more, here
    PairedKey paired;
    ModelCondition when;
    const bool* enabledBy = nullptr; // a flag the dialog sets while reading
    int writeRank = 0;               // position in the write order

    // The control: an edit (number or text by the format), a list or a check box.
    QLineEdit* edit = nullptr;
    QComboBox* combo = nullptr; // carries a CodedCombo whose values are printer codes
    QCheckBox* check = nullptr;
    CheckCodes checkCodes;
    ChoiceRule choice;

    std::function<void()> afterShow; // after the value is shown
    std::function<void()> afterPass; // when the read passes the item, read or not

    bool applies() const;
};

// The same key and format for reading and writing, shown in the control (a
// QLineEdit, a QComboBox carrying a CodedCombo, a QCheckBox, or null).
KeyItem MakeItem(QString name, std::uint16_t key, ParamFormat format, QWidget* control,
                 KeyZone readZone = KeyZone::Area, KeyZone writeZone = KeyZone::Area);
// The same, read from the customer area and written to the area in use.
KeyItem CustomerReadItem(QString name, std::uint16_t key, ParamFormat format, QWidget* control);

// The number edits of the family: digits and, where the dialog's key filter
// lets it through, a minus sign, kept as typed; clamped into the limits when
// the edit is left (ClampNumberText) and when the value is written.
void InstallNumberEdit(QLineEdit* edit, std::int64_t minimum, std::int64_t maximum, bool minusTyped = true);
