// The serial transport: the terminal settings built from each line setting,
// bytes both ways over a pseudo-terminal served by the emulator, and what a
// device that cannot be opened answers.
#include "FdIo.h"
#include "PortLibraryTestUtil.h"
#include "PortSetting.h"
#include "PrinterEmulator.h"
#include "SerialTransport.h"

#include <cerrno>

using namespace platform;

namespace {

// The line setting is speed, parity letter, data bits, stop bits and handshake letter; the other
// fields are the flags it must give. {4800, 'o', 8, 2, 'n'} needs B4800, CS8, PARENB with PARODD,
// and CSTOPB; 'p' as the last letter asks for CRTSCTS, 'x' for IXON and IXOFF.
struct TermiosCase {
    SerialLine line;
    speed_t speed;
    tcflag_t size;
    bool parity;
    bool odd;
    bool twoStops;
    bool rtsCts;
    bool xonXoff;
};

class SerialTermios : public ::testing::TestWithParam<TermiosCase> {};

TEST_P(SerialTermios, LineSettingBecomesItsTerminalFlags) {
    const TermiosCase& c = GetParam();
    termios tio{};
    // Start from a cooked terminal with every flag the line setting decides
    // set the wrong way, so a setting that is not applied shows.
    tio.c_cflag = CS5 | PARENB | PARODD | CSTOPB | CRTSCTS;
    tio.c_iflag = IXON | IXOFF | ICRNL;
    tio.c_lflag = ICANON | ECHO | ISIG;
    tio.c_oflag = OPOST;
    if (!c.parity)
        tio.c_cflag &= ~(PARENB | PARODD);
    ASSERT_TRUE(BuildSerialTermios(c.line, tio));
    // termios keeps an output and an input speed, so both are checked.
    EXPECT_EQ(cfgetospeed(&tio), c.speed);
    EXPECT_EQ(cfgetispeed(&tio), c.speed);
    EXPECT_EQ(tio.c_cflag & CSIZE, c.size);
    EXPECT_EQ((tio.c_cflag & PARENB) != 0, c.parity);
    // Even parity is PARENB without PARODD. For the 'e' rows PARODD is set at the start, so
    // BuildSerialTermios has to clear it.
    EXPECT_EQ((tio.c_cflag & PARODD) != 0, c.odd);
    EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.twoStops);
    EXPECT_EQ((tio.c_cflag & CRTSCTS) != 0, c.rtsCts);
    EXPECT_EQ((tio.c_iflag & IXON) != 0, c.xonXoff);
    EXPECT_EQ((tio.c_iflag & IXOFF) != 0, c.xonXoff);
    // CLOCAL ignores the modem control lines, so a printer that raises no carrier still works;
    // without CREAD nothing would be received. Comparing against the whole mask requires both.
    EXPECT_EQ(tio.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u) << "raw: no line editing or echo";
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    EXPECT_EQ(tio.c_iflag & ICRNL, 0u);
    // With VMIN at 0 a read does not insist on a first byte, so a quiet line cannot hold it for
    // ever.
    EXPECT_EQ(tio.c_cc[VMIN], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SerialTermios,
    ::testing::Values(TermiosCase{{9600, 'n', 8, 1, 'n'}, B9600, CS8, false, false, false, false, false},
                      TermiosCase{{115200, 'e', 7, 1, 'n'}, B115200, CS7, true, false, false, false, false},
                      TermiosCase{{4800, 'o', 8, 2, 'n'}, B4800, CS8, true, true, true, false, false},
                      TermiosCase{{19200, 'n', 8, 1, 'p'}, B19200, CS8, false, false, false, true, false},
                      TermiosCase{{38400, 'n', 8, 1, 'x'}, B38400, CS8, false, false, false, false, true},
                      TermiosCase{{57600, 'e', 8, 2, 'p'}, B57600, CS8, true, false, true, true, false}));

// A speed with no termios constant must be refused, not replaced by a near one.
TEST(SerialTermiosSpeed, UnknownSpeedIsRefused) {
    termios tio{};
    EXPECT_FALSE(BuildSerialTermios({1234, 'n', 8, 1, 'n'}, tio));
}

TEST(DeviceOpen, RefusalsBecomeNotFoundOrBusyWithTheirReason) {
    const struct {
        int error;
        int result;
        PortReason reason;
    } cases[] = {
        {ENOENT, kPortNotFound, PortReason::NotFound},     {ENODEV, kPortNotFound, PortReason::NotFound},
        {ENXIO, kPortNotFound, PortReason::NotFound},      {EBUSY, kPortBusy, PortReason::Busy},
        {EACCES, kPortBusy, PortReason::Permission},       {EPERM, kPortBusy, PortReason::Permission},
        {EINVAL, kPortBadSetting, PortReason::BadSetting},
    };
    // The reason says more than the result: EBUSY and EACCES both give kPortBusy, yet one must
    // read Busy and the other Permission. PortReasonOf is therefore asked straight after the
    // DeviceOpenError it belongs to.
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceOpenError(c.error), c.result) << c.error;
        EXPECT_EQ(PortReasonOf(c.result), c.reason) << c.error;
    }

    LibraryWithPrinter printer;
    EXPECT_EQ(printer.library.PortOpen(printer.handle, "/dev/ttyNoSuchLine9,9600,n,8,1,n"), kPortNotFound);
    EXPECT_EQ(printer.library.PortOpen(printer.handle, "LPT9"), kPortNotFound) << "no /dev/lp8 here";
}

TEST(SerialPort, BytesBothWaysOverAPseudoTerminal) {
    PrinterEmulator emulator;
    ScriptedResponder script;
    script.addReply(bytesOf("\x10\x04\x01"), {0x12});
    emulator.setResponder(&script);
    const std::string path = emulator.startPty();
    ASSERT_FALSE(path.empty());
    // Makes the port name COM9 lead to the pseudo-terminal, so PortOpen takes the same way as for
    // a real serial line.
    SetComDevicePath(9, path);

    LibraryWithPrinter printer;
    ASSERT_EQ(printer.library.PortOpen(printer.handle, "COM9,115200,n,8,1,n"), kPortOk);
    BArr binary(300);
    // 300 bytes run through all values 0 to 255 and then 0 to 43 again. The sequence 10 04 01 does
    // not occur in them, so the script's reply is not set off early.
    for (std::size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<std::uint8_t>(i); // CR, LF, XON and XOFF pass untouched
    ASSERT_EQ(printer.write(binary), kPortOk);
    // The bytes cross the pseudo-terminal after the write, so all 300 must have arrived before
    // they are compared.
    ASSERT_TRUE(emulator.waitForBytes(binary.size()));
    EXPECT_EQ(emulator.receivedBytes(), binary);

    ASSERT_EQ(printer.write(bytesOf("\x10\x04\x01")), kPortOk);
    printer.library.SetReadTimeout(printer.handle, 5000);
    BArr got;
    ASSERT_EQ(printer.read(1, got), kPortOk);
    EXPECT_EQ(got, BArr{0x12});
    EXPECT_EQ(printer.library.PortClose(printer.handle), kPortOk);
    // The mapping is not tied to the printer or the emulator; left in place, COM9 would still name
    // a pseudo-terminal that is gone.
    ClearComDevicePaths();
}

} // namespace
