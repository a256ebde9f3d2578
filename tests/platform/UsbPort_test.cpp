// The USB transport: the choice of interface and endpoints, what a refusal
// of the bus becomes, chunked and partial writes, packet-buffered reads and
// their time-outs, over a scripted bus; and the answer of the real bus when no
// printer is attached.
#include "PortLibraryTestUtil.h"
#include "UsbTransport.h"

#include <libusb.h>

#include <deque>
#include <map>

using namespace platform;

namespace {

constexpr std::uint8_t kBulk = 2;
constexpr std::uint8_t kInterrupt = 3;
// Bit 7 of an endpoint address is the direction: 0x81 is IN endpoint 1, 0x02 is OUT endpoint 2.
// ScriptedBus::bulkTransfer tells reads from writes by that bit.
constexpr std::uint8_t kOut = 0x02;
constexpr std::uint8_t kIn = 0x81;

// A printer interface with bulk OUT and, unless told otherwise, bulk IN with
// 64-byte packets.
std::vector<UsbAltSettingInfo> Printer(bool canAnswer = true) {
    // Interface 0, alternate setting 0, class 7, which is the USB class for printers.
    UsbAltSettingInfo setting{0, 0, 7, {{kOut, kBulk, 64}}};
    if (canAnswer)
        setting.endpoints.push_back({kIn, kBulk, 64});
    return {setting};
}

// What the scripted bus holds and what the transport did with it.
struct BusScript {
    // One list of alternate settings per device; the position in the outer list is the index that
    // open() receives.
    std::vector<std::vector<UsbAltSettingInfo>> devices;
    std::map<std::size_t, int> openErrors; // by device index
    // Answers of claim() and setAltSetting() for whichever device is open; 0 is success, as in
    // libusb.
    int claimError = 0;
    int altError = 0;
    // OUT transfers: (result, bytes taken); once used up, all taken.
    std::deque<std::pair<int, int>> outs;
    // IN transfers: (result, bytes); once used up, a time-out with nothing.
    std::deque<std::pair<int, BArr>> ins;

    struct Transfer {
        std::uint8_t endpoint;
        int length;
        unsigned timeoutMs;
    };
    std::vector<Transfer> transfers;
    std::vector<std::size_t> opened;
    std::vector<int> claimed;
    std::vector<int> released;
    int closes = 0;
    BArr written;
};

// Keeps nothing itself: answers come from the BusScript and calls are noted there. A test can so
// read the log after the transport has dropped its bus, and several transports under one
// ScriptedUsb share one log.
class ScriptedBus : public UsbBus {
public:
    explicit ScriptedBus(BusScript& script) : s_(script) {}
    std::vector<std::vector<UsbAltSettingInfo>> devices() override { return s_.devices; }
    int open(std::size_t index) override {
        // Noted before the error is looked up, so refused attempts appear in opened too.
        s_.opened.push_back(index);
        const auto error = s_.openErrors.find(index);
        return error == s_.openErrors.end() ? 0 : error->second;
    }
    int claim(int interfaceNumber) override {
        s_.claimed.push_back(interfaceNumber);
        return s_.claimError;
    }
    int setAltSetting(int, int) override { return s_.altError; }
    void release(int interfaceNumber) override { s_.released.push_back(interfaceNumber); }
    void close() override { ++s_.closes; }
    // Plays the next scripted transfer. As in libusb, the transferred count is set even when the
    // result is an error, which lets a row script a time-out that still moved 300 bytes. The count
    // is capped at length, so a script entry cannot overrun the caller's buffer.
    int bulkTransfer(std::uint8_t endpoint, std::uint8_t* data, int length, int* transferred,
                     unsigned timeoutMs) override {
        s_.transfers.push_back({endpoint, length, timeoutMs});
        if (endpoint & 0x80) {
            // The entry is copied out before the pop, so bytes stays valid after it has left the
            // queue.
            auto [result, bytes] =
                s_.ins.empty() ? std::pair<int, BArr>{LIBUSB_ERROR_TIMEOUT, {}} : s_.ins.front();
            if (!s_.ins.empty())
                s_.ins.pop_front();
            *transferred = std::min(length, static_cast<int>(bytes.size()));
            std::copy_n(bytes.begin(), *transferred, data);
            return result;
        }
        auto [result, taken] = s_.outs.empty() ? std::pair<int, int>{0, length} : s_.outs.front();
        if (!s_.outs.empty())
            s_.outs.pop_front();
        *transferred = std::min(length, taken);
        s_.written.insert(s_.written.end(), data, data + *transferred);
        return result;
    }

private:
    BusScript& s_;
};

// The bus every USB port opens while the object lives.
class ScriptedUsb {
public:
    // The factory captures this and makes a new ScriptedBus over the same script each time a port
    // opens. Members are destroyed in reverse order, so scoped_ goes before the script its factory
    // refers to.
    ScriptedUsb() : scoped_([this] { return std::make_unique<ScriptedBus>(script); }) {}
    BusScript script;

private:
    ScopedUsbBus scoped_;
};

// Bytes that show a loss or a shift. i * 13 alone would repeat every 256 bytes; adding i / 256
// makes neighbouring blocks differ, so byte 256 is 1 while byte 0 is 0.
BArr Pattern(std::size_t size) {
    BArr bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 13 + i / 256);
    return bytes;
}

// expected is compared only when found is true; it holds interface, alternate setting, OUT
// endpoint, IN endpoint and read packet size.
struct ChoiceCase {
    const char* what;
    std::vector<UsbAltSettingInfo> settings;
    bool found;
    UsbPrinterChoice expected;
};

// The choice stays within the first printer interface that has bulk OUT. There an alternate
// setting with bulk IN beats one without, so {1, 1} wins over {1, 0}; a later interface that could
// answer does not win over an earlier write-only one. An IN endpoint of 0 means the printer cannot
// be read.
TEST(UsbChoice, FirstPrinterInterfaceWithBulkEndpoints) {
    const UsbAltSettingInfo hid{0, 0, 3, {{0x81, kInterrupt, 8}}};
    const std::vector<ChoiceCase> cases = {
        {"bidirectional alternate setting wins within the printer interface",
         {hid, {1, 0, 7, {{0x02, kBulk, 64}}}, {1, 1, 7, {{0x02, kBulk, 64}, {0x83, kBulk, 512}}}},
         true,
         {1, 1, 0x02, 0x83, 512}},
        {"an interrupt IN endpoint is not a read endpoint",
         {{0, 0, 7, {{0x81, kInterrupt, 8}, {0x01, kBulk, 64}}}},
         true,
         {0, 0, 0x01, 0, 64}},
        {"a printer interface without bulk OUT is passed over",
         {{0, 0, 7, {{0x81, kBulk, 64}}}, {1, 0, 7, {{0x02, kBulk, 64}, {0x82, kBulk, 64}}}},
         true,
         {1, 0, 0x02, 0x82, 64}},
        {"only the first usable printer interface counts",
         {{0, 0, 7, {{0x01, kBulk, 64}}}, {1, 0, 7, {{0x02, kBulk, 64}, {0x82, kBulk, 64}}}},
         true,
         {0, 0, 0x01, 0, 64}},
        {"no printer class", {hid, {1, 0, 8, {{0x02, kBulk, 64}, {0x82, kBulk, 64}}}}, false, {}},
        {"nothing at all", {}, false, {}},
    };
    for (const auto& c : cases) {
        const auto choice = ChooseUsbPrinterInterface(c.settings);
        ASSERT_EQ(choice.has_value(), c.found) << c.what;
        // The assertion above has shown that no choice was expected here; going on would read an
        // empty optional.
        if (!choice)
            continue;
        EXPECT_EQ(choice->interfaceNumber, c.expected.interfaceNumber) << c.what;
        EXPECT_EQ(choice->altSetting, c.expected.altSetting) << c.what;
        EXPECT_EQ(choice->outEndpoint, c.expected.outEndpoint) << c.what;
        EXPECT_EQ(choice->inEndpoint, c.expected.inEndpoint) << c.what;
        EXPECT_EQ(choice->inPacket, c.expected.inPacket) << c.what;
    }
}

// Each row gives the devices, the errors of the bus, and the result with the indexes tried. The
// device list is enough to rule out a non-printer: with {hid, Printer()} only index 1 is opened. A
// printer that refuses does not end the search, so two printers with the first denied give {0, 1}
// and kPortOk.
TEST(UsbOpen, RefusalsOfTheBusBecomeBusyOrNotFoundWithTheirReason) {
    const std::vector<UsbAltSettingInfo> hid = {{0, 0, 3, {{0x81, kInterrupt, 8}}}};
    const struct {
        const char* what;
        std::vector<std::vector<UsbAltSettingInfo>> devices;
        std::map<std::size_t, int> openErrors;
        int claimError;
        int altError;
        int result;
        std::vector<std::size_t> opened;
        PortReason reason = PortReason::None;
    } cases[] = {
        {"nothing attached", {}, {}, 0, 0, kPortNotFound, {}, PortReason::NotFound},
        {"no printer among the devices", {hid, hid}, {}, 0, 0, kPortNotFound, {}, PortReason::NotFound},
        {"the printer opens", {hid, Printer()}, {}, 0, 0, kPortOk, {1}},
        {"no permission",
         {Printer()},
         {{0, LIBUSB_ERROR_ACCESS}},
         0,
         0,
         kPortBusy,
         {0},
         PortReason::Permission},
        {"gone while opening",
         {Printer()},
         {{0, LIBUSB_ERROR_NO_DEVICE}},
         0,
         0,
         kPortNotFound,
         {0},
         PortReason::NotFound},
        {"interface claimed by another program",
         {Printer()},
         {},
         LIBUSB_ERROR_BUSY,
         0,
         kPortBusy,
         {0},
         PortReason::Busy},
        {"interface not there",
         {Printer()},
         {},
         LIBUSB_ERROR_NOT_FOUND,
         0,
         kPortNotFound,
         {0},
         PortReason::NotFound},
        {"alternate setting refused",
         {{{0, 1, 7, {{kOut, kBulk, 64}, {kIn, kBulk, 64}}}}},
         {},
         0,
         LIBUSB_ERROR_IO,
         kPortNotFound,
         {0},
         PortReason::NotFound},
        {"a busy printer is passed over for the next",
         {Printer(), Printer()},
         {{0, LIBUSB_ERROR_ACCESS}},
         0,
         0,
         kPortOk,
         {0, 1}},
    };
    for (const auto& c : cases) {
        ScriptedUsb usb;
        usb.script.devices = c.devices;
        usb.script.openErrors = c.openErrors;
        usb.script.claimError = c.claimError;
        usb.script.altError = c.altError;
        UsbTransport transport;
        EXPECT_EQ(transport.open(), c.result) << c.what;
        // Read straight after open(), since the result alone does not fix the reason: kPortBusy
        // stands for Permission in one row and Busy in another.
        EXPECT_EQ(PortReasonOf(c.result), c.reason) << c.what;
        EXPECT_EQ(usb.script.opened, c.opened) << c.what;
        transport.close();
        // An attempt that was refused has nothing to close, so it is taken off: two attempts with
        // one refusal leave one close. A failed claim still needs its close, and the extra
        // transport.close() must not add a second.
        EXPECT_EQ(usb.script.closes, static_cast<int>(c.opened.size()) - (c.openErrors.size()))
            << c.what << ": every device opened is closed again";
        // The claim had succeeded before the alternate setting was refused, so the interface must
        // be given back, and just once.
        if (c.altError != 0) {
            EXPECT_EQ(usb.script.released, std::vector<int>{0}) << c.what;
        }
    }

    // A factory that yields no bus must end in an ordinary kPortNotFound, not in a call through a
    // null pointer.
    setUsbBusFactory([] { return std::unique_ptr<UsbBus>(); });
    UsbTransport noBus;
    EXPECT_EQ(noBus.open(), kPortNotFound) << "libusb cannot start";
    // Set without a scope object, so it has to be taken back by hand; other tests in this program
    // open USB ports too.
    setUsbBusFactory(nullptr);
}

// A large write is split into chunks; then each row scripts how 1000 bytes go wrong. What decides
// is progress: a time-out that moved bytes goes on with the rest, while a transfer that moved none
// ends the write even if it reports success. A lost device ends it at once, whatever was moved.
TEST(UsbWrite, ChunksPartialSendsAndTimeOuts) {
    ScriptedUsb usb;
    usb.script.devices = {Printer()};
    UsbTransport transport;
    ASSERT_EQ(transport.open(), kPortOk);

    const BArr data = Pattern(150 * 1024);
    ASSERT_EQ(transport.write(data.data(), data.size()), kPortOk);
    EXPECT_EQ(usb.script.written, data);
    ASSERT_EQ(usb.script.transfers.size(), 3u) << "64 KiB chunks";
    EXPECT_EQ(usb.script.transfers[0].length, 65536);
    // 153600 bytes less two full chunks of 65536 leave 22528 for the third.
    EXPECT_EQ(usb.script.transfers[2].length, 150 * 1024 - 2 * 65536);
    EXPECT_EQ(usb.script.transfers[0].endpoint, kOut);
    EXPECT_EQ(usb.script.transfers[0].timeoutMs, static_cast<unsigned>(UsbTransport::kWriteTimeoutMs));

    const struct {
        const char* what;
        std::deque<std::pair<int, int>> outs;
        int result;
        std::size_t written; // of 1000 bytes
        std::vector<int> lengths;
        PortReason reason = PortReason::None;
    } cases[] = {
        {"a time-out after part of it: the rest follows",
         {{LIBUSB_ERROR_TIMEOUT, 300}},
         kPortOk,
         1000,
         {1000, 700}},
        {"a time-out with nothing sent",
         {{0, 400}, {LIBUSB_ERROR_TIMEOUT, 0}},
         kPortWriteFailed,
         400,
         {1000, 600},
         PortReason::WriteStalled},
        {"success that moves nothing ends too",
         {{0, 0}},
         kPortWriteFailed,
         0,
         {1000},
         PortReason::WriteStalled},
        {"the device went away",
         {{LIBUSB_ERROR_NO_DEVICE, 100}},
         kPortWriteFailed,
         100,
         {1000},
         PortReason::ConnectionLost},
    };
    const BArr small = Pattern(1000);
    for (const auto& c : cases) {
        // Once the scripted entries are used up, the bus takes everything. In the first row 300
        // bytes go with the time-out and the second transfer, of 700, completes the write.
        usb.script.outs = c.outs;
        usb.script.transfers.clear();
        usb.script.written.clear();
        EXPECT_EQ(transport.write(small.data(), small.size()), c.result) << c.what;
        if (c.result != kPortOk) {
            EXPECT_EQ(PortReasonOf(c.result), c.reason) << c.what;
        }
        // Only the bytes the bus took count, from the start and without gaps or repeats: 400 of
        // 1000 in the stalled row.
        EXPECT_EQ(usb.script.written, BArr(small.begin(), small.begin() + c.written)) << c.what;
        std::vector<int> lengths;
        for (const auto& transfer : usb.script.transfers)
            lengths.push_back(transfer.length);
        EXPECT_EQ(lengths, c.lengths) << c.what;
    }
}

// Bulk reads are asked for in whole packets, because a device may send a full one and a shorter
// buffer would overflow. What the caller did not want stays in the transport for the next
// readSome.
TEST(UsbRead, WholePacketsAreAskedForAndWhatIsLeftIsKept) {
    ScriptedUsb usb;
    usb.script.devices = {Printer()};
    UsbTransport transport;
    ASSERT_EQ(transport.open(), kPortOk);
    usb.script.ins = {{0, Pattern(10)}};
    std::uint8_t buffer[200];
    EXPECT_EQ(transport.readSome(buffer, 1, 50), 1);
    ASSERT_EQ(usb.script.transfers.size(), 1u);
    EXPECT_EQ(usb.script.transfers[0].endpoint, kIn);
    EXPECT_EQ(usb.script.transfers[0].length, 64) << "one whole packet for one byte";
    EXPECT_EQ(usb.script.transfers[0].timeoutMs, 50u);
    // Ten bytes came and one was handed out. The nine left are returned at once, without waiting
    // to fill the 100 asked for.
    EXPECT_EQ(transport.readSome(buffer + 1, 100, 50), 9) << "the rest of the packet, without a transfer";
    EXPECT_EQ(usb.script.transfers.size(), 1u);
    EXPECT_EQ(BArr(buffer, buffer + 10), Pattern(10));

    const struct {
        const char* what;
        std::pair<int, BArr> in;
        int waitMs;
        int result;
        unsigned timeoutMs;
    } cases[] = {
        {"nothing in time", {LIBUSB_ERROR_TIMEOUT, {}}, 20, 0, 20},
        {"part of the packets in time", {LIBUSB_ERROR_TIMEOUT, Pattern(5)}, 20, 5, 20},
        {"no wait asked for: the shortest one libusb has", {LIBUSB_ERROR_TIMEOUT, {}}, 0, 0, 1},
        {"the device went away", {LIBUSB_ERROR_NO_DEVICE, {}}, 20, kPortReadFailed, 20},
    };
    for (const auto& c : cases) {
        // The rows bring at most 5 bytes for the 100 asked for, so nothing stays buffered that
        // could answer the next row without a transfer.
        usb.script.ins = {c.in};
        usb.script.transfers.clear();
        EXPECT_EQ(transport.readSome(buffer, 100, c.waitMs), c.result) << c.what;
        ASSERT_EQ(usb.script.transfers.size(), 1u) << c.what;
        EXPECT_EQ(usb.script.transfers[0].length, 128) << c.what << ": 100 bytes round up to two packets";
        EXPECT_EQ(usb.script.transfers[0].timeoutMs, c.timeoutMs) << c.what;
    }

    // The new device list counts only for the next open; the first transport has already made its
    // choice.
    usb.script.devices = {Printer(false)};
    UsbTransport writeOnly;
    ASSERT_EQ(writeOnly.open(), kPortOk);
    usb.script.transfers.clear();
    EXPECT_EQ(writeOnly.readSome(buffer, 10, 50), 0);
    EXPECT_TRUE(usb.script.transfers.empty()) << "a printer without IN endpoint is never asked";
}

// The same path through PortOpen, write, read and PortClose on a printer handle, to show that the
// library drives the transport and gives the interface back on closing.
TEST(UsbPort, TheLibraryOverAScriptedBus) {
    ScriptedUsb usb;
    usb.script.devices = {Printer()};
    usb.script.ins = {{0, Pattern(64)}, {0, Pattern(30)}};
    LibraryWithPrinter printer;
    ASSERT_EQ(printer.library.PortOpen(printer.handle, "USB"), kPortOk);
    EXPECT_EQ(printer.write(bytesOf("\x1b\x40")), kPortOk);
    EXPECT_EQ(usb.script.written, bytesOf("\x1b\x40"));
    BArr got;
    // 64 and 30 bytes make 94, fewer than the 100 asked for; a short answer is still kPortOk.
    ASSERT_EQ(printer.read(100, got), kPortOk);
    EXPECT_EQ(got.size(), 94u) << "a full packet and the short one after it, in one read";
    EXPECT_EQ(printer.library.PortClose(printer.handle), kPortOk);
    EXPECT_EQ(usb.script.released, std::vector<int>{0});
    EXPECT_EQ(usb.script.closes, 1);

    // The handle is used again after its close. The refused open must leave it closed, so the
    // write that follows answers kPortNotOpen.
    usb.script.claimError = LIBUSB_ERROR_BUSY;
    EXPECT_EQ(printer.library.PortOpen(printer.handle, "USB"), kPortBusy);
    EXPECT_EQ(printer.write(bytesOf("x")), kPortNotOpen);
}

// No ScriptedUsb here, so the open goes to the real bus; the expected result needs a machine on
// which no USB printer is found.
TEST(UsbPort, NoPrinterAttachedIsNotFound) {
    LibraryWithPrinter printer;
    EXPECT_EQ(printer.library.PortOpen(printer.handle, "USB"), kPortNotFound);
    EXPECT_EQ(printer.write(bytesOf("x")), kPortNotOpen);
}

} // namespace
