#pragma once
// The parameter-block dialogs of the K355 and K655 receipt printers: one
// layout in a block of 256 or 512 bytes, with the Bluetooth name and PIN,
// times, density, paper type, code page and a language mode spread over
// three bytes. The two differ in a few texts and rules only.
#include "BlockDialog.h"

// What the twins share.
class KParaBlockDialog : public ParaBlockDialog {
protected:
    struct Variant {
        const char* className;
        const char* languageItem2Key; // the text of the second language item
        const char* codePageFamily;
    };
    explicit KParaBlockDialog(const Variant& variant);

    std::vector<BlockRow> layoutRows() const override;
    void prepareShow() override;
    // Whether the language mode row is hidden for the current model.
    virtual bool hidesLanguageMode() const { return false; }

private:
    Variant variant_;
    int languageOffsetC_;
    bool sercalPaperOrder_ = false;
};

class T_frmParaSet_K655 : public KParaBlockDialog {
public:
    T_frmParaSet_K655();
};
