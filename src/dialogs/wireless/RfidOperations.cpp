/*
 * Carries out the RFID windows' operations and tells the user how they ended. The check functions
 * validate typed text and show the rule when it is broken; the tag operations expect values that
 * have passed them. A tag operation runs a job for the current printer model, has the raw reply
 * classified and turns the outcome into a message. A port that fails to open gets no message here,
 * because its session has already reported it. Texts and log are held by the operations object,
 * while the model is read from a global for each job.
 */
#include "RfidOperations.h"

#include "FormHelpers.h"
#include "Global.h"
#include "LangTextTable.h"
#include "PortSession.h"
#include "RfidExchange.h"
#include "RfidInput.h"
#include "SettingsFiles.h"
#include "TextField.h"
#include "TextHelpers.h"
#include "WirelessMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace {

QString FormatRange(const QString& format, int maximum) {
    // The inner call uses up the first "%s", so the outer one finds the second: "%s~%s" with 150
    // becomes "0~%s" and then "0~150".
    return ReplaceFirst(ReplaceFirst(format, QStringLiteral("%s"), QStringLiteral("0")), QStringLiteral("%s"),
                        QString::number(maximum));
}

class TagDataValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        // Changes the field's own text, since input is passed by reference; lower-case digits are
        // therefore corrected rather than refused.
        input = input.toUpper();
        if (input.size() > kRfidMaxTagChars)
            return Invalid;
        for (const QChar ch : input)
            if (!IsHexChar(ch))
                return Invalid;
        // Empty text and an odd number of digits pass too, because the user goes through them
        // while typing. checkTagData has to be called before the data is written.
        return Acceptable;
    }
};

RfidModelGroup CurrentGroup() {
    // Looked up anew for each job, so a change of the selected model takes effect with the next
    // one.
    return RfidModelGroupOf(gPrinterModel);
}

} // namespace

RfidTexts RfidTexts::Load() {
    RfidTexts texts;
    texts.readLengthRule = gRfidText01;
    texts.readFailed = gRfidText02;
    texts.readDone = gRfidText03;
    texts.writeFailed = gRfidText04;
    texts.written = gRfidText05;
    texts.writeHandedOver = gRfidText06;
    texts.inputLength = gRfidText07;
    texts.sendFailed = gRfidText08;
    texts.commandSent = gRfidText09;
    texts.calibrationSent = gRfidText10;
    texts.powerRange = gRfidText11;
    texts.rssiRange = gRfidText12;
    texts.tagDataRule = LangText("FormRfidSet_TagDataRule");
    texts.settingAccepted = LangText("FormRfidSet_SettingAccepted");
    return texts;
}

void RfidLog::add(const QString& text) {
    if (!memo_)
        return;
    int lines = memo_->document()->isEmpty() ? 0 : memo_->blockCount();
    // With 1001 lines present the memo is emptied and the new text becomes line "001:".
    if (lines >= kRfidLogMaxLines) {
        memo_->clear();
        lines = 0;
    }
    memo_->appendPlainText(RfidLogLine(lines + 1, text));
}

void ShowRfidByteCount(const QLineEdit* edit, QLabel* label, const RfidTexts& texts) {
    label->setText(RfidByteCountText(edit->text(), texts.inputLength));
}

void SetRfidTagDataField(QLineEdit* edit) {
    // The edit is the validator's parent and deletes it; setValidator itself does not take
    // ownership.
    edit->setValidator(new TagDataValidator(edit));
}

std::optional<int> RfidOperations::checkReadLength(const QString& text) const {
    const std::optional<int> length = ParseRfidReadLength(text);
    // The message names the largest length in bytes, 12, whereas checkTagData names the limit in
    // digits, 24.
    if (!length)
        ShowErrorBox(
            ReplaceFirst(texts_.readLengthRule, QStringLiteral("%s"), QString::number(kRfidMaxTagBytes)));
    return length;
}

bool RfidOperations::checkTagData(const QString& data) const {
    if (IsRfidTagData(data))
        return true;
    ShowErrorBox(ReplaceFirst(texts_.tagDataRule, QStringLiteral("%s"), QString::number(kRfidMaxTagChars)));
    return false;
}

std::optional<int> RfidOperations::checkPower(const QString& text) const {
    const std::optional<int> value = ParseRfidSetting(text, kRfidPowerMax);
    // Tests for a missing value, not for zero: 0 is a valid setting.
    if (!value)
        ShowWarningBox(FormatRange(texts_.powerRange, kRfidPowerMax));
    return value;
}

std::optional<int> RfidOperations::checkRssi(const QString& text) const {
    const std::optional<int> value = ParseRfidSetting(text, kRfidRssiMax);
    if (!value)
        ShowWarningBox(FormatRange(texts_.rssiRange, kRfidRssiMax));
    return value;
}

std::optional<QString> RfidOperations::readTag(const RfidTagPlace& place, int length) {
    const RfidTagExchange exchange = RunRfidTagJob(CurrentGroup(), {RfidJobKind::Read, place, length, {}});
    if (exchange.result == RfidTagExchange::Result::NotOpened)
        return std::nullopt;
    const RfidReadReply reply = ClassifyTagRead(exchange.reply);
    // A job that was not sent and a reply that reports failure share one message. The log is
    // written only past this point, so it gets no line for a failed read.
    if (exchange.result == RfidTagExchange::Result::NotSent || reply.failed) {
        ShowErrorBox(texts_.readFailed);
        return std::nullopt;
    }
    log_.add(reply.data);
    ShowInfoBox(texts_.readDone);
    return reply.data;
}

std::optional<RfidWriteState> RfidOperations::writeTag(const RfidTagPlace& place, const QString& data) {
    // The length 0 is a filler; a Write job's command is built from place and data alone.
    const RfidTagExchange exchange = RunRfidTagJob(CurrentGroup(), {RfidJobKind::Write, place, 0, data});
    if (!writeJobSent(exchange))
        return std::nullopt;
    const RfidWriteState state = ClassifyTagWrite(exchange.reply);
    showWriteState(state);
    return state;
}

std::optional<QString> RfidOperations::writeAndRead(const RfidTagPlace& place, int length,
                                                    const QString& data) {
    const RfidTagExchange exchange =
        RunRfidTagJob(CurrentGroup(), {RfidJobKind::WriteAndRead, place, length, data});
    if (!writeJobSent(exchange))
        return std::nullopt;
    // The sent data goes along so that the reply can be compared with it.
    const RfidWriteReadReply reply = ClassifyTagWriteRead(exchange.reply, data);
    showWriteState(reply.state);
    // Data can come back even when it differs from what was written, so the returned value alone
    // does not prove a successful write; the message shown tells the two apart.
    return reply.hasData ? std::optional<QString>(reply.data) : std::nullopt;
}

bool RfidOperations::writeJobSent(const RfidTagExchange& exchange) const {
    // A port that did not open has been reported by its session.
    if (exchange.result == RfidTagExchange::Result::NotSent)
        ShowErrorBox(texts_.writeFailed);
    // True only for Done, which leaves the callers a reply to classify.
    return exchange.result == RfidTagExchange::Result::Done;
}

void RfidOperations::showWriteState(RfidWriteState state) const {
    switch (state) {
    case RfidWriteState::Written:
        ShowInfoBox(texts_.written);
        return;
    case RfidWriteState::Failed:
        ShowErrorBox(texts_.writeFailed);
        return;
    case RfidWriteState::HandedOver:
        // The reply neither confirmed nor denied the write, so the user gets a notice of its own
        // rather than success or an error.
        ShowInfoBox(texts_.writeHandedOver);
        return;
    }
}

void RfidOperations::calibrate() {
    switch (SendRfidCalibrate()) {
    case RfidSendResult::NotOpened:
        return;
    case RfidSendResult::NotSent:
        ShowErrorBox(texts_.sendFailed);
        return;
    case RfidSendResult::Sent:
        // Sent says only that the command went out; no answer from the printer stands behind this
        // message.
        ShowInfoBox(texts_.calibrationSent);
        return;
    }
}

void RfidOperations::writePowerAlone(const QString& text) {
    // The condition asks whether a value is present, so a power of 0 is written as well. Rejected
    // text has already brought up its warning and opens no port.
    if (const std::optional<int> power = checkPower(text))
        writeSettingAlone(kRfidPowerName, *power);
}

void RfidOperations::writeRssiAlone(const QString& text) {
    if (const std::optional<int> rssi = checkRssi(text))
        writeSettingAlone(kRfidRssiName, *rssi);
}

void RfidOperations::writeSettingAlone(const std::string& name, int value) {
    RfidSettingWrite write;
    {
        // The inner block ends the port session before a message box appears, so the port is not
        // held while the user reads it. The result lives outside the block for that reason.
        PortSession port(PortSession::kOperation);
        if (!port.open())
            return;
        write = WriteRfidSetting(port, name, QString::number(value));
    }
    if (!write.sent)
        ShowErrorBox(texts_.sendFailed);
    else
        ShowInfoBox(write.accepted ? texts_.settingAccepted : texts_.commandSent);
}
