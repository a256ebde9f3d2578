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
    // Printer settings of the K355 receipt printers (parameter block).
    RegisterDialogClass<T_frmParaSet_K355>("T_frmParaSet_K355");
    // Printer settings of the K655 receipt printers (parameter block).
    RegisterDialogClass<T_frmParaSet_K655>("T_frmParaSet_K655");
    // Printer settings of the ZW-R655Q (integer keys).
    RegisterDialogClass<TfrmParaSet_M_IK__Special_ZW_R655Q>("TfrmParaSet_M_IK__Special_ZW_R655Q");
    // Printer settings of the ZW-R655S family (integer keys, command set first).
    RegisterDialogClass<TfrmParaSet_M_IK__Special_ZW_R655S>("TfrmParaSet_M_IK__Special_ZW_R655S");
    // Printer settings of the WLG1 printers (parameter block).
    RegisterDialogClass<T_frmParaSet_WLG1>("T_frmParaSet_WLG1");
    // Printer settings of the WLG36 and of every model no list names (parameter block).
    RegisterDialogClass<T_frmParaSet_WLG36>("T_frmParaSet_WLG36");
    // Printer settings of the WLG3 BT4 serial printers (parameter block).
    RegisterDialogClass<T_frmParaSet_WLG3BT4>("T_frmParaSet_WLG3BT4");
    // Printer settings of the WLG3 LV serial printers (parameter block).
    RegisterDialogClass<T_frmParaSet_WLG3LV>("T_frmParaSet_WLG3LV");
    // Printer settings of the R655S family (integer keys).
    RegisterDialogClass<T_frmParaSet_R655S>("T_frmParaSet_R655S");
    // Printer settings of the WG155 family: Bluetooth, power-off, density (integer keys).
    RegisterDialogClass<T_frmParaSet_WG155>("T_frmParaSet_WG155");
    // Printer settings of the R655 label printers (parameter block through TSPL).
    RegisterDialogClass<T_frmParaSet_R655>("T_frmParaSet_R655");
    // Printer settings of the G655 label printers (parameter block through CPCL).
    RegisterDialogClass<T_frmParaSet_G655>("T_frmParaSet_G655");
    // Printer settings of the WLJ3 serial printers (parameter block).
    RegisterDialogClass<T_frmParaSet_WLJ3>("T_frmParaSet_WLJ3");
    // Printer settings of the WXL3 serial printers (parameter block).
    RegisterDialogClass<T_frmParaSet_WXL3>("T_frmParaSet_WXL3");
    // Code page: selects the printer's character code page by one command.
    RegisterDialogClass<T_frmSetCodepage>("T_frmSetCodepage");
    // Arabic shaping: reads and sets the printer's shaping mode.
    RegisterDialogClass<T_frmSetArabic>("T_frmSetArabic");
    // Developers' parameter skeleton, shown in debug mode before the model's own.
    RegisterDialogClass<TfrmParaSetDynamicA>("TfrmParaSetDynamicA");
    // R955 parameter window made hidden at start-up; never shown.
    RegisterDialogClass<T_frmParaSet_R955>("T_frmParaSet_R955");
    // Printer and Bluetooth settings of the G655PRO family (device object).
    RegisterDialogClass<TfrmParaSet_G655PRO>("TfrmParaSet_G655PRO");
    // Printer settings of the R955 family (device object).
    RegisterDialogClass<TfrmParaSet_R955_2>("TfrmParaSet_R955_2");
}
