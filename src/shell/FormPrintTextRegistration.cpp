#include "FormPrintTextRegistration.h"

#include "DialogFactory.h"
#include "FormCommandConsole.h"
#include "FormPrintText.h"
#include "FormPrintTextEsc.h"
#include "FormPrintTextMobile.h"

void RegisterConsoleAndPrintTextDialogs() {
    // Command console: raw commands in text or hex, sent once or repeated.
    RegisterDialogClass<T_frm_Mobile_CommandTest>("T_frm_Mobile_CommandTest");
    // Print test text for TSPL label printers, on a label of the size entered.
    RegisterDialogClass<T_frmPrintTextMobile>("T_frmPrintTextMobile");
    // Print test text for the other printers, by model group and command language.
    RegisterDialogClass<T_frmPrintText>("T_frmPrintText");
    // Print test text as plain lines, for the printers whose command set is 7.
    RegisterDialogClass<TfrmPrinterText_ESC>("TfrmPrinterText_ESC");
}
