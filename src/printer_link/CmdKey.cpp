/*
 * Builds getkey, setkey and do frames, sends them over the shared port dispatch and turns answers
 * into numbers or texts. A get sends its request and then takes the reply with a timed read, while
 * a set ends once its frame is written; the acknowledgement is fetched by a separate call.
 * Routines with an openClose flag either work on a port that is already open or open and close it
 * around their own work.
 */
#include "CmdKey.h"

#include "AnsiText.h"
#include "CmdText.h"
#include "Global.h"
#include "NumberedKeys.h"
#include "PortIo.h"
#include "PrinterCmd.h"
#include "PrinterLib.h"

#include <algorithm>

const std::array<std::string_view, 18> CmdKeyNames = {
    "\r\n",
    "\x1b\x1c& V1 ",
    "getkey",
    "setkey",
    "\"factory_default\"",
    "\"reset_printer\"",
    "\"print_test_page\"",
    "\"configguration_page\"",
    "\"tph_test_page\"",
    "\"dump_text\"",
    "\"dfu\"",
    "\"update_firmware\"",
    "\"graph_sensor\"",
    "\"download\"",
    "\"delete\"",
    "\"print\"",
    "\"save_param_zone\"",
    "\"unlock_para\"",
};

// 215 stands at index 8 and again at index 10, so a search by value stops at the first.
const std::array<std::uint16_t, 22> CmdKeyIds = {104, 105, 106, 202, 203, 206, 207, 208, 215, 230, 215,
                                                 241, 248, 300, 301, 310, 312, 315, 400, 401, 402, 405};

const std::array<std::uint16_t, 5> ConstKeyIKeys = {113, 301, 304, 312, 438};

// Indexes do not carry over from CmdKeyNames: the sensor calibration at index 4 shifts the do
// names after it, so "factory_default" is 4 there and 5 here.
const std::array<std::string_view, 18> ConstKeyINames = {
    "\r\n",
    "\x1b\x1c& V1 ",
    "getkey",
    "setkey",
    "\"calibrate_sensor\"",
    "\"factory_default\"",
    "\"reset_printer\"",
    "\"print_test_page\"",
    "\"configguration_page\"",
    "\"tph_test_page\"",
    "\"dump_text\"",
    "\"dfu\"",
    "\"update_firmware\"",
    "\"graph_sensor\"",
    "\"download\"",
    "\"delete\"",
    "\"print\"",
    "\"save_param_zone\"",
};

// Do names alone, without the line end, prefix and verbs that begin the other two tables;
// "factory_default" is index 2 here.
const std::array<std::string_view, 26> ConstKeyDoNames = {
    "\"calibrate_sensor\"",
    "\"paper_learn\"",
    "\"factory_default\"",
    "\"reset_printer\"",
    "\"print_test_page\"",
    "\"configguration_page\"",
    "\"tph_test_page\"",
    "\"dump_text\"",
    "\"dfu\"",
    "\"update_firmware\"",
    "\"graph_sensor\"",
    "\"download\"",
    "\"delete\"",
    "\"print\"",
    "\"font_download_quick\"",
    "\"wifi_default\"",
    "\"wifi_read_params\"",
    "\"wifi_update_params\"",
    "\"wifi_scan\"",
    "\"reset_wifi\"",
    "\"bt_para_reset\"",
    "\"rfid_print\"",
    "\"rfid_calibrate\"",
    "\"enter_ota\"",
    "\"save_param_zone\"",
    "\"unlock_para\"",
};

namespace {

constexpr int kNumberWaitMs = 50;
constexpr int kTextKindWaitMs = 60;
constexpr int kStrReadSize = 128;
constexpr int kStrExReadSize = 256;

// A setkey frame; an empty one is a value longer than its length byte states.
int SendSetKey(const BArr& frame) {
    // The string is built from the iterator range, so zero bytes inside the frame are kept.
    return frame.empty() ? -1 : SendFrame(std::string(frame.begin(), frame.end()));
}

int SetKey(std::uint8_t zone, std::uint16_t key, const BArr& value) {
    return SendSetKey(BuildSetKeyFrame(zone, key, value));
}

// The request holds n in a single byte, hence the range check before the cast. A refused n sends
// nothing and leaves gLastSdkResult as it was.
int SendGetKey(std::uint8_t zone, std::uint16_t key, int n) {
    if (n < 0 || n > kMaxKeyValueLength)
        return -1;
    const int code = SendRequest(BuildGetKeyFrame(zone, key, static_cast<std::uint8_t>(n)));
    gLastSdkResult = code;
    return code;
}

// The answer is read whatever the send returned, and the read's code then replaces the send's in
// gLastSdkResult. The bytes 34 12 give 0x1234; a short answer of 34 gives 0x34 with result 1.
// Without bytes, value stays as it was; with bytes and a read error it is set although the result
// is -1.
int GetKeyNumber(std::uint8_t zone, std::uint16_t key, int width, std::uint32_t& value) {
    SendGetKey(zone, key, width);
    const PortRead read = DispatchAnswer(width, kNumberWaitMs, {width});
    gLastSdkResult = read.code;
    if (!read.bytes.empty())
        value = ReadLittleEndian(read.bytes.data(), static_cast<int>(read.bytes.size()));
    return read.code != 0 ? -1 : static_cast<int>(read.bytes.size());
}

// Runs body between an optional open and close; a failed open closes too
// (the printer object goes with it) and skips the body.
template <typename Body> bool WithOptionalOpen(bool openClose, Body body) {
    if (openClose && !KeyOpenPort()) {
        KeyClosePort();
        return false;
    }
    body();
    if (openClose)
        KeyClosePort();
    return true;
}

} // namespace

// The key layer opens the port exactly as the text-command layer does.
bool KeyOpenPort() {
    return CmdOpenPort();
}

int KeyClosePort() {
    // The port is closed while the printer object still exists; the code of this close is dropped.
    PrtPortClose();
    return PrtPrinterDestroy();
}

int KeyOpenDoClose(const std::string& name) {
    const std::string frame = BuildV1Do(name);
    if (frame.empty())
        return RefuseFrame();
    if (!KeyOpenPort())
        return -1;
    // Kept before the close, so that the close's own code cannot replace it.
    const int result = SendFrame(frame);
    KeyClosePort();
    return result;
}

int KeyDoCmd(int kind, bool& sent, bool openClose, const std::string& name) {
    sent = false;
    // Another kind also answers 0, so sent is what tells a skipped call from a written one.
    if (kind != kKeyCallDo)
        return 0;
    const std::string frame = BuildV1Do(name);
    if (frame.empty())
        return RefuseFrame();
    // Remains the result when the open fails and the body is skipped.
    int result = -1;
    WithOptionalOpen(openClose, [&] {
        result = SendFrame(frame);
        sent = result == 0;
    });
    return result;
}

void KeyClearInput(int kind, bool& done, bool openClose) {
    done = false;
    if (kind != kKeyCallDo)
        return;
    WithOptionalOpen(openClose, [&] {
        DrainPendingInput(DispatchTimedRead());
        // Set even when there was nothing to discard.
        done = true;
    });
}

int KeySetByte(std::uint8_t zone, std::uint16_t key, std::uint8_t value) {
    return SetKey(zone, key, KeyValueByte(value));
}

int KeySetWord(std::uint8_t zone, std::uint16_t key, std::uint16_t value) {
    return SetKey(zone, key, KeyValueWord(value));
}

int KeySetDWord(std::uint8_t zone, std::uint16_t key, std::uint32_t value) {
    return SetKey(zone, key, KeyValueDWord(value));
}

int KeySetStr(std::uint8_t zone, std::uint16_t key, const std::string& text, bool lower, int n) {
    // Lower-casing comes before the fit to n: it decodes the text, and a cut made first could
    // split a multi-byte character.
    return SetKey(zone, key, KeyValueText(lower ? AnsiLower(text) : text, n));
}

int KeySetStrByKind(int kind, bool& sent, int, std::uint8_t zone, std::uint16_t key, const std::string& text,
                    bool lower, int n) {
    sent = false;
    if (kind != kKeyCallText)
        return 0;
    const int result = KeySetStr(zone, key, text, lower, n);
    sent = result == 0;
    return result;
}

int KeyGetByte(std::uint8_t zone, std::uint16_t key, std::uint8_t& value) {
    SendGetKey(zone, key, 1);
    const PortRead read = DispatchAnswer(1, kNumberWaitMs, {1});
    gLastSdkResult = read.code;
    if (!read.bytes.empty())
        value = read.bytes[0];
    // A read error does not become -1 here; it shows in gLastSdkResult, and a byte that came with
    // it still counts.
    return static_cast<int>(read.bytes.size());
}

int KeyGetWord(std::uint8_t zone, std::uint16_t key, std::uint16_t& value) {
    // Starts from the caller's value, so that an answer without bytes leaves it unchanged.
    std::uint32_t number = value;
    const int result = GetKeyNumber(zone, key, 2, number);
    value = static_cast<std::uint16_t>(number);
    return result;
}

int KeyGetDWord(std::uint8_t zone, std::uint16_t key, std::uint32_t& value, int) {
    return GetKeyNumber(zone, key, 4, value);
}

void KeyGetStr(std::uint8_t zone, std::uint16_t key, int n, QString& text) {
    CmdGetKeyText(zone, key, n, text);
}

void KeyGetStrByKind(int kind, bool& got, int, std::uint8_t zone, std::uint16_t key, int n, QString& text) {
    // Cleared ahead of the checks, so a refused call does not leave an earlier text behind.
    text.clear();
    got = false;
    if (kind != kKeyCallText || n < 0 || n > kMaxKeyValueLength)
        return;
    SendGetKey(zone, key, n);
    const PortRead read = DispatchAnswer(kStrReadSize, kTextKindWaitMs, {n});
    gLastSdkResult = read.code;
    text = ReplyText(read.bytes);
    // After a read error the text survives if exactly n bytes came, since the value is then
    // complete; got stays false even so.
    if (read.code != 0 && static_cast<int>(read.bytes.size()) != n)
        text.clear();
    got = read.code == 0 && !read.bytes.empty();
}

void KeyGetStrEx(std::uint8_t zone, std::uint16_t key, int n, bool send, bool read, int waitMs,
                 int expectedLength, KeyGetStrExResult& result) {
    result = {};
    if (send) {
        result.writeCode = SendGetKey(zone, key, n);
        // Holds the write's code until a read overwrites it, so after both steps a failed write
        // shows in writeCode alone.
        result.writeReadCode = result.writeCode;
    }
    if (!read)
        return;
    const PortRead answer = DispatchAnswer(kStrExReadSize, waitMs > 0 ? waitMs : kNumberWaitMs, {n});
    result.readCode = answer.code;
    result.writeReadCode = answer.code;
    const int count = static_cast<int>(answer.bytes.size());
    if (count > 0) {
        // With 10 bytes received and 6 expected, the text comes from the first 6 while countRead
        // is 10; with 12 expected, all 10 are used. A negative expectation counts as 0.
        result.text = ReplyText(answer.bytes.data(), std::clamp(expectedLength, 0, count));
        result.countRead = count;
        result.textCopy = result.text;
    }
    // A short answer with a read error empties text, while textCopy and countRead still show what
    // arrived.
    if (answer.code != 0 && count < expectedLength)
        result.text.clear();
}

bool KeyReadSetAck(int kind, bool& done, bool openClose, std::uint16_t key, int, int& status) {
    done = false;
    if (kind != kKeyCallDo)
        return false;
    bool accepted = false;
    // If the open fails, the result stays false and status is not written.
    WithOptionalOpen(openClose, [&] {
        accepted = ReadSetKeyAck(DispatchTimedRead(), key, KeyAck::AfterFrame).accepted(status);
    });
    return accepted;
}

bool KeyReadAckByte(int kind, bool& done, bool openClose, std::uint8_t& value) {
    done = false;
    if (kind != kKeyCallDo)
        return false;
    WithOptionalOpen(openClose, [&] {
        const BArr ack = ReadAckBytes(DispatchTimedRead(), kSaveAckSize);
        // The acknowledgement must be complete although just its first byte is handed out; a short
        // one leaves value untouched.
        if (ack.size() == static_cast<std::size_t>(kSaveAckSize)) {
            value = ack[0];
            done = true;
        }
    });
    return done;
}

void KeyCopyText(const std::string& text, BArr& bytes) {
    // Zeroed first so that nothing of a longer earlier text remains. The array keeps its size:
    // "ABCDE" into 3 bytes gives "ABC" with no zero after it.
    std::fill(bytes.begin(), bytes.end(), 0);
    std::copy_n(text.begin(), std::min(text.size(), bytes.size()), bytes.begin());
}
