// The parameter block: sums, round trips through each library, top-up reads,
// bad sums and markers, the TSPL request forms.
#include "LayerFixture.h"
#include "ParaBlock.h"

namespace {

// Builds a block that passes CheckParaBlock. The marker goes in before SealParaBlock runs, because
// byte 0 is part of the sum.
BArr ValidBlock(int size, std::uint8_t fill) {
    BArr block(static_cast<std::size_t>(size), fill);
    block[0] = kParaBlockMarker;
    SealParaBlock(block, size);
    return block;
}

TEST(ParaBlockSum, WorkedSumsAndChecks) {
    // With byte 0 the sole non-zero byte the sum is 0x0078, stored low byte first: 78 in byte 254,
    // 00 in byte 255.
    BArr zeros(256, 0);
    zeros[0] = 0x78;
    SealParaBlock(zeros, 256);
    EXPECT_EQ(zeros[254], 0x78);
    EXPECT_EQ(zeros[255], 0x00);

    // 0x78 plus 253 times 0xFF is 64635, or 0xFC7B. The last two bytes hold 0xFF before sealing
    // and are left out of the sum.
    BArr ones(256, 0xFF);
    ones[0] = 0x78;
    SealParaBlock(ones, 256);
    EXPECT_EQ(ones[254], 0x7B);
    EXPECT_EQ(ones[255], 0xFC);

    // Clearing byte 10 brings the real sum down to 0xFB7C while 0xFC7B is still stored.
    BArr badSum = ones;
    badSum[10] = 0;
    BArr badMarker = ones;
    badMarker[0] = 0x77;
    const struct {
        const char* what;
        BArr block;
        // A length past the data, or one as small as 2, answers BadMarker rather than BadSum, even
        // with the sum test on.
        int length;
        bool checkSum;
        ParaBlockCheck result;
    } cases[] = {
        {"valid", ones, 256, true, ParaBlockCheck::Ok},
        {"bad sum", badSum, 256, true, ParaBlockCheck::BadSum},
        {"bad sum, not tested", badSum, 256, false, ParaBlockCheck::Ok},
        {"bad marker", badMarker, 256, false, ParaBlockCheck::BadMarker},
        {"length past the data", ones, 512, true, ParaBlockCheck::BadMarker},
        {"too short", BArr{0x78, 0x78}, 2, true, ParaBlockCheck::BadMarker},
        {"512 valid", ValidBlock(512, 0x11), 512, true, ParaBlockCheck::Ok},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckParaBlock(c.block, c.length, c.checkSum), c.result) << c.what;
}

using ParaBlockTransfer = LayerFixture;

struct LibraryCase {
    const char* what;
    std::function<void(BArr&, QString&)> read;
    // Takes the block by value, so the writer's sum lands in a copy and the test's own block keeps
    // its 0xEE bytes.
    std::function<int(BArr)> write;
    // Goes into gPrinterProtocol before the calls. Within the TSPL library it picks the request
    // form: 1 gives ZZZCR and ZZZCW, 4 gives 12 62 and 12 63.
    int protocol;
    std::string readForm;
    std::string writeForm;
    std::vector<int> readSleeps;
};

TEST_F(ParaBlockTransfer, RoundTripThroughEachLibrary) {
    CpclUnit().create("C1");
    TsplUnit().create("T1");
    const LibraryCase cases[] = {
        {"ESC", EscReadParaBlock, EscWriteParaBlock, 0, "12 62", "12 63", {200, 150}},
        {"CPCL", CpclReadParaBlock, CpclWriteParaBlock, 3, "12 62", "12 63", {200, 50}},
        {"TSPL, TSPL form", TsplReadParaBlock, TsplWriteParaBlock, 1, "ZZZCR", "ZZZCW", {200, 50}},
        {"TSPL library, other language",
         TsplReadParaBlock,
         TsplWriteParaBlock,
         4,
         "12 62",
         "12 63",
         {200, 50}},
    };
    for (const auto& c : cases) {
        gPrinterProtocol = c.protocol;
        const BArr block = ValidBlock(256, 0x21);
        printer.setParaBlock(block);
        BArr destination;
        QString result;
        // The clock collects pauses until it is cleared, so each direction starts from an empty
        // list and can be compared exactly.
        clock.clearSleeps();
        c.read(destination, result);
        EXPECT_EQ(result, "OK") << c.what;
        EXPECT_EQ(destination, block) << c.what;
        EXPECT_EQ(printer.paraBlockRequestForm(), c.readForm) << c.what;
        EXPECT_EQ(clock.sleeps(), c.readSleeps) << c.what;
        EXPECT_FALSE(library.portOpen()) << c.what << ": closed after the read";

        BArr changed = destination;
        changed[5] = 0x42;
        // The true sum is now 0x78 + 252 * 0x21 + 0x42 = 8502, or 0x2136, so a block sent on with
        // 0xEEEE would fail the printer's sum check.
        changed[254] = changed[255] = 0xEE; // the writer puts the sum in
        clock.clearSleeps();
        // The writers answer -1 for success and 0 for failure; the reason for a failure is found
        // in the box or in gLastSdkResult.
        EXPECT_EQ(c.write(changed), -1) << c.what;
        EXPECT_EQ(printer.paraBlockRequestForm(), c.writeForm) << c.what;
        EXPECT_TRUE(printer.writtenParaBlockSumOk()) << c.what;
        EXPECT_EQ(printer.writtenParaBlock()[5], 0x42) << c.what;
        EXPECT_EQ(changed[254], 0xEE) << c.what << ": the caller's copy is unchanged";
        EXPECT_EQ(clock.sleeps(), std::vector<int>{20}) << c.what;
        EXPECT_FALSE(library.portOpen()) << c.what;
    }
}

TEST_F(ParaBlockTransfer, LargeBlockRoundTrip) {
    gParamBlockSize = 512;
    const BArr block = ValidBlock(512, 0x33);
    printer.setParaBlock(block);
    BArr destination;
    int length = 0;
    QString result;
    EscReadParaBlockVar(destination, length, result);
    EXPECT_EQ(result, "OK");
    EXPECT_EQ(length, 512);
    EXPECT_EQ(destination, block);
    EXPECT_EQ(EscWriteParaBlockN(destination, 512), -1);
    EXPECT_TRUE(printer.writtenParaBlockSumOk());
    EXPECT_EQ(printer.writtenParaBlock().size(), 512u);
}

TEST_F(ParaBlockTransfer, TopUpReadsCompleteAShortBlock) {
    const struct {
        const char* what;
        std::function<void(BArr&, QString&)> read;
        int protocol;
        int firstReads; // reads of the first read with retries
        // For ESC: 200 before reading, read 1 takes 200 bytes at once, read 2 finds nothing and
        // waits 100, then 150 before the top-up read. CPCL makes four empty reads, hence four
        // times 100, and then pauses 50.
        std::vector<int> sleeps;
    } cases[] = {
        // The pauses between the reads are the reads' own waits: a read that
        // finds bytes waits for nothing.
        {"ESC", EscReadParaBlock, 0, 2, {200, 100, 150}},
        {"CPCL", CpclReadParaBlock, 3, 5, {200, 100, 100, 100, 100, 50}},
    };
    CpclUnit().create("C1");
    for (const auto& c : cases) {
        gPrinterProtocol = c.protocol;
        const BArr block = ValidBlock(256, 0x05);
        printer.setParaBlock(block);
        printer.setParaBlockPieces({200});
        // The library's read counter runs on from case to case, so reads are counted from here.
        const int readsBefore = library.reads;
        // The last 56 bytes come only after the first read with retries gave up.
        library.afterRead = [&](int reads) {
            // Equality, not "at least": the missing 56 bytes are put on the line exactly once, in
            // time for the top-up read.
            if (reads - readsBefore == c.firstReads)
                library.inject(BArr(block.begin() + 200, block.end()));
        };
        BArr destination;
        QString result;
        clock.clearSleeps();
        c.read(destination, result);
        // The hook holds references to this round's block, case and counter, so it has to go
        // before they do.
        library.afterRead = nullptr;
        EXPECT_EQ(result, "OK") << c.what;
        EXPECT_EQ(destination, block) << c.what;
        EXPECT_EQ(clock.sleeps(), c.sleeps) << c.what;
        EXPECT_EQ(library.reads - readsBefore, c.firstReads + 1) << c.what;
    }
}

TEST_F(ParaBlockTransfer, BadAnswersKeepTheDestination) {
    BArr badSum = ValidBlock(256, 0x10);
    // Flipping turns 0x10 into 0xEF, which moves the real sum up by 223 and away from the stored
    // one.
    badSum[100] ^= 0xFF;
    BArr badMarker = ValidBlock(256, 0x10);
    // The stored sum is now off by one as well, so ErrReceive shows that the marker is judged
    // before the sum.
    badMarker[0] = 0x79;
    const struct {
        const char* what;
        BArr answer;
        std::vector<int> pieces;
        QString result;
    } cases[] = {
        {"bad sum", badSum, {}, "ErrSum"},
        {"noise without the marker", badMarker, {}, "ErrReceive"},
        {"nothing", {}, {}, "ErrRead"},
        {"short and never completed", ValidBlock(256, 0x10), {100}, "ErrSum"},
    };
    for (const auto& c : cases) {
        printer.setParaBlock(c.answer);
        printer.setParaBlockPieces(c.pieces);
        // Recognisable content, to prove that a failed read neither clears nor partly fills the
        // caller's block.
        BArr destination{1, 2, 3};
        QString result;
        EscReadParaBlock(destination, result);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(destination, (BArr{1, 2, 3})) << c.what;
        EXPECT_FALSE(library.portOpen()) << c.what;
    }
    // The last case left the answer cut to 100 bytes; without this reset the blocks below would
    // arrive short too.
    printer.setParaBlockPieces({});
    printer.setParaBlock(badSum);
    BArr destination;
    QString result;
    EscReadParaBlockEx(destination, "", false, result);
    EXPECT_EQ(result, "OK") << "the sum test switched off";
    printer.setParaBlock(badMarker);
    EscReadParaBlockEx(destination, "", false, result);
    EXPECT_EQ(result, "ErrReceive") << "the marker is still tested";
}

TEST_F(ParaBlockTransfer, VariableReaderTakesTheLengthFromWhatCame) {
    gParamBlockSize = 512;
    const struct {
        const char* what;
        BArr answer;
        QString result;
        int length;
    } cases[] = {
        {"256 for a 512 model", ValidBlock(256, 0x07), "OK", 256},
        {"300 for a 512 model",
         [] {
             BArr b = ValidBlock(512, 0x07);
             // The cut loses the real sum. The last two of the 300 bytes are plain fill, 0x0707,
             // while the 298 before them add up to 0x0897.
             b.resize(300);
             return b;
         }(),
         "ErrSum", -1},
        // Last: what it leaves unread stays on the line.
        {"oversize answer, never past 512 bytes",
         [] {
             BArr b = ValidBlock(512, 0x07);
             // The first 512 bytes stay a valid block and 3584 bytes of 0x55 follow, so the reader
             // must stop at 512 to answer OK.
             b.resize(4096, 0x55);
             return b;
         }(),
         "OK", 512},
    };
    for (const auto& c : cases) {
        printer.setParaBlock(c.answer);
        BArr destination;
        // Starts at -1, which is also what the failing case expects, so a length set on a bad
        // answer would show up.
        int length = -1;
        QString result;
        EscReadParaBlockVar(destination, length, result);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(length, c.length) << c.what;
    }
}

TEST_F(ParaBlockTransfer, OpenFailuresAndRefusedBlocks) {
    const BArr block = ValidBlock(256, 0x01);
    // Result 5 means "already open". The ESC reader takes it as a failure, the TSPL reader below
    // carries on.
    library.forcedOpenResults = {5};
    BArr destination;
    QString result;
    EscReadParaBlock(destination, result);
    EXPECT_EQ(result, "ErrOpen\n5") << "ESC stops on 5";
    // The refused session leaves an already open port alone, so the test closes it itself before
    // the next part.
    EscUnit().close();

    TsplUnit().create("T1");
    library.forcedOpenResults = {5};
    printer.setParaBlock(block);
    TsplReadParaBlock(destination, result);
    EXPECT_EQ(result, "OK") << "TSPL goes on on 5";

    EscUnit().destroy();
    // One baseline for all refusals down to the size check: neither a failed open nor a refused
    // block may send anything.
    const std::size_t writes = library.writes.size();
    EXPECT_EQ(EscWriteParaBlock(block), 0);
    EXPECT_EQ(boxes.last().text, "ErrOpen\n-6");
    EXPECT_EQ(library.writes.size(), writes);

    // The printer object is needed again, otherwise the next two writes would fail at the open and
    // prove nothing about the block.
    EscUnit().create("M1");
    BArr noMarker = block;
    noMarker[0] = 0;
    EXPECT_EQ(EscWriteParaBlock(noMarker), 0) << "refused";
    EXPECT_EQ(EscWriteParaBlockN(block, 600), 0) << "size beyond the block";
    EXPECT_EQ(library.writes.size(), writes);

    // Here the block is fine and the open works, but the send fails: the writer answers 0, keeps
    // -5 in gLastSdkResult and still closes the port.
    library.writeResult = -5;
    EXPECT_EQ(EscWriteParaBlock(block), 0);
    EXPECT_EQ(gLastSdkResult, -5);
    EXPECT_FALSE(library.portOpen());
}

} // namespace
