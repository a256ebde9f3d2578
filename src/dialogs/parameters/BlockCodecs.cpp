/*
 * Makes codecs that turn bytes of a parameter block into an item of a choice list and back. In a
 * codec, item gives the index for the stored bytes, or -1 when none fits, stored gives their text
 * in the same form as the entries of codes, and write puts an item's bytes into the block. The
 * functions capture their tables by value, so a codec outlives the arguments it was made from.
 * They index the block directly, so it must reach past lastOffset, the highest byte a codec
 * touches.
 */
#include "BlockCodecs.h"

#include "Conversions.h"

#include <algorithm>
#include <optional>

namespace {

QStringList NumberTexts(const std::vector<int>& numbers) {
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts;
}

QString ByteText(const BArr& block, int offset) {
    return QString::number(block[static_cast<std::size_t>(offset)]);
}

// An empty result keeps a missing name apart from a name whose number is 0.
std::optional<int> TableNumber(const QString& name, std::span<const CodePageRow> table) {
    for (const CodePageRow& row : table)
        if (QString::fromUtf8(row.name) == name)
            return row.number;
    return std::nullopt;
}

} // namespace

QStringList CodeItemTexts(std::span<const CodeItem> items) {
    QStringList texts;
    for (const CodeItem& item : items)
        texts << QString::fromUtf8(item.text);
    return texts;
}

ChoiceCodec ByteCodes(int offset, std::vector<int> codes, std::vector<std::pair<int, int>> aliases) {
    ChoiceCodec codec;
    codec.codes = NumberTexts(codes);
    codec.lastOffset = offset;
    codec.stored = [offset](const BArr& block) { return ByteText(block, offset); };
    // Codes are searched before aliases, so a code found in both shows its own item. With the
    // parity codes 0, 8, 9 and the alias (7, 0), a stored 9 gives item 2, a stored 7 gives item 0
    // and a stored 5 gives -1.
    codec.item = [offset, codes, aliases](const BArr& block) {
        const int stored = block[static_cast<std::size_t>(offset)];
        const auto found = std::find(codes.begin(), codes.end(), stored);
        if (found != codes.end())
            return static_cast<int>(found - codes.begin());
        for (const auto& [alias, item] : aliases)
            if (alias == stored)
                return item;
        return -1;
    };
    // item must be an index into codes, so the -1 of the read side must not come here. Aliases
    // play no part: picking "NONE" stores 0, not 7.
    codec.write = [offset, codes](int item, BArr& block) {
        block[static_cast<std::size_t>(offset)] =
            static_cast<std::uint8_t>(codes[static_cast<std::size_t>(item)]);
    };
    return codec;
}

ChoiceCodec ByteCodes(int offset, std::span<const CodeItem> items, std::vector<std::pair<int, int>> aliases) {
    std::vector<int> codes;
    for (const CodeItem& item : items)
        codes.push_back(item.code);
    return ByteCodes(offset, std::move(codes), std::move(aliases));
}

ChoiceCodec IndexCodes(int offset, int count) {
    // A negative count would become a huge size in the cast; the lower bound makes it an empty
    // list.
    std::vector<int> codes(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        codes[static_cast<std::size_t>(i)] = i;
    return ByteCodes(offset, std::move(codes));
}

ChoiceCodec ScaledWordCodes(int offset, int count, int scale) {
    ChoiceCodec codec;
    for (int i = 0; i < count; ++i)
        codec.codes << QString::number(i);
    codec.lastOffset = offset + 1;
    // Whole division, so scale must not be 0. At scale 100 a stored 250 shows as 2, while writing
    // item 2 stores 200.
    const auto shown = [offset, scale](const BArr& block) { return ReadWordLE(block, offset) / scale; };
    // In the shown unit, so that picking the item shown keeps the stored value.
    codec.stored = [shown](const BArr& block) { return QString::number(shown(block)); };
    codec.item = [shown, count](const BArr& block) {
        const int item = shown(block);
        return item < count ? item : -1;
    };
    codec.write = [offset, scale](int item, BArr& block) {
        // The largest item times scale must fit 16 bits, as higher bits are dropped. Item 3 at
        // scale 100 is 300, stored as 2C 01.
        const int value = item * scale;
        block[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value & 0xFF);
        block[static_cast<std::size_t>(offset) + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    return codec;
}

const std::vector<CodeItem> kBaudCodes = {
    {"9600", 0}, {"19200", 1}, {"38400", 2}, {"57600", 3}, {"115200", 4}};
// The list order is the item order, not the code order: item 0 here writes 5.
const std::vector<CodeItem> kBaudCodesWith4800 = {{"4800", 5},  {"9600", 0},  {"19200", 1},
                                                  {"38400", 2}, {"57600", 3}, {"115200", 4}};
const std::vector<CodeItem> kFlowCodes = {{"HW Flow Control", 1}, {"XON/XOFF", 2}};
const std::vector<CodeItem> kDataBitsCodes = {{"7", 2}, {"8", 1}};
const std::vector<CodeItem> kParityCodes = {{"NONE", 0}, {"ODD", 8}, {"EVEN", 9}};
const std::vector<std::pair<int, int>> kParityAliases = {{7, 0}};
const std::vector<CodeItem> kStopBitsCodes = {{"1", 0}, {"2", 1}};

ChoiceCodec LanguageModeCodes(int offsetA, int offsetB, int offsetC) {
    ChoiceCodec codec;
    codec.codes = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    codec.lastOffset = std::max({offsetA, offsetB, offsetC});
    // B is not looked at, and A and C count as set for any value but 0: A = 3 with C = 0 gives
    // item 1.
    codec.item = [offsetA, offsetC](const BArr& block) {
        if (block[static_cast<std::size_t>(offsetA)] == 0)
            return 0;
        return block[static_cast<std::size_t>(offsetC)] == 0 ? 1 : 2;
    };
    // Every block shows an item: the item stands for the stored bytes.
    codec.stored = [item = codec.item](const BArr& block) { return QString::number(item(block)); };
    codec.write = [offsetA, offsetB, offsetC](int item, BArr& block) {
        struct Bytes {
            int a, b, c; // -1: left as it is
        };
        // One row per item, in item order, and each reads back as its own item: {1, 2, 1} has A
        // and C set, which gives 2.
        static constexpr Bytes kItems[] = {{0, 1, -1}, {1, 0, 0}, {1, 2, 1}};
        const Bytes& bytes = kItems[item];
        block[static_cast<std::size_t>(offsetA)] = static_cast<std::uint8_t>(bytes.a);
        block[static_cast<std::size_t>(offsetB)] = static_cast<std::uint8_t>(bytes.b);
        // Cast to a byte, -1 would be stored as 255.
        if (bytes.c >= 0)
            block[static_cast<std::size_t>(offsetC)] = static_cast<std::uint8_t>(bytes.c);
    };
    return codec;
}

const std::vector<FontItem> kEnglishFonts = {
    {"12x24", 12, 24}, {"8x16", 8, 16}, {"9x17", 9, -1}, {"9x24", 10, -1}};

QStringList FontItemTexts(std::span<const FontItem> items) {
    QStringList texts;
    for (const FontItem& item : items)
        texts << QString::fromUtf8(item.text);
    return texts;
}

ChoiceCodec FontCodes(int offset, std::span<const FontItem> items, int heightOffset) {
    std::vector<int> codes;
    std::vector<int> heights;
    for (const FontItem& item : items) {
        codes.push_back(item.code);
        heights.push_back(item.height);
    }
    ChoiceCodec codec = ByteCodes(offset, codes);
    codec.lastOffset = std::max(offset, heightOffset);
    // Replaces the writer from ByteCodes to add the height; reading still goes by the code alone,
    // whatever the height byte holds. "12x24" writes 12 and 24, while "9x17" writes 9 and no
    // height.
    codec.write = [offset, heightOffset, codes, heights](int item, BArr& block) {
        const auto index = static_cast<std::size_t>(item);
        block[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(codes[index]);
        if (heightOffset >= 0 && heights[index] >= 0)
            block[static_cast<std::size_t>(heightOffset)] = static_cast<std::uint8_t>(heights[index]);
    };
    return codec;
}

ChoiceCodec CodePageCodes(int offset, const QStringList& names, std::span<const CodePageRow> table) {
    std::vector<std::optional<int>> numbers;
    for (const QString& name : names)
        numbers.push_back(TableNumber(name, table));
    ChoiceCodec codec;
    for (const auto& number : numbers)
        codec.codes << QString::number(number.value_or(0));
    codec.lastOffset = offset;
    codec.stored = [offset](const BArr& block) { return ByteText(block, offset); };
    codec.item = [offset, numbers](const BArr& block) {
        const int stored = block[static_cast<std::size_t>(offset)];
        // A name without a number does not match even a stored 0, although picking it writes 0. A
        // stored 0 shows the first item whose number in the table is 0, or none.
        const auto found = std::find(numbers.begin(), numbers.end(), std::optional<int>(stored));
        return found == numbers.end() ? -1 : static_cast<int>(found - numbers.begin());
    };
    codec.write = [offset, numbers](int item, BArr& block) {
        block[static_cast<std::size_t>(offset)] =
            static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(item)].value_or(0));
    };
    return codec;
}
