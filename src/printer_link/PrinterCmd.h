#pragma once
// The bytes exchanged with a printer: V1 text commands, getkey/setkey frames,
// utility jobs, the self-test and machine-code requests, and the pure decoders
// of the printer's answers. Nothing here touches a port; the decoders take raw
// bytes so that they can be driven by a fuzzer.
#include "Bytes.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>

// ---- Protocol pieces -------------------------------------------------------

// ESC FS "& V1 ": the 7 bytes in front of every V1 frame.
inline const std::string kV1Prefix = "\x1b\x1c& V1 ";
inline const std::string kCrLf = "\r\n";

inline constexpr int kKeyFrameHeaderSize = 19;
inline constexpr int kKeyFrameZoneOffset = 15;
inline constexpr int kKeyFrameKeyOffset = 16;
inline constexpr int kKeyFrameLengthOffset = 18;
inline constexpr int kMaxKeyValueLength = 255; // the length travels in one byte

// ParamArea values of byte 15 of a key frame.
inline constexpr std::uint8_t kParamAreaFactory = 0;
inline constexpr std::uint8_t kParamAreaCustomer = 1;

inline constexpr int kKeyAckSize = 3;
inline constexpr int kSaveAckSize = 1;
inline constexpr int kMachineCodeAnswerSize = 8;

// ---- V1 text commands (8-bit, system ANSI code page) ------------------------
// Names are sent unchanged: callers pass them with their own double quotes.

// A name the setval and do frames can carry: one name between a pair of
// double quotes, or a bare one; no other double quote and no control byte
// (CR, LF, NUL, DEL ...), so it cannot close the frame or start another.
bool IsSafeCommandName(const std::string& name);
// A value the frames carry between their own double quotes: no double quote
// and no control byte.
bool IsSafeCommandValue(const std::string& value);

std::string BuildV1GetVal(const std::string& name);
// The setval and do builders give an empty frame for a name or value that is
// not safe: such a frame is refused, nothing is sent.
std::string BuildV1SetVal(const std::string& name, const std::string& value);
std::string BuildV1Do(const std::string& name);
// do name first "second": the first argument goes out unchanged (callers quote
// it), the second between the frame's own quotes.
std::string BuildV1DoWithArgs(const std::string& name, const std::string& first, const std::string& second);

// ---- Key frames ---------------------------------------------------------------

// The 19-byte getkey frame for a value of n bytes.
BArr BuildGetKeyFrame(std::uint8_t zone, std::uint16_t key, std::uint8_t n);
// The 19 + value.size() byte setkey frame; empty when the value is longer
// than the one length byte can state.
BArr BuildSetKeyFrame(std::uint8_t zone, std::uint16_t key, const BArr& value);

BArr KeyValueByte(std::uint8_t value);
BArr KeyValueWord(std::uint16_t value);
BArr KeyValueDWord(std::uint32_t value);
// Text bytes cut to n and zero-filled up to n (n below 0 counts as 0).
BArr KeyValueText(const std::string& bytes, int n);
BArr KeyValueText(const QByteArray& bytes, int n);

// ---- Utility jobs, self-test, machine code ------------------------------------

inline const std::string kUtilSelfPrint = "R-SELFPRINT";
inline const std::string kUtilResetWifi = "R-REST_WIFI";
inline const std::string kUtilResetBt = "R-REST_BT";
inline const std::string kSelfTestHex = "1D 28 41 02 00 00 02";
inline const std::string kMachineCodeQueryHex = "1b 1c 5a 5a 5a 47 45 54 4d 41 43 48 0d 0a";

// "! UTILITIES" CR LF, name, CR LF, "PRINT" CR LF.
std::string BuildUtilityJob(const std::string& name);

// ---- Small byte helpers -------------------------------------------------------

// Little-endian number from up to 4 bytes (missing bytes count as 0).
std::uint32_t ReadLittleEndian(const std::uint8_t* bytes, int count);
// Blank-separated hex tokens ("1D 28 41"), after trimming. A token is read by
// its first two characters, the last token whole; false on a token that is not
// hexadecimal or does not fit a byte.
bool ParseHexTokens(const std::string& text, BArr& out);
int CountHexTokens(const std::string& text);

// ---- Decoders of printer answers ---------------------------------------------

// Each byte other than 0 becomes the character of the same code (Latin-1);
// zero bytes are dropped.
QString ReplyText(const std::uint8_t* bytes, int count);
inline QString ReplyText(const BArr& bytes) {
    return ReplyText(bytes.data(), static_cast<int>(bytes.size()));
}
// The same rule, ending at the first zero byte.
QString ReplyTextToZero(const std::uint8_t* bytes, int count);
// UTF-8 decoding up to the first zero byte.
QString ReplyTextUtf8ToZero(const std::uint8_t* bytes, int count);

// True for the acknowledgement statuses that mean "accepted" (0 and 4).
bool KeyAckStatusOk(int status);

// A V1KeyAck: accepted when exactly 3 bytes came, the echo equals the key and
// the status is accepted. The status is handed back whenever the echo matches.
struct KeyAckDecoded {
    bool accepted = false;
    bool echoMatches = false;
    int status = -1;
};
KeyAckDecoded DecodeKeyAck(const std::uint8_t* bytes, int count, std::uint16_t key);

// The 8-byte machine-code answer: valid only when all 8 bytes came; the text
// runs up to the first 00 or FF byte.
bool DecodeMachineCode(const std::uint8_t* bytes, int count, QString& text);
