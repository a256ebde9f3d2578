#pragma once
// What the printer tells of its stored fonts: the answer to getval "fonts"
// names each font with a two-character memory prefix ("R_" its RAM, "E_" its
// flash memory), entries separated by ","; the capacity answers are decimal
// byte counts.
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct FontEntry {
    bool ram = false;
    QString name; // without the prefix
    bool operator==(const FontEntry&) const = default;
};

// The entries in answer order. An entry is in RAM when its first character
// is "R", else in flash; its name runs from its third character. Blanks and
// line ends around an entry and its name are dropped, and so are entries
// without a name.
std::vector<FontEntry> ParseFontList(const QString& answer);

// "R_" or "E_".
QString FontMemoryPrefix(bool ram);

// A capacity answer as a byte count: decimal digits only (blanks around them
// allowed), counts beyond 2^31-1 held at that; nullopt for any other answer.
std::optional<std::int32_t> ParseCapacity(const QString& answer);
