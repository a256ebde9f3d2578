// The shell's own dialogs, registered in the dialog factory by class name:
// the status and information windows here, the console and test-text dialogs
// through their own registration.
#include "DialogFactory.h"
#include "FormInfo.h"
#include "FormPrintTextRegistration.h"
#include "FormStatus.h"

void RegisterShellDialogs() {
    // Printer information: model, serial number, firmware version, printed length.
    RegisterDialogClass<TForm14>("TForm14");
    // Printer status: one text per error condition the printer reports.
    RegisterDialogClass<TForm15>("TForm15");
    RegisterConsoleAndPrintTextDialogs();
}
