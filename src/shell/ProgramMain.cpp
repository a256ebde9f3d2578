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
#include "WindowPlacement.h"
#include "ZorvVar.h"

#include <QApplication>

ProgramWindows::~ProgramWindows() {
    // The hidden start-up windows go before the global objects they may use;
    // then the main window, whose destruction releases those objects.
    DialogFactory::instance().releaseStartUpInstances();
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
    InstallWindowPlacement();
    auto windows = std::make_unique<ProgramWindows>();
    windows->Main = std::make_unique<T_frmMain_Mobile>();
    windows->PrinterManage = std::make_unique<T_frmPrinterManage>();
    windows->Main->PrinterManage = windows->PrinterManage.get();
    // The other start-up windows of the registered classes, hidden: making
    // one runs only its creation step. Every dialog a button opens is still
    // made anew for that press.
    DialogFactory::instance().createStartUpInstances();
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
