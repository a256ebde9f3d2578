// What the printers' listings and memory answers read as.
#include "PrinterListings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Feeds fixed replies to the parsers for the TSPL, CPCL, ZPL and ESC printers and compares the
// names or sizes they read. No printer or window is involved: each test passes bytes or text in
// and checks the value that comes back. Besides well-formed replies, the tests give short, empty
// and malformed ones, which must yield an empty list or no value. The helpers turn text into bytes
// and names into strings, so that the expected values can be written as literals.
BArr B(const std::string& text) {
    return BArr(text.begin(), text.end());
}

std::vector<std::string> strings(const std::vector<QByteArray>& names) {
    std::vector<std::string> out;
    for (const QByteArray& name : names)
        out.push_back(name.toStdString());
    return out;
}

TEST(ParseTsplFileListing, NamesUpToTheFirstControlOrBlank) {
    // A comma separates names, so one before the end leaves an empty last name. A name stops at
    // its first blank, which turns "MY FILE.BAS" into "MY" and a leading blank into an empty name.
    const struct {
        std::string reply;
        std::vector<std::string> names;
    } cases[] = {
        {"A.BMP,B.PRN\r", {"A.BMP", "B.PRN"}},
        {"A.BMP,B.PRN,\r", {"A.BMP", "B.PRN", ""}},
        {"\0\r"s, {""}},
        {" A.BMP\r", {""}},
        {"MY FILE.BAS\r", {"MY"}},
        {"X", {}},
        {"", {}},
        {"\xC4\xD6.BAS\r", {"\xC4\xD6.BAS"}},
    };
    for (const auto& c : cases) {
        BArr reply = B(c.reply);
        const auto count = static_cast<std::int32_t>(reply.size());
        // Mimics a fixed read buffer: the reply is followed by zeros up to 1024 bytes, and only
        // count tells how much of it was received.
        reply.resize(1024, 0);
        EXPECT_EQ(strings(ParseTsplFileListing(reply, count)), c.names) << c.reply;
    }
    // Only what came counts, even when the buffer holds more.
    BArr stale = B("OLD.BAS,NEW.BAS\r");
    // Seven bytes cover just "OLD.BAS". A negative count, as in the next check, reads as nothing
    // received.
    EXPECT_EQ(strings(ParseTsplFileListing(stale, 7)), std::vector<std::string>{"OLD.BAS"});
    EXPECT_TRUE(ParseTsplFileListing(stale, -5).empty());
}

TEST(ParseTsplSpaceReply, RecordOfTheChosenMemoryInKbTruncatedTowardZero) {
    // Four little-endian numbers of 32 bits: 0x1000, 0x2000, 0x3000 and 0x4000 bytes, or 4, 8, 12
    // and 16 KB. The flag picks the first pair or the second.
    const BArr reply = {0x00, 0x10, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00,
                        0x00, 0x30, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00};
    // The second {1} is there to show that a placeholder is replaced only once.
    const QString spaceTemplate = QStringLiteral("used {1} of {0} {1}");
    EXPECT_EQ(TsplSpaceText(spaceTemplate, *ParseTsplSpaceReply(reply, 16, true)), "used 4 of 8 {1}");
    EXPECT_EQ(TsplSpaceText(spaceTemplate, *ParseTsplSpaceReply(reply, 16, false)), "used 12 of 16 {1}");
    // All 16 bytes are needed, both in the count and in the buffer, so either one at 15 gives no
    // record.
    EXPECT_FALSE(ParseTsplSpaceReply(reply, 15, true));
    EXPECT_FALSE(ParseTsplSpaceReply(BArr(15, 0), 16, true));

    // 1023 bytes show as 0 KB and 1024 as 1. The numbers are signed: all ones is -1 byte and shows
    // as 0, while 0xFFFFFC00 is -1024 and shows as -1.
    const struct {
        BArr value;
        const char* shown;
    } values[] = {
        {{0xFF, 0x03, 0x00, 0x00}, "0"},
        {{0x00, 0x04, 0x00, 0x00}, "1"},
        {{0xFF, 0xFF, 0xFF, 0xFF}, "0"},
        {{0x00, 0xFC, 0xFF, 0xFF}, "-1"},
    };
    for (const auto& v : values) {
        BArr record = v.value;
        record.resize(16, 0);
        EXPECT_EQ(TsplSpaceText(QStringLiteral("{1}"), *ParseTsplSpaceReply(record, 16, true)), v.shown);
    }
    EXPECT_TRUE(ParseTsplSpaceReply(reply, 16, true)->usable());
    EXPECT_FALSE((TsplSpaceRecord{0, -1}.usable())) << "memory is never negative";
    EXPECT_FALSE((TsplSpaceRecord{-1024, 0}.usable()));
}

TEST(ParseCpclDirectory, ImageFilesBetweenTheTitleAndTheLastTwoLines) {
    // README.TXT is dropped for its extension. The extension is matched in either case, the name
    // keeps its own, and the blanks before SIGN.BMP are skipped.
    const QByteArray listing = "Directory of R:\r\nLOGO.PCX    1234\r\nREADME.TXT  12\r\nphoto.Jpeg 99\r\n"
                               "  SIGN.BMP  5\r\n1000 Bytes Free\r\n\r\n";
    EXPECT_EQ(strings(ParseCpclDirectory(listing)),
              (std::vector<std::string>{"LOGO.PCX", "photo.Jpeg", "SIGN.BMP"}));
    EXPECT_TRUE(ParseCpclDirectory("Directory\r\nFREE\r\n\r\n").empty());
    EXPECT_TRUE(ParseCpclDirectory("").empty());
}

TEST(ParseZplGraphicList, TokenAfterTheDeviceOfEachGraphicLine) {
    // A name runs from after "E:" to the next blank and keeps its case. The NOTES.TXT line has the
    // same form but is no .GRF file.
    const QString listing =
        QStringLiteral("\x02\r\n- DIR E:*.GRF\r\n*E:LOGO.GRF 1234\r\n*E:sign.grf    77\r\n"
                       "*E:NOTES.TXT 5\r\n-  4000 bytes free\r\n\x03");
    EXPECT_EQ(ParseZplGraphicList(listing), (std::vector<QString>{"LOGO.GRF", "sign.grf"}));
    // Four lines or fewer hold no graphic.
    EXPECT_TRUE(ParseZplGraphicList(QStringLiteral("\x02\r\n*E:A.GRF 1\r\n*E:B.GRF 1\r\n\x03")).empty());
    EXPECT_TRUE(ParseZplGraphicList(QString()).empty());
}

TEST(EscAnswers, KeyCodesAndCapacities) {
    // After the marker "7r@" every two digits are one key code. A single digit left over makes no
    // code.
    EXPECT_EQ(strings(ParseEscKeyCodeList(QByteArray("7r@000107"))),
              (std::vector<std::string>{"00", "01", "07"}));
    EXPECT_EQ(strings(ParseEscKeyCodeList(QByteArray("7r@0"))), std::vector<std::string>{});
    EXPECT_TRUE(ParseEscKeyCodeList(QByteArray("no marker")).empty());
    EXPECT_EQ(EscKeyCodeBytes(QByteArray("7r@0102")), B("0102"));

    // The first two characters are not part of the number: "70262144" reads as 262144. Blanks
    // around the digits are accepted, but no digits at all or a letter among them gives no value.
    EXPECT_EQ(ParseEscCapacity("70262144"), 262144);
    EXPECT_EQ(ParseEscCapacity("73 100 "), 100);
    EXPECT_FALSE(ParseEscCapacity("73"));
    EXPECT_FALSE(ParseEscCapacity("7312x4"));
}

} // namespace
