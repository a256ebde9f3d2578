// The test-text jobs byte for byte, and the number rules of the test-text
// dialogs, without a window.
#include "PrintTextJobs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies byte by byte, so values above 0x7F such as \xE9 reach the comparison unchanged.
BArr B(const std::string& s) {
    return BArr(s.begin(), s.end());
}

class PrintTextJobsTest : public testing::Test {
protected:
    // Pins the code page so that é becomes the single byte 0xE9 on whatever machine runs the
    // tests. The variable belongs to the whole process, so TearDown removes it again.
    void SetUp() override { qputenv("ANSI_CODEPAGE", "1252"); }
    void TearDown() override { qunsetenv("ANSI_CODEPAGE"); }
};

TEST_F(PrintTextJobsTest, LabelJobIsOneWritePerCommand) {
    // Each element of writes is one expected write, with its own line end. Comparing the vectors
    // checks where the job is split as well as its bytes. Text lines start at y 10 and step by 54,
    // so the second line is at 64.
    struct Case {
        const char* name;
        QString text;
        LabelTextStyle style;
        std::vector<std::string> writes;
    } cases[] = {
        {"two lines",
         "A\r\nB",
         LabelTextStyle::Plain,
         {"CLS\r\n", "SIZE 30 mm,30 mm\r\n", "TEXT 10,10,\"0\",0,1,1,\"A\"\r\n",
          "TEXT 10,64,\"0\",0,1,1,\"B\"\r\n", "PRINT 1\r\n"}},
        {"a closing line end gives an empty line",
         "A\r\n",
         LabelTextStyle::Plain,
         {"CLS\r\n", "SIZE 30 mm,30 mm\r\n", "TEXT 10,10,\"0\",0,1,1,\"A\"\r\n",
          "TEXT 10,64,\"0\",0,1,1,\"\"\r\n", "PRINT 1\r\n"}},
        {"large font",
         "A",
         LabelTextStyle::LargeFont,
         {"CLS\r\n", "SIZE 30 mm,30 mm\r\n", "TEXT 10,10,\"0\",0,24,24,\"A\"\r\n", "PRINT 1\r\n"}},
        {"UTF-8 in font Z",
         QString::fromUtf8("é"),
         LabelTextStyle::Utf8FontZ,
         {"CLS\r\n", "SIZE 30 mm,30 mm\r\n", "TEXT 10,10,\"Z\",0,1,1,\"\xC3\xA9\"\r\n", "PRINT 1\r\n"}},
        {"ANSI text",
         QString::fromUtf8("é"),
         LabelTextStyle::Plain,
         {"CLS\r\n", "SIZE 30 mm,30 mm\r\n", "TEXT 10,10,\"0\",0,1,1,\"\xE9\"\r\n", "PRINT 1\r\n"}},
        {"placeholders typed in a line stay",
         "{1}",
         LabelTextStyle::Plain,
         {"CLS\r\n", "SIZE 30 mm,30 mm\r\n", "TEXT 10,10,\"0\",0,1,1,\"{1}\"\r\n", "PRINT 1\r\n"}},
    };
    for (const Case& c : cases) {
        std::vector<BArr> expected;
        for (const std::string& write : c.writes)
            expected.push_back(B(write));
        // The width is passed with spaces around it and must still come out as a plain 30 in the
        // SIZE command.
        EXPECT_EQ(BuildLabelJobWrites(c.text, " 30 ", "30", c.style), expected) << c.name;
    }
}

TEST_F(PrintTextJobsTest, JobsOfEachCommandLanguage) {
    // The ZPL label length that depends on the text is 100 plus 54 per line: 154 for one line and
    // 208 for two. In CPCL the first line is at y 40 whatever the row step, and each further line
    // adds the step: 40 + 30 = 70. The height argument goes only into the header line.
    struct Case {
        const char* name;
        QString job;
        std::string bytes;
    } cases[] = {
        {"CPCL of one line", BuildCpclJob("Test", 500, 40),
         "! 0 200 200 500 1\r\nTEXT 5 0 78 40 Test\r\nFORM\r\nPRINT\r\n"},
        {"CPCL with a closing line end", BuildCpclJob("Test\r\n", 500, 40),
         "! 0 200 200 500 1\r\nTEXT 5 0 78 40 Test\r\nTEXT 5 0 78 80 \r\nFORM\r\nPRINT\r\n"},
        {"CPCL height and row step", BuildCpclJob("A\r\nB", 80, 30),
         "! 0 200 200 80 1\r\nTEXT 5 0 78 40 A\r\nTEXT 5 0 78 70 B\r\nFORM\r\nPRINT\r\n"},
        {"empty CPCL job", BuildCpclEmptyJob(), "! 0 200 200 40 1\r\nTEXT 5 0 0 0 \r\nPRINT\r\n"},
        {"Z1: no line end after ^LL", BuildZplLargeFontJob("A\r\nB"),
         "^XA\r\n^LL208^FO0,10^A@N,50,50,E:SIMSUN.TTF^FDA^FS\r\n^FO0,64^A@N,50,50,E:SIMSUN.TTF^FDB^FS\r\n^"
         "XZ\r\n"},
        {"Z3", BuildZplJob("A\r\nB"),
         "^XA\r\n^LL208\r\n^LH0,0\r\n^FO0,10^CI14^A@N,24,24,E:SIMSUN.TTF^FDA^FS\r\n"
         "^FO0,64^CI14^A@N,24,24,E:SIMSUN.TTF^FDB^FS\r\n^XZ\r\n"},
        {"ZP", BuildZplPortableJob("A", false),
         "^XA\r\n^LL154\r\n^LH0,0\r\n^FO80,15^CI14^A@N,24,24,E:SIMSUN.TTF^FDA^FS\r\n^XZ\r\n"},
        {"ZP in a chosen code page", BuildZplPortableJob("A\r\nB", true),
         "^XA\r\n^LL208\r\n^LH0,0\r\n^FO0,15^CI14^A@N,24,24,E:SIMSUN.TTF^FDA^FS\r\n"
         "^FO0,69^CI14^A@N,24,24,E:SIMSUN.TTF^FDB^FS\r\n^XZ\r\n"},
        {"ZPL with viet_mode", BuildZplUtf8Job("A"),
         "\x1b\x1c& V1 setval \"viet_mode\" "
         "\"2\"\r\n^XA\r\n^CI32\r\n^LL154\r\n^LH0,0\r\n^FO0,10^AZN,24,12^FDA^FS\r\n"
         "^XZ\r\n"},
        {"EPL", BuildEplJob("A\r\nB"), "N\r\nA10,10,0,1,2,2,N,\"A\"\r\nA10,64,0,1,2,2,N,\"B\"\r\nP1\r\n"},
        {"plain text", BuildPlainJob("Hello"), "\x48\x65\x6C\x6C\x6F\x0A"},
        {"feed lines", WithFeedLines("A", 3), "A\r\n\r\n\r\n"},
    };
    // The jobs are built as QString and turned into bytes only here, so one conversion serves the
    // whole table.
    for (const Case& c : cases)
        EXPECT_EQ(AnsiJobBytes(c.job), B(c.bytes)) << c.name;
    // 19 characters for the header line, 21 for the TEXT line, 6 for FORM and 7 for PRINT, each
    // with its CR LF.
    EXPECT_EQ(BuildCpclJob("Test", 500, 40).size(), 53);
}

// What ends a field of each command language: refused where the language has
// no escape, escaped where it has one.
TEST_F(PrintTextJobsTest, FieldDelimitersOfEachCommandLanguage) {
    // nullopt means the text is accepted as it stands. A lone CR is refused for TSPL, CPCL and
    // EPL, and a quote only for TSPL, since EPL can escape it. ZPL refuses none of these because
    // it can write a character as a hex code.
    struct Refusal {
        const char* text;
        JobLanguage language;
        std::optional<QChar> refused;
    } refusals[] = {
        {"A\"B\",0,0,0,\"INJ", JobLanguage::Tspl, QChar('"')},
        {"A\rB", JobLanguage::Tspl, QChar('\r')},
        {"A^B~C\\", JobLanguage::Tspl, std::nullopt},
        {"A\rB", JobLanguage::Cpcl, QChar('\r')},
        {"A\"B^~", JobLanguage::Cpcl, std::nullopt},
        {"A\r\nB\r\n", JobLanguage::Cpcl, std::nullopt}, // line ends split lines, they are no field content
        {"A\rB", JobLanguage::Epl, QChar('\r')},
        {"A\"B\\", JobLanguage::Epl, std::nullopt},
        {"A^B~C\rD", JobLanguage::Zpl, std::nullopt},
    };
    for (const Refusal& r : refusals)
        EXPECT_EQ(RefusedFieldCharacter(r.text, r.language), r.refused) << r.text;
    // A printable character is shown in quotes. A control character would be invisible in a
    // message, so its hex value is shown instead.
    EXPECT_EQ(RefusedCharacterText('"'), "'\"'");
    EXPECT_EQ(RefusedCharacterText('\r'), "0x0D");

    // A ZPL field that needs escaping gets ^FH in front, and ^, ~ and _ become _5E, _7E and _5F.
    // The underscore has to be escaped too, since under ^FH it starts a hex code. Fields without
    // these characters get no ^FH, as the plain jobs above show. EPL puts a backslash before each
    // quote and each backslash.
    struct Case {
        const char* name;
        QString job;
        std::string bytes;
    } cases[] = {
        {"Z3 field with commands in it", BuildZplJob("A^FS^XZ~JA_1"),
         "^XA\r\n^LL154\r\n^LH0,0\r\n^FO0,10^CI14^A@N,24,24,E:SIMSUN.TTF^FH^FDA_5EFS_5EXZ_7EJA_5F1^FS\r\n^"
         "XZ\r\n"},
        {"Z1", BuildZplLargeFontJob("^"),
         "^XA\r\n^LL154^FO0,10^A@N,50,50,E:SIMSUN.TTF^FH^FD_5E^FS\r\n^XZ\r\n"},
        {"Z866", BuildZplCp866Job("~"),
         "^XA\r\n^CI28\r\n^LL500\r\n^FO0,15\r\n^A@N,30,30,E:tt0003m_^FH^FD_7E^FS\r\n^XZ\r\n"},
        {"EPL quotes and backslashes", BuildEplJob("say \"hi\" \\"),
         "N\r\nA10,10,0,1,2,2,N,\"say \\\"hi\\\" \\\\\"\r\nP1\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnsiJobBytes(c.job), B(c.bytes)) << c.name;
}

TEST_F(PrintTextJobsTest, Cp866JobGoesOutAsUtf8) {
    // Ж has no place in code page 1252, so this job needs CodePageJobBytes with 65001, the number
    // of UTF-8, which gives D0 96. That agrees with ^CI28 in the job, which tells the printer to
    // read UTF-8. The label length stays 500 for two lines as for one.
    const QString job = BuildZplCp866Job(QString::fromUtf8("Ж\r\nB"));
    EXPECT_EQ(CodePageJobBytes(job, 65001),
              B("^XA\r\n^CI28\r\n^LL500\r\n^FO0,15\r\n^A@N,30,30,E:tt0003m_^FD\xD0\x96^FS\r\n"
                "^FO0,69\r\n^A@N,30,30,E:tt0003m_^FDB^FS\r\n^XZ\r\n"));
}

TEST_F(PrintTextJobsTest, VietModeSetval) {
    // The same bytes must open the BuildZplUtf8Job result checked above, so a change to one has to
    // be made in the other.
    EXPECT_EQ(VietModeCommand(), B("\x1b\x1c& V1 setval \"viet_mode\" \"2\"\r\n"));
}

TEST_F(PrintTextJobsTest, EditBoxLineEndsBecomeCrLfBeforeSplitting) {
    // A bare LF gains a CR, while an existing CR LF is left alone and does not turn into CR CR LF.
    EXPECT_EQ(WithCrLfLineEnds("A\nB\r\nC\n"), "A\r\nB\r\nC\r\n");
    // Splitting keeps the empty piece after a closing line end, and empty text still gives one
    // line. A job built from these lines therefore has at least one text field.
    EXPECT_EQ(PrintTextLines("A\r\nB\r\n"), QStringList({"A", "B", ""}));
    EXPECT_EQ(PrintTextLines(""), QStringList({""}));
}

TEST_F(PrintTextJobsTest, LabelSizeLimits) {
    // Numbers outside the range are pulled to its nearest end instead of being refused. The lower
    // end is 10 for both; the upper end is the given maximum for the width and 210 for the height.
    // So 150 becomes a width of 72 but stays a height of 150. Text that is no number gives
    // nullopt.
    struct Case {
        const char* text;
        std::optional<int> width; // with the widest label 72
        std::optional<int> height;
    } cases[] = {
        {"150", 72, 150},
        {"5", 10, 10},
        {"300", 72, 210},
        {" 50 ", 50, 50},
        {"10", 10, 10},
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClampLabelWidth(c.text, "72"), c.width) << c.text;
        EXPECT_EQ(ClampLabelHeight(c.text), c.height) << c.text;
    }
    // Without a readable maximum there is nothing to clamp against, so even a good width gives no
    // result.
    EXPECT_EQ(ClampLabelWidth("50", "abc"), std::nullopt);
}

TEST_F(PrintTextJobsTest, ComboNumbersFallBack) {
    // Here bad text falls back to the given default, unlike the clamps above, which report it with
    // nullopt.
    EXPECT_EQ(NumberOrDefault("abc", 80), 80);
    EXPECT_EQ(NumberOrDefault(" 160 ", 80), 160);
    EXPECT_EQ(NumberOrDefault("", 30), 30);
}

} // namespace
