// The sum packets of the font downloads, without windows: packet and answer
// layouts, and the transfer against the emulated font store in process.
#include "Checksums.h"
#include "PrinterWindowFixture.h"
#include "SumPack.h"
#include "SumPackProtocol.h"

namespace {

// Files with predictable bytes are cut into packets, and the packets, the decoded answers and
// whole transfers are compared with values worked out by hand. The first two tests call the packet
// functions directly. The others drive a SumPackTransfer step by step over an open PortSession,
// while the emulated store records the arriving packets and builds the font from them. That store
// and its list of packets last for a whole test, so tests with several transfers count from the
// number already received. A font download has to be announced before its packets are sent.
BArr Ramp(std::size_t size) {
    BArr bytes(size);
    // The values run 5, 18, 31 and so on modulo 256. The 32-byte blocks used below start with 5,
    // 165 and 69, so blocks that were swapped or sent twice would show in the font.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 13 + 5);
    return bytes;
}

TEST(SumPack, PacketLayoutWithItsPadding) {
    struct Case {
        std::size_t fileSize;
        int index, packSize;
        std::uint8_t padding;
        int payload; // the file's bytes the packet carries
    };
    const Case cases[] = {
        {2048, 0, 2048, 0xFF, 2048}, // exactly one full packet
        {2049, 1, 2048, 0xFF, 1},    // one byte and 2047 bytes of padding
        {10, 0, 16, 0x00, 10},
        {0, 0, 16, 0x00, 0}, // the packet of an empty file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileSize) + "/" + std::to_string(c.index));
        const BArr file = Ramp(c.fileSize);
        // The offset follows from the packet index: for the 2049-byte file, index 1 starts at 2048
        // and leaves one byte of payload.
        const auto start = static_cast<std::size_t>(c.index) * static_cast<std::size_t>(c.packSize);
        const BArr packet =
            BuildSumPack(c.index, std::span(file).subspan(start, c.payload), c.packSize, c.padding);
        // Around the data lie 4 bytes of head, 4 of index, 2 of length and 2 of sum, 12 in all.
        // With a pack size of 16 a packet has 28 bytes. The reads below rely on this length, hence
        // the ASSERT.
        ASSERT_EQ(packet.size(), static_cast<std::size_t>(c.packSize) + 12) << "every packet is full length";
        EXPECT_EQ(BArr(packet.begin(), packet.begin() + 4), (BArr{0xDD, 0xCC, 0xBB, 0xAA}));
        EXPECT_EQ(packet[4] | (packet[5] << 8) | (packet[6] << 16) | (packet[7] << 24), c.index);
        // The length field holds the payload without the padding: 1 for the second packet of the
        // 2049-byte file, although 2048 data bytes follow.
        EXPECT_EQ(packet[8] | (packet[9] << 8), c.payload);
        EXPECT_TRUE(std::equal(packet.begin() + 10, packet.begin() + 10 + c.payload, file.begin() + start));
        // Padding fills the data area up to the two sum bytes. For 10 bytes in a pack of 16 that
        // is offsets 20 to 25; for a full packet the range is empty and the check holds by itself.
        EXPECT_TRUE(std::all_of(packet.begin() + 10 + c.payload, packet.end() - 2,
                                [&](std::uint8_t b) { return b == c.padding; }));
        // The sum covers everything before its own two bytes, which are packSize + 10 bytes, and
        // is sent low byte first.
        const std::uint16_t sum = ByteSum16(packet, c.packSize + 10); // the padding included
        EXPECT_EQ(packet[packet.size() - 2], sum & 0xFF);
        EXPECT_EQ(packet[packet.size() - 1], sum >> 8);
    }
}

TEST(SumPack, AnswersAndPackSizes) {
    const BArr packet = BuildSumPack(3, {}, 8, 0);
    // An accepted answer has 12 bytes: the first 8 of the packet as an echo, two zero bytes as the
    // status, then the sum over those 10, low byte first.
    BArr good(packet.begin(), packet.begin() + 8);
    good.insert(good.end(), {0, 0});
    const std::uint16_t sum = ByteSum16(good, 10);
    good.insert(good.end(), {static_cast<std::uint8_t>(sum), static_cast<std::uint8_t>(sum >> 8)});
    // One byte is changed in a copy and the sum is left as it was. The wrong echo and the refusal
    // are therefore expected to be found before the sum is looked at.
    const auto changed = [&](std::size_t at, std::uint8_t value) {
        BArr answer = good;
        answer[at] = value;
        return answer;
    };
    struct Case {
        BArr answer;
        SumPackAnswer expected;
    };
    const Case cases[] = {
        {good, SumPackAnswer::Accepted},
        {{}, SumPackAnswer::None},
        {BArr(good.begin(), good.begin() + 11), SumPackAnswer::Short},
        {changed(4, 9), SumPackAnswer::WrongEcho},
        {changed(8, 1), SumPackAnswer::Refused},
        {changed(11, static_cast<std::uint8_t>(good[11] + 1)), SumPackAnswer::BadSum},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeSumPackAck(packet, c.answer), c.expected) << static_cast<int>(c.expected);

    // The size is read low byte first: 00 08 gives 0x0800, or 2048.
    EXPECT_EQ(PackSizeFromAnswer(BArr{0x00, 0x08, 0, 0}, kSumPackMaxSize, 1024), 2048);
    EXPECT_EQ(PackSizeFromAnswer(BArr{0xFF, 0xFF, 0, 0}, kSumPackMaxSize, 1024), 65535);
    // Only the first two bytes count. They are zero here, so the fallback of 1024 is returned and
    // not 65536.
    EXPECT_EQ(PackSizeFromAnswer(BArr{0x00, 0x00, 1, 0}, kSumPackMaxSize, 1024), 1024)
        << "the length field holds 16 bits";
    EXPECT_EQ(PackSizeFromAnswer(BArr{0, 0, 0, 0}, kSumPackMaxSize, 1024), 1024);
    // Three bytes are too few for an answer, so the fallback is used even though the first two
    // would give 2048.
    EXPECT_EQ(PackSizeFromAnswer(BArr{0x00, 0x08, 0}, kSumPackMaxSize, 1024), 1024);
}

class SumPackTransferTest : public PrinterWindowFixture {
protected:
    void SetUp() override {
        PrinterWindowFixture::SetUp();
        store.setPackSize(kPack);
        // The packets make a font once a download was announced.
        printer.receive(V1("do \"download\" \"fonts\" \"E_test\""));
    }
    PackTransfer::State run(SumPackTransfer& transfer) {
        PackTransfer::State state = PackTransfer::State::Running;
        // A transfer that never ends is given up after 100000 steps and returned as Running, which
        // fails the caller's check instead of hanging the test run.
        for (int steps = 0; state == PackTransfer::State::Running && steps < 100000; ++steps)
            state = transfer.step();
        return state;
    }
    SumPackTransfer::Plan plan(BArr file, std::uint8_t padding = 0x00) {
        // The last two values are the pause of the first packet and the pause of the later ones,
        // in milliseconds. Both are 50 here; the test of the long pause sets them apart.
        return {std::move(file), kPack, padding, 50, 50};
    }
    void open(PortSession& port) {
        EXPECT_TRUE(port.open());
        EXPECT_EQ(port.openResult(), 0);
    }
    // at() throws when no such font was made, so a missing font cannot pass for an empty one.
    BArr font() const { return store.fonts().at("E_test"); }

    static constexpr int kPack = 32;
    SumPackProtocol store{printer};
};

TEST_F(SumPackTransferTest, TheStoreReassemblesTheFileWithItsPadding) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{kPack}, std::size_t{2 * kPack},
                                   std::size_t{2 * kPack + 1}}) {
        for (const std::uint8_t padding : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
            SCOPED_TRACE(std::to_string(size) + " padded with " + std::to_string(padding));
            // Each of the ten rounds makes the font anew, so it has to be announced again.
            printer.receive(V1("do \"download\" \"fonts\" \"E_test\""));
            const auto before = store.packets().size();
            const BArr file = Ramp(size);
            PortSession port(kEscPackPort);
            open(port);
            SumPackTransfer transfer(port, plan(file, padding));
            ASSERT_EQ(run(transfer), PackTransfer::State::Succeeded);
            // The font must equal the file without its padding, which the store can tell by the
            // length field.
            EXPECT_EQ(font(), file);
            const auto packets = store.packets();
            // Sizes 0, 1, 32, 64 and 65 give 1, 1, 1, 2 and 3 packets. The max covers the empty
            // file, which still sends one packet without payload.
            ASSERT_EQ(packets.size() - before, std::max<std::size_t>(1, (size + kPack - 1) / kPack))
                << "no extra packet after an exact multiple";
            for (std::size_t i = before; i < packets.size(); ++i) {
                EXPECT_TRUE(packets[i].sumOk);
                // The record lists the distinct padding values, not the bytes: 31 filler bytes
                // after a single payload byte appear as one entry, and a full packet has none.
                EXPECT_TRUE(packets[i].padding.empty() ||
                            packets[i].padding == std::vector<std::uint8_t>{padding});
            }
            EXPECT_EQ(transfer.progress().value, transfer.progress().maximum);
            port.close();
        }
    }
}

TEST_F(SumPackTransferTest, ALongFirstPauseGoesInSlicesThenTheShortOne) {
    PortSession port(kEscPackPort);
    open(port);
    SumPackTransfer transfer(port, {Ramp(3 * kPack), kPack, 0xFF, 14000, 30});
    ASSERT_EQ(run(transfer), PackTransfer::State::Succeeded);
    // Three packets make three pauses: 14000 ms as 140 slices of 100, then 30 twice. The whole
    // list is compared, so an additional sleep would fail the test.
    std::vector<int> expected(140, 100);
    expected.insert(expected.end(), {30, 30});
    EXPECT_EQ(clock.sleeps(), expected);
}

TEST_F(SumPackTransferTest, AnAnswerThatCameDecidesWhateverTheLastReadReported) {
    struct Case {
        PackFault fault;
        SumPackTransfer::Failure failure;
    };
    const Case cases[] = {
        {PackFault::Refuse, SumPackTransfer::Failure::BadAnswer},
        {PackFault::Short, SumPackTransfer::Failure::BadAnswer},
        {PackFault::BadHead, SumPackTransfer::Failure::BadAnswer},
        {PackFault::BadSum, SumPackTransfer::Failure::BadSum},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        // Arrivals are numbered from 0 over the store's life, so the size plus one means the
        // second packet of this round: arrival 1 in the first round, 3 in the next.
        store.setFault(static_cast<int>(store.packets().size()) + 1, c.fault);
        const auto before = store.packets().size();
        PortSession port(kEscPackPort);
        open(port);
        SumPackTransfer transfer(port, plan(Ramp(3 * kPack)));
        // The error is set after the port is open, so it touches only the reads of the transfer.
        // The first packet is still accepted, because its answer came in full.
        library.readResult = -7; // every read also reports an error
        EXPECT_EQ(run(transfer), PackTransfer::State::Failed);
        library.readResult = 0;
        EXPECT_EQ(transfer.failure(), c.failure);
        // A wrong answer ends the transfer at once: the faulty second packet is not sent again and
        // the third never goes out.
        EXPECT_EQ(store.packets().size() - before, 2u);
        EXPECT_FALSE(library.portOpen());
    }
}

TEST_F(SumPackTransferTest, AnUnansweredPacketIsResentAtMostThreeTimes) {
    // Packet 1 goes unanswered once: reopened, drained and sent again.
    store.setFault(1, PackFault::Silent);
    const BArr file = Ramp(3 * kPack);
    PortSession port(kEscPackPort);
    open(port);
    SumPackTransfer transfer(port, plan(file));
    const int opensBefore = library.opens;
    ASSERT_EQ(run(transfer), PackTransfer::State::Succeeded);
    EXPECT_EQ(font(), file);
    EXPECT_EQ(library.opens - opensBefore, 1);
    const auto packets = store.packets();
    // Arrivals are packet 0, packet 1 unanswered, packet 1 again and packet 2, which makes four.
    ASSERT_EQ(packets.size(), 4u);
    EXPECT_EQ(packets[2].index, 1u) << "the same packet again, not the next one";
    port.close();

    // Unanswered four times: the transfer fails, the packet never counted as done.
    printer.receive(V1("do \"download\" \"fonts\" \"E_test\""));
    // Arrival 4 is packet 0 of the new transfer and is answered. Arrivals 5 to 8 are packet 1,
    // sent once and resent three times, so the store ends with nine.
    for (int arrival = 5; arrival <= 8; ++arrival)
        store.setFault(arrival, PackFault::Silent);
    PortSession again(kEscPackPort);
    open(again);
    SumPackTransfer failing(again, plan(file));
    EXPECT_EQ(run(failing), PackTransfer::State::Failed);
    EXPECT_EQ(failing.failure(), SumPackTransfer::Failure::Unanswered);
    EXPECT_EQ(store.packets().size(), 9u);
    EXPECT_FALSE(library.portOpen());
}

TEST_F(SumPackTransferTest, ASendOrReopenThatFailsEndsTheTransfer) {
    store.setFault(0, PackFault::Silent);
    PortSession port(kEscPackPort);
    open(port);
    SumPackTransfer transfer(port, plan(Ramp(kPack)));
    // The forced result is set after the first open, so it meets the reopening that follows the
    // unanswered packet. It is used up there, and the second session opens normally.
    library.forcedOpenResults = {-4};
    EXPECT_EQ(run(transfer), PackTransfer::State::Failed);
    EXPECT_EQ(transfer.failure(), SumPackTransfer::Failure::OpenFailed);
    EXPECT_EQ(transfer.portResult(), -4);

    PortSession second(kEscPackPort);
    open(second);
    SumPackTransfer sending(second, plan(Ramp(kPack)));
    // Here the write itself fails. The library's result is passed on through portResult(), and the
    // port is closed by the transfer, not by the test.
    library.writeResult = -5;
    EXPECT_EQ(run(sending), PackTransfer::State::Failed);
    EXPECT_EQ(sending.failure(), SumPackTransfer::Failure::SendFailed);
    EXPECT_EQ(sending.portResult(), -5);
    EXPECT_FALSE(library.portOpen());
}

} // namespace
