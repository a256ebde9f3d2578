// USB enumeration: the count, the path texts with their upper-case
// identifiers, and indexes outside the last count.
#include "UsbEnum.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

class FakeUsbDevices : public platform::UsbDeviceSource {
public:
    std::vector<platform::UsbDeviceInfo> devices() override { return attached; }
    std::vector<platform::UsbDeviceInfo> attached;
};

TEST(UsbEnum, NoDevicesGiveCountZeroAndNoPath) {
    FakeUsbDevices none;
    platform::ScopedUsbDeviceSource scope(none);
    EXPECT_EQ(platform::UsbDevCount(), 0);
    std::string path = "old";
    EXPECT_FALSE(platform::UsbDevInfoVidPid(0, path));
    EXPECT_TRUE(path.empty());
}

TEST(UsbEnum, EachCountedDeviceHasItsIdentifierInUpperCaseHex) {
    FakeUsbDevices fake;
    fake.attached = {{0x04b8, 0x0e15, 3, 12}, {0xabcd, 0x00ff, 1, 2}, {0x0000, 0xffff, 255, 127}};
    platform::ScopedUsbDeviceSource scope(fake);
    ASSERT_EQ(platform::UsbDevCount(), 3);

    const char* expected[] = {"USB\\VID_04B8&PID_0E15\\003-012", "USB\\VID_ABCD&PID_00FF\\001-002",
                              "USB\\VID_0000&PID_FFFF\\255-127"};
    fake.attached.clear(); // a device unplugged after the count: indexes keep to the count
    for (int i = 0; i < 3; ++i) {
        std::string path;
        EXPECT_TRUE(platform::UsbDevInfoVidPid(i, path));
        EXPECT_EQ(path, expected[i]);
    }
    for (int outside : {-1, 3, 1000}) {
        std::string path = "old";
        EXPECT_FALSE(platform::UsbDevInfoVidPid(outside, path)) << outside;
        EXPECT_TRUE(path.empty());
    }
    EXPECT_EQ(platform::UsbDevCount(), 0); // the next count sees the change
}

// Whatever this machine has attached: a count of zero or more and one
// identifier per device, without a crash when there is no USB at all.
TEST(UsbEnum, LibusbListsWhatIsAttached) {
    const int count = platform::UsbDevCount();
    EXPECT_GE(count, 0);
    for (int i = 0; i < count; ++i) {
        std::string path;
        EXPECT_TRUE(platform::UsbDevInfoVidPid(i, path));
        EXPECT_THAT(path, HasSubstr("&PID_"));
    }
}

} // namespace
