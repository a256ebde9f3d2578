#pragma once
// PortIoCallbacks: the six callbacks the program registers with the command
// library, through which the library's own printer traffic runs over the
// current port (the port library of gPrinterProtocol, the port gPortName).
// Each keeps the port library's result in gLastSdkResult and shows nothing.
// Window thread only, within one of the library's own calls.
#include "CommandsDll.h"

#include <QString>
#include <cstdint>

// Always true: the library may send whenever it likes.
cmds_abi::CBool IoIsPortOpenCallback();
// PrtPortOpen(gPortName): true on 0; *state 1 on success, 2 on failure.
cmds_abi::CBool IoOpenPortCallback(std::int32_t* state);
// PrtPortClose: true on 0; *state 1 on success, 2 on failure.
cmds_abi::CBool IoClosePortCallback(std::int32_t* state);
// PrtWriteData: true on 0.
cmds_abi::CBool IoWriteDataCallback(const std::uint8_t* data, std::int32_t length);
// PrtReadData: true on 0, *count as the port library set it.
cmds_abi::CBool IoReadDataCallback(std::uint8_t* buffer, std::int32_t size, std::int32_t* count);
// Takes five numbers and does nothing.
void LangReadIniCallback(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t);

// The 19-byte getkey frame (value length 1) as text: each byte as one blank
// and two upper-case hex digits, " 1B 1C 26 ... 01".
QString BuildGetKeyHex(std::uint8_t zone, std::uint16_t key);
