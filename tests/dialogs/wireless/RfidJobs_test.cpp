// The RFID job engine without a port: the "rfid_wr" values, the lines of a
// job per group of models, what the printer's answers mean, and the rules for
// what the user types (read length, tag data, settings, address and area,
// tag numbering, the numbered log).
#include "LangTextTable.h"
#include "RfidInput.h"
#include "RfidJobs.h"
#include "RfidOperations.h"
#include "RfidReplies.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <string>

namespace {

BArr B(const std::string& text) {
    return BArr(text.begin(), text.end());
}

std::string SetVal(const std::string& value) {
    return "\x1b\x1c& V1 setval \"rfid_wr\" \"" + value + "\"\r\n";
}

const std::string kPrintJob = "\x1b\x1c& V1 do \"rfid_print\"\r\n";
const std::string kHeader = "! 0 200 200 240 1\r\n";

TEST(RfidJobs, TagValuesNameTheOperationAddressAreaAndLengthOrData) {
    const RfidTagPlace standard;
    const RfidTagPlace chosen{QStringLiteral("7"), QStringLiteral("3")};
    EXPECT_EQ(RfidReadValue(standard, 12), "r,h,2,1,12");
    EXPECT_EQ(RfidWriteValue(standard, QStringLiteral("A1B2")), "w,h,2,1,A1B2");
    EXPECT_EQ(RfidWriteReadValue(standard, 4, QStringLiteral("a1b2")), "s,h,2,1,4,a1b2");
    EXPECT_EQ(RfidReadValue(chosen, 2), "r,h,7,3,2");
    EXPECT_EQ(RfidWriteValue(chosen, QStringLiteral("00")), "w,h,7,3,00");
}

TEST(RfidJobs, ModelGroupsComeFromTheCatalogueLists) {
    const RfidModelGroup cls = RfidModelGroupOf(QStringLiteral("Q68R"));
    EXPECT_EQ(cls.start, RfidStartLine::Cls);
    EXPECT_FALSE(cls.cpclHeader || cls.printTrailer || cls.writeThenRead || cls.readsVersion);
    const RfidModelGroup cpcl = RfidModelGroupOf(QStringLiteral("ZW-G365"));
    EXPECT_EQ(cpcl.start, RfidStartLine::None);
    EXPECT_TRUE(cpcl.cpclHeader && cpcl.printTrailer && cpcl.writeThenRead && cpcl.readsVersion);
    // Names compare exactly.
    EXPECT_EQ(RfidModelGroupOf(QStringLiteral("zw-g365")).start, RfidStartLine::Cls);
}

TEST(RfidJobs, JobLinesPerGroupAndKind) {
    RfidModelGroup cls;
    RfidModelGroup print;
    print.start = RfidStartLine::Print;
    RfidModelGroup cpcl;
    cpcl.start = RfidStartLine::None;
    cpcl.cpclHeader = cpcl.printTrailer = cpcl.writeThenRead = true;
    const RfidTagPlace place;
    const RfidJob read{RfidJobKind::Read, place, 12, {}};
    const RfidJob write{RfidJobKind::Write, place, 0, QStringLiteral("A1B2")};
    const RfidJob both{RfidJobKind::WriteAndRead, place, 2, QStringLiteral("A1B2")};
    const struct {
        const char* what;
        RfidModelGroup group;
        RfidJob job;
        RfidJobLines lines;
    } cases[] = {
        {"read, CLS", cls, read, {{kPrintJob, "CLS\r\n"}, {SetVal("r,h,2,1,12")}, {}}},
        {"read, PRINT first", print, read, {{kPrintJob, "PRINT\r\n"}, {SetVal("r,h,2,1,12")}, {}}},
        {"read, CPCL label", cpcl, read, {{kPrintJob}, {SetVal("r,h,2,1,12")}, {kHeader, "PRINT\r\n"}}},
        {"write, CLS", cls, write, {{kPrintJob, "CLS\r\n"}, {SetVal("w,h,2,1,A1B2")}, {}}},
        {"write, CPCL label", cpcl, write, {{kPrintJob}, {SetVal("w,h,2,1,A1B2")}, {kHeader, "PRINT\r\n"}}},
        {"write and read in one command",
         cls,
         both,
         {{kPrintJob, "CLS\r\n"}, {SetVal("s,h,2,1,2,A1B2")}, {}}},
        {"write then read",
         cpcl,
         both,
         {{kPrintJob}, {SetVal("w,h,2,1,A1B2"), SetVal("r,h,2,1,2")}, {kHeader, "PRINT\r\n"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<RfidJobLines> lines = BuildRfidJobLines(c.group, c.job);
        ASSERT_TRUE(lines.has_value());
        EXPECT_EQ(lines->opening, c.lines.opening);
        EXPECT_EQ(lines->commands, c.lines.commands);
        EXPECT_EQ(lines->closing, c.lines.closing);
    }
}

TEST(RfidJobs, AJobWhoseValueWouldEndTheCommandIsNotBuilt) {
    for (const char* address : {"2\"", "2\r\n", "2\x01"}) {
        SCOPED_TRACE(address);
        const RfidJob job{RfidJobKind::Read, {QString::fromLatin1(address), QStringLiteral("1")}, 12, {}};
        EXPECT_FALSE(BuildRfidJobLines({}, job).has_value());
    }
    const RfidJob write{RfidJobKind::Write, {}, 0, QStringLiteral("A1\"")};
    EXPECT_FALSE(BuildRfidJobLines({}, write).has_value());
}

TEST(RfidReplies, TagReadAnswers) {
    const struct {
        const char* what;
        BArr reply;
        bool failed;
        const char* data;
    } cases[] = {
        {"silence", {}, true, ""},
        {"NG NUL", B(std::string("NG\0", 3)), true, ""},
        {"ng NUL, any case", B(std::string("ng\0", 3)), true, ""},
        {"error in lower case", B("error"), true, ""},
        {"Error is tag data", B("Error"), false, "Error"},
        {"NG without NUL is tag data", B("NG"), false, "NG"},
        {"NG NUL with more is tag data", B(std::string("NG\0A", 4)), false, "NGA"},
        {"hex text", B("E2801160600002"), false, "E2801160600002"},
        {"zero bytes dropped",
         B(std::string("E2\0"
                       "80\0",
                       6)),
         false, "E280"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RfidReadReply reply = ClassifyTagRead(c.reply);
        EXPECT_EQ(reply.failed, c.failed);
        EXPECT_EQ(reply.data, QString::fromLatin1(c.data));
    }
}

TEST(RfidReplies, TagWriteAnswers) {
    using S = RfidWriteState;
    const struct {
        const char* what;
        std::string reply;
        S state;
    } cases[] = {
        {"ok NUL ok NUL", std::string("ok\0ok\0", 6), S::Written},
        {"OK NUL OK NUL, any case", std::string("OK\0Ok\0", 6), S::Written},
        {"NG NUL NG NUL", std::string("NG\0NG\0", 6), S::Failed},
        {"ng NUL ng NUL, any case", std::string("ng\0nG\0", 6), S::Failed},
        {"ok NUL", std::string("ok\0", 3), S::Written},
        {"ok alone", "ok", S::Written},
        {"ok of five bytes", "ok123", S::Written},
        {"OK of two bytes: exact case", "OK", S::HandedOver},
        {"OK NUL: exact case", std::string("OK\0", 3), S::HandedOver},
        {"NG", "NG", S::Failed},
        {"ng: exact case", "ng", S::HandedOver},
        {"one byte", "o", S::HandedOver},
        {"six other bytes", "okokok", S::HandedOver},
        {"silence", "", S::HandedOver},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClassifyTagWrite(B(c.reply)), c.state);
    }
}

TEST(RfidReplies, WriteAndReadAnswers) {
    using S = RfidWriteState;
    const QString written = QStringLiteral("A1B2");
    const struct {
        const char* what;
        std::string reply;
        S state;
        bool hasData;
        const char* data;
    } cases[] = {
        {"the data back", "A1B2", S::Written, true, "A1B2"},
        {"the data back in another case", std::string("a1b2\0", 5), S::Written, true, "a1b2"},
        {"other data", "A1B3", S::HandedOver, true, "A1B3"},
        {"error", "error", S::Failed, false, ""},
        {"Error is data", "Error", S::HandedOver, true, "Error"},
        {"ng NUL", std::string("ng\0", 3), S::Failed, false, ""},
        {"silence", "", S::HandedOver, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RfidWriteReadReply reply = ClassifyTagWriteRead(B(c.reply), written);
        EXPECT_EQ(reply.state, c.state);
        EXPECT_EQ(reply.hasData, c.hasData);
        EXPECT_EQ(reply.data, QString::fromLatin1(c.data));
    }
}

TEST(RfidReplies, SettingAcknowledgement) {
    EXPECT_TRUE(IsRfidSettingAccepted(B("ok")));
    EXPECT_TRUE(IsRfidSettingAccepted(B(std::string("OK\0", 3))));
    EXPECT_FALSE(IsRfidSettingAccepted(B("ok\r\n")));
    EXPECT_FALSE(IsRfidSettingAccepted(B("NG")));
    EXPECT_FALSE(IsRfidSettingAccepted({}));
}

TEST(RfidInput, ReadLength) {
    const struct {
        const char* text;
        std::optional<int> length;
    } cases[] = {
        {"12", 12},
        {" 2 ", 2},
        {"8", 8},
        {"0", std::nullopt},
        {"3", std::nullopt},
        {"14", std::nullopt},
        {"-2", std::nullopt},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseRfidReadLength(QString::fromLatin1(c.text)), c.length);
    }
}

TEST(RfidInput, TagData) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"A1", true},
        {"a1b2", true},
        {"ABcd0123000043212222DCBA", true},
        {"ABcd0123000043212222DCBA00", false}, // 13 bytes
        {"ABC", false},
        {"", false},
        {"G1", false},
        {"A 1B", false},
        {"0x12", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsRfidTagData(QString::fromLatin1(c.text)), c.valid);
    }
}

TEST(RfidInput, ByteCountLabel) {
    const QString format = QStringLiteral("Current input length: %s bytes");
    EXPECT_EQ(RfidByteCountText(QStringLiteral("A1B2"), format), "Current input length: 2 bytes");
    EXPECT_EQ(RfidByteCountText(QString(), format), "Current input length: 0 bytes");
    EXPECT_EQ(RfidByteCountText(QStringLiteral("A1B"), format), "");
}

TEST(RfidInput, SettingsAndOffset) {
    EXPECT_EQ(ParseRfidSetting(QStringLiteral("0"), kRfidPowerMax), 0);
    EXPECT_EQ(ParseRfidSetting(QStringLiteral(" 150 "), kRfidPowerMax), 150);
    EXPECT_EQ(ParseRfidSetting(QStringLiteral("151"), kRfidPowerMax), std::nullopt);
    EXPECT_EQ(ParseRfidSetting(QStringLiteral("255"), kRfidRssiMax), 255);
    EXPECT_EQ(ParseRfidSetting(QStringLiteral("256"), kRfidRssiMax), std::nullopt);
    EXPECT_EQ(ParseRfidSetting(QStringLiteral("-1"), kRfidRssiMax), std::nullopt);
    EXPECT_EQ(ParseRfidSetting(QStringLiteral("1\""), kRfidRssiMax), std::nullopt);
    EXPECT_EQ(ParseRfidDetectOffset(QStringLiteral("0")), 0);
    EXPECT_EQ(ParseRfidDetectOffset(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(ParseRfidDetectOffset(QStringLiteral("2147483648")), std::nullopt);
    EXPECT_EQ(ParseRfidDetectOffset(QStringLiteral("-1")), std::nullopt);
    EXPECT_EQ(ParseRfidDetectOffset(QStringLiteral("")), std::nullopt);
}

TEST(RfidInput, AddressAndArea) {
    EXPECT_EQ(RfidAddressOrDefault(QStringLiteral(" 7 ")), "7");
    EXPECT_EQ(RfidAddressOrDefault(QStringLiteral("")), "2");
    EXPECT_EQ(RfidAddressOrDefault(QStringLiteral("x")), "2");
    EXPECT_EQ(RfidAddressOrDefault(QStringLiteral("-3")), "2");
    QString* const areaTexts[] = {&gLang_All_00210266_11, &gLang_All_00210266_12, &gLang_All_00210266_13,
                                  &gLang_All_00210266_14};
    const QStringList saved = {*areaTexts[0], *areaTexts[1], *areaTexts[2], *areaTexts[3]};
    for (int i = 0; i < 4; ++i)
        *areaTexts[i] = QStringLiteral("Area %1").arg(i);
    const QStringList rows = RfidAreaRows();
    ASSERT_EQ(rows, (QStringList{"0=Area 0", "1=Area 1", "2=Area 2", "3=Area 3"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(RfidAreaKeyOfText(QStringLiteral("Area %1").arg(i)), QString::number(i));
    EXPECT_EQ(RfidDefaultAreaText(), "Area 1");
    EXPECT_EQ(RfidAreaKeyOfText(QStringLiteral("no such area")), "1");
    for (int i = 0; i < 4; ++i)
        *areaTexts[i] = saved[i];
}

TEST(RfidInput, TagNumbering) {
    const struct {
        const char* text;
        std::int64_t step;
        const char* next; // null: no next number within the digits
    } cases[] = {
        {"0009", 1, "0010"},
        {"B07", 5, "B12"},
        {"ABCD0001", 10, "ABCD0011"},
        {"99", 1, nullptr}, // "100" is no whole number of bytes
        {"A9", 1, nullptr}, // nor is "A10"
        {"0099", 1, "0100"},
        {"0001", 0, "0001"},
        {"0001", -1, "0001"},
        {"ABCD", 1, "ABCD"},
        {"12AB", 1, "12AB"},
        {"", 1, ""},
        {"999999999999999999999999", 1, nullptr},
        {"5", 9223372036854775807LL, nullptr},
        {"0000000000000000000005", 9223372036854775807LL, "0009223372036854775812"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QString> next = IncrementTagNumber(QString::fromLatin1(c.text), c.step);
        if (c.next)
            EXPECT_EQ(next, QString::fromLatin1(c.next));
        else
            EXPECT_EQ(next, std::nullopt);
    }
    EXPECT_EQ(RfidStepText(QStringLiteral(" 5 ")), "5");
    EXPECT_EQ(RfidStepText(QStringLiteral("")), "0");
    EXPECT_EQ(RfidStepText(QStringLiteral("x")), "0");
    EXPECT_EQ(RfidStepText(QStringLiteral("99999999999999999999")), "0");
}

TEST(RfidLog, NumbersItsLinesAndStartsAnewAfterTheLast) {
    EXPECT_EQ(RfidLogLine(1, QStringLiteral("E280")), "001:E280");
    EXPECT_EQ(RfidLogLine(1001, QStringLiteral("E280")), "1001:E280");
    QPlainTextEdit memo;
    RfidLog log(&memo);
    for (int i = 1; i <= kRfidLogMaxLines; ++i)
        log.add(QString::number(i));
    EXPECT_EQ(memo.blockCount(), kRfidLogMaxLines);
    EXPECT_EQ(memo.document()->lastBlock().text(), "1001:1001");
    log.add(QStringLiteral("next"));
    EXPECT_EQ(memo.toPlainText(), "001:next");
}

} // namespace
