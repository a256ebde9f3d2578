#pragma once
// Stacks the labelled rows of a settings window whose rows depend on the
// printer model: the window hands its rows in display order to a manager,
// marks the rows the model lacks invisible, and ArrangeParas lays the visible
// ones out from a top downwards with a fixed gap, hiding the rest.
#include <QString>
#include <memory>
#include <vector>

class QWidget;

// The vertical gap between stacked rows, in pixels.
inline constexpr int SpaceOfHeight = 6;

// One row: its controls belong to their form; the row only lists them.
class TObj_Ult_PrtPara {
public:
    // The index of the control in the row (0 for the first).
    int AddControl(QWidget* control);
    void ClearControls();

    std::vector<QWidget*> Controls;
    bool Visible = true;
    QString ParaName; // the row's caption, used in the layout log
    int TheHeight = 0;
};

// The rows of one window, owned, in display order.
class TObj_Ult_PrtParaManage {
public:
    // The manager owns the row from now on; returns its index.
    int AddPara(std::unique_ptr<TObj_Ult_PrtPara> row);
    // Creates an empty row, adds it and returns it (the manager owns it).
    TObj_Ult_PrtPara* AddPara();
    void ClearParas();
    // Hides every control, then places the controls of the visible rows at
    // tops from `top` on, each row advancing by its height and the gap;
    // `bottom` receives the y just below the last visible row's gap.
    void ArrangeParas(int top, int& bottom);

    std::vector<std::unique_ptr<TObj_Ult_PrtPara>> Paras;
    int VisibleCount = 0;
};
