#pragma once
// Texts every dialog shows: the name of a value taken from its label, and the
// error box of a write of numbered keys that did not end well.
#include "TextHelpers.h"

#include <QString>

class QWidget;
struct KeyWriteOutcome;

// The caption a label, a read-only edit that serves as one, or a button or
// check box shows, as the name of its value (CaptionName of its text).
QString CaptionName(const QWidget* label);

// A write of numbered keys that did not end well: the error box says the
// settings were not saved and, when a key ended the write, why, naming the
// value where the dialog has a name for it.
QString KeyWriteFailureText(const KeyWriteOutcome& outcome, const QString& itemName = {});
void ShowKeyWriteFailure(const KeyWriteOutcome& outcome, const QString& itemName = {});
