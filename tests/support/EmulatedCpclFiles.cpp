/*
 * Keeps an in-memory directory of named files and serves the CPCL commands that list, delete,
 * store and print them. take() holds the mutex for the whole call and tries the commands in a
 * fixed order, passing the two label forms on to takeStore() and takePrint(). A command that is
 * incomplete gives NeedMore and changes nothing, so it can be parsed again from its start when
 * more bytes arrive. The sizes reported in listings and capacity answers are computed from the
 * stored files at that moment.
 */
#include "EmulatedCpclFiles.h"

#include "EmulatedFrames.h"

namespace {

const std::string kDirectory = "! U1 DIR\r\n";
const std::string kDelete = "! U1 DEL ";
const std::string kStoreLabel = "! 0 200 200 500 1\r\nPCX ";
const std::string kPrintLabel = "! 0 200 200 559 1\r\n";
const std::string kStoreEnd = "ENDPCX.LBL";
const std::string kPrintEnd = "PRINT\r\n";

std::string text(const BArr& input, std::size_t from, std::size_t to) {
    return std::string(input.begin() + static_cast<std::ptrdiff_t>(from),
                       input.begin() + static_cast<std::ptrdiff_t>(to));
}

} // namespace

void EmulatedCpclFiles::store(const std::string& name, BArr pcx) {
    std::lock_guard lock(mutex_);
    files_[name] = std::move(pcx);
}

std::map<std::string, BArr> EmulatedCpclFiles::files() const {
    std::lock_guard lock(mutex_);
    return files_;
}

std::vector<std::string> EmulatedCpclFiles::printed() const {
    std::lock_guard lock(mutex_);
    return printed_;
}

std::vector<std::string> EmulatedCpclFiles::deleted() const {
    std::lock_guard lock(mutex_);
    return deleted_;
}

int EmulatedCpclFiles::directoryRequests() const {
    std::lock_guard lock(mutex_);
    return directoryRequests_;
}

void EmulatedCpclFiles::setFreeUnknown(bool unknown) {
    std::lock_guard lock(mutex_);
    freeUnknown_ = unknown;
}

void EmulatedCpclFiles::setStoresRefused(bool refused) {
    std::lock_guard lock(mutex_);
    storesRefused_ = refused;
}

// Takes no lock, as take() already holds the mutex, which is not recursive. Files of 1000 and 500
// bytes give 1500, which leaves 1047076 free of the default capacity.
std::uint32_t EmulatedCpclFiles::usedBytes() const {
    std::uint32_t total = 0;
    for (const auto& [name, bytes] : files_)
        total += static_cast<std::uint32_t>(bytes.size());
    return total;
}

// The listing: a title line, one line per file with its size, the free
// space, and an empty last line.
BArr EmulatedCpclFiles::directory() const {
    std::string listing = "Directory of R:\r\n";
    // The map keeps its keys sorted, so files are listed by name and not in the order they were
    // stored.
    for (const auto& [name, bytes] : files_)
        listing += name + "    " + std::to_string(bytes.size()) + "\r\n";
    listing += std::to_string(capacity_ - usedBytes()) + " Bytes Free\r\n\r\n";
    return TextBytes(listing);
}

EmulatedProtocol::Take EmulatedCpclFiles::take(const BArr& input, std::size_t& consumed,
                                               std::vector<BArr>& answers) {
    std::lock_guard lock(mutex_);
    Take match = MatchFrame(input, kDirectory, consumed);
    if (match == Take::Taken) {
        ++directoryRequests_;
        answers.push_back(directory());
    }
    if (match != Take::NotMine)
        return match;
    for (const bool usedFigure : {true, false}) {
        match = MatchFrame(input, V1GetValFrame(usedFigure ? "used_capacity" : "free_capacity"), consumed);
        // When the free figure is set as unknown, its request is still consumed but gets no
        // answer.
        if (match == Take::Taken && (usedFigure || !freeUnknown_))
            answers.push_back(TextBytes(std::to_string(usedFigure ? usedBytes() : capacity_ - usedBytes())));
        if (match != Take::NotMine)
            return match;
    }
    // A separate variable, because the matched prefix is not the whole command: consumed is set
    // once the line end has been found.
    std::size_t prefix = 0;
    match = MatchFrame(input, kDelete, prefix);
    if (match == Take::Taken) {
        const std::size_t end = FindCrLf(input, prefix);
        if (end == std::string::npos)
            return Take::NeedMore;
        const std::string name = text(input, prefix, end);
        // Deleting a name that is not stored changes no file, but the name still appears in
        // deleted().
        files_.erase(name);
        deleted_.push_back(name);
        consumed = end + 2;
        return Take::Taken;
    }
    if (match == Take::NeedMore)
        return match;
    // The two labels first differ after "! 0 200 200 5". Input that stops there gets NeedMore from
    // takeStore(), so takePrint() is not tried until the next byte decides.
    match = takeStore(input, consumed);
    return match != Take::NotMine ? match : takePrint(input, consumed);
}

EmulatedProtocol::Take EmulatedCpclFiles::takeStore(const BArr& input, std::size_t& consumed) {
    std::size_t prefix = 0;
    const Take match = MatchFrame(input, kStoreLabel, prefix);
    if (match != Take::Taken)
        return match;
    const std::size_t end = FindCrLf(input, prefix);
    if (end == std::string::npos)
        return Take::NeedMore;
    // "<size> 0 !>NAME"
    const std::string line = text(input, prefix, end);
    const std::size_t marker = line.find(" 0 !>");
    // For "1500 0 !>LOGO.PCX" the marker is at 4, the size is 1500 and the name starts at 4 + 5 =
    // 9.
    const std::size_t size =
        marker == std::string::npos ? 0 : DecimalField(input, prefix, prefix + marker, 9);
    const std::size_t data = end + 2;
    // The end is found by counting, not by searching, since PCX data may itself contain line ends
    // or the closing text. A size of 1500 needs 1510 bytes after the line.
    if (input.size() < data + size + kStoreEnd.size())
        return Take::NeedMore;
    if (marker == std::string::npos || text(input, data + size, data + size + kStoreEnd.size()) != kStoreEnd)
        return Take::NotMine;
    // A refused store is consumed like any other, and an older file of the same name stays as it
    // was.
    if (!storesRefused_)
        files_[line.substr(marker + 5)] = BArr(input.begin() + static_cast<std::ptrdiff_t>(data),
                                               input.begin() + static_cast<std::ptrdiff_t>(data + size));
    consumed = data + size + kStoreEnd.size();
    return Take::Taken;
}

EmulatedProtocol::Take EmulatedCpclFiles::takePrint(const BArr& input, std::size_t& consumed) {
    std::size_t prefix = 0;
    const Take match = MatchFrame(input, kPrintLabel, prefix);
    if (match != Take::Taken)
        return match;
    // Positions found in this copy count from the end of the label's first line, so prefix is
    // added back for consumed.
    const std::string rest = text(input, prefix, input.size());
    const std::size_t end = rest.find(kPrintEnd);
    if (end == std::string::npos)
        return Take::NeedMore;
    const std::size_t name = rest.find("!<");
    const std::size_t nameEnd = rest.find("\r\n", name);
    // The name must end before PRINT. A label without one is consumed but not recorded, and the
    // name is not checked against the stored files. With "!<LOGO.PCX" at 4 and its line end at 14,
    // the name is the 8 characters from 6.
    if (name != std::string::npos && nameEnd != std::string::npos && nameEnd < end)
        printed_.push_back(rest.substr(name + 2, nameEnd - name - 2));
    consumed = prefix + end + kPrintEnd.size();
    return Take::Taken;
}
