// The printer list file: lines in and out, damaged files, whole-file writes.
#include "PrinterListFile.h"
#include "PrinterListFixture.h"

namespace {

struct LineCase {
    const char* line;
    bool complete;
    const char* name;
    const char* kind;
    const char* setting;
    const char* notes;
};

TEST(PrinterListLine, FieldsByPosition) {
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
    const Case cases[] = {
        {"COM3,115200,n,8,1,n", {"COM3", "115200", "n", "8", "1", "n"}},
        {"COM1,Baud_9600,e,7,2,x", {"COM1", "9600", "e", "7", "2", "x"}}, // rate after the first "_"
        {"COM2,a_b_19200,o,8,1,p", {"COM2", "b_19200", "o", "8", "1", "p"}},
        {"COM4,9600", {"COM4", "9600", "", "", "", ""}}, // missing fields stay empty
        {"", {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        const ComSettingFields got = SplitComSetting(c.setting);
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
    for (const char* bad : {"a|b", "a\nb", "a\rb"})
        EXPECT_FALSE(IsValidNotes(bad)) << bad;

    const std::pair<const char*, bool> ports[] = {{"1", true},   {"9100", true},   {" 65535 ", true},
                                                  {"0", false},  {"65536", false}, {"", false},
                                                  {"-1", false}, {"91a", false},   {"000009100", false}};
    for (const auto& [text, valid] : ports)
        EXPECT_EQ(IsValidTcpPort(text), valid) << text;
}

using PrinterListFileTest = PrinterListFixture;

TEST_F(PrinterListFileTest, DamagedLinesKeepTheirRowsAndAreReported) {
    static const char bytes[] =
        "\r\nQ68R|USB|USB|\r\n\x01\x02\xff\xfe\x00junk\r\n   \r\nNB952|NET\r\nKOBRE|LPT|LPT1\n";
    writeList(QByteArray(bytes, sizeof(bytes) - 1));
    const PrinterListContents list = ReadPrinterList(listPath());
    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(list.rows[0].Name, "Q68R");
    EXPECT_EQ(list.rows[2].Name, "NB952");
    EXPECT_EQ(list.rows[2].PortKind, "NET");
    EXPECT_TRUE(list.rows[2].PortSetting.isEmpty());
    EXPECT_EQ(list.rows[3].PortSetting, "LPT1");
    ASSERT_EQ(list.problems.size(), 2);
    EXPECT_TRUE(list.problems[0].startsWith("line 2:"));
    EXPECT_TRUE(list.problems[1].startsWith("line 3:"));
}

TEST_F(PrinterListFileTest, ManyLinesAndAMissingFile) {
    EXPECT_TRUE(ReadPrinterList(listPath()).rows.empty());
    QByteArray bytes;
    for (int i = 0; i < 10000; ++i)
        bytes += "P" + QByteArray::number(i) + "|NET|NET,10.0.0.1," + QByteArray::number(i) + "|\r\n";
    writeList(bytes);
    const PrinterListContents list = ReadPrinterList(listPath());
    ASSERT_EQ(list.rows.size(), 10000u);
    EXPECT_EQ(list.rows.back().PortSetting, "NET,10.0.0.1,9999");
    EXPECT_TRUE(list.problems.isEmpty());
}

TEST_F(PrinterListFileTest, WritesAnsiWithCrLfAndAnEmptyFirstLine) {
    qputenv("ANSI_CODEPAGE", "1252");
    ASSERT_TRUE(WritePrinterListLines(listPath(), {"Q68R|USB|USB|caf\u00e9", "NB952|LPT|LPT1|"}, true));
    EXPECT_EQ(readList(), QByteArray("\r\nQ68R|USB|USB|caf\xe9\r\nNB952|LPT|LPT1|\r\n"));
    ASSERT_TRUE(WritePrinterListLines(listPath(), {"Q68R|USB|USB|"}, false));
    EXPECT_EQ(readList(), QByteArray("Q68R|USB|USB|\r\n"));
    qunsetenv("ANSI_CODEPAGE");
}

TEST_F(PrinterListFileTest, AppendNeverJoinsTheLastLine) {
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

TEST_F(PrinterListFileTest, ReplaceChecksThatTheRowStillExists) {
    writeList("\r\nQ68R|USB|USB|\r\n\r\nNB952|USB|USB|\r\n");
    ASSERT_TRUE(ReplacePrinterListLine(listPath(), 1, "KOBRE|NET|NET,10.0.0.9,9100|x"));
    EXPECT_EQ(readList(), QByteArray("Q68R|USB|USB|\r\nKOBRE|NET|NET,10.0.0.9,9100|x\r\n"));

    for (int row : {2, -1}) {
        QString error;
        EXPECT_FALSE(ReplacePrinterListLine(listPath(), row, "X|USB|USB|", &error)) << row;
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(readList(), QByteArray("Q68R|USB|USB|\r\nKOBRE|NET|NET,10.0.0.9,9100|x\r\n"));
}

TEST_F(PrinterListFileTest, WriteFailuresAreReported) {
    const QString unreachable = gFilesDir + "missing/PrinterList.txt";
    QString error;
    EXPECT_FALSE(WritePrinterListLines(unreachable, {"Q68R|USB|USB|"}, true, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(AppendPrinterListLine(unreachable, "Q68R|USB|USB|", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(unreachable));
}

} // namespace
