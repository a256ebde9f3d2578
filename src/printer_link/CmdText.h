#pragma once
// The text-command layer: opens and closes the current port (gPortName) through
// the port dispatch, sends V1 getval/setval/do frames and a few key frames,
// and reads the answers in fixed patterns. Names are 8-bit texts in the system
// ANSI code page and carry their own double quotes; reply texts map each
// non-zero byte to the character of the same code unless a routine says otherwise.
//
// Every request goes out after what is left unread of earlier answers has
// been discarded. A routine's pause before a read is that read's wait for the
// answer to begin, so an answer is taken as it comes and a silent printer
// costs the pauses alone; an answer that has begun is read whole (AnswerRead.h).
// The setval and do senders refuse a name or value that would end the
// command early (a double quote, CR, LF, NUL or another control byte): they
// send nothing and answer platform::kPortBadArgument, which also goes to
// gLastSdkResult.
#include "Bytes.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

// ---- Port ----------------------------------------------------------------------

// Opens gPortName; codes 0 and 5 count as open. Otherwise an error box and false.
bool CmdOpenPort();
// Closes the port and destroys the library's printer object.
void CmdClosePrinter();
// Opens once and marks gPortOpened; only code 0 counts as open here.
bool CmdOpenPortOnce();
// Closes the port opened by CmdOpenPortOnce; the printer object stays.
void CmdClosePortOnce();
// (A scope holds this port as a PortSession with the once-opened rule.)

// ---- Do commands (0 when written, -1 when the write failed, bad argument) -----------

int CmdDo(const std::string& name);
int CmdDo1(const std::string& name);
int CmdDo3(const std::string& name);
int CmdDo2(const std::string& name, int unused1, int unused2);
// With openClose: opens first (nothing sent when that fails) and closes the
// printer afterwards. A refused name opens nothing.
int CmdDoOpenClose(const std::string& name, bool openClose);
// do name first "second".
int CmdDoWithArgs(const std::string& name, const std::string& first, const std::string& second, int unused);

// ---- Setval --------------------------------------------------------------------

int CmdSetVal(const std::string& name, const std::string& value);
int CmdSetValLower(const std::string& name, const std::string& value);
// Send, then read the printer's reply once, waiting up to 30 + 50 ms for it.
// The result depends on the write only; the reply text ("OK", "NG" ...) goes
// to *reply when given. A refused value reads nothing.
int CmdSetValLowerAck(const std::string& name, int unused, const std::string& value,
                      QString* reply = nullptr);
int CmdSetValAck(const std::string& name, int unused1, const std::string& value, int unused2,
                 QString* reply = nullptr);
// Send, then one read into the buffer waiting up to 100 ms: the count, -1 when
// the write failed, or the bad-argument code.
int CmdSetValRead(const std::string& name, const std::string& value, std::uint8_t* buffer, int size);

// ---- Getval (the frame goes out only for a non-empty name, unless stated) -------

// One read of up to 512 bytes, waiting up to 50 ms for it. With an empty name
// nothing is sent and nothing discarded: it polls for an answer still to come.
void CmdGetVal(const std::string& name, QString& text);
// The wait, one end-byte read of up to 512 bytes; empty when the read failed.
void CmdGetValEOF(const std::string& name, int waitMs, QString& text);
// The same two reads telling an empty value from no answer: nullopt when
// nothing came (or the read failed).
std::optional<QString> CmdGetValReply(const std::string& name);
std::optional<QString> CmdGetValEOFReply(const std::string& name, int waitMs);
// The wait, then three reads; a zero byte ends the text at once; the text is
// emptied when the third read brings nothing.
void CmdGetValText(const std::string& name, int waitMs, QString& text);
// The same reads telling what came: came, any byte; ended, the zero byte that
// ends the text (an answer without it is cut or no answer to the request).
struct GetValText {
    QString text;
    bool came = false;
    bool ended = false;
};
GetValText CmdGetValTextReply(const std::string& name, int waitMs);
// Up to 6 reads, the first at once and each later one waiting up to waitMs;
// the first with bytes counts.
void CmdGetValTextRetry(const std::string& name, int waitMs, QString& text);
// Always sends; the wait; one read into the buffer; the count.
int CmdGetValRaw(const std::string& name, std::uint8_t* buffer, int size, int waitMs);
// Always sends; 50 ms; one read into the buffer; -1 on a read error, else the count.
int CmdGetValBytes(const std::string& name, std::uint8_t* buffer, int size);
int CmdGetValBytes2(const std::string& name, std::uint8_t* buffer, int size);
// Sends (resending once after a reopen when the write fails); one end-byte read
// of up to 256 bytes.
void CmdGetValTrace(const std::string& name, int& count, QString& text);

// ---- Key frames and raw exchanges ------------------------------------------------

// getkey of one byte, 50 ms, one read: -1 on a read error, else the count.
int CmdGetKeyByte(std::uint8_t zone, std::uint16_t key, std::uint8_t& value);
// The same, leaving gLastSdkResult untouched.
int CmdGetKeyByteQuiet(std::uint8_t zone, std::uint16_t key, std::uint8_t& value);
// getkey of n bytes, then up to 5 reads of up to 128 bytes.
void CmdGetKeyText(std::uint8_t zone, std::uint16_t key, int n, QString& text);
// Only for kind 4: setkey of the text cut or zero-filled to n bytes.
int CmdSetKey(int kind, bool& sent, std::uint8_t zone, std::uint16_t key, const std::string& text, bool lower,
              int n);
// Discards pending input, one byte a read (bounded).
void CmdClearInput();
void CmdSendBytesReadText(const BArr& bytes, int waitMs, QString& text);
void CmdSendLineReadText(const std::string& line, int waitMs, QString& text);
// Decodes the answer with the system ANSI code page.
void CmdSendLineReadAnsi(const std::string& line, int unused, QString& text);
void CmdSendLineReadShort(const std::string& line, QString& text);
int CmdReadDataEOF(std::uint8_t* buffer, int zero1, int capacity, int zero2, std::uint8_t endByte,
                   int& count);
void CmdNop();

// ---- Builders (nothing sent) -----------------------------------------------------

std::string CmdBuildSetVal(const std::string& name, const std::string& value);
// Lower-cases the value through its Unicode form when asked.
std::string CmdBuildSetValEx(const std::string& name, const std::string& value, bool lower);
QString CmdBuildDo(const std::string& name);
std::string CmdTextCLS();
std::string CmdTextPRINT();

// ---- Getval helper of the port dispatch ---------------------------------------------

// One getval on the open port (resent once after a reopen when the write
// fails); 50 ms; one end-byte read of up to 128 bytes. The text is empty when
// the read failed; count is what the read reported.
void PrtGetVal(const std::string& name, int& count, QString& text);

// ---- Shared with the integer-key layer -----------------------------------------------

// The port-open error box: the failure in words, its reason and the code
// last (PortFailureText).
void ShowOpenPortError(int code);
