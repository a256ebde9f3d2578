/*
 * Plays the graphics memory of a ZPL printer on one map from name to decoded raster. take() holds
 * the lock and tries the getval frames, then a single line end, then a ~DGE download, then a ^XA
 * format; the private helpers rely on that lock. Downloads fill the map, formats list it or delete
 * from it, and the size answers are worked out from it on each call. An incomplete frame changes
 * nothing and is parsed again from its start when more bytes are there.
 */
#include "EmulatedZplGraphics.h"

#include "EmulatedFrames.h"

namespace {

const std::string kDownload = "~DGE:";
const std::string kFormatStart = "^XA";
const std::string kFormatEnd = "^XZ";

// Only capital A to F count; a lowercase digit gives -1 and so marks a graphic as not well formed.
int hexDigit(std::uint8_t c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A decimal field of 1 to 9 digits ended by ","; npos when the input cannot
// start one, 0 (not complete) while its end has not come yet.
std::size_t number(const BArr& input, std::size_t& at, bool& complete) {
    constexpr std::size_t kMaxDigits = 9;
    std::size_t end = at;
    // Runs on to a tenth digit, so that a field too long is told from one of exactly nine.
    while (end < input.size() && end - at <= kMaxDigits && input[end] >= '0' && input[end] <= '9')
        ++end;
    complete = false;
    if (end - at > kMaxDigits)
        return std::string::npos;
    // The digits reach the end of the input, so more may follow: "12" could still become "1200,".
    if (end == input.size())
        return 0;
    // Refuses a foreign character and also an empty field, where the comma comes first.
    if (input[end] != ',' || end == at)
        return std::string::npos;
    const std::size_t value = DecimalField(input, at, end, kMaxDigits);
    // The position moves only on success, past the comma, so the next field or the data starts
    // right there.
    at = end + 1;
    complete = true;
    return value;
}

// The values of every "^<command>" field of the format (up to the next "^").
std::vector<std::string> fields(const std::string& format, const std::string& command) {
    std::vector<std::string> found;
    const std::string marker = "^" + command;
    for (std::size_t at = format.find(marker); at != std::string::npos; at = format.find(marker, at + 1)) {
        const std::size_t start = at + marker.size();
        // From "^XA^IDE:A.GRF^FS^" the command "IDE:" yields "A.GRF". Without a further "^" the
        // value runs to the end of the text.
        std::string value = format.substr(start, format.find('^', start) - start);
        // A line end before the next "^" would otherwise become part of the name and miss the
        // stored graphic.
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n'))
            value.pop_back();
        found.push_back(value);
    }
    return found;
}

} // namespace

void EmulatedZplGraphics::store(const std::string& name, Graphic graphic) {
    std::lock_guard lock(mutex_);
    graphics_[name] = std::move(graphic);
}

std::map<std::string, EmulatedZplGraphics::Graphic> EmulatedZplGraphics::graphics() const {
    std::lock_guard lock(mutex_);
    return graphics_;
}

std::vector<std::string> EmulatedZplGraphics::printed() const {
    std::lock_guard lock(mutex_);
    return printed_;
}

std::vector<std::string> EmulatedZplGraphics::deleted() const {
    std::lock_guard lock(mutex_);
    return deleted_;
}

void EmulatedZplGraphics::addListedName(const std::string& line) {
    std::lock_guard lock(mutex_);
    extraLines_.push_back(line);
}

// Counts decoded bytes, not the three characters each takes on the wire. Call it with the lock
// held.
std::uint32_t EmulatedZplGraphics::usedBytes() const {
    std::uint32_t used = 0;
    for (const auto& [name, graphic] : graphics_)
        used += static_cast<std::uint32_t>(graphic.raster.size());
    return used;
}

// STX, the directory line, one line per graphic, the free space, ETX.
BArr EmulatedZplGraphics::listing() const {
    std::string text = "\x02\r\n- DIR E:*.GRF\r\n";
    // A 128-byte LOGO.GRF shows as "*E:LOGO.GRF", four blanks and "128"; graphics come in name
    // order.
    for (const auto& [name, graphic] : graphics_)
        text += "*E:" + name + "    " + std::to_string(graphic.raster.size()) + "\r\n";
    // These lines go out as given and do not reduce the free space.
    for (const std::string& line : extraLines_)
        text += line + "\r\n";
    text += "-  " + std::to_string(capacity_ - usedBytes()) + " bytes free\r\n\x03";
    return TextBytes(text);
}

EmulatedProtocol::Take EmulatedZplGraphics::take(const BArr& input, std::size_t& consumed,
                                                 std::vector<BArr>& answers) {
    std::lock_guard lock(mutex_);
    // The used and remaining sizes always add up to the capacity, as both come from the same
    // rasters under one lock.
    const std::pair<const char*, std::string> figures[] = {
        {"use_capacity", std::to_string(usedBytes())},
        {"remain_capacity", std::to_string(capacity_ - usedBytes())},
        {"dpi", std::to_string(dpi_)},
    };
    for (const auto& [name, value] : figures) {
        const Take match = MatchFrame(input, V1GetValFrame(name), consumed);
        if (match == Take::Taken)
            answers.push_back(TextBytes(value));
        if (match != Take::NotMine)
            return match;
    }
    // Line ends between formats.
    if (input[0] == '\r' || input[0] == '\n') {
        // One byte per call, so a CR LF pair takes two.
        consumed = 1;
        return Take::Taken;
    }
    const Take download = takeDownload(input, consumed);
    return download != Take::NotMine ? download : takeFormat(input, consumed, answers);
}

EmulatedProtocol::Take EmulatedZplGraphics::takeDownload(const BArr& input, std::size_t& consumed) {
    std::size_t at = 0;
    const Take match = MatchFrame(input, kDownload, at);
    if (match != Take::Taken)
        return match;
    std::size_t nameEnd = at;
    while (nameEnd < input.size() && input[nameEnd] != ',')
        ++nameEnd;
    if (nameEnd == input.size())
        return Take::NeedMore;
    const std::string name(input.begin() + static_cast<std::ptrdiff_t>(at),
                           input.begin() + static_cast<std::ptrdiff_t>(nameEnd));
    at = nameEnd + 1;
    bool complete = false;
    const std::size_t total = number(input, at, complete);
    // A malformed number disowns the whole frame: nothing is consumed and the bytes are left to
    // other parsers.
    if (total == std::string::npos)
        return Take::NotMine;
    if (!complete)
        return Take::NeedMore;
    const std::size_t rowBytes = number(input, at, complete);
    if (rowBytes == std::string::npos)
        return Take::NotMine;
    if (!complete)
        return Take::NeedMore;
    // Each byte is two digits and a blank, the last one included: a total of 4 needs 12 characters
    // after the second comma.
    if (input.size() < at + 3 * total)
        return Take::NeedMore; // the data comes in pieces
    Graphic graphic;
    graphic.rowBytes = static_cast<int>(rowBytes);
    for (std::size_t i = 0; i < total; ++i, at += 3) {
        const int high = hexDigit(input[at]);
        const int low = hexDigit(input[at + 1]);
        // One bad triple clears the flag for good, but decoding goes on to the end.
        graphic.wellFormed = graphic.wellFormed && high >= 0 && low >= 0 && input[at + 2] == ' ';
        // "3C " gives 3 * 16 + 12 = 60. A bad digit counts as 0, so "G1 " gives 1 and the raster
        // still gets its full length.
        graphic.raster.push_back(static_cast<std::uint8_t>((std::max(high, 0) << 4) | std::max(low, 0)));
    }
    // A graphic sent again under the same name replaces the earlier one, row width and flag
    // included.
    graphics_[name] = std::move(graphic);
    consumed = at;
    return Take::Taken;
}

EmulatedProtocol::Take EmulatedZplGraphics::takeFormat(const BArr& input, std::size_t& consumed,
                                                       std::vector<BArr>& answers) {
    std::size_t at = 0;
    const Take match = MatchFrame(input, kFormatStart, at);
    if (match != Take::Taken)
        return match;
    const std::string rest(input.begin(), input.end());
    const std::size_t end = rest.find(kFormatEnd);
    if (end == std::string::npos)
        return Take::NeedMore;
    const std::string format = rest.substr(0, end + 1); // keeps the "^" that ends the last field
    // One listing per format, however many ^HWE fields it has. It is made before the deletions
    // below, so a graphic deleted in the same format still appears.
    if (!fields(format, "HWE:").empty())
        answers.push_back(listing());
    for (const std::string& name : fields(format, "IDE:")) {
        // The name is matched literally, with no wildcards; a name not stored is still recorded as
        // deleted.
        graphics_.erase(name);
        deleted_.push_back(name);
    }
    // Records the full field whether or not the graphic is stored: "^XGE:LOGO.GRF,1,1" is kept as
    // "LOGO.GRF,1,1".
    for (const std::string& name : fields(format, "XGE:"))
        printed_.push_back(name);
    // Counted from the start of the input: in "^XA^IDE:A.GRF^XZ" the end mark is at 13, so 16
    // bytes are taken.
    consumed = end + kFormatEnd.size();
    return Take::Taken;
}
