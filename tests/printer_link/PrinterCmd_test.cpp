// Frames, vocabulary and the pure decoders of printer answers.
#include "PrinterCmd.h"
#include "PrinterCmdNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Copies byte for byte, so an embedded zero or a character above 0x7F reaches the comparison
// unchanged.
BArr Bytes(const std::string& s) {
    return BArr(s.begin(), s.end());
}

// A text that does not parse is reported with EXPECT rather than ASSERT, because gtest's fatal
// assertions cannot be used in a function that returns a value. The test then goes on with
// whatever the parser left in the vector.
BArr Hex(const std::string& text) {
    BArr out;
    EXPECT_TRUE(ParseHexTokens(text, out)) << text;
    return out;
}

// ESC FS & blank V 1 blank, written out as numbers so that the expected frames do not depend on
// the constants under test.
const BArr kV1 = {0x1B, 0x1C, 0x26, 0x20, 0x56, 0x31, 0x20};

BArr Cat(std::initializer_list<BArr> parts) {
    BArr all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct TextFrameCase {
    const char* what;
    std::string frame;
    BArr expected;
};

// Names are passed with their quotes already on, while the builder puts the quotes around a value
// itself. An empty value therefore still goes out as a pair of quotes, not as a missing argument.
TEST(V1TextFrames, BytesOnTheWire) {
    const TextFrameCase cases[] = {
        {"getval wifi_version", BuildV1GetVal("\"wifi_version\""),
         Cat({kV1, Bytes("getval \"wifi_version\""), {0x0D, 0x0A}})},
        {"do reset_printer", BuildV1Do("\"reset_printer\""), Cat({kV1, Bytes("do \"reset_printer\"\r\n")})},
        {"setval", BuildV1SetVal("\"wifi_name\"", "Shop 1"),
         Cat({kV1, Bytes("setval \"wifi_name\" \"Shop 1\"\r\n")})},
        {"do with arguments", BuildV1DoWithArgs("\"delete\"", "\"fonts\"", "a.ttf"),
         Cat({kV1, Bytes("do \"delete\" \"fonts\" \"a.ttf\"\r\n")})},
        {"empty setval value", BuildV1SetVal("\"wifi_password\"", ""),
         Cat({kV1, Bytes("setval \"wifi_password\" \"\"\r\n")})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bytes(c.frame), c.expected) << c.what;
    // 7 prefix bytes, 6 for getval, 1 blank, 14 for the quoted name and 2 for CR LF make 30.
    EXPECT_EQ(BuildV1GetVal("\"wifi_version\"").size(), 30u);
    // Likewise 7 + 2 + 1 + 15 + 2 = 27.
    EXPECT_EQ(BuildV1Do("\"reset_printer\"").size(), 27u);
}

// A quote in a value would close the argument early, and a line end would start a second command
// on the wire. Control characters are refused as well, while bytes above 0x7F pass because they
// are letters in a code page. A name may be bare or wholly quoted, but may not hold a quote or a
// line end of its own.
TEST(V1TextFrames, NamesAndValuesThatWouldEndTheCommandAreRefused) {
    const struct {
        const char* what;
        std::string name;
        std::string value;
        bool safe;
    } cases[] = {
        {"plain", "\"wifi_name\"", "Shop 1", true},
        {"blank inside the quoted name", "\"get_counter heat\"", "", true},
        {"bare name", "~!F", "x", true},
        {"code-page letters", "\"wifi_name\"", "Caf\xE9 \xB5\xEA", true},
        {"quote in the value", "\"wifi_name\"", "a\" \"b", false},
        {"CR LF and a second command", "\"wifi_name\"", "x\"\r\n\x1b\x1c& V1 do \"factory_default\"", false},
        {"line feed alone", "\"wifi_name\"", "a\nb", false},
        {"NUL", "\"wifi_name\"", std::string("a\0b", 3), false},
        {"tab", "\"wifi_name\"", "a\tb", false},
        {"DEL", "\"wifi_name\"", "a\x7F", false},
        {"quote inside the name", "\"a\" \"b\"", "", false},
        {"unbalanced quote", "\"wifi_name", "", false},
        {"line end in the name", "\"reset_printer\"\r\n", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSafeCommandName(c.name) && IsSafeCommandValue(c.value), c.safe) << c.what;
        // A refusal shows as an empty frame, so a caller has to test for empty before sending.
        EXPECT_EQ(BuildV1SetVal(c.name, c.value).empty(), !c.safe) << c.what;
        // The row's name moves to the second argument and its value to the third, so both of those
        // positions are checked.
        EXPECT_EQ(BuildV1DoWithArgs("\"download\"", c.name, c.value).empty(), !c.safe) << c.what;
        // BuildV1Do takes no value, so only rows without one can predict its answer. A row with a
        // good name and a bad value would wrongly expect a refusal here.
        if (c.value.empty()) {
            EXPECT_EQ(BuildV1Do(c.name).empty(), !c.safe) << c.what;
        }
    }
    EXPECT_TRUE(BuildV1DoWithArgs("\"delete\"", "\"fonts\"", "a\"b").empty());
    // The first argument is checked too: a line feed inside it refuses the whole frame although
    // the other two are fine.
    EXPECT_TRUE(BuildV1DoWithArgs("\"de\nlete\"", "\"fonts\"", "a").empty());
}

struct KeyFrameCase {
    const char* what;
    BArr frame;
    BArr expected;
};

// After the CR LF come the area, the key number with its high byte first, and one byte for the
// count or length. Numeric values go the other way round, low byte first: key 400 is 01 90, but
// the dword 300 is 2C 01 00 00. Swapping either order would address another key or store another
// number.
TEST(V1KeyFrames, BytesOnTheWire) {
    const BArr getkeyHead = Cat({kV1, Bytes("getkey\r\n")});
    const BArr setkeyHead = Cat({kV1, Bytes("setkey\r\n")});
    const KeyFrameCase cases[] = {
        {"getkey 312 customer area", BuildGetKeyFrame(1, 312, 1),
         Hex("1B 1C 26 20 56 31 20 67 65 74 6B 65 79 0D 0A 01 38 01 01")},
        {"getkey factory area, n 32", BuildGetKeyFrame(0, 104, 32),
         Cat({getkeyHead, {0x00, 0x68, 0x00, 0x20}})},
        {"setkey dword 300 for key 400", BuildSetKeyFrame(1, 400, KeyValueDWord(300)),
         Cat({setkeyHead, Hex("01 90 01 04 2C 01 00 00")})},
        {"setkey word", BuildSetKeyFrame(1, 204, KeyValueWord(0x0240)),
         Cat({setkeyHead, Hex("01 CC 00 02 40 02")})},
        {"setkey byte", BuildSetKeyFrame(1, 203, KeyValueByte(7)), Cat({setkeyHead, Hex("01 CB 00 01 07")})},
        {"short text zero-filled", BuildSetKeyFrame(1, 105, KeyValueText(std::string("12"), 4)),
         Cat({setkeyHead, Hex("01 69 00 04 31 32 00 00")})},
        {"long text cut", BuildSetKeyFrame(1, 105, KeyValueText(std::string("123456"), 4)),
         Cat({setkeyHead, Hex("01 69 00 04 31 32 33 34")})},
        {"six-byte block", BuildSetKeyFrame(1, 107, BArr{1, 2, 3, 4, 5, 6}),
         Cat({setkeyHead, Hex("01 6B 00 06 01 02 03 04 05 06")})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.frame, c.expected) << c.what;

    // 7 prefix bytes, 8 for setkey with its line end, 4 for area, key and length, then the text
    // cut from 40 to 32 characters: 51.
    EXPECT_EQ(BuildSetKeyFrame(1, 124, KeyValueText(std::string(40, 'x'), 32)).size(), 51u);
    // 256 would wrap to 0 in the single length byte, so the builder returns no frame at all.
    EXPECT_TRUE(BuildSetKeyFrame(1, 124, BArr(256, 'x')).empty()) << "the length must fit its byte";
    // A negative width yields no bytes instead of being taken as a huge unsigned size.
    EXPECT_TRUE(KeyValueText(std::string("abc"), -1).empty());
}

// Each job is three lines, every one closed by CR LF, with the name placed after "R-" in the
// middle line.
TEST(UtilityJobs, BytesOnTheWire) {
    const std::pair<std::string, std::string> cases[] = {
        {kUtilSelfPrint, "! UTILITIES\r\nR-SELFPRINT\r\nPRINT\r\n"},
        {kUtilResetWifi, "! UTILITIES\r\nR-REST_WIFI\r\nPRINT\r\n"},
        {kUtilResetBt, "! UTILITIES\r\nR-REST_BT\r\nPRINT\r\n"},
    };
    for (const auto& [name, job] : cases)
        EXPECT_EQ(BuildUtilityJob(name), job);
}

struct HexCase {
    std::string text;
    bool ok;
    BArr bytes;
};

// Blanks at either end are ignored, but a double blank between two tokens makes the text invalid.
// An empty text is valid and gives no bytes.
TEST(HexTokens, ParsesTheFixedRequestsAndRefusesGarbage) {
    const HexCase cases[] = {
        {kSelfTestHex, true, {0x1D, 0x28, 0x41, 0x02, 0x00, 0x00, 0x02}},
        {kMachineCodeQueryHex,
         true,
         {0x1B, 0x1C, 0x5A, 0x5A, 0x5A, 0x47, 0x45, 0x54, 0x4D, 0x41, 0x43, 0x48, 0x0D, 0x0A}},
        {"  0a ", true, {0x0A}},
        {"1Dx 02", true, {0x1D, 0x02}}, // only the first two characters of a token count
        {"", true, {}},
        {"1D  02", false, {}}, // tokens are separated by single blanks
        {"zz", false, {}},
        {"1D 123", false, {}}, // the last token is read whole
    };
    for (const auto& c : cases) {
        // Starts with a byte no row expects, so a parse that appended to the old content instead
        // of replacing it would fail, even for the empty text.
        BArr out{0xEE};
        EXPECT_EQ(ParseHexTokens(c.text, out), c.ok) << c.text;
        // After a refusal the content is not compared here; the random test below checks that it
        // stays as it was.
        if (c.ok) {
            EXPECT_EQ(out, c.bytes) << c.text;
        }
    }
    // The counts agree with the lengths of the byte lists in the first two rows.
    EXPECT_EQ(CountHexTokens(kSelfTestHex), 7);
    EXPECT_EQ(CountHexTokens(kMachineCodeQueryHex), 14);
}

// Commands are looked up by position, so an entry inserted in the middle would shift every later
// name to another command. The fixed indices pin the start, the middle and the end of the table.
TEST(PrinterCmdNamesTable, PiecesAndQuoting) {
    // Fatal on purpose: the lines below index up to 208, which would read past the end of a
    // shorter table.
    ASSERT_EQ(PrinterCmdNames.size(), 209u);
    EXPECT_EQ(PrinterCmdNames[kCmdCrLf], "\r\n");
    EXPECT_EQ(PrinterCmdNames[kCmdV1Prefix], kV1Prefix);
    EXPECT_EQ(PrinterCmdNames[kCmdVPrefix], "\x1b\x1c& V ");
    EXPECT_EQ(PrinterCmdNames[kCmdEnd], "END\r\n");
    EXPECT_EQ(PrinterCmdNames[kCmdGetKey], "getkey");
    EXPECT_EQ(PrinterCmdNames[kCmdSetKey], "setkey");
    EXPECT_EQ(PrinterCmdNames[6], "\"unlock_para\"");
    EXPECT_EQ(PrinterCmdNames[22], "\"configguration_page\"");
    EXPECT_EQ(PrinterCmdNames[150], "~!F");
    EXPECT_EQ(PrinterCmdNames[151], "^HWE:");
    EXPECT_EQ(PrinterCmdNames[208], "\"stickers_times\"");
    // From the first name on, entries carry their own quotes, which is the form the frame builders
    // take. The two bare entries checked above are left out, and a size above 2 rules out an empty
    // pair of quotes.
    for (std::size_t i = kCmdFirstName; i < PrinterCmdNames.size(); ++i) {
        if (i == 150 || i == 151)
            continue;
        const auto name = PrinterCmdNames[i];
        EXPECT_TRUE(name.size() > 2 && name.front() == '"' && name.back() == '"') << i;
    }
}

// ReplyText skips zeros and goes on, so 41 00 42 gives "AB", while the ToZero variants stop at the
// first one and give "A". The UTF-8 variant joins C3 A9 into one letter where ReplyText would give
// two.
TEST(ReplyDecoders, TextRules) {
    const BArr reply = {0x41, 0x00, 0x42};
    EXPECT_EQ(ReplyText(reply), "AB");
    EXPECT_EQ(ReplyTextToZero(reply.data(), 3), "A");
    const BArr high = {0xE9, 0x80};
    EXPECT_EQ(ReplyText(high), QString::fromUtf8("\u00e9\u0080"))
        << "bytes map to the same code, no code page";
    const BArr utf8 = {0xC3, 0xA9, 0x00, 0x41};
    EXPECT_EQ(ReplyTextUtf8ToZero(utf8.data(), 4), QString::fromUtf8("\u00e9"));
    EXPECT_TRUE(ReplyText(nullptr, 0).isEmpty());
}

struct AckCase {
    const char* what;
    BArr bytes;
    bool accepted;
    int status;
};

// The echo comes low byte first, so key 400 answers 90 01, the reverse of its order in the
// request. Statuses 0 and 4 accept. A refusal keeps the printer's status, and -1 stands for an
// answer of the wrong length or for another key.
TEST(ReplyDecoders, KeyAcknowledgement) {
    const AckCase cases[] = {
        {"status 0", {0x90, 0x01, 0x00}, true, 0},
        {"status 4", {0x90, 0x01, 0x04}, true, 4},
        {"status 1 refused", {0x90, 0x01, 0x01}, false, 1},
        {"wrong echo", {0x91, 0x01, 0x00}, false, -1},
        {"short", {0x90, 0x01}, false, -1},
        {"nothing", {}, false, -1},
    };
    for (const auto& c : cases) {
        const auto ack = DecodeKeyAck(c.bytes.data(), static_cast<int>(c.bytes.size()), 400);
        EXPECT_EQ(ack.accepted, c.accepted) << c.what;
        EXPECT_EQ(ack.status, c.status) << c.what;
    }
}

// Eight bytes are required, and the text ends before the first 00 or FF among them. With neither
// present all eight become text.
TEST(ReplyDecoders, MachineCode) {
    struct {
        BArr bytes;
        bool ok;
        QString text;
    } cases[] = {
        {{0x41, 0x42, 0x00, 0x43, 0x44, 0x45, 0x46, 0x47}, true, "AB"},
        {{0x41, 0x42, 0x43, 0xFF, 0x44, 0x45, 0x46, 0x47}, true, "ABC"},
        {{0x4D, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37}, true, "M1234567"},
        {{0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47}, false, ""},
        {{}, false, ""},
    };
    for (const auto& c : cases) {
        // Filled beforehand to show that a refused answer clears the text rather than leaving the
        // earlier code standing.
        QString text = "old";
        EXPECT_EQ(DecodeMachineCode(c.bytes.data(), static_cast<int>(c.bytes.size()), text), c.ok);
        EXPECT_EQ(text, c.text);
    }
}

// Whatever bytes a printer answers, each decoder keeps to its rule: texts
// hold no zero and end where their rule says, an acknowledgement is accepted
// only as three bytes echoing the key with an accepting status, a machine
// code only as eight bytes, and a hex text that does not parse leaves the
// bytes it was to fill alone.
TEST(ReplyDecoders, RandomBytesKeepEachDecodersRule) {
    // The fixed seed gives the same sequence on every run, so a failing round can be repeated.
    std::mt19937 random(7);
    constexpr std::uint16_t key = 312;
    for (int round = 0; round < 500; ++round) {
        BArr bytes(random() % 40);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        // Random lengths and bytes would almost never hit a matching echo, so the accepting branch
        // would go untested.
        if (round % 4 == 0) { // now and then an acknowledgement of the key, any status
            bytes.resize(3);
            bytes[0] = key & 0xFF;
            bytes[1] = key >> 8;
        }
        SCOPED_TRACE(round);
        const int n = static_cast<int>(bytes.size());
        // Without a zero this is the end, which makes beforeZero equal to n and the comparisons
        // below cover the whole answer.
        const auto zero = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
        const int beforeZero = static_cast<int>(zero - bytes.begin());

        const QString text = ReplyText(bytes.data(), n);
        EXPECT_EQ(text.size(), n - std::count(bytes.begin(), bytes.end(), std::uint8_t{0}));
        EXPECT_FALSE(text.contains(QChar(0)));
        EXPECT_EQ(ReplyTextToZero(bytes.data(), n), ReplyText(bytes.data(), beforeZero));
        // Random bytes are rarely valid UTF-8, so the decoder is compared with itself on the part
        // before the zero instead of with a computed text.
        EXPECT_EQ(ReplyTextUtf8ToZero(bytes.data(), n), ReplyTextUtf8ToZero(bytes.data(), beforeZero));
        EXPECT_FALSE(ReplyTextUtf8ToZero(bytes.data(), n).contains(QChar(0)));

        const KeyAckDecoded ack = DecodeKeyAck(bytes.data(), n, key);
        // The length is tested first because the vector may be empty, and indexing it then would
        // be undefined.
        const bool echoes = n == 3 && bytes[0] == (key & 0xFF) && bytes[1] == (key >> 8);
        EXPECT_EQ(ack.echoMatches, echoes);
        EXPECT_EQ(ack.accepted, echoes && (bytes[2] == 0 || bytes[2] == 4));
        EXPECT_EQ(ack.status, echoes ? bytes[2] : -1);

        QString code = QStringLiteral("stale");
        EXPECT_EQ(DecodeMachineCode(bytes.data(), n, code), n == 8);
        // A refusal must empty the text: "stale" left in place would have length 5 and fail the
        // limit of 0.
        EXPECT_LE(code.size(), n == 8 ? 8 : 0);
        EXPECT_FALSE(code.contains(QChar(0)) || code.contains(QChar(0xFF)));

        BArr parsed = {0xAB};
        const bool parsedWhole = ParseHexTokens(std::string(bytes.begin(), bytes.end()), parsed);
        EXPECT_TRUE(parsedWhole || parsed == BArr{0xAB});
    }
}

} // namespace
