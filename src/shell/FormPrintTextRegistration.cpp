#include "FormPrintTextRegistration.h"

#include "DialogFactory.h"
#include "FormCommandConsole.h"
#include "FormPrintText.h"
#include "FormPrintTextEsc.h"
#include "FormPrintTextMobile.h"

namespace {

template <typename Dialog> void Register(const char* className) {
    DialogFactory::instance().registerDialog(QString::fromLatin1(className),
                                             [] { return std::make_unique<Dialog>(); });
}

} // namespace

void RegisterConsoleAndPrintTextDialogs() {
    Register<T_frm_Mobile_CommandTest>("T_frm_Mobile_CommandTest");
    Register<T_frmPrintTextMobile>("T_frmPrintTextMobile");
    Register<T_frmPrintText>("T_frmPrintText");
    Register<TfrmPrinterText_ESC>("TfrmPrinterText_ESC");
}
