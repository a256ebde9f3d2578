/*
 * Walks the visible descendants of a window and compares the size each one has with the size its
 * text needs, taken from font metrics, style metrics or Qt's size hints. The checks share one list
 * and append a line per finding, so an empty list means nothing was found. Sizes are read as they
 * stand, so the layout must have been applied before the call.
 */
#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace {

// A control without an object name is reported by its class name. A label lblSpeed 40 px wide that
// needs 52 gives: lblSpeed width "Speed": 40 px of 52.
QString finding(const QWidget& control, const QString& what, const QString& text, int has, int needs) {
    return QStringLiteral("%1 %2 \"%3\": %4 px of %5")
        .arg(control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className())
                                            : control.objectName(),
             what, text)
        .arg(has)
        .arg(needs);
}

// A caption's text as drawn: mnemonic markers are not shown.
QString shownText(QString text) {
    // The doubled marker stands for a real ampersand and is parked as \x01 while the single ones
    // are removed: "Save && E&xit" becomes "Save & Exit".
    return text.replace(QLatin1String("&&"), QLatin1String("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// The width a push button needs for its text: the text, the button's margin
// and frame (the style's least width for any button is no text of its own).
int pushButtonNeeds(const QPushButton& button) {
    // With a text of 60 px, a margin of 6 and a frame of 2 the button needs 60 + 6 + 2 * 2 = 70
    // px; a 16 px icon adds 20 more.
    const QStyle* style = button.style();
    return button.fontMetrics().horizontalAdvance(shownText(button.text())) +
           style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button) +
           (button.icon().isNull() ? 0 : button.iconSize().width() + 4);
}

void checkLabel(const QLabel& label, QStringList& found) {
    if (label.text().isEmpty() || !label.pixmap().isNull())
        return;
    // A wrapped label trades width for lines, so what counts is whether its height holds the lines
    // that its present width leads to.
    if (label.wordWrap()) {
        const int needs = label.heightForWidth(label.width());
        if (label.height() < needs)
            found << finding(label, "height", label.text(), label.height(), needs);
        return;
    }
    const QSize needs = label.sizeHint();
    if (label.width() < needs.width())
        found << finding(label, "width", label.text(), label.width(), needs.width());
    // Measured against one line of the font and not the size hint, so a label lower than its hint
    // passes as long as a line fits.
    if (label.height() < label.fontMetrics().height())
        found << finding(label, "height", label.text(), label.height(), label.fontMetrics().height());
}

void checkButton(const QAbstractButton& button, QStringList& found) {
    if (button.text().isEmpty())
        return;
    const auto* push = qobject_cast<const QPushButton*>(&button);
    // Check boxes, radio buttons and other kinds go by their size hint, which includes the
    // indicator beside the text.
    const int needs = push ? pushButtonNeeds(*push) : button.sizeHint().width();
    if (button.width() < needs)
        found << finding(button, "width", button.text(), button.width(), needs);
    if (button.height() < button.fontMetrics().height())
        found << finding(button, "height", button.text(), button.height(), button.fontMetrics().height());
}

void checkGroup(const QGroupBox& group, QStringList& found) {
    if (group.title().trimmed().isEmpty())
        return;
    const int needs = group.minimumSizeHint().width();
    if (group.width() < needs)
        found << finding(group, "title width", group.title(), group.width(), needs);
}

// A read-only field that takes no focus is a caption drawn in an edit.
void checkCaptionField(const QLineEdit& edit, QStringList& found) {
    // All three conditions must hold: a field the user can enter or edit can scroll its text, so a
    // long value there is not a cut caption.
    if (!edit.isReadOnly() || edit.focusPolicy() != Qt::NoFocus || edit.text().isEmpty())
        return;
    const QMargins margins = edit.textMargins() + edit.contentsMargins();
    const int needs = edit.fontMetrics().horizontalAdvance(edit.text()) + margins.left() + margins.right() +
                      (edit.hasFrame() ? 2 * edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0) + 4;
    if (edit.width() < needs)
        found << finding(edit, "width", edit.text(), edit.width(), needs);
}

// Each column at least as wide as its widest shown entry and its heading.
void checkColumns(const QAbstractItemView& view, const QHeaderView& header, QStringList& found) {
    // Without a model there are no entries to measure, and the finding below reads the heading
    // from the model.
    if (!view.model())
        return;
    for (int column = 0; column < header.count(); ++column) {
        if (header.isSectionHidden(column))
            continue;
        int needs = view.sizeHintForColumn(column);
        // A hidden header shows no headings, so only the entries count then. With entries of 70
        // px, a heading of 90 and a section of 80, the column is reported as 80 of 90, but passes
        // once the header is hidden.
        if (!header.isHidden())
            needs = std::max(needs, header.sectionSizeHint(column));
        if (header.sectionSize(column) < needs)
            found << finding(view, "column", view.model()->headerData(column, Qt::Horizontal).toString(),
                             header.sectionSize(column), needs);
    }
}

// Controls that paint over what lies under them.
bool isOpaque(const QWidget& widget) {
    // A plain label is not in this list unless it fills its background, so one label lying over
    // another is not reported as covering it.
    return widget.autoFillBackground() || qobject_cast<const QAbstractScrollArea*>(&widget) ||
           qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget);
}

// A caption that a sibling stacked above it covers, wholly or in part.
void checkCovered(const QWidget& control, const QWidget& window, QStringList& found) {
    const QWidget* parent = control.parentWidget();
    if (!parent)
        return;
    const QObjectList& siblings = parent->children();
    // Qt keeps child widgets in stacking order, lowest first, so only the siblings after this one
    // can paint over it. The const_cast merely matches the list's element type; nothing is changed
    // through it.
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(&control)) + 1; i < siblings.size(); ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
        // Both geometries are in the parent's coordinates and can be compared directly; a sibling
        // that is a window of its own is placed on the screen instead and is left out. A caption
        // spanning x 10 to 109 is hit by a sibling starting at 105 if their heights overlap too,
        // and each such sibling adds its own line.
        if (sibling && !sibling->isWindow() && sibling->isVisibleTo(&window) && isOpaque(*sibling) &&
            sibling->geometry().intersects(control.geometry()))
            found << QStringLiteral("%1 is covered by %2").arg(control.objectName(), sibling->objectName());
    }
}

bool isCaption(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return !label->text().isEmpty();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return !button->text().isEmpty();
    return false;
}

} // namespace

QStringList CutCaptions(const QWidget& window) {
    QStringList found;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so controls on a hidden page or in a hidden
        // group are passed over.
        if (!control->isVisibleTo(&window))
            continue;
        // Stands outside the chain below, so one caption can be reported both as covered and as
        // too small.
        if (isCaption(*control))
            checkCovered(*control, window, found);
        if (const auto* label = qobject_cast<const QLabel*>(control))
            checkLabel(*label, found);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            checkButton(*button, found);
        else if (const auto* group = qobject_cast<const QGroupBox*>(control))
            checkGroup(*group, found);
        else if (const auto* edit = qobject_cast<const QLineEdit*>(control))
            checkCaptionField(*edit, found);
        else if (const auto* tree = qobject_cast<const QTreeView*>(control))
            checkColumns(*tree, *tree->header(), found);
        else if (const auto* table = qobject_cast<const QTableView*>(control))
            checkColumns(*table, *table->horizontalHeader(), found);
    }
    return found;
}
