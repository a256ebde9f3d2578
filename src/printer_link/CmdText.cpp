/*
 * Turns command names and values into frames, sends them through the port dispatch and turns the
 * bytes that come back into text, a buffer or a count. A typical call builds a frame, hands it to
 * SendFrame or SendRequest and then reads with DispatchAnswer, directly or through one of the read
 * loops at the top. Apart from the few routines that open the port themselves, the port must be
 * open before a call. The routines share gLastSdkResult, which some fill with the write's code and
 * others with the read's, and gPortOpened, which belongs to the once-opened pair alone.
 */
#include "CmdText.h"

#include "AnsiText.h"
#include "CodePage.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PortFailureText.h"
#include "PortIo.h"
#include "PortResult.h"
#include "PrinterCmd.h"
#include "PrinterLib.h"
#include "SystemLocale.h"

namespace {

constexpr int kGetValWaitMs = 50;
constexpr int kGetValReadSize = 512;
constexpr int kSetValAckPauseMs = 30;
constexpr int kSetValReadWaitMs = 100;
constexpr int kKeyTextReads = 5;
constexpr int kKeyTextReadSize = 128;
// Bounds ReadStream on both sides: a silent printer costs 15 reads of 20 ms, about 300 ms, and
// with 1024-byte reads at most 15360 bytes are collected.
constexpr int kStreamRounds = 15;
constexpr int kStreamFirstWaitMs = 20;
constexpr int kStreamNextWaitMs = 1;
constexpr int kTraceReadSize = 256;
constexpr int kDispatchGetValReadSize = 128;

// Sends the getval frame for a non-empty name.
void SendGetVal(const std::string& name) {
    if (!name.empty())
        SendFrame(BuildV1GetVal(name));
}

// The answer to a getval: up to 512 bytes, the read's code in gLastSdkResult;
// nothing when no byte came.
std::optional<QString> ReadGetValReply(int waitMs) {
    const PortRead read = DispatchAnswer(kGetValReadSize, waitMs);
    gLastSdkResult = read.code;
    if (read.bytes.empty())
        return std::nullopt;
    return ReplyText(read.bytes);
}

// Up to `rounds` reads until an answer comes: the first waits firstWaitMs for
// it, each later one waitMs (the routine's pause after a read that brought
// nothing).
BArr ReadFirstAnswer(int rounds, int size, int firstWaitMs, int waitMs, AnswerEnd end = {}) {
    // The read's code is not looked at, so a failed read counts as one more silent round. With 6
    // rounds, a first wait of 0 and later waits of 50 ms, silence costs about 250 ms.
    for (int round = 0; round < rounds; ++round) {
        PortRead read = DispatchAnswer(size, round == 0 ? firstWaitMs : waitMs, end);
        if (!read.bytes.empty())
            return std::move(read.bytes);
    }
    return {};
}

// Reads until the answer stops: up to 20 ms for each read until bytes came,
// 1 ms after; the first empty read after data ends it.
BArr ReadStream(int size) {
    BArr all;
    for (int round = 0; round < kStreamRounds; ++round) {
        const PortRead read = DispatchAnswer(size, all.empty() ? kStreamFirstWaitMs : kStreamNextWaitMs);
        // An empty read before the first byte only uses up a round, because the printer may still
        // be working on its answer.
        if (read.bytes.empty() && !all.empty())
            break;
        all.insert(all.end(), read.bytes.begin(), read.bytes.end());
    }
    return all;
}

void WriteLine(const std::string& line) {
    if (!line.empty())
        SendFrame(line + kCrLf);
}

int GetKeyByte(std::uint8_t zone, std::uint16_t key, std::uint8_t& value, bool record) {
    // The read below follows even when this write failed, and the result depends on the read
    // alone. With record set, the write's code is soon replaced by the read's.
    const int writeCode = SendRequest(BuildGetKeyFrame(zone, key, 1));
    if (record)
        gLastSdkResult = writeCode;
    const PortRead read = DispatchAnswer(1, kGetValWaitMs, {1});
    if (record)
        gLastSdkResult = read.code;
    // value keeps its old content when no byte came; the result is then 0, or -1 if the read
    // failed, so test for 1 before using it.
    if (!read.bytes.empty())
        value = read.bytes[0];
    return read.code != 0 ? -1 : static_cast<int>(read.bytes.size());
}

int GetValIntoBuffer(const std::string& name, std::uint8_t* buffer, int size, int waitMs,
                     bool failOnReadError) {
    // buffer must have room for size bytes, the most the read is asked for. The write's result
    // does not stop the read.
    SendFrame(BuildV1GetVal(name));
    const PortRead read = DispatchAnswer(size, waitMs);
    // Only the checking reader records the read's code; the raw one leaves the
    // write's code for its caller.
    if (failOnReadError) {
        gLastSdkResult = read.code;
        if (read.code != 0)
            return -1;
    }
    // Without failOnReadError a failed read that brought nothing gives 0, the same as a silent
    // printer.
    std::copy(read.bytes.begin(), read.bytes.end(), buffer);
    return static_cast<int>(read.bytes.size());
}

int SetValAndReadReply(const std::string& name, const std::string& value, bool lower, QString* reply) {
    const int result = SendFrame(CmdBuildSetValEx(name, value, lower));
    // Only a refused frame leaves early, with *reply untouched. After a failed write the reply is
    // still read, and the write's code is still what the caller gets.
    if (result == platform::kPortBadArgument)
        return result;
    // The reply is read as a getval without a name reads it, after the pause
    // the printer needs to take the value.
    const QString text = ReadGetValReply(kSetValAckPauseMs + kGetValWaitMs).value_or(QString());
    // Silence and an empty answer both arrive here as an empty text. By now gLastSdkResult holds
    // the read's code, while result is still the write's.
    if (reply)
        *reply = text;
    return result;
}

} // namespace

void ShowOpenPortError(int code) {
    ShowPortFailure(PortStep::Open, code);
}

bool CmdOpenPort() {
    const int code = PrtPortOpen(gPortName);
    gLastSdkResult = code;
    if (code == 0 || code == 5)
        return true;
    ShowOpenPortError(code);
    return false;
}

void CmdClosePrinter() {
    // The port is closed while the printer object still exists. gPortOpened is not changed, so
    // this is the partner of CmdOpenPort; a port from CmdOpenPortOnce is closed with
    // CmdClosePortOnce.
    PrtPortClose();
    PrtPrinterDestroy();
}

bool CmdOpenPortOnce() {
    // Opens are not counted: a repeated call succeeds without touching the port or gLastSdkResult,
    // and a single CmdClosePortOnce closes it however many calls came before.
    if (gPortOpened != 0)
        return true;
    const int code = PrtPortOpen(gPortName);
    gLastSdkResult = code;
    if (code == 0) {
        gPortOpened = -1;
        return true;
    }
    ShowOpenPortError(code);
    return false;
}

void CmdClosePortOnce() {
    if (gPortOpened == 0)
        return;
    PrtPortClose();
    gPortOpened = 0;
}

int CmdDo(const std::string& name) {
    return SendFrame(BuildV1Do(name));
}
int CmdDo1(const std::string& name) {
    return CmdDo(name);
}
int CmdDo3(const std::string& name) {
    return CmdDo(name);
}
int CmdDo2(const std::string& name, int, int) {
    return CmdDo(name);
}

int CmdDoOpenClose(const std::string& name, bool openClose) {
    const std::string frame = BuildV1Do(name);
    // The frame is built and tested ahead of the open, so a name that yields no frame never causes
    // a port error box.
    if (frame.empty())
        return RefuseFrame();
    if (openClose && !CmdOpenPort())
        return -1;
    const int result = SendFrame(frame);
    // Runs after a failed write too, so a port opened here does not stay open. The result was
    // taken before, and closing cannot change it.
    if (openClose)
        CmdClosePrinter();
    return result;
}

int CmdDoWithArgs(const std::string& name, const std::string& first, const std::string& second, int) {
    return SendFrame(BuildV1DoWithArgs(name, first, second));
}

int CmdSetVal(const std::string& name, const std::string& value) {
    return SendFrame(CmdBuildSetValEx(name, value, false));
}

int CmdSetValLower(const std::string& name, const std::string& value) {
    return SendFrame(CmdBuildSetValEx(name, value, true));
}

int CmdSetValLowerAck(const std::string& name, int, const std::string& value, QString* reply) {
    return SetValAndReadReply(name, value, true, reply);
}

int CmdSetValAck(const std::string& name, int, const std::string& value, int, QString* reply) {
    return SetValAndReadReply(name, value, false, reply);
}

int CmdSetValRead(const std::string& name, const std::string& value, std::uint8_t* buffer, int size) {
    // Any non-zero code, refused or failed, ends the call before the read and leaves buffer as it
    // was. This is stricter than SetValAndReadReply, which still reads after a failed write.
    if (const int sent = SendFrame(CmdBuildSetValEx(name, value, false)); sent != 0)
        return sent;
    const PortRead read = DispatchAnswer(size, kSetValReadWaitMs);
    gLastSdkResult = read.code;
    // A failed read shows only in gLastSdkResult; the result is still the number of bytes, 0 when
    // none came.
    std::copy(read.bytes.begin(), read.bytes.end(), buffer);
    return static_cast<int>(read.bytes.size());
}

void CmdGetVal(const std::string& name, QString& text) {
    text = CmdGetValReply(name).value_or(QString());
}

void CmdGetValEOF(const std::string& name, int waitMs, QString& text) {
    text = CmdGetValEOFReply(name, waitMs).value_or(QString());
}

std::optional<QString> CmdGetValReply(const std::string& name) {
    SendGetVal(name);
    return ReadGetValReply(kGetValWaitMs);
}

std::optional<QString> CmdGetValEOFReply(const std::string& name, int waitMs) {
    SendGetVal(name);
    const PortRead read = DispatchAnswer(kGetValReadSize, waitMs);
    // Bytes that came along with an error code are dropped here, whereas ReadGetValReply accepts
    // them. The read's code is not stored in gLastSdkResult either.
    if (read.code != 0 || read.bytes.empty())
        return std::nullopt;
    return ReplyText(read.bytes);
}

void CmdGetValText(const std::string& name, int waitMs, QString& text) {
    text = CmdGetValTextReply(name, waitMs).text;
}

GetValText CmdGetValTextReply(const std::string& name, int waitMs) {
    SendGetVal(name);
    GetValText reply;
    for (int round = 0; round < 3; ++round) {
        // The reads after the first follow at once: they take what has come.
        const PortRead read = DispatchAnswer(kGetValReadSize, round == 0 ? waitMs : 0, {0, true});
        reply.came = reply.came || !read.bytes.empty();
        for (std::uint8_t byte : read.bytes) {
            // The zero byte may come in any of the three reads, and what follows it is dropped:
            // AB, then C, zero, D gives ABC with ended true.
            if (byte == 0) {
                reply.ended = true;
                return reply;
            }
            reply.text.append(QChar(byte));
        }
        // Only the third read decides: nothing in it discards what came before.
        if (round == 2 && read.bytes.empty())
            reply.text.clear();
    }
    // Reached only without a zero byte. AB, nothing, CD gives ABCD, but AB, CD, nothing gives an
    // empty text with came true, so came and ended say more than the text does.
    return reply;
}

void CmdGetValTextRetry(const std::string& name, int waitMs, QString& text) {
    SendGetVal(name);
    text = ReplyText(ReadFirstAnswer(6, kGetValReadSize, 0, waitMs));
}

int CmdGetValRaw(const std::string& name, std::uint8_t* buffer, int size, int waitMs) {
    return GetValIntoBuffer(name, buffer, size, waitMs, false);
}

int CmdGetValBytes(const std::string& name, std::uint8_t* buffer, int size) {
    return GetValIntoBuffer(name, buffer, size, kGetValWaitMs, true);
}

int CmdGetValBytes2(const std::string& name, std::uint8_t* buffer, int size) {
    return CmdGetValBytes(name, buffer, size);
}

void CmdGetValTrace(const std::string& name, int& count, QString& text) {
    const std::string frame = BuildV1GetVal(name);
    // A failed reopen has already shown its error box inside CmdOpenPort. The read below is still
    // made, and count is then whatever it brings.
    if (SendFrame(frame) != 0 && CmdOpenPort())
        SendFrame(frame);
    const PortRead read = DispatchAnswer(kTraceReadSize, kPortWait);
    count = static_cast<int>(read.bytes.size());
    text = ReplyText(read.bytes);
}

int CmdGetKeyByte(std::uint8_t zone, std::uint16_t key, std::uint8_t& value) {
    return GetKeyByte(zone, key, value, true);
}

int CmdGetKeyByteQuiet(std::uint8_t zone, std::uint16_t key, std::uint8_t& value) {
    return GetKeyByte(zone, key, value, false);
}

void CmdGetKeyText(std::uint8_t zone, std::uint16_t key, int n, QString& text) {
    text.clear();
    // n is checked before it is narrowed to the single byte the frame takes; outside the range
    // nothing is sent and text stays empty.
    if (n < 0 || n > kMaxKeyValueLength)
        return;
    gLastSdkResult = SendRequest(BuildGetKeyFrame(zone, key, static_cast<std::uint8_t>(n)));
    // The rule has no pause of its own: each read waits the port's usual time.
    text = ReplyText(ReadFirstAnswer(kKeyTextReads, kKeyTextReadSize, kPortWait, kPortWait, {n}));
}

int CmdSetKey(int kind, bool& sent, std::uint8_t zone, std::uint16_t key, const std::string& text, bool lower,
              int n) {
    sent = false;
    // A wrong kind answers 0, the same as a successful write, so sent is what tells the two apart.
    if (kind != 4)
        return 0;
    // Lower-casing comes before the fit to n bytes, so the cut and the zero fill apply to the text
    // that is really sent.
    const BArr frame = BuildSetKeyFrame(zone, key, KeyValueText(lower ? AnsiLower(text) : text, n));
    if (frame.empty())
        return -1;
    const int result = SendFrame(std::string(frame.begin(), frame.end()));
    sent = result == 0;
    return result;
}

void CmdClearInput() {
    DrainPendingInput(DispatchTimedRead());
}

void CmdSendBytesReadText(const BArr& bytes, int waitMs, QString& text) {
    // Keeps the write's code; the read loop does not record its own, so a failed read shows only
    // as an empty text.
    gLastSdkResult = SendRequest(bytes);
    text = ReplyText(ReadFirstAnswer(4, kGetValReadSize, 0, waitMs));
}

void CmdSendLineReadText(const std::string& line, int waitMs, QString& text) {
    // The line goes out as given, without the V1 builders. An empty line sends nothing, but the
    // reads still follow, up to four waits of waitMs.
    WriteLine(line);
    text = ReplyText(ReadFirstAnswer(4, 2048, waitMs, waitMs));
}

void CmdSendLineReadAnsi(const std::string& line, int, QString& text) {
    WriteLine(line);
    // Decoded as a whole, so a character split across two reads stays whole.
    const BArr bytes = ReadStream(1024);
    text = platform::DecodeCodePage(QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                    platform::SystemAnsiCodePage());
}

void CmdSendLineReadShort(const std::string& line, QString& text) {
    WriteLine(line);
    text = ReplyText(ReadStream(128));
}

int CmdReadDataEOF(std::uint8_t* buffer, int zero1, int capacity, int zero2, std::uint8_t endByte,
                   int& count) {
    std::int32_t got = 0;
    const int code = PrtReadDataEOF(buffer, zero1, capacity, static_cast<std::uint8_t>(zero2), endByte, got);
    // Set whatever the code is, so after a failure count holds what the read reported, or 0 if it
    // reported nothing.
    count = got;
    return code;
}

void CmdNop() {}

std::string CmdBuildSetVal(const std::string& name, const std::string& value) {
    return BuildV1SetVal(name, value);
}

std::string CmdBuildSetValEx(const std::string& name, const std::string& value, bool lower) {
    // Only the value is lower-cased; the name keeps its case.
    return BuildV1SetVal(name, lower ? AnsiLower(value) : value);
}

QString CmdBuildDo(const std::string& name) {
    const std::string frame = BuildV1Do(name);
    // Maps each byte to the character of the same code, so a name with bytes above 127 looks
    // different here than when decoded with the ANSI code page.
    return QString::fromLatin1(frame.data(), static_cast<qsizetype>(frame.size()));
}

std::string CmdTextCLS() {
    return "CLS" + kCrLf;
}
std::string CmdTextPRINT() {
    return "PRINT" + kCrLf;
}

void PrtGetVal(const std::string& name, int& count, QString& text) {
    text.clear();
    const std::string frame = BuildV1GetVal(name);
    if (SendRequest(frame) != 0 && CmdOpenPort())
        SendRequest(frame);
    const PortRead read = DispatchAnswer(kDispatchGetValReadSize, kGetValWaitMs);
    count = static_cast<int>(read.bytes.size());
    // count is already set at this point, so after a failed read it can be above 0 while text is
    // empty.
    if (read.code == 0)
        text = ReplyText(read.bytes);
}
