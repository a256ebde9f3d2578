#pragma once
// The printer side of the command protocol, independent of any transport: fed
// with the bytes a program sends, it answers as a printer would. It keeps a
// store of (zone, key) values and text-command answers, acknowledges setkeys
// in a chosen way, keeps the parameter block, counts self-tests and utility
// jobs, answers the machine-code query, and can answer late, badly or not at all.
// Plug it into a PrinterEmulator as its responder, or feed it directly. Safe to
// query from the test thread while the emulator's thread feeds it.
#include "Bytes.h"
#include "PrinterEmulator.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A protocol added to the printer by a family of dialogs or a test (downloads,
// file listings ...): it sees the bytes not yet taken before the printer's own
// parsers and takes the frames it knows. Called on the emulator's thread under
// the printer's lock, so it must not call back into the printer.
class EmulatedProtocol {
public:
    enum class Take {
        NotMine,  // the printer's own parsers go on
        NeedMore, // a frame of this protocol is still on its way
        Taken,    // consumed bytes were taken; answers appended
    };
    virtual ~EmulatedProtocol() = default;
    virtual Take take(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers) = 0;
};

class EmulatedPrinter : public Responder {
public:
    enum class AckMode {
        None,      // no acknowledgement (most models)
        Accepted,  // echo and status 0
        Status4,   // echo and status 4 (accepted too)
        Refused,   // echo and status 1
        WrongEcho, // another key, status 0
        Split,     // accepted, sent as two pieces: 2 bytes, then 1
    };
    // What happens to every answer before it leaves.
    enum class AnswerFault {
        None,
        Silent,      // nothing is sent
        RandomBytes, // the answer's length in random bytes
        Oversize,    // 8 KiB of 'Z' instead of the answer
    };

    struct TextCommand {
        std::string verb; // "getval", "setval", "do"
        std::string name; // as sent, with its quotes
        std::string args; // the rest of the line (setval value, do arguments)
    };

    // ---- configuration (set before the traffic starts) ----
    void setKey(std::uint8_t zone, std::uint16_t key, BArr value);
    void setTextAnswer(const std::string& verb, const std::string& name, BArr answer);
    void setAckMode(AckMode mode) {
        std::lock_guard lock(mutex_);
        ackMode_ = mode;
    }
    // The acknowledgement of one key, whatever the mode of the others.
    void setAckModeFor(std::uint16_t key, AckMode mode) {
        std::lock_guard lock(mutex_);
        keyAckModes_[key] = mode;
    }
    // The printer acknowledges this many more setkeys, then none (it falls
    // silent in the middle of a write); nullopt acknowledges every setkey.
    void setAckAnswerLimit(std::optional<int> setkeys) {
        std::lock_guard lock(mutex_);
        acksLeft_ = setkeys;
    }
    // How many acknowledgements each setkey gets (2 for the models that
    // follow the first with a further one).
    void setAcksPerSetKey(int count) {
        std::lock_guard lock(mutex_);
        acksPerSetKey_ = count;
    }
    void setSaveAck(std::optional<std::uint8_t> byte) {
        std::lock_guard lock(mutex_);
        saveAck_ = byte;
    }
    void setMachineCode(BArr answer) {
        std::lock_guard lock(mutex_);
        machineCode_ = std::move(answer);
    }
    // The block handed out on a read request; also the size a write request
    // expects. A written block replaces it.
    void setParaBlock(BArr block) {
        std::lock_guard lock(mutex_);
        paraBlock_ = std::move(block);
    }
    // Sends the block in pieces of these sizes, one piece per transport read.
    void setParaBlockPieces(std::vector<int> pieces) {
        std::lock_guard lock(mutex_);
        paraBlockPieces_ = std::move(pieces);
    }
    // Every answer is held back, as if it came after the program stopped
    // reading: it goes out with releaseLate() or, at the latest, in front of
    // the answer to the next request.
    void setLateAnswers(bool late) {
        std::lock_guard lock(mutex_);
        late_ = late;
    }
    void setAnswerFault(AnswerFault fault) {
        std::lock_guard lock(mutex_);
        fault_ = fault;
    }
    // The printer answers this many more getkeys, then none (it stops
    // answering in the middle of a read); nullopt answers every getkey.
    void setKeyAnswerLimit(std::optional<int> answers) {
        std::lock_guard lock(mutex_);
        keyAnswersLeft_ = answers;
    }
    // A short raw request (ESC/POS status and counter queries, self-test
    // forms) answered with fixed bytes; an empty answer sends nothing. The
    // requests of kRawRequests are known without an answer, and any request
    // given here is known from then on.
    void setRawAnswer(const BArr& request, BArr answer);
    // The answers the main window's checks and the status windows read.
    void setCommandSet(std::uint8_t value) { setKey(1, 312, {value}); }
    // getval "printer_status": the 20-byte reply with the status word in bytes 17 (high) and 18 (low).
    void setPrinterStatusWord(std::uint8_t high, std::uint8_t low);
    // getval "mileage", as the printer sends it.
    void setMileage(const std::string& text) {
        setTextAnswer("getval", "\"mileage\"", BArr(text.begin(), text.end()));
    }
    // The ESC/POS counter 1D 67 32 00 14 00: four bytes, little-endian.
    void setCounter(std::uint32_t value);
    // A restore command: when do <name> (with its quotes) arrives, these
    // (zone, key) values replace the stored ones, as a factory reset would.
    void setRestoreOnDo(const std::string& name,
                        std::map<std::pair<std::uint8_t, std::uint16_t>, BArr> values) {
        std::lock_guard lock(mutex_);
        restores_[name] = std::move(values);
    }

    // Adds a protocol, asked before the printer's own parsers in the order
    // added. Not owned; it must outlive the traffic.
    void addProtocol(EmulatedProtocol* protocol) {
        std::lock_guard lock(mutex_);
        protocols_.push_back(protocol);
    }

    // ---- the protocol ----
    // Takes bytes from the program; returns the answer pieces to send now, in
    // order (usually one; a split answer or a block in pieces gives several).
    std::vector<BArr> receive(const BArr& bytes);
    std::vector<BArr> releaseLate();
    std::vector<BArr> onReceive(const BArr& chunk, const PrinterEmulator&) override { return receive(chunk); }

    // ---- what the printer saw ----
    std::optional<BArr> key(std::uint8_t zone, std::uint16_t key) const;
    std::vector<TextCommand> textCommands() const;
    std::vector<std::string> utilityJobs() const;
    int selfTests() const;
    int machineCodeQueries() const;
    int paraBlockReads() const;
    // The last block written to the printer and whether its marker and sum were right.
    BArr writtenParaBlock() const;
    bool writtenParaBlockSumOk() const;
    // "12 62", "ZZZCR", "12 63" or "ZZZCW": the form of the last block request.
    std::string paraBlockRequestForm() const;
    // Bytes the printer could not make sense of.
    BArr unparsed() const;
    // The raw requests recognised, in order.
    std::vector<BArr> rawRequests() const;

    // Raw requests the printer knows: self-test forms, the firmware-update
    // entry, the status and counter queries.
    static const std::vector<BArr>& kRawRequests();

private:
    enum class Parse { NeedMore, Consumed, Unknown };
    std::optional<BArr> storedKey(std::uint8_t zone, std::uint16_t key) const;
    Parse parseOne(std::vector<BArr>& answers);
    Parse parseV1(std::vector<BArr>& answers);
    Parse parseKeyFrame(bool set, std::vector<BArr>& answers);
    Parse parseTextLine(std::vector<BArr>& answers);
    Parse parseUtilityJob();
    Parse parseBlockWrite(std::size_t requestSize, const char* form);
    Parse parseRawRequest(std::vector<BArr>& answers);
    std::vector<BArr> rawRequestForms() const;
    void answerText(const TextCommand& command, std::vector<BArr>& answers);
    void answerKeyAck(std::uint16_t key, std::vector<BArr>& answers);
    void answerBlock(std::vector<BArr>& answers);
    std::vector<BArr> deliver(std::vector<BArr> answers);
    BArr applyFault(const BArr& answer);
    bool startsWith(const BArr& prefix) const;
    void consume(std::size_t n);

    mutable std::mutex mutex_;
    BArr input_;
    std::vector<EmulatedProtocol*> protocols_;
    std::map<std::pair<std::uint8_t, std::uint16_t>, BArr> keys_;
    std::map<std::pair<std::string, std::string>, BArr> textAnswers_;
    AckMode ackMode_ = AckMode::None;
    std::map<std::uint16_t, AckMode> keyAckModes_;
    int acksPerSetKey_ = 1;
    std::optional<std::uint8_t> saveAck_;
    BArr machineCode_;
    BArr paraBlock_;
    std::vector<int> paraBlockPieces_;
    bool late_ = false;
    AnswerFault fault_ = AnswerFault::None;
    std::optional<int> keyAnswersLeft_;
    std::optional<int> acksLeft_;
    std::vector<BArr> heldBack_;
    std::uint32_t randomState_ = 12345;

    std::vector<TextCommand> textCommands_;
    std::vector<std::string> utilityJobs_;
    int selfTests_ = 0;
    int machineCodeQueries_ = 0;
    int paraBlockReads_ = 0;
    BArr writtenBlock_;
    bool writtenBlockSumOk_ = false;
    std::string blockRequestForm_;
    BArr unparsed_;
    std::map<BArr, BArr> rawAnswers_;
    std::vector<BArr> rawRequests_;
    std::map<std::string, std::map<std::pair<std::uint8_t, std::uint16_t>, BArr>> restores_;
};
