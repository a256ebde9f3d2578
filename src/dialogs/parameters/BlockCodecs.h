#pragma once
// The ways the parameter block stores a choice, shared by the block dialogs:
// one byte with a code per item (an index, the serial-line codes, the
// printers' own numbering), the language bytes spread over three offsets,
// the English font with its optional height byte, and the code page through
// a code-page table. Pure; see BlockFields.h for how a dialog uses them.
#include "BlockFields.h"
#include "CodePageTables.h"

#include <span>
#include <utility>
#include <vector>

// One item of a fixed list: its text and the code it writes.
struct CodeItem {
    const char* text;
    int code;
};
// The texts of a fixed list, in order.
QStringList CodeItemTexts(std::span<const CodeItem> items);

// One byte, the item's code. An alias (stored code, item) shows another
// stored code as that item and keeps it unless the user picks another item.
ChoiceCodec ByteCodes(int offset, std::vector<int> codes, std::vector<std::pair<int, int>> aliases = {});
ChoiceCodec ByteCodes(int offset, std::span<const CodeItem> items,
                      std::vector<std::pair<int, int>> aliases = {});
// One byte, the item's index.
ChoiceCodec IndexCodes(int offset, int count);

// Two bytes, low byte first, shown in a coarser unit: item i stands for the
// stored values i x scale to (i + 1) x scale - 1 and writes i x scale. A value
// no item stands for shows none, in the shown unit; a value between two
// steps shows its item and is kept unless the user picks another one.
ChoiceCodec ScaledWordCodes(int offset, int count, int scale);

// The serial-line settings as the printers store them.
extern const std::vector<CodeItem> kBaudCodes;                // 9600 ... 115200 as 0 ... 4
extern const std::vector<CodeItem> kBaudCodesWith4800;        // 4800 first, stored as 5
extern const std::vector<CodeItem> kFlowCodes;                // 1 hardware, 2 XON/XOFF
extern const std::vector<CodeItem> kDataBitsCodes;            // "7" as 2, "8" as 1
extern const std::vector<CodeItem> kParityCodes;              // 0, 8, 9
extern const std::vector<std::pair<int, int>> kParityAliases; // 7 is also "NONE"
extern const std::vector<CodeItem> kStopBitsCodes;            // the index

// The language of the receipt printers, over three bytes: A (the mode), B
// (written only) and C (the Chinese variant). Three items: A = 0; A set and
// C = 0; A set and C set. Item 0 leaves C as it is.
ChoiceCodec LanguageModeCodes(int offsetA, int offsetB, int offsetC);

// The English font: its code at offset and, where the printer keeps one, the
// character height at heightOffset (-1: none). An item with height -1 leaves
// the height byte as it is.
struct FontItem {
    const char* text;
    int code;
    int height;
};
extern const std::vector<FontItem> kEnglishFonts; // 12x24, 8x16, 9x17, 9x24
ChoiceCodec FontCodes(int offset, std::span<const FontItem> items, int heightOffset);
QStringList FontItemTexts(std::span<const FontItem> items);

// The code page byte: the items are code-page names, each standing for its
// number in the table (0 for a name the table lacks). A stored number shows
// the first item with that number; a number no item has shows none.
ChoiceCodec CodePageCodes(int offset, const QStringList& names, std::span<const CodePageRow> table);
