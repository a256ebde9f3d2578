/*
 * Answers the text lines that begin with kV1Prefix out of a map of named values. take() cuts one
 * whole line from the input, ParseLine splits it, and answer() carries it out. A read or apply
 * command arms awaitingVerdict_, which endOfPollRound waits for and clears once it hands the
 * verdict out. One mutex guards the values, the verdict and the counters, since the calls may come
 * from different threads.
 */
#include "WifiTextProtocol.h"

#include "EmulatedFrames.h"

#include <chrono>
#include <utility>
#include <vector>

namespace {

constexpr auto kCommandWait = std::chrono::seconds(2);

} // namespace

void WifiTextProtocol::setValue(const std::string& name, const std::string& value) {
    std::lock_guard lock(mutex_);
    values_[name] = value;
}

void WifiTextProtocol::holdStationValues() {
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::string>>{{"wifi_version", "V1.2"},
                                                          {"wifi_mac", "AA:BB:CC:DD:EE:FF"},
                                                          {"wifi_mode", "1"},
                                                          {"wifi_name", "office"},
                                                          {"wifi_password", "secret12"},
                                                          {"wifi_dhcp", "1"},
                                                          {"wifi_ip", "192.168.1.20"},
                                                          {"wifi_ap_channel", "6"}})
        setValue(name, value);
}

std::optional<std::string> WifiTextProtocol::value(const std::string& name) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(name);
    return found == values_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

void WifiTextProtocol::setVerdict(std::string verdict, int round) {
    std::lock_guard lock(mutex_);
    verdict_ = std::move(verdict);
    verdictRound_ = round;
}

std::optional<BArr> WifiTextProtocol::endOfPollRound() {
    std::unique_lock lock(mutex_);
    // The wait gives up the mutex while it sleeps, so answer() can lock it and set the flag. A
    // flag that is already set ends the wait at once, whichever side comes first.
    if (!polling_.wait_for(lock, kCommandWait, [this] { return awaitingVerdict_; }))
        return std::nullopt;
    // The round is counted before it is compared: with verdictRound_ 2 the first call makes round_
    // 1 and returns nothing, the second makes it 2 and gives the verdict. When nothing is given,
    // awaitingVerdict_ stays set, so the next round's call does not wait again.
    if (++round_ != verdictRound_ || verdict_.empty())
        return std::nullopt;
    awaitingVerdict_ = false;
    return TextBytes(verdict_);
}

void WifiTextProtocol::setScanAnswer(BArr answer) {
    std::lock_guard lock(mutex_);
    scanAnswer_ = std::move(answer);
}

int WifiTextProtocol::scans() const {
    std::lock_guard lock(mutex_);
    return scans_;
}

std::optional<WifiTextProtocol::Line> WifiTextProtocol::ParseLine(const std::string& text) {
    Line line;
    const auto verbEnd = text.find(' ');
    if (verbEnd == std::string::npos)
        return std::nullopt;
    line.verb = text.substr(0, verbEnd);
    const std::string rest = text.substr(verbEnd + 1);
    if (rest.empty() || rest.front() != '"')
        return std::nullopt;
    const auto nameEnd = rest.find('"', 1);
    if (nameEnd == std::string::npos)
        return std::nullopt;
    line.name = rest.substr(1, nameEnd - 1);
    // For the rest "wifi_mode" "1" nameEnd is 10, and adding 2 skips the closing quote and the
    // space, which leaves "1" to be unquoted. The check keeps the start of substr within the
    // string.
    if (nameEnd + 1 < rest.size())
        line.value = Unquoted(rest.substr(nameEnd + 2));
    return line;
}

bool WifiTextProtocol::answer(const Line& line, std::vector<BArr>& answers) {
    std::lock_guard lock(mutex_);
    if (line.verb == "setval") {
        values_[line.name] = line.value;
        return true;
    }
    if (line.verb == "getval") {
        const auto found = values_.find(line.name);
        // An unknown name is passed on as not taken, while a name that holds an empty value is
        // taken without an answer.
        if (found == values_.end())
            return false;
        if (!found->second.empty())
            answers.push_back(TextBytes(found->second));
        return true;
    }
    if (line.verb != "do")
        return false;
    if (line.name == "wifi_read_params" || line.name == "wifi_update_params") {
        awaitingVerdict_ = true;
        // Each command starts its own count, so the verdict round is measured from the latest read
        // or apply.
        round_ = 0;
        polling_.notify_all();
        return true;
    }
    if (line.name == "wifi_scan") {
        ++scans_;
        if (!scanAnswer_.empty())
            answers.push_back(scanAnswer_);
        return true;
    }
    return false;
}

EmulatedProtocol::Take WifiTextProtocol::take(const BArr& input, std::size_t& consumed,
                                              std::vector<BArr>& answers) {
    const std::string text(input.begin(), input.end());
    if (text.rfind(kV1Prefix, 0) != 0)
        return Take::NotMine;
    const auto end = text.find("\r\n", kV1Prefix.size());
    // Seven characters are the length of "getval " and "setval "; a shorter input gives a shorter
    // verb that matches neither.
    const std::string verb = text.substr(kV1Prefix.size(), 7);
    if (verb != "getval " && verb != "setval " && verb.rfind("do ", 0) != 0)
        return Take::NotMine;
    if (end == std::string::npos)
        return Take::NotMine; // the printer waits for the rest of the line
    const std::optional<Line> line = ParseLine(text.substr(kV1Prefix.size(), end - kV1Prefix.size()));
    if (!line || !answer(*line, answers))
        return Take::NotMine;
    // Set only for a taken line, and the 2 covers its CR LF, so bytes of a following command stay
    // in the input.
    consumed = end + 2;
    return Take::Taken;
}
