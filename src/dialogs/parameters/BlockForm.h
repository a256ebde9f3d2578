#pragma once
// The controls of a parameter-block dialog, made from its rows, and the
// exchange between them and the block image: showing a block remembers what
// each control shows; storing puts back only the controls the user changed.
#include "BlockCodecs.h"
#include "BlockFields.h"
#include "ParaMessages.h"

#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// A group box of the form; groups with the same column stand one under the
// other in the order given.
struct BlockGroup {
    const char* name;
    QString caption;
    int column = 0;
};

// One row of a block dialog: a control with its label and hint in a group,
// and the bytes it stands for. A check box has no label: its caption is its own.
struct BlockRow {
    const char* group = nullptr;
    const char* label = nullptr; // objectName of the label, or nullptr
    QString caption = {};        // the label's text, or the check box's
    const char* control = nullptr;
    BlockField field;
    QStringList items = {};     // combo box items, in the codec's order
    const char* hint = nullptr; // objectName of the hint after the control, or nullptr
    QString hintText = {};
    bool shown = true;
};

// A combo box row of a fixed list, one byte with a code per item.
BlockRow CodeRow(const char* group, const char* label, const char* labelKey, const char* control, int offset,
                 std::span<const CodeItem> items, std::vector<std::pair<int, int>> aliases = {});

class BlockForm {
public:
    // Makes the groups, and in them every row's label, control(s) and hint,
    // as named children of the form, laid out in a column layout the form
    // owns (the caller appends its buttons). An address row makes four edits
    // named after its control with 1 to 4 behind.
    BlockForm(QWidget* form, const std::vector<BlockGroup>& groups, std::vector<BlockRow> rows);

    // New texts, items and codecs for the same controls (the rows come in
    // the same order with the same names).
    void setRows(std::vector<BlockRow> rows);
    const std::vector<BlockRow>& rows() const { return rows_; }
    QVBoxLayout* layout() const { return layout_; }

    // Shows the block: each control the value of its field; a field not read
    // for this block leaves its control empty and disabled.
    void show(const BArr& block);
    // Whether the user changed the row's control since show.
    bool changed(std::size_t row) const;
    // What the row's control showed for the block.
    const FieldShown& shownValue(std::size_t row) const { return shown_[row]; }
    // What the row's control holds now.
    FieldShown current(std::size_t row) const;
    // Puts the changed controls into the block. On a value its field refuses
    // the block is left as it was and the refused row is returned.
    const BlockRow* store(BArr& block) const;

    // The edits of a row: one, four for an address, none for other controls.
    std::vector<QLineEdit*> edits(std::size_t row) const;

private:
    void makeRow(const BlockRow& row, QGroupBox* group);
    void applyTexts();

    QWidget* form_;
    QVBoxLayout* layout_ = nullptr;
    std::vector<BlockRow> rows_;
    std::vector<FieldShown> shown_;
    std::vector<bool> read_;
};
