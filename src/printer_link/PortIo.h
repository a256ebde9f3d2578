#pragma once
// The port dispatch as the text-command and integer-key layers use it: a
// request goes out whole in one write, after whatever is left unread of an
// earlier answer has been discarded; answers are read by the rules of
// AnswerRead.h.
#include "AnswerRead.h"
#include "Bytes.h"

#include <string>

// Discards the input that has arrived unread (no wait), then writes the
// request in one write: the library's code.
int SendRequest(const std::string& bytes);
int SendRequest(const BArr& bytes);
// SendRequest of a frame, its result in gLastSdkResult: 0 when written, -1
// when the write failed, and the bad-argument code (nothing sent) for the
// empty frame of a builder that refused its name or value.
int SendFrame(const std::string& frame);
// Records and answers the refusal of a frame without sending anything.
int RefuseFrame();
// One answer of at most capacity bytes over PrtReadDataWithin.
PortRead DispatchAnswer(int capacity, int firstWaitMs, AnswerEnd end = {});
// PrtReadDataWithin as the shared acknowledgement and drain routines want it.
TimedReadFn DispatchTimedRead();
