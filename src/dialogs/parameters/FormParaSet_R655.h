#pragma once
// The parameter-block dialog of the R655 label printers, through the TSPL
// library: Bluetooth name and PIN, standby and power-off as lists, density,
// paper type, the two feeds in millimetres, sensor, feed after the cover is
// closed, code page and international character set.
#include "LabelBlockDialog.h"

#include <optional>

class T_frmParaSet_R655 : public LabelParaBlockDialog {
public:
    T_frmParaSet_R655();

    void InitLanguage() override;
    void SplitSetting() override;

protected:
    std::vector<BlockRow> layoutRows() const override;
    void prepareShow() override;
    void beforePortOpen() override;
    void whilePortOpen(PortSession& port) override;
    bool checkPin() override;

private:
    // The PIN may not be changed on this model: it is neither checked nor written.
    bool pinLocked_ = false;
};

// Whether the printer wants its simple-pairing option offered, as it answers
// the manufacturer query of the command library on the TSPL port; nullopt
// when the library has no such query or the answer is not the expected one.
std::optional<bool> AskPairingByManufacturer();
