/*
 * Clears the caller's flag first and then lets a request through to the integer-key layer only for
 * its own kind, so after a wrong kind the flag is false. KeyCallClearInput differs: it hands the
 * kind on unchecked.
 */
#include "CmdKeyCall.h"

#include "CmdKey.h"

void KeyCallClearInput(int kind, bool& done, bool openClose) {
    done = false;
    KeyClearInput(kind, done, openClose);
}

int KeyCallDoCmd(int kind, bool& sent, bool openClose, const std::string& name) {
    sent = false;
    return kind == kKeyCallDo ? KeyDoCmd(kind, sent, openClose, name) : -1;
}

int KeyCallGetDWord(int kind, bool& done, int, std::uint8_t zone, std::uint16_t key, std::uint32_t& value,
                    int passedOn) {
    done = false;
    // done is not passed on and stays false even after a good read, so only the result tells
    // success.
    return kind == kKeyCallDWord ? KeyGetDWord(zone, key, value, passedOn) : -1;
}

int KeyCallSetDWord(int kind, bool& done, int, std::uint8_t zone, std::uint16_t key, std::uint32_t value) {
    done = false;
    return kind == kKeyCallDWord ? KeySetDWord(zone, key, value) : -1;
}

bool KeyCallReadSetAck(int kind, bool& done, bool openClose, std::uint16_t key, int unused, int& status) {
    done = false;
    return kind == kKeyCallDo && KeyReadSetAck(kind, done, openClose, key, unused, status);
}

bool KeyCallReadAckByte(int kind, bool& done, bool openClose, std::uint8_t& value) {
    done = false;
    return kind == kKeyCallDo && KeyReadAckByte(kind, done, openClose, value);
}
