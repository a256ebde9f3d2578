// The reset every test starts with: the state of each layer the shell stands
// on, and the shell's own, goes back to what it was when the program was loaded.
#include "CapabilityFlags.h"
#include "ConstLang.h"
#include "ConstVar.h"
#include "DevNewPrt.h"
#include "DialogFactory.h"
#include "FormMain_Mobile_Lists.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "GlobalVar.h"
#include "LangTextTable.h"
#include "OptionTables.h"
#include "ProgramContext.h"
#include "ProgramState.h"
#include "ZorvVar.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramStateReset, EveryLayerGoesBackToItsLoadTimeState) {
    // Read before SetProgramFolder changes it below, because the expected folder is whatever was
    // set at the start and not a fixed value.
    const QString folder = ProgramFolder();
    // Foundation.
    gPortName = QStringLiteral("NET,10.0.0.1");
    // Each value set here differs from the one expected after the reset, such as 0 against -1, so
    // a variable the reset skips makes its check fail.
    gLastSdkResult = 0;
    gMachineCodeAccepted = false;
    gLang_All_00210272_11 = QStringLiteral("text");
    gRfidText05 = QStringLiteral("text");
    // The objects of this call and the three Create calls below are checked through their
    // pointers, which must be null after the reset.
    InitGlobalVar();
    CreateConstLang();
    SetProgramFolder(QStringLiteral("/elsewhere/"));
    // Printer link.
    KeyPacketTraceOn = true;
    CreateConstVar();
    // Catalogue.
    Perm_0142020002 = 1;
    // 3 must give way to 99, the mark for a mode not read yet; a reset to 0 would fail.
    PrintTextPaperMode = 3;
    FtnListRfidSet = QStringLiteral(",Q68R,");
    CodePageProtocol = QStringLiteral("esc");
    // Shell.
    Ini_K355_ParameterSetting = QStringLiteral(",ZW-K355,");
    CreateZorvVar();
    // The factory is only asked whether the name is registered, so this plain dialog is never
    // built here.
    DialogFactory::instance().registerDialog(QStringLiteral("TForm14"),
                                             [] { return std::make_unique<QDialog>(); });

    // One call must undo the changes of all the layers above.
    platform::ResetProgramState();

    EXPECT_EQ(gPortName, "USB");
    EXPECT_EQ(gLastSdkResult.load(), -1);
    EXPECT_TRUE(gMachineCodeAccepted);
    EXPECT_TRUE(gLang_All_00210272_11.isEmpty());
    EXPECT_TRUE(gRfidText05.isEmpty());
    EXPECT_EQ(gGlobalVar, nullptr);
    EXPECT_EQ(gConstLang, nullptr);
    EXPECT_EQ(ProgramFolder(), folder);
    EXPECT_FALSE(KeyPacketTraceOn);
    EXPECT_EQ(gConstVar, nullptr);
    EXPECT_EQ(Perm_0142020002, 0);
    EXPECT_EQ(PrintTextPaperMode, 99) << "unread";
    EXPECT_TRUE(FtnListRfidSet.isEmpty());
    EXPECT_TRUE(CodePageProtocol.isEmpty());
    EXPECT_TRUE(Ini_K355_ParameterSetting.isEmpty());
    EXPECT_EQ(gZorvVar, nullptr);
    EXPECT_FALSE(DialogFactory::instance().isRegistered(QStringLiteral("TForm14")));
}

} // namespace
