#pragma once
// The labelled rows of the integer-key dialogs: each row is a label, a value
// control and extras (unit, range, show box) side by side; the rows the model
// has are stacked without gaps by the shared row manager.
#include "ParaRowLayout.h"

#include <QString>

#include <initializer_list>

class QComboBox;
class QLineEdit;
class QWidget;

// A borderless read-only edit that serves as a label.
QLineEdit* MakeCaptionEdit(QWidget* parent, const char* name);

// Adds a row of controls in order: the label (null for a check box that is
// its own caption), the value control, then the extras.
TObj_Ult_PrtPara* AddKeyRow(TObj_Ult_PrtParaManage& rows, const QString& name,
                            std::initializer_list<QWidget*> controls);

// Places every row's controls side by side in columns wide enough for the
// current texts, stacks the visible rows from `top`, and gives the panel the
// size of what it shows. Run after the texts and the font are in place and
// after a row is shown or hidden.
void LayOutKeyRows(TObj_Ult_PrtParaManage& rows, QWidget* panel, int top = 8);
