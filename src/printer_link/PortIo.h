#pragma once
// Byte-array calls over the port dispatch, shared by the text-command and
// integer-key layers: one write of a whole frame, one read into a fresh buffer.
#include "Bytes.h"
#include "PrinterCmd.h"

#include <cstdint>
#include <string>

struct PortRead {
    int code = 0; // the library's result, 0 success
    BArr bytes;   // what came, never more than asked for
};

int DispatchWrite(const std::string& bytes);
int DispatchWrite(const BArr& bytes);
// One write of a frame whose result goes into gLastSdkResult; 0 or -1.
int SendFrame(const std::string& frame);
// One PrtReadData of up to size bytes.
PortRead DispatchRead(int size);
// One PrtReadDataEOF of up to capacity bytes (end byte 0: none).
PortRead DispatchReadEOF(int capacity, std::uint8_t endByte = 0);
// PrtReadData as the shared acknowledgement and drain routines want it.
PortReadFn DispatchReadFn();
