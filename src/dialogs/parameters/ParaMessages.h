#pragma once
// The texts and message boxes the parameter dialogs of every engine (block,
// integer key and device object) share: the failed creation of the printer
// object and the outcome of a write of several values.
#include "DeviceKeyWrites.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Keeps the result of the printer object's creation for the later calls;
// false, after the error box with its code, when the creation failed.
bool MakeSdkPrinter(int result);

// ---- the outcome of a write of several values -------------------------------

// Nothing could be written: the warning names the values without a value.
void ShowNothingToSet(const QStringList& notWritten);
// The values that do not fit their keys: the error box names them.
void ShowBadValues(const QStringList& names);
// A range text with its limits put in for "{0}" and "{1}".
QString RangeText(const QString& text, std::int64_t minimum, std::int64_t maximum);
