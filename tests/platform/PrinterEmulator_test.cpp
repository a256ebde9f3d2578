// The emulator's fault switches, seen from the port library: what each one
// does to a scripted reply.
#include "PortLibraryTestUtil.h"
#include "PrinterEmulator.h"

#include <cctype>

using namespace platform;

namespace {

// One row of the table: the switches to set and what the client must see. Silence and a lost
// connection both leave reply empty; only readResult tells them apart, kPortOk for a read that
// timed out and kPortReadFailed for a closed connection.
struct FaultCase {
    const char* name;
    EmulatorFaults faults;
    int readResult; // of the read after the request
    BArr reply;     // what that read brings
};

class EmulatorFault : public ::testing::TestWithParam<FaultCase> {};

// Sends a one-byte request to an emulator with the row's faults and reads the answer back through
// the port library. The script is declared before the emulator, which is given its address, so it
// is destroyed after it.
TEST_P(EmulatorFault, BendsTheReply) {
    const FaultCase& c = GetParam();
    ScriptedResponder script;
    script.addReply(bytesOf("?"), bytesOf("ANSWER"));
    PrinterEmulator emulator;
    emulator.setResponder(&script);
    // Set before the emulator starts listening, so the connection meets the faults from its
    // beginning.
    emulator.setFaults(c.faults);
    const int port = emulator.startTcp();
    ASSERT_NE(port, 0);

    LibraryWithPrinter printer;
    ASSERT_EQ(printer.library.PortOpen(printer.handle, QString("NET,127.0.0.1,%1").arg(port)), kPortOk);
    ASSERT_EQ(printer.write(bytesOf("?")), kPortOk);
    // The write can return before the emulator has the byte, so wait for it here; the check of
    // receivedBytes below relies on it.
    ASSERT_TRUE(emulator.waitForBytes(1));
    // Silence would make a long wait the whole test: wait only as long as a
    // reply needs when it comes.
    printer.library.SetReadTimeout(printer.handle, c.faults.silent ? 150 : 5000);
    BArr got;
    // Six is the length of "ANSWER", so a full reply ends the read without waiting for the
    // time-out.
    EXPECT_EQ(printer.read(6, got), c.readResult) << c.name;
    EXPECT_EQ(got, c.reply) << c.name;
    EXPECT_EQ(emulator.receivedBytes(), bytesOf("?")) << "the request is recorded whatever the fault";
    ASSERT_FALSE(emulator.received().empty());
}

// Starts from the default faults and lets the caller change them, so a row names just the switch
// it tests. A plain function pointer is enough because the lambdas capture nothing.
EmulatorFaults withFaults(void (*set)(EmulatorFaults&)) {
    EmulatorFaults faults;
    set(faults);
    return faults;
}

// What the corrupt switch must make of a text: every bit flipped, so 'A' (0x41) arrives as 0xBE.
BArr inverted(const std::string& text) {
    BArr bytes = bytesOf(text);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(~byte);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EmulatorFault,
    ::testing::Values(FaultCase{"none", {}, kPortOk, bytesOf("ANSWER")},
                      FaultCase{"late", withFaults([](EmulatorFaults& f) { f.replyDelayMs = 30; }), kPortOk,
                                bytesOf("ANSWER")},
                      FaultCase{
                          "silent", withFaults([](EmulatorFaults& f) { f.silent = true; }), kPortOk, {}},
                      FaultCase{"corrupt", withFaults([](EmulatorFaults& f) { f.corrupt = true; }), kPortOk,
                                inverted("ANSWER")},
                      FaultCase{"closes after the first byte",
                                withFaults([](EmulatorFaults& f) { f.closeAfterBytes = 1; }),
                                kPortReadFailed,
                                {}}),
    [](const auto& info) {
        // GoogleTest takes no spaces in a parameter name, so "closes after the first byte" becomes
        // "closesafterthefirstbyte". Row names must still differ once stripped.
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

// The TCP connect itself succeeds, so PortOpen answers kPortOk and the refusal shows only at the
// first read. The 5000 ms is an upper limit, and a refused peer does not enter connectionCount.
TEST(EmulatorRefusal, RefusedPeerIsClosedAtOnce) {
    PrinterEmulator emulator;
    EmulatorFaults faults;
    faults.refuseConnections = true;
    emulator.setFaults(faults);
    const int port = emulator.startTcp();
    ASSERT_NE(port, 0);
    LibraryWithPrinter printer;
    ASSERT_EQ(printer.library.PortOpen(printer.handle, QString("NET,127.0.0.1,%1").arg(port)), kPortOk);
    printer.library.SetReadTimeout(printer.handle, 5000);
    BArr got;
    EXPECT_EQ(printer.read(4, got), kPortReadFailed);
    EXPECT_EQ(emulator.connectionCount(), 0);
}

} // namespace
