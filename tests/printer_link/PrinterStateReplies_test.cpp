/*
 * Feeds hand-built printer answers to the decoders for status, counters and mileage, and compares
 * the text keys, numbers or strings they return. The tests share no state and need no order. An
 * answer of the wrong length or form must give an empty list or no value, never a guess.
 */
#include "PrinterStateReplies.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The two status bytes sit at 17 and 18 and are written only when the reply is long enough to hold
// them. Wrong sizes such as 19 and 21 still carry set bits, so only their length can explain an
// empty result.
std::vector<std::uint8_t> StatusReply(std::uint8_t high, std::uint8_t low, std::size_t size = 20) {
    std::vector<std::uint8_t> reply(size, 0);
    if (size > 18) {
        reply[17] = high;
        reply[18] = low;
    }
    return reply;
}

// The low byte's bits 0, 3, 4 and 7 and the high byte's bit 5 count. 0xDF and 0x66 set exactly the
// others and give nothing.
TEST(PrinterStatusReply, SetBitsGiveTheirTextsInTableOrder) {
    struct Case {
        std::uint8_t high, low;
        QStringList keys;
    } cases[] = {
        {0x20, 0x09, {"Lang_PrinterState_0", "Lang_PrinterState_3", "Lang_PrinterState_13"}},
        {0x00, 0x00, {}},
        {0xDF, 0x66, {}}, // only the listed bits count
        {0xFF,
         0xFF,
         {"Lang_PrinterState_0", "Lang_PrinterState_3", "Lang_PrinterState_4", "Lang_PrinterState_7",
          "Lang_PrinterState_13"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrinterStatusReplyKeys(StatusReply(c.high, c.low)), c.keys)
            << int(c.high) << " " << int(c.low);
}

TEST(PrinterStatusReply, AnswerOfAnotherLengthGivesNothing) {
    for (std::size_t size : {0u, 19u, 21u})
        EXPECT_TRUE(PrinterStatusReplyKeys(StatusReply(0xFF, 0xFF, size)).isEmpty()) << size;
}

// Paper out is reported for 0x08 in the first byte or 0x04 in the second, and once when both are
// set. In the third byte 0x04 and 0x08 count only together, as 0x0C.
TEST(FourByteStatus, PaperOutTextOnceAndBothSensorBitsNeeded) {
    struct Case {
        std::vector<std::uint8_t> status;
        QStringList keys;
    } cases[] = {
        {{0x08, 0x04, 0x00, 0x00}, {"Lang_PrinterState_bit0_1"}},
        {{0x00, 0x04, 0x00, 0x00}, {"Lang_PrinterState_bit0_1"}},
        {{0x20, 0x40, 0x00, 0x00}, {"Lang_PrinterState_bit2_1", "Lang_PrinterState_0"}},
        {{0x00, 0x00, 0x04, 0x00}, {}},
        {{0x00, 0x00, 0x08, 0x00}, {}},
        {{0x00, 0x00, 0x0C, 0x00}, {"Lang_PrinterState_bit1_1"}},
        {{0x08, 0x04, 0x00}, {}}, // short answer
    };
    for (const Case& c : cases)
        EXPECT_EQ(FourByteStatusKeys(c.status), c.keys);
}

// Only the low four bits have texts, so 0xF0 gives none.
TEST(OneByteStatus, EachBitItsText) {
    EXPECT_EQ(OneByteStatusKeys(0x0F), (QStringList{"Lang_PrinterState_bit0_1", "Lang_PrinterState_bit1_1",
                                                    "Lang_PrinterState_bit2_1", "Lang_PrinterState_bit3_1"}));
    EXPECT_EQ(OneByteStatusKeys(0x02), QStringList{"Lang_PrinterState_bit1_1"});
    EXPECT_TRUE(OneByteStatusKeys(0xF0).isEmpty());
}

// 00 7D is 32000, which gives 4. 7F 3E is 15999 and gives 1, since the division drops the rest. A
// short answer gives no value, which keeps it apart from a true 0.
TEST(CounterMeters, LittleEndianCountDividedBy8000) {
    struct Case {
        std::vector<std::uint8_t> answer;
        std::optional<std::uint32_t> meters;
    } cases[] = {
        {{0x00, 0x7D, 0x00, 0x00}, 4u},
        {{0x7F, 0x3E, 0x00, 0x00}, 1u},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFFu / 8000},
        {{0x00, 0x7D, 0x00}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CounterMeters(c.answer), c.meters);
}

// Blanks, line ends and a trailing zero character are trimmed before parsing. A fraction or a
// number too large for 64 bits is refused, not cut.
TEST(Mileage, AnswerTrimmedAndParsedOrRefused) {
    struct Case {
        QString answer;
        std::optional<std::int64_t> count;
    } cases[] = {
        {"500", 500},
        {"500\r\n", 500},
        {QString(" 500 ") + QChar(0), 500},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12.5", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseMileageCount(c.answer), c.count) << c.answer.toStdString();
}

// One count is 0.0254 m, so 1 gives 0.03 and 2 gives 0.05 after rounding. Without two decimals
// trailing zeros go, turning 12.70 into 12.7.
TEST(Mileage, MetersToTheNearestHundredth) {
    struct Case {
        std::int64_t count;
        bool twoDecimals;
        QString text;
    } cases[] = {
        {500, true, "12.70"}, {500, false, "12.7"}, {0, true, "0.00"},  {0, false, "0"},
        {1, true, "0.03"},    {100, false, "2.54"}, {2, false, "0.05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MileageMetersText(c.count, c.twoDecimals), c.text) << c.count;
}

} // namespace
