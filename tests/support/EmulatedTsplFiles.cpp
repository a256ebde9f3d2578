/*
 * Plays the file commands of a TSPL printer against two name-to-data maps. take() is the entry: it
 * takes the lock, tries a download first and then a command line ended by CR LF. A frame still
 * incomplete gives NeedMore before anything is stored or logged, so the same bytes can be offered
 * again with more behind them. Test-side accessors take the same mutex and return copies; the
 * private helpers expect it held, since it cannot be locked twice by one thread.
 */
#include "EmulatedTsplFiles.h"

#include "EmulatedFrames.h"

namespace {

// Selects flash in both KILL and DOWNLOAD; a command without it works on the default memory.
const std::string kFlashPrefix = "F,";

// Lowest byte first. The cast to unsigned makes the shift of a negative value fill with zeros: -2
// goes out as FE FF FF FF.
void putLe32(BArr& out, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

} // namespace

void EmulatedTsplFiles::store(Memory memory, const std::string& name, BArr data) {
    std::lock_guard lock(mutex_);
    (memory == Memory::Flash ? flash_ : default_)[name] = std::move(data);
}

std::map<std::string, BArr> EmulatedTsplFiles::files(Memory memory) const {
    std::lock_guard lock(mutex_);
    return memory == Memory::Flash ? flash_ : default_;
}

void EmulatedTsplFiles::setSpace(std::int32_t flashFirst, std::int32_t flashSecond, std::int32_t defaultFirst,
                                 std::int32_t defaultSecond) {
    std::lock_guard lock(mutex_);
    // The order here is the order on the wire: space() sends the array from front to back, so each
    // memory's pair forms one 8-byte record, flash first.
    space_[0] = flashFirst;
    space_[1] = flashSecond;
    space_[2] = defaultFirst;
    space_[3] = defaultSecond;
}

// An empty array still counts as a set reply and is pushed as an empty answer; only nullopt goes
// back to the stored names. The reply stands for both memories.
void EmulatedTsplFiles::setListingReply(std::optional<BArr> reply) {
    std::lock_guard lock(mutex_);
    listingReply_ = std::move(reply);
}

void EmulatedTsplFiles::setSpaceReply(std::optional<BArr> reply) {
    std::lock_guard lock(mutex_);
    spaceReply_ = std::move(reply);
}

std::vector<std::string> EmulatedTsplFiles::runs() const {
    std::lock_guard lock(mutex_);
    return runs_;
}

std::vector<std::string> EmulatedTsplFiles::kills() const {
    std::lock_guard lock(mutex_);
    return kills_;
}

std::vector<EmulatedTsplFiles::Download> EmulatedTsplFiles::downloads() const {
    std::lock_guard lock(mutex_);
    return downloads_;
}

int EmulatedTsplFiles::listingRequests() const {
    std::lock_guard lock(mutex_);
    return listingRequests_;
}

BArr EmulatedTsplFiles::listing(Memory memory) const {
    if (listingReply_)
        return *listingReply_;
    // The map keeps names sorted, whatever the order of storing: B.BAS and A.BAS give
    // "A.BAS,B.BAS" and CR. An empty memory answers with the CR alone.
    std::string names;
    for (const auto& [name, data] : memory == Memory::Flash ? flash_ : default_)
        names += (names.empty() ? "" : ",") + name;
    return TextBytes(names + "\r");
}

BArr EmulatedTsplFiles::space() const {
    if (spaceReply_)
        return *spaceReply_;
    BArr reply;
    for (std::int32_t value : space_)
        putLe32(reply, value);
    return reply;
}

EmulatedProtocol::Take EmulatedTsplFiles::take(const BArr& input, std::size_t& consumed,
                                               std::vector<BArr>& answers) {
    std::lock_guard lock(mutex_);
    // NeedMore from the download must be returned at once; only NotMine lets the line parser look
    // at the bytes.
    const Take download = takeDownload(input, consumed);
    return download != Take::NotMine ? download : takeLine(input, consumed, answers);
}

EmulatedProtocol::Take EmulatedTsplFiles::takeLine(const BArr& input, std::size_t& consumed,
                                                   std::vector<BArr>& answers) {
    // "ZZZFILES" has no blank after it so that it covers "ZZZFILESSIZE" as well.
    const std::string words[] = {"ZZZFILES", "KILL ", "RUN "};
    bool known = false;
    for (const std::string& word : words) {
        std::size_t ignored = 0;
        const Take match = MatchFrame(input, word, ignored);
        // Input that stops inside a word, such as "KI", cannot be judged yet, so it waits here
        // instead of being passed on as foreign.
        if (match == Take::NeedMore)
            return match;
        known = known || match == Take::Taken;
    }
    if (!known)
        return Take::NotMine;
    const std::size_t end = FindCrLf(input);
    if (end == std::string::npos)
        return Take::NeedMore;
    const std::string line(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(end));
    // Takes the CR LF too: KILL "*" is 8 characters, so 10 bytes are consumed.
    consumed = end + 2;
    // The whole line is compared. One that only starts like a known command, such as "ZZZFILES X",
    // is consumed below without an answer or a record.
    if (line == "ZZZFILES F" || line == "ZZZFILES N") {
        ++listingRequests_;
        answers.push_back(listing(line.back() == 'F' ? Memory::Flash : Memory::Default));
    } else if (line == "ZZZFILESSIZE") {
        answers.push_back(space());
    } else if (line.rfind("RUN ", 0) == 0) {
        runs_.push_back(Unquoted(line.substr(4)));
    } else if (line.rfind("KILL ", 0) == 0) {
        std::string target = line.substr(5);
        // Logged before the prefix and quotes come off, and even if no such file exists; runs_
        // keeps the unquoted name instead.
        kills_.push_back(target);
        const bool flash = target.rfind(kFlashPrefix, 0) == 0;
        auto& memory = flash ? flash_ : default_;
        // For F,"A.BAS" the prefix is cut first and then the quotes, leaving A.BAS to erase from
        // flash. "*" empties only the memory chosen above.
        const std::string name = Unquoted(flash ? target.substr(kFlashPrefix.size()) : target);
        if (name == "*")
            memory.clear();
        else
            memory.erase(name);
    }
    return Take::Taken;
}

// "DOWNLOAD " [ "F," ] "\"name\"," size "," data
EmulatedProtocol::Take EmulatedTsplFiles::takeDownload(const BArr& input, std::size_t& consumed) {
    std::size_t at = 0;
    const Take match = MatchFrame(input, std::string("DOWNLOAD "), at);
    if (match != Take::Taken)
        return match;
    std::size_t prefix = 0;
    const Take flashMatch =
        MatchFrame(BArr(input.begin() + static_cast<std::ptrdiff_t>(at), input.end()), kFlashPrefix, prefix);
    // A lone "F" may still become "F,", so the memory is not decided yet.
    if (flashMatch == Take::NeedMore)
        return flashMatch;
    const Memory memory = flashMatch == Take::Taken ? Memory::Flash : Memory::Default;
    at += prefix;
    if (input.size() <= at)
        return Take::NeedMore;
    std::size_t close = at + 1;
    while (close < input.size() && input[close] != '"')
        ++close;
    const bool sized = input[at] == '"';
    // The byte after the closing quote must have arrived, because the next test reads it. A quote
    // not yet closed leaves close at the input's end and waits here too.
    if (sized && close + 1 >= input.size())
        return Take::NeedMore;
    if (!sized || input[close + 1] != ',') { // not the sized form: only the prefix is taken
        downloads_.push_back({memory, {}, {}});
        consumed = at;
        return Take::Taken;
    }
    std::size_t sizeEnd = close + 2;
    while (sizeEnd < input.size() && input[sizeEnd] != ',')
        ++sizeEnd;
    if (sizeEnd >= input.size())
        return Take::NeedMore;
    // For DOWNLOAD F,"A",3,xyz the name's quote is at 11, the closing one at 13 and the size at
    // 15; data starts at 17 and 20 bytes are consumed.
    const std::size_t size = DecimalField(input, close + 2, sizeEnd, 9);
    const std::size_t data = sizeEnd + 1;
    if (input.size() < data + size)
        return Take::NeedMore; // the data comes in pieces
    // The data is cut out by its length, so it may hold quotes, commas or line ends. A name
    // already stored is overwritten, while downloads_ keeps an entry for both.
    Download download{memory,
                      std::string(input.begin() + static_cast<std::ptrdiff_t>(at + 1),
                                  input.begin() + static_cast<std::ptrdiff_t>(close)),
                      BArr(input.begin() + static_cast<std::ptrdiff_t>(data),
                           input.begin() + static_cast<std::ptrdiff_t>(data + size))};
    (memory == Memory::Flash ? flash_ : default_)[download.name] = download.data;
    // Must follow the copy into the map, as the move empties the record.
    downloads_.push_back(std::move(download));
    consumed = data + size;
    return Take::Taken;
}
