/*
 * Checks the marker files that switch on debug mode and the logs written under the developer
 * folder. A fixture points the marker paths into a temporary folder and puts the changed globals
 * back afterwards. DebugLog depends on IsDebugMode, which looks at both markers or the global flag
 * at the time of the call. TGlobalVar instead looks for the developer marker once, when it is
 * constructed, so a test must create the marker first. Both write to the same daily file.
 */
#include "DebugLog.h"
#include "DeveloperMode.h"
#include "Global.h"
#include "GlobalVar.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Marker files in a private folder instead of the home folder and the program folder.
class DeveloperMachine : public ::testing::Test {
protected:
    // Saves the globals before changing them, because they outlive the test. Debug mode starts off
    // and the tool type is Mobile, which the expected folder names rely on.
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        savedDebugMode_ = gDebugMode;
        savedToolType_ = gToolType;
        gDebugMode = false;
        gToolType = "Mobile";
        // The slash at the end is needed: folder and file name are joined as plain text, here and
        // in the expected paths.
        paths.devFolder = root.filePath("dev/");
        paths.devMarker = paths.devFolder + "mnote.txt";
        paths.secondMarker = root.filePath("exe/second.txt");
        paths.realPrefix = root.filePath("real/");
        paths.realName = "marker.txt";
        // Called once all the paths are filled in. TearDown resets them, so that later tests don't
        // look into a folder that has been deleted.
        SetDeveloperMarkerPaths(paths);
    }
    void TearDown() override {
        ResetDeveloperMarkerPaths();
        gDebugMode = savedDebugMode_;
        gToolType = savedToolType_;
    }
    // Creates the parent folders first, because QFile::open makes none. A failed assertion here
    // ends just this helper, and the calling test goes on.
    void touch(const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A file that can't be opened gives an empty list, so callers check the size before they index
    // into it.
    QStringList lines(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
    QString today() const { return QDate::currentDate().toString("yyyyMMdd"); }

    QTemporaryDir root;
    DeveloperMarkerPaths paths;

private:
    bool savedDebugMode_ = false;
    QString savedToolType_;
};

TEST_F(DeveloperMachine, DebugModeNeedsBothMarkersOrTheStartAnswer) {
    struct Case {
        bool devMarker, secondMarker, answeredOk, debug;
    };
    const Case cases[] = {
        {false, false, false, false}, {true, false, false, false}, {false, true, false, false},
        {true, true, false, true},    {false, false, true, true},
    };
    for (const auto& c : cases) {
        // All rows share one folder, so the markers of the previous row have to go first.
        QFile::remove(paths.devMarker);
        QFile::remove(paths.secondMarker);
        if (c.devMarker)
            touch(paths.devMarker);
        if (c.secondMarker)
            touch(paths.secondMarker);
        gDebugMode = c.answeredOk;
        EXPECT_EQ(IsDebugMode(), c.debug) << c.devMarker << c.secondMarker << c.answeredOk;
        EXPECT_EQ(DevMarkerExists(), c.devMarker);
    }
}

TEST_F(DeveloperMachine, OutsideDebugModeNothingIsCreatedOrWritten) {
    touch(paths.devMarker);
    // With one marker missing the name is a placeholder relative to the working directory. The
    // check for a folder x below makes sure that nobody creates it.
    EXPECT_EQ(GetDebugLogFile(), "x/x\\xlogfile" + today() + ".log");
    DebugLog("nothing");
    EXPECT_FALSE(QDir(paths.devFolder + "Base_Mobile_20191114_181001").exists());
    EXPECT_FALSE(QDir("x").exists());
}

TEST_F(DeveloperMachine, DebugLogAppendsTimedLinesToTheDailyFile) {
    touch(paths.devMarker);
    touch(paths.secondMarker);
    DebugLog("first");
    DebugLog("second");
    const QString file =
        paths.devFolder + "Base_Mobile_20191114_181001/Log/DebugLog/logfile" + today() + ".log";
    EXPECT_EQ(GetDebugLogFile(), file);
    const QStringList written = lines(file);
    // Stops the test here if a line is missing, because the checks below index into the list.
    ASSERT_EQ(written.size(), 2);
    // Anchored at both ends: date, time with milliseconds, a colon and the text, with nothing
    // before or after.
    const QRegularExpression line(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}:first$)");
    EXPECT_TRUE(line.match(written[0]).hasMatch()) << written[0].toStdString();
    EXPECT_TRUE(written[1].endsWith(":second"));
}

TEST_F(DeveloperMachine, LabelLineLogsIntoItsOwnBaseFolder) {
    touch(paths.devMarker);
    touch(paths.secondMarker);
    gToolType = "Label";
    // The tool type selects the base folder. Asking for its path also creates it, as the next
    // check shows: the markers alone made no such folder.
    EXPECT_EQ(GetDebugBaseDir(), paths.devFolder + "Base_Label_20200117_160501/");
    EXPECT_TRUE(QDir(GetDebugBaseDir()).exists());
}

TEST_F(DeveloperMachine, AnUnwritableLogNeverStopsTheCaller) {
    touch(paths.devMarker);
    touch(paths.secondMarker);
    const QString blocked = paths.devFolder + "Base_Mobile_20191114_181001";
    // A plain file with the folder's name makes creating the folder fail, and with it each log
    // file below.
    touch(blocked); // a file where the folder should be
    DebugLog("lost, quietly");
    // The marker exists, so construction already tries to log its start lines. Those have to be
    // lost without an error too.
    TGlobalVar utility;
    utility.WriteLog("lost too");

    EXPECT_TRUE(QFileInfo(blocked).isFile());
    EXPECT_EQ(QFileInfo(blocked).size(), 0) << "nothing was written into the file in the way";
    EXPECT_FALSE(QFileInfo::exists(GetDebugLogFile()));
    EXPECT_FALSE(QFileInfo::exists(utility.GetLogFileName()));
    // No log went anywhere else: below the test's folders only the markers and
    // the file in the way, and no fallback folder in the working directory.
    QStringList files;
    QDirIterator entries(root.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << QDir(root.path()).relativeFilePath(entries.next());
    // QDirIterator promises no order, so the names are sorted before they are compared.
    files.sort();
    EXPECT_EQ(files, (QStringList{"dev", "dev/Base_Mobile_20191114_181001", "dev/mnote.txt", "exe",
                                  "exe/second.txt"}));
    EXPECT_FALSE(QDir("x").exists());
}

TEST_F(DeveloperMachine, TesterMarker) {
    EXPECT_FALSE(RealDeviceMarkerExists());
    // This marker is found by joining prefix and name, and it needs neither of the two developer
    // markers.
    touch(paths.realPrefix + paths.realName);
    EXPECT_TRUE(RealDeviceMarkerExists());
    EXPECT_EQ(GetRealMarkerPrefix(), paths.realPrefix);
    EXPECT_EQ(GetDebugTag(), "(TEST_DBGF1OFREALISY)");
}

TEST_F(DeveloperMachine, UtilityLogNeedsOnlyTheDeveloperMarker) {
    touch(paths.devMarker);
    TGlobalVar utility;
    // DiagOn follows the developer marker alone. The second marker is missing, so debug mode is
    // off, and the utility still writes its log.
    EXPECT_TRUE(utility.DiagOn);
    EXPECT_FALSE(IsDebugMode());
    utility.Log("hello");
    const QString file =
        paths.devFolder + "Base_Mobile_20191114_181001/Log/DebugLog/logfile" + today() + ".log";
    EXPECT_EQ(utility.GetLogFileName(), file);
    const QStringList written = lines(file);
    ASSERT_EQ(written.size(), 3); // the start adds a time-only line and the start time
    EXPECT_TRUE(written[0].endsWith(":"));
    // The start time, written in the system code page (which may lack the Chinese label).
    EXPECT_TRUE(QRegularExpression(R"(:\d{4}-\d\d-\d\d \d\d:\d\d:\d\d-\d{3}$)").match(written[1]).hasMatch())
        << written[1].toStdString();
    EXPECT_TRUE(written[2].endsWith(":hello"));
}

TEST_F(DeveloperMachine, UtilityFoldersNestUnderTheDeveloperFolder) {
    // No marker exists here, so the folder names are filled in even while logging is off.
    TGlobalVar utility;
    EXPECT_EQ(utility.DevFolder, paths.devFolder);
    // The root holds the developer folder, as a drive root does.
    EXPECT_EQ(utility.DriveRoot + "dev/", utility.DevFolder);
}

TEST_F(DeveloperMachine, UtilityLogStaysOffWhenTheMarkerComesLater) {
    TGlobalVar utility;
    // Created after construction, so the utility doesn't notice it: DiagOn stays false, the log
    // root stays a placeholder and the send area file has no name.
    touch(paths.devMarker);
    utility.WriteLog("ignored");
    EXPECT_FALSE(utility.DiagOn);
    EXPECT_EQ(utility.LogRoot, "x/x\\x");
    EXPECT_FALSE(QDir(paths.devFolder + "Base_Mobile_20191114_181001").exists());
    EXPECT_EQ(utility.GetSendAreaFile(), "");
}

TEST_F(DeveloperMachine, SendAreaFilePreloadsTheConsole) {
    touch(paths.devMarker);
    TGlobalVar utility;
    QTextEdit edit;
    // The file does not exist yet, which is reported as false and not as an empty send area.
    EXPECT_FALSE(utility.LoadSendAreaFile(&edit));
    QFile file(utility.GetSendAreaFile());
    // QFile::open creates no folders, so this succeeds only because the utility has made the
    // folder by now.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1B 40\r\n1D 56 00\r\n");
    file.close();
    EXPECT_TRUE(utility.LoadSendAreaFile(&edit));
    // The line break at the end of the file adds no empty line, and loading into an empty edit
    // puts none in front.
    EXPECT_EQ(edit.toPlainText(), "1B 40\n1D 56 00");

    // Lines are appended after what the send area holds; an empty file has none to add.
    struct Case {
        const char* contents;
        const char* expected;
    } const cases[] = {
        {"", "x"},
        {"\r\n", "x\n"},
        {"a\rb\n\n", "x\na\nb\n"},
    };
    // A lone carriage return ends a line just as a line feed does: a\rb\n\n is read as a, b and an
    // empty line, and each is appended on a new line after x. An empty file adds nothing but still
    // counts as loaded.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.contents);
        file.close();
        // Sets the same starting text for each row, since loading appends and would otherwise pile
        // up.
        edit.setPlainText("x");
        EXPECT_TRUE(utility.LoadSendAreaFile(&edit));
        EXPECT_EQ(edit.toPlainText(), c.expected);
    }
}

} // namespace
