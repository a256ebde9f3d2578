/*
 * Checks how the program starts and ends: paths and tool type from InitAppPaths, roles, developer
 * questions, result folder and model hooks from InitProgram, and the release in DoneProgram. It
 * also covers the helpers that build result files, read the company printer list and clean model
 * names. The code under test leaves its results in globals, so tests prepare files, arguments and
 * markers first, call the start-up function, then look at the globals. The fixture keeps paths
 * inside a temporary program folder and resets the globals afterwards.
 */
#include "StartUp.h"

#include "DeveloperMode.h"
#include "MessageBoxes.h"
#include "ProgramFolderFixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

class StartUpTest : public ProgramFolderFixture {
protected:
    void SetUp() override {
        ProgramFolderFixture::SetUp();
        // The build kind decides what GetToolType returns when Option.ini names no tool type: 1
        // gives "Mobile", 2 gives "Label" and 0 gives an empty text.
        gBuildKind = 1;
        // No developer marker on this machine unless a case puts one there.
        markers.devFolder = programDir() + "dev/";
        // Neither this file nor the second marker exists at first; a case that wants developer
        // mode creates this one.
        markers.devMarker = programDir() + "dev/marker";
        markers.secondMarker = programDir() + "second";
        markers.realPrefix = programDir();
        markers.realName = "real";
        SetDeveloperMarkerPaths(markers);
    }
    void TearDown() override {
        ResetDeveloperMarkerPaths();
        // The hooks installed by a test refer to its local counters, so they must be replaced
        // before another test starts the program.
        SetModelIdentityHooks({});
        gBuildKind = 0;
        gDebugMode = false;
        // 1 is the ordinary value; accepting factory mode sets it to 0.
        gParamArea = 1;
        gFactoryMode = false;
        gRoleVazevo = gRoleTechnician = gRoleCustomerService = gRoleProgrammer = false;
        gResultDir.clear();
        gPathSep.clear();
        gToolType.clear();
        // Comes last and also clears the program arguments, so role switches do not reach the next
        // test.
        ProgramFolderFixture::TearDown();
    }
    DeveloperMarkerPaths markers;
};

TEST_F(StartUpTest, ToolTypeDefaultsDifferOnPurpose) {
    struct Case {
        const char* option; // nullptr: no Option.ini at all
        const char* toolType;
        const char* getToolType;
    } const cases[] = {
        {nullptr, "Label", "Mobile"},
        {"[Option]\r\nOemCo=Mobile_Vazevo\r\n", "Label", "Mobile"},
        {"[Option]\r\nToolType=Mobile\r\n", "Mobile", "Mobile"},
        {"[Option]\r\nToolType=Other\r\n", "Other", "Other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option ? c.option : "<no file>");
        // Removes the file of the row before, so that a row without options really runs without
        // one.
        QFile::remove(filesDir() + "Option.ini");
        if (c.option)
            writeFile("files/Option.ini", c.option);
        InitAppPaths();
        // Without a ToolType entry the global becomes "Label" whatever the build kind, while
        // GetToolType follows the build kind and answers "Mobile" here.
        EXPECT_EQ(gToolType, c.toolType);
        EXPECT_EQ(GetToolType(), c.getToolType);
    }
    EXPECT_EQ(gExeDir, programDir());
    EXPECT_EQ(gFilesDir, filesDir());
    EXPECT_EQ(gConvertedBmpPath, ProgramScratchFolder() + "CBT.bmp");
    EXPECT_EQ(gConvertedPcxPath, ProgramScratchFolder() + "TEST.PCX");
    gBuildKind = 2;
    // Option.ini still holds "Other" from the last row, and a value in the file wins over the
    // build kind.
    EXPECT_EQ(GetToolType(), "Other");
    QFile::remove(filesDir() + "Option.ini");
    // InitAppPaths has not run again, so gToolType still says "Other"; the answer "Label" shows
    // that GetToolType looks at the file itself.
    EXPECT_EQ(GetToolType(), "Label");
    gBuildKind = 0;
    EXPECT_EQ(GetToolType(), "");
}

// Converted pictures go to a folder of the program's own, never beside the
// program or into the folder the program was started from.
TEST_F(StartUpTest, ConvertedPicturesGoToAPrivateScratchFolder) {
    InitAppPaths();
    const QString folder = ProgramScratchFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(ProgramScratchFolder(), folder) << "one folder for the program's life";
    const QFileInfo info(folder);
    EXPECT_TRUE(info.isDir());
    // The mask keeps the read and write rights of group and others, and none may be left. Execute
    // rights are not looked at.
    EXPECT_EQ(info.permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    for (const QString& file : {gConvertedBmpPath, gConvertedPcxPath}) {
        EXPECT_TRUE(file.startsWith(folder)) << file.toStdString();
        EXPECT_FALSE(file.startsWith(programDir())) << file.toStdString();
        EXPECT_FALSE(file.startsWith(QDir::currentPath() + "/")) << file.toStdString();
    }
}

TEST_F(StartUpTest, RoleSwitchesAnywhereButExact) {
    // Set before InitProgram, which reads the arguments. Two switches set a role each from
    // different places in the list, while the lower-case "-toggleengineers" sets none.
    SetProgramArguments({"prog", "-EN", "-ToggleDevelopers", "-toggleengineers", "-ToggleVendorX",
                         "-ToggleAftercareStaffMembers"});
    InitProgram();
    EXPECT_TRUE(gRoleProgrammer);
    EXPECT_TRUE(gRoleCustomerService);
    EXPECT_FALSE(gRoleTechnician);
    EXPECT_FALSE(gRoleVazevo);
}

// Without the marker no box appears and the modes keep their defaults, even with Ok waiting as
// both answers. With it both questions are asked, and the last row shows that refusing the first
// does not skip the second.
TEST_F(StartUpTest, DeveloperQuestionsOnlyWithTheMarker) {
    struct Case {
        bool marker;
        QMessageBox::StandardButton debugAnswer, factoryAnswer;
        bool debugMode;
        int paramArea;
        size_t boxes;
    } const cases[] = {
        {false, QMessageBox::Ok, QMessageBox::Ok, false, 1, 0},
        {true, QMessageBox::Cancel, QMessageBox::Cancel, false, 1, 2},
        {true, QMessageBox::Ok, QMessageBox::Ok, true, 0, 2},
        {true, QMessageBox::Cancel, QMessageBox::Ok, false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.marker << c.debugAnswer << c.factoryAnswer);
        // Reset by hand, because all rows run within one test and a mode turned on by one would
        // show up in the next.
        gDebugMode = false;
        gParamArea = 1;
        if (c.marker)
            writeFile("dev/marker", "");
        else
            QFile::remove(markers.devMarker);
        BoxTestHook boxes;
        // Answers are used in the order they are queued, so the one for debug mode must come
        // before the one for factory mode.
        boxes.answerNext(c.debugAnswer);
        boxes.answerNext(c.factoryAnswer);
        InitProgram();
        EXPECT_EQ(gDebugMode, c.debugMode);
        EXPECT_EQ(gParamArea, c.paramArea);
        EXPECT_EQ(gFactoryMode, c.paramArea == 0);
        // Must stop the test on a mismatch, since the lines below index two boxes.
        ASSERT_EQ(boxes.count(), c.boxes);
        if (c.boxes) {
            EXPECT_EQ(boxes.shown()[0].request.text, "Ener DMode?");
            EXPECT_EQ(boxes.shown()[1].request.text, "Ener Factory Mode?");
            EXPECT_EQ(boxes.shown()[1].request.title, ""); // no language loaded yet
        }
    }
}

TEST_F(StartUpTest, InitProgramPreparesResultFolderAndModelIdentity) {
    int created = 0, freed = 0;
    // The first hook runs during InitProgram and the second during DoneProgram; the counters show
    // one call of each.
    SetModelIdentityHooks({[&] { ++created; }, [&] { ++freed; }});
    InitProgram();
    EXPECT_EQ(gResultDir, programDir() + "PgmOrCdr/");
    EXPECT_TRUE(QFileInfo(gResultDir).isDir());
    EXPECT_EQ(gUsbCheckResSection, "Section_PgmOrCdr__PrtName_UsbVidPidCheck_Res");
    EXPECT_EQ(gUsbCheckResKeyVpid2, "Key_PgmOrCdr__PrtName_UsbVidPidCheck_Res__Vpid2");
    EXPECT_EQ(created, 1);
    DoneProgram();
    EXPECT_EQ(freed, 1);
}

TEST_F(StartUpTest, ResultFilesAreMadeOnceAndKept) {
    InitProgram();
    const QString path = GetUsbVidPidResIni("ZW-G365");
    EXPECT_EQ(path, programDir() + "PgmOrCdr/ZW-G365/UsbVidPidCheck_Res.ini");
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    // Puts a value into the new, empty file, so a second request that created the file afresh
    // would lose it and fail the read below.
    ASSERT_TRUE(WriteIniString(path, gUsbCheckResSection, gUsbCheckResKeyStr, "seen"));
    EXPECT_EQ(GetUsbVidPidResIni("ZW-G365"), path);
    EXPECT_EQ(ReadIniValue(path, gUsbCheckResSection, gUsbCheckResKeyStr), "seen");
    EXPECT_EQ(GetMachineCodeResIni("ZW-G365"),
              programDir() + "PgmOrCdr/ZW-G365/PrtPara_Aa_MachineCode_Res.ini");
}

// Unwanted characters are replaced one for one: "../../" has six characters and becomes six
// underscores. An empty name becomes "_", as it would otherwise mean the parent folder itself.
TEST_F(StartUpTest, ModelNamesBecomeOneSafeFolder) {
    struct Case {
        QString name;
        QString folder;
    } const cases[] = {
        {"R655S", "R655S"},
        {"../../etc", "______etc"},
        {"a/b\\c", "a_b_c"},
        {"..", "__"},
        {"", "_"},
        {QString("x\ny\tz"), "x_y_z"},
        {"Model 2 (B)", "Model 2 (B)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SafePathComponent(c.name), c.folder) << c.name.toStdString();
    InitProgram();
    const QString path = GetUsbVidPidResIni("../escape");
    EXPECT_TRUE(path.startsWith(programDir() + "PgmOrCdr/"));
    // Used unchanged, "../escape" would land here, one level above the result folder.
    EXPECT_FALSE(QFileInfo::exists(programDir() + "escape"));
}

TEST_F(StartUpTest, FailuresToMakeResultFilesAreReported) {
    QString error;
    EXPECT_EQ(GetResultDir("A", &error), ""); // before InitProgram
    EXPECT_FALSE(error.isEmpty());
    InitProgram();
    // A plain file with the model's name makes it impossible to create the folder.
    writeFile("PgmOrCdr/Blocked", "a file where the folder should be");
    // Emptied so that the message from the first failure cannot pass for one from the second.
    error.clear();
    GetUsbVidPidResIni("Blocked", &error);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(WriteIniString(gResultDir + "Blocked/UsbVidPidCheck_Res.ini", "S", "K", "V"));
}

TEST_F(StartUpTest, CompanyPrinterListSkipsBlankLines) {
    gCompanyPrinterListFile = "CompanyPrinterList_Mobile.txt";
    EXPECT_TRUE(LoadCompanyPrinterList().isEmpty());
    writeFile("files/CompanyPrinterList_Mobile.txt", "R655S\r\n   \r\n\r\n ZW-G365 \r\n");
    // Blank lines go, but kept lines are not trimmed: " ZW-G365 " keeps both its blanks.
    EXPECT_EQ(LoadCompanyPrinterList(), QStringList({"R655S", " ZW-G365 "}));
    // The fixture's teardown does not reset this global, so the test does.
    gCompanyPrinterListFile.clear();
}

TEST_F(StartUpTest, CreateEmptyFileLeavesExistingFilesAlone) {
    const QString path = writeFile("kept.ini", "[S]\r\nK=1\r\n");
    // An existing file counts as success, and its bytes must not be truncated.
    EXPECT_TRUE(CreateEmptyFile(path));
    EXPECT_EQ(readFile(path), QByteArray("[S]\r\nK=1\r\n"));
}

} // namespace
