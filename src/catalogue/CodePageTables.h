#pragma once
// The fixed catalogue of printer code pages: the names a settings dialog offers
// for a printer family, the two name/number tables, and the national character
// sets of ESC R n. Names are UTF-8 and compared exactly, case included.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <span>

class QComboBox;

struct CodePageRow {
    const char* name;
    int number;
};

// The numbering every printer family but one uses; several names share a number.
extern const std::array<CodePageRow, 50> CodePageTableA;
// The numbering of the "ZW-G655" family; every number appears once.
extern const std::array<CodePageRow, 45> CodePageTableB;
// National character set names, indexed by their number.
extern const std::array<const char*, 16> IntlCharSetTable;

// One family key of FillCodePageCombo: the first 45 rows of table A (or all of
// table B) followed by a few more names of table A.
struct CodePageComboFamily {
    const char* key;
    bool useTableB;
    std::span<const char* const> extraNames;
};
extern const std::array<CodePageComboFamily, 5> CodePageComboFamilies;

// The names offered for a family key, in order; none for an unknown key.
QStringList CodePageComboNames(const QString& familyKey);

// Replaces the combo's items by the family's names and selects the first one
// (nothing selected when the family offers none).
void FillCodePageCombo(QComboBox* combo, const QString& familyKey);

// With a name: the number text of its first row in table A, "0" when absent.
// With an empty name: the name of the first row numbered `number`, "0" when
// absent. CodePageNameToNumber2 does the same over table B.
QString CodePageNameToNumber(const QString& name, const QString& number);
QString CodePageNameToNumber2(const QString& name, const QString& number);

// The number of a national character set name; 0 for any other text.
uint8_t CharSetNameToNumber(const QString& name);
