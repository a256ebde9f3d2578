/*
 * Builds the controls of a block dialog from its rows and carries values between them and the
 * block. The constructor makes groups, then rows, then texts; show fills the controls and keeps
 * what it showed as the baseline; store encodes the rows that differ from it. rows_, shown_ and
 * read_ run in parallel by row index. Controls are looked up by object name each time instead of
 * being held as pointers, so names must be unique within the form.
 */
#include "BlockForm.h"

#include "CodedCombo.h"
#include "SecretEdit.h"
#include "SettingsFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <map>

namespace {

constexpr int kAddressParts = 4;

enum Column { LabelColumn, ControlColumn, HintColumn, ShowColumn };

QString Name(const char* name) {
    return QString::fromLatin1(name);
}

// Parts count from 0 in code but from 1 in names: part 0 of "edit" is "edit1".
QString PartName(const char* control, int part) {
    return Name(control) + QString::number(part + 1);
}

QLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(Name(name));
    // Keeps a caption that contains markup characters from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

BlockRow CodeRow(const char* group, const char* label, const char* labelKey, const char* control, int offset,
                 std::span<const CodeItem> items, std::vector<std::pair<int, int>> aliases) {
    // The codes and the item texts come from the same list, so item n of the combo box belongs to
    // code n.
    return {.group = group,
            .label = label,
            .caption = LangText(labelKey),
            .control = control,
            .field = BlockChoice(ByteCodes(offset, items, std::move(aliases))),
            .items = CodeItemTexts(items)};
}

BlockForm::BlockForm(QWidget* form, const std::vector<BlockGroup>& groups, std::vector<BlockRow> rows)
    : form_(form), rows_(std::move(rows)) {
    layout_ = new QVBoxLayout(form);
    auto* columns = new QHBoxLayout;
    layout_->addLayout(columns);
    // The map only finds a column again by its number. Columns stand left to right in the order
    // the groups first name them: groups in columns 1, 0, 1 put column 1 on the left.
    std::map<int, QVBoxLayout*> columnLayouts;
    for (const BlockGroup& group : groups) {
        // A new key yields a null pointer, and the reference lets the new layout be stored
        // straight into the map.
        QVBoxLayout*& column = columnLayouts[group.column];
        if (!column) {
            column = new QVBoxLayout;
            columns->addLayout(column);
        }
        auto* box = new QGroupBox(form);
        box->setObjectName(Name(group.name));
        box->setTitle(group.caption);
        // Constructing the grid with the box as parent installs it as the box's layout, which is
        // where makeRow fetches it.
        new QGridLayout(box);
        column->addWidget(box);
    }
    // A hidden group leaves no gap: the groups below it move up.
    for (auto& [index, column] : columnLayouts)
        column->addStretch();
    // The group boxes must exist by now, since each row finds its own by name; a row naming an
    // unknown group trips the assertion in makeRow.
    for (const BlockRow& row : rows_)
        makeRow(row, form_->findChild<QGroupBox*>(Name(row.group)));
    shown_.resize(rows_.size());
    // Until show has run, no row counts as read, so changed is false throughout and store writes
    // nothing.
    read_.assign(rows_.size(), false);
    applyTexts();
}

void BlockForm::makeRow(const BlockRow& row, QGroupBox* group) {
    Q_ASSERT(group);
    auto* grid = static_cast<QGridLayout*>(group->layout());
    const int line = grid->rowCount();
    if (row.label)
        grid->addWidget(MakeLabel(group, row.label), line, LabelColumn);
    switch (row.field.kind) {
    case FieldKind::Text:
    case FieldKind::Number: {
        QLineEdit* edit = MakeEdit(group, Name(row.control));
        grid->addWidget(edit, line, ControlColumn);
        if (row.field.secret)
            grid->addWidget(MakeSecretEdit(edit), line, ShowColumn);
        break;
    }
    case FieldKind::Choice: {
        auto* combo = new QComboBox(group);
        combo->setObjectName(Name(row.control));
        // The pointer is not kept: later code reaches the object through CodedCombo::of.
        new CodedCombo(combo, row.field.choice.codes, row.items);
        grid->addWidget(combo, line, ControlColumn);
        break;
    }
    case FieldKind::Flag: {
        auto* check = new QCheckBox(group);
        check->setObjectName(Name(row.control));
        // Without a label the check box carries the caption itself and spans the label and control
        // columns.
        if (row.label)
            grid->addWidget(check, line, ControlColumn);
        else
            grid->addWidget(check, line, LabelColumn, 1, 2);
        break;
    }
    case FieldKind::Address: {
        auto* parts = new QHBoxLayout;
        for (int part = 0; part < kAddressParts; ++part) {
            if (part > 0)
                parts->addWidget(new QLabel(QStringLiteral("."), group));
            parts->addWidget(MakeEdit(group, PartName(row.control, part)));
        }
        grid->addLayout(parts, line, ControlColumn);
        break;
    }
    }
    if (row.hint)
        grid->addWidget(MakeLabel(group, row.hint), line, HintColumn);
}

// shown_ and read_ are kept, so edits made before the call still compare against the last block
// shown. Each row must keep its kind and names as well as its place, because applyTexts uses the
// controls it finds without a null test.
void BlockForm::setRows(std::vector<BlockRow> rows) {
    Q_ASSERT(rows.size() == rows_.size());
    rows_ = std::move(rows);
    applyTexts();
}

void BlockForm::applyTexts() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const BlockRow& row = rows_[i];
        std::vector<QWidget*> widgets;
        if (row.label) {
            auto* label = form_->findChild<QLabel*>(Name(row.label));
            label->setText(row.caption);
            widgets.push_back(label);
        }
        if (row.hint) {
            auto* hint = form_->findChild<QLabel*>(Name(row.hint));
            hint->setText(row.hintText);
            widgets.push_back(hint);
        }
        if (row.field.kind == FieldKind::Flag) {
            auto* check = form_->findChild<QCheckBox*>(Name(row.control));
            if (!row.label)
                check->setText(row.caption);
            widgets.push_back(check);
        } else if (row.field.kind == FieldKind::Choice) {
            auto* combo = form_->findChild<QComboBox*>(Name(row.control));
            // Codes and items are replaced together, as they are matched by position.
            CodedCombo::of(combo)->setOptions(row.field.choice.codes, row.items);
            widgets.push_back(combo);
        }
        for (QLineEdit* edit : edits(i)) {
            widgets.push_back(edit);
            // The show box of a masked edit has to be hidden or shown along with the edit.
            if (QCheckBox* show = SecretEditShowBox(edit))
                widgets.push_back(show);
        }
        // Only visibility changes: show, changed and store do not consult row.shown, so a hidden
        // row is still decoded and compared.
        for (QWidget* widget : widgets)
            widget->setVisible(row.shown);
    }
}

// Address edits come in octet order, so the position in the result is also the index into
// FieldShown::parts. Combo box and check box rows give an empty list, which lets callers loop
// without testing the kind.
std::vector<QLineEdit*> BlockForm::edits(std::size_t row) const {
    const BlockRow& r = rows_[row];
    std::vector<QLineEdit*> found;
    if (r.field.kind == FieldKind::Text || r.field.kind == FieldKind::Number)
        found.push_back(form_->findChild<QLineEdit*>(Name(r.control)));
    else if (r.field.kind == FieldKind::Address)
        for (int part = 0; part < kAddressParts; ++part)
            found.push_back(form_->findChild<QLineEdit*>(PartName(r.control, part)));
    return found;
}

void BlockForm::show(const BArr& block) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const BlockRow& row = rows_[i];
        // Unmapped rows keep whatever their control holds, and their read_ entry stays false.
        if (row.field.offset < 0)
            continue;
        read_[i] = FieldIsRead(row.field, block);
        shown_[i] = DecodeField(row.field, block);
        const FieldShown& shown = shown_[i];
        const std::vector<QLineEdit*> rowEdits = edits(i);
        for (std::size_t part = 0; part < rowEdits.size(); ++part) {
            // Filling the edit must not run handlers connected to its signals as if someone had
            // typed.
            const QSignalBlocker quiet(rowEdits[part]);
            const bool single = row.field.kind != FieldKind::Address;
            // value() gives an empty string for a missing part, as happens when the address was
            // not read and parts is empty.
            rowEdits[part]->setText(single ? shown.text : shown.parts.value(static_cast<qsizetype>(part)));
        }
        QWidget* control = nullptr;
        if (row.field.kind == FieldKind::Choice) {
            auto* combo = form_->findChild<QComboBox*>(Name(row.control));
            CodedCombo::of(combo)->showAt(shown.stored, shown.item);
            control = combo;
        } else if (row.field.kind == FieldKind::Flag) {
            auto* check = form_->findChild<QCheckBox*>(Name(row.control));
            const QSignalBlocker quiet(check);
            check->setChecked(shown.checked);
            control = check;
        }
        if (!read_[i]) {
            for (QLineEdit* edit : rowEdits)
                edit->setEnabled(false);
            if (control)
                control->setEnabled(false);
        }
    }
}

FieldShown BlockForm::current(std::size_t row) const {
    const BlockRow& r = rows_[row];
    FieldShown now;
    switch (r.field.kind) {
    case FieldKind::Text:
    case FieldKind::Number:
        // front() is valid because edits returns exactly one entry for these two kinds.
        now.text = edits(row).front()->text();
        break;
    case FieldKind::Address:
        for (QLineEdit* edit : edits(row))
            now.parts << edit->text();
        break;
    case FieldKind::Choice: {
        const auto* combo = form_->findChild<QComboBox*>(Name(r.control));
        now.item = combo->currentIndex();
        now.stored = CodedCombo::of(combo)->value();
        break;
    }
    case FieldKind::Flag:
        now.checked = form_->findChild<QCheckBox*>(Name(r.control))->isChecked();
        break;
    }
    return now;
}

bool BlockForm::changed(std::size_t row) const {
    // An unread control is empty because nothing was decoded, so its content must not count as
    // input.
    if (!read_[row])
        return false;
    const FieldShown now = current(row);
    const FieldShown& shown = shown_[row];
    switch (rows_[row].field.kind) {
    case FieldKind::Text:
    case FieldKind::Number:
        // The comparison is by text, not by number: "007" over a shown "7" counts as changed,
        // while typing something and restoring it does not.
        return now.text != shown.text;
    case FieldKind::Address:
        return now.parts != shown.parts;
    case FieldKind::Choice:
        return CodedCombo::of(form_->findChild<QComboBox*>(Name(rows_[row].control)))->changed();
    case FieldKind::Flag:
        return now.checked != shown.checked;
    }
    return false;
}

const BlockRow* BlockForm::store(BArr& block) const {
    BArr edited = block;
    // Testing changed first means an untouched value is never refused, even if the stored one lies
    // outside the field's limits. The first refused row ends the loop; the pointer returned points
    // into rows_ and is good until setRows replaces them.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (changed(i) && !EncodeField(rows_[i].field, current(i), edited))
            return &rows_[i];
    // All rows were encoded into the copy, so the caller's block receives either every change or
    // none.
    block = std::move(edited);
    return nullptr;
}
