// Places and sizes of the main window's controls, measured from the texts and
// the font of the current language, so that no caption or model name is cut
// in any language, also after a change of language.
#include "FormMain_Mobile.h"

#include "DeveloperMode.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 4;
constexpr int kPrinterRowsShown = 6;
constexpr int kListButtonHeight = 28;
constexpr int kBottomButtonHeight = 30;

// As wide as the design gave it, or as its text needs when that is more.
int fittingWidth(const QWidget* control, int designWidth) {
    return std::max(designWidth, control->sizeHint().width());
}

// The height of one row of the list in its current font.
int printerRowHeight(const QTreeWidget* list) {
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (!list->topLevelItem(row)->isHidden())
            return list->sizeHintForRow(row);
    return list->fontMetrics().height() + 4;
}

} // namespace

int T_frmMain_Mobile::ShownRowCount() const {
    int shown = 0;
    for (int row = 0; row < lvPrinterList->topLevelItemCount(); ++row)
        shown += lvPrinterList->topLevelItem(row)->isHidden() ? 0 : 1;
    return shown;
}

// Name, port kind and port setting as wide as their longest entry or their
// heading; the notes take the rest of the line.
void T_frmMain_Mobile::FitPrinterListColumns() {
    constexpr int kColumnSpacing = 12; // keeps one column's text off the next
    for (int column = 0; column + 1 < lvPrinterList->columnCount(); ++column) {
        lvPrinterList->resizeColumnToContents(column);
        lvPrinterList->setColumnWidth(column, lvPrinterList->columnWidth(column) + kColumnSpacing);
    }
}

void T_frmMain_Mobile::LayOutMainWindow() {
    lblPrinterList->adjustSize();
    lblPrinterList->move(kMargin, 8);
    const int comboWidth = fittingWidth(ComboBox1, 111);
    ComboBox1->setGeometry(WindowWidth - kMargin - comboWidth, 4, comboWidth, 22);
    btnMore->setGeometry(ComboBox1->x() - 6 - 24, 4, 24, 22);

    FitPrinterListColumns();
    const int listTop = std::max(30, lblPrinterList->geometry().bottom() + 1 + kGap);
    const int listHeight = lvPrinterList->header()->sizeHint().height() +
                           kPrinterRowsShown * printerRowHeight(lvPrinterList) +
                           2 * lvPrinterList->frameWidth();
    lvPrinterList->setGeometry(kMargin, listTop, WindowWidth - 2 * kMargin, listHeight);

    const int buttonsTop = lvPrinterList->geometry().bottom() + 1 + 8;
    int left = kMargin;
    const std::pair<QPushButton*, int> listButtons[] = {
        {btnAddPrinter, 90}, {btnModifyPrinter, 90}, {btnDeletePrinter, 90}, {btnConnectTest, 110}};
    for (const auto& [button, designWidth] : listButtons) {
        const int width = fittingWidth(button, designWidth);
        button->setGeometry(left, buttonsTop, width, kListButtonHeight);
        left += width + kGap;
    }

    const int boxTop = buttonsTop + kListButtonHeight + 11;
    gpbFunction->setGeometry(kMargin, boxTop - 5, WindowWidth - 2 * kMargin, 40);
    const int boxHeight = ButtonTop + FunctionButtonRowsShown * (FunctionButtonHeight + FunctionButtonGap);
    sBoxA->setGeometry(0, boxTop, WindowWidth, boxHeight);

    const int bottomTop = boxTop + boxHeight + 10;
    btnDFU->setGeometry(100, bottomTop, fittingWidth(btnDFU, 120), kBottomButtonHeight);
    btnQuit->setGeometry(281, bottomTop, fittingWidth(btnQuit, 120), kBottomButtonHeight);
    const int height = bottomTop + kBottomButtonHeight + kMargin;
    // A developer may resize the window; everyone else gets one fixed size.
    if (IsDebugMode())
        resize(WindowWidth, height);
    else
        setFixedHeight(height);
}
