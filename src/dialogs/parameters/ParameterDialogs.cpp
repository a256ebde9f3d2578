#include "ParameterDialogs.h"

#include "DialogFactory.h"
#include "FormParaSet_K355.h"
#include "FormParaSet_K655.h"

void RegisterParameterDialogs() {
    RegisterDialogClass<T_frmParaSet_K355>("T_frmParaSet_K355");
    RegisterDialogClass<T_frmParaSet_K655>("T_frmParaSet_K655");
}
