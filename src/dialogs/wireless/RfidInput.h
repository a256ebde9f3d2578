#pragma once
// The rules for what the user types into the RFID windows, apart from the
// widgets: read lengths, tag data, module settings, tag address and area, the
// automatic tag numbering and the numbered log lines.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

inline constexpr int kRfidMaxTagBytes = 12;
inline constexpr int kRfidDefaultReadLength = 12;
inline constexpr int kRfidMaxTagChars = 2 * kRfidMaxTagBytes;
inline constexpr int kRfidPowerMax = 150;
inline constexpr int kRfidRssiMax = 255;
inline const QString kRfidDefaultAddress = QStringLiteral("2");

// The read length: the trimmed text an even whole number from 2 to the
// largest tag (12 bytes).
std::optional<int> ParseRfidReadLength(const QString& text);

// Tag data to write: hexadecimal digits of either case, an even number of
// them, from 2 to 24 (a whole number of bytes, at most the largest tag).
bool IsRfidTagData(const QString& text);

// The byte-count label of a data field: for an even number of characters
// (none included) the format with its "%s" replaced by half that number;
// empty for an odd number.
QString RfidByteCountText(const QString& data, const QString& format);

// A module setting: the trimmed text a whole number from 0 to the maximum.
std::optional<int> ParseRfidSetting(const QString& text, int maximum);

// The detect offset: a whole number from 0 up to what its four bytes hold.
std::optional<std::int32_t> ParseRfidDetectOffset(const QString& text);

// The tag address sent: the trimmed text when it is a whole number, else the
// default address.
QString RfidAddressOrDefault(const QString& text);

// The four tag areas, in order; each row "key=text".
QStringList RfidAreaRows();
// The key of the area row whose text is the given text; the default area
// ("1") when none is.
QString RfidAreaKeyOfText(const QString& text);
QString RfidDefaultAreaText();

// The auto-number step as the window keeps it: the trimmed text when it is a
// whole number of at least 0 that fits 64 bits, else "0".
QString RfidStepText(const QString& text);

// The next tag number: the run of decimal digits at the end of the text grows
// by the step, in place and at its own width with leading zeros; letters stay
// as they are. Text without trailing digits, and a step of 0 or less, leave
// it unchanged. A number that would need more digits than its run has no
// next ("99" and 1): the data would no longer be whole bytes of the tag.
std::optional<QString> IncrementTagNumber(const QString& text, std::int64_t step);

// The log keeps at most this many lines; the line after them starts it anew.
inline constexpr int kRfidLogMaxLines = 1001;
// A log line: its number with at least three digits, ":" and the text.
QString RfidLogLine(int number, const QString& text);
