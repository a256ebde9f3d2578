#pragma once
// Texts every dialog shows: the name of a value taken from its label, and the
// error box of a write of numbered keys that did not end well.
#include <QString>

struct KeyWriteOutcome;

// A label's caption as the name of its value: without the colon (either
// width) and blanks that end it.
QString CaptionName(QString caption);

// A write of numbered keys that did not end well: the error box says the
// settings were not saved and, when a key ended the write, why, naming the
// value where the dialog has a name for it.
QString KeyWriteFailureText(const KeyWriteOutcome& outcome, const QString& itemName = {});
void ShowKeyWriteFailure(const KeyWriteOutcome& outcome, const QString& itemName = {});
