#pragma once
// A write of numbered keys on the device object, as every settings dialog
// that speaks through it makes one: the unlock, the setkeys, the save and the
// restart, and the box that tells how it ended.
#include "NumberedKeys.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TDevNewPrt;

// One key of a write on the device object: the setkey, how the printer
// acknowledges it, and the name of its row (told when it ends the write).
struct DeviceKeyWrite {
    KeyWrite write;
    KeyAckRule ack;
    QString name;
};

// The unread input drained, the save and its one-byte answer where the model
// gives one: false when the save was not sent or stayed unanswered (a save
// that stays unanswered did not save).
bool SaveParams(TDevNewPrt& device);

// After the setkeys: the save, the wait, the input drained again when asked,
// and the restart. False at the first step that fails; nothing after it is
// sent.
bool SaveAndRestart(TDevNewPrt& device, int waitMs, bool drainBeforeReset);

// One whole write on the device object's port, opened for it (with the
// device object's error box) and closed after: the unlock where the model
// asks for it in the factory area, the setkeys (the first that is not
// written and accepted ends the write), the save and the restart. nullopt
// when the port did not open; else how the write ended (a failed unlock, save
// or restart as NotSent without a key). `drainBeforeKeys`: the unread input
// is drained before the first setkey too.
std::optional<KeyWriteOutcome> WriteDeviceKeys(const std::vector<DeviceKeyWrite>& writes, int waitMs,
                                               bool drainBeforeReset, bool drainBeforeKeys = false);

// The line that names the values left unwritten (empty for none), put under a message.
QString NotWrittenNote(const QStringList& names);
// The parameters were set: the message, with the values left unwritten under it.
void ShowSetDone(const QStringList& notWritten);
// The box of a write's end: the failure, naming the row whose key ended it,
// or the parameters set, naming the rows left unwritten.
void ShowDeviceWriteOutcome(const std::vector<DeviceKeyWrite>& writes, const KeyWriteOutcome& outcome,
                            const QStringList& notWritten);
