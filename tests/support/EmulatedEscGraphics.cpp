/*
 * Interprets an ESC/POS byte stream and keeps what a test wants to see: stored graphics, bit
 * images, alignments, cuts and printed text. take() chooses by the first byte: 1B and 1C are
 * handled in place or by takeFsQ(), 1D goes to the GS parsers, and printable bytes become text.
 * Commands it does not know are left as NotMine. A command is applied once it has arrived whole,
 * and until then the same bytes are parsed again from the start.
 */
#include "EmulatedEscGraphics.h"

#include "EmulatedFrames.h"

namespace {

// Reads from the highest byte down, so 34 12 gives 0x1234. The caller must have checked that all
// the bytes are there.
std::uint32_t le(const BArr& input, std::size_t offset, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | input[offset + i];
    return value;
}

// The capacity answers: header, identifier, the decimal figure, NUL.
BArr figureAnswer(std::uint8_t identifier, std::uint32_t value) {
    // For identifier 0x30 and the value 1024 the answer is 37 30, the digits "1024" and 00.
    BArr answer{0x37, identifier};
    const BArr digits = TextBytes(std::to_string(value));
    answer.insert(answer.end(), digits.begin(), digits.end());
    answer.push_back(0);
    return answer;
}

bool printable(std::uint8_t byte) {
    // Bytes of 0x80 and above count as text too, while 1B, 1C and 1D fall below the limit and so
    // end a run.
    return byte >= 0x20 || byte == '\r' || byte == '\n';
}

} // namespace

void EmulatedEscGraphics::store(const std::string& keyCode, Graphic graphic) {
    std::lock_guard lock(mutex_);
    graphics_[keyCode] = std::move(graphic);
}

std::map<std::string, EmulatedEscGraphics::Graphic> EmulatedEscGraphics::graphics() const {
    std::lock_guard lock(mutex_);
    return graphics_;
}

std::vector<EmulatedEscGraphics::BitImage> EmulatedEscGraphics::bitImages() const {
    std::lock_guard lock(mutex_);
    return bitImages_;
}

std::vector<std::string> EmulatedEscGraphics::printedGraphics() const {
    std::lock_guard lock(mutex_);
    return printedGraphics_;
}

std::vector<int> EmulatedEscGraphics::printedBitImages() const {
    std::lock_guard lock(mutex_);
    return printedBitImages_;
}

std::vector<int> EmulatedEscGraphics::alignments() const {
    std::lock_guard lock(mutex_);
    return alignments_;
}

std::string EmulatedEscGraphics::printedText() const {
    std::lock_guard lock(mutex_);
    return text_;
}

int EmulatedEscGraphics::cuts() const {
    std::lock_guard lock(mutex_);
    return cuts_;
}

int EmulatedEscGraphics::initialises() const {
    std::lock_guard lock(mutex_);
    return initialises_;
}

std::uint32_t EmulatedEscGraphics::remaining() const {
    std::lock_guard lock(mutex_);
    return remainingLocked();
}

// For callers that already hold the mutex, as calling remaining() from take() would lock it twice.
// Rasters that exceed the capacity give 0, so the unsigned subtraction cannot wrap.
std::uint32_t EmulatedEscGraphics::remainingLocked() const {
    std::uint32_t used = 0;
    for (const auto& [code, graphic] : graphics_)
        used += static_cast<std::uint32_t>(graphic.raster.size());
    return used >= capacity_ ? 0 : capacity_ - used;
}

EmulatedProtocol::Take EmulatedEscGraphics::take(const BArr& input, std::size_t& consumed,
                                                 std::vector<BArr>& answers) {
    std::lock_guard lock(mutex_);
    // The input must not be empty, since its first byte is read without a check.
    const std::uint8_t first = input[0];
    if (first == 0x1B || first == 0x1C) {
        if (input.size() < 2)
            return Take::NeedMore;
        const std::uint8_t second = input[1];
        if (first == 0x1B && second == 0x40) {
            ++initialises_;
            consumed = 2;
            return Take::Taken;
        }
        if (first == 0x1C && second == 0x71)
            return takeFsQ(input, consumed);
        const bool align = first == 0x1B && second == 0x61;
        const bool printImage = first == 0x1C && second == 0x70;
        if (!align && !printImage)
            return Take::NotMine;
        // The alignment command is three bytes long and the print command four. Of the latter, the
        // image number is kept and the last byte is skipped.
        if (input.size() < (align ? 3u : 4u))
            return Take::NeedMore;
        if (align)
            alignments_.push_back(input[2]);
        else
            printedBitImages_.push_back(input[2]);
        consumed = align ? 3 : 4;
        return Take::Taken;
    }
    if (first == 0x1D) {
        for (const BArr& frame : {BArr{0x1D, 0x28, 0x4C}, BArr{0x1D, 0x38, 0x4C}, BArr{0x1D, 0x56, 0x42}}) {
            std::size_t prefix = 0;
            const Take match = MatchFrame(input, frame, prefix);
            // A lone 1D already matches the start of the first frame, so it waits here until a
            // second byte tells the three apart.
            if (match == Take::NeedMore)
                return match;
            if (match == Take::NotMine)
                continue;
            if (frame[1] == 0x28)
                return takeGsParen(input, consumed, answers);
            if (frame[1] == 0x38)
                return takeGsEight(input, consumed);
            if (input.size() < 4)
                return Take::NeedMore;
            ++cuts_;
            consumed = 4;
            return Take::Taken;
        }
        return Take::NotMine;
    }
    if (!printable(first))
        return Take::NotMine;
    std::size_t run = 0;
    while (run < input.size() && printable(input[run]))
        ++run;
    // Text needs no complete unit, so whatever has arrived is appended at once, and a line split
    // over two reads joins up again.
    text_.append(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(run));
    consumed = run;
    return Take::Taken;
}

EmulatedProtocol::Take EmulatedEscGraphics::takeGsParen(const BArr& input, std::size_t& consumed,
                                                        std::vector<BArr>& answers) {
    if (input.size() < 5)
        return Take::NeedMore;
    // The two length bytes count what follows them: 1D 28 4C 02 00 30 00 has length 2, so size is
    // 7 and the function code is the last byte.
    const std::size_t size = 5 + le(input, 3, 2);
    if (input.size() < size)
        return Take::NeedMore;
    consumed = size;
    // Too short to hold a function code, so the frame is skipped whole to keep the stream in step.
    if (size < 7)
        return Take::Taken;
    const std::uint8_t function = input[6];
    const auto keyCode = [&] {
        // Without both key bytes the code is an empty string, which keeps the read inside the
        // frame.
        return size >= 9 ? std::string{char(input[7]), char(input[8])} : std::string();
    };
    switch (function) {
    case 0x00:
        answers.push_back(figureAnswer(0x30, capacity_));
        break;
    case 0x03:
        answers.push_back(figureAnswer(0x33, remainingLocked()));
        break;
    case 0x40: {
        BArr answer{0x37, 0x72, 0x40};
        // The two-character codes follow each other without a separator, in the sorted order of
        // the map.
        for (const auto& [code, graphic] : graphics_)
            answer.insert(answer.end(), code.begin(), code.end());
        answer.push_back(0);
        answers.push_back(answer);
        break;
    }
    case 0x41:
        graphics_.clear();
        break;
    case 0x42:
        graphics_.erase(keyCode());
        break;
    case 0x45:
        // Recorded even if no graphic is stored under that code.
        printedGraphics_.push_back(keyCode());
        break;
    default:
        break;
    }
    return Take::Taken;
}

EmulatedProtocol::Take EmulatedEscGraphics::takeGsEight(const BArr& input, std::size_t& consumed) {
    if (input.size() < 7)
        return Take::NeedMore;
    // This form has a four-byte length, so the header takes 7 bytes where the shorter form takes
    // 5.
    const std::uint32_t count = le(input, 3, 4);
    const std::size_t size = 7 + static_cast<std::size_t>(count);
    if (input.size() < size)
        return Take::NeedMore; // the raster comes in pieces
    consumed = size;
    // The raster starts at byte 18, which is 7 + 11, so a smaller count could not hold the fields
    // read below. Such frames, and other functions, are consumed without effect.
    if (count < 11 || input[8] != 0x43)
        return Take::Taken;
    Graphic graphic;
    graphic.declaredCount = count;
    graphic.width = static_cast<int>(le(input, 13, 2));
    graphic.height = static_cast<int>(le(input, 15, 2));
    // With a count of 811 the frame is 818 bytes long and the raster is the last 800 of them. Its
    // length comes from the count and is not compared with width and height.
    graphic.raster.assign(input.begin() + 18, input.begin() + static_cast<std::ptrdiff_t>(size));
    // A graphic with the same key code is replaced, and the others stay.
    graphics_[std::string{char(input[10]), char(input[11])}] = std::move(graphic);
    return Take::Taken;
}

EmulatedProtocol::Take EmulatedEscGraphics::takeFsQ(const BArr& input, std::size_t& consumed) {
    if (input.size() < 3)
        return Take::NeedMore;
    // Collected locally, so running out of input at a later image leaves the earlier set
    // untouched.
    std::vector<BitImage> images;
    std::size_t at = 3;
    for (int i = 0; i < input[2]; ++i) {
        if (input.size() < at + 4)
            return Take::NeedMore;
        const std::size_t wide = le(input, at, 2);
        const std::size_t high = le(input, at + 2, 2);
        // Sizes are in units of 8 dots, one bit per dot: 2 by 3 units are 16 by 24 dots in 48
        // bytes, and the next image starts 52 bytes on.
        const std::size_t bytes = wide * high * 8;
        if (input.size() < at + 4 + bytes)
            return Take::NeedMore;
        images.push_back({static_cast<int>(wide * 8), static_cast<int>(high * 8),
                          BArr(input.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               input.begin() + static_cast<std::ptrdiff_t>(at + 4 + bytes))});
        at += 4 + bytes;
    }
    // The new set replaces the old one as a whole. A count of zero clears it and consumes 3 bytes.
    bitImages_ = std::move(images);
    consumed = at;
    return Take::Taken;
}
