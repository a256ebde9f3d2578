#pragma once
// Splitting, counting and replacing in texts, and the IPv4 text checks.
#include <QString>
#include <QStringList>

// Parts between the separator's occurrences, empty ones included: "a,b," at
// "," gives "a", "b" and "". An empty separator gives the whole text.
QStringList SplitText(const QString& text, const QString& separator);
// The same into the given list, which is cleared first.
void SplitTextTo(const QString& text, const QString& separator, QStringList& list);
// Pieces of n characters, the last one holding the rest; n below 1 counts as 1.
QStringList SplitByLength(const QString& text, int n);
// As SplitText, but empty parts are left out.
void SplitSkipEmpty(const QString& text, const QString& separator, QStringList& list);

// Occurrences of part in text, letter case ignored, overlapping ones counted.
int CountSubstring(const QString& part, const QString& text);
// The same without overlaps.
int CountSubstrNoCase(const QString& sub, const QString& text);

// Equal when the letters A-Z are compared without case.
bool IsSameText(const QString& a, const QString& b);
// Every occurrence replaced, letter case ignored.
QString ReplaceText(const QString& text, const QString& oldText, const QString& newText);
// The first occurrence replaced, case-sensitive ("{0}" placeholders).
QString ReplaceFirst(const QString& text, const QString& oldText, const QString& newText);

// The system's IPv4 parser accepts the text (also short forms such as "10");
// "255.255.255.255" is refused, as that parser reports it as its failure.
bool IsIpAddress(const QString& text);
// Exactly three dots and accepted by the parser.
bool IsIpAddressStrict(const QString& text);
// The same test, counting the dots with CountSubstring.
bool IsIpAddressStrict2(const QString& text);
