// The port setting parser and the device check: what each setting text turns
// into, and which texts are refused before any file is opened.
#include "PortLibrary.h"
#include "PortResult.h"
#include "PortSetting.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <set>
#include <string>

using namespace platform;

namespace {

// Counts the directory entries for this process's open files. The "." and ".." entries and the
// descriptor of the listing itself are counted too, so the number is good only for comparing two
// calls.
int openFileCount() {
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (::readdir(dir))
            ++count;
        ::closedir(dir);
    }
    return count;
}

// Plain pointers are enough, as the table below holds string literals, which live as long as the
// program.
struct BadSettingCase {
    const char* setting;
    int code;
};

class BadSetting : public ::testing::TestWithParam<BadSettingCase> {};

TEST_P(BadSetting, IsRefusedWithItsCodeAndOpensNothing) {
    PortLibrary library;
    PrinterHandle handle = nullptr;
    ASSERT_EQ(library.PrinterCreator(&handle, "M"), kPortOk);
    // Taken after the printer object exists, so that anything its creation opened is in both
    // counts.
    const int filesBefore = openFileCount();
    EXPECT_EQ(library.PortOpen(handle, GetParam().setting), GetParam().code) << GetParam().setting;
    EXPECT_EQ(openFileCount(), filesBefore);
    std::uint8_t byte = 1;
    // A refused setting must leave the port closed, not half set up.
    EXPECT_EQ(library.WriteData(handle, &byte, 1), kPortNotOpen);
}

// The NET rows refuse a missing address, a port outside 1 to 65535 or with letters in it, a host
// name in place of an address, and a field too many. COM and LPT numbers start at 1. A well-formed
// path under /dev without a device behind it gets the not-found code, while a path that climbs out
// of /dev with ".." is a bad setting.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSetting,
    ::testing::Values(BadSettingCase{"", kPortBadSetting}, BadSettingCase{"NET,", kPortBadSetting},
                      BadSettingCase{"NET,1.2.3.4,0", kPortBadSetting},
                      BadSettingCase{"NET,1.2.3.4,70000", kPortBadSetting},
                      BadSettingCase{"NET,1.2.3.4,91x0", kPortBadSetting},
                      BadSettingCase{"NET,printer.local", kPortBadSetting},
                      BadSettingCase{"NET,1.2.3.4,9100,1", kPortBadSetting},
                      BadSettingCase{"COM", kPortBadSetting}, BadSettingCase{"COM3,abc", kPortBadSetting},
                      BadSettingCase{"COM3,9600,q,8,1,n", kPortBadSetting},
                      BadSettingCase{"COM3,9600,n,6,1,n", kPortBadSetting},
                      BadSettingCase{"COM3,9600,n,8,3,n", kPortBadSetting},
                      BadSettingCase{"COM3,9600,n,8,1,z", kPortBadSetting},
                      BadSettingCase{"COM0", kPortBadSetting}, BadSettingCase{"LPT0", kPortBadSetting},
                      BadSettingCase{"USB,1", kPortBadSetting},
                      BadSettingCase{"/etc/passwd", kPortBadSetting}, BadSettingCase{"../x", kPortBadSetting},
                      BadSettingCase{"/dev/ttyNoSuchLine9", kPortNotFound},
                      BadSettingCase{"/dev/tty/../../etc/passwd", kPortBadSetting}));

TEST(PortSetting, NetIsTrimmedAndDefaultsTo9100) {
    // Covers blanks around fields, a port that is left out, a port field that is there but empty,
    // the prefix in small letters and the highest port number.
    struct Case {
        const char* text;
        const char* host;
        int port;
    } const cases[] = {
        {"NET,192.168.1.20,9100", "192.168.1.20", 9100},
        {" NET , 10.0.0.7 , 515 ", "10.0.0.7", 515},
        {"NET,10.0.0.7", "10.0.0.7", 9100},
        {"NET,10.0.0.7,", "10.0.0.7", 9100},
        {"net,127.0.0.1,65535", "127.0.0.1", 65535},
    };
    for (const auto& c : cases) {
        PortSetting setting;
        // Fatal, because the fields of a refused setting say nothing.
        ASSERT_EQ(ParsePortSetting(c.text, setting), kPortOk) << c.text;
        EXPECT_EQ(setting.kind, PortKind::Net);
        EXPECT_EQ(setting.host, c.host);
        EXPECT_EQ(setting.tcpPort, c.port) << c.text;
    }
}

TEST(PortSetting, SerialFieldsAndDevices) {
    // The device paths are set through free functions and shared by the whole process, so they are
    // cleared here and again at the end.
    ClearComDevicePaths();
    // Without an entry, COM n becomes /dev/ttyS with n - 1, so COM3 gives ttyS2 and COM7 would
    // give ttyS6. The entry takes precedence over that rule.
    SetComDevicePath(7, "/dev/ttyUSB0");
    // An empty SerialLine stands for the defaults, which apply when the fields are missing and
    // also when they are there but empty. A baud rate alone leaves the other fields at n, 8, 1, n.
    // The "Baud_" prefix is accepted, and capital letters come out small.
    struct Case {
        const char* text;
        const char* device;
        SerialLine line;
    } const cases[] = {
        {"COM3,115200,n,8,1,n", "/dev/ttyS2", {115200, 'n', 8, 1, 'n'}},
        {"COM1,Baud_19200,e,7,2,p", "/dev/ttyS0", {19200, 'e', 7, 2, 'p'}},
        {"COM2,4800,O,8,1,X", "/dev/ttyS1", {4800, 'o', 8, 1, 'x'}},
        {"COM4", "/dev/ttyS3", {}},
        {"COM4,,,,,", "/dev/ttyS3", {}},
        {"COM7,57600", "/dev/ttyUSB0", {57600, 'n', 8, 1, 'n'}},
        {"/dev/ttyACM0,38400,n,8,1,n", "/dev/ttyACM0", {38400, 'n', 8, 1, 'n'}},
    };
    for (const auto& c : cases) {
        PortSetting setting;
        ASSERT_EQ(ParsePortSetting(c.text, setting), kPortOk) << c.text;
        EXPECT_EQ(setting.kind, PortKind::Com);
        EXPECT_EQ(setting.device, c.device) << c.text;
        EXPECT_EQ(setting.line.baud, c.line.baud) << c.text;
        EXPECT_EQ(setting.line.parity, c.line.parity) << c.text;
        EXPECT_EQ(setting.line.dataBits, c.line.dataBits) << c.text;
        EXPECT_EQ(setting.line.stopBits, c.line.stopBits) << c.text;
        EXPECT_EQ(setting.line.flow, c.line.flow) << c.text;
    }
    ClearComDevicePaths();
}

TEST(PortSetting, ParallelAndUsb) {
    // One object serves both calls, so the second also shows that the kind left by LPT2 is
    // overwritten.
    PortSetting setting;
    ASSERT_EQ(ParsePortSetting("LPT2", setting), kPortOk);
    EXPECT_EQ(setting.kind, PortKind::Lpt);
    // Counts from zero as the serial lines do, so LPT2 is lp1.
    EXPECT_EQ(setting.device, "/dev/lp1");
    ASSERT_EQ(ParsePortSetting("USB", setting), kPortOk);
    EXPECT_EQ(setting.kind, PortKind::Usb);
}

TEST(PortSetting, OnlyCharacterDevicesUnderDevPass) {
    // A path with nothing behind it is not found, wherever it points. One that exists must be a
    // character device under /dev: /dev itself is a folder, and "/dev/../etc/passwd" leads outside
    // although it begins with /dev.
    struct Case {
        const char* path;
        int code;
    } const cases[] = {
        {"/dev/null", kPortOk},    {"/dev/../etc/passwd", kPortBadSetting}, {"/etc/passwd", kPortBadSetting},
        {"/dev", kPortBadSetting}, {"/dev/no-such-device", kPortNotFound},  {"relative", kPortNotFound},
    };
    for (const auto& c : cases) {
        std::string resolved;
        EXPECT_EQ(ResolveCharDevice(c.path, resolved), c.code) << c.path;
    }
}

TEST(PortResult, EveryCodeHasItsOwnText) {
    const int codes[] = {kPortOk,         kPortAlreadyOpen,   kPortBadSetting,  kPortNotFound,
                         kPortBusy,       kPortConnectFailed, kPortWriteFailed, kPortNoPrinter,
                         kPortReadFailed, kPortNotOpen,       kPortBadArgument};
    // A set drops duplicates, so its size matches the 11 codes only if no two of them share a
    // text.
    std::set<std::string> texts;
    for (const int code : codes)
        texts.insert(PortResultText(code));
    EXPECT_EQ(texts.size(), std::size(codes));
    // 42 is not among the codes listed above; its text must not pass for one of theirs.
    EXPECT_EQ(texts.count(PortResultText(42)), 0u);
}

} // namespace
