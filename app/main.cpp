// Program entry: the dialog folders register their dialogs, then the program
// runs. The shell knows the dialogs only by class name, through the factory.
#include "DownloadDialogs.h"
#include "ParameterDialogs.h"
#include "ProgramMain.h"
#include "WirelessDialogs.h"

int main(int argc, char** argv) {
    RegisterParameterDialogs();
    RegisterWirelessDialogs();
    RegisterDownloadDialogs();
    return ProgramMain(argc, argv);
}
