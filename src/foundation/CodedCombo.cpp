/*
 * Keeps the stored printer value next to the item that shows it. The show functions record both,
 * and value() compares the combo's current item with the recorded one to tell a user's choice from
 * an untouched display.
 */
#include "CodedCombo.h"

#include <QComboBox>
#include <QSignalBlocker>

CodedCombo::CodedCombo(QComboBox* combo, QStringList values, const QStringList& texts)
    : QObject(combo), combo_(combo) {
    setObjectName(QStringLiteral("codedCombo"));
    setOptions(std::move(values), texts);
}

CodedCombo* CodedCombo::of(const QComboBox* combo) {
    return combo ? combo->findChild<CodedCombo*>(QStringLiteral("codedCombo"), Qt::FindDirectChildrenOnly)
                 : nullptr;
}

void CodedCombo::setOptions(QStringList values, const QStringList& texts) {
    values_ = std::move(values);
    // Surplus texts are cut off, so no item lacks a value. The show call below then looks up the
    // stored value among the new ones.
    FillComboQuietly(combo_, texts.mid(0, values_.size()));
    show(stored_);
}

void CodedCombo::show(const QString& stored) {
    showAt(stored, stored.isEmpty() ? -1 : static_cast<int>(values_.indexOf(stored)));
}

void CodedCombo::showAt(const QString& stored, int index) {
    if (index < 0 || index >= values_.size())
        index = -1;
    stored_ = stored;
    shownIndex_ = index;
    const QSignalBlocker quiet(combo_);
    combo_->setCurrentIndex(index);
    combo_->setPlaceholderText(index < 0 ? stored : QString());
}

void CodedCombo::clear() {
    show(QString());
}

QString CodedCombo::value() const {
    const int index = combo_->currentIndex();
    // If "7" is shown as item 2, value() stays "7" while item 2 is selected; picking item 0
    // returns values_[0].
    if (index == shownIndex_)
        return stored_;
    if (index >= 0 && index < values_.size())
        return values_[index];
    return stored_;
}

void FillComboQuietly(QComboBox* combo, const QStringList& texts, int selected) {
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(texts);
    combo->setCurrentIndex(selected);
}
