/*
 * Translates between code page names and numbers and fills a combo box with the names a printer
 * family offers. Both public name/number functions share one linear search over their own table,
 * while the combo functions pick a family row and join table rows with its extra names.
 */
#include "CodePageTables.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// Rows 0 to 44 of table A run from "Default" to "PC856"; the rows after them
// are offered only as a family's extra names.
constexpr std::size_t kTableAOfferedRows = 45;

// The direction depends on name alone: number is ignored unless name is empty. Numbers are
// compared as decimal text, so "016" does not find a row numbered 16. Where several rows share a
// number, the earliest one supplies the name.
template <std::size_t N>
QString LookUp(const std::array<CodePageRow, N>& table, const QString& name, const QString& number) {
    for (const CodePageRow& row : table) {
        if (name.isEmpty()) {
            if (QString::number(row.number) == number)
                return QString::fromUtf8(row.name);
        } else if (QString::fromUtf8(row.name) == name) {
            return QString::number(row.number);
        }
    }
    return QStringLiteral("0");
}

} // namespace

QStringList CodePageComboNames(const QString& familyKey) {
    QStringList names;
    for (const CodePageComboFamily& family : CodePageComboFamilies) {
        if (QString::fromUtf8(family.key) != familyKey)
            continue;
        if (family.useTableB) {
            for (const CodePageRow& row : CodePageTableB)
                names << QString::fromUtf8(row.name);
        } else {
            for (std::size_t i = 0; i < kTableAOfferedRows; ++i)
                names << QString::fromUtf8(CodePageTableA[i].name);
        }
        // Extra names follow whichever table was used, so they come last in the combo.
        for (const char* extra : family.extraNames)
            names << QString::fromUtf8(extra);
        break;
    }
    return names;
}

void FillCodePageCombo(QComboBox* combo, const QString& familyKey) {
    if (combo == nullptr)
        return;
    // Filling is not a choice of the user: the dialog's change handlers stay quiet.
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(CodePageComboNames(familyKey));
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

QString CodePageNameToNumber(const QString& name, const QString& number) {
    return LookUp(CodePageTableA, name, number);
}

QString CodePageNameToNumber2(const QString& name, const QString& number) {
    return LookUp(CodePageTableB, name, number);
}

// The array index is the result, so reordering the table changes the numbers. With 16 entries the
// index stays within 0 to 15 and the cast loses nothing; an unknown name cannot be told from entry
// 0.
uint8_t CharSetNameToNumber(const QString& name) {
    for (std::size_t i = 0; i < IntlCharSetTable.size(); ++i) {
        if (QString::fromUtf8(IntlCharSetTable[i]) == name)
            return static_cast<uint8_t>(i);
    }
    return 0;
}
