// The port library over TCP against the printer emulator on loopback.
#include "NetTransport.h"
#include "PortLibraryTestUtil.h"
#include "PrinterEmulator.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace platform;

namespace {

// A loopback port on which nobody listens.
int unusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which makes the kernel choose a free one at bind; getsockname then puts
    // the chosen number into the same structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The socket was bound but did not listen, and it is closed by now, so a connection to this
    // port is refused.
    return ntohs(address.sin_port);
}

// The base class creates the printer object and destroys it after the members here are gone, so
// the emulator goes away before the port object does.
class NetPort : public ::testing::Test, public LibraryWithPrinter {
protected:
    void SetUp() override {
        emulator.setResponder(&script);
        const int port = emulator.startTcp();
        ASSERT_NE(port, 0);
        setting = QString("NET,127.0.0.1,%1").arg(port);
        ASSERT_EQ(library.PortOpen(handle, setting), kPortOk);
        // The kernel can complete a connection before the emulator has accepted it. Tests that
        // begin with emulator.send need the accepted connection, so the set-up waits for it.
        ASSERT_TRUE(emulator.waitForConnections(1));
    }

    // Declared before the emulator, which holds a pointer to it: members are destroyed in reverse
    // order, so the script outlives its user.
    ScriptedResponder script;
    PrinterEmulator emulator;
    QString setting;
};

TEST_F(NetPort, WritesOneMegabyteWhole) {
    BArr data(1 << 20);
    // The i / 251 term keeps the pattern from repeating every 256 bytes: byte 0 is 0 but byte 256
    // is 1. A lost or swapped block therefore shows in the comparison.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    ASSERT_EQ(write(data), kPortOk);
    // A successful write means that the bytes were handed over, not that they have arrived, so the
    // comparison has to wait for them.
    ASSERT_TRUE(emulator.waitForBytes(data.size(), 20000));
    EXPECT_EQ(emulator.receivedBytes(), data);
}

TEST_F(NetPort, ReadsTheScriptedReplyAndStopsAtTheSize) {
    script.addReply(bytesOf("getval"), bytesOf("\"ok\"\r\n"));
    ASSERT_EQ(write(bytesOf("getval")), kPortOk);
    library.SetReadTimeout(handle, 5000);
    BArr got;
    // The reply has six bytes. The first four are taken here, and the line break must stay for the
    // next read, which returns two bytes although it asks for 16.
    ASSERT_EQ(read(4, got), kPortOk);
    EXPECT_EQ(got, bytesOf("\"ok\""));
    ASSERT_EQ(read(16, got), kPortOk);
    EXPECT_EQ(got, bytesOf("\r\n"));
}

TEST_F(NetPort, NothingWithinTheTimeOutIsZeroWithCountZero) {
    BArr got;
    // No time-out is set here, so the library's own default applies; running into it is a success
    // without bytes, not an error.
    EXPECT_EQ(read(16, got), kPortOk);
    EXPECT_TRUE(got.empty());
}

TEST_F(NetPort, GathersAReplySplitIntoManyPieces) {
    EmulatorFaults faults;
    // Twenty bytes leave one at a time with 1 ms between them, so the reply is still on its way
    // when the first read begins.
    faults.splitChunk = 1;
    faults.splitGapMs = 1;
    emulator.setFaults(faults);
    const BArr reply = bytesOf("0123456789ABCDEFGHIJ");
    emulator.send(reply);
    library.SetReadTimeout(handle, 5000);
    BArr all;
    BArr got;
    ASSERT_EQ(read(static_cast<int>(reply.size()), got), kPortOk);
    EXPECT_GT(got.size(), 1u) << "one read gathers more than the first piece";
    all = got;
    // A read may return before the whole reply is there, so the rest is fetched in rounds. Each
    // round must bring at least one byte; after a first read of two or more, 18 rounds are enough
    // and 40 is only a guard.
    for (int i = 0; i < 40 && all.size() < reply.size(); ++i) {
        ASSERT_EQ(read(static_cast<int>(reply.size() - all.size()), got), kPortOk);
        ASSERT_FALSE(got.empty());
        all.insert(all.end(), got.begin(), got.end());
    }
    EXPECT_EQ(all, reply);
}

TEST_F(NetPort, ReadWithinTakesWhatHasArrivedOrWaitsTheCallersTime) {
    BArr got;
    // A wait of 0 just looks at what is there and returns at once.
    EXPECT_EQ(readWithin(16, 0, got), kPortOk);
    EXPECT_TRUE(got.empty());

    EmulatorFaults faults;
    faults.replyDelayMs = 100;
    emulator.setFaults(faults);
    emulator.send(bytesOf("late"));
    EXPECT_EQ(readWithin(16, 0, got), kPortOk);
    EXPECT_TRUE(got.empty()) << "not there yet, and no wait asked for";
    EXPECT_EQ(readWithin(16, 5000, got), kPortOk);
    EXPECT_EQ(got, bytesOf("late")) << "taken when it comes, long before the wait is over";

    // Clears the 100 ms delay, which would otherwise hold back the next send as well.
    emulator.setFaults({});
    emulator.send(bytesOf("here"));
    ASSERT_TRUE(emulator.waitForSent());
    got.clear();
    for (int i = 0; i < 100 && got.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1)); // until loopback has handed them over
        ASSERT_EQ(readWithin(16, 0, got), kPortOk);
    }
    EXPECT_EQ(got, bytesOf("here")) << "what has arrived is taken without a wait";
}

TEST_F(NetPort, EndByteEndsTheReadAndKeepsTheRest) {
    emulator.send(bytesOf("A.txt\rB.txt\r"));
    library.SetReadTimeout(handle, 5000);
    // Both names are on their way before the first read, so the read has to stop at the end byte
    // and not merely because nothing more came.
    ASSERT_TRUE(emulator.waitForSent());
    BArr buffer(64);
    std::int32_t count = 0;
    ASSERT_EQ(library.ReadDataEOF(handle, buffer.data(), 0, 64, 0, '\r', &count), kPortOk);
    // The end byte is delivered and counted: five characters and the CR make 6. The bytes behind
    // it are kept for the next call.
    ASSERT_EQ(count, 6);
    EXPECT_EQ(BArr(buffer.begin(), buffer.begin() + count), bytesOf("A.txt\r"));
    ASSERT_EQ(library.ReadDataEOF(handle, buffer.data(), 0, 64, 0, '\r', &count), kPortOk);
    EXPECT_EQ(BArr(buffer.begin(), buffer.begin() + count), bytesOf("B.txt\r"));
}

TEST_F(NetPort, PeerClosingIsAReadError) {
    emulator.send(bytesOf("last"));
    ASSERT_TRUE(emulator.waitForSent());
    // Closed only after the bytes have gone out, so the reader meets the data first and the close
    // second.
    emulator.closeConnection();
    library.SetReadTimeout(handle, 5000);
    BArr got;
    ASSERT_EQ(read(64, got), kPortOk);
    EXPECT_EQ(got, bytesOf("last")) << "bytes that came before the close are not lost";
    EXPECT_EQ(read(64, got), kPortReadFailed);
    EXPECT_TRUE(got.empty());
}

TEST_F(NetPort, OpenTwiceAnswersFiveAndThePortStaysUsable) {
    EXPECT_EQ(library.PortOpen(handle, setting), kPortAlreadyOpen);
    ASSERT_EQ(write(bytesOf("x")), kPortOk);
    EXPECT_TRUE(emulator.waitForBytes(1));
    // The refused second open must not have made a connection of its own or replaced the first.
    EXPECT_EQ(emulator.connectionCount(), 1);
}

TEST_F(NetPort, ClosedPortRefusesWritesAndReadsAndClosesAgainQuietly) {
    EXPECT_EQ(library.PortClose(handle), kPortOk);
    // Closing a closed port is a success, while reading and writing report that it is not open.
    EXPECT_EQ(library.PortClose(handle), kPortOk);
    BArr got;
    EXPECT_EQ(write(bytesOf("x")), kPortNotOpen);
    EXPECT_EQ(read(4, got), kPortNotOpen);
}

TEST(NetWriteStall, APrinterThatStopsReadingFailsTheWriteOnceNothingMoves) {
    PrinterEmulator emulator;
    EmulatorFaults faults;
    // Set before the emulator starts, so the connection is not read from its first byte on.
    faults.stopReading = true;
    emulator.setFaults(faults);
    const int port = emulator.startTcp();
    ASSERT_NE(port, 0);
    NetTransport transport("127.0.0.1", port, 300);
    ASSERT_EQ(transport.open(), kPortOk);
    ASSERT_TRUE(emulator.waitForConnections(1));
    const BArr data(64 << 20, 0x55); // more than the two sockets' buffers hold
    EXPECT_EQ(transport.write(data.data(), data.size()), kPortWriteFailed);
    EXPECT_EQ(PortReasonOf(kPortWriteFailed), PortReason::WriteStalled);
    // Whatever the write got rid of went into the socket buffers; the emulator itself took
    // nothing.
    EXPECT_EQ(emulator.receivedCount(), 0u);

    // Once it reads again, the connection carries bytes as before.
    emulator.setFaults({});
    const BArr more = bytesOf("after the stall");
    // The buffers are still full of the stalled data, so this write gets room only as the emulator
    // drains them.
    EXPECT_EQ(transport.write(more.data(), more.size()), kPortOk);
}

TEST(NetConnect, NobodyListeningIsConnectFailedAndRefused) {
    LibraryWithPrinter printer;
    EXPECT_EQ(printer.library.PortOpen(printer.handle, QString("NET,127.0.0.1,%1").arg(unusedPort())),
              kPortConnectFailed);
    // The code says no more than that the connect failed; the reason narrows it down to a refusal.
    EXPECT_EQ(PortReasonOf(kPortConnectFailed), PortReason::Refused);
    BArr got;
    EXPECT_EQ(printer.read(4, got), kPortNotOpen);
}

// A refusal is told apart from a peer that cannot be reached or did not
// answer within the connect time (the same code, other advice).
TEST(NetConnect, ConnectErrorsBecomeTheirReason) {
    // The mapping is tested with plain errno values, because errors such as ENETUNREACH are not to
    // be had from a loopback connection.
    const struct {
        int error;
        PortReason reason;
    } cases[] = {
        {ECONNREFUSED, PortReason::Refused},     {ETIMEDOUT, PortReason::Unreachable},
        {EHOSTUNREACH, PortReason::Unreachable}, {ENETUNREACH, PortReason::Unreachable},
        {EACCES, PortReason::Permission},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConnectErrorReason(c.error), c.reason) << c.error;
}

} // namespace
