#include "ParameterDialogs.h"

#include "DialogFactory.h"
#include "FormParaSet_K355.h"
#include "FormParaSet_K655.h"
#include "FormParaSet_M_IK__Special_ZW_R655Q.h"

void RegisterParameterDialogs() {
    RegisterDialogClass<T_frmParaSet_K355>("T_frmParaSet_K355");
    RegisterDialogClass<T_frmParaSet_K655>("T_frmParaSet_K655");
    RegisterDialogClass<TfrmParaSet_M_IK__Special_ZW_R655Q>("TfrmParaSet_M_IK__Special_ZW_R655Q");
}
