// The command library binding against a recording stand-in, a stand-in that
// lacks some entries, and no library at all.
#include "CommandsDll.h"
#include "Global.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Checks the wrappers by what reaches the loaded library and by what comes back from it. A test
// loads a shared object by path, calls wrappers, then reads the recorded lines out of that same
// object with DoubleLog and LinesOf, or compares the out values. The loaded library is state of
// the whole process, so the fixture frees it after a test, and a test has to load what it needs.
// ExpectDefaults holds the answers expected when nothing is loaded; the partial double shows that
// the same defaults apply entry by entry.
const char* const kDouble = ZORV_COMMANDS_DOUBLE;
const char* const kPartialDouble = ZORV_COMMANDS_DOUBLE_PARTIAL;

// The lines the loaded stand-in at path has recorded so far.
std::vector<std::string> DoubleLog(const char* path) {
    void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return {};
    std::vector<std::string> log;
    if (auto fn = reinterpret_cast<void* (*)()>(dlsym(handle, "Double_Log")))
        log = *static_cast<std::vector<std::string>*>(fn());
    dlclose(handle);
    return log;
}

// What one call adds to the stand-in's log.
std::vector<std::string> LinesOf(const char* path, const std::function<void()>& call) {
    const std::size_t before = DoubleLog(path).size();
    call();
    const std::vector<std::string> after = DoubleLog(path);
    // With 3 lines before and 4 after, the result is the fourth line alone. The min keeps the
    // start inside the vector when the log has become shorter, as when the call unloads the
    // library; the result is then empty.
    return {after.begin() + static_cast<std::ptrdiff_t>(std::min(before, after.size())), after.end()};
}

class CommandsDllTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ended the test body early, so the next test starts without a
    // library.
    void TearDown() override { FreeCommandsDll(); }
};

// ---- Against the recording stand-in ------------------------------------------

TEST_F(CommandsDllTest, EachWrapperCallsItsEntryWithItsArguments) {
    LoadCommandsDllFrom(QString::fromUtf8(kDouble));
    ASSERT_TRUE(CommandsDllLoaded());
    bool found = false;
    QString text;
    std::int32_t length = 0;
    CmdsExecuteOutputs outputs;
    struct Case {
        std::function<void()> call;
        std::string expected;
    };
    // Wrapper and entry names follow no single pattern (CmdsDllInit reaches CmdsInit), so the
    // recorded line pins down the entry as well as its arguments. The cases run in table order and
    // share the out variables: by the second CmdsExecuteCmdByNo the first has filled outputs, yet
    // zeros and empty texts are still expected, so earlier answers must not be passed in.
    const Case cases[] = {
        {[] { CmdsDllInit(); }, "CmdsInit"},
        {[] { CmdsSetIsDebug(true); }, "Cmds_SetIsDebug(1)"},
        {[] { CmdsSetIsDebug(false); }, "Cmds_SetIsDebug(0)"},
        {[] { CmdsSetBaseDbgPath("/home/u/Base_Mobile_20191114_181001/"); },
         "Cmds_SetBaseDbgPath(/home/u/Base_Mobile_20191114_181001/)"},
        {[] { CmdsSetLogFile("logfile20240101.log"); }, "Cmds_SetLogFile(logfile20240101.log)"},
        {[] { CmdsSetToolType("Mobile"); }, "Cmds_SetToolType(Mobile)"},
        {[] { CmdsSetOemCo("Mobile_Vazevo"); }, "Cmds_SetOemCo(Mobile_Vazevo)"},
        {[] { CmdsTrySetAppToReady(); }, "Cmds_TrySetAppToReady"},
        {[] { CmdsGetAppIsReady(); }, "Cmds_GetAppIsReady"},
        {[] { CmdsSetPrinterDefName(QString::fromUtf8("仓库 ZW-G365")); },
         "Cmds_SetPrinterDefName(仓库 ZW-G365)"},
        {[] { CmdsSetPrinterBasName("ZW-G365"); }, "Cmds_SetPrinterBasName(ZW-G365)"},
        {[] { CmdsAfterInitSetPermission(); }, "Cmds_DoAfterInitPara_SetPermission"},
        {[&] { CmdsTransformPrtName("ZW-G365", found, text); }, "Cmds_TransformPrtName(ZW-G365)"},
        {[&] { CmdsTransformPrtMapModel("ZW-G365", found, text); }, "Cmds_TransformPrtMapModel(ZW-G365)"},
        {[] { CmdsGetPermissionByNo("0103510004"); }, "Cmds_GetPermissionByNo(0103510004) length 10"},
        {[&] { CmdsGetCommandHexByKey(2, "KN__manu_id", text, length); },
         "Cmds_GetCommandHexStr_ByKey(2,KN__manu_id)"},
        {[&] { CmdsPrintConfigInfo(found); }, "Cmds_PrtExecuteCmd_PrintConfigInfo"},
        {[&] {
             CmdsExecuteCmdByNo("CMD9999040101", false, {"a", "b", "c", "d", "e"}, outputs);
         },
         "Cmds_PrtExecuteCmdByNo(CMD9999040101,0,0,a:0,b:0,c:0,d:0,e:0)"},
        {[&] { CmdsExecuteCmdByNo("CMD9999040101", true, {}, outputs); },
         "Cmds_PrtExecuteCmdByNo(CMD9999040101,1,0,:0,:0,:0,:0,:0)"},
        {[] { CmdsShowForm("UltPrtParaDynamicA"); }, "Cmds_ShowForm(UltPrtParaDynamicA)"},
        {[] { CmdsDllUnInit(); }, "CmdsUnInit"},
    };
    // Matching a list of one line also fails when a wrapper calls its entry twice or calls a
    // further one.
    for (const Case& c : cases)
        EXPECT_THAT(LinesOf(kDouble, c.call), ElementsAre(c.expected));
}

TEST_F(CommandsDllTest, WrappersHandBackWhatTheLibraryAnswers) {
    LoadCommandsDllFrom(QString::fromUtf8(kDouble));

    // The flag starts at the opposite of the expected answer, here and again before the next call,
    // so a wrapper that left it untouched would fail.
    bool found = false;
    QString mapped = "old";
    CmdsTransformPrtName("ZW-G365", found, mapped);
    EXPECT_TRUE(found);
    EXPECT_EQ(mapped, "T:ZW-G365");

    found = true;
    CmdsTransformPrtMapModel("ZW-G365", found, mapped);
    EXPECT_FALSE(found);
    EXPECT_EQ(mapped, "M:ZW-G365");
    EXPECT_EQ(TransformPrtMapModel("Q8"), "M:Q8"); // the entry's flag is ignored

    EXPECT_EQ(CmdsGetPermissionByNo("0103510004"), 4);
    EXPECT_TRUE(CmdsGetAppIsReady());

    QString hex;
    std::int32_t length = 0;
    EXPECT_EQ(CmdsGetCommandHexByKey(2, "KN__manu_id", hex, length), 1);
    EXPECT_EQ(hex, "1B 40");
    EXPECT_EQ(length, 2);

    bool printed = false;
    EXPECT_TRUE(CmdsPrintConfigInfo(printed));
    EXPECT_TRUE(printed);

    CmdsExecuteOutputs outputs;
    EXPECT_TRUE(CmdsExecuteCmdByNo("CMD9999040101", false, {}, outputs));
    EXPECT_TRUE(outputs.flag);
    EXPECT_EQ(outputs.number, 77);
    // Text and number differ by slot, from out1 with 10 to out5 with 50, so swapped or shifted
    // slots show.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(outputs.items[i].text, QString("out%1").arg(i + 1));
        EXPECT_EQ(outputs.items[i].number, 10 * (i + 1));
    }

    EXPECT_TRUE(CmdsShowForm("UltPrtParaDynamicA"));
}

TEST_F(CommandsDllTest, TextsAreCutToTheBufferAndBuffersArriveZeroFilled) {
    LoadCommandsDllFrom(QString::fromUtf8(kDouble));
    const QString pair = QString::fromUtf8("😀"); // two UTF-16 units
    struct Case {
        QString number;
        int received;
    };
    // At most 254 units pass. 253 digits and the pair make 255, and a cut at 254 would keep half
    // the pair, so 253 arrive. With 252 digits the pair ends exactly at 254 and stays.
    const Case cases[] = {
        {"", 0},
        {QString(254, u'1'), 254},
        {QString(255, u'1'), 254},
        {QString(300, u'1'), 254},
        {QString(253, u'1') + pair, 253}, // the pair would be split: it is left out whole
        {QString(252, u'1') + pair, 254},
    };
    for (const Case& c : cases) {
        const auto lines = LinesOf(kDouble, [&] { CmdsGetPermissionByNo(c.number); });
        ASSERT_EQ(lines.size(), 1u);
        // The word before the number belongs to the suffix, so a count of 1254 could not pass for
        // 254.
        EXPECT_THAT(lines[0], ::testing::EndsWith("length " + std::to_string(c.received))) << lines[0];
    }
}

TEST_F(CommandsDllTest, AnswerWithoutClosingNulIsReadUpToTheBufferEnd) {
    LoadCommandsDllFrom(QString::fromUtf8(kDouble));
    QString hex;
    std::int32_t length = 0;
    // The reader has to set its own limit here: the 255 characters fill the buffer and no NUL
    // stops it from running on into the memory behind.
    EXPECT_EQ(CmdsGetCommandHexByKey(2, "UNENDED", hex, length), 1);
    EXPECT_EQ(hex, QString(255, u'A'));
}

// ---- Missing library, missing entries --------------------------------------------

// Calls every wrapper with out values that are not the defaults and checks
// that each comes back as its default.
void ExpectDefaults() {
    // Both name transforms clear the text but leave the flag alone, so the flag is tried once as
    // true and once as false. CmdsPrintConfigInfo further down differs: it sets its flag to false.
    bool found = true;
    QString text = "old";
    CmdsTransformPrtName("ZW-G365", found, text);
    EXPECT_TRUE(found) << "found is left unchanged";
    EXPECT_TRUE(text.isEmpty());

    found = false;
    text = "old";
    CmdsTransformPrtMapModel("ZW-G365", found, text);
    EXPECT_FALSE(found);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(TransformPrtMapModel("ZW-G365").isEmpty());

    EXPECT_EQ(CmdsGetPermissionByNo("0103510004"), 0);
    EXPECT_FALSE(CmdsGetAppIsReady());

    std::int32_t length = 9;
    text = "old";
    EXPECT_EQ(CmdsGetCommandHexByKey(2, "KN__manu_id", text, length), 0);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(length, 0);

    bool printed = true;
    EXPECT_FALSE(CmdsPrintConfigInfo(printed));
    EXPECT_FALSE(printed);

    // The flag, the number and a middle slot are filled beforehand, which catches a wrapper that
    // returns early without resetting the struct.
    CmdsExecuteOutputs outputs;
    outputs.flag = true;
    outputs.number = 5;
    outputs.items[2] = {"x", 3};
    EXPECT_FALSE(CmdsExecuteCmdByNo("CMD9999040101", false, {}, outputs));
    EXPECT_FALSE(outputs.flag);
    EXPECT_EQ(outputs.number, 0);
    EXPECT_TRUE(outputs.items[2].text.isEmpty());
    EXPECT_EQ(outputs.items[2].number, 0);

    EXPECT_FALSE(CmdsShowForm("UltPrtParaDynamicA"));

    // Calls without answers just do nothing.
    CmdsDllInit();
    // Nothing is asserted for these calls; they pass by returning.
    CmdsSetIsDebug(true);
    CmdsSetToolType("Mobile");
    CmdsAfterInitSetPermission();
    CmdsRegIoIsPortOpen(nullptr);
    CmdsDllUnInit();
}

TEST_F(CommandsDllTest, WithoutTheLibraryEveryWrapperGivesItsDefault) {
    QTemporaryDir folder;
    struct Case {
        const char* what;
        QString path;
        QByteArray content; // written to path when not empty
    };
    const Case cases[] = {
        {"no file", folder.filePath("Vandir/libZandevor.so"), {}},
        {"a file that is no library", folder.filePath("junk.so"), "not a shared library"},
        {"a folder", folder.path(), {}},
        {"a relative path", QDir::current().relativeFilePath(QString::fromUtf8(kDouble)), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The QFile is closed at the end of this block, so its bytes are in the file before the
        // load. Cases without content skip it: a folder cannot be opened for writing, and the
        // missing file has to stay missing.
        if (!c.content.isEmpty()) {
            QFile file(c.path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        LoadCommandsDllFrom(c.path);
        EXPECT_FALSE(CommandsDllLoaded());
        ExpectDefaults();
    }
}

TEST_F(CommandsDllTest, MissingEntriesGiveDefaultsWhileThePresentOnesWork) {
    LoadCommandsDllFrom(QString::fromUtf8(kPartialDouble));
    // A library with gaps still counts as loaded, so this flag does not tell a caller that a given
    // wrapper will reach an entry.
    ASSERT_TRUE(CommandsDllLoaded());

    bool found = true;
    QString text = "old";
    CmdsTransformPrtName("ZW-G365", found, text); // missing
    EXPECT_TRUE(found);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(CmdsGetPermissionByNo("0103510004"), 0); // missing
    EXPECT_FALSE(CmdsShowForm("UltPrtParaDynamicA"));  // missing
    EXPECT_EQ(TransformPrtMapModel("ZW-G365"), "M:ZW-G365");
    // The whole log is compared, not just an addition to it: four calls leave one line, from the
    // entry that is present.
    EXPECT_THAT(DoubleLog(kPartialDouble), ElementsAre("Cmds_TransformPrtMapModel(ZW-G365)"));
}

TEST_F(CommandsDllTest, LoadsFromVandirBesideTheProgramAndFreesByHandle) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("Vandir"));
    const QString path = folder.filePath("Vandir/" + CommandsDllFileName());
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(kDouble), path));
    const QString savedExeDir = gExeDir;
    gExeDir = folder.path() + "/";

    LoadCommandsDll();
    // Put back before the first ASSERT that follows, because a failed ASSERT leaves the test at
    // once and later tests would then see the temporary folder in this global.
    gExeDir = savedExeDir;
    ASSERT_TRUE(CommandsDllLoaded());
    EXPECT_TRUE(CmdsShowForm("UltPrtParaDynamicA"));

    // The file goes away while the library is loaded: freeing still releases it.
    ASSERT_TRUE(QFile::remove(path));
    FreeCommandsDll();
    EXPECT_FALSE(CommandsDllLoaded());
    EXPECT_FALSE(CmdsShowForm("UltPrtParaDynamicA"));
    FreeCommandsDll(); // a second release does nothing
}

} // namespace
