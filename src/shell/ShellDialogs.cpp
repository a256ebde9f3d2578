// The shell's own dialogs, registered in the dialog factory by class name.
#include "DialogFactory.h"

void RegisterShellDialogs() {}
