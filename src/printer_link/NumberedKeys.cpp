/*
 * Carries setkey and getkey exchanges over two interchangeable links, one on the port dispatch and
 * one on a device object, and turns their different return codes into one KeyRead result. Each
 * link picks a routine by the value's format and width, and values travel as byte arrays with the
 * low byte first. KeyWriter sends through a link, then reads acknowledgements from that same
 * link's reader before the next key goes out. Its first failure stays in the outcome and blocks
 * all later sends, so a new sequence needs a new writer.
 */
#include "NumberedKeys.h"

#include "CmdKey.h"
#include "DevNewPrt.h"
#include "Global.h"
#include "PortIo.h"
#include "PortResult.h"
#include "PrinterCmd.h"

#include <algorithm>

namespace {

constexpr int kWithFrameWaitMs = 100;

// Integers of another width, such as 3 bytes, do not count as numbers here and take the links'
// non-number path.
bool IsNumber(const ParamFormat& format) {
    return (format.codec == ParamCodec::Unsigned || format.codec == ParamCodec::Signed) &&
           (format.width == 1 || format.width == 2 || format.width == 4);
}

bool IsText(const ParamFormat& format) {
    return format.codec == ParamCodec::Text;
}

std::uint32_t LittleEndianValue(const BArr& bytes) {
    return ReadLittleEndian(bytes.data(), static_cast<int>(bytes.size()));
}

// A number read: the count of bytes that came, -1 for a failed read.
KeyRead NumberRead(int count, std::uint32_t value, int width) {
    KeyRead read;
    read.portError = count < 0;
    // A short count keeps only the bytes that came: count 1 for a width of 2 gives an unusable
    // read with one byte. A count of 0 or -1 leaves the outcome at NoAnswer, and portError tells
    // the two apart.
    if (count >= width) {
        read.outcome = KeyReadOutcome::Values;
        read.bytes = KeyValueDWord(value);
        read.bytes.resize(static_cast<std::size_t>(width));
    } else if (count > 0) {
        read.outcome = KeyReadOutcome::Unusable;
        read.bytes = KeyValueDWord(value);
        read.bytes.resize(static_cast<std::size_t>(count));
    }
    return read;
}

// A text read: the bytes that came (in the layer's own text rule), zero-filled
// to the field.
KeyRead TextRead(BArr bytes, int width) {
    KeyRead read;
    read.outcome = KeyReadOutcome::Values;
    // The larger of the two sizes is taken so that padding never cuts a text: "AB" in a width of 4
    // becomes 41 42 00 00, while a longer answer keeps its length.
    bytes.resize(std::max(bytes.size(), static_cast<std::size_t>(width)), 0);
    read.bytes = std::move(bytes);
    return read;
}

} // namespace

void NoteKeyReadFault(ReadFaults& faults, const QString& item, const KeyRead& read) {
    // A port failure outranks bytes that did arrive, so a partial answer from a failed read is
    // reported as no answer. Call this only for a read that is not ok(), since a good one would
    // also be noted as a fault.
    if (read.outcome == KeyReadOutcome::Unusable && !read.portError)
        faults.unusable(item);
    else
        faults.noAnswer(item);
}

// ---- the port dispatch --------------------------------------------------------------

bool DispatchKeyLink::sendSetKey(const KeyWrite& write) {
    const BArr& bytes = write.bytes;
    if (!IsNumber(write.format)) {
        // The padding is stripped from the text, but the full field size is still passed: 41 42 00
        // 00 goes out as "AB" with a size of 4.
        const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
        return KeySetStr(write.zone, write.key, std::string(bytes.begin(), end), false,
                         static_cast<int>(bytes.size())) == 0;
    }
    const std::uint32_t value = LittleEndianValue(bytes);
    // The number of bytes supplied, not format.width, selects the routine, so the two must agree.
    if (bytes.size() == 1)
        return KeySetByte(write.zone, write.key, bytes[0]) == 0;
    if (bytes.size() == 2)
        return KeySetWord(write.zone, write.key, static_cast<std::uint16_t>(value)) == 0;
    return KeySetDWord(write.zone, write.key, value) == 0;
}

KeyRead DispatchKeyLink::getKey(std::uint8_t zone, std::uint16_t key, const ParamFormat& format, int waitMs) {
    if (IsNumber(format)) {
        if (format.width == 1) {
            std::uint8_t value = 0;
            const int count = KeyGetByte(zone, key, value);
            KeyRead read = NumberRead(count, value, 1);
            // For a byte, a failed read shows as a zero count with a nonzero gLastSdkResult, which
            // replaces the flag derived from the count. The global must be checked before another
            // port call can change it.
            read.portError = count == 0 && gLastSdkResult != 0;
            return read;
        }
        if (format.width == 2) {
            std::uint16_t word = 0;
            const int count = KeyGetWord(zone, key, word);
            return NumberRead(count, word, 2);
        }
        std::uint32_t value = 0;
        const int count = KeyGetDWord(zone, key, value, 0);
        return NumberRead(count, value, 4);
    }
    const int n = format.width;
    KeyGetStrExResult answer;
    KeyGetStrEx(zone, key, n, true, true, waitMs, n, answer);
    // A nonzero read code rejects the answer even when bytes came; they then make it Unusable with
    // portError set.
    if (answer.countRead <= 0 || answer.readCode != 0) {
        KeyRead read;
        read.portError = answer.readCode != 0;
        if (answer.countRead > 0)
            read.outcome = KeyReadOutcome::Unusable;
        return read;
    }
    // The layer hands each byte over as the character of its code.
    const QByteArray raw = answer.text.toLatin1();
    return TextRead(BArr(raw.begin(), raw.end()), n);
}

TimedReadFn DispatchKeyLink::reader() {
    return DispatchTimedRead();
}

// ---- the device object -----------------------------------------------------------------

bool DeviceKeyLink::sendSetKey(const KeyWrite& write) {
    const BArr& bytes = write.bytes;
    // Unlike the dispatch link, this hands over the whole field, zero padding included.
    if (!IsNumber(write.format))
        return device_.SetKeyBytes(write.zone, write.key, bytes);
    const std::uint32_t value = LittleEndianValue(bytes);
    if (bytes.size() == 1)
        return device_.SetKeyByte(write.zone, write.key, bytes[0]) == 0;
    if (bytes.size() == 2)
        return device_.SetKeyWord(write.zone, write.key, static_cast<std::uint16_t>(value)) == 0;
    return device_.SetKeyDWord(write.zone, write.key, value) == 0;
}

KeyRead DeviceKeyLink::getKey(std::uint8_t zone, std::uint16_t key, const ParamFormat& format, int waitMs) {
    const int n = format.width;
    if (IsText(format)) {
        BArr bytes;
        const int status = device_.GetKeyStringBytes(zone, key, n, waitMs, bytes);
        if (status != 1) {
            KeyRead read;
            read.portError = status < 0;
            return read;
        }
        // A text ends at its first zero byte.
        bytes.erase(std::find(bytes.begin(), bytes.end(), std::uint8_t{0}), bytes.end());
        // An answer that starts with a zero byte is still a value: it becomes an empty text,
        // padded to n zeros.
        return TextRead(std::move(bytes), n);
    }
    if (IsNumber(format)) {
        if (n == 1) {
            std::uint8_t value = 0;
            const int count = device_.GetKeyByte(zone, key, value, waitMs);
            return NumberRead(count, value, 1);
        }
        // The wait applies to single bytes, texts and byte blocks; the word and double-word
        // routines have no parameter for it.
        if (n == 2) {
            std::uint16_t word = 0;
            const int count = device_.GetKeyWord(zone, key, word);
            return NumberRead(count, word, 2);
        }
        std::uint32_t value = 0;
        const int count = device_.GetKeyDWord(zone, key, value, 0);
        return NumberRead(count, value, 4);
    }
    BArr bytes;
    int status = 0;
    device_.GetKeyBytes(zone, key, bytes, n, status, waitMs);
    KeyRead read;
    // Status only says whether exactly n bytes came, so the buffer's content separates a short
    // answer from none.
    if (status == 1) {
        read.outcome = KeyReadOutcome::Values;
        read.bytes = std::move(bytes);
    } else if (!bytes.empty()) {
        read.outcome = KeyReadOutcome::Unusable;
        read.bytes = std::move(bytes);
    }
    return read;
}

TimedReadFn DeviceKeyLink::reader() {
    return device_.TimedRead();
}

// ---- the acknowledgement ---------------------------------------------------------------

bool KeyAckRead::accepted(int& status) const {
    // Without a matching echo the caller's status is left untouched, so it needs a starting value.
    if (decoded.echoMatches)
        status = decoded.status;
    return decoded.accepted;
}

KeyAckRead ReadSetKeyAck(const TimedReadFn& read, std::uint16_t key, KeyAck ack) {
    KeyAckRead answer;
    if (ack == KeyAck::WithFrame) {
        PortRead frameAck = ReadAnswer(read, kKeyAckSize, kWithFrameWaitMs, {kKeyAckSize});
        answer.code = frameAck.code;
        answer.bytes = std::move(frameAck.bytes);
    } else {
        answer.bytes = ReadAckBytes(read, kKeyAckSize);
    }
    answer.decoded = DecodeKeyAck(answer.bytes.data(), static_cast<int>(answer.bytes.size()), key);
    return answer;
}

// ---- the writer ------------------------------------------------------------------------

bool KeyWriter::send(const KeyWrite& write, KeyAckRule rule) {
    // Keys are counted even after a failure, but the outcome's index is set only while the writer
    // is ok. If the third of five keys is refused, the index stays 2 while the count reaches 5.
    const int index = count_++;
    if (!ok())
        return false;
    outcome_.index = index;
    if (!link_.sendSetKey(write)) {
        fail(KeyWriteOutcome::Kind::NotSent, write.key);
        return false;
    }
    // The further acknowledgement is read only once the first is accepted.
    return acknowledged(write.key, rule.first) &&
           (!rule.further || acknowledged(write.key, KeyAck::AfterFrame));
}

bool KeyWriter::sendAll(const std::vector<KeyWrite>& writes) {
    // After a failure the loop still runs, but send() only counts the remaining keys.
    for (const KeyWrite& write : writes)
        send(write);
    return ok();
}

void KeyWriter::stop() {
    // An earlier failure is kept, so stopping afterwards does not hide which key ended the write.
    if (ok())
        fail(KeyWriteOutcome::Kind::NotSent, 0);
}

void KeyWriter::fail(KeyWriteOutcome::Kind kind, std::uint16_t key, int status) {
    outcome_.kind = kind;
    outcome_.key = key;
    outcome_.status = status;
}

bool KeyWriter::acknowledged(std::uint16_t key, KeyAck ack) {
    if (ack == KeyAck::None)
        return true;
    const KeyAckRead read = ReadSetKeyAck(link_.reader(), key, ack);
    const KeyAckDecoded& decoded = read.decoded;
    if (decoded.accepted)
        return true;
    // Length is tested first, because the echo and status mean something only in a whole answer. A
    // whole answer echoing this key was refused by its status; one with another echo is Unusable.
    if (read.bytes.size() != static_cast<std::size_t>(kKeyAckSize))
        fail(KeyWriteOutcome::Kind::Unanswered, key);
    else if (decoded.echoMatches)
        fail(KeyWriteOutcome::Kind::Refused, key, decoded.status);
    else
        fail(KeyWriteOutcome::Kind::Unusable, key);
    return false;
}
