/*
 * Takes RFID and label lines off the front of the input and answers them from state that a test
 * has set. take() compares the text with the V1 prefix and hands it to takeV1Line() or
 * takeLabelLine(); a taken line is recorded in lines_, and only V1 lines go on to answer(). take()
 * holds mutex_ for the whole call, so the private methods rely on it and must not lock again.
 */
#include "RfidProtocol.h"

#include "EmulatedFrames.h"

#include <algorithm>

namespace {

const std::string kCrLf = "\r\n";
// The V1 lines this protocol answers start so, behind the prefix.
const char* const kV1Heads[] = {"do \"rfid_", "setval \"rfid_", "getval \"rfid_"};
const char* const kLabelLines[] = {"CLS\r\n", "PRINT\r\n", "! 0 200 200 240 1\r\n"};
const std::string kTagCommand = "setval \"rfid_wr\" ";
const char* const kSettings[] = {"\"rfid_power_level\"", "\"rfid_rssi_level\""};
constexpr std::size_t kLongestLine = 4096;

// One of the two texts starts the other.
bool Overlap(const std::string& a, const std::string& b) {
    // Only the shared length is compared, so a line that has arrived in part is not rejected: PR
    // overlaps PRINT, and an empty text overlaps anything.
    const std::size_t common = std::min(a.size(), b.size());
    return a.compare(0, common, b, 0, common) == 0;
}

} // namespace

void RfidProtocol::queueTagAnswer(BArr answer) {
    std::lock_guard lock(mutex_);
    tagAnswers_.push_back(std::move(answer));
}

std::size_t RfidProtocol::pendingTagAnswers() const {
    std::lock_guard lock(mutex_);
    return tagAnswers_.size();
}

void RfidProtocol::setSetting(const std::string& quotedName, const std::string& text) {
    std::lock_guard lock(mutex_);
    settings_[quotedName] = text;
}

std::optional<std::string> RfidProtocol::setting(const std::string& quotedName) const {
    std::lock_guard lock(mutex_);
    const auto found = settings_.find(quotedName);
    return found == settings_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

void RfidProtocol::setSettingReply(BArr reply) {
    std::lock_guard lock(mutex_);
    settingReply_ = std::move(reply);
}

std::vector<std::string> RfidProtocol::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

EmulatedProtocol::Take RfidProtocol::take(const BArr& input, std::size_t& consumed,
                                          std::vector<BArr>& answers) {
    std::lock_guard lock(mutex_);
    const std::string text(input.begin(), input.end());
    if (Overlap(text, kV1Prefix))
        return text.size() < kV1Prefix.size() ? Take::NeedMore : takeV1Line(text, consumed, answers);
    return takeLabelLine(text, consumed);
}

EmulatedProtocol::Take RfidProtocol::takeV1Line(const std::string& text, std::size_t& consumed,
                                                std::vector<BArr>& answers) {
    const std::string rest = text.substr(kV1Prefix.size());
    const bool ours = std::any_of(std::begin(kV1Heads), std::end(kV1Heads),
                                  [&rest](const char* head) { return Overlap(rest, head); });
    if (!ours)
        return Take::NotMine;
    const std::size_t end = rest.find(kCrLf);
    // Without a line end the answer is to wait, but only up to kLongestLine, so that an endless
    // line is not held for ever.
    if (end == std::string::npos)
        return rest.size() > kLongestLine ? Take::NotMine : Take::NeedMore;
    const std::string line = rest.substr(0, end);
    consumed = kV1Prefix.size() + end + kCrLf.size();
    lines_.push_back(line);
    answer(line, answers);
    return Take::Taken;
}

EmulatedProtocol::Take RfidProtocol::takeLabelLine(const std::string& text, std::size_t& consumed) {
    for (const std::string line : kLabelLines) {
        if (!Overlap(text, line))
            continue;
        // PR alone waits for more, while PRINT, CR, LF and then CLS gives consumed 7 and records
        // PRINT.
        if (text.size() < line.size())
            return Take::NeedMore;
        consumed = line.size();
        lines_.push_back(line.substr(0, line.size() - kCrLf.size()));
        return Take::Taken;
    }
    return Take::NotMine;
}

void RfidProtocol::answer(const std::string& line, std::vector<BArr>& answers) {
    if (line.rfind(kTagCommand, 0) == 0) {
        if (!tagAnswers_.empty()) {
            // An empty queued answer is used up without a reply, so a test can leave one
            // particular tag command unanswered.
            if (!tagAnswers_.front().empty())
                answers.push_back(tagAnswers_.front());
            tagAnswers_.pop_front();
        }
        return;
    }
    for (const std::string name : kSettings) {
        if (line.rfind("setval " + name + " ", 0) == 0) {
            // The value starts behind the verb, the name and one space. For "rfid_power_level", 18
            // characters with its quotes, that is offset 7 + 18 + 1 = 26.
            settings_[name] = Unquoted(line.substr(std::string("setval ").size() + name.size() + 1));
            if (!settingReply_.empty())
                answers.push_back(settingReply_);
            return;
        }
    }
    if (line.rfind("getval ", 0) == 0) {
        // The key keeps its quotes, as in setSetting(). An unknown or empty setting gets no
        // answer, although the line has been taken and recorded.
        const auto found = settings_.find(line.substr(std::string("getval ").size()));
        if (found != settings_.end() && !found->second.empty())
            answers.emplace_back(found->second.begin(), found->second.end());
    }
}
