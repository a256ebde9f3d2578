// What the shipped files/ give the test-text and developer windows: the test
// Wi-Fi network keeps the values the probe always wrote, and every code page
// the test-text language list offers is one the conversions can serve.
#include "FormDevTest.h"
#include "Global.h"
#include "PrintTextJobs.h"
#include "SettingsFiles.h"

#include <gtest/gtest.h>

namespace {

class ShippedFilesTest : public testing::Test {
protected:
    void SetUp() override {
        savedFilesDir = gFilesDir;
        gFilesDir = QStringLiteral(ZORV_FILES_DIR "/");
    }
    void TearDown() override { gFilesDir = savedFilesDir; }

    QString savedFilesDir;
};

TEST_F(ShippedFilesTest, TestWifiNetworkKeepsItsFormerValues) {
    const DevTestWifi wifi = ReadDevTestWifi();
    EXPECT_TRUE(wifi.complete());
    EXPECT_EQ(wifi.mode, "2");
    EXPECT_EQ(wifi.name, "qymsfy087");
    EXPECT_EQ(wifi.password, "73619058");
    EXPECT_EQ(wifi.ip, "192.168.1.15");
    EXPECT_EQ(wifi.mac, "52:31:9B:B3:AA:D8");
}

TEST_F(ShippedFilesTest, EveryOfferedCodePageIsServedInEachLanguage) {
    for (const char* section : {"1033", "2052"}) {
        SCOPED_TRACE(section);
        const QString file = QStringLiteral("UtilityForMobileLanguage.ini");
        const QStringList names =
            ReadFilesIni(file, section, QStringLiteral("FormPrintText_cmbLanguage_Item")).split(',');
        const QStringList codes =
            ReadFilesIni(file, section, QStringLiteral("FormPrintText_cmbLanguage_ItemCode")).split(',');
        ASSERT_GT(codes.size(), 1);
        EXPECT_EQ(names.size(), codes.size()) << "one code for each name";
        for (const QString& code : codes) {
            bool isNumber = false;
            const int page = code.trimmed().toInt(&isNumber);
            ASSERT_TRUE(isNumber) << code.toStdString();
            EXPECT_EQ(CodePageJobBytes(QStringLiteral("Aa1"), page), BArr({'A', 'a', '1'}))
                << "code page " << page;
        }
    }
}

} // namespace
