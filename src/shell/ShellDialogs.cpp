// The shell's own dialogs, registered in the dialog factory by class name:
// the status and information windows here, the console and test-text dialogs
// through their own registration.
#include "DialogFactory.h"
#include "FormInfo.h"
#include "FormPrintTextRegistration.h"
#include "FormStatus.h"

namespace {

template <typename Dialog> void Register(const char* className) {
    DialogFactory::instance().registerDialog(QString::fromLatin1(className),
                                             [] { return std::make_unique<Dialog>(); });
}

} // namespace

void RegisterShellDialogs() {
    Register<TForm14>("TForm14");
    Register<TForm15>("TForm15");
    RegisterConsoleAndPrintTextDialogs();
}
