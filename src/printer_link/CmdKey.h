#pragma once
// The integer-key layer: reads and writes printer parameters by key number
// with getkey/setkey frames, sends do commands, drains input and reads
// acknowledgements, over the port dispatch on the current port (gPortName).
// The guarded routines take a KeyCallKind first and do nothing for another kind.
// As in the text-command layer, every request goes out after the unread input
// has been discarded, pauses are the reads' own waits, and a do name that
// would end the command early is refused (platform::kPortBadArgument).
#include "Bytes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum KeyCallKind : int {
    kKeyCallDo = 2,    // do commands, input drain, acknowledgements
    kKeyCallDWord = 3, // double-word keys
    kKeyCallText = 4,  // text keys
};

// CR LF, the V1 prefix, "getkey", "setkey", then quoted do names.
extern const std::array<std::string_view, 18> CmdKeyNames;
inline constexpr std::string_view kCmdKeyWifiVersion = "\"wifi_version\"";
// Key numbers of the integer-key dialogs; a dialog that needs other keys passes them.
extern const std::array<std::uint16_t, 22> CmdKeyIds;
// 113 Wi-Fi MAC, 301 code page, 304 Arabic shaping, 312 command set, 438 RFID offset.
extern const std::array<std::uint16_t, 5> ConstKeyIKeys;
extern const std::array<std::string_view, 18> ConstKeyINames;
extern const std::array<std::string_view, 26> ConstKeyDoNames;

// ---- Port ------------------------------------------------------------------------

// Opens gPortName; 0 and 5 count as open. Otherwise an error box and false.
bool KeyOpenPort();
// Closes the port and destroys the printer object; the destroy call's code.
int KeyClosePort();

// ---- Do commands and input ---------------------------------------------------------

// Open, do, close: 0 when written, -1 when the open or the write failed; a
// refused name opens nothing.
int KeyOpenDoClose(const std::string& name);
// Kind 2 only (else 0). With openClose the port is opened first (a failed
// open gives -1, nothing sent) and closed at the end in every case.
int KeyDoCmd(int kind, bool& sent, bool openClose, const std::string& name);
// Kind 2 only: discards pending input (bounded); done when it ran.
void KeyClearInput(int kind, bool& done, bool openClose);

// ---- Setkey (0 when written, else -1) -------------------------------------------------

int KeySetByte(std::uint8_t zone, std::uint16_t key, std::uint8_t value);
int KeySetWord(std::uint8_t zone, std::uint16_t key, std::uint16_t value);
int KeySetDWord(std::uint8_t zone, std::uint16_t key, std::uint32_t value);
// The text's ANSI bytes, lower-cased when asked, cut or zero-filled to n.
int KeySetStr(std::uint8_t zone, std::uint16_t key, const std::string& text, bool lower, int n);
int KeySetStrByKind(int kind, bool& sent, int unused, std::uint8_t zone, std::uint16_t key,
                    const std::string& text, bool lower, int n);

// ---- Getkey ------------------------------------------------------------------------------

// 50 ms, one read: the count (0 or 1), never -1.
int KeyGetByte(std::uint8_t zone, std::uint16_t key, std::uint8_t& value);
// 50 ms, one read of the width: -1 on a read error, else the count (callers
// that need the whole value check for the full width).
int KeyGetWord(std::uint8_t zone, std::uint16_t key, std::uint16_t& value);
int KeyGetDWord(std::uint8_t zone, std::uint16_t key, std::uint32_t& value, int unused);
// Up to 5 reads of up to 128 bytes at once; the first with bytes counts.
void KeyGetStr(std::uint8_t zone, std::uint16_t key, int n, QString& text);
// Kind 4 only: 60 ms, one end-byte read of up to 128 bytes; got only when
// bytes came and the read succeeded.
void KeyGetStrByKind(int kind, bool& got, int unused, std::uint8_t zone, std::uint16_t key, int n,
                     QString& text);

struct KeyGetStrExResult {
    int writeReadCode = 0; // the write's code, then the read's
    QString textCopy;
    int countRead = 0;
    int writeCode = 0;
    int readCode = 0;
    QString text;
};
// Sends the frame when asked; reads once when asked (after waitMs, 50 ms when
// 0 or less): the non-zero bytes among the first expectedLength.
void KeyGetStrEx(std::uint8_t zone, std::uint16_t key, int n, bool send, bool read, int waitMs,
                 int expectedLength, KeyGetStrExResult& result);

// ---- Acknowledgements (at most 6 reads, 50 ms apart) -------------------------------------

bool KeyReadSetAck(int kind, bool& done, bool openClose, std::uint16_t key, int unused, int& status);
bool KeyReadAckByte(int kind, bool& done, bool openClose, std::uint8_t& value);

// ---- Helpers -------------------------------------------------------------------------------

// The text's bytes into the array, the rest of the array zero.
void KeyCopyText(const std::string& text, BArr& bytes);
