// The callbacks the command library's own traffic runs through: registered
// with the library, routed to the current port of the dispatch, results kept
// in gLastSdkResult; and the getkey frame as hex text.
#include "CommandsDll.h"
#include "LayerFixture.h"
#include "PortIoCallbacks.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

namespace {

// The callbacks as the recording stand-in library holds them after the
// program registered them.
struct RegisteredCallbacks {
    cmds_abi::IoIsPortOpenFn isOpen;
    // Besides its return value it reports through the pointer: 1 when the port was opened, 2 when
    // it was not.
    cmds_abi::IoPortStateFn open;
    cmds_abi::IoPortStateFn close;
    cmds_abi::IoWriteDataFn write;
    cmds_abi::IoReadDataFn read;
    cmds_abi::LangReadIniFn langReadIni;
};

RegisteredCallbacks RegisterWithStandIn() {
    LoadCommandsDllFrom(QString::fromUtf8(ZORV_COMMANDS_DOUBLE));
    CmdsRegIoIsPortOpen(IoIsPortOpenCallback);
    CmdsRegIoOpenPort(IoOpenPortCallback);
    CmdsRegIoClosePort(IoClosePortCallback);
    CmdsRegIoWriteData(IoWriteDataCallback);
    CmdsRegIoReadData(IoReadDataCallback);
    CmdsRegLangReadIni(LangReadIniCallback);

    RegisteredCallbacks held{};
    // RTLD_NOLOAD only finds a library that is already in memory. That gives the very instance the
    // callbacks were registered with, and null instead of a fresh, empty one.
    void* handle = dlopen(ZORV_COMMANDS_DOUBLE, RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return held;
    // The number passed is the callback's place in the registration order above, so 0 is is-open
    // and 1 is open. The casts below must keep to that order.
    auto callback = reinterpret_cast<void* (*)(int)>(dlsym(handle, "Double_Callback"));
    held.isOpen = reinterpret_cast<cmds_abi::IoIsPortOpenFn>(callback(0));
    held.open = reinterpret_cast<cmds_abi::IoPortStateFn>(callback(1));
    held.close = reinterpret_cast<cmds_abi::IoPortStateFn>(callback(2));
    held.write = reinterpret_cast<cmds_abi::IoWriteDataFn>(callback(3));
    held.read = reinterpret_cast<cmds_abi::IoReadDataFn>(callback(4));
    held.langReadIni = reinterpret_cast<cmds_abi::LangReadIniFn>(callback(5));
    // Gives back just the reference taken by dlopen here; the one from LoadCommandsDllFrom remains
    // until FreeCommandsDll in TearDown.
    dlclose(handle);
    return held;
}

class PortIoCallbacksTest : public LayerFixture {
protected:
    void TearDown() override {
        FreeCommandsDll();
        LayerFixture::TearDown();
    }
};

TEST_F(PortIoCallbacksTest, LibraryTrafficRunsOverTheCurrentPort) {
    const RegisteredCallbacks io = RegisterWithStandIn();
    // ASSERT rather than EXPECT, since the pointers are called below and a null one would crash
    // the test program.
    ASSERT_EQ(io.open, &IoOpenPortCallback);
    ASSERT_EQ(io.isOpen, &IoIsPortOpenCallback);
    ASSERT_EQ(io.close, &IoClosePortCallback);
    ASSERT_EQ(io.write, &IoWriteDataCallback);
    ASSERT_EQ(io.read, &IoReadDataCallback);
    ASSERT_EQ(io.langReadIni, &LangReadIniCallback);
    // Set after registration on purpose: the callbacks look up the port when they open it, not
    // when they are registered.
    gPortName = "NET,127.0.0.1,9101";

    std::int32_t state = 0;
    EXPECT_TRUE(io.open(&state));
    EXPECT_EQ(state, 1);
    EXPECT_THAT(library.openedSettings, testing::ElementsAre("NET,127.0.0.1,9101"));

    const BArr frame = Hex("1B 1C 26 20 56 31 20");
    EXPECT_TRUE(io.write(frame.data(), static_cast<std::int32_t>(frame.size())));
    EXPECT_EQ(LastWrite(), frame);

    library.inject(Hex("41 42 43"));
    std::uint8_t buffer[8] = {};
    std::int32_t count = -1;
    // Three bytes for a buffer of eight is a success; the count, not the return value, tells how
    // much came.
    EXPECT_TRUE(io.read(buffer, sizeof buffer, &count));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(BArr(buffer, buffer + 3), Hex("41 42 43"));

    io.langReadIni(1, 2, 3, 4, 5); // accepted and ignored
    // Still 1 from the open, so it is cleared to show that the close writes it as well.
    state = 0;
    EXPECT_TRUE(io.close(&state));
    EXPECT_EQ(state, 1);
    EXPECT_FALSE(library.portOpen());
    EXPECT_EQ(gLastSdkResult, 0);
}

TEST_F(PortIoCallbacksTest, OpenWithoutPrinterObjectAnswersFalseWithStateTwo) {
    PrtPrinterDestroy();
    std::int32_t state = 0;
    EXPECT_FALSE(IoOpenPortCallback(&state));
    EXPECT_EQ(state, 2);
    EXPECT_EQ(gLastSdkResult, -6);
    EXPECT_TRUE(IoIsPortOpenCallback()) << "is-open answers true with no port open";
}

TEST_F(PortIoCallbacksTest, OnlyResultZeroCountsAsSuccess) {
    struct Case {
        int openResult;
        bool ok;
        std::int32_t state;
    };
    // Even 5, "already open", counts as a failure here, unlike in a PortSession that takes an
    // already open port.
    const Case cases[] = {{0, true, 1}, {5, false, 2}, {-4, false, 2}, {-2, false, 2}};
    for (const Case& c : cases) {
        library.forcedOpenResults = {c.openResult};
        std::int32_t state = 0;
        EXPECT_EQ(IoOpenPortCallback(&state) != 0, c.ok) << c.openResult;
        EXPECT_EQ(state, c.state) << c.openResult;
        EXPECT_EQ(gLastSdkResult, c.openResult);
    }
}

TEST_F(PortIoCallbacksTest, WriteAndReadFailuresAreKept) {
    // With the port open, the failures below come from the library's results and not from a
    // missing open.
    Open();
    library.writeResult = -5;
    const BArr bytes = Hex("10 04 01");
    EXPECT_FALSE(IoWriteDataCallback(bytes.data(), 3));
    EXPECT_EQ(gLastSdkResult, -5);

    library.readResult = -7;
    std::uint8_t buffer[4] = {};
    std::int32_t count = -1;
    EXPECT_FALSE(IoReadDataCallback(buffer, sizeof buffer, &count));
    EXPECT_EQ(gLastSdkResult, -7);
    // A failed read sets the count to 0, so the -1 put in beforehand must be gone.
    EXPECT_EQ(count, 0);
}

TEST_F(PortIoCallbacksTest, ImpossibleLengthsNeverReachThePort) {
    Open();
    // Both baselines are taken after Open, so whatever the open itself sends or reads is not
    // counted.
    const std::size_t writesBefore = library.writes.size();
    const int readsBefore = library.reads;
    const BArr bytes = Hex("10 04 01");
    std::uint8_t buffer[4] = {};
    std::int32_t count = -1;

    // The lengths are signed; -1 turned into an unsigned size would be enormous, so it has to be
    // refused before the port is asked.
    EXPECT_FALSE(IoWriteDataCallback(bytes.data(), -1));
    EXPECT_FALSE(IoWriteDataCallback(nullptr, 3));
    EXPECT_FALSE(IoReadDataCallback(buffer, -1, &count));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(IoReadDataCallback(nullptr, 4, &count));
    EXPECT_EQ(library.writes.size(), writesBefore);
    EXPECT_EQ(library.reads, readsBefore);
}

TEST(BuildGetKeyHex, RendersTheGetkeyFrameWithLengthOne) {
    struct Case {
        std::uint8_t zone;
        std::uint16_t key;
        const char* expected;
    };
    // After the fixed start come the zone in one byte, the key low byte first, and the length 1.
    // Key 312 is 0x0138 and gives 38 01. Every byte has a blank before it, the first one too.
    const Case cases[] = {
        {1, 312, " 1B 1C 26 20 56 31 20 67 65 74 6B 65 79 0D 0A 01 38 01 01"},
        {0, 0xABCD, " 1B 1C 26 20 56 31 20 67 65 74 6B 65 79 0D 0A 00 CD AB 01"},
        {255, 0, " 1B 1C 26 20 56 31 20 67 65 74 6B 65 79 0D 0A FF 00 00 01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildGetKeyHex(c.zone, c.key), QString::fromLatin1(c.expected));
}

} // namespace
