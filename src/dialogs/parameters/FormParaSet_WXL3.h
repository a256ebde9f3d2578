#pragma once
// The parameter-block dialog of the WXL3 serial printers: baud rate,
// Bluetooth name, PIN and device class, always visible, the two times,
// density, paper type and code page.
#include "BlockDialog.h"

class T_frmParaSet_WXL3 : public ParaBlockDialog {
public:
    T_frmParaSet_WXL3();

protected:
    std::vector<BlockRow> layoutRows() const override;
};
