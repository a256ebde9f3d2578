#pragma once
// The parameter-block dialog of the WLJ3 serial printers, whose only line
// setting in the block is the baud rate: Bluetooth name, PIN, pairing and auto
// connect with its host name, and the two times.
#include "BlockDialog.h"

class T_frmParaSet_WLJ3 : public ParaBlockDialog {
public:
    T_frmParaSet_WLJ3();

protected:
    std::vector<BlockRow> layoutRows() const override;
};
