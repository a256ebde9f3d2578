// The printer list file: lines in and out, damaged files, whole-file writes.
#include "FileWriteFaults.h"
#include "PrinterListFile.h"
#include "PrinterListFixture.h"
#include "SettingsFiles.h"

#include <QFileInfo>
#include <QLockFile>

#include <functional>

namespace {

// An edit that puts the line in place of the entry's.
std::function<QString(const QString&)> To(const QString& line) {
    // Captured by value, so the returned function stays usable after the argument given to To is
    // gone.
    return [line](const QString&) { return line; };
}

// A change as the tables of plain writes see it: made, or its reason.
bool Made(const PrinterListChange& change, QString* error) {
    *error = change.error;
    // The reason was copied whatever the outcome, so only this result tells whether the change was
    // made.
    return change.done();
}

// One line with the result expected from parsing it. The four fields are checked even when
// complete is false, because a short line still hands over the fields it has.
struct LineCase {
    const char* line;
    bool complete;
    const char* name;
    const char* kind;
    const char* setting;
    const char* notes;
};

TEST(PrinterListLine, FieldsByPosition) {
    // A line is complete from three fields on. Missing fields come back empty, and a line without
    // any bar is all name.
    const LineCase cases[] = {
        {"Q68R|USB|USB|desk", true, "Q68R", "USB", "USB", "desk"},
        {"Q68R|NET|NET,10.0.0.5,9100|", true, "Q68R", "NET", "NET,10.0.0.5,9100", ""},
        {"Q68R|USB|USB", true, "Q68R", "USB", "USB", ""},        // three fields: empty notes
        {"Q68R|USB|USB|a|b|c", true, "Q68R", "USB", "USB", "a"}, // fields after the fourth ignored
        {"Q68R|COM", false, "Q68R", "COM", "", ""},              // short: reported, nothing past the end
        {"\x01\x7f junk", false, "\x01\x7f junk", "", "", ""},
        {"", false, "", "", "", ""},
    };
    for (const LineCase& c : cases) {
        // A new entry for each case, so no field can carry over from the line before.
        PrinterListEntry entry;
        EXPECT_EQ(ParsePrinterListLine(QString::fromLatin1(c.line), entry), c.complete) << c.line;
        EXPECT_EQ(entry.Name, QString::fromLatin1(c.name)) << c.line;
        EXPECT_EQ(entry.PortKind, c.kind) << c.line;
        EXPECT_EQ(entry.PortSetting, c.setting) << c.line;
        EXPECT_EQ(entry.Notes, c.notes) << c.line;
    }
}

TEST(PrinterListLine, NotesWithABarEndAtIt) {
    // An older writer let "|" into the notes: read back, they end there.
    const QString line = FormatPrinterListLine({"Q68R", "USB", "USB", "front|back"});
    // The writer does not escape the bar, so this line has five fields. Reading takes the fourth,
    // "front", as the notes and drops "back".
    EXPECT_EQ(line, "Q68R|USB|USB|front|back");
    PrinterListEntry entry;
    ASSERT_TRUE(ParsePrinterListLine(line, entry));
    EXPECT_EQ(entry.Notes, "front");
}

TEST(PrinterListSettings, ComFields) {
    struct Case {
        const char* setting;
        ComSettingFields fields;
    };
    // The part up to and including the first underscore is cut from the rate and the rest is kept
    // whole, so a_b_19200 gives b_19200. A rate without an underscore is taken as it is.
    const Case cases[] = {
        {"COM3,115200,n,8,1,n", {"COM3", "115200", "n", "8", "1", "n"}},
        {"COM1,Baud_9600,e,7,2,x", {"COM1", "9600", "e", "7", "2", "x"}}, // rate after the first "_"
        {"COM2,a_b_19200,o,8,1,p", {"COM2", "b_19200", "o", "8", "1", "p"}},
        {"COM4,9600", {"COM4", "9600", "", "", "", ""}}, // missing fields stay empty
        {"", {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        const ComSettingFields got = SplitComSetting(c.setting);
        // Both sides become lists in the same field order, so a failure prints all six fields at
        // once.
        EXPECT_EQ(QStringList({got.Port, got.Baud, got.Parity, got.DataBits, got.StopBits, got.Flow}),
                  QStringList({c.fields.Port, c.fields.Baud, c.fields.Parity, c.fields.DataBits,
                               c.fields.StopBits, c.fields.Flow}))
            << c.setting;
    }
}

TEST(PrinterListSettings, ComFromBoxes) {
    struct Case {
        const char* port;
        int parity;
        int flow;
        const char* expected;
    };
    // Parity index 0 gives n, 1 gives o, and the other values, -1 included, give e. Flow works the
    // same way with n, p and x, so an index outside the box still gives a full setting. The colon
    // after the port name is dropped.
    const Case cases[] = {
        {"COM3:", 0, 0, "COM3,115200,n,8,1,n"},
        {"COM3", 1, 1, "COM3,115200,o,8,1,p"},
        {"COM1:", 2, 2, "COM1,115200,e,8,1,x"},
        {"", -1, 5, ",115200,e,8,1,x"}, // empty port list: the setting starts with an empty name
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinComSetting(c.port, "115200", c.parity, "8", "1", c.flow), c.expected) << c.port;
}

TEST(PrinterListSettings, NetAddressAndPort) {
    struct Case {
        const char* setting;
        const char* address;
        const char* port;
    };
    // The address is the second field and the port the third, each with its own stand-by value. A
    // setting with an address but no port keeps its address and gets 9100; the fallback address is
    // used only when the second field is missing.
    const Case cases[] = {
        {"NET,10.0.0.5,9101", "10.0.0.5", "9101"},
        {"NET,10.0.0.5", "10.0.0.5", "9100"}, // written by the address button
        {"NET", "fallback", "9100"},
        {"", "fallback", "9100"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetSettingAddress(c.setting, "fallback"), c.address) << c.setting;
        EXPECT_EQ(NetSettingPort(c.setting), c.port) << c.setting;
    }
}

TEST(PrinterListSettings, NotesAndPortChecks) {
    EXPECT_TRUE(IsValidNotes(""));
    EXPECT_TRUE(IsValidNotes(QString(64, 'x')));
    EXPECT_TRUE(IsValidNotes(QString(80, 'x'))); // a longer note read back is kept whole
    // These characters would break the list format: a bar starts a new field, and CR or LF ends
    // the line.
    for (const char* bad : {"a|b", "a\nb", "a\rb"})
        EXPECT_FALSE(IsValidNotes(bad)) << bad;

    // Spaces around the number are allowed, and the range is 1 to 65535. "000009100" is refused
    // although its value would be in range, so the text is judged as well as the number.
    const std::pair<const char*, bool> ports[] = {{"1", true},   {"9100", true},   {" 65535 ", true},
                                                  {"0", false},  {"65536", false}, {"", false},
                                                  {"-1", false}, {"91a", false},   {"000009100", false}};
    for (const auto& [text, valid] : ports)
        EXPECT_EQ(IsValidTcpPort(text), valid) << text;

    // Spaces, line ends and control characters go wherever they stand, inside the address as well
    // as at its ends.
    const std::pair<const char*, const char*> pasted[] = {
        {" 10.0.0.7\r\n", "10.0.0.7"}, {"10.0. 0.7", "10.0.0.7"}, {"\t1.2.3.4\x7f", "1.2.3.4"}, {"", ""}};
    for (const auto& [text, kept] : pasted)
        EXPECT_EQ(CleanAddressInput(text), kept) << text;
    // This judges text while it is being typed, so an empty box and the unfinished "1.2.3." must
    // pass. A true result does not mean that the address is complete.
    const std::pair<const char*, bool> addresses[] = {{"192.168.100.200", true},
                                                      {"", true},
                                                      {"1.2.3.", true},
                                                      {"192.168.100.2000", false},
                                                      {"1.2.3.a", false}};
    for (const auto& [text, taken] : addresses)
        EXPECT_EQ(IsAddressInput(text), taken) << text;
}

using PrinterListFileTest = PrinterListFixture;

TEST_F(PrinterListFileTest, DamagedLinesKeepTheirRowsAndAreReported) {
    // The junk line holds a zero byte and bytes that are not valid UTF-8. The array size is passed
    // on less its closing zero, because a length found by searching for a zero would stop inside
    // the junk.
    static const char bytes[] =
        "\r\nQ68R|USB|USB|\r\n\x01\x02\xff\xfe\x00junk\r\n   \r\nNB952|NET\r\nKOBRE|LPT|LPT1\n";
    writeList(QByteArray(bytes, sizeof(bytes) - 1));
    const PrinterListContents list = ReadPrinterList(listPath());
    // The empty line and the line of spaces give no row. The two damaged lines do, so the entries
    // after them keep their positions.
    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(list.rows[0].Name, "Q68R");
    EXPECT_EQ(list.rows[2].Name, "NB952");
    EXPECT_EQ(list.rows[2].PortKind, "NET");
    EXPECT_TRUE(list.rows[2].PortSetting.isEmpty());
    EXPECT_EQ(list.rows[3].PortSetting, "LPT1");
    ASSERT_EQ(list.damaged.size(), 2u);
    // Numbers count from 1 and skip blank lines, so they match the rows: the junk is on the third
    // line of the file but is reported as 2, and NB952, on the fifth, as 3.
    EXPECT_EQ(list.damaged[0].line, 2);
    EXPECT_EQ(list.damaged[1].line, 3);
    EXPECT_EQ(list.damaged[1].text, "NB952|NET");
    // Damaged lines are no read error; that field is for a list that could not be read at all.
    EXPECT_TRUE(list.readError.isEmpty());
}

TEST(PrinterListReport, CountAndTheFirstLinesInAFewShortLines) {
    std::vector<DamagedListLine> damaged;
    for (int i = 1; i <= 10000; ++i)
        damaged.push_back({i, i == 2 ? QString(500, 'x') : "P" + QString::number(i)});
    const QString report = DamagedLinesReport(damaged, "{0} bad:", "#{0} {1}");
    const QStringList lines = report.split('\n');
    // One heading, the shown lines and a closing "...". The assert comes first because the indexes
    // below would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 1 + kDamagedLinesShown + 1);
    // The heading counts all damaged lines, not just those listed below it.
    EXPECT_EQ(lines[0], "10000 bad:");
    EXPECT_EQ(lines[1], "#1 P1");
    // A long line is cut to 57 characters, so that with the three dots it is 60 long.
    EXPECT_EQ(lines[2], "#2 " + QString(57, 'x') + "...");
    EXPECT_EQ(lines[5], "#5 P5");
    EXPECT_EQ(lines[6], "...");

    // With two damaged lines nothing is left out, so the report is the heading and two lines
    // without the closing "...".
    damaged.resize(2);
    EXPECT_EQ(DamagedLinesReport(damaged, "{0} bad:", "#{0} {1}").split('\n').size(), 3);
}

TEST_F(PrinterListFileTest, ManyLinesAndAMissingFile) {
    // No list has been written yet, and a missing file reads as an empty list.
    EXPECT_TRUE(ReadPrinterList(listPath()).rows.empty());
    QByteArray bytes;
    for (int i = 0; i < 10000; ++i)
        bytes += "P" + QByteArray::number(i) + "|NET|NET,10.0.0.1," + QByteArray::number(i) + "|\r\n";
    writeList(bytes);
    const PrinterListContents list = ReadPrinterList(listPath());
    ASSERT_EQ(list.rows.size(), 10000u);
    // The last row shows that the order is kept and that nothing was cut off on the way.
    EXPECT_EQ(list.rows.back().PortSetting, "NET,10.0.0.1,9999");
    EXPECT_TRUE(list.damaged.empty());
}

TEST_F(PrinterListFileTest, WritesAnsiWithCrLfAndAnEmptyFirstLine) {
    // Fixes the code page, so that é must be written as the single byte E9.
    qputenv("ANSI_CODEPAGE", "1252");
    // The last argument asks for the empty first line. The second write below passes false and
    // must leave nothing of the first, since each call replaces the whole file.
    ASSERT_TRUE(WritePrinterListLines(listPath(), {"Q68R|USB|USB|caf\u00e9", "NB952|LPT|LPT1|"}, true));
    EXPECT_EQ(readList(), QByteArray("\r\nQ68R|USB|USB|caf\xe9\r\nNB952|LPT|LPT1|\r\n"));
    ASSERT_TRUE(WritePrinterListLines(listPath(), {"Q68R|USB|USB|"}, false));
    EXPECT_EQ(readList(), QByteArray("Q68R|USB|USB|\r\n"));
    qunsetenv("ANSI_CODEPAGE");
}

TEST_F(PrinterListFileTest, AppendNeverJoinsTheLastLine) {
    // Only a last line without a line end gets one before the new line is added. An existing end
    // stays as it is, even a bare LF, and an empty file gets no line end in front.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"Q68R|USB|USB|", "Q68R|USB|USB|\r\nNB952|USB|USB|\r\n"},
        {"Q68R|USB|USB|\r\n", "Q68R|USB|USB|\r\nNB952|USB|USB|\r\n"},
        {"Q68R|USB|USB|\n", "Q68R|USB|USB|\nNB952|USB|USB|\r\n"},
        {"", "NB952|USB|USB|\r\n"},
    };
    for (const auto& [before, after] : cases) {
        writeList(before);
        ASSERT_TRUE(AppendPrinterListLine(listPath(), "NB952|USB|USB|"));
        EXPECT_EQ(readList(), after) << before.constData();
    }
}

// Another copy of the program may have moved or removed the entry the user
// chose: it is found again by its fields, and a change of one that is gone
// writes nothing.
TEST_F(PrinterListFileTest, ChangesFindTheChosenEntryByItsContent) {
    // Rows count from 0. A stands at 0 and 2 as a twin, and the two D lines differ only in the
    // closing bar, which makes the second one complete.
    const QStringList lines{"A|USB|USB|", "B|USB|USB|", "A|USB|USB|", "C|USB|USB", "D|COM", "D|COM|"};
    // row is where the user last saw the entry, and found is the index expected now, or -1 for
    // none. The row is only a hint and may lie beyond the end. Among equal entries it decides: for
    // A seen at row 3, index 2 is one away and index 0 three away, so 2 is taken.
    struct Case {
        const char* what;
        PrinterListEntry entry;
        int row;
        int found;
    } const cases[] = {
        {"still in its row", {"B", "USB", "USB", ""}, 1, 1},
        {"moved up by a delete", {"C", "USB", "USB", ""}, 4, 3}, // three fields: empty notes
        {"a twin: the one at the row", {"A", "USB", "USB", ""}, 2, 2},
        {"a twin: the nearest one", {"A", "USB", "USB", ""}, 3, 2},
        {"changed meanwhile", {"B", "USB", "USB", "desk"}, 1, -1},
        {"gone", {"E", "USB", "USB", ""}, 0, -1},
        {"a row beyond the file", {"B", "USB", "USB", ""}, 9, 1},
        // A damaged line reads as empty setting and notes, but holds no entry.
        {"a damaged line at the row", {"D", "COM", "", ""}, 4, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindPrinterListEntry(lines, {c.entry, c.row}), c.found) << c.what;

    writeList("\r\nQ68R|USB|USB|\r\n\r\nNB952|USB|USB|\r\n");
    // The remembered row 5 is out of date on purpose. Blank lines do not count, so NB952 is really
    // row 1, and its fields have to find it.
    const ChosenPrinterEntry nb952{{"NB952", "USB", "USB", ""}, 5};
    const PrinterListChange replaced =
        ReplacePrinterListEntry(listPath(), nb952, To("KOBRE|NET|NET,10.0.0.9,9100|x"));
    EXPECT_TRUE(replaced.done());
    EXPECT_EQ(replaced.row, 1);
    // The rewrite drops the blank line between the entries, and a replace also leaves out the
    // empty first line, which the delete below writes again.
    EXPECT_EQ(readList(), QByteArray("Q68R|USB|USB|\r\nKOBRE|NET|NET,10.0.0.9,9100|x\r\n"));

    // Both changes run, in this order, before the loop body starts. Both look for the NB952 entry
    // that was just replaced, so neither may touch the file.
    for (const auto& change : {ReplacePrinterListEntry(listPath(), nb952, To("X|USB|USB|")),
                               DeletePrinterListEntry(listPath(), nb952)}) {
        EXPECT_EQ(change.outcome, PrinterListChange::Outcome::EntryGone);
        EXPECT_EQ(readList(), QByteArray("Q68R|USB|USB|\r\nKOBRE|NET|NET,10.0.0.9,9100|x\r\n"));
    }
    const PrinterListChange deleted = DeletePrinterListEntry(listPath(), {{"Q68R", "USB", "USB", ""}, 0});
    EXPECT_TRUE(deleted.done());
    // For a delete, row is the place the entry had, now taken by the entry after it.
    EXPECT_EQ(deleted.row, 0);
    EXPECT_EQ(readList(), QByteArray("\r\nKOBRE|NET|NET,10.0.0.9,9100|x\r\n"));
    const PrinterListChange added = AddPrinterListEntry(listPath(), "NB952|USB|USB|");
    // The new entry is the second one. The empty first line is in the file but is not counted as a
    // row.
    EXPECT_EQ(added.row, 1);
    EXPECT_EQ(readList(), QByteArray("\r\nKOBRE|NET|NET,10.0.0.9,9100|x\r\nNB952|USB|USB|\r\n"));
    EXPECT_FALSE(QFile::exists(PrinterListLockPath(listPath()))) << "the lock goes with the change";
}

// A lock another copy never gives up: the change is told why, and nothing is written.
TEST_F(PrinterListFileTest, AListLockedByAnotherCopyIsNotChanged) {
    writeList("\r\nQ68R|USB|USB|\r\n");
    // A second lock object plays the other copy. It holds the lock until the test ends, so the
    // change cannot get through by waiting.
    QLockFile other(PrinterListLockPath(listPath()));
    ASSERT_TRUE(other.tryLock(0));
    const PrinterListChange change = AddPrinterListEntry(listPath(), "NB952|USB|USB|");
    EXPECT_EQ(change.outcome, PrinterListChange::Outcome::Failed);
    // The message must name the lock file, so the path is filled into the translated text before
    // comparing.
    EXPECT_EQ(change.error, ReadFilesIni(gLangFile, gLangId, "msgPrinterListBusy")
                                .replace("{0}", PrinterListLockPath(listPath())));
    EXPECT_EQ(readList(), "\r\nQ68R|USB|USB|\r\n");
}

// A list saved by an editor as UTF-8 (with its byte-order mark or without)
// reads as the editor shows it, and the program's writes keep that encoding.
TEST_F(PrinterListFileTest, Utf8ListsReadAndKeepTheirEncoding) {
    // Under 1252, é would be one byte and the two Chinese characters could not be written at all,
    // so a fall back to ANSI in reading or writing changes the bytes checked below.
    qputenv("ANSI_CODEPAGE", "1252");
    const QString notes = QStringLiteral("caf\u00e9 \u524d\u53f0");
    const QByteArray line = ("ZW-R655|USB|USB|" + notes).toUtf8();
    // Without the mark, the encoding can be told only from the bytes of the text. With it, the
    // mark must not become part of the first name.
    for (const QByteArray& mark : {QByteArray("\xEF\xBB\xBF"), QByteArray()}) {
        SCOPED_TRACE(mark.isEmpty() ? "no mark" : "mark");
        writeList(mark + line + "\r\n");
        PrinterListContents list = ReadPrinterList(listPath());
        ASSERT_EQ(list.rows.size(), 1u);
        EXPECT_EQ(list.rows[0].Name, "ZW-R655");
        EXPECT_EQ(list.rows[0].Notes, notes);

        ASSERT_TRUE(AppendPrinterListLine(listPath(), "KOBRE|USB|USB|\u00e9"));
        // The added é takes two bytes, C3 A9, like the rest of the file, and the mark stays once
        // at the front.
        EXPECT_EQ(readList(), mark + line + "\r\nKOBRE|USB|USB|\xC3\xA9\r\n");
        // The entry is found by notes with an é in them, so the lines must be decoded before they
        // are compared.
        ASSERT_TRUE(ReplacePrinterListEntry(listPath(), {{"KOBRE", "USB", "USB", "\u00e9"}, 1},
                                            To("KOBRE|LPT|LPT1|\u00e9"))
                        .done());
        EXPECT_EQ(readList(), mark + line + "\r\nKOBRE|LPT|LPT1|\xC3\xA9\r\n");
        list = ReadPrinterList(listPath());
        ASSERT_EQ(list.rows.size(), 2u);
        EXPECT_EQ(list.rows[1].Notes, QStringLiteral("\u00e9"));
    }
    // Plain ASCII stays the list's own ANSI text.
    writeList("Q68R|USB|USB|\r\n");
    // ASCII bytes are the same in both encodings, so nothing marks this list as UTF-8 and the new
    // é goes out as E9.
    ASSERT_TRUE(AppendPrinterListLine(listPath(), "KOBRE|USB|USB|\u00e9"));
    EXPECT_EQ(readList(), QByteArray("Q68R|USB|USB|\r\nKOBRE|USB|USB|\xE9\r\n"));
    qunsetenv("ANSI_CODEPAGE");
}

// A list that exists but cannot be read is the user's: it is reported and
// no write replaces it.
TEST_F(PrinterListFileTest, UnreadableListIsReportedAndNeverReplaced) {
    // A folder at the path of the list exists but cannot be read as a file. Unlike taking away
    // read permission, this also holds for a user with full rights.
    ASSERT_TRUE(QDir().mkpath(listPath()));
    const PrinterListContents list = ReadPrinterList(listPath());
    EXPECT_TRUE(list.rows.empty());
    EXPECT_TRUE(list.readError.contains("PrinterList.txt")) << list.readError.toStdString();
    QStringList lines;
    QString error;
    // The call that hands out raw lines must report the failure too, so that a caller does not
    // take the list for empty and write over it.
    EXPECT_FALSE(ReadPrinterListLines(listPath(), lines, &error));
    EXPECT_FALSE(error.isEmpty());

    // Gives the four ways of writing one signature, so the loop below can put the same checks to
    // each.
    struct Write {
        const char* what;
        std::function<bool(QString*)> run;
    };
    const Write writes[] = {
        {"whole",
         [this](QString* e) { return WritePrinterListLines(listPath(), {"Q68R|USB|USB|"}, true, e); }},
        {"append", [this](QString* e) { return AppendPrinterListLine(listPath(), "Q68R|USB|USB|", e); }},
        {"replace",
         [this](QString* e) {
             return Made(
                 ReplacePrinterListEntry(listPath(), {{"Q68R", "USB", "USB", ""}, 0}, To("Q68R|USB|USB|")),
                 e);
         }},
        {"delete",
         [this](QString* e) {
             return Made(DeletePrinterListEntry(listPath(), {{"Q68R", "USB", "USB", ""}, 0}), e);
         }},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.what);
        // Cleared so that each write has to give its own reason instead of passing with the one
        // before.
        error.clear();
        EXPECT_FALSE(write.run(&error));
        EXPECT_FALSE(error.isEmpty());
        // The folder must still be there: a write that first removed what is in its way would fail
        // here.
        EXPECT_TRUE(QFileInfo(listPath()).isDir());
    }
}

// A full disk at any step of any write: the old list stays byte for byte.
TEST_F(PrinterListFileTest, FailingDiskKeepsTheOldList) {
    using Step = ScopedFileWriteFault::Step;
    // Holds entries that the replace and the delete below can find, so those writes get past the
    // search and reach the failing step.
    const QByteArray old = "\r\nQ68R|USB|USB|desk\r\nKOBRE|NET|NET,10.0.0.9,9100|\r\n";
    const std::pair<const char*, std::function<bool(QString*)>> writes[] = {
        {"whole",
         [this](QString* e) { return WritePrinterListLines(listPath(), {"NB952|USB|USB|"}, true, e); }},
        {"append", [this](QString* e) { return AppendPrinterListLine(listPath(), "NB952|USB|USB|", e); }},
        {"replace",
         [this](QString* e) {
             return Made(ReplacePrinterListEntry(listPath(), {{"KOBRE", "NET", "NET,10.0.0.9,9100", ""}, 1},
                                                 To("NB952|USB|USB|")),
                         e);
         }},
        {"delete",
         [this](QString* e) {
             return Made(DeletePrinterListEntry(listPath(), {{"Q68R", "USB", "USB", "desk"}, 0}), e);
         }},
    };
    // Each step is tried with each of the four writes, because a whole write, an append, a replace
    // and a delete all have to leave the old list alone.
    for (const Step step : {Step::Write, Step::ShortWrite, Step::Flush, Step::Commit}) {
        for (const auto& [what, write] : writes) {
            SCOPED_TRACE(std::string(what) + " step " + std::to_string(static_cast<int>(step)));
            writeList(old);
            // Created after writeList, so the old list is on disk before writing starts to fail.
            // Each pass needs a new one because it ends with the pass.
            ScopedFileWriteFault fault(step);
            QString error;
            EXPECT_FALSE(write(&error));
            EXPECT_TRUE(error.contains("PrinterList.txt")) << error.toStdString();
            EXPECT_EQ(readList(), old);
            // Nothing else with PrinterList in its name may stay in the folder, neither a
            // half-written copy nor the lock. Hidden files are listed too, so a leftover with a
            // hidden name is also found.
            EXPECT_EQ(QDir(gFilesDir).entryList({"*PrinterList*"}, QDir::Files | QDir::Hidden),
                      QStringList{"PrinterList.txt"});
        }
    }
}

TEST_F(PrinterListFileTest, WriteFailuresAreReported) {
    // The folder "missing" is not created, so the file cannot be made there.
    const QString unreachable = gFilesDir + "missing/PrinterList.txt";
    QString error;
    EXPECT_FALSE(WritePrinterListLines(unreachable, {"Q68R|USB|USB|"}, true, &error));
    EXPECT_FALSE(error.isEmpty());
    // Without this, the reason from the whole write would satisfy the check on the append.
    error.clear();
    EXPECT_FALSE(AppendPrinterListLine(unreachable, "Q68R|USB|USB|", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(unreachable));
}

} // namespace
