#pragma once
// The parameter-block dialog of the G655 label printers, through the CPCL
// library: Bluetooth name and a PIN whose length the model fixes, times,
// density (a fifth level for some models), paper type, code page of the
// family's own numbering, international character set, the label PWM (shown
// only) and the Arabic shaping mode.
#include "LabelBlockDialog.h"

// The PIN lengths a model takes: accepted on Set, read from the block, and
// the edit's limit (0: none).
struct G655PinRule {
    int minimum;
    int maximum;
    int readWidth;
    int editLimit;
};
G655PinRule G655PinRuleFor(const QString& model);

class T_frmParaSet_G655 : public LabelParaBlockDialog {
public:
    T_frmParaSet_G655();

    // Fixes the PIN rule of the selected model.
    void FormCreate();
    void InitLanguage() override;

protected:
    std::vector<BlockRow> layoutRows() const override;
    void prepareShow() override;
    bool checkPin() override;

private:
    G655PinRule pinRule_{};
    bool fifthDensity_ = false;
};
