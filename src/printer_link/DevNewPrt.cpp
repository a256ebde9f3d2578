/*
 * Talks to the printer through one exchangeable device object: opens and closes its port, reads
 * and writes numbered keys, asks for named values and sends reset, save and self-test commands.
 * Requests go out through Write, which discards leftover input first, and replies come back
 * through Answer or the acknowledgement readers, all built on TimedRead. SetPrtLanguage or SetPrt
 * must supply Prt before OpenPort can succeed. The getkey and setkey calls leave opening the port
 * to their caller, while the do, reset and self-test commands can open and close it themselves.
 */
#include "DevNewPrt.h"

#include "AnsiText.h"
#include "AnswerRead.h"
#include "Clock.h"
#include "ConstLang.h"
#include "ConstVar.h"
#include "DeveloperMode.h"
#include "FormHelpers.h"
#include "Global.h"
#include "GlobalVar.h"
#include "MessageBoxes.h"
#include "NumberedKeys.h"
#include "PortFailureText.h"
#include "PortResult.h"
#include "PrinterCmd.h"
#include "ProgramState.h"

#include <cstring>

bool KeyPacketTraceOn = false;
// The three trace texts describe the latest GetKeyByte or SetKeyByte exchange; the other key calls
// leave them as they are.
QString KeyPacketTraceFrame;
QString KeyPacketTraceKey;
QString KeyPacketTraceValue;
DeviceFeatureHooks gDeviceFeatureHooks;

namespace {

constexpr int kNoPrinter = platform::kPortNoPrinter;
constexpr int kBadArgument = platform::kPortBadArgument;
constexpr int kGetValFirstWaitMs = 100;
constexpr int kGetValPollMs = 10;
constexpr int kGetValPollLimitMs = 2000;
constexpr int kGetValPollLimitDebugMs = 6000;
constexpr int kGetValReadSize = 512;
constexpr int kKeyStringReadSize = 256;
constexpr int kNumberWaitMs = 50;
constexpr int kUtf8WaitMs = 100;
constexpr int kMachineCodeWaitMs = 50;

QString SpacedHex(const BArr& bytes) {
    const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // Each byte gets a blank before it, the first one included: 1B 0A becomes " 1B 0A". No bytes
    // give an empty text without the blank.
    return bytes.empty() ? QString() : " " + QString::fromLatin1(raw.toHex(' ').toUpper());
}

void LogBreakDown(const char* what, const char* stamp) {
    // Without gGlobalVar there is no log and the message is dropped; without gConstLang only the
    // leading word is left out.
    if (gGlobalVar)
        gGlobalVar->Log((gConstLang ? gConstLang->Lang_Word_BreakDown : QString()) + " " +
                        QString::fromUtf8(what) + " (ERRNO:" + stamp + ")");
}

// Runs a text or byte-block setkey; an exception is logged and counts as failure.
template <typename Send> bool Guarded(const char* stamp, Send send) {
    // Only std::exception and the types derived from it are caught; anything else passes on to the
    // caller.
    try {
        return send();
    } catch (const std::exception& error) {
        LogBreakDown(error.what(), stamp);
        return false;
    }
}

constexpr const char* kTextStamp = "20190929_135801";
constexpr const char* kBytesStamp = "20190929_142401";

// A caller's wait of 0 or less leaves the read the port's usual wait for the
// printer to answer at all.
int CallerWait(int waitMs) {
    return waitMs > 0 ? waitMs : kPortWait;
}

QString Hex2(std::uint8_t byte) {
    return QStringLiteral("%1").arg(byte, 2, 16, QChar('0')).toUpper();
}

} // namespace

TDevNewPrt::TDevNewPrt() = default;
TDevNewPrt::~TDevNewPrt() = default;

// Answers -1 for open and 0 for closed, so callers compare with 0. The flag alone is not enough:
// the handle must still exist and be the one noted when the port was opened.
int TDevNewPrt::IsOpen() const {
    // A close elsewhere may have destroyed or replaced the printer object.
    return openFlag_ && Prt && Prt->PrinterHandle() && Prt->PrinterHandle() == openedHandle_ ? -1 : 0;
}

// Uses the numbers of TDevBasePrt::LanguageCode: 0 is ESC/POS and 3 is CPCL. Every other value,
// not only 1, gets the TSPL class.
void TDevNewPrt::SetPrtLanguage(int language) {
    std::unique_ptr<TDevBasePrt> prt;
    if (language == 0)
        prt = std::make_unique<TDevBaseEscPrt>();
    else if (language == 3)
        prt = std::make_unique<TDevBaseCpclPrt>();
    else
        prt = std::make_unique<TDevBaseTsplTscPrt>();
    SetPrt(std::move(prt));
}

void TDevNewPrt::SetPrt(std::unique_ptr<TDevBasePrt> prt) {
    Prt = std::move(prt);
    // The new object has not been opened by this class, so the next OpenPort must really open it.
    // The former object goes without a PortClose from here; a caller who wants its port closed
    // calls ClosePort first.
    openFlag_ = false;
}

// The result is the place in the list plus one, so "USB" gives 1 and "NET" gives 4. The comparison
// is case-sensitive, and an unknown kind gives 0.
int TDevNewPrt::GetPortType(const QString& portKind) {
    static const QString kinds[] = {"USB", "COM", "LPT", "NET"};
    for (int i = 0; i < 4; ++i)
        if (portKind == kinds[i])
            return i + 1;
    return 0;
}

bool TDevNewPrt::OpenPort(bool showError, QString& errorText) {
    errorText.clear();
    // An open port is kept as it is, so LastOpenResult still holds the code of the earlier
    // attempt.
    if (IsOpen() != 0)
        return true;
    LastOpenResult = Prt ? Prt->PortOpen(PortSetting) : kNoPrinter;
    if (LastOpenResult == 0) {
        openFlag_ = true;
        // Read after PortOpen because opening may create the printer object. IsOpen later compares
        // against this value.
        openedHandle_ = Prt->PrinterHandle();
        return true;
    }
    openFlag_ = false;
    // The text is filled whether or not a box is shown, so a caller passing showError false can
    // report the failure itself.
    errorText = PortFailureText(PortStep::Open, LastOpenResult, PortSetting);
    if (showError)
        ShowErrorBox(errorText);
    return false;
}

bool TDevNewPrt::OpenPortShowError() {
    QString errorText;
    return OpenPort(true, errorText);
}

void TDevNewPrt::ClosePort() {
    // Tests the flag and not IsOpen, so the device object is still told to close when its printer
    // object has been replaced since the opening.
    if (!openFlag_)
        return;
    if (Prt)
        Prt->PortClose();
    openFlag_ = false;
}

void TDevNewPrt::DrainInput() {
    if (Prt)
        DrainPendingInput(TimedRead());
}

// ---- raw port calls ------------------------------------------------------------

TimedReadFn TDevNewPrt::TimedRead() {
    // The returned function holds this object's address and looks at Prt on every call. It follows
    // a change of device object, but must not outlive the TDevNewPrt it came from.
    return [this](std::uint8_t* buffer, int size, int waitMs, int& count) {
        count = 0;
        return Prt ? Prt->ReadDataWithin(buffer, size, waitMs, count) : kNoPrinter;
    };
}

// Every frame goes out after what is left unread of earlier answers, so
// that no request takes such a tail as its own answer.
int TDevNewPrt::Write(const BArr& bytes) {
    if (!Prt)
        return kNoPrinter;
    // Must come before the write: discarding afterwards could throw away the start of the answer
    // to this very frame.
    DiscardArrived(TimedRead());
    // LastWriteResult keeps the library's own code, which most callers reduce to 0, -1 or false.
    // Without a device object it stays at its earlier value.
    LastWriteResult = Prt->WriteData(bytes.data(), static_cast<int>(bytes.size()));
    return LastWriteResult;
}

int TDevNewPrt::Write(const std::string& bytes) {
    return Write(BArr(bytes.begin(), bytes.end()));
}

PortRead TDevNewPrt::Answer(int capacity, int firstWaitMs, AnswerEnd end) {
    // A missing device object looks like a failed read with no bytes, so callers need no check of
    // their own.
    if (!Prt)
        return {kNoPrinter, {}};
    return ReadAnswer(TimedRead(), capacity, firstWaitMs, end);
}

// ---- getkey ----------------------------------------------------------------------

void TDevNewPrt::FillByteTrace(const BArr& frame, std::uint16_t key, const QString& value) {
    KeyPacketTraceFrame = SpacedHex(frame);
    // Bytes 16 and 17 are taken by index, so the frame must have at least 18 bytes.
    KeyPacketTraceKey =
        "IKey(FromPara):" + QString::number(key) + ",Hex(0~16~17):" + Hex2(frame[16]) + Hex2(frame[17]);
    KeyPacketTraceValue = value;
    // The texts are filled on every call; the box needs both the trace switch and debug mode.
    if (KeyPacketTraceOn && IsDebugMode())
        ShowMessage(gMSG_Title_Message,
                    "Test - CmdHexStr____x:" + KeyPacketTraceFrame + " ,," + KeyPacketTraceKey + " ,," +
                        KeyPacketTraceValue,
                    QMessageBox::Information);
}

// Returns -1 when the read fails, otherwise the number of bytes received, 0 or 1. A silent printer
// therefore gives 0, and value keeps what the caller put in, so only a result of 1 says that it
// was read.
int TDevNewPrt::GetKeyByte(std::uint8_t zone, std::uint16_t key, std::uint8_t& value, int waitMs) {
    KeyPacketTraceFrame.clear();
    KeyPacketTraceKey.clear();
    KeyPacketTraceValue.clear();
    const BArr frame = BuildGetKeyFrame(zone, key, 1);
    Write(frame);
    const PortRead read = Answer(1, CallerWait(waitMs), {1});
    QString traceValue;
    if (!read.bytes.empty()) {
        value = read.bytes[0];
        traceValue = "Value(FromDev):" + QString::number(value);
    }
    // Traced after the read, so that the text can include the value and an open message box does
    // not delay fetching the answer.
    FillByteTrace(frame, key, traceValue);
    return read.code != 0 ? -1 : static_cast<int>(read.bytes.size());
}

// Returns the number of bytes received, or -1 for a failed read unless ignoreError is set. A short
// answer is still converted: for width 2, the bytes 34 12 give 0x1234 and a result of 2, while 34
// alone gives 0x34 and a result of 1. Callers that need the whole number compare the result with
// width.
int TDevNewPrt::GetKeyNumber(std::uint8_t zone, std::uint16_t key, int width, std::uint32_t& value,
                             bool ignoreError) {
    Write(BuildGetKeyFrame(zone, key, static_cast<std::uint8_t>(width)));
    const PortRead read = Answer(width, kNumberWaitMs, {width});
    if (!read.bytes.empty())
        value = ReadLittleEndian(read.bytes.data(), static_cast<int>(read.bytes.size()));
    if (read.code != 0 && !ignoreError)
        return -1;
    return static_cast<int>(read.bytes.size());
}

int TDevNewPrt::GetKeyWord(std::uint8_t zone, std::uint16_t key, std::uint16_t& value) {
    // Seeded with the caller's value, because GetKeyNumber leaves it alone when no byte arrives;
    // the assignment below then gives the same value back.
    std::uint32_t number = value;
    const int result = GetKeyNumber(zone, key, 2, number, false);
    value = static_cast<std::uint16_t>(number);
    return result;
}

// Differs from GetKeyWord only when the read fails: the result is then the number of bytes that
// arrived, possibly 0, instead of -1.
int TDevNewPrt::GetKeyWordNoErr(std::uint8_t zone, std::uint16_t key, std::uint16_t& value) {
    std::uint32_t number = value;
    const int result = GetKeyNumber(zone, key, 2, number, true);
    value = static_cast<std::uint16_t>(number);
    return result;
}

int TDevNewPrt::GetKeyDWord(std::uint8_t zone, std::uint16_t key, std::uint32_t& value, int) {
    // The wait is GetKeyNumber's own 50 ms, whatever the caller gives as the last argument.
    return GetKeyNumber(zone, key, 4, value, false);
}

void TDevNewPrt::GetKeyBytes(std::uint8_t zone, std::uint16_t key, BArr& buffer, int n, int& status,
                             int waitMs) {
    // The range is tested before n is narrowed to a byte, where 257 would turn into 1. On this
    // path the caller's buffer is left unchanged.
    if (n < 0 || n > kMaxKeyValueLength ||
        Write(BuildGetKeyFrame(zone, key, static_cast<std::uint8_t>(n))) != 0) {
        status = -1;
        return;
    }
    const PortRead read = Answer(n, CallerWait(waitMs), {n});
    // Handed over even when the answer is short or the read failed, so buffer can hold fewer than
    // n bytes while status is -1.
    buffer = read.bytes;
    status = read.code == 0 && static_cast<int>(read.bytes.size()) == n ? 1 : -1;
}

// Returns 1 when bytes arrived, 0 when the printer stayed silent and -1 when the length is out of
// range or the write or read failed.
int TDevNewPrt::GetKeyStringBytes(std::uint8_t zone, std::uint16_t key, int n, int waitMs, BArr& bytes) {
    bytes.clear();
    if (n < 0 || n > kMaxKeyValueLength ||
        Write(BuildGetKeyFrame(zone, key, static_cast<std::uint8_t>(n))) != 0)
        return -1;
    const PortRead read = Answer(kKeyStringReadSize, CallerWait(waitMs), {n, true});
    bytes = read.bytes;
    // Bytes count more than the code: a read that failed after delivering something still answers
    // 1.
    if (!bytes.empty())
        return 1;
    return read.code != 0 ? -1 : 0;
}

void TDevNewPrt::GetKeyString(std::uint8_t zone, std::uint16_t key, int n, int& status, int waitMs,
                              QString& text) {
    BArr bytes;
    status = GetKeyStringBytes(zone, key, n, waitMs, bytes);
    // The text is replaced whatever the status is; after a failure it is made from an empty byte
    // array, so the caller's earlier text does not survive.
    text = ReplyTextToZero(bytes.data(), static_cast<int>(bytes.size()));
}

void TDevNewPrt::GetKeyStringUtf8(std::uint8_t zone, std::uint16_t key, int n, int& status, QString& text) {
    BArr bytes;
    // There is no wait parameter here as in GetKeyString; the first byte is given a fixed 100 ms.
    status = GetKeyStringBytes(zone, key, n, kUtf8WaitMs, bytes);
    text = ReplyTextUtf8ToZero(bytes.data(), static_cast<int>(bytes.size()));
}

// ---- setkey ----------------------------------------------------------------------

int TDevNewPrt::SetKeyByte(std::uint8_t zone, std::uint16_t key, std::uint8_t value) {
    KeyPacketTraceFrame.clear();
    KeyPacketTraceKey.clear();
    KeyPacketTraceValue.clear();
    const BArr frame = BuildSetKeyFrame(zone, key, KeyValueByte(value));
    const int code = Write(frame);
    FillByteTrace(frame, key, "Value(0~19)(ToDev):" + QString::number(value));
    // 0 says that the port took the frame, not that the printer accepted the value. SetKeyByteAck
    // is the call that also reads the printer's reply.
    return code == 0 ? 0 : -1;
}

int TDevNewPrt::SetKeyWord(std::uint8_t zone, std::uint16_t key, std::uint16_t value) {
    return Write(BuildSetKeyFrame(zone, key, KeyValueWord(value))) == 0 ? 0 : -1;
}

int TDevNewPrt::SetKeyDWord(std::uint8_t zone, std::uint16_t key, std::uint32_t value) {
    return Write(BuildSetKeyFrame(zone, key, KeyValueDWord(value))) == 0 ? 0 : -1;
}

bool TDevNewPrt::WriteWithInlineAck(std::uint16_t key, const BArr& frame) {
    // An empty frame is how an unusable value shows itself, so nothing is sent and no
    // acknowledgement is waited for.
    if (frame.empty() || Write(frame) != 0)
        return false;
    const KeyAckRead ack = ReadSetKeyAck(TimedRead(), key, KeyAck::WithFrame);
    // Both parts are needed: the read itself must succeed, and the decoded reply must say that the
    // key was accepted.
    return ack.code == 0 && ack.decoded.accepted;
}

bool TDevNewPrt::SetKeyByteAck(std::uint8_t zone, std::uint16_t key, std::uint8_t value) {
    return WriteWithInlineAck(key, BuildSetKeyFrame(zone, key, KeyValueByte(value)));
}

bool TDevNewPrt::SetKeyWordAck(std::uint8_t zone, std::uint16_t key, std::uint16_t value) {
    return WriteWithInlineAck(key, BuildSetKeyFrame(zone, key, KeyValueWord(value)));
}

bool TDevNewPrt::SetKeyDWordAck(std::uint8_t zone, std::uint16_t key, std::uint32_t value) {
    return WriteWithInlineAck(key, BuildSetKeyFrame(zone, key, KeyValueDWord(value)));
}

bool TDevNewPrt::SetKeyString(std::uint8_t zone, std::uint16_t key, const std::string& text, bool lower,
                              int n) {
    return Guarded(kTextStamp, [&] {
        // Built inside the guarded call, so that an exception from the conversion is logged and
        // turned into false as well as one from the write.
        const BArr frame = BuildSetKeyFrame(zone, key, KeyValueText(lower ? AnsiLower(text) : text, n));
        return !frame.empty() && Write(frame) == 0;
    });
}

bool TDevNewPrt::SetKeyStringUtf8(std::uint8_t zone, std::uint16_t key, const QString& text, bool lower,
                                  int n) {
    return Guarded(kTextStamp, [&] {
        const BArr frame =
            BuildSetKeyFrame(zone, key, KeyValueText((lower ? text.toLower() : text).toUtf8(), n));
        return !frame.empty() && Write(frame) == 0;
    });
}

bool TDevNewPrt::SetKeyStringAck(std::uint8_t zone, std::uint16_t key, const std::string& text, bool lower,
                                 int n) {
    return Guarded(kTextStamp, [&] {
        return WriteWithInlineAck(
            key, BuildSetKeyFrame(zone, key, KeyValueText(lower ? AnsiLower(text) : text, n)));
    });
}

bool TDevNewPrt::SetKeyBytes(std::uint8_t zone, std::uint16_t key, const BArr& bytes) {
    return Guarded(kBytesStamp, [&] {
        const BArr frame = BuildSetKeyFrame(zone, key, bytes);
        return !frame.empty() && Write(frame) == 0;
    });
}

bool TDevNewPrt::SetKeyBytesAck(std::uint8_t zone, std::uint16_t key, const BArr& bytes) {
    // Works like SetKeyBytes, but true also needs the printer's acknowledgement, so a silent
    // printer gives false here.
    return Guarded(kBytesStamp, [&] { return WriteWithInlineAck(key, BuildSetKeyFrame(zone, key, bytes)); });
}

// ---- acknowledgements --------------------------------------------------------------

bool TDevNewPrt::ReadKeyAck(std::uint16_t key, std::uint8_t, int& status) {
    // Without a device object status keeps the caller's value, so the return value has to be
    // looked at first.
    if (!Prt)
        return false;
    // Reads the acknowledgement of a frame that an earlier call has sent, whereas
    // WriteWithInlineAck sends and reads in one step. No other Write may come between, as it would
    // discard the waiting reply.
    return ReadSetKeyAck(TimedRead(), key, KeyAck::AfterFrame).accepted(status);
}

bool TDevNewPrt::ReadAckByte(std::uint8_t& value) {
    if (!Prt)
        return false;
    const BArr ack = ReadAckBytes(TimedRead(), kSaveAckSize);
    // A partial acknowledgement counts as none, and value is then left unchanged.
    if (ack.size() != static_cast<std::size_t>(kSaveAckSize))
        return false;
    value = ack[0];
    return true;
}

// ---- getval and do -----------------------------------------------------------------

void TDevNewPrt::GetVal(const std::string& name, QString& text) {
    text.clear();
    // An empty name sends no request; the call then only collects what the printer delivers within
    // the waiting time.
    if (!name.empty()) {
        const std::string frame = BuildV1GetVal(name);
        if (gGlobalVar && gGlobalVar->DiagOn) {
            QString list;
            const BArr bytes(frame.begin(), frame.end());
            gGlobalVar->BytesToDecList(bytes, 0, static_cast<int>(bytes.size()), list);
            gGlobalVar->Log(list);
        }
        Write(frame);
    }
    // The first read waits up to 100 ms. Only when it brings no bytes and no error does the loop
    // below go on in steps of 10 ms.
    PortRead read = Answer(kGetValReadSize, kGetValFirstWaitMs);
    auto& clock = platform::clock();
    // Cut to 32 bits like the later readings, since TickDiff works on 32-bit counts and copes with
    // a wrap between the two.
    const auto pollStart = static_cast<std::uint32_t>(clock.nowMs());
    const std::uint32_t limit = gDebugMode ? kGetValPollLimitDebugMs : kGetValPollLimitMs;
    // A read that fails (the port closed, the printer gone) answers at once:
    // polling on would only spin. Each poll waits its own time for a first
    // byte, so the number of polls bounds the wait too, whatever clock is in
    // force.
    const std::uint32_t maxPolls = limit / kGetValPollMs + 1;
    for (std::uint32_t polls = 0;
         read.bytes.empty() && read.code == 0 && polls < maxPolls &&
         DevHelper::TickDiff(pollStart, static_cast<std::uint32_t>(clock.nowMs())) <= limit;
         ++polls)
        read = Answer(kGetValReadSize, kGetValPollMs);
    // A failed read gives an empty text even if some bytes came with it, so a broken answer is not
    // shown as a value.
    text = read.code == 0 ? ReplyText(read.bytes) : QString();
}

int TDevNewPrt::SendDoCmd(const std::string& name) {
    const std::string frame = BuildDoFrame(name);
    // A name that yields no frame answers kBadArgument, which lets callers tell it from a failed
    // write, -1.
    if (frame.empty())
        return kBadArgument;
    return Write(frame) == 0 ? 0 : -1;
}

int TDevNewPrt::SendDoCmdEx(bool openClose, const std::string& name) {
    // Checked here as well as in SendDoCmd so that a bad name is refused before the port is opened
    // or an error box can appear.
    if (BuildDoFrame(name).empty())
        return kBadArgument;
    if (openClose && !OpenPortShowError())
        return -1;
    // Kept in a variable so that the port is closed after a failed command too, and the caller
    // still gets the command's own result.
    const int result = SendDoCmd(name);
    if (openClose)
        ClosePort();
    return result;
}

int TDevNewPrt::SendDoCmdW(const QString& name, bool openClose) {
    return SendDoCmdEx(openClose, AnsiFromText(name));
}

int TDevNewPrt::ResetPrinter(bool openClose) {
    // The quotes are part of the command name as it goes into the frame.
    return SendDoCmdEx(openClose, "\"reset_printer\"");
}
int TDevNewPrt::UnlockParams(bool openClose) {
    return SendDoCmdEx(openClose, "\"unlock_para\"");
}
int TDevNewPrt::SaveParamArea(bool openClose) {
    return SendDoCmdEx(openClose, "\"save_param_zone\"");
}

bool TDevNewPrt::SendFrameWithOpenClose(bool openClose, const std::string& frame, bool drainAfter) {
    if (openClose)
        OpenPortShowError();
    // The return value speaks of this write alone; the outcome of the opening, the draining and
    // the closing does not enter it.
    const bool written = Write(frame) == 0;
    // The answer is drained while the port is still open, because nothing can be read after
    // ClosePort. After a failed write no answer is expected.
    if (written && drainAfter)
        DrainInput();
    if (openClose)
        ClosePort();
    return written;
}

bool TDevNewPrt::ResetWifiV1(bool openClose) {
    // Sends the do command whatever the model or protocol; ResetWifi is the one that chooses
    // between the two forms.
    return SendFrameWithOpenClose(openClose, BuildDoFrame("\"reset_wifi\""), false);
}

bool TDevNewPrt::ResetWifi(bool openClose) {
    // Each hook may be unset, so it is tested before it is called. With no hook set the protocol
    // decides: CmdProtocol 1 gives the do frame, and 0 gives the utility job.
    const bool byDo = (gDeviceFeatureHooks.WifiResetByDo && gDeviceFeatureHooks.WifiResetByDo()) ||
                      (Prt && Prt->CmdProtocol == kConstVarValues.CmdProtocolEsc);
    const std::string frame = byDo ? BuildDoFrame("\"reset_wifi\"") : BuildUtilityJob(kUtilResetWifi);
    return SendFrameWithOpenClose(openClose, frame, false);
}

bool TDevNewPrt::ResetBluetooth(bool openClose) {
    // Here the hook answers with a number and only 2 selects the do command; 1, for example,
    // leaves the choice to the protocol.
    const bool byDo = (gDeviceFeatureHooks.Perm_0102090001 && gDeviceFeatureHooks.Perm_0102090001() == 2) ||
                      (Prt && Prt->CmdProtocol == kConstVarValues.CmdProtocolEsc);
    const std::string frame = byDo ? BuildDoFrame("\"bt_para_reset\"") : BuildUtilityJob(kUtilResetBt);
    return SendFrameWithOpenClose(openClose, frame, false);
}

bool TDevNewPrt::PrintSelfTest(bool openClose) {
    std::string frame;
    if (Prt && Prt->CmdProtocol == kConstVarValues.CmdProtocolEsc) {
        BArr bytes;
        // For ESC/POS the command is kept as hex tokens and must become raw bytes before it is
        // sent; the other protocols use a text job.
        ParseHexTokens(Prt->GetSelfTestHex().toStdString(), bytes);
        frame.assign(bytes.begin(), bytes.end());
    } else {
        frame = BuildUtilityJob(kUtilSelfPrint);
    }
    // Unlike the resets, this asks for draining, so that what the printer sends back does not stay
    // in the input.
    return SendFrameWithOpenClose(openClose, frame, true);
}

void TDevNewPrt::GetMachineCode(bool& ok, int, QString& text) {
    ok = false;
    text.clear();
    BArr query;
    ParseHexTokens(kMachineCodeQueryHex, query);
    Write(query);
    const PortRead read = Answer(kMachineCodeAnswerSize, kMachineCodeWaitMs, {kMachineCodeAnswerSize});
    // The decoder alone decides: a failed write or a silent printer reaches it as missing bytes,
    // not as a separate error code.
    ok = DecodeMachineCode(read.bytes.data(), static_cast<int>(read.bytes.size()), text);
}

// ---- builders ----------------------------------------------------------------------

std::string TDevNewPrt::BuildDoFrame(const std::string& name) const {
    return BuildV1Do(name);
}

std::string TDevNewPrt::BuildGetKeyText() const {
    // The four closing characters are the digit '0', not zero bytes.
    return kV1Prefix + "getkey" + kCrLf + "0000";
}

std::string TDevNewPrt::BuildSetKeyText() const {
    return kV1Prefix + "setkey" + kCrLf + "0000";
}

void TDevNewPrt::BuildKeyHeader(const std::string& header, std::uint8_t* buffer, int n, std::uint16_t key,
                                std::uint8_t zone) {
    // The buffer must have room for kKeyFrameHeaderSize bytes. Clearing it first leaves zeros
    // behind a short header text, and a longer text is cut to that size.
    std::memset(buffer, 0, kKeyFrameHeaderSize);
    std::memcpy(buffer, header.data(), std::min<std::size_t>(header.size(), kKeyFrameHeaderSize));
    // The fields are set after the text is copied, because they lie in the same area and would
    // otherwise be overwritten by it.
    buffer[kKeyFrameZoneOffset] = zone;
    // Low byte first: key 312 is 0x0138 and is stored as 38 01.
    buffer[kKeyFrameKeyOffset] = static_cast<std::uint8_t>(key & 0xFF);
    buffer[kKeyFrameKeyOffset + 1] = static_cast<std::uint8_t>(key >> 8);
    buffer[kKeyFrameLengthOffset] = static_cast<std::uint8_t>(n);
}

namespace {
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::PrinterLink, [] {
    // A local static is initialised when the lambda first runs, so the values of that moment are
    // kept and every later run restores the same ones. A new global of this file has to be added
    // to the list to be reset too.
    static const platform::StateSnapshot snapshot = platform::StateSnapshot().addAll(
        KeyPacketTraceOn, KeyPacketTraceFrame, KeyPacketTraceKey, KeyPacketTraceValue, gDeviceFeatureHooks);
    snapshot.restore();
});
} // namespace
