// The printer side of the protocol as the emulator speaks it: frames that come
// in pieces (as TCP may deliver them), noise between frames, and its answers.
#include "EmulatedPrinter.h"
#include "ParaBlock.h"
#include "PrinterCmd.h"

#include <gtest/gtest.h>

namespace {

// Drives the emulated printer through receive() alone, with no port between, and checks the
// answers it returns and the record it keeps of what it understood. The first two tests feed their
// streams one byte at a time, so a frame is complete only once the printer has gathered it over
// many calls. The last test registers a protocol and splits its frame over two calls.
BArr Bytes(const std::string& s) {
    return BArr(s.begin(), s.end());
}

// Feeds the bytes one at a time and gathers every answer piece.
std::vector<BArr> FeedByteByByte(EmulatedPrinter& printer, const BArr& bytes) {
    std::vector<BArr> answers;
    // One call may return several pieces or none; flattening them keeps their order but not which
    // byte released them.
    for (std::uint8_t byte : bytes)
        for (auto& piece : printer.receive({byte}))
            answers.push_back(piece);
    return answers;
}

TEST(EmulatedPrinterSide, FramesInPiecesAndNoiseBetweenThem) {
    EmulatedPrinter printer;
    printer.setKey(1, 312, {0x01});
    printer.setTextAnswer("getval", "\"get_counter heat\"", Bytes("77"));
    printer.setMachineCode(Bytes("M1234567"));
    printer.setAckMode(EmulatedPrinter::AckMode::Accepted);

    BArr stream = {0xEE, 0x00};
    auto add = [&](const BArr& bytes) { stream.insert(stream.end(), bytes.begin(), bytes.end()); };
    add(BuildSetKeyFrame(1, 400, KeyValueDWord(300)));
    add(BuildGetKeyFrame(1, 312, 1));
    add(Bytes(BuildV1GetVal("\"get_counter heat\"")));
    add(Bytes(BuildV1DoWithArgs("\"delete\"", "\"fonts\"", "a b.ttf")));
    add(Bytes(BuildUtilityJob("R-SELFPRINT")));
    add({0x1D, 0x28, 0x41, 0x02, 0x00, 0x00, 0x02});
    add(Bytes("\x1b\x1cZZZGETMACH\r\n"));

    const auto answers = FeedByteByByte(printer, stream);
    // Four of the seven requests answer. The setkey's answer is its key, low byte first, then a
    // zero status: 400 is 0x0190, so 90 01 00.
    const std::vector<BArr> expected = {{0x90, 0x01, 0x00}, {0x01}, Bytes("77"), Bytes("M1234567")};
    EXPECT_EQ(answers, expected);
    EXPECT_EQ(printer.key(1, 400), KeyValueDWord(300));
    // The getval and the do count as text commands, the utility job does not. The file name goes
    // in bare and comes back quoted, so its space does not split it.
    ASSERT_EQ(printer.textCommands().size(), 2u);
    EXPECT_EQ(printer.textCommands()[1].name, "\"delete\"");
    EXPECT_EQ(printer.textCommands()[1].args, "\"fonts\" \"a b.ttf\"");
    EXPECT_EQ(printer.utilityJobs(), std::vector<std::string>{"R-SELFPRINT"});
    EXPECT_EQ(printer.selfTests(), 1);
    // Exactly the two leading bytes remain, so nothing of the later frames was mistaken for noise.
    EXPECT_EQ(printer.unparsed(), (BArr{0xEE, 0x00}));
}

TEST(EmulatedPrinterSide, ParameterBlockWriteIsCheckedAndKept) {
    const struct {
        const char* what;
        BArr request;
        bool seal;
        std::uint8_t marker;
        bool sumOk;
        std::string form;
    } cases[] = {
        {"sealed", {0x12, 0x63}, true, 0x78, true, "12 63"},
        {"bad sum", {0x12, 0x63}, false, 0x78, false, "12 63"},
        {"bad marker", Bytes("ZZZCW "), true, 0x77, false, "ZZZCW"},
    };
    for (const auto& c : cases) {
        EmulatedPrinter printer;
        BArr block(256, 0x31);
        // Set before sealing, so that the third case is sealed with the wrong marker in place and
        // still has to fail the check.
        block[0] = c.marker;
        if (c.seal)
            SealParaBlock(block, 256);
        BArr stream = c.request;
        stream.insert(stream.end(), block.begin(), block.end());
        EXPECT_TRUE(FeedByteByByte(printer, stream).empty()) << c.what;
        EXPECT_EQ(printer.writtenParaBlock(), block) << c.what;
        EXPECT_EQ(printer.writtenParaBlockSumOk(), c.sumOk) << c.what;
        EXPECT_EQ(printer.paraBlockRequestForm(), c.form) << c.what;
        // The block comes back in one piece even when its check failed: the result is only
        // reported, it does not reject the write.
        EXPECT_EQ(printer.receive({0x12, 0x62}), std::vector<BArr>{block})
            << c.what << ": kept for the next read";
    }
}

} // namespace

// A protocol added to the printer takes its frames before the printer's own
// parsers and waits for a frame still on its way.
TEST(EmulatedPrinterProtocols, AnAddedProtocolTakesItsFramesFirst) {
    class Packets : public EmulatedProtocol {
    public:
        Take take(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers) override {
            if (input.empty() || input[0] != 0xDD)
                return Take::NotMine;
            // The first call brings two bytes, DD 01, and must leave them waiting; the 02 of the
            // second call completes the three.
            if (input.size() < 3)
                return Take::NeedMore;
            consumed = 3;
            answers.push_back({'O', 'K'});
            return Take::Taken;
        }
    } packets;
    EmulatedPrinter printer;
    printer.addProtocol(&packets);
    EXPECT_TRUE(printer.receive({0xDD, 1}).empty());
    const std::vector<BArr> answers = printer.receive({2});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (BArr{'O', 'K'}));
    // The bytes held back by NeedMore must not end up as noise.
    EXPECT_TRUE(printer.unparsed().empty());
}
