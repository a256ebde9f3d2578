/*
 * Exercises reading and writing of INI files through functions that take a path on every call, so
 * the file on disk carries the state from one call to the next. A test puts raw bytes into the
 * fixture's temporary folder, calls the read or write functions, and compares the returned text or
 * the file's bytes. Two tests set ANSI_CODEPAGE for the whole process before their calls and unset
 * it at the end, so later tests do not inherit it. Disk failures come from a fault object that has
 * to be alive while the write runs.
 */
#include "FileWriteFaults.h"
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::IniKeyExistsExact;
using platform::IniReadString;
using platform::IniWriteString;

// GoogleTest builds a new fixture for each test, so each starts with its own empty folder and file
// names such as w.ini can repeat.
class IniFileTest : public ::testing::Test {
protected:
    // WriteOnly truncates, so a second call with the same name replaces the old content. Without
    // the Text flag the line ends go out as given, and the file is closed on return, so the next
    // reader finds all the bytes.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A file that cannot be opened gives an empty array, the same as an empty file.
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// Half ends in a lone LF and List in a lone CR, so the readers must take all three kinds of line
// end. Two headers match "Main" once blanks and case are ignored, and Dup appears twice in
// different case.
const QByteArray kSample = "; leading comment\r\n"
                           "Orphan=before any section\r\n"
                           "[ Main ]\r\n"
                           "  Name  =  Plain value  \r\n"
                           "Quoted=\"  spaced  \"\r\n"
                           "Single='one'\r\n"
                           "Half=\"open\n"
                           "List=,A1,B2,C3,\r"
                           "Path=C:\\dir\\%TEMP%\\x\r\n"
                           ";Hidden=comment\r\n"
                           "Dup=first\r\n"
                           "dup=second\r\n"
                           "Equals=a=b=c\r\n"
                           "Empty=\r\n"
                           "[main]\r\n"
                           "Later=from the second Main section\r\n"
                           "[Other]\r\n"
                           "Name=other section\r\n";

TEST_F(IniFileTest, ReadsValuesWithProfileRules) {
    const QString path = writeFile("sample.ini", kSample);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } const cases[] = {
        {"Main", "Name", "Plain value"},        // names and value trimmed
        {"MAIN", "name", "Plain value"},        // names match in any case
        {" main ", " NAME ", "Plain value"},    // names given with blanks
        {"Main", "Quoted", "  spaced  "},       // one pair of quotes removed, inside kept
        {"Main", "Single", "one"},              // single quotes too
        {"Main", "Half", "\"open"},             // an unmatched quote stays
        {"Main", "List", ",A1,B2,C3,"},         // comma lists kept whole (CR line end)
        {"Main", "Path", "C:\\dir\\%TEMP%\\x"}, // no escapes
        {"Main", "Hidden", "<none>"},           // comment line
        {";Hidden", "x", "<none>"},             // not a section either
        {"Main", "DUP", "first"},               // the first key wins
        {"Main", "Equals", "a=b=c"},            // split at the first "="
        {"Main", "Empty", ""},                  // present but empty
        {"Main", "Later", "<none>"},            // only the first matching section counts
        {"Other", "Name", "other section"},
        {"", "Orphan", "<none>"}, // keys before any section belong to none
        {"Missing", "Name", "<none>"},
        {"Main", "Missing", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("[%1] %2").arg(c.section, c.key).toStdString());
        EXPECT_EQ(IniReadString(path, c.section, c.key, "<none>"), QString::fromUtf8(c.expected));
    }
}

// Only the key is compared exactly; the section is still matched loosely, so "main" finds "[ Main
// ]". Dup and dup both exist as lines of their own, although a read by either name gives "first".
TEST_F(IniFileTest, KeyExistsComparesTheKeyExactly) {
    const QString path = writeFile("sample.ini", kSample);
    EXPECT_TRUE(IniKeyExistsExact(path, "Main", "Dup"));
    EXPECT_TRUE(IniKeyExistsExact(path, "Main", "dup"));
    EXPECT_TRUE(IniKeyExistsExact(path, "main", "Empty"));
    EXPECT_FALSE(IniKeyExistsExact(path, "Main", "EMPTY"));
    EXPECT_FALSE(IniKeyExistsExact(path, "Main", "Later"));
    EXPECT_FALSE(IniKeyExistsExact(dir.filePath("none.ini"), "Main", "Dup"));
}

TEST_F(IniFileTest, ReadsEveryEncoding) {
    const QString text = QStringLiteral("[Lang]\r\nWord=打印机 Принтер\r\n");
    // FF FE is the byte order mark of little-endian UTF-16. The code units appended next are in
    // the machine's own order, so the two agree on a little-endian machine.
    QByteArray utf16("\xFF\xFE", 2);
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    // Stays set for all four cases: the plain UTF-8 bytes must still be read as UTF-8. The last
    // case is not valid UTF-8, since CF must be followed by a continuation byte and F0 is none, so
    // it falls to code page 1251.
    qputenv("ANSI_CODEPAGE", "1251");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    } const cases[] = {
        {"utf16", utf16, "打印机 Принтер"},
        {"utf8bom", "\xEF\xBB\xBF" + text.toUtf8(), "打印机 Принтер"},
        {"utf8", text.toUtf8(), "打印机 Принтер"},
        {"ansi", "[Lang]\r\nWord=\xCF\xF0\xE8\xED\xF2\xE5\xF0\r\n", "Принтер"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IniReadString(writeFile(QString(c.name) + ".ini", c.bytes), "lang", "word"), c.expected);
    }
    qunsetenv("ANSI_CODEPAGE");
}

TEST_F(IniFileTest, WritesKeepEveryOtherByteAndTheEncoding) {
    qputenv("ANSI_CODEPAGE", "936");
    for (const char* name : {"utf16", "utf8bom", "utf8", "ansi936"}) {
        SCOPED_TRACE(name);
        // Each name stands for a pair of data files: the input, and the bytes expected after all
        // three writes together.
        const QString golden = QStringLiteral(ZORV_TEST_DATA_DIR "/write_%1").arg(name);
        const QString path = writeFile("w.ini", readFile(golden + ".ini"));
        // The names differ in case from those read back below, so this must find an existing key
        // without regard to case.
        ASSERT_TRUE(IniWriteString(path, "general", "NAME", QStringLiteral("新值")));
        ASSERT_TRUE(IniWriteString(path, "Other", "Added", "x"));
        ASSERT_TRUE(IniWriteString(path, "New", "K", "v"));
        EXPECT_EQ(readFile(path), readFile(golden + ".expected.ini"));
        EXPECT_EQ(IniReadString(path, "General", "Name"), QStringLiteral("新值"));
        EXPECT_EQ(IniReadString(path, "General", "List"), ",A1,B2,C3,");
    }
    qunsetenv("ANSI_CODEPAGE");
}

TEST_F(IniFileTest, WriteAfterALastLineWithoutBreak) {
    const QString path = writeFile("w.ini", readFile(ZORV_TEST_DATA_DIR "/write_noeol.ini"));
    // Put straight behind an unended last line, the new key would become part of that line's
    // value.
    ASSERT_TRUE(IniWriteString(path, "A", "Y", "2"));
    EXPECT_EQ(readFile(path), readFile(ZORV_TEST_DATA_DIR "/write_noeol.expected.ini"));
}

TEST_F(IniFileTest, WriteCreatesMissingFileAndEmptyFile) {
    const QString fresh = dir.filePath("fresh.ini");
    ASSERT_TRUE(IniWriteString(fresh, "S", "K", QStringLiteral("值")));
    // A new file is UTF-8 without a mark, with CR LF line ends.
    EXPECT_EQ(readFile(fresh), QStringLiteral("[S]\r\nK=值\r\n").toUtf8());
    const QString empty = writeFile("empty.ini", QByteArray());
    ASSERT_TRUE(IniWriteString(empty, "S", "K", "1"));
    // The second write must replace the line of the first; appending would leave two K lines, and
    // reads take the first.
    ASSERT_TRUE(IniWriteString(empty, "S", "K", "2"));
    EXPECT_EQ(readFile(empty), QByteArray("[S]\r\nK=2\r\n"));
}

TEST_F(IniFileTest, WriteFailuresAreReportedAndChangeNothing) {
    const QString path = writeFile("keep.ini", "[S]\r\nK=1\r\n");
    // The first two paths cannot be written as files. The other five cases aim at the good file
    // with text that would change its structure: the value "a\r\nEvil=1" would add a key of its
    // own, and a blank key is empty once trimmed.
    struct Case {
        const char* what;
        QString path;
        QString section;
        QString key;
        QString value;
    } const cases[] = {
        {"parent is a file", path + "/below.ini", "S", "K", "v"},
        {"path is a folder", dir.path(), "S", "K", "v"},
        {"line break in value", path, "S", "K", "a\r\nEvil=1"},
        {"line break in key", path, "S", "K\nX", "v"},
        {"= in key", path, "S", "A=B", "v"},
        {"] in section", path, "S]x", "K", "v"},
        {"empty key", path, "S", " ", "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_FALSE(IniWriteString(c.path, c.section, c.key, c.value, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(readFile(path), QByteArray("[S]\r\nK=1\r\n"));
}

// A full disk shows at any step of the replacement: the old file stays byte
// for byte, the reason is given, and no temporary file is left behind.
TEST_F(IniFileTest, FailingDiskKeepsTheOldFileWhole) {
    using Step = ScopedFileWriteFault::Step;
    const QByteArray old = "\xEF\xBB\xBF[S]\r\nK=1\r\n; note\r\n";
    const QString path = writeFile("keep.ini", old);
    for (const Step step : {Step::Write, Step::ShortWrite, Step::Flush, Step::Commit}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Made anew in each round and gone at its end, so one step fails at a time and the writes
        // after the loop go through.
        ScopedFileWriteFault fault(step);
        QString error;
        EXPECT_FALSE(IniWriteString(path, "S", "K", "a value long enough to be cut in two", &error));
        // Shows that the injected fault was really hit, so the refusal has no other cause.
        EXPECT_EQ(fault.failures(), 1);
        EXPECT_TRUE(error.contains("keep.ini")) << error.toStdString();
        EXPECT_EQ(readFile(path), old);
        EXPECT_EQ(IniReadString(path, "S", "K"), "1");
        // Hidden is needed in the filter, or a leftover temporary file with a leading dot would go
        // unnoticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.ini"});
    }
    // A replacement that succeeds keeps the file's permissions.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    ASSERT_TRUE(IniWriteString(path, "S", "K", "2"));
    EXPECT_EQ(IniReadString(path, "S", "K"), "2");
    // The mask drops Qt's "User" bits, which describe the current user and are reported besides
    // the owner's. For the owner 0x6640 comes back where 0x6040 was set, and the mask makes them
    // equal.
    EXPECT_EQ(QFile::permissions(path) & 0xF0FF, permissions);
}

TEST_F(IniFileTest, ReadSeesChangesMadeByOthers) {
    const QString path = writeFile("change.ini", "[S]\r\nK=1\r\n");
    EXPECT_EQ(IniReadString(path, "S", "K"), "1");
    writeFile("change.ini", "[S]\r\nK=1\r\n"); // the same bytes again, as a fresh copy
    EXPECT_EQ(IniReadString(path, "S", "K"), "1");
    // Size and a time stamp in whole seconds cannot show this change, so a cache relying on those
    // two would still answer "1".
    writeFile("change.ini", "[S]\r\nK=2\r\n"); // same size, same second
    EXPECT_EQ(IniReadString(path, "S", "K"), "2");
    ASSERT_TRUE(IniWriteString(path, "S", "K", "3"));
    EXPECT_EQ(IniReadString(path, "S", "K"), "3");
}

TEST_F(IniFileTest, BadInputReadsAsEmptyAndTheRestStillReads) {
    QByteArray binary;
    // 7919 is odd, so each run of 256 bytes holds every byte value once, nul and line breaks
    // included.
    for (int i = 0; i < 4096; ++i)
        binary.append(static_cast<char>((i * 7919 + 13) % 256));
    // The leading line break ends whatever garbage comes before, so that [Good] starts a line of
    // its own.
    const QByteArray tail = "\r\n[Good]\r\nKey=still here\r\n";
    QByteArray truncated16("\xFF\xFE", 2);
    const QString t16 = QStringLiteral("[Good]\r\nKey=still here\r\n[Cut]\r\nK=v");
    truncated16.append(reinterpret_cast<const char*>(t16.utf16()), t16.size() * 2);
    truncated16.append('\x41'); // half a code unit

    // The nul case gives its length, 26, because the array would otherwise end at the nul behind
    // [Good]. The count takes in the literal's closing nul as well.
    struct Case {
        const char* what;
        QByteArray bytes;
    } const cases[] = {
        {"binary then ini", binary + tail},
        {"1 MB line then ini", "[Huge]\r\nK=" + QByteArray(1024 * 1024, 'x') + tail},
        {"1 MB line without breaks", "[Good]\r\nKey=still here\r\n" + QByteArray(1024 * 1024, '[')},
        {"nul bytes", QByteArray("[Good]\0\r\nKey=still here\r\n", 26)},
        {"truncated utf16", truncated16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeFile("bad.ini", c.bytes);
        EXPECT_EQ(IniReadString(path, "Good", "Key"), "still here");
        EXPECT_EQ(IniReadString(path, "Absent", "Key", "dflt"), "dflt");
    }
    EXPECT_EQ(IniReadString(writeFile("cut.ini", truncated16), "Cut", "K"), "v");
    ASSERT_TRUE(IniWriteString(dir.filePath("cut.ini"), "Cut", "K", "w"));
    // The value is now 'w' and 0 in UTF-16, and the stray half unit 'A' still follows it. The
    // length 3 is needed because of the nul inside.
    EXPECT_TRUE(readFile(dir.filePath("cut.ini")).endsWith(QByteArray("w\0A", 3)));
}

TEST_F(IniFileTest, FolderOrMissingFileReadsAsEmpty) {
    QDir(dir.path()).mkdir("folder.ini");
    EXPECT_EQ(IniReadString(dir.filePath("folder.ini"), "S", "K", "dflt"), "dflt");
    EXPECT_EQ(IniReadString(dir.filePath("missing.ini"), "S", "K", "dflt"), "dflt");
    // An empty path answers with the default too, just like a folder or a missing file.
    EXPECT_EQ(IniReadString(QString(), "S", "K", "dflt"), "dflt");
}

} // namespace
