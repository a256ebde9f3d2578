#pragma once
// The program entry and shut-down, in the order every later request relies
// on: the product line, the start-up settings, the singletons, the windows,
// the message loop; and the release of all of it when the main window goes.
#include <memory>

class T_frmMain_Mobile;
class T_frmPrinterManage;

// What StartProgram made: the main window and the printer entry dialog that
// it shows for every add and modify. The main window is to be destroyed
// before the dialog (its destruction runs FreeGlobalObjects).
struct ProgramWindows {
    std::unique_ptr<T_frmPrinterManage> PrinterManage;
    std::unique_ptr<T_frmMain_Mobile> Main;
    ~ProgramWindows();
};

// Needs the application object. Sets the product line, runs the start-up
// settings, creates the singletons in their order, registers the shell's
// dialogs (the dialog folders register theirs before) and creates the
// start-up windows (the main window first, whose create event runs at once;
// then the hidden instances of the registered start-up classes). Nothing is
// shown yet.
std::unique_ptr<ProgramWindows> StartProgram();

// The whole program: the application object, StartProgram, the main window
// shown, the message loop; returns the loop's exit code.
int ProgramMain(int argc, char** argv);

// The shut-down clean-up, run when the main window is destroyed: libraries
// de-initialised and unloaded, then the singletons freed, then the start-up
// settings done.
void FreeGlobalObjects();
