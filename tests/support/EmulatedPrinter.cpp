/*
 * Acts as the printer's end of the line: bytes collect in input_, whole commands are cut from its
 * front, and each may change stored state and add answers. receive repeats parseOne until more
 * bytes are needed, and bytes that fit nothing move one at a time to unparsed_. Plugged-in
 * protocols get the first look, then the V1 frames, the utility and block commands, and last the
 * raw requests. The answers pass through deliver, which applies the chosen fault and may hold them
 * back. Tests arrange answers and read the records under the same mutex that receive holds while
 * the parsing helpers run.
 */
#include "EmulatedPrinter.h"

#include "Checksums.h"

#include <algorithm>
#include <cstring>

namespace {

BArr B(const std::string& s) {
    return BArr(s.begin(), s.end());
}

const BArr kV1 = B("\x1b\x1c& V1 ");
const BArr kGetKey = B("getkey\r\n");
const BArr kSetKey = B("setkey\r\n");
const BArr kMachineCodeQuery = B("\x1b\x1cZZZGETMACH\r\n");
const BArr kUtilities = B("! UTILITIES\r\n");
const BArr kSelfTest = {0x1D, 0x28, 0x41, 0x02, 0x00, 0x00, 0x02};
const BArr kBlockRead = {0x12, 0x62};
const BArr kBlockWrite = {0x12, 0x63};
const BArr kBlockReadTspl = B("ZZZCR\n");
const BArr kBlockWriteTspl = B("ZZZCW ");
// Bytes before the value in a key frame: 7 for the V1 prefix, 8 for the verb with its CR LF, 1 for
// the zone, 2 for the key and 1 for the length.
constexpr std::size_t kKeyHeader = 19;
// Text past this size with no CR LF is given up as unknown, so that a broken line does not hold up
// the input for ever.
constexpr std::size_t kLongestLine = 4096;
constexpr std::size_t kDefaultBlockSize = 256;
constexpr std::size_t kOversize = 8192;

} // namespace

std::vector<EmulatedPrinter::TextCommand> EmulatedPrinter::textCommands() const {
    std::lock_guard lock(mutex_);
    return textCommands_;
}

std::vector<std::string> EmulatedPrinter::utilityJobs() const {
    std::lock_guard lock(mutex_);
    return utilityJobs_;
}

int EmulatedPrinter::selfTests() const {
    std::lock_guard lock(mutex_);
    return selfTests_;
}

int EmulatedPrinter::machineCodeQueries() const {
    std::lock_guard lock(mutex_);
    return machineCodeQueries_;
}

int EmulatedPrinter::paraBlockReads() const {
    std::lock_guard lock(mutex_);
    return paraBlockReads_;
}

BArr EmulatedPrinter::writtenParaBlock() const {
    std::lock_guard lock(mutex_);
    return writtenBlock_;
}

bool EmulatedPrinter::writtenParaBlockSumOk() const {
    std::lock_guard lock(mutex_);
    return writtenBlockSumOk_;
}

std::string EmulatedPrinter::paraBlockRequestForm() const {
    std::lock_guard lock(mutex_);
    return blockRequestForm_;
}

std::vector<BArr> EmulatedPrinter::rawRequests() const {
    std::lock_guard lock(mutex_);
    return rawRequests_;
}

const std::vector<BArr>& EmulatedPrinter::kRawRequests() {
    static const std::vector<BArr> requests = {
        B("SELFTEST\r\n"),                    // TSPL self-test
        {0x12, 0x57},                         // self-test of one family
        {0x1B, 0x1B, 0x00},                   // self-test of another
        {0x1D, 0x75, 0x55, 0xAA},             // firmware-update entry
        {0x1D, 0x61, 0x01},                   // four-byte status
        {0x1B, 0x68},                         // one-byte status
        {0x1D, 0x67, 0x32, 0x00, 0x14, 0x00}, // printed-length counter
    };
    return requests;
}

// A request not among the fixed ones becomes known by being set here. An empty answer keeps it
// recognised and recorded, but the printer stays silent.
void EmulatedPrinter::setRawAnswer(const BArr& request, BArr answer) {
    std::lock_guard lock(mutex_);
    rawAnswers_[request] = std::move(answer);
}

void EmulatedPrinter::setPrinterStatusWord(std::uint8_t high, std::uint8_t low) {
    // The two status bytes sit at offsets 17 and 18 of a 20-byte reply whose other bytes are zero.
    // The name is given with its quotes because parseTextLine keeps them and the lookup is exact.
    BArr reply(20, 0);
    reply[17] = high;
    reply[18] = low;
    setTextAnswer("getval", "\"printer_status\"", reply);
}

void EmulatedPrinter::setCounter(std::uint32_t value) {
    // The answer is the value with its low byte first: 0x01020304 is sent as 04 03 02 01.
    // setRawAnswer takes the lock, so none is taken here.
    setRawAnswer({0x1D, 0x67, 0x32, 0x00, 0x14, 0x00},
                 {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)});
}

BArr EmulatedPrinter::unparsed() const {
    std::lock_guard lock(mutex_);
    return unparsed_;
}

void EmulatedPrinter::setKey(std::uint8_t zone, std::uint16_t key, BArr value) {
    std::lock_guard lock(mutex_);
    keys_[{zone, key}] = std::move(value);
}

void EmulatedPrinter::setTextAnswer(const std::string& verb, const std::string& name, BArr answer) {
    std::lock_guard lock(mutex_);
    textAnswers_[{verb, name}] = std::move(answer);
}

std::optional<BArr> EmulatedPrinter::key(std::uint8_t zone, std::uint16_t key) const {
    std::lock_guard lock(mutex_);
    return storedKey(zone, key);
}

std::optional<BArr> EmulatedPrinter::storedKey(std::uint8_t zone, std::uint16_t key) const {
    const auto found = keys_.find({zone, key});
    if (found == keys_.end())
        return std::nullopt;
    return found->second;
}

std::vector<BArr> EmulatedPrinter::receive(const BArr& bytes) {
    std::lock_guard lock(mutex_);
    // New bytes join what an earlier call left over, so a command may be split across writes at
    // any point.
    input_.insert(input_.end(), bytes.begin(), bytes.end());
    std::vector<BArr> answers;
    bool handled = false;
    while (true) {
        const Parse result = parseOne(answers);
        if (result == Parse::NeedMore)
            break;
        if (result == Parse::Unknown) {
            // Dropping a single byte lets the parser find a command that starts right after stray
            // bytes.
            unparsed_.push_back(input_.front());
            consume(1);
        } else {
            handled = true;
        }
    }
    // Without a whole command there is nothing to deliver. Leaving here also keeps a partial write
    // from letting out answers that deliver is holding back.
    if (!handled)
        return {};
    return deliver(std::move(answers));
}

std::vector<BArr> EmulatedPrinter::releaseLate() {
    std::lock_guard lock(mutex_);
    // Hands the held answers over and leaves the list empty, so each is released once.
    return std::exchange(heldBack_, {});
}

bool EmulatedPrinter::startsWith(const BArr& prefix) const {
    return input_.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), input_.begin());
}

void EmulatedPrinter::consume(std::size_t n) {
    input_.erase(input_.begin(), input_.begin() + std::min(n, input_.size()));
}

EmulatedPrinter::Parse EmulatedPrinter::parseOne(std::vector<BArr>& answers) {
    if (input_.empty())
        return Parse::NeedMore;
    // The first protocol that takes the input or asks for more decides. While it waits for more,
    // neither later protocols nor the commands below see these bytes.
    for (EmulatedProtocol* protocol : protocols_) {
        std::size_t consumed = 0;
        switch (protocol->take(input_, consumed, answers)) {
        case EmulatedProtocol::Take::NeedMore:
            return Parse::NeedMore;
        case EmulatedProtocol::Take::Taken:
            // At least one byte goes even if the protocol reports none, otherwise the loop in
            // receive would meet the same input again and never end.
            consume(std::max<std::size_t>(consumed, 1));
            return Parse::Consumed;
        case EmulatedProtocol::Take::NotMine:
            break;
        }
    }
    // Beginnings are checked for every command before a full match is tried. A lone 0x12 may
    // become 12 62, 12 63 or 12 57, so it has to wait instead of landing in unparsed_.
    const BArr* known[] = {&kV1,        &kMachineCodeQuery, &kUtilities,     &kSelfTest,
                           &kBlockRead, &kBlockWrite,       &kBlockReadTspl, &kBlockWriteTspl};
    for (const BArr* prefix : known) {
        // A frame still on its way.
        if (input_.size() < prefix->size() && std::equal(input_.begin(), input_.end(), prefix->begin()))
            return Parse::NeedMore;
    }
    for (const BArr& request : rawRequestForms()) {
        if (input_.size() < request.size() && std::equal(input_.begin(), input_.end(), request.begin()))
            return Parse::NeedMore;
    }
    if (startsWith(kV1))
        return parseV1(answers);
    if (startsWith(kMachineCodeQuery)) {
        consume(kMachineCodeQuery.size());
        ++machineCodeQueries_;
        // The query is counted even when no machine code is set, in which case it goes unanswered.
        if (!machineCode_.empty())
            answers.push_back(machineCode_);
        return Parse::Consumed;
    }
    if (startsWith(kUtilities))
        return parseUtilityJob();
    if (startsWith(kSelfTest)) {
        consume(kSelfTest.size());
        ++selfTests_;
        return Parse::Consumed;
    }
    if (startsWith(kBlockRead) || startsWith(kBlockReadTspl)) {
        // The form is noted before consume, since the test looks at the front of input_.
        blockRequestForm_ = startsWith(kBlockRead) ? "12 62" : "ZZZCR";
        consume(startsWith(kBlockRead) ? kBlockRead.size() : kBlockReadTspl.size());
        answerBlock(answers);
        return Parse::Consumed;
    }
    if (startsWith(kBlockWrite))
        return parseBlockWrite(kBlockWrite.size(), "12 63");
    if (startsWith(kBlockWriteTspl))
        return parseBlockWrite(kBlockWriteTspl.size(), "ZZZCW");
    return parseRawRequest(answers);
}

// The fixed requests come first and added ones follow in map order. parseRawRequest takes the
// first form that matches, so if one request is the beginning of another, this order decides
// between them.
std::vector<BArr> EmulatedPrinter::rawRequestForms() const {
    std::vector<BArr> forms = kRawRequests();
    for (const auto& [request, answer] : rawAnswers_)
        if (std::find(forms.begin(), forms.end(), request) == forms.end())
            forms.push_back(request);
    return forms;
}

EmulatedPrinter::Parse EmulatedPrinter::parseRawRequest(std::vector<BArr>& answers) {
    for (const BArr& request : rawRequestForms()) {
        if (!startsWith(request))
            continue;
        consume(request.size());
        rawRequests_.push_back(request);
        const auto found = rawAnswers_.find(request);
        if (found != rawAnswers_.end() && !found->second.empty())
            answers.push_back(found->second);
        return Parse::Consumed;
    }
    return Parse::Unknown;
}

EmulatedPrinter::Parse EmulatedPrinter::parseV1(std::vector<BArr>& answers) {
    const BArr afterPrefix(input_.begin() + kV1.size(), input_.end());
    // Both verbs have to be ruled out before the line counts as text. After "get" the frame could
    // still be getkey or getval, so it waits; the "v" of getval settles it and parseTextLine takes
    // over.
    for (const auto* verb : {&kGetKey, &kSetKey}) {
        const std::size_t common = std::min(afterPrefix.size(), verb->size());
        if (std::equal(afterPrefix.begin(), afterPrefix.begin() + common, verb->begin())) {
            if (common < verb->size())
                return Parse::NeedMore;
            return parseKeyFrame(verb == &kSetKey, answers);
        }
    }
    return parseTextLine(answers);
}

EmulatedPrinter::Parse EmulatedPrinter::parseKeyFrame(bool set, std::vector<BArr>& answers) {
    if (input_.size() < kKeyHeader)
        return Parse::NeedMore;
    // The offsets follow from the header: the zone is at 7 + 8 = 15, the key at 16 and 17 with its
    // low byte first, and the length at 18. Key bytes 34 12 mean key 0x1234.
    const std::uint8_t zone = input_[15];
    const auto key = static_cast<std::uint16_t>(input_[16] | (input_[17] << 8));
    const std::size_t n = input_[18];
    if (!set) {
        consume(kKeyHeader);
        // Once the allowance is used up, reads are still consumed but get no answer. A read of a
        // key that is not stored is silent too, and does not count against the allowance.
        if (keyAnswersLeft_ && *keyAnswersLeft_ <= 0)
            return Parse::Consumed;
        if (const auto value = storedKey(zone, key)) {
            // For a read, n is the most the program wants: a stored value of 4 bytes read with n =
            // 10 gives 4 bytes, and with n = 2 the first 2.
            answers.emplace_back(value->begin(), value->begin() + std::min(n, value->size()));
            if (keyAnswersLeft_)
                --*keyAnswersLeft_;
        }
        return Parse::Consumed;
    }
    // Nothing has been consumed yet, so the next call starts again from the header with the whole
    // value at hand. A length of 0 stores an empty value.
    if (input_.size() < kKeyHeader + n)
        return Parse::NeedMore;
    keys_[{zone, key}] = BArr(input_.begin() + kKeyHeader, input_.begin() + kKeyHeader + n);
    consume(kKeyHeader + n);
    answerKeyAck(key, answers);
    return Parse::Consumed;
}

EmulatedPrinter::Parse EmulatedPrinter::parseTextLine(std::vector<BArr>& answers) {
    const std::string text(input_.begin() + kV1.size(), input_.end());
    const auto end = text.find("\r\n");
    if (end == std::string::npos)
        return text.size() > kLongestLine ? Parse::Unknown : Parse::NeedMore;
    const std::string line = text.substr(0, end);
    // The line has been copied out, so its bytes can go now; the 2 is its CR LF.
    consume(kV1.size() + end + 2);

    TextCommand command;
    const auto verbEnd = line.find(' ');
    // For the line: do "heat time" 5, the verb is do, the name is "heat time" with its quotes, and
    // args is 5. A line without a blank is all verb, with name and args empty.
    command.verb = line.substr(0, verbEnd);
    std::string rest = verbEnd == std::string::npos ? std::string() : line.substr(verbEnd + 1);
    // A quoted name may hold blanks ("get_counter heat").
    std::size_t nameEnd = rest.find(' ');
    if (!rest.empty() && rest.front() == '"') {
        const auto close = rest.find('"', 1);
        // The name ends just behind its closing quote. If that quote is missing, the rest of the
        // line is the name and args stays empty.
        nameEnd = close == std::string::npos ? std::string::npos : close + 1;
    }
    command.name = rest.substr(0, nameEnd);
    if (nameEnd != std::string::npos && nameEnd < rest.size())
        command.args = rest.substr(nameEnd + 1);
    textCommands_.push_back(command);
    answerText(command, answers);
    return Parse::Consumed;
}

EmulatedPrinter::Parse EmulatedPrinter::parseUtilityJob() {
    const std::string text(input_.begin() + kUtilities.size(), input_.end());
    const auto nameEnd = text.find("\r\n");
    if (nameEnd == std::string::npos)
        return text.size() > kLongestLine ? Parse::Unknown : Parse::NeedMore;
    const std::string print = "PRINT\r\n";
    // Waits until PRINT and its CR LF could be there in full, since a shorter text cannot be told
    // from a wrong one by the comparison below.
    if (text.size() < nameEnd + 2 + print.size())
        return Parse::NeedMore;
    // Nothing is consumed here, so receive drops the first byte and goes on parsing from the next
    // one.
    if (text.compare(nameEnd + 2, print.size(), print) != 0)
        return Parse::Unknown;
    utilityJobs_.push_back(text.substr(0, nameEnd));
    consume(kUtilities.size() + nameEnd + 2 + print.size());
    return Parse::Consumed;
}

EmulatedPrinter::Parse EmulatedPrinter::parseBlockWrite(std::size_t requestSize, const char* form) {
    // The request carries no length, so the block is taken to be as long as the stored one, or 256
    // bytes when none is stored.
    const std::size_t size = paraBlock_.empty() ? kDefaultBlockSize : paraBlock_.size();
    if (input_.size() < requestSize + size)
        return Parse::NeedMore;
    blockRequestForm_ = form;
    writtenBlock_.assign(input_.begin() + requestSize, input_.begin() + requestSize + size);
    consume(requestSize + size);
    // The last two bytes hold the sum of those before them, low byte first. In a block of 256
    // bytes, offsets 0 to 253 are summed and a sum of 0x1234 has to appear as 34 12. A wrong sum
    // is noted for the test, but the block is stored all the same.
    const auto sum = ByteSum16(writtenBlock_, static_cast<std::int32_t>(size - 2));
    writtenBlockSumOk_ = writtenBlock_[0] == 0x78 && writtenBlock_[size - 2] == (sum & 0xFF) &&
                         writtenBlock_[size - 1] == (sum >> 8);
    // The printer keeps what it was sent: the next read hands it out.
    paraBlock_ = writtenBlock_;
    return Parse::Consumed;
}

void EmulatedPrinter::answerText(const TextCommand& command, std::vector<BArr>& answers) {
    // The three steps are independent: one "do" command can send its arranged answer, then the
    // save acknowledgement, and also restore keys.
    const auto found = textAnswers_.find({command.verb, command.name});
    if (found != textAnswers_.end())
        answers.push_back(found->second);
    if (command.verb == "do" && command.name == "\"save_param_zone\"" && saveAck_)
        answers.push_back({*saveAck_});
    if (command.verb == "do")
        if (const auto restore = restores_.find(command.name); restore != restores_.end())
            for (const auto& [zoneKey, value] : restore->second)
                keys_[zoneKey] = value;
}

void EmulatedPrinter::answerKeyAck(std::uint16_t key, std::vector<BArr>& answers) {
    const auto lo = static_cast<std::uint8_t>(key & 0xFF);
    const auto hi = static_cast<std::uint8_t>(key >> 8);
    const auto own = keyAckModes_.find(key);
    // The allowance counts set-key frames and not answers, so it drops by one even if
    // acksPerSetKey_ sends several or the mode is None. At zero the value has been stored, but no
    // acknowledgement follows.
    if (acksLeft_) {
        if (*acksLeft_ <= 0)
            return;
        --*acksLeft_;
    }
    for (int i = 0; i < acksPerSetKey_; ++i) {
        // A mode set for this key goes before the general one.
        switch (own == keyAckModes_.end() ? ackMode_ : own->second) {
        case AckMode::None:
            return;
        case AckMode::Accepted:
            answers.push_back({lo, hi, 0});
            break;
        case AckMode::Status4:
            answers.push_back({lo, hi, 4});
            break;
        case AckMode::Refused:
            answers.push_back({lo, hi, 1});
            break;
        case AckMode::WrongEcho:
            // Only the low byte is changed, and it wraps round: key 0x12FF is echoed as 0x1200.
            answers.push_back({static_cast<std::uint8_t>(lo + 1), hi, 0});
            break;
        case AckMode::Split:
            // Two separate answers, so that the reader gets the key echo and the status in
            // different pieces.
            answers.push_back({lo, hi});
            answers.push_back({0});
            break;
        }
    }
}

void EmulatedPrinter::answerBlock(std::vector<BArr>& answers) {
    ++paraBlockReads_;
    if (paraBlock_.empty())
        return;
    if (paraBlockPieces_.empty()) {
        answers.push_back(paraBlock_);
        return;
    }
    std::size_t offset = 0;
    for (int piece : paraBlockPieces_) {
        // A piece is cut to what is left of the block, and a negative size counts as 0. Pieces of
        // 100 and 300 from a 256-byte block give 100 and 156 bytes. If the sizes add up to less
        // than the block, the remainder is not sent.
        const std::size_t take = std::min<std::size_t>(std::max(piece, 0), paraBlock_.size() - offset);
        answers.emplace_back(paraBlock_.begin() + offset, paraBlock_.begin() + offset + take);
        offset += take;
    }
}

BArr EmulatedPrinter::applyFault(const BArr& answer) {
    switch (fault_) {
    case AnswerFault::None:
        return answer;
    case AnswerFault::Silent:
        // An empty result means no answer at all, because deliver leaves it out.
        return {};
    case AnswerFault::RandomBytes: {
        BArr noise(answer.size());
        for (auto& byte : noise) {
            // A simple generator whose state carries on from answer to answer, so the same
            // starting state and requests give the same noise. The length stays that of the real
            // answer.
            randomState_ = randomState_ * 1103515245u + 12345u;
            byte = static_cast<std::uint8_t>(randomState_ >> 16);
        }
        return noise;
    }
    case AnswerFault::Oversize:
        return BArr(kOversize, 'Z');
    }
    return answer;
}

std::vector<BArr> EmulatedPrinter::deliver(std::vector<BArr> answers) {
    std::vector<BArr> ready;
    for (const auto& answer : answers) {
        BArr out = applyFault(answer);
        if (!out.empty())
            ready.push_back(std::move(out));
    }
    if (!late_)
        return ready;
    // Answers run one delivery behind: these are held, and those held from the delivery before go
    // out instead. The first late delivery therefore returns nothing, unless releaseLate fetches
    // its answers before the next command.
    std::swap(ready, heldBack_);
    return ready;
}
