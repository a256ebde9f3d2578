#include "CertificateProtocol.h"

#include <algorithm>
#include <string_view>

namespace {

const std::string kV1Do = "\x1b\x1c& V1 do ";
const char* const kCommands[] = {"\"wifi_client_cert\"", "\"wifi_client_key\"", "\"wifi_root_ca\""};
constexpr std::string_view kEndMarker = "-----END ";
constexpr std::string_view kDashes = "-----";
constexpr std::size_t kLongestPayload = 64 * 1024;

std::string_view View(const BArr& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

void CertificateProtocol::setReply(const std::string& quotedCommand, BArr reply) {
    std::lock_guard lock(mutex_);
    replies_[quotedCommand] = std::move(reply);
}

std::vector<CertificateProtocol::Payload> CertificateProtocol::payloads() const {
    std::lock_guard lock(mutex_);
    return payloads_;
}

EmulatedProtocol::Take CertificateProtocol::take(const BArr& input, std::size_t& consumed,
                                                 std::vector<BArr>& answers) {
    std::lock_guard lock(mutex_);
    if (!expecting_.empty())
        return takePayload(input, consumed, answers);
    // The line ends a whole .pem file may carry behind its END line, taken
    // at once: one at a time, a file padded with them would cost the printer
    // a pass over the rest for each.
    if (afterPayload_ && (input.front() == '\r' || input.front() == '\n')) {
        consumed = View(input).find_first_not_of("\r\n");
        if (consumed == std::string_view::npos)
            consumed = input.size();
        return Take::Taken;
    }
    afterPayload_ = false;
    return takeCommandLine(input);
}

// Notes the command but leaves its line to the printer, which records it.
EmulatedProtocol::Take CertificateProtocol::takeCommandLine(const BArr& input) {
    const std::string_view text = View(input);
    for (const char* command : kCommands) {
        const std::string line = kV1Do + command + "\r\n";
        const std::size_t common = std::min(text.size(), line.size());
        if (text.substr(0, common) != std::string_view(line).substr(0, common))
            continue;
        if (common < line.size())
            return Take::NeedMore;
        expecting_ = command;
        return Take::NotMine;
    }
    return Take::NotMine;
}

EmulatedProtocol::Take CertificateProtocol::takePayload(const BArr& input, std::size_t& consumed,
                                                        std::vector<BArr>& answers) {
    const std::string_view text = View(input);
    // The command line itself is still in front: the printer's parser takes it.
    if (text.substr(0, kV1Do.size()) == kV1Do && text.find(expecting_) == kV1Do.size())
        return Take::NotMine;
    const std::size_t end = text.find(kEndMarker);
    const std::size_t close =
        end == std::string_view::npos ? end : text.find(kDashes, end + kEndMarker.size());
    if (close == std::string_view::npos)
        return text.size() > kLongestPayload ? Take::NotMine : Take::NeedMore;
    consumed = close + kDashes.size();
    payloads_.push_back(
        {expecting_, BArr(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(consumed))});
    const auto reply = replies_.find(expecting_);
    const BArr answer = reply == replies_.end() ? BArr{'O', 'K'} : reply->second;
    if (!answer.empty())
        answers.push_back(answer);
    expecting_.clear();
    afterPayload_ = true;
    return Take::Taken;
}
