// A late answer in the integer-key layer: the printer's answer to one getkey
// arrives after the single read. Only the layer's drain (kind 2) keeps it
// from being read as the answer to the next request; the getkey readers
// themselves do not drain first.
#include "CmdKey.h"
#include "LayerFixture.h"

namespace {

using KeyLayerLateAnswer = LayerFixture;

TEST_F(KeyLayerLateAnswer, NextRequestGetsItsOwnAnswerOnlyAfterTheDrain) {
    Open();
    printer.setKey(1, 312, {0x01});
    printer.setKey(1, 301, {0x15});
    const struct {
        const char* what;
        bool drain;
        std::uint8_t second;
    } cases[] = {
        {"no drain: key 312's answer is taken for key 301", false, 0x01},
        {"drained: key 301's own answer", true, 0x15},
    };
    for (const auto& c : cases) {
        std::uint8_t value = 0xEE;
        printer.setLateAnswers(true);
        EXPECT_EQ(KeyGetByte(1, 312, value), 0) << c.what << ": nothing within the read";
        printer.setLateAnswers(false);
        if (c.drain) {
            bool done = false;
            KeyClearInput(2, done, false);
            EXPECT_TRUE(done) << c.what;
        }
        EXPECT_EQ(KeyGetByte(1, 301, value), 1) << c.what;
        EXPECT_EQ(value, c.second) << c.what;
        bool done = false;
        KeyClearInput(2, done, false); // leave the line empty for the next case
    }
}

} // namespace
