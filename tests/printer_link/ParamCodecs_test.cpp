// Parameter values as bytes: numbers at a scale in either signedness, fixed
// text fields, addresses in both orders, hex; and the rule that a value the
// user did not change goes back as it was read.
#include "ParamCodecs.h"

#include <gtest/gtest.h>

namespace {

ParamFormat Number(ParamCodec codec, int width, int scale = 1) {
    return {codec, width, scale, TextBytes::Ansi};
}

TEST(ParamCodecs, NumbersRoundTripAndRefuseWhatDoesNotFit) {
    struct Case {
        ParamFormat format;
        std::int64_t shown;
        std::optional<BArr> bytes;
    };
    const Case cases[] = {
        {Number(ParamCodec::Signed, 2, 8), -5, BArr{0xD8, 0xFF}},    // a feed of -5 mm in 1/8 mm
        {Number(ParamCodec::Unsigned, 2, 60), 10, BArr{0x58, 0x02}}, // 10 minutes in seconds
        {Number(ParamCodec::Unsigned, 1), 255, BArr{0xFF}},
        {Number(ParamCodec::Unsigned, 1), 256, std::nullopt},
        {Number(ParamCodec::Unsigned, 1), -1, std::nullopt},
        {Number(ParamCodec::Signed, 1), -128, BArr{0x80}},
        {Number(ParamCodec::Signed, 1), 128, std::nullopt},
        {Number(ParamCodec::Signed, 2, 8), 4096, std::nullopt}, // 32768 in 1/8 mm: never wrapped
        {Number(ParamCodec::Unsigned, 4), 0x12345678, BArr{0x78, 0x56, 0x34, 0x12}},
        {Number(ParamCodec::Signed, 4), -2, BArr{0xFE, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        ParamValue value(c.format, {});
        EXPECT_EQ(value.setNumber(c.shown), c.bytes.has_value()) << c.shown;
        if (!c.bytes)
            continue;
        EXPECT_EQ(value.bytes(), *c.bytes) << c.shown;
        const ParamValue read(c.format, *c.bytes);
        EXPECT_EQ(read.number(), c.shown);
        EXPECT_EQ(read.text(), QString::number(c.shown));
    }
}

TEST(ParamCodecs, AnUntouchedValueWritesBackTheBytesItRead) {
    // 13 in 1/8 mm shows as 1 mm; unless the user sets a value, 13 goes back.
    ParamValue feed(Number(ParamCodec::Signed, 2, 8), {13, 0});
    EXPECT_EQ(feed.text(), "1");
    EXPECT_FALSE(feed.changed());
    EXPECT_EQ(feed.bytes(), (BArr{13, 0}));
    EXPECT_FALSE(feed.setText("x"));
    EXPECT_FALSE(feed.setText("99999"));
    EXPECT_EQ(feed.bytes(), (BArr{13, 0}));
    ASSERT_TRUE(feed.setText("2"));
    EXPECT_TRUE(feed.changed());
    EXPECT_EQ(feed.bytes(), (BArr{16, 0}));
    feed.reset();
    EXPECT_EQ(feed.bytes(), (BArr{13, 0}));
}

TEST(ParamCodecs, AValueReadShortIsNotRead) {
    const ParamValue value(Number(ParamCodec::Unsigned, 2), {7});
    EXPECT_FALSE(value.wasRead());
    EXPECT_EQ(value.text(), "");
    EXPECT_EQ(value.number(), std::nullopt);
}

TEST(ParamCodecs, TextFieldsStopAtZeroAndRefuseWhatDoesNotFit) {
    const ParamFormat name{ParamCodec::Text, 8, 1, TextBytes::Ansi};
    const ParamValue read(name, {'M', 'y', ' ', 'P', 0, 'x', 'y', 'z'});
    EXPECT_EQ(read.text(), "My P"); // blanks kept, nothing after the zero
    ParamValue value(name, {});
    ASSERT_TRUE(value.setText("Printer1"));
    EXPECT_EQ(value.bytes(), (BArr{'P', 'r', 'i', 'n', 't', 'e', 'r', '1'}));
    EXPECT_FALSE(value.setText("Printer12"));

    const ParamFormat utf8{ParamCodec::Text, 4, 1, TextBytes::Utf8};
    ParamValue station(utf8, {});
    EXPECT_TRUE(station.setText(QString::fromUtf8("\xC3\xA9\xC3\xA9")));   // two 2-byte characters
    EXPECT_FALSE(station.setText(QString::fromUtf8("a\xC3\xA9\xC3\xA9"))); // would be cut inside one
    EXPECT_EQ(DecodeFieldText(station.bytes(), TextBytes::Utf8), QString::fromUtf8("\xC3\xA9\xC3\xA9"));
    EXPECT_EQ(EncodeFieldText(QString::fromUtf8("\xE4\xB8\xAD"), 8, TextBytes::Ansi), std::nullopt)
        << "a character the code page lacks is refused, not sent as '?'";
}

TEST(ParamCodecs, AddressesInBothOrdersAndHex) {
    EXPECT_EQ(EncodeIpv4("192.168.1.20", false), (BArr{192, 168, 1, 20}));
    EXPECT_EQ(EncodeIpv4("192.168.1.20", true), (BArr{20, 1, 168, 192}));
    EXPECT_EQ(EncodeIpv4("010.0.0.1", false), std::nullopt);
    EXPECT_EQ(DecodeIpv4({20, 1, 168, 192}, true), "192.168.1.20");
    EXPECT_EQ(DecodeIpv4({1, 2, 3}, false), "");

    const ParamFormat mask{ParamCodec::Hex, 1, 1, TextBytes::Ansi};
    ParamValue service(mask, {0x1F});
    EXPECT_EQ(service.text(), "1F");
    EXPECT_TRUE(service.setText("0a"));
    EXPECT_EQ(service.bytes(), (BArr{0x0A}));
    EXPECT_FALSE(service.setText("1"));
    EXPECT_FALSE(service.setText("G1"));
}

} // namespace
