#include "ProgramMain.h"

#include "CatalogueHooks.h"
#include "CommandsDll.h"
#include "ConstLang.h"
#include "ConstVar.h"
#include "DialogFactory.h"
#include "FormDevTest.h"
#include "FormMain_Mobile.h"
#include "FormPrinterManage.h"
#include "Global.h"
#include "GlobalVar.h"
#include "ImageConvert.h"
#include "LangDll.h"
#include "StartUp.h"
#include "ZorvVar.h"

#include <QApplication>

ProgramWindows::~ProgramWindows() {
    // The main window goes first: its destruction releases the global objects.
    Main.reset();
    PrinterManage.reset();
}

std::unique_ptr<ProgramWindows> StartProgram() {
    gBuildKind = 1;
    InstallCatalogueHooks();
    InstallPortImageLoader();
    InitProgram();
    CreateConstVar();
    CreateConstLang();
    InitGlobalVar();
    CreateZorvVar();
    RegisterShellDialogs();
    // Of the start-up forms only the two that are ever shown are made; every
    // other dialog is created fresh by the button that opens it.
    auto windows = std::make_unique<ProgramWindows>();
    windows->Main = std::make_unique<T_frmMain_Mobile>();
    windows->PrinterManage = std::make_unique<T_frmPrinterManage>();
    windows->Main->PrinterManage = windows->PrinterManage.get();
    return windows;
}

int ProgramMain(int argc, char** argv) {
    QApplication app(argc, argv);
    std::unique_ptr<ProgramWindows> windows = StartProgram();
    windows->Main->show();
    const int result = app.exec();
    windows.reset();
    return result;
}

void FreeGlobalObjects() {
    FreeFrmTestMain();
    LangDllUnInit();
    FreeLangDll();
    CmdsDllUnInit();
    FreeCommandsDll();
    FreeZorvVar();
    FreeGlobalVar();
    FreeConstVar();
    FreeConstLang();
    DoneProgram();
}
