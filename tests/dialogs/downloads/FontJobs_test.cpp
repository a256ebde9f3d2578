// The font listing and capacity answers, and the test-print jobs in each
// command language, without windows.
#include "FontList.h"
#include "FontTestJob.h"

#include <gtest/gtest.h>

namespace {

// Checks the parsers of the printer's font answers and the builder of test-print jobs, each
// against a table of inputs and exact results. Two helpers fill requests, one choosing the
// language by command set and the other by protocol number, and a third turns the job into a
// string for comparing. A request ends in bytes or in a refusal that lists the forbidden
// characters, and a refused one must carry no bytes at all.
TEST(FontList, EntriesByMemoryPrefix) {
    struct Case {
        const char* answer;
        std::vector<FontEntry> entries;
    };
    // Only R_ gives true: X_B is kept as false, just like an E_ entry. A prefix with no name after
    // it, or a letter without the underscore, gives no entry.
    const Case cases[] = {
        {"", {}},
        {"R_Mono,E_Sans", {{true, "Mono"}, {false, "Sans"}}},
        {"E_Sans,\r\n", {{false, "Sans"}}}, // a trailing separator or line end adds no row
        {" R_A , X_B ,E_", {{true, "A"}, {false, "B"}}},
        {"R,E", {}},
        {"R_ A\t\r\n,E_B", {{true, "A"}, {false, "B"}}}, // blanks inside the prefix's name too
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFontList(QString::fromLatin1(c.answer)), c.entries) << c.answer;
    EXPECT_EQ(FontMemoryPrefix(true), "R_");
    EXPECT_EQ(FontMemoryPrefix(false), "E_");
}

TEST(FontList, CapacityIsADecimalByteCount) {
    EXPECT_EQ(ParseCapacity("123456"), 123456);
    EXPECT_EQ(ParseCapacity(" 0\r\n"), 0);
    EXPECT_EQ(ParseCapacity("99999999999"), 2147483647) << "held at the largest file size";
    // Blanks around the number are accepted above, but a blank inside it, a minus sign, a
    // fraction, a hex prefix or an empty answer gives no value.
    for (const char* bad : {"", "12a", "-5", "1.5", "0x10", "1 2"})
        EXPECT_FALSE(ParseCapacity(QString::fromLatin1(bad)).has_value()) << bad;
}

// Returns the bytes alone, so a refusal looks the same as an empty job; tests that must tell them
// apart read refused themselves.
std::string Job(const FontTestRequest& request) {
    const FontTestJob job = BuildFontTestJob(request);
    return std::string(job.bytes.begin(), job.bytes.end());
}

FontTestRequest ByCommandSet(int commandSet, const char* text, bool utf8 = false) {
    FontTestRequest request;
    request.byCommandSet = true;
    request.commandSet = commandSet;
    request.fontName = "Sans";
    request.ram = true;
    request.text = QString::fromUtf8(text);
    request.utf8 = utf8;
    return request;
}

// Leaves ram unset, which is why the jobs below name the font E_Sans unless a case sets it.
FontTestRequest ByProtocol(int protocol, const char* text, const char* width = "30",
                           const char* height = "40") {
    FontTestRequest request;
    request.protocol = protocol;
    request.fontName = "Sans";
    request.text = QString::fromUtf8(text);
    request.width = QString::fromLatin1(width);
    request.height = QString::fromLatin1(height);
    return request;
}

TEST(FontTestJob, JobsByCommandSet) {
    struct Case {
        FontTestRequest request;
        std::string job;
    };
    const Case cases[] = {
        {ByCommandSet(0, "A\nB\nC"),
         "^XA\r\n^LL262^FO0,10^A@N,50,50,R:Sans^FDA^FS\r\n^FO0,64^A@N,50,50,R:Sans^FDB^FS\r\n"
         "^FO0,118^A@N,50,50,R:Sans^FDC^FS\r\n^XZ\r\n"},
        {ByCommandSet(0, "A", true), "^XA\r\n^CI28\r\n^LL154^FO0,10^A@N,50,50,R:Sans^FDA^FS\r\n^XZ\r\n"},
        {ByCommandSet(1, "A\nB\nC"),
         "! 0 200 200 320 1\r\nT E_Sans 24 24 0 32 A\r\nT E_Sans 24 24 0 62 B\r\nT E_Sans 24 24 0 92 C\r\n"
         "FORM\r\nPRINT\r\n"},
        {ByCommandSet(1, "A\n"), // a final line end makes one more, empty, line
         "! 0 200 200 320 1\r\nT E_Sans 24 24 0 32 A\r\nT E_Sans 24 24 0 62 \r\nFORM\r\nPRINT\r\n"},
        {ByCommandSet(2, "A\nB"), "\x1b@A\r\nB\r\n\r\n\r\n\r\n"},
        {ByCommandSet(2, "\xc3\xa9", true), "\x1b@\xc3\xa9\r\n\r\n\r\n\r\n"},
        {ByCommandSet(7, "A"), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Job(c.request), c.job) << c.request.commandSet;
        EXPECT_TRUE(BuildFontTestJob(c.request).refused.isEmpty());
    }
}

TEST(FontTestJob, JobsByCommandLanguage) {
    FontTestRequest zplRam = ByProtocol(4, "Hi");
    zplRam.ram = true;
    FontTestRequest zplUtf8 = ByProtocol(4, "Hi");
    zplUtf8.utf8 = true;
    struct Case {
        FontTestRequest request;
        std::string job;
    };
    // Protocol 3 prints just the first line and leaves out the font name, while protocol 0 sends
    // every line. Empty width and height fall back to 10 mm each.
    const Case cases[] = {
        {ByProtocol(3, "One\nTwo"), "! 0 20 20 60 1\r\nT 9 0 8 8 One\r\nFORM\r\nPRINT\r\n"},
        {ByProtocol(1, "Hi"),
         "SIZE 30 mm,40 mm\r\nCLS\r\nTEXT 10,10,\"Sans\",0,48,48,\"Hi\"\r\nPRINT 1,1\r\n"},
        {ByProtocol(1, "Hi", "", ""),
         "SIZE 10 mm,10 mm\r\nCLS\r\nTEXT 10,10,\"Sans\",0,48,48,\"Hi\"\r\nPRINT 1,1\r\n"},
        {zplRam, "^XA\r\n^A@N,50,50,R_Sans\r\n^FO100,100\r\n^FDHi^FS\r\n^XZ\r\n"},
        {zplUtf8, "^XA\r\n^A@N,50,50,E_Sans\r\n^FO100,100\r\n^FDHi^FS\r\n^XZ\r\n"}, // no ^CI28 here
        {ByProtocol(0, "A\nB"), "A\r\nB\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Job(c.request), c.job) << c.request.protocol;
}

TEST(FontTestJob, TextThatWouldEndTheCommandIsRefused) {
    FontTestRequest quotedName = ByProtocol(1, "Hi");
    quotedName.fontName = "Sa\"ns";
    struct Case {
        FontTestRequest request;
        const char* refused;
    };
    // Protocol 1 puts the name and text between quotes on one line, so a quote or line end would
    // cut the command short. In ZPL, ^ and ~ start commands; line ends are fine for set 0, which
    // splits at them, so only the ^ in its second line is at fault.
    const Case cases[] = {
        {ByProtocol(1, "say \"hi\""), "\" CR LF"},
        {ByProtocol(1, "two\nlines"), "\" CR LF"},
        {quotedName, "\" CR LF"},
        {ByProtocol(4, "^XZ~JR"), "^ ~"},
        {ByCommandSet(0, "fine\n^PQ9"), "^ ~"},
    };
    for (const Case& c : cases) {
        const FontTestJob job = BuildFontTestJob(c.request);
        // One bad line refuses the whole job: the harmless first line of the last case is not sent
        // either.
        EXPECT_TRUE(job.bytes.empty());
        EXPECT_EQ(job.refused, c.refused);
    }
}

} // namespace
