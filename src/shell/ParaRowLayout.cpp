/*
 * Keeps the rows of a settings window in order and stacks the visible ones downwards. Adding a row
 * or changing its height or visibility moves nothing until ArrangeParas is called again. Rows hold
 * plain pointers, so the controls must still exist at each such call.
 */
#include "ParaRowLayout.h"

#include "DebugLog.h"
#include "Global.h"

#include <QWidget>

int TObj_Ult_PrtPara::AddControl(QWidget* control) {
    Controls.push_back(control);
    return static_cast<int>(Controls.size()) - 1;
}

void TObj_Ult_PrtPara::ClearControls() {
    Controls.clear();
}

int TObj_Ult_PrtParaManage::AddPara(std::unique_ptr<TObj_Ult_PrtPara> row) {
    Paras.push_back(std::move(row));
    return static_cast<int>(Paras.size()) - 1;
}

TObj_Ult_PrtPara* TObj_Ult_PrtParaManage::AddPara() {
    Paras.push_back(std::make_unique<TObj_Ult_PrtPara>());
    // The pointer survives later additions, since the vector moves the owners and not the rows;
    // ClearParas ends it.
    return Paras.back().get();
}

void TObj_Ult_PrtParaManage::ClearParas() {
    while (!Paras.empty())
        Paras.pop_back(); // last first
}

void TObj_Ult_PrtParaManage::ArrangeParas(int top, int& bottom) {
    bottom = 0;
    VisibleCount = 0;
    QString log;
    for (const auto& row : Paras)
        for (QWidget* control : row->Controls)
            if (control)
                control->setVisible(false);
    int y = top;
    for (const auto& row : Paras) {
        if (!row->Visible)
            continue;
        for (QWidget* control : row->Controls)
            if (control) {
                control->setVisible(true);
                control->move(control->x(), y);
            }
        log += gLineBreak + row->ParaName + QStringLiteral(",Top:") + QString::number(y) +
               QStringLiteral(",TheHeight:") + QString::number(row->TheHeight) +
               QStringLiteral(",SpaceOfHeight:") + QString::number(SpaceOfHeight) + QStringLiteral(",sum:") +
               QString::number(row->TheHeight + SpaceOfHeight);
        ++VisibleCount;
        // With top 10 and visible heights 20 and 30, the rows sit at 10 and 36 and bottom becomes
        // 72. Without a visible row bottom equals top.
        y += row->TheHeight + SpaceOfHeight;
    }
    bottom = y;
    DebugLog(log);
}
