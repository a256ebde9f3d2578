// The USB transport: the choice of interface and endpoints, and the answer
// when no printer is attached.
#include "PortLibraryTestUtil.h"
#include "UsbTransport.h"

using namespace platform;

namespace {

constexpr std::uint8_t kBulk = 2;
constexpr std::uint8_t kInterrupt = 3;

struct ChoiceCase {
    const char* what;
    std::vector<UsbAltSettingInfo> settings;
    bool found;
    UsbPrinterChoice expected;
};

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
        if (!choice)
            continue;
        EXPECT_EQ(choice->interfaceNumber, c.expected.interfaceNumber) << c.what;
        EXPECT_EQ(choice->altSetting, c.expected.altSetting) << c.what;
        EXPECT_EQ(choice->outEndpoint, c.expected.outEndpoint) << c.what;
        EXPECT_EQ(choice->inEndpoint, c.expected.inEndpoint) << c.what;
        EXPECT_EQ(choice->inPacket, c.expected.inPacket) << c.what;
    }
}

TEST(UsbPort, NoPrinterAttachedIsNotFound) {
    LibraryWithPrinter printer;
    EXPECT_EQ(printer.library.PortOpen(printer.handle, "USB"), kPortNotFound);
    EXPECT_EQ(printer.write(bytesOf("x")), kPortNotOpen);
}

} // namespace
