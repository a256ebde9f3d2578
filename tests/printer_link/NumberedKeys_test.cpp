// The one writer and reader of numbered keys over both ways to the printer
// (the port dispatch and the device object) against the emulated printer:
// how a chain of setkeys ends for each answer the printer gives, and what a
// getkey's answer is taken for.
#include "DevNewPrt.h"
#include "LayerFixture.h"
#include "NumberedKeys.h"
#include "ParamCodecs.h"

#include <memory>

namespace {

using Kind = KeyWriteOutcome::Kind;
using Mode = EmulatedPrinter::AckMode;

// Runs the same tests twice, once with a key link over the port dispatch and once with one over
// the device object, both ending in the same emulated printer. A KeyWriter sends a chain of
// setkeys through the link under an acknowledgement rule and records how it ended; a read goes
// straight through the link's getKey. The setkeys that reached the printer are recovered from the
// library's recorded writes, so the tests can tell a key that was sent and refused from one that
// was never sent.
enum class Way { Dispatch, Device };

class NumberedKeys : public LayerFixture, public testing::WithParamInterface<Way> {
protected:
    void SetUp() override {
        // The base goes first: it plugs in the library and sets the globals that opening either
        // port relies on.
        LayerFixture::SetUp();
        if (GetParam() == Way::Dispatch) {
            Open();
            link = std::make_unique<DispatchKeyLink>();
        } else {
            device.SetPrtLanguage(0);
            ASSERT_TRUE(device.OpenPortShowError());
            link = std::make_unique<DeviceKeyLink>(device);
        }
    }
    void TearDown() override {
        // Also runs for the dispatch way, where the device was never opened. It comes before the
        // base unplugs the library.
        device.ClosePort();
        LayerFixture::TearDown();
    }

    // The setkey frames the printer received, by key.
    std::vector<std::uint16_t> keysReceived() const {
        std::vector<std::uint16_t> keys;
        // The length test keeps the indexes below in range. The command word is at bytes 7 to 12
        // and the key at 16 and 17, low byte first: 208 is D0 00. Other writes are skipped.
        for (const BArr& write : library.writes)
            if (write.size() >= 19 && BArr(write.begin() + 7, write.begin() + 13) == B("setkey"))
                keys.push_back(static_cast<std::uint16_t>(write[16] | write[17] << 8));
        return keys;
    }

    TDevNewPrt device;
    // Declared after the device, so a link that refers to the device is destroyed before it.
    std::unique_ptr<KeyLink> link;
};

// Three keys of three widths; the middle one is the one the cases trouble.
const std::vector<KeyWrite> kChain = {
    {1, 203, {ParamCodec::Unsigned, 1}, {2}},
    {1, 208, {ParamCodec::Signed, 2}, {0xF4, 0xFF}},
    {1, 104, {ParamCodec::Text, 8}, {'D', 'e', 's', 'k', 0, 0, 0, 0}},
};

// One way for the chain to go. An empty acknowledged means no limit, and status stays -1 unless
// the printer refused a key.
struct ChainCase {
    const char* name;
    KeyAckRule rule;
    Mode answer;                     // the printer's acknowledgement of every key
    Mode middle;                     // ... and of the middle key
    std::optional<int> acknowledged; // the printer acknowledges only this many setkeys
    int acksPerKey;
    Kind kind;
    std::vector<std::uint16_t> received; // the setkeys the printer got
    int status = -1;                     // of a refusal
};

TEST_P(NumberedKeys, TheFirstKeyNotWrittenAndAcceptedEndsTheChain) {
    const ChainCase cases[] = {
        {"every key accepted",
         KeyAckRule::afterFrame(),
         Mode::Accepted,
         Mode::Accepted,
         {},
         1,
         Kind::Written,
         {203, 208, 104}},
        {"status 4 is accepted too",
         KeyAckRule::withFrame(),
         Mode::Status4,
         Mode::Status4,
         {},
         1,
         Kind::Written,
         {203, 208, 104}},
        {"an acknowledgement in two pieces",
         KeyAckRule::afterFrame(),
         Mode::Split,
         Mode::Split,
         {},
         1,
         Kind::Written,
         {203, 208, 104}},
        {"the middle key refused",
         KeyAckRule::afterFrame(),
         Mode::Accepted,
         Mode::Refused,
         {},
         1,
         Kind::Refused,
         {203, 208},
         1},
        {"the printer falls silent after the first key",
         KeyAckRule::withFrame(),
         Mode::Accepted,
         Mode::Accepted,
         1,
         1,
         Kind::Unanswered,
         {203, 208}},
        {"another key echoed",
         KeyAckRule::afterFrame(),
         Mode::Accepted,
         Mode::WrongEcho,
         {},
         1,
         Kind::Unusable,
         {203, 208}},
        {"two acknowledgements asked, one sent",
         KeyAckRule::withFrame(true),
         Mode::Accepted,
         Mode::Accepted,
         {},
         1,
         Kind::Unanswered,
         {203}},
        {"two acknowledgements asked and sent",
         KeyAckRule::withFrame(true),
         Mode::Accepted,
         Mode::Accepted,
         {},
         2,
         Kind::Written,
         {203, 208, 104}},
        {"no acknowledgement read: a refusal goes unseen",
         KeyAckRule::none(),
         Mode::Refused,
         Mode::Refused,
         {},
         1,
         Kind::Written,
         {203, 208, 104}},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Printer and library are shared by the cases, so the record is emptied and all four
        // settings are made anew; otherwise the middle key's mode or a limit would carry over.
        library.writes.clear();
        printer.setAckMode(c.answer);
        printer.setAckModeFor(208, c.middle);
        printer.setAckAnswerLimit(c.acknowledged);
        printer.setAcksPerSetKey(c.acksPerKey);

        // A writer that has ended stays ended, so each case needs a new one.
        KeyWriter writer(*link, c.rule);
        EXPECT_EQ(writer.sendAll(kChain), c.kind == Kind::Written);
        EXPECT_EQ(writer.outcome().kind, c.kind);
        // The key that ended the chain is in the list, because its frame goes out before its
        // answer is judged. With 208 refused the list is 203, 208, and 104 is never sent.
        EXPECT_EQ(keysReceived(), c.received);
        if (c.kind != Kind::Written) {
            EXPECT_EQ(writer.outcome().key, c.received.back());
            // The index counts from 0 in the chain: 208 refused gives 1, while a missing second
            // acknowledgement of 203 gives 0.
            EXPECT_EQ(writer.outcome().index, static_cast<int>(c.received.size()) - 1);
            // A refusal carries the printer's own status, here 1. Silence or a wrong echo has none
            // to report and leaves -1.
            EXPECT_EQ(writer.outcome().status, c.status);
        }
    }
}

TEST_P(NumberedKeys, AFrameThePortDoesNotTakeIsNotSentAndNothingFollows) {
    printer.setAckMode(Mode::Accepted);
    // Makes the library fail the write itself, so the chain ends at its first key, before any
    // acknowledgement is due.
    library.writeResult = -5;
    KeyWriter writer(*link, KeyAckRule::afterFrame());
    EXPECT_FALSE(writer.sendAll(kChain));
    EXPECT_EQ(writer.outcome().kind, Kind::NotSent);
    EXPECT_EQ(writer.outcome().key, 203);
    // The port takes frames again, so the next send can fail only because the writer has already
    // ended.
    library.writeResult = 0;
    EXPECT_FALSE(writer.send(kChain[1])) << "an ended write stays ended";
    EXPECT_TRUE(keysReceived().empty());

    KeyWriter stopped(*link, KeyAckRule::afterFrame());
    stopped.stop();
    EXPECT_FALSE(stopped.sendAll(kChain));
    // Key 0 tells a stop by the caller from a failure, which names the key it happened at.
    EXPECT_EQ(stopped.outcome().key, 0) << "ended by its caller, not by a key";
    EXPECT_TRUE(keysReceived().empty());
}

// One getkey and what it is taken for. The bytes are compared even when the answer is unusable, so
// a short answer must still be handed back.
struct ReadCase {
    const char* name;
    ParamFormat format;
    std::optional<BArr> stored; // nullopt: the printer does not answer the key
    KeyReadOutcome outcome;
    BArr bytes; // of the answer taken
};

TEST_P(NumberedKeys, AReadIsAValueNoAnswerOrAnAnswerThatIsNoValue) {
    const ReadCase cases[] = {
        {"a byte", {ParamCodec::Unsigned, 1}, BArr{7}, KeyReadOutcome::Values, {7}},
        {"a word", {ParamCodec::Signed, 2}, BArr{0xF4, 0xFF}, KeyReadOutcome::Values, {0xF4, 0xFF}},
        {"a double word", {ParamCodec::Unsigned, 4}, BArr{1, 2, 3, 4}, KeyReadOutcome::Values, {1, 2, 3, 4}},
        {"a word answered by one byte", {ParamCodec::Signed, 2}, BArr{9}, KeyReadOutcome::Unusable, {9}},
        {"a silent key", {ParamCodec::Unsigned, 4}, std::nullopt, KeyReadOutcome::NoAnswer, {}},
        {"a text in its field",
         {ParamCodec::Text, 8},
         B("Desk"),
         KeyReadOutcome::Values,
         {'D', 'e', 's', 'k', 0, 0, 0, 0}},
        {"a text not answered", {ParamCodec::Text, 8}, std::nullopt, KeyReadOutcome::NoAnswer, {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty value makes the key silent. All cases use key 300, so this also replaces the
        // value of the case before.
        printer.setKey(1, 300, c.stored.value_or(BArr{}));
        const KeyRead read = link->getKey(1, 300, c.format, 50);
        EXPECT_EQ(read.outcome, c.outcome);
        // A text is filled up with zeros to its field: "Desk" in a field of 8 gives four letters
        // and four zeros. A number is not filled up: one byte for a word stays one byte and is
        // unusable.
        EXPECT_EQ(read.bytes, c.bytes);
        // Holds for the silent cases too: no answer is an outcome of its own, not a failure of the
        // port.
        EXPECT_FALSE(read.portError);
    }
}

// Without the naming function the runs would be told apart by number only; with it a failure names
// the way it happened on.
INSTANTIATE_TEST_SUITE_P(BothWays, NumberedKeys, testing::Values(Way::Dispatch, Way::Device),
                         [](const testing::TestParamInfo<Way>& way) {
                             return way.param == Way::Dispatch ? "Dispatch" : "Device";
                         });

} // namespace
