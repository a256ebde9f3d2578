#include "FormParaSet_K355.h"

#include "DeveloperMode.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"

T_frmParaSet_K355::T_frmParaSet_K355()
    : KParaBlockDialog({"T_frmParaSet_K355", "FormParaSet_K355_cmbLanguageMode2", ""}) {
    buildForm();
}

// The hidden language mode is still written, from what was read.
bool T_frmParaSet_K355::hidesLanguageMode() const {
    return IsModelFollowedByComma(gPrinterModel, FtnListK355LanguageHidden);
}

bool T_frmParaSet_K355::staysOpenWithoutBlock() const {
    return IsDebugMode();
}
