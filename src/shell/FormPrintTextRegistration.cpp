#include "FormPrintTextRegistration.h"

#include "DialogFactory.h"
#include "FormCommandConsole.h"
#include "FormPrintText.h"
#include "FormPrintTextEsc.h"
#include "FormPrintTextMobile.h"

void RegisterConsoleAndPrintTextDialogs() {
    RegisterDialogClass<T_frm_Mobile_CommandTest>("T_frm_Mobile_CommandTest");
    RegisterDialogClass<T_frmPrintTextMobile>("T_frmPrintTextMobile");
    RegisterDialogClass<T_frmPrintText>("T_frmPrintText");
    RegisterDialogClass<TfrmPrinterText_ESC>("TfrmPrinterText_ESC");
}
