#pragma once
// Splitting, counting and replacing in texts, and the IPv4 text checks.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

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

// A label's caption as the name of its value: without the colon (either
// width) and blanks that end it.
QString CaptionName(QString caption);

// The one IPv4 parser of the program: exactly four decimal parts of 0 to 255,
// separated by dots, digits only (no sign, blank or leading zero, so nothing
// reads as octal). The octets in text order, or nullopt.
std::optional<std::array<std::uint8_t, 4>> ParseIpv4(const QString& text);
// Every address check of the program goes through ParseIpv4.
bool IsIpAddress(const QString& text);
bool IsIpAddressStrict(const QString& text);
bool IsIpAddressStrict2(const QString& text);
