#pragma once
// Edits that take text within limits. A validator refuses a character that
// fails the test and growth beyond the limit, for typed and pasted text
// alike; a text given by code (a value read back from the printer) is shown
// whole, even when longer or holding characters the test refuses, and may
// still be shortened: only what a change brings in is tested.
#include <QChar>

class QLineEdit;

// allowed null: any character.
void SetTextField(QLineEdit* edit, int maxLength, bool (*allowed)(QChar));

// Character tests for such edits.
bool IsDigitChar(QChar ch); // 0 to 9
bool IsHexChar(QChar ch);   // 0 to 9, A to F, a to f
// The printable ASCII codes 33 to 126: no blank, no control character.
bool IsNameChar(QChar ch);
