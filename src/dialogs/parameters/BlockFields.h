#pragma once
// The parameter-block dialogs as data. A dialog is a table of rows, one per
// control: where the control sits (group, label, hint, items) and which bytes
// of the block it stands for (offset, read and write widths, codec, limits,
// condition). This unit is the pure half: a field decoded from a block into
// what its control shows, and what the user entered encoded back into the
// block. No widgets, no port.
//
// The block as read is the baseline. A dialog encodes only the fields whose
// control the user changed; every other byte, shown or not, goes back to the
// printer exactly as it came. A value that does not fit its field is refused
// (the block stays untouched), never cut or wrapped.
#include "Bytes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The characters a text edit takes, typed and pasted alike.
enum class TextRule {
    Any,    // every character
    Name,   // the printable ASCII codes 33 to 126: no blank, no control character
    Digits, // 0 to 9
    Hex,    // 0 to 9, A to F, a to f
};
// The rule's character test, for the edit's validator; null for Any.
using CharTest = bool (*)(QChar);
CharTest RuleCharTest(TextRule rule);
// Every character fits and there are at most maxChars of them (0: no limit).
bool TextFitsRule(const QString& text, TextRule rule, int maxChars);

// How a combo box's items sit in the block. Most fields are one byte holding
// a code per item; a few spread an item over several bytes or show several
// stored codes as one item (a lossy map keeps the stored bytes unless the user
// picks another item).
struct ChoiceCodec {
    // Per item, its code as decimal text: what the stored text is compared
    // with to see whether the user picked another item.
    QStringList codes;
    // The stored code as decimal text; the placeholder when no item stands for it.
    std::function<QString(const BArr& block)> stored;
    // The item shown for the block; -1 when no item stands for the stored code.
    std::function<int(const BArr& block)> item;
    // Puts an item's bytes into the block (offsets already checked).
    std::function<void(int item, BArr& block)> write;
    // The highest offset the codec touches.
    int lastOffset = 0;
};

// How a check box's byte reads: checked only for the checked value, or for
// any value other than 0.
enum class FlagRead { Equals, NonZero };

// A byte of the block that another field depends on.
struct ByteCondition {
    int offset;
    std::uint8_t equals;
};

enum class FieldKind {
    Text,    // one edit: a zero-padded text field
    Number,  // one edit: an unsigned number of 1 or 2 bytes, low byte first
    Choice,  // one combo box
    Flag,    // one check box
    Address, // four edits: an IPv4 address as twelve decimal digits
};

struct BlockField {
    FieldKind kind = FieldKind::Text;
    int offset = -1;    // -1: the control stands for no byte (a row the dialog shows or hides only)
    int readWidth = 0;  // Text: bytes shown, up to the first zero; Number: 1 or 2
    int writeWidth = 0; // Text: the field written, zero-padded; Number: as read
    // Text and Address: what the user may enter. A text field may also ask
    // for a least number of characters (a code of fixed length).
    TextRule rule = TextRule::Any;
    int maxChars = 0;
    int minChars = 0;
    bool secret = false; // masked, with a show box, also when read back
    // Number: the limits the edit clamps to, and the printer's units per
    // shown unit (millimetres stored x 24: 24; a shown value is the stored
    // one divided by it, rounded down).
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    int scale = 1;
    ChoiceCodec choice;
    // Flag: the byte of each state.
    std::uint8_t checked = 1;
    std::uint8_t unchecked = 0;
    FlagRead flagRead = FlagRead::Equals;
    // When set, the field counts only while the block holds this byte: else
    // it is neither shown nor written, its control stays empty and disabled
    // and its bytes are kept.
    std::optional<ByteCondition> readIf;
};

BlockField BlockText(int offset, int writeWidth, int readWidth, int maxChars, TextRule rule);
// A PIN: digits, masked.
BlockField BlockPin(int offset, int writeWidth, int readWidth, int maxChars);
BlockField BlockNumber(int offset, int width, std::int64_t minimum, std::int64_t maximum, int scale = 1);
// A number edit that stands for no byte of the block.
BlockField UnmappedNumber(std::int64_t minimum, std::int64_t maximum);
BlockField BlockChoice(ChoiceCodec codec);
BlockField BlockFlag(int offset, std::uint8_t checked, std::uint8_t unchecked, FlagRead read);
// Twelve bytes: each octet as exactly three decimal digits, no separator.
BlockField BlockAddressDigits(int offset);

// What a field's control shows.
struct FieldShown {
    QString text;         // Text, Number
    QStringList parts;    // Address: the four octets
    int item = -1;        // Choice: the item, -1 none
    QString stored;       // Choice: the stored code
    bool checked = false; // Flag
};

// The field's bytes as its control shows them; empty for a field outside the
// block or not read (readIf).
FieldShown DecodeField(const BlockField& field, const BArr& block);
// Puts a shown value into the block; false, and the block untouched, when the
// value breaks the field's rule or limits or does not fit its bytes.
bool EncodeField(const BlockField& field, const FieldShown& shown, BArr& block);
// Whether the field is shown and written for this block.
bool FieldIsRead(const BlockField& field, const BArr& block);
