#pragma once
// A combo box whose items stand for printer values (an option table: values
// and their texts in the same order). A stored value that no item represents
// shows as no selection, with the number as placeholder text, and is handed
// back unchanged unless the user picks an item, so showing and writing back a
// value the program does not know never changes it.
//
// A lossy map (several stored values shown as one item) shows its value with
// showAt: the value stays the stored one while that item stays selected.
//
// Filling and showing never run the combo's change handlers.
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;

class CodedCombo : public QObject {
public:
    // Attaches to the combo (as its child) and fills it with the texts.
    CodedCombo(QComboBox* combo, QStringList values, const QStringList& texts);
    // The CodedCombo attached to a combo, or null.
    static CodedCombo* of(const QComboBox* combo);

    // Refills with new values and texts, keeping the stored value.
    void setOptions(QStringList values, const QStringList& texts);
    // Shows a stored value: its item selected, or no selection with the
    // value as placeholder.
    void show(const QString& stored);
    // Shows a stored value as the given item, chosen by the caller (-1: no
    // selection, the value as placeholder).
    void showAt(const QString& stored, int index);
    // Nothing stored and nothing selected.
    void clear();

    // The value of the item the user picked, else the stored value (also
    // when the item shown is picked again).
    QString value() const;
    bool hasValue() const { return !value().isEmpty(); }
    // Whether the value differs from the one shown.
    bool changed() const { return value() != stored_; }
    const QString& stored() const { return stored_; }
    // The values of the items, in item order.
    const QStringList& values() const { return values_; }
    QComboBox* combo() const { return combo_; }

private:
    QComboBox* combo_;
    QStringList values_;
    QString stored_;
    int shownIndex_ = -1;
};

// Clears the combo and adds the texts without firing change signals;
// selects the given item (-1: none).
void FillComboQuietly(QComboBox* combo, const QStringList& texts, int selected = -1);
