// What the command library sees from the running program: the recording
// stand-in is placed into Vandir/ beside the program, the program starts,
// selects the saved printer and shuts down.
#include "CommandsDll.h"
#include "MainWindowFixture.h"

#include <algorithm>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

// The stand-in stays loaded while the test holds it, so that its log
// outlives the program's own release of the library at shut-down.
class PinnedDouble {
public:
    explicit PinnedDouble(const QString& path) : handle_(dlopen(path.toLocal8Bit().constData(), RTLD_NOW)) {}
    ~PinnedDouble() {
        if (handle_)
            dlclose(handle_);
    }
    PinnedDouble(const PinnedDouble&) = delete;
    PinnedDouble& operator=(const PinnedDouble&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // The lines recorded so far: the entry name with its arguments.
    std::vector<std::string> lines() const {
        auto fn = reinterpret_cast<void* (*)()>(dlsym(handle_, "Double_Log"));
        return fn ? *static_cast<std::vector<std::string>*>(fn()) : std::vector<std::string>{};
    }

private:
    void* handle_;
};

using CommandsLibraryOrder = MainWindowFixture;

TEST_F(CommandsLibraryOrder, StartSelectionAndShutDownInTheGivenOrder) {
    ASSERT_TRUE(QDir(root.path()).mkpath("Vandir"));
    const QString libraryPath = root.path() + "/Vandir/" + CommandsDllFileName();
    QFile::remove(libraryPath); // the stand-in takes the place of the shipped library
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_COMMANDS_DOUBLE), libraryPath));
    PinnedDouble library(libraryPath);
    ASSERT_TRUE(library.loaded());
    writeFile("PrinterList.txt", "\r\nZW-G365|NET|NET,127.0.0.1,9100|desk\r\n");
    writeFile("CurrentPrinter.ini", "[CurrentIndex]\r\nIndex=0\r\n");

    startAndShow();
    windows.reset();

    // The permission reads of a selection come as one run; the map-model
    // lookups belong to the map name and may come at any point of it.
    std::vector<std::string> seen;
    std::vector<std::string> permissionNumbers;
    for (const std::string& line : library.lines()) {
        const std::string name = line.substr(0, line.find('('));
        if (name == "Cmds_TransformPrtMapModel")
            continue;
        if (name == "Cmds_GetPermissionByNo") {
            permissionNumbers.push_back(line.substr(name.size()));
            if (!seen.empty() && seen.back() == "permission reads")
                continue;
            seen.push_back("permission reads");
            continue;
        }
        seen.push_back(name);
    }
    const std::vector<std::string> expected = {
        "CmdsInit",
        "Cmds_SetIsDebug",
        "Cmds_SetBaseDbgPath",
        "Cmds_SetLogFile",
        "Cmds_SetToolType",
        "Cmds_SetOemCo",
        "Cmds_TrySetAppToReady",
        "Cmds_GetAppIsReady",
        "Cmds_RegIoIsPortOpen",
        "Cmds_RegIoOpenPort",
        "Cmds_RegIoClosePort",
        "Cmds_RegIoWriteData",
        "Cmds_RegIoReadData",
        "Cmds_RegLangReadIni",
        "Cmds_TransformPrtName",
        "Cmds_SetPrinterDefName",
        "Cmds_SetPrinterBasName",
        "Cmds_DoAfterInitPara_SetPermission",
        "permission reads",
        "Cmds_DoAfterInitPara_SetPermission",
        "CmdsUnInit",
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(permissionNumbers.size(), 20u);
    for (const std::string& number : permissionNumbers)
        EXPECT_THAT(number, ::testing::MatchesRegex("\\([0-9]{10}\\) length 10"));

    // The selection hands over the caption and the name the library made of it.
    const std::vector<std::string> all = library.lines();
    EXPECT_THAT(all, ::testing::Contains("Cmds_TransformPrtName(ZW-G365)"));
    EXPECT_THAT(all, ::testing::Contains("Cmds_SetPrinterDefName(ZW-G365)"));
    EXPECT_THAT(all, ::testing::Contains("Cmds_SetPrinterBasName(T:ZW-G365)"));
}

// On a developer's machine the first show checks the hex helpers and asks the
// library for the command of one key; the answer is only traced.
TEST_F(CommandsLibraryOrder, DeveloperStartAsksTheLibraryForTheManufacturerCommand) {
    ASSERT_TRUE(QDir(root.path()).mkpath("Vandir"));
    const QString libraryPath = root.path() + "/Vandir/" + CommandsDllFileName();
    QFile::remove(libraryPath); // the stand-in takes the place of the shipped library
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_COMMANDS_DOUBLE), libraryPath));
    PinnedDouble library(libraryPath);
    ASSERT_TRUE(library.loaded());
    const bool savedDebug = gDebugMode;
    for (const bool developer : {false, true}) {
        gDebugMode = developer;
        const std::size_t before = library.lines().size();
        startAndShow();
        windows.reset();
        const std::vector<std::string> lines = library.lines();
        const auto asks = std::count(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end(),
                                     std::string("Cmds_GetCommandHexStr_ByKey(2,KN__manu_id)"));
        EXPECT_EQ(asks, developer ? 1 : 0) << "developer " << developer;
    }
    gDebugMode = savedDebug;
}

} // namespace
