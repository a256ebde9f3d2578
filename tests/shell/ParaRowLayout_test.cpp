// Stacking the visible rows of a settings window.
#include "ParaRowLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A form with one label and one editor per row, every control visible and at top 500.
struct RowForm {
    // Each control gets form as its Qt parent, so form deletes them and the rows only point at
    // them.
    explicit RowForm(int rows) {
        for (int i = 0; i < rows; ++i) {
            auto* row = manager.AddPara();
            labels.push_back(new QLabel(&form));
            edits.push_back(new QLineEdit(&form));
            for (QWidget* control :
                 {static_cast<QWidget*>(labels.back()), static_cast<QWidget*>(edits.back())}) {
                // x 40 and y 500 are values that no expected top uses, so a row that was never
                // placed, or a control shifted sideways, shows up in the checks.
                control->move(40, 500);
                control->setVisible(true);
                row->AddControl(control);
            }
        }
    }
    // Declared before manager because members are destroyed in reverse order: the rows go first,
    // while the controls they point at still exist.
    QWidget form;
    TObj_Ult_PrtParaManage manager;
    std::vector<QLabel*> labels;
    std::vector<QLineEdit*> edits;
};

} // namespace

TEST(ParaRowLayoutTest, VisibleRowsAreStackedWithTheGap) {
    struct Case {
        std::vector<int> heights;
        std::vector<bool> visible;
        int top;
        std::vector<int> tops; // -1: hidden
        int bottom;
    };
    // Each visible row moves the running top down by its height plus a gap of 6, the last row
    // included. From top 10, heights 21 and 23 give 10, then 10 + 27 = 37, and a bottom of 37 + 29
    // = 66. A hidden row adds neither height nor gap, so its 99 leaves those numbers alone.
    const Case cases[] = {
        {{21, 23}, {true, true}, 10, {10, 37}, 66},
        {{21, 99, 23}, {true, false, true}, 10, {10, -1, 37}, 66},
        {{21, 23}, {false, false}, 10, {-1, -1}, 10},
        {{30}, {true}, 0, {0}, 36},
    };
    for (const Case& c : cases) {
        RowForm rows(static_cast<int>(c.heights.size()));
        for (std::size_t i = 0; i < c.heights.size(); ++i) {
            rows.manager.Paras[i]->TheHeight = c.heights[i];
            rows.manager.Paras[i]->Visible = c.visible[i];
        }
        // A start value that no case expects, so a bottom left unset is noticed even when all rows
        // are hidden.
        int bottom = -7;
        rows.manager.ArrangeParas(c.top, bottom);
        EXPECT_EQ(bottom, c.bottom);
        int visibleCount = 0;
        for (std::size_t i = 0; i < c.tops.size(); ++i) {
            const bool shown = c.tops[i] >= 0;
            visibleCount += shown;
            // The form is never shown, so isVisible() would be false for every control.
            // isVisibleTo() asks whether the control would show if the form did.
            EXPECT_EQ(rows.edits[i]->isVisibleTo(&rows.form), shown) << i;
            EXPECT_EQ(rows.labels[i]->isVisibleTo(&rows.form), shown) << i;
            if (shown) {
                EXPECT_EQ(rows.edits[i]->y(), c.tops[i]) << i;
                EXPECT_EQ(rows.labels[i]->y(), c.tops[i]) << i;
                EXPECT_EQ(rows.edits[i]->x(), 40) << "left untouched";
            }
        }
        EXPECT_EQ(rows.manager.VisibleCount, visibleCount);
    }
}

TEST(ParaRowLayoutTest, RowWithoutControlsStillTakesItsSpace) {
    RowForm rows(1);
    rows.manager.Paras[0]->TheHeight = 20;
    TObj_Ult_PrtPara* empty = rows.manager.AddPara();
    empty->TheHeight = 14;
    int bottom = 0;
    rows.manager.ArrangeParas(5, bottom);
    // 20 + 6 for the row with controls and 14 + 6 for the empty one, below the top of 5.
    EXPECT_EQ(bottom, 5 + 26 + 20);
    EXPECT_EQ(rows.manager.VisibleCount, 2);
}

TEST(ParaRowLayoutTest, SharedControlFollowsTheLastVisibleRow) {
    RowForm rows(2);
    // Declared after rows, so it is destroyed first and leaves its parent. Otherwise the form
    // would try to delete an object on the stack.
    QLabel hint(&rows.form);
    rows.manager.Paras[0]->TheHeight = 20;
    rows.manager.Paras[1]->TheHeight = 20;
    rows.manager.Paras[0]->AddControl(&hint);
    rows.manager.Paras[1]->AddControl(&hint);
    // Both rows hold the hint, and hidden row 0 comes first. Row 1 must show it again, at 0
    // because row 0 takes no space.
    rows.manager.Paras[0]->Visible = false;
    int bottom = 0;
    rows.manager.ArrangeParas(0, bottom);
    EXPECT_TRUE(hint.isVisibleTo(&rows.form));
    EXPECT_EQ(hint.y(), 0);
}

TEST(ParaRowLayoutTest, ClearingRowsLeavesTheControlsOnTheirForm) {
    RowForm rows(2);
    // QPointer turns null when its object is deleted, so the later check never reads a dangling
    // pointer.
    QPointer<QLineEdit> edit = rows.edits[0];
    // Row 1 already holds its own label and editor, so 2 is the index of the added control.
    EXPECT_EQ(rows.manager.Paras[1]->AddControl(rows.labels[0]), 2);
    rows.manager.Paras[0]->ClearControls();
    EXPECT_TRUE(rows.manager.Paras[0]->Controls.empty());
    rows.manager.ClearParas();
    EXPECT_TRUE(rows.manager.Paras.empty());
    EXPECT_FALSE(edit.isNull());
    EXPECT_EQ(edit->parentWidget(), &rows.form);
}
