// The CRC packets of firmware and font updates, without windows: the packet
// and answer layouts, and the transfer against the emulated printer in
// process, which reassembles what it took.
#include "Checksums.h"
#include "CrcPack.h"
#include "CrcPackProtocol.h"
#include "PrinterWindowFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <numeric>

namespace {

// Multiplying by 7 alone would repeat every 256 bytes; the i / 251 term shifts the pattern. Byte 0
// is 0 but byte 256 is 1793 mod 256 = 1, so a block put in the wrong place shows up when files are
// compared.
BArr Ramp(std::size_t size) {
    BArr bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return bytes;
}

// Reads four bytes with the lowest first: 00 04 00 00 gives 1024. The top byte is cast before the
// shift because a value of 0x80 or more would overflow a signed int. The caller must make sure
// that at + 3 lies inside the array.
std::uint32_t U32At(const BArr& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

TEST(CrcPack, PacketLayoutForBothVerbs) {
    const BArr file = Ramp(10);
    struct Case {
        const char* verb;
        std::size_t headerSize;
        std::int64_t offset;
        std::size_t payload;
    };
    // The header grows with the verb alone: 14 fixed bytes plus the name, so 17 for ota and 27 for
    // font_download.
    const Case cases[] = {
        {"ota", 17, 0, 4},
        {"font_download", 27, 4, 4},
        {"ota", 17, 8, 2},  // the last packet carries the rest
        {"ota", 17, 12, 0}, // nothing left: no payload, offset as given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " at " + std::to_string(c.offset));
        // Offset 12 lies past the 10-byte file, and a span may not start beyond its end. Clamping
        // to 10 gives an empty payload while the packet still gets the offset 12.
        const auto start = std::min<std::size_t>(static_cast<std::size_t>(c.offset), file.size());
        const BArr packet = BuildCrcPack(c.verb, c.offset, std::span(file).subspan(start, c.payload));
        const std::string header = "\x1b\x1c& V1 do \"" + std::string(c.verb) + "\"\r\n";
        ASSERT_EQ(header.size(), c.headerSize);
        // The 12 bytes after the header are three 32-bit numbers: offset, payload length and
        // checksum. Asserting the size first keeps the reads below inside the packet.
        ASSERT_EQ(packet.size(), c.headerSize + 12 + c.payload);
        EXPECT_TRUE(std::equal(header.begin(), header.end(), packet.begin()));
        EXPECT_EQ(U32At(packet, c.headerSize), static_cast<std::uint32_t>(c.offset));
        EXPECT_EQ(U32At(packet, c.headerSize + 4), c.payload);
        const BArr payload(packet.begin() + static_cast<long>(c.headerSize) + 12, packet.end());
        EXPECT_EQ(U32At(packet, c.headerSize + 8),
                  Crc32(payload, 0, static_cast<std::int32_t>(payload.size())));
        // With no payload the checksum is 0xFFFFFFFF, where the common CRC-32 of zlib gives 0. A
        // stock routine therefore can't replace Crc32 without adjustment.
        if (c.payload == 0)
            EXPECT_EQ(U32At(packet, c.headerSize + 8), 0xFFFFFFFFu);
        else
            EXPECT_TRUE(std::equal(payload.begin(), payload.end(), file.begin() + c.offset));
    }
}

TEST(CrcPack, AnswersAndPackSizes) {
    // Only the first three bytes and the last one decide. The four between them may hold anything,
    // shown here by the nines and by zeros in the refused answer.
    const BArr good = {0x1B, 0x1C, 0x26, 9, 9, 9, 9, 0};
    struct AckCase {
        BArr answer;
        CrcPackAnswer expected;
    };
    // The wrong head comes with a status of 0, so a good status must not make up for it. Seven
    // bytes are short even though their head is right.
    const AckCase acks[] = {
        {good, CrcPackAnswer::Accepted},
        {{0x1B, 0x1C, 0x26, 0, 0, 0, 0, 1}, CrcPackAnswer::Refused},
        {{0x1B, 0x1C, 0x27, 0, 0, 0, 0, 0}, CrcPackAnswer::WrongHead},
        {BArr(good.begin(), good.begin() + 7), CrcPackAnswer::Short},
        {{}, CrcPackAnswer::Short},
    };
    for (const AckCase& c : acks)
        EXPECT_EQ(DecodeCrcPackAck(c.answer), c.expected) << c.answer.size();

    struct SizeCase {
        BArr answer;
        int size;
    };
    // Sizes are read lowest byte first, and the limit itself is allowed: 00 00 10 00 is 1048576
    // and is taken, while one more falls back to 4096. An answer must be exactly four bytes;
    // three, five or none give the default as well.
    const SizeCase sizes[] = {
        {{0x00, 0x04, 0x00, 0x00}, 1024},       {{0x00, 0x00, 0x10, 0x00}, 1 << 20},
        {{0x01, 0x00, 0x10, 0x00}, 4096}, // above 1 MiB
        {{0x00, 0x00, 0x00, 0x00}, 4096}, // 0 cannot size a packet
        {{0xFF, 0xFF, 0xFF, 0xFF}, 4096},       {{0x00, 0x04, 0x00}, 4096},
        {{0x00, 0x04, 0x00, 0x00, 0x00}, 4096}, {{}, 4096},
    };
    for (const SizeCase& c : sizes)
        EXPECT_EQ(PackSizeFromAnswer(c.answer, kCrcPackMaxSize, kCrcPackDefaultSize), c.size)
            << c.answer.size();
}

// Drives a transfer step by step on the test's own thread. The clock records the requested sleeps,
// so tests can check the timing as a list of numbers.
class CrcPackTransferTest : public PrinterWindowFixture {
protected:
    // Runs the transfer to its end on an open port; the number of steps taken.
    PackTransfer::State run(CrcPackTransfer& transfer, int maxSteps = 100000) {
        PackTransfer::State state = PackTransfer::State::Running;
        // The limit turns a transfer that doesn't end into a returned Running, which fails the
        // caller's check instead of hanging. The count stays in `steps` for tests that examine it,
        // and a transfer already begun simply carries on from where it is.
        for (steps = 0; state == PackTransfer::State::Running && steps < maxSteps; ++steps)
            state = transfer.step();
        return state;
    }
    // The fourth value is the pause in milliseconds after a packet: 100 with recovery and 50
    // without.
    CrcPackTransfer::Plan plan(BArr file, int packSize, bool recovery = false) {
        return {"ota", std::move(file), packSize, recovery ? 100 : 50, recovery};
    }
    void open(PortSession& port) {
        EXPECT_TRUE(port.open());
        EXPECT_EQ(port.openResult(), 0);
    }

    CrcPackProtocol crc{printer};
    int steps = 0;
};

TEST_F(CrcPackTransferTest, PrinterReassemblesTheFileWhateverItsSize) {
    const int pack = 64;
    // The sizes sit around the packet limit: one byte below it, exactly on it, and one byte over a
    // multiple.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{63}, std::size_t{64},
                                   std::size_t{3 * 64}, std::size_t{3 * 64 + 1}}) {
        SCOPED_TRACE(size);
        const BArr file = Ramp(size);
        const auto before = crc.packets().size();
        PortSession port(kEscPackPort);
        open(port);
        CrcPackTransfer transfer(port, plan(file, pack));
        ASSERT_EQ(run(transfer), PackTransfer::State::Succeeded);
        EXPECT_EQ(crc.file("ota"), file);
        const auto packets = crc.packets();
        // Rounded up, 193 bytes give (193 + 63) / 64 = 4 packets. An empty file gives 0 by that
        // sum but still goes out as one packet without payload, hence the minimum of 1.
        const std::size_t expected = std::max<std::size_t>(1, (size + pack - 1) / pack);
        ASSERT_EQ(packets.size() - before, expected);
        for (std::size_t i = 0; i < expected; ++i) {
            EXPECT_EQ(packets[before + i].offset, i * pack);
            EXPECT_TRUE(packets[before + i].crcOk);
        }
        const TransferProgress progress = transfer.progress();
        EXPECT_EQ(progress.value, progress.maximum);
        // For the empty file the maximum is 1, not 0, so a finished transfer still reads as full.
        EXPECT_EQ(progress.maximum, std::max<int>(1, static_cast<int>(size)));
        EXPECT_TRUE(library.portOpen()) << "a finished transfer leaves the port to its caller";
        port.close();
    }
}

// The file is read as the packets go out: one cut short meanwhile ends the
// transfer instead of sending a shorter file as the whole.
TEST_F(CrcPackTransferTest, AFileCutShortDuringTheTransferFailsIt) {
    QTemporaryDir folder;
    const QString path = folder.filePath("firmware.bin");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const BArr bytes = Ramp(3 * 64);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    out.close();
    std::optional<PacketFile> file = PacketFile::Open(path);
    ASSERT_TRUE(file);
    PortSession port(kEscPackPort);
    open(port);
    CrcPackTransfer cut(port, {"ota", *file, 64, 50, false});
    // Stops as soon as packet 0 is out, so that the file shrinks between two reads.
    while (cut.packetsSent() < 1)
        ASSERT_EQ(cut.step(), PackTransfer::State::Running);
    // Packet 1 needs bytes 64 to 127, but only those up to 99 are left. The 36 remaining bytes
    // must not go out as a shorter packet, so the printer's count stays at one.
    ASSERT_TRUE(QFile::resize(path, 100));
    EXPECT_EQ(run(cut), PackTransfer::State::Failed);
    EXPECT_EQ(cut.failure(), CrcPackTransfer::Failure::FileUnreadable);
    EXPECT_EQ(crc.packets().size(), 1u);
}

TEST_F(CrcPackTransferTest, PausesAfterEachPacketAndCountsProgressInBytes) {
    PortSession port(kEscPackPort);
    open(port);
    CrcPackTransfer transfer(port, plan(Ramp(2500), 1024));
    EXPECT_EQ(transfer.packetCount(), 3);
    ASSERT_EQ(transfer.step(), PackTransfer::State::Running); // packet 0 and its pause
    EXPECT_EQ(clock.sleeps(), std::vector<int>{50});
    TransferProgress progress = transfer.progress();
    // The step has sent packet 0 but not yet read its answer, so progress counts what was sent
    // rather than what was accepted.
    EXPECT_EQ(progress.value, 1024);
    EXPECT_EQ(progress.maximum, 2500);
    // Kilobytes are rounded up: 2500 bytes are 2.44 KB and show as 3.
    EXPECT_EQ(progress.fileKB, 3);
    EXPECT_EQ(progress.kbSent, 1);
    ASSERT_EQ(run(transfer), PackTransfer::State::Succeeded);
    EXPECT_EQ(transfer.progress().kbSent, 3) << "never more than the file";
    // The last packet has its pause too. No other sleep appears, so an answer that is already
    // there costs no waiting.
    EXPECT_EQ(clock.sleeps(), (std::vector<int>{50, 50, 50}));
}

TEST_F(CrcPackTransferTest, AnAnswerInPiecesIsAssembledAcrossPasses) {
    PortSession port(kEscPackPort);
    open(port);
    CrcPackTransfer transfer(port, plan(Ramp(10), 64));
    // The printer takes the packet but keeps its answer back, which leaves the test free to supply
    // the bytes itself.
    crc.setFault(0, PackFault::Silent);
    ASSERT_EQ(transfer.step(), PackTransfer::State::Running);
    library.inject({0x1B, 0x1C, 0x26});
    ASSERT_EQ(transfer.step(), PackTransfer::State::Running); // first pass: 3 bytes
    // These five complete the eight bytes: four that aren't checked and the status 0. The three
    // from the earlier pass must have been kept for the answer to count as whole.
    library.inject({1, 2, 3, 4, 0});
    EXPECT_EQ(transfer.step(), PackTransfer::State::Succeeded);
}

TEST_F(CrcPackTransferTest, AFaultyAnswerEndsTheTransferAndClosesThePort) {
    const PackFault faults[] = {PackFault::Refuse, PackFault::Short, PackFault::BadHead, PackFault::Silent};
    for (const PackFault fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        // A new printer in each round starts its packet count at 0, so the fault at 1 hits the
        // second packet every time.
        EmulatedPrinter other;
        EmulatedPortLibrary otherLibrary(other);
        plug(otherLibrary);
        CrcPackProtocol protocol(other);
        protocol.setFault(1, fault);
        PortSession port(kEscPackPort);
        open(port);
        CrcPackTransfer transfer(port, plan(Ramp(300), 100));
        EXPECT_EQ(run(transfer), PackTransfer::State::Failed);
        EXPECT_EQ(transfer.failure(), CrcPackTransfer::Failure::BadAnswer);
        // The tag belongs to recovery; without it a failure carries none.
        EXPECT_TRUE(transfer.failureTag().isEmpty());
        EXPECT_EQ(protocol.packets().size(), 2u) << "nothing after the faulty packet";
        // A failed transfer closes the port itself, whereas a successful one leaves that to its
        // caller.
        EXPECT_FALSE(otherLibrary.portOpen());
        // otherLibrary goes away at the end of the round, so the fixture's own library is put back
        // before that.
        plug(library);
    }
}

TEST_F(CrcPackTransferTest, ASilentPrinterIsAskedAHundredPassesOfFiveReads) {
    crc.setFault(0, PackFault::Silent);
    PortSession port(kEscPackPort);
    open(port);
    CrcPackTransfer transfer(port, plan(Ramp(10), 64));
    EXPECT_EQ(run(transfer), PackTransfer::State::Failed);
    EXPECT_EQ(steps, 101) << "one step sends, then one step per pass, so close acts between passes";
    const auto& sleeps = clock.sleeps();
    // Five reads of 150 ms in each of 100 passes make 500. The 100 ms gaps lie between passes, so
    // there are 99, and the sleeps of both kinds add up to 84.9 seconds before the transfer gives
    // up.
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 150), 500);
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 100), 99);
}

// A network printer gets its packet again when a send fails or its answer stays out.
TEST_F(CrcPackTransferTest, RecoveryReopensDrainsAndResendsUntilTheFirstGoodCopy) {
    // The answer to packet 1 stays out; the copy sent after reopening is answered.
    crc.setFault(1, PackFault::Silent);
    PortSession port(kEscPackPort);
    open(port);
    const BArr file = Ramp(300);
    CrcPackTransfer transfer(port, plan(file, 100, true));
    // Taken after the port was opened, so that only reopening by the recovery is counted.
    const int opensBefore = library.opens;
    ASSERT_EQ(run(transfer), PackTransfer::State::Succeeded);
    EXPECT_EQ(crc.file("ota"), file);
    const auto packets = crc.packets();
    // Three packets of the file and one copy: offsets 0, 100, 100, 200.
    ASSERT_EQ(packets.size(), 4u);
    EXPECT_EQ(packets[2].offset, 100u) << "the same packet again";
    EXPECT_EQ(library.opens - opensBefore, 1) << "one good re-send ends the recovery";
    // The copy isn't added to the progress, or this would read 400.
    EXPECT_EQ(transfer.progress().value, 300);
    port.close();

    // The last packet has no recovery: nothing follows that could tell.
    crc.setFault(6, PackFault::Silent);
    PortSession again(kEscPackPort);
    open(again);
    CrcPackTransfer last(again, plan(file, 100, true));
    EXPECT_EQ(run(last), PackTransfer::State::Failed);
    EXPECT_EQ(last.failure(), CrcPackTransfer::Failure::BadAnswer);
}

TEST_F(CrcPackTransferTest, RecoveryGivesUpAfterThreeAttemptsWithItsTag) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        CrcPackTransfer::Failure failure;
        const char* tag;
    };
    // The tag tells what started the recovery: [1] a send that failed, [2] an answer that stayed
    // out. The failure tells how the attempts ended, with the port not opening or the packet not
    // going out.
    const Case cases[] = {
        {"send fails, reopen fails",
         [this] {
             library.writeResult = -5;
             // One refusal for each of the three attempts.
             library.forcedOpenResults = {-4, -4, -4};
         },
         CrcPackTransfer::Failure::OpenFailed, "[1]"},
        {"send fails, re-sends fail", [this] { library.writeResult = -5; },
         CrcPackTransfer::Failure::SendFailed, "[1]"},
        {"answer missing, reopen fails",
         [this] {
             // The packet count so far is also the number of the next packet, so this silences the
             // first one of the new transfer.
             crc.setFault(crc.packets().size(), PackFault::Silent);
             // Each gap between passes sets the three refusals anew, so they are in place when the
             // passes run out and reopening begins.
             clock.onSleep = [this](int ms) {
                 if (ms == CrcPackTransfer::kPassGapMs)
                     library.forcedOpenResults = {-4, -4, -4};
             };
         },
         CrcPackTransfer::Failure::OpenFailed, "[2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PortSession port(kEscPackPort);
        open(port);
        CrcPackTransfer transfer(port, plan(Ramp(300), 100, true));
        clock.clearSleeps();
        // Arranged only after the port is open, since forced open results would otherwise be used
        // up by the setup.
        c.arrange();
        EXPECT_EQ(run(transfer), PackTransfer::State::Failed);
        EXPECT_EQ(transfer.failure(), c.failure);
        EXPECT_EQ(transfer.failureTag(), c.tag);
        const auto& sleeps = clock.sleeps();
        EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 1000), 2) << "a wait between attempts";
        EXPECT_FALSE(library.portOpen());
        // The library and the clock are shared by all cases, so each one must clear what it
        // arranged or the next would start with its faults.
        library.writeResult = 0;
        library.forcedOpenResults.clear();
        clock.onSleep = nullptr;
    }
}

TEST_F(CrcPackTransferTest, ASendThatFailsOnceIsSentAgainAfterReopening) {
    PortSession port(kEscPackPort);
    open(port);
    const BArr file = Ramp(250);
    CrcPackTransfer transfer(port, plan(file, 100, true));
    ASSERT_EQ(transfer.step(), PackTransfer::State::Running);
    library.writeResult = -5;
    // This step only reads the answer to packet 0, so the write error set just before doesn't
    // touch it.
    ASSERT_EQ(transfer.step(), PackTransfer::State::Running); // read pass of packet 0
    // With recovery on, a failed send leaves the transfer running; the attempts to repeat it come
    // next.
    ASSERT_EQ(transfer.step(), PackTransfer::State::Running); // packet 1 fails to go out
    // Writing works again from the first wait between attempts. The attempt before that wait still
    // fails, and the one after it gets packet 1 through.
    clock.onSleep = [this](int ms) {
        if (ms == CrcPackTransfer::kRecoveryGapMs)
            library.writeResult = 0;
    };
    EXPECT_EQ(run(transfer), PackTransfer::State::Succeeded);
    EXPECT_EQ(crc.file("ota"), file);
    // The hook holds a pointer to this test, so it is removed before the test ends.
    clock.onSleep = nullptr;
}

} // namespace
