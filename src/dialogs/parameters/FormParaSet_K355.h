#pragma once
// The K355 twin of the K655 parameter-block dialog: its own second language
// text and the default code-page list; it hides the language mode for a few
// models and, in debug mode, stays open after a failed read.
#include "FormParaSet_K655.h"

class T_frmParaSet_K355 : public KParaBlockDialog {
public:
    T_frmParaSet_K355();

protected:
    bool hidesLanguageMode() const override;
    bool staysOpenWithoutBlock() const override;
};
