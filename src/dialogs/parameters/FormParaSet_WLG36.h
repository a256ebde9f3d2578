#pragma once
// The parameter-block dialog of the WLG36 printers, also the one for every
// model no parameter list names: serial and infrared ports, Bluetooth with
// auto connect and a device class name, times, density, national character
// set, English font and code page. Its groups stand in two columns.
#include "BlockDialog.h"

class T_frmParaSet_WLG36 : public ParaBlockDialog {
public:
    T_frmParaSet_WLG36();

protected:
    std::vector<BlockRow> layoutRows() const override;
};
