#pragma once
// The parameter-block dialog of the WLG1 printers: timers, density, menu
// language and paper type near the start of the block, the Bluetooth fields
// further back and a network address as twelve digits. A successful Set
// leaves it open, with what it wrote as the new baseline.
#include "BlockDialog.h"

class T_frmParaSet_WLG1 : public ParaBlockDialog {
public:
    T_frmParaSet_WLG1();

    // The address edits: digits up to 255; a dot moves on to the next edit.
    void CheckIPNumber(QLineEdit* edit);

protected:
    std::vector<BlockRow> layoutRows() const override;
    void afterWrite(bool written) override;
    void bindEdit(QLineEdit* edit, const BlockRow& row) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
