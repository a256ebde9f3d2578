/*
 * Checks the values the program's globals hold from the start, that InitGlobalDefaults brings
 * changed ones back, and the texts for the two truth values. The globals belong to the whole
 * process, so a test that leaves one changed can make the start values fail in a later test.
 */
#include "Global.h"

#include <gtest/gtest.h>

namespace {

TEST(GlobalTest, LoadTimeValues) {
    for (const QString* text :
         {&gExeDir, &gFilesDir, &gLangFile, &gLangId, &gToolType, &gOemCo, &gPrinterModel, &gSdkPrinterModel,
          &gResultDir, &gUsbCheckResSection, &gMSG_Title_Warn})
        EXPECT_TRUE(text->isEmpty()) << text->toStdString();
    EXPECT_EQ(gLineBreak, "\r\n");
    EXPECT_EQ(gPortName, "USB");
    EXPECT_EQ(gLastSdkResult.load(), -1);
    EXPECT_EQ(gPortOpened.load(), 0);
    EXPECT_EQ(gParamArea, 1);
    EXPECT_EQ(gFileTransferMode, 1);
    EXPECT_TRUE(gMachineCodeAccepted);
    EXPECT_FALSE(gDebugMode);
    EXPECT_EQ(gCaptionHeight, 26);
    EXPECT_EQ(gTabHeight, 25);
    EXPECT_EQ(gMachineCodeResKeyMachineCode2,
              "Key_PgmOrCdr__PrtName_PrtPara_Aa_MachineCode_Res__MachineCode2");
}

TEST(GlobalTest, DefaultsRestoreWhatTheProgramLoadSet) {
    // Each value differs from its default, so the checks below pass only if the call really writes
    // it.
    gParamArea = 0;
    gDebugMode = true;
    gBuildKind = 1;
    gLineBreak = "\n";
    InitGlobalDefaults();
    EXPECT_EQ(gParamArea, 1);
    EXPECT_FALSE(gDebugMode);
    EXPECT_EQ(gBuildKind, 0);
    EXPECT_EQ(gLineBreak, "\r\n");
}

TEST(GlobalTest, BoolToText) {
    EXPECT_EQ(BoolToText(false), "false");
    EXPECT_EQ(BoolToText(true), "true");
}

} // namespace
