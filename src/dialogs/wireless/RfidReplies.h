#pragma once
// What the printer's answers to the RFID jobs mean. The printer answers a tag
// job with the tag data, with a failure word or with an acknowledgement; the
// forms differ per job and case matters in some of them ("error" is a failure,
// "Error" may be tag data). Plain bytes in, so any answer can be fed to them.
#include "Bytes.h"

#include <QString>

// The text of tag data as shown and logged: each byte other than 0 as the
// character of its code.
QString RfidReplyText(const BArr& reply);

// A tag read fails on silence, on exactly three bytes "NG" NUL in any case and
// on exactly the five bytes "error"; anything else is the tag data.
struct RfidReadReply {
    bool failed = true;
    QString data;
};
RfidReadReply ClassifyTagRead(const BArr& reply);

enum class RfidWriteState {
    Written,
    Failed,
    HandedOver, // no answer the job knows: the printer was given the write
};

// A write's answer of at most six bytes: "ok" NUL "ok" NUL or "NG" NUL "NG"
// NUL in any case in the first six bytes; from two to five bytes, a start of
// exactly "ok" or exactly "NG".
RfidWriteState ClassifyTagWrite(const BArr& reply);

// A write-and-read: a failure word ("error" exactly, "NG" NUL in any case),
// else the data read back, which counts as written when it equals the data
// sent, in any case.
struct RfidWriteReadReply {
    RfidWriteState state = RfidWriteState::HandedOver;
    bool hasData = false; // bytes came that are not a failure word
    QString data;
};
RfidWriteReadReply ClassifyTagWriteRead(const BArr& reply, const QString& written);

// A module setting was taken when its answer, zero bytes dropped, is "ok" in any case.
bool IsRfidSettingAccepted(const BArr& reply);
