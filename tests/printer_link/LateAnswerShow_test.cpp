// A late answer in the integer-key layer: the printer's answer to one getkey
// arrives after the read gave up. The next request drains what has arrived
// before it goes out, so the late answer is dropped and the next key gets its
// own answer without the caller clearing the input.
#include "CmdKey.h"
#include "LayerFixture.h"

namespace {

using KeyLayerLateAnswer = LayerFixture;

TEST_F(KeyLayerLateAnswer, IsDroppedNotTakenByTheNextRequest) {
    Open();
    printer.setKey(1, 312, {0x01});
    printer.setKey(1, 301, {0x15});
    const struct {
        const char* what;
        bool explicitClear;
    } cases[] = {
        {"next request at once", false},
        {"the caller clears the input as well", true},
    };
    for (const auto& c : cases) {
        std::uint8_t value = 0xEE;
        printer.setLateAnswers(true);
        EXPECT_EQ(KeyGetByte(1, 312, value), 0) << c.what << ": nothing within the read";
        printer.setLateAnswers(false);
        if (c.explicitClear) {
            bool done = false;
            KeyClearInput(2, done, false);
            EXPECT_TRUE(done) << c.what;
        }
        EXPECT_EQ(KeyGetByte(1, 301, value), 1) << c.what;
        EXPECT_EQ(value, 0x15) << c.what << ": key 301's own answer";
        EXPECT_EQ(library.pendingPieces(), 0u) << c.what;
    }
}

} // namespace
