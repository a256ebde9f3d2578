/*
 * Plays a printer that receives fonts in numbered packets with checksums. take() sorts the input
 * by its first bytes into the two-byte receipt-font command, a packet or a text line. A download
 * command, in either form, empties a font and makes it target_; later packets are written into
 * that font, so the command has to come first. Fonts, settings and records share mutex_, locked by
 * take() or the method it hands over to, while used() and answerLine() expect it held.
 */
#include "SumPackProtocol.h"

#include "Checksums.h"

#include <algorithm>

namespace {

const std::string kV1 = "\x1b\x1c& V1 ";
const BArr kMark = {0xDD, 0xCC, 0xBB, 0xAA};
const BArr kDc2F = {0x12, 0x46};
constexpr std::size_t kHead = 10;

BArr Text(const std::string& text) {
    return BArr(text.begin(), text.end());
}

BArr Le32(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// The sum is appended low byte first, so 0x1234 becomes 34 12.
void AppendSum(BArr& bytes, std::size_t count) {
    const std::uint16_t sum = ByteSum16(bytes, static_cast<std::int32_t>(count));
    bytes.push_back(static_cast<std::uint8_t>(sum));
    bytes.push_back(static_cast<std::uint8_t>(sum >> 8));
}

// The quoted name after a do "verb" "fonts" prefix, or nullopt.
std::optional<std::string> FontArgument(const std::string& line, const std::string& verb) {
    const std::string prefix = "do \"" + verb + "\" \"fonts\" \"";
    // The + 1 demands a closing quote of its own: a line that is just the prefix also ends in a
    // quote, and the length computed below would then wrap below zero.
    if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"')
        return std::nullopt;
    return line.substr(prefix.size(), line.size() - prefix.size() - 1);
}

} // namespace

void SumPackProtocol::setPackSize(int size) {
    std::lock_guard lock(mutex_);
    packSize_ = size;
}

void SumPackProtocol::setPackLengthAnswer(BArr answer) {
    std::lock_guard lock(mutex_);
    packLengthAnswer_ = std::move(answer);
}

void SumPackProtocol::setMemory(std::int64_t flashBytes, std::int64_t ramBytes) {
    std::lock_guard lock(mutex_);
    flashBytes_ = flashBytes;
    ramBytes_ = ramBytes;
}

void SumPackProtocol::setCapacityAnswer(const std::string& key, BArr answer) {
    std::lock_guard lock(mutex_);
    capacityAnswers_[key] = std::move(answer);
}

void SumPackProtocol::addFont(const std::string& prefixedName, BArr content) {
    std::lock_guard lock(mutex_);
    fonts_[prefixedName] = std::move(content);
}

void SumPackProtocol::setDeleteAnswer(BArr answer) {
    std::lock_guard lock(mutex_);
    deleteAnswer_ = std::move(answer);
}

void SumPackProtocol::setDownloadAnswer(BArr answer) {
    std::lock_guard lock(mutex_);
    downloadAnswer_ = std::move(answer);
}

std::map<std::string, BArr> SumPackProtocol::fonts() const {
    std::lock_guard lock(mutex_);
    return fonts_;
}

std::vector<SumPackProtocol::Packet> SumPackProtocol::packets() const {
    std::lock_guard lock(mutex_);
    return packets_;
}

std::vector<std::string> SumPackProtocol::commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

std::int64_t SumPackProtocol::used(bool ram) const {
    std::int64_t total = 0;
    // Two booleans are compared: a name starting with R_ counts only for RAM, other names only for
    // flash. The receipt font counts for neither.
    for (const auto& [name, content] : fonts_)
        if (name != kReceiptFont && (name.rfind("R_", 0) == 0) == ram)
            total += static_cast<std::int64_t>(content.size());
    return total;
}

EmulatedProtocol::Take SumPackProtocol::take(const BArr& input, std::size_t& consumed,
                                             std::vector<BArr>& answers) {
    if (input.size() >= kDc2F.size() && std::equal(kDc2F.begin(), kDc2F.end(), input.begin())) {
        // Locked only inside this branch, because takePacket() and takeLine() lock for themselves.
        std::lock_guard lock(mutex_);
        consumed = kDc2F.size();
        commands_.push_back("DC2 F");
        target_ = kReceiptFont;
        fonts_[target_].clear();
        if (!downloadAnswer_.empty())
            answers.push_back(downloadAnswer_);
        return Take::Taken;
    }
    const std::size_t common = std::min(input.size(), kMark.size());
    // Compares as much of the mark as has come, so DD CC alone waits for more instead of being
    // refused.
    if (std::equal(input.begin(), input.begin() + common, kMark.begin()))
        return input.size() < kMark.size() ? Take::NeedMore : takePacket(input, consumed, answers);
    return takeLine(input, consumed, answers);
}

EmulatedProtocol::Take SumPackProtocol::takeLine(const BArr& input, std::size_t& consumed,
                                                 std::vector<BArr>& answers) {
    if (input.size() < kV1.size() || !std::equal(kV1.begin(), kV1.end(), input.begin()))
        return Take::NotMine;
    const std::string text(input.begin() + kV1.size(), input.end());
    const auto end = text.find("\r\n");
    if (end == std::string::npos)
        return Take::NotMine; // the printer waits for the rest of the line
    const std::string line = text.substr(0, end);
    std::lock_guard lock(mutex_);
    // nullopt means the command is unknown and the input stays untouched; an empty answer means it
    // was understood but gets no reply.
    const std::optional<BArr> answer = answerLine(line);
    if (!answer)
        return Take::NotMine;
    commands_.push_back(line);
    consumed = kV1.size() + end + 2;
    if (!answer->empty())
        answers.push_back(*answer);
    return Take::Taken;
}

std::optional<BArr> SumPackProtocol::answerLine(const std::string& line) {
    if (line == "getval \"fonts\"") {
        std::string names;
        for (const auto& [name, content] : fonts_)
            if (name != kReceiptFont)
                names += (names.empty() ? "" : ",") + name;
        return Text(names);
    }
    if (line == "getval \"font_pack_length\"")
        return packLengthAnswer_ ? *packLengthAnswer_ : Le32(static_cast<std::uint32_t>(packSize_));
    for (const char* key : {"use_capacity", "use_capacity_ram", "remain_capacity", "remain_capacity_ram"}) {
        if (line != "getval \"" + std::string(key) + "\"")
            continue;
        const auto given = capacityAnswers_.find(key);
        if (given != capacityAnswers_.end())
            return given->second;
        const bool ram = std::string(key).ends_with("_ram");
        const std::int64_t usedBytes = used(ram);
        // With flashBytes_ 1000 and 300 bytes of flash fonts, use_capacity answers 300 and
        // remain_capacity 700.
        const std::int64_t value =
            std::string(key).starts_with("use") ? usedBytes : (ram ? ramBytes_ : flashBytes_) - usedBytes;
        return Text(std::to_string(value));
    }
    if (const auto name = FontArgument(line, "download")) {
        target_ = *name;
        // A repeated download starts from empty content, so nothing of an older, longer font
        // survives.
        fonts_[target_].clear();
        return downloadAnswer_;
    }
    if (const auto name = FontArgument(line, "delete")) {
        fonts_.erase(*name);
        return deleteAnswer_;
    }
    return std::nullopt;
}

EmulatedProtocol::Take SumPackProtocol::takePacket(const BArr& input, std::size_t& consumed,
                                                   std::vector<BArr>& answers) {
    std::lock_guard lock(mutex_);
    const auto size = static_cast<std::size_t>(packSize_);
    // The packet size is fixed whatever the length field says: a pack size of 256 makes 10 + 256 +
    // 2 = 268 bytes.
    if (input.size() < kHead + size + 2)
        return Take::NeedMore;
    consumed = kHead + size + 2;
    Packet packet;
    // The top byte is widened first, since shifting 0x80 or more left by 24 does not fit a signed
    // int.
    packet.index =
        input[4] | (input[5] << 8) | (input[6] << 16) | (static_cast<std::uint32_t>(input[7]) << 24);
    packet.length = static_cast<std::uint16_t>(input[8] | (input[9] << 8));
    const std::uint16_t sum = ByteSum16(input, static_cast<std::int32_t>(kHead + size));
    packet.sumOk = input[kHead + size] == (sum & 0xFF) && input[kHead + size + 1] == (sum >> 8);
    // Bytes behind the stated length are padding, of which each distinct value is recorded once.
    // The minimum keeps an oversized length from running past the payload.
    const std::size_t length = std::min<std::size_t>(packet.length, size);
    for (std::size_t i = kHead + length; i < kHead + size; ++i)
        if (std::find(packet.padding.begin(), packet.padding.end(), input[i]) == packet.padding.end())
            packet.padding.push_back(input[i]);
    packet.fault = faults_.next();
    const bool accepted = packet.sumOk && !target_.empty() && packet.length <= size;
    // A packet that draws any fault is recorded but not stored, even if its sum is right, so its
    // content arrives only if it is sent again.
    if (packet.fault == PackFault::None && accepted) {
        BArr& font = fonts_[target_];
        // The index gives the place, so a repeated packet overwrites itself. Index 3 with pack
        // size 256 and length 100 fills bytes 768 to 867, and the font grows to at least 868
        // bytes, with any gap zeroed.
        const std::size_t at = static_cast<std::size_t>(packet.index) * size;
        font.resize(std::max(font.size(), at + length));
        std::copy(input.begin() + kHead, input.begin() + kHead + length, font.begin() + at);
    }
    packets_.push_back(packet);
    // The callback runs with mutex_ held, after the packet has been recorded.
    if (packet.fault == PackFault::Drop && onDrop)
        onDrop();
    if (packet.fault == PackFault::Silent || packet.fault == PackFault::Drop)
        return Take::Taken;
    // The answer echoes the mark and index, then adds a status (0 accepted, 1 refused), a zero and
    // the two sum bytes, 12 in all.
    BArr answer(input.begin(), input.begin() + 8);
    answer.push_back(accepted && packet.fault != PackFault::Refuse ? 0 : 1);
    answer.push_back(0);
    // Changed before the sum is appended, so the sum matches the wrong index and only the index
    // gives the fault away. BadSum comes after it and damages the sum alone.
    if (packet.fault == PackFault::BadHead)
        answer[4] ^= 0xFF;
    AppendSum(answer, kHead);
    if (packet.fault == PackFault::BadSum)
        answer[10] ^= 0xFF;
    if (packet.fault == PackFault::Short)
        answer.resize(5);
    answers.push_back(answer);
    return Take::Taken;
}
