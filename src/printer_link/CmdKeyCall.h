#pragma once
// Guard wrappers of the integer-key layer: each checks the KeyCallKind its
// routine serves and otherwise sends and reads nothing.
#include <cstdint>
#include <string>

// Kind 2: KeyClearInput.
void KeyCallClearInput(int kind, bool& done, bool openClose);
// Kind 2: KeyDoCmd; otherwise -1.
int KeyCallDoCmd(int kind, bool& sent, bool openClose, const std::string& name);
// Kind 3: KeyGetDWord and its result; otherwise -1.
int KeyCallGetDWord(int kind, bool& done, int unused, std::uint8_t zone, std::uint16_t key,
                    std::uint32_t& value, int passedOn);
// Kind 3: KeySetDWord and its result; otherwise -1.
int KeyCallSetDWord(int kind, bool& done, int unused, std::uint8_t zone, std::uint16_t key,
                    std::uint32_t value);
// Kind 2: KeyReadSetAck; otherwise false.
bool KeyCallReadSetAck(int kind, bool& done, bool openClose, std::uint16_t key, int unused, int& status);
// Kind 2: KeyReadAckByte; otherwise false.
bool KeyCallReadAckByte(int kind, bool& done, bool openClose, std::uint8_t& value);
