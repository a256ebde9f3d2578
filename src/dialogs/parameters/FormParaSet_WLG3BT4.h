#pragma once
// The BT4 variant of the WLG3 parameter-block dialog: before the block is
// read it asks the printer which English fonts it has, which also decides
// whether the language mode may be changed.
#include "FormParaSet_WLG3LV.h"

class T_frmParaSet_WLG3BT4 : public Wlg3ParaBlockDialog {
public:
    T_frmParaSet_WLG3BT4();

protected:
    void prepareShow() override;
    std::span<const FontItem> fonts() const override;

private:
    std::size_t fontCount_ = 0;
};
