/*
 * Places the controls of the rows by computed geometry instead of a Qt layout. AddKeyRow fixes the
 * meaning of each position (0 label, 1 value, the rest extras), and LayOutKeyRows measures the
 * shared columns in one pass, places the controls in a second and leaves the vertical stacking to
 * ArrangeParas.
 */
#include "KeyRows.h"

#include "DialogControls.h"
#include "FormHelpers.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kMargin = 8;
constexpr int kGap = 6;
constexpr int kMinValueWidth = 120;
constexpr int kMaxValueWidth = 300;

// The width a control wants; a caption edit wants its text's.
int PreferredWidth(const QWidget* control) {
    // A read-only edit is measured by its text plus a gap on both sides: a text of 80 pixels wants
    // 92.
    if (const auto* edit = qobject_cast<const QLineEdit*>(control); edit && edit->isReadOnly())
        return edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * kGap;
    return control->sizeHint().width();
}

// A short row and a null entry both give null, so callers need a single test.
QWidget* Control(const TObj_Ult_PrtPara& row, std::size_t index) {
    return index < row.Controls.size() ? row.Controls[index] : nullptr;
}

} // namespace

QLineEdit* MakeCaptionEdit(QWidget* parent, const char* name) {
    auto* edit = MakeNamed<QLineEdit>(parent, name);
    SetEditCaptionLook(edit);
    return edit;
}

TObj_Ult_PrtPara* AddKeyRow(TObj_Ult_PrtParaManage& rows, const QString& name,
                            std::initializer_list<QWidget*> controls) {
    TObj_Ult_PrtPara* row = rows.AddPara();
    row->ParaName = name;
    // Nulls are handed on as well, since dropping one would shift the later controls into the
    // wrong column.
    for (QWidget* control : controls)
        row->AddControl(control);
    return row;
}

void LayOutKeyRows(TObj_Ult_PrtParaManage& rows, QWidget* panel, int top) {
    int labelWidth = 0;
    int valueWidth = kMinValueWidth;
    // Hidden rows are measured too, so the columns stay put when a row is shown or hidden.
    for (const auto& row : rows.Paras) {
        if (QWidget* label = Control(*row, 0))
            labelWidth = std::max(labelWidth, PreferredWidth(label));
        // A value without a label spans both columns and must not widen the value column.
        if (QWidget* value = Control(*row, 1); value && Control(*row, 0))
            valueWidth = std::max(valueWidth, value->sizeHint().width());
    }
    valueWidth = std::min(valueWidth, kMaxValueWidth);
    const int valueX = kMargin + labelWidth + kGap;
    // With a label column of 100 and a value column of 120, values start at 114 and end at 234. An
    // extra 40 wide starts at 240 and moves right to 286, which makes the panel 294 wide.
    int right = valueX + valueWidth;
    for (const auto& row : rows.Paras) {
        int height = 0;
        for (QWidget* control : row->Controls)
            if (control)
                height = std::max(height, control->sizeHint().height());
        // Must be set before ArrangeParas stacks the rows; the controls are placed at y 0 until
        // then.
        row->TheHeight = height;
        QWidget* label = Control(*row, 0);
        QWidget* value = Control(*row, 1);
        if (label)
            label->setGeometry(kMargin, 0, labelWidth, height);
        if (value && label)
            value->setGeometry(valueX, 0, valueWidth, height);
        else if (value) // a check box that is its own caption
            value->setGeometry(kMargin, 0, std::max(valueX + valueWidth - kMargin, value->sizeHint().width()),
                               height);
        int x = valueX + valueWidth + kGap;
        for (std::size_t i = 2; i < row->Controls.size(); ++i) {
            if (QWidget* extra = row->Controls[i]) {
                const int width = extra->sizeHint().width();
                extra->setGeometry(x, 0, width, height);
                x += width + kGap;
                // Extras of a hidden row are placed but do not widen the panel.
                if (row->Visible)
                    right = std::max(right, x);
            }
        }
    }
    int bottom = 0;
    rows.ArrangeParas(top, bottom);
    panel->setFixedSize(right + kMargin, bottom + kMargin);
}
