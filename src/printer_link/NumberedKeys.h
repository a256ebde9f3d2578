#pragma once
// The one writer and the one reader of numbered keys (setkey and getkey
// frames) that every settings dialog uses, over either way to the printer:
// the port dispatch's key layer on the current port, or the device object on
// its own port. Both expect the caller to hold the port open.
//
// A write goes key after key, each acknowledged as its caller's rule says,
// and ends at the first key that is not written: a frame the port did not
// take, an acknowledgement that refuses the key, or one that never comes.
// Nothing after that key is sent, so the caller neither saves nor restarts
// a printer that did not take every value.
//
// A read tells apart a value that came, no answer at all, and an answer that
// cannot be a value (fewer bytes than the key's width).
#include "AnswerRead.h"
#include "Bytes.h"
#include "ParamCodecs.h"
#include "PrinterCmd.h"
#include "ReadFaults.h"

#include <cstdint>
#include <vector>

class TDevNewPrt;

// One setkey: the value field as it goes out (a text zero-padded to its width).
struct KeyWrite {
    std::uint8_t zone = 1;
    std::uint16_t key = 0;
    ParamFormat format;
    BArr bytes;
};

enum class KeyReadOutcome {
    Values,   // the whole value came (a text: at least one byte)
    NoAnswer, // nothing came
    Unusable, // something came that is not the value: too few bytes
};

struct KeyRead {
    KeyReadOutcome outcome = KeyReadOutcome::NoAnswer;
    // What came: a number's bytes, a text's bytes (the dispatch drops its
    // zero bytes, the device object ends it at the first) zero-padded to the
    // field's width; for an unusable answer of a number or a byte block, the
    // bytes that did come.
    BArr bytes;
    bool portError = false; // the read itself failed (the layers' -1)
    bool ok() const { return outcome == KeyReadOutcome::Values; }
};

// A read that did not bring its value, told among the read's faults under
// the item's name: a short answer as not usable, nothing (or a read the port
// failed) as no answer.
void NoteKeyReadFault(ReadFaults& faults, const QString& item, const KeyRead& read);

// The way to the printer that a writer or a reader speaks through.
class KeyLink {
public:
    virtual ~KeyLink() = default;
    // Sends one setkey frame with the write's bytes; true when the port took it.
    virtual bool sendSetKey(const KeyWrite& write) = 0;
    // One getkey of the format and what came. waitMs: how long a byte or
    // text answer is waited for, where the layer's routine takes a wait.
    virtual KeyRead getKey(std::uint8_t zone, std::uint16_t key, const ParamFormat& format, int waitMs) = 0;
    // Reads on the same port: the acknowledgements.
    virtual TimedReadFn reader() = 0;
};

// The integer-key layer over the port dispatch (gPortName).
class DispatchKeyLink final : public KeyLink {
public:
    bool sendSetKey(const KeyWrite& write) override;
    KeyRead getKey(std::uint8_t zone, std::uint16_t key, const ParamFormat& format, int waitMs) override;
    TimedReadFn reader() override;
};

// The device object on its own port.
class DeviceKeyLink final : public KeyLink {
public:
    explicit DeviceKeyLink(TDevNewPrt& device) : device_(device) {}
    bool sendSetKey(const KeyWrite& write) override;
    KeyRead getKey(std::uint8_t zone, std::uint16_t key, const ParamFormat& format, int waitMs) override;
    TimedReadFn reader() override;

private:
    TDevNewPrt& device_;
};

// Which acknowledgement the printer sends after a setkey.
enum class KeyAck {
    None,       // none is read
    AfterFrame, // read after the frame: at most 6 reads, 50 ms apart
    WithFrame,  // the frame's own: one answer waited for up to 100 ms
};

// One acknowledgement of a setkey: what came and what it says.
struct KeyAckRead {
    int code = 0; // the read's result (an AfterFrame read reports none)
    BArr bytes;   // at most the acknowledgement's size
    KeyAckDecoded decoded;
    // Hands over the status when the echo is the key's; true when accepted.
    bool accepted(int& status) const;
};

// Reads the acknowledgement of the key as `ack` names it (not None). Every
// reader of a setkey's acknowledgement reads it here, over its own port.
KeyAckRead ReadSetKeyAck(const TimedReadFn& read, std::uint16_t key, KeyAck ack);

// How the setkeys of a caller are acknowledged: none, one, or the first and
// a further one (some models send two). Each must echo the key with the
// status 0 or 4.
struct KeyAckRule {
    KeyAck first = KeyAck::None;
    bool further = false; // a second acknowledgement, read as AfterFrame

    static KeyAckRule none() { return {}; }
    static KeyAckRule afterFrame() { return {KeyAck::AfterFrame, false}; }
    static KeyAckRule withFrame(bool further = false) { return {KeyAck::WithFrame, further}; }
};

struct KeyWriteOutcome {
    enum class Kind {
        Written,    // every key sent was accepted as the rule asks
        Refused,    // the printer answered the key with another status
        Unanswered, // no acknowledgement of the key came (or not a whole one of it)
        Unusable,   // a whole answer came that is no acknowledgement of the key
        NotSent,    // the port did not take the frame, or the caller ended the write
    };
    Kind kind = Kind::Written;
    std::uint16_t key = 0; // the key that ended the write (0: the caller ended it)
    int status = -1;       // Refused: the status the printer gave
    int index = -1;        // its place among the keys the writer was given
    bool written() const { return kind == Kind::Written; }
};

class KeyWriter {
public:
    KeyWriter(KeyLink& link, KeyAckRule rule) : link_(link), rule_(rule) {}

    // Sends the setkey and reads its acknowledgements, unless an earlier key
    // failed. False when this key or an earlier one was not written.
    bool send(const KeyWrite& write) { return send(write, rule_); }
    bool send(const KeyWrite& write, KeyAckRule rule);
    bool sendAll(const std::vector<KeyWrite>& writes);
    // Ends the write for a reason of the caller's (a step between the keys
    // failed): later keys are not sent.
    void stop();

    bool ok() const { return outcome_.written(); }
    const KeyWriteOutcome& outcome() const { return outcome_; }
    // The acknowledgement rule of a key sent without one of its own.
    KeyAckRule rule() const { return rule_; }

private:
    void fail(KeyWriteOutcome::Kind kind, std::uint16_t key, int status = -1);
    bool acknowledged(std::uint16_t key, KeyAck ack);

    KeyLink& link_;
    KeyAckRule rule_;
    KeyWriteOutcome outcome_;
    int count_ = 0; // keys given so far
};
