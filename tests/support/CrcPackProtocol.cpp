/*
 * Recognises V1 do packets for two verbs, checks their CRC and builds up one file per verb from
 * the payloads. take() reports NeedMore until header, fields and payload are all in the input,
 * then takes the packet as a whole, records it and queues the answer. The mutex covers the files
 * and the packet list, so file() and packets() return copies that another thread can read while
 * traffic goes on.
 */
#include "CrcPackProtocol.h"

#include "Checksums.h"

#include <algorithm>

namespace {

const char* const kVerbs[] = {"ota", "font_download"};
constexpr std::size_t kFieldsSize = 12;

std::string Header(const std::string& verb) {
    return "\x1b\x1c& V1 do \"" + verb + "\"\r\n";
}

std::uint32_t U32(const BArr& bytes, std::size_t at) {
    // Bytes are promoted to int before a shift, so the top one is cast first: shifted by 24 as an
    // int, a value of 0x80 or more would reach the sign bit.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

BArr Le32(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// The status comes from the CRC check unless Refuse forces it to 1. Short cuts the answer to five
// bytes, which loses the status, while BadHead spoils the third byte and keeps it.
BArr Answer(PackFault fault, bool accepted) {
    BArr answer = {0x1B, 0x1C, 0x26, 'p', 'a', 'c', 'k', static_cast<std::uint8_t>(accepted ? 0 : 1)};
    switch (fault) {
    case PackFault::Refuse:
        answer[7] = 1;
        break;
    case PackFault::Short:
        answer.resize(5);
        break;
    case PackFault::BadHead:
        answer[2] = 0x27;
        break;
    default:
        break;
    }
    return answer;
}

} // namespace

void CrcPackProtocol::setPackLength(std::uint32_t size) {
    setPackLengthAnswer(Le32(size));
}

void CrcPackProtocol::setPackLengthAnswer(BArr answer) {
    printer_.setTextAnswer("getval", "\"pack_length\"", std::move(answer));
}

BArr CrcPackProtocol::file(const std::string& verb) const {
    std::lock_guard lock(mutex_);
    const auto found = files_.find(verb);
    return found == files_.end() ? BArr() : found->second;
}

std::vector<CrcPackProtocol::Packet> CrcPackProtocol::packets() const {
    std::lock_guard lock(mutex_);
    return packets_;
}

EmulatedProtocol::Take CrcPackProtocol::take(const BArr& input, std::size_t& consumed,
                                             std::vector<BArr>& answers) {
    for (const char* verb : kVerbs) {
        const std::string header = Header(verb);
        // Comparing just the shared length lets a header that is still arriving count as a match
        // and wait for more.
        const std::size_t common = std::min(input.size(), header.size());
        if (!std::equal(input.begin(), input.begin() + common, header.begin()))
            continue;
        if (input.size() < header.size() + kFieldsSize)
            return Take::NeedMore;
        Packet packet{verb, U32(input, header.size()), U32(input, header.size() + 4), false, PackFault::None};
        // For "ota" the header is 17 bytes, so the payload starts at 29, and a packet of length
        // 100 consumes 129 bytes.
        const std::size_t payloadAt = header.size() + kFieldsSize;
        if (input.size() - payloadAt < packet.length)
            return Take::NeedMore;
        const std::span<const std::uint8_t> payload(input.data() + payloadAt, packet.length);
        packet.crcOk =
            Crc32(payload, 0, static_cast<std::int32_t>(packet.length)) == U32(input, header.size() + 8);
        // Fetched after the completeness checks, so a packet arriving in pieces uses up one fault,
        // not one per attempt.
        packet.fault = faults_.next();
        consumed = payloadAt + packet.length;
        {
            std::lock_guard lock(mutex_);
            // Any fault keeps the payload out of the file, even with a good CRC, but the packet is
            // still recorded below.
            if (packet.fault == PackFault::None && packet.crcOk) {
                BArr& file = files_[verb];
                if (packet.offset == 0)
                    file.clear();
                // The file grows but never shrinks here: with 100 bytes stored, 20 bytes at offset
                // 50 leave it at 100, and 20 bytes at offset 100 make it 120. A gap is filled with
                // zeros.
                file.resize(std::max<std::size_t>(file.size(), packet.offset + packet.length));
                std::copy(payload.begin(), payload.end(), file.begin() + packet.offset);
            }
            packets_.push_back(packet);
        }
        // Runs after the lock is released, so the callback may call file() or packets() without a
        // deadlock.
        if (packet.fault == PackFault::Drop && onDrop)
            onDrop();
        if (packet.fault != PackFault::Silent && packet.fault != PackFault::Drop)
            answers.push_back(Answer(packet.fault, packet.crcOk));
        return Take::Taken;
    }
    return Take::NotMine;
}
