#include "RfidExchange.h"

#include "AnsiText.h"
#include "AnswerRead.h"
#include "CapabilityFlags.h"
#include "CmdKey.h"
#include "CmdKeyCall.h"
#include "CmdText.h"
#include "FormHelpers.h"
#include "Global.h"
#include "NumberedKeys.h"
#include "PrinterCmd.h"
#include "RfidReplies.h"
#include "Waits.h"

namespace {

constexpr int kWaitStepMs = 50;
constexpr int kReplyCapacity = 512;
constexpr int kWriteReplyCapacity = 6;
constexpr std::uint32_t kReadPauseMs = 1000;
constexpr int kReadPollMs = 5000;
constexpr std::uint32_t kWritePauseMs = 3000;
constexpr int kWriteReadPollMs = 6000;
constexpr int kGetValWaitMs = 200;
constexpr int kSettingPauseMs = 50;
constexpr int kRestartPauseMs = 200;

std::uint8_t ParamZone() {
    return static_cast<std::uint8_t>(gParamArea & 0xFF);
}

QString GetVal(const std::string& name) {
    QString text;
    CmdGetValEOF(name, kGetValWaitMs, text);
    // Zero bytes are not shown; the text is as the printer sends it.
    return text.remove(QChar(0));
}

// How a job waits for its answer.
struct JobTiming {
    bool closingAfterPause; // the closing lines follow the pause rather than precede it
    std::uint32_t pauseMs;  // more than this passes before the answer is asked for
    int capacity;
    int pollMs; // asked for again and again this long; 0: one read
};

JobTiming TimingOf(RfidJobKind kind) {
    switch (kind) {
    case RfidJobKind::Read:
        return {false, kReadPauseMs, kReplyCapacity, kReadPollMs};
    case RfidJobKind::Write:
        return {false, kWritePauseMs, kWriteReplyCapacity, 0};
    case RfidJobKind::WriteAndRead:
        // The printer takes the write before it is given the label that runs the read.
        return {true, kWritePauseMs, kReplyCapacity, kWriteReadPollMs};
    }
    return {};
}

// Each line in one write, in order; false at the first not written.
bool SendLines(PortSession& port, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
        if (line.empty() || port.write(bytes, static_cast<std::int32_t>(line.size())) != 0)
            return false;
    }
    return true;
}

// One answer of up to capacity bytes, waiting up to firstWaitMs for it to
// begin (kPortWait: the port's usual time).
BArr ReadReply(PortSession& port, int capacity, int firstWaitMs) {
    return ReadAnswer(port.timedRead(), capacity, firstWaitMs).bytes;
}

// Asks every 50 ms, for more than maxMs, until an answer begins.
BArr PollReply(PortSession& port, int capacity, int maxMs) {
    const std::uint32_t start = GetTickCount32();
    for (;;) {
        BArr reply = ReadReply(port, capacity, 0);
        if (!reply.empty() || TickDiff(start, GetTickCount32()) > static_cast<std::uint32_t>(maxMs))
            return reply;
        WaitTicks(kWaitStepMs);
    }
}

} // namespace

RfidTagExchange RunRfidTagJob(const RfidModelGroup& group, const RfidJob& job) {
    // A job that cannot be built is refused before the port is touched.
    const std::optional<RfidJobLines> lines = BuildRfidJobLines(group, job);
    if (!lines)
        return {RfidTagExchange::Result::NotSent, {}};
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return {};
    port.drain();
    const JobTiming timing = TimingOf(job.kind);
    if (!SendLines(port, lines->opening) || !SendLines(port, lines->commands) ||
        (!timing.closingAfterPause && !SendLines(port, lines->closing)))
        return {RfidTagExchange::Result::NotSent, {}};
    // A tag job waits seconds for its module: the window keeps painting
    // meanwhile, its controls held off by the caller.
    WaitTicks(static_cast<int>(timing.pauseMs));
    if (timing.closingAfterPause && !SendLines(port, lines->closing))
        return {RfidTagExchange::Result::NotSent, {}};
    const BArr reply = timing.pollMs > 0 ? PollReply(port, timing.capacity, timing.pollMs)
                                         : ReadReply(port, timing.capacity, kPortWait);
    port.drain();
    return {RfidTagExchange::Result::Done, reply};
}

RfidSendResult SendRfidCalibrate() {
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return RfidSendResult::NotOpened;
    port.drain();
    return SendLines(port, {BuildV1Do(kRfidCalibrateName)}) ? RfidSendResult::Sent : RfidSendResult::NotSent;
}

RfidSettingWrite WriteRfidSetting(PortSession& port, const std::string& name, const QString& value) {
    port.drain();
    RfidSettingWrite write;
    write.sent = SendLines(port, {BuildV1SetVal(name, AnsiFromText(value))});
    if (!write.sent)
        return write;
    SleepMs(kSettingPauseMs);
    write.accepted = IsRfidSettingAccepted(ReadReply(port, kReplyCapacity, kPortWait));
    return write;
}

RfidSettingsRead ReadRfidSettings(bool withVersion, bool withDetectOffset) {
    RfidSettingsRead settings;
    PortSession port(PortSession::kOperation);
    settings.opened = port.open();
    if (!settings.opened)
        return settings;
    port.drain();
    settings.power = GetVal(kRfidPowerName);
    settings.rssi = GetVal(kRfidRssiName);
    if (withDetectOffset)
        settings.detectOffset =
            DispatchKeyLink().getKey(ParamZone(), kRfidDetectOffsetKey, kRfidDetectOffsetFormat, 0);
    if (withVersion)
        settings.version = GetVal(kRfidVersionName);
    return settings;
}

RfidParametersWrite WriteRfidParameters(int power, int rssi, std::int32_t detectOffset) {
    RfidParametersWrite write;
    PortSession port(PortSession::kOperation);
    write.opened = port.open();
    if (!write.opened)
        return write;
    bool sent = false;
    bool restSent = !(UnlockBeforeSet && IsFactoryMode()) ||
                    KeyCallDoCmd(kKeyCallDo, sent, false, "\"unlock_para\"") == 0;
    write.power = WriteRfidSetting(port, kRfidPowerName, QString::number(power));
    write.rssi = WriteRfidSetting(port, kRfidRssiName, QString::number(rssi));
    // The offset is judged by its acknowledgement where the model sends one;
    // an offset not written and accepted is neither saved nor restarted on.
    DispatchKeyLink link;
    KeyWriter writer(link, ModelSetKeyAck());
    writer.send({ParamZone(), kRfidDetectOffsetKey, kRfidDetectOffsetFormat,
                 KeyValueDWord(static_cast<std::uint32_t>(detectOffset))});
    write.offset = writer.outcome();
    if (!write.offset.written())
        return write;
    bool done = false;
    if (SaveZoneAfterSet) {
        KeyCallClearInput(kKeyCallDo, done, false);
        restSent = KeyCallDoCmd(kKeyCallDo, sent, false, "\"save_param_zone\"") == 0 && restSent;
        std::uint8_t answer = 0;
        // The save's answer is taken off the line; it changes no message.
        if (SaveAckMode == 2)
            KeyCallReadAckByte(kKeyCallDo, done, false, answer);
    }
    SleepMs(kRestartPauseMs);
    restSent = KeyCallDoCmd(kKeyCallDo, sent, false, "\"reset_printer\"") == 0 && restSent;
    write.restSent = restSent;
    return write;
}
