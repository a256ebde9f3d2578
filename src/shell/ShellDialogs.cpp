// The shell's own dialogs, registered in the dialog factory by class name:
// the status and information windows here, the console and test-text dialogs
// through their own registration.
#include "DialogFactory.h"
#include "FormInfo.h"
#include "FormPrintTextRegistration.h"
#include "FormStatus.h"

void RegisterShellDialogs() {
    RegisterDialogClass<TForm14>("TForm14");
    RegisterDialogClass<TForm15>("TForm15");
    RegisterConsoleAndPrintTextDialogs();
}
