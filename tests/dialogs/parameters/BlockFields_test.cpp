// The fields and codecs of the parameter-block dialogs, without widgets: what
// a block shows and what a changed value writes, byte for byte.
#include "BlockCodecs.h"
#include "BlockFields.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks the fields and codecs on 256-byte blocks filled with 0xEE, in which a test sets just the
// bytes it needs. DecodeField and a codec's item() turn bytes into what a dialog shows,
// EncodeField and write() turn a choice or text back into bytes. A byte that still holds 0xEE
// after a write was left alone, which is how the tests prove that a write stays inside its field.
// Refused input must leave the field as it was.
BArr Block(std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
    BArr block(256, 0xEE);
    for (const auto& [offset, value] : bytes)
        block[static_cast<std::size_t>(offset)] = value;
    return block;
}

// Copies the half-open range, so offset + count may equal the block's size but not exceed it.
BArr Range(const BArr& block, int offset, int count) {
    return {block.begin() + offset, block.begin() + offset + count};
}

// The characters of a literal, embedded zeros included.
template <std::size_t N> BArr Ascii(const char (&text)[N]) {
    // N counts the closing zero of the literal, hence N - 1. The length comes from the array type,
    // not from a search for a zero, so "Till 4\0xy" gives all nine bytes.
    return BArr(text, text + N - 1);
}

TEST(BlockFields, TextsAreReadToTheirFirstZeroAndWrittenZeroPadded) {
    BArr block = Block({});
    // The x and y after the zero stand for leftovers of an older, longer text, which must not be
    // shown.
    const BArr stored = Ascii("Till 4\0xy");
    std::copy(stored.begin(), stored.end(), block.begin() + 10);
    // Offset 10, 16 bytes written, 16 bytes read, at most 10 characters. The next check lowers
    // only the third number, to 3, and the text is cut to "Til" although the field is as wide as
    // before.
    const BlockField name = BlockText(10, 16, 16, 10, TextRule::Name);
    EXPECT_EQ(DecodeField(name, block).text, "Till 4") << "a blank is kept, the zero ends the text";
    EXPECT_EQ(DecodeField(BlockText(10, 16, 3, 10, TextRule::Name), block).text, "Til") << "read width";

    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"Printer-1", true},
        {"", true},
        {"0123456789", true},
        {"01234567890", false} /* 11 > 10 */,
        {"two words", false} /* the name rule */,
    };
    for (const auto& c : cases) {
        BArr edited = block;
        FieldShown shown;
        shown.text = QString::fromLatin1(c.text);
        EXPECT_EQ(EncodeField(name, shown, edited), c.accepted) << c.text;
        if (!c.accepted) {
            // The whole block is compared, not just the field, so a refusal that had already
            // written a part would be caught.
            EXPECT_EQ(edited, block) << c.text << ": untouched";
            continue;
        }
        // An accepted text replaces all 16 bytes. The empty text therefore clears the field to
        // zeros, and a short name leaves nothing of a longer one behind.
        BArr field(16, 0);
        std::copy(c.text, c.text + std::char_traits<char>::length(c.text), field.begin());
        EXPECT_EQ(Range(edited, 10, 16), field) << c.text;
        // The field covers bytes 10 to 25; 9 and 26 are its neighbours on either side.
        EXPECT_EQ(edited[9], 0xEE);
        EXPECT_EQ(edited[26], 0xEE);
    }
}

TEST(BlockFields, ACodeOfFixedLengthRefusesShorterTexts) {
    BlockField deviceClass = BlockText(88, 4, 4, 4, TextRule::Hex);
    // With minimum and maximum both 4, even the empty text is refused, which the name field above
    // accepts.
    deviceClass.minChars = 4;
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {{"1F0a", true}, {"0680", true},   {"1F", false},
                 {"", false},    {"1F0A2", false}, {"12G4", false}};
    for (const auto& c : cases) {
        BArr block = Block({});
        FieldShown shown;
        shown.text = QString::fromLatin1(c.text);
        EXPECT_EQ(EncodeField(deviceClass, shown, block), c.accepted) << c.text;
        // The letters are stored as typed: "1F0a" keeps its small a. The four-byte copy is built
        // for accepted texts only, because "1F" has just three bytes with its zero.
        EXPECT_EQ(Range(block, 88, 4), c.accepted ? BArr(c.text, c.text + 4) : BArr(4, 0xEE)) << c.text;
    }
}

TEST(BlockFields, NumbersFlagsAndTheirLimits) {
    // Words lie low byte first: 0x2C, 0x01 is 0x012C, or 300. Read as one byte, the same place
    // gives 0x2C, or 44.
    const BArr block = Block({{34, 0x2C}, {35, 0x01}, {75, 0x00}, {88, 0x07}, {38, 0x55}});
    EXPECT_EQ(DecodeField(BlockNumber(34, 2, 10, 9999), block).text, "300");
    EXPECT_EQ(DecodeField(BlockNumber(34, 1, 1, 99), block).text, "44")
        << "one byte: the next byte is not read";
    // The second argument is the byte that means checked and the third the byte that means
    // unchecked, so 0 and 1 swap their usual roles here.
    EXPECT_TRUE(DecodeField(BlockFlag(75, 0, 1, FlagRead::Equals), block).checked)
        << "inverted: 0 is checked";
    // The byte holds 7: NonZero takes it as checked, while Equals compares it with the checked
    // value 1 and does not.
    EXPECT_TRUE(DecodeField(BlockFlag(88, 1, 0, FlagRead::NonZero), block).checked);
    EXPECT_FALSE(DecodeField(BlockFlag(88, 1, 0, FlagRead::Equals), block).checked) << "only 1 is checked";
    EXPECT_TRUE(DecodeField(BlockFlag(38, 0x55, 0xAA, FlagRead::Equals), block).checked);

    const struct {
        BlockField field;
        const char* text;
        // No value means that the text must be refused, either for its range (5 is below 10) or
        // for a character that is no digit (12a).
        std::optional<BArr> written;
    } numbers[] = {
        {BlockNumber(34, 2, 10, 9999), "600", BArr{0x58, 0x02}},
        {BlockNumber(34, 2, 10, 9999), "5", std::nullopt},
        {BlockNumber(34, 2, 0, 65535), "65535", BArr{0xFF, 0xFF}},
        {BlockNumber(34, 1, 1, 99), "99", BArr{99}},
        {BlockNumber(34, 2, 0, 9999), "12a", std::nullopt},
    };
    for (const auto& c : numbers) {
        BArr edited = block;
        FieldShown shown;
        shown.text = QString::fromLatin1(c.text);
        EXPECT_EQ(EncodeField(c.field, shown, edited), c.written.has_value()) << c.text;
        const BArr expected = c.written ? *c.written : Range(block, 34, c.field.writeWidth);
        EXPECT_EQ(Range(edited, 34, c.field.writeWidth), expected) << c.text;
        // For the one-byte field this is byte 35, which must keep its 0x01; a write of two bytes
        // would clear it.
        EXPECT_EQ(edited[34 + c.field.writeWidth], block[34 + c.field.writeWidth]) << c.text;
    }

    // Millimetres stored x 24: a stored 250 shows 10 and 10 writes 240.
    const BlockField feed = BlockNumber(138, 2, 0, 10, 24);
    // 250 / 24 is 10 with the remainder dropped, so writing the shown text back changes the stored
    // value to 240. The limit of 10 applies to the shown number: the stored 240 is far above it
    // and still accepted.
    BArr feedBlock = Block({{138, 250}, {139, 0}});
    EXPECT_EQ(DecodeField(feed, feedBlock).text, "10");
    FieldShown ten;
    ten.text = "10";
    ASSERT_TRUE(EncodeField(feed, ten, feedBlock));
    EXPECT_EQ(Range(feedBlock, 138, 2), (BArr{240, 0}));

    BArr edited = block;
    // A FieldShown starts out unchecked, so the inverted flag must write its third argument, 1,
    // over the stored 0.
    FieldShown unchecked;
    EXPECT_TRUE(EncodeField(BlockFlag(75, 0, 1, FlagRead::Equals), unchecked, edited));
    EXPECT_EQ(edited[75], 1);
}

TEST(BlockFields, AddressDigitsTwelveBytesThreeAnOctet) {
    // Four octets of three digits fill bytes 77 to 88. Short octets get leading zeros, "1"
    // becoming "001", and the zeros are still there when the address is read back.
    const BlockField address = BlockAddressDigits(77);
    const struct {
        QStringList octets;
        const char* stored; // "" refused
        QStringList shownAgain;
    } cases[] = {
        {{"192", "168", "1", "10"}, "192168001010", {"192", "168", "001", "010"}},
        {{"0", "0", "0", "0"}, "000000000000", {"000", "000", "000", "000"}},
        {{"255", "255", "255", "255"}, "255255255255", {"255", "255", "255", "255"}},
        {{"256", "1", "1", "1"}, "", {}},
        {{"192", "168", "", "1"}, "", {}},
        {{"192", "168", "1"}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.octets.join('.').toStdString());
        const BArr block = Block({});
        BArr edited = block;
        FieldShown shown;
        shown.parts = c.octets;
        const bool accepted = *c.stored != 0;
        EXPECT_EQ(EncodeField(address, shown, edited), accepted);
        const BArr stored(c.stored, c.stored + std::char_traits<char>::length(c.stored));
        EXPECT_EQ(Range(edited, 77, 12), accepted ? stored : Range(block, 77, 12));
        // The first byte after the twelve digits.
        EXPECT_EQ(edited[89], 0xEE);
        if (accepted) {
            EXPECT_EQ(DecodeField(address, edited).parts, c.shownAgain);
        }
    }
    BArr partial = Block({});
    // The first zero ends the whole address, not just its octet: "1921680" is cut into 192, 168
    // and 0, and the fourth octet is empty although its bytes hold 0xEE.
    const BArr text = Ascii("1921680\0");
    std::copy(text.begin(), text.end(), partial.begin() + 77);
    EXPECT_EQ(DecodeField(address, partial).parts, (QStringList{"192", "168", "0", ""}));
}

TEST(BlockCodecs, LanguageModeOverThreeBytes) {
    // Byte 81 separates item 0 from the others, and byte 219 then separates item 1 (zero) from
    // item 2 (not zero). Byte 133 is only written: the reads below leave it at 0xEE and still find
    // the right item.
    const ChoiceCodec codec = LanguageModeCodes(81, 133, 219);
    const struct {
        std::uint8_t a, c;
        int shown;
    } reads[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {5, 0, 1}, {1, 1, 2}, {1, 9, 2}};
    for (const auto& r : reads)
        EXPECT_EQ(codec.item(Block({{81, r.a}, {219, r.c}})), r.shown) << int(r.a) << "/" << int(r.c);

    const struct {
        int item;
        std::uint8_t a, b, c; // 0xEE: untouched
    } writes[] = {{0, 0, 1, 0xEE}, {1, 1, 0, 0}, {2, 1, 2, 1}};
    // Item 0 leaves byte 219 alone, which does no harm because a zero in byte 81 reads as item 0
    // whatever byte 219 holds.
    for (const auto& w : writes) {
        BArr block = Block({});
        codec.write(w.item, block);
        EXPECT_EQ(block[81], w.a) << w.item;
        EXPECT_EQ(block[133], w.b) << w.item;
        EXPECT_EQ(block[219], w.c) << w.item;
    }
}

// Each table: the stored byte, the item shown (-1 none) and, for an item,
// the byte it writes.
struct CodeCase {
    const char* what;
    ChoiceCodec codec;
    std::vector<std::pair<int, int>> shown; // stored byte -> item
    std::vector<int> written;               // item -> byte
};

TEST(BlockCodecs, SerialLineCodes) {
    // Item order and byte order can differ: with 4800 in the list, byte 5 is item 0 and byte 0
    // moves to item 1. An alias is read but not written, so parity 7 shows item 0, and choosing
    // item 0 writes 0.
    const CodeCase cases[] = {
        {"baud", ByteCodes(4, kBaudCodes), {{0, 0}, {4, 4}, {7, -1}}, {0, 1, 2, 3, 4}},
        {"baud with 4800",
         ByteCodes(4, kBaudCodesWith4800),
         {{5, 0}, {0, 1}, {4, 5}, {9, -1}},
         {5, 0, 1, 2, 3, 4}},
        {"flow", ByteCodes(4, kFlowCodes), {{1, 0}, {2, 1}, {0, -1}}, {1, 2}},
        {"data bits", ByteCodes(4, kDataBitsCodes), {{2, 0}, {1, 1}, {0, -1}}, {2, 1}},
        {"parity",
         ByteCodes(4, kParityCodes, kParityAliases),
         {{0, 0}, {7, 0}, {8, 1}, {9, 2}, {3, -1}},
         {0, 8, 9}},
        {"stop bits", ByteCodes(4, kStopBitsCodes), {{0, 0}, {1, 1}, {2, -1}}, {0, 1}},
        {"index", IndexCodes(4, 2), {{1, 1}, {2, -1}}, {0, 1}},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [stored, item] : c.shown) {
            const BArr block = Block({{4, static_cast<std::uint8_t>(stored)}});
            EXPECT_EQ(c.codec.item(block), item) << stored;
            // stored() gives the byte as a decimal text even when no item matches: baud byte 7
            // yields item -1 and "7".
            EXPECT_EQ(c.codec.stored(block), QString::number(stored));
        }
        // Keeps the table complete: an item added to a codec without its expected byte fails here,
        // before the loop.
        ASSERT_EQ(c.codec.codes.size(), static_cast<qsizetype>(c.written.size()));
        for (std::size_t item = 0; item < c.written.size(); ++item) {
            BArr block = Block({});
            c.codec.write(static_cast<int>(item), block);
            EXPECT_EQ(block[4], c.written[item]) << item;
            EXPECT_EQ(block[5], 0xEE);
        }
    }
}

TEST(BlockCodecs, AWordShownInHoursKeepsTheMinutesBetweenTwoSteps) {
    // A word at offset 36, seven items, 60 minutes a step.
    const ChoiceCodec hours = ScaledWordCodes(36, 7, 60);
    EXPECT_EQ(hours.codes, (QStringList{"0", "1", "2", "3", "4", "5", "6"}));
    const struct {
        int minutes;
        int item;
        const char* stored; // in hours
    } reads[] = {{0, 0, "0"},   {120, 2, "2"},  {150, 2, "2"},       {360, 6, "6"},
                 {419, 6, "6"}, {420, -1, "7"}, {0xFFFF, -1, "1092"}};
    // Minutes are divided by 60 and the remainder dropped: 419 is still item 6, while 420 gives 7,
    // which is past the last item, so the index is -1 and only the text "7" remains.
    for (const auto& r : reads) {
        const BArr block = Block({{36, static_cast<std::uint8_t>(r.minutes & 0xFF)},
                                  {37, static_cast<std::uint8_t>(r.minutes >> 8)}});
        EXPECT_EQ(hours.item(block), r.item) << r.minutes;
        EXPECT_EQ(hours.stored(block), r.stored) << r.minutes;
    }
    BArr block = Block({});
    hours.write(6, block);
    // 360 is 0x0168, written low byte first.
    EXPECT_EQ(Range(block, 36, 3), (BArr{0x68, 0x01, 0xEE})) << "360 minutes, nothing after the word";
}

TEST(BlockCodecs, EnglishFontsWithAndWithoutTheHeightByte) {
    // The last argument is the offset of the height byte; -1 means that the block has none, and
    // only the code is written.
    const ChoiceCodec withHeight = FontCodes(65, kEnglishFonts, 82);
    const ChoiceCodec alone = FontCodes(57, kEnglishFonts, -1);
    const struct {
        int item;
        std::uint8_t code, height; // 0xEE: left
    } writes[] = {{0, 12, 24}, {1, 8, 16}, {2, 9, 0xEE}, {3, 10, 0xEE}};
    // Items 2 and 3 have no height of their own and leave byte 82 as it was.
    for (const auto& w : writes) {
        BArr block = Block({});
        withHeight.write(w.item, block);
        EXPECT_EQ(block[65], w.code) << w.item;
        EXPECT_EQ(block[82], w.height) << w.item;
        alone.write(w.item, block);
        EXPECT_EQ(block[57], w.code) << w.item;
    }
    // 24 is a height that item 0 writes, not a font code, so it matches no item.
    const std::pair<int, int> reads[] = {{12, 0}, {8, 1}, {9, 2}, {10, 3}, {0, -1}, {24, -1}};
    for (const auto& [stored, item] : reads)
        EXPECT_EQ(withHeight.item(Block({{65, static_cast<std::uint8_t>(stored)}})), item) << stored;
    // A printer offering one font: the others are not items.
    const ChoiceCodec oneFont = FontCodes(65, std::span(kEnglishFonts).first(1), 82);
    // Code 8 is item 1 of the full table; with the span cut to the first entry, code 12, it is
    // unknown.
    EXPECT_EQ(oneFont.item(Block({{65, 8}})), -1);
}

TEST(BlockCodecs, CodePagesResolveThroughTheDialogsOwnNames) {
    const QStringList names = {"PC437(USA:Standard Europe)", "Katakana", "PC775", "Nowhere"};
    // Items follow the order of the given names, and the table supplies each page's number:
    // "PC775" is item 2 but is stored as 33.
    const ChoiceCodec codec = CodePageCodes(45, names, CodePageTableA);
    EXPECT_EQ(codec.codes, (QStringList{"0", "1", "33", "0"}));
    // Byte 0 fits both item 0 and the unknown name at item 3; the first match is shown.
    const std::pair<int, int> reads[] = {{0, 0}, {1, 1}, {33, 2}, {21, -1}, {250, -1}};
    for (const auto& [stored, item] : reads)
        EXPECT_EQ(codec.item(Block({{45, static_cast<std::uint8_t>(stored)}})), item) << stored;
    BArr block = Block({});
    codec.write(2, block);
    EXPECT_EQ(block[45], 33);
    codec.write(3, block);
    EXPECT_EQ(block[45], 0) << "a name the table lacks writes 0";
}

TEST(BlockFields, AFieldNotReadForTheBlockShowsNothing) {
    BlockField deviceName = BlockText(39, 15, 15, 15, TextRule::Any);
    // The name is read only when byte 38 holds 0x55.
    deviceName.readIf = ByteCondition{38, 0x55};
    BArr block = Block({{38, 0xAA}});
    const BArr stored = Ascii("Scanner");
    std::copy(stored.begin(), stored.end(), block.begin() + 39);
    // "Scanner" fills bytes 39 to 45. Without this zero the read would run on into the 0xEE filler
    // up to its width of 15.
    block[46] = 0;
    EXPECT_FALSE(FieldIsRead(deviceName, block));
    EXPECT_EQ(DecodeField(deviceName, block).text, "");
    block[38] = 0x55;
    EXPECT_EQ(DecodeField(deviceName, block).text, "Scanner");
    // Every byte here is 0x55, so only the length can make this false: offset 38 lies past the 30
    // bytes.
    EXPECT_FALSE(FieldIsRead(deviceName, BArr(30, 0x55))) << "a block without the deciding byte";
}

} // namespace
