#include "ParameterDialogs.h"

#include "DialogFactory.h"
#include "FormParaSet_DynamicA.h"
#include "FormParaSet_G655.h"
#include "FormParaSet_G655PRO.h"
#include "FormParaSet_K355.h"
#include "FormParaSet_K655.h"
#include "FormParaSet_M_IK__Special_ZW_R655Q.h"
#include "FormParaSet_M_IK__Special_ZW_R655S.h"
#include "FormParaSet_R655.h"
#include "FormParaSet_R655S.h"
#include "FormParaSet_R955.h"
#include "FormParaSet_R955_2.h"
#include "FormParaSet_WG155.h"
#include "FormParaSet_WLG1.h"
#include "FormParaSet_WLG36.h"
#include "FormParaSet_WLG3BT4.h"
#include "FormParaSet_WLG3LV.h"
#include "FormParaSet_WLJ3.h"
#include "FormParaSet_WXL3.h"
#include "FormSetArabic.h"
#include "FormSetCodepage.h"

void RegisterParameterDialogs() {
    RegisterDialogClass<T_frmParaSet_K355>("T_frmParaSet_K355");
    RegisterDialogClass<T_frmParaSet_K655>("T_frmParaSet_K655");
    RegisterDialogClass<TfrmParaSet_M_IK__Special_ZW_R655Q>("TfrmParaSet_M_IK__Special_ZW_R655Q");
    RegisterDialogClass<TfrmParaSet_M_IK__Special_ZW_R655S>("TfrmParaSet_M_IK__Special_ZW_R655S");
    RegisterDialogClass<T_frmParaSet_WLG1>("T_frmParaSet_WLG1");
    RegisterDialogClass<T_frmParaSet_WLG36>("T_frmParaSet_WLG36");
    RegisterDialogClass<T_frmParaSet_WLG3BT4>("T_frmParaSet_WLG3BT4");
    RegisterDialogClass<T_frmParaSet_WLG3LV>("T_frmParaSet_WLG3LV");
    RegisterDialogClass<T_frmParaSet_R655S>("T_frmParaSet_R655S");
    RegisterDialogClass<T_frmParaSet_WG155>("T_frmParaSet_WG155");
    RegisterDialogClass<T_frmParaSet_R655>("T_frmParaSet_R655");
    RegisterDialogClass<T_frmParaSet_G655>("T_frmParaSet_G655");
    RegisterDialogClass<T_frmParaSet_WLJ3>("T_frmParaSet_WLJ3");
    RegisterDialogClass<T_frmParaSet_WXL3>("T_frmParaSet_WXL3");
    RegisterDialogClass<T_frmSetCodepage>("T_frmSetCodepage");
    RegisterDialogClass<T_frmSetArabic>("T_frmSetArabic");
    RegisterDialogClass<TfrmParaSetDynamicA>("TfrmParaSetDynamicA");
    RegisterDialogClass<T_frmParaSet_R955>("T_frmParaSet_R955");
    RegisterDialogClass<TfrmParaSet_G655PRO>("TfrmParaSet_G655PRO");
    RegisterDialogClass<TfrmParaSet_R955_2>("TfrmParaSet_R955_2");
}
