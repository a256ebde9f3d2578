#pragma once
// The parameter-block dialogs of the WLG3 serial receipt printers (LV and
// BT4): one layout with the serial-line settings, Bluetooth name and PIN,
// times, density, English font and code page. BT4 adds a language mode, keeps
// its pairing flag elsewhere and the font height beside the font.
#include "BlockCodecs.h"
#include "BlockDialog.h"

// What the two share.
class Wlg3ParaBlockDialog : public ParaBlockDialog {
protected:
    struct Variant {
        const char* className;
        int pairingOffset;
        int fontHeightOffset; // -1: the printer keeps no height byte
        bool languageMode;
    };
    explicit Wlg3ParaBlockDialog(const Variant& variant);

    std::vector<BlockRow> layoutRows() const override;
    // The English fonts the printer offers (all, unless it said otherwise).
    virtual std::span<const FontItem> fonts() const { return kEnglishFonts; }

private:
    Variant variant_;
};

class T_frmParaSet_WLG3LV : public Wlg3ParaBlockDialog {
public:
    T_frmParaSet_WLG3LV();

protected:
    bool checkSum() const override;
    void afterRead(const QString& result) override;
};
