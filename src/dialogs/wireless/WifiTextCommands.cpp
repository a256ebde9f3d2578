/*
 * Turns a filled-in Wi-Fi form into the ordered setvals of a write, refuses a form that cannot be
 * sent, and interprets what the printer answers. CheckWifiTextForm runs the same
 * WifiTextWriteSteps as the write and passes each value through SetValBytes, so a form that passes
 * has bytes for every step. No port or window is touched here: RunCompletionPoll gets its waiting
 * and reading as callbacks, and controls are named only by strings.
 */
#include "WifiTextCommands.h"

#include "AnsiText.h"
#include "PrinterCmd.h"
#include "TextHelpers.h"

#include <algorithm>

namespace {

const QString kEnable = QStringLiteral("enable");
const QString kDisable = QStringLiteral("disable");

} // namespace

bool IsWifiTextChar(QChar ch) {
    return ch.unicode() >= 33 && ch.unicode() <= 126 && ch != u'"';
}

bool IsWifiAddressChar(QChar ch) {
    return ch == u'.' || (ch >= u'0' && ch <= u'9');
}

std::vector<WifiSetVal> WifiTextWriteSteps(const WifiTextForm& form) {
    if (form.modeIndex < 0)
        return {};
    // The combo counts from 0 and the printer from 1: index 0, station, is sent as "1" and index
    // 1, access point, as "2".
    std::vector<WifiSetVal> steps = {
        {"wifi_mode", QString::number(form.modeIndex + 1), true, "cmbInternationalCharacter"}};
    if (form.modeIndex != 0) {
        steps.push_back({"wifi_password", form.apPassword, false, "Edit5"});
        steps.push_back({"wifi_name", form.apName, false, "Edit4"});
        steps.push_back({"wifi_ap_channel", form.apChannel, true, "ComboBox4"});
        steps.push_back({"wifi_ip", form.apIp, true, "Edit6"});
        return steps;
    }
    steps.push_back({"wifi_password", form.staPassword, false, "txtBTPWD"});
    steps.push_back({"wifi_name", form.staName, false, "Edit7"});
    steps.push_back({"wifi_dhcp", form.dhcpIndex == 0 ? kEnable : kDisable, true, "ComboBox1"});
    // With DHCP on, the address is neither sent here nor checked in CheckWifiTextForm, so old text
    // in that field does no harm.
    if (form.dhcpIndex == 1)
        steps.push_back({"wifi_ip", form.staIp, true, "Edit3"});
    return steps;
}

std::optional<std::string> SetValBytes(const QString& value) {
    // Converting there and back finds a character the code page lacks: it returns as something
    // else and the comparison fails.
    std::string bytes = AnsiFromText(value);
    if (TextFromAnsi(bytes) != value || !IsSafeCommandValue(bytes))
        return std::nullopt;
    return bytes;
}

WifiTextCheck CheckWifiTextForm(const WifiTextForm& form) {
    using P = WifiTextProblem;
    if (form.modeIndex < 0)
        return {P::NoMode, "cmbInternationalCharacter"};
    const bool station = form.modeIndex == 0;
    const QString name = (station ? form.staName : form.apName).trimmed();
    const QString password = (station ? form.staPassword : form.apPassword).trimmed();
    const char* nameControl = station ? "Edit7" : "Edit4";
    const char* passwordControl = station ? "txtBTPWD" : "Edit5";
    if (name.isEmpty())
        return {P::NameEmpty, nameControl};
    // The order decides which problem is named when there are two: with a short password and a bad
    // address, an access point form reports the password, a station form the address.
    if (!station) {
        if (password.size() < kWifiTextPasswordMin)
            return {P::PasswordShort, passwordControl};
        if (!ParseIpv4(form.apIp.trimmed()))
            return {P::InvalidIp, "Edit6"};
    } else {
        if (form.dhcpIndex == 1 && !ParseIpv4(form.staIp.trimmed()))
            return {P::InvalidIp, "Edit3"};
        if (password.size() < kWifiTextPasswordMin)
            return {P::PasswordShort, passwordControl};
    }
    for (const WifiSetVal& step : WifiTextWriteSteps(form))
        if (!SetValBytes(step.value))
            return {P::Unsendable, step.control};
    return {};
}

std::optional<int> ParseDecimalReply(const QString& reply) {
    const QString text = reply.trimmed();
    // One minus is set aside and the rest must be digits: "-5" gives -5, while "+5" and a lone "-"
    // give nullopt.
    const QStringView digits = text.startsWith(u'-') ? QStringView(text).mid(1) : QStringView(text);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar ch) { return ch.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Digits beyond the range of int, such as 99999999999, make toInt fail and also give nullopt.
    return ok ? std::optional<int>(value) : std::nullopt;
}

PollResult RunCompletionPoll(int rounds, const std::function<bool()>& waitRound,
                             const std::function<QString()>& readReply) {
    PollResult result;
    for (int round = 1; round <= rounds; ++round) {
        // Counted before the wait, so a poll stopped during its first wait reports 1.
        result.rounds = round;
        if (!waitRound()) {
            result.outcome = PollOutcome::Stopped;
            return result;
        }
        const QString reply = readReply().trimmed();
        if (reply == QLatin1String("OK")) {
            result.outcome = PollOutcome::Ok;
            return result;
        }
        if (reply == QLatin1String("NG")) {
            result.outcome = PollOutcome::Ng;
            return result;
        }
        // Once set the flag stays, even if the later rounds are silent.
        result.strayReply = result.strayReply || !reply.isEmpty();
    }
    result.outcome = PollOutcome::UsedUp;
    return result;
}

std::string QuotedName(const std::string& name) {
    return '"' + name + '"';
}
