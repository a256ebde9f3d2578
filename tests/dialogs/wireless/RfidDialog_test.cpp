// The RFID window through the main window's RFID button on a Q68R, against
// the emulated printer: the tag jobs byte for byte, what each answer shows,
// the waits, the input it refuses before sending anything, the module
// settings and the log.
#include "PrinterLib.h"
#include "RfidFixture.h"

#include <QCheckBox>
#include <QTest>

namespace {

class RfidDialog : public RfidFixture {
protected:
    void SetUp() override {
        RfidFixture::SetUp();
        startWithPrinter(QStringLiteral("Q68R"));
    }
    void withDialog(const std::function<void(QDialog&)>& step) {
        RfidFixture::withDialog("TfrmRfidSet", step);
    }

    BArr JobStart() const { return Join({Do("rfid_print"), Line("CLS")}); }
    // A range message: "0" for its first "%s", the upper limit for the second.
    static QString Range(const char* key, const char* high) {
        QString message = text(key);
        message.replace(message.indexOf("%s"), 2, "0");
        return message.replace("%s", QString::fromLatin1(high));
    }
};

TEST_F(RfidDialog, ReadsTheTagAndShowsAndLogsItsData) {
    rfid.queueTagAnswer(Bytes("E2801160600002000000000A"));
    withDialog([&](QDialog& d) {
        auto* log = control<QPlainTextEdit>(d, "mmoInfo");
        EXPECT_FALSE(log->isVisible());
        const std::size_t from = emulator.receivedCount();
        clock.clearSleeps();
        click(d, "btnRfidR");
        EXPECT_EQ(receivedSince(from), Join({JobStart(), Tag("r,h,2,1,12")}));
        EXPECT_EQ(textOf(d, "edtRfidR"), "E2801160600002000000000A");
        EXPECT_EQ(log->toPlainText(), "001:E2801160600002000000000A");
        // The job is given more than a second before the answer is asked for.
        EXPECT_GT(waitedMs(), 1000);
        EXPECT_LT(waitedMs(), 6000);
        EXPECT_TRUE(control<QPushButton>(d, "btnRfidR")->isEnabled());
        EXPECT_TRUE(d.isEnabled());
    });
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, text("Lang_All_00210142_11"));
    EXPECT_EQ(boxes.last().icon, QMessageBox::Information);
    EXPECT_EQ(boxes.last().title, gMSG_Title_Message);
    settle();
    EXPECT_TRUE(emulator.waitUntilDisconnected()) << "the port is closed after the job";
}

TEST_F(RfidDialog, ReadAnswersThatMeanFailure) {
    const struct {
        const char* what;
        std::string reply;
        const char* shown; // nullptr: the read failed
    } cases[] = {
        {"NG NUL", std::string("NG\0", 3), nullptr},
        {"ng NUL", std::string("ng\0", 3), nullptr},
        {"error", "error", nullptr},
        {"Error is tag data", "Error", "Error"},
        {"no answer", "", nullptr},
    };
    withDialog([&](QDialog& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            rfid.queueTagAnswer(Bytes(c.reply));
            const std::size_t before = boxes.count();
            clock.clearSleeps();
            click(d, "btnRfidR");
            ASSERT_EQ(boxes.count(), before + 1);
            if (c.shown) {
                EXPECT_EQ(textOf(d, "edtRfidR"), c.shown);
                EXPECT_EQ(boxes.last().text, text("Lang_All_00210142_11"));
                continue;
            }
            EXPECT_EQ(textOf(d, "edtRfidR"), "");
            EXPECT_EQ(boxes.last().text, text("Lang_All_00210141_11"));
            EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
            if (c.reply.empty()) { // asked for five seconds after the first
                EXPECT_GT(waitedMs(), 6000);
            }
        }
    });
    // Only the data read is logged.
    EXPECT_EQ(rfid.pendingTagAnswers(), 0u);
}

TEST_F(RfidDialog, ReadLengthOutsideTheRuleIsRefusedBeforeAnythingIsSent) {
    withDialog([&](QDialog& d) {
        const int connections = emulator.connectionCount();
        for (const char* length : {"0", "3", "14", "", "x"}) {
            SCOPED_TRACE(length);
            const std::size_t before = boxes.count();
            type(d, "edtRfidRLen", QString::fromLatin1(length));
            click(d, "btnRfidR");
            ASSERT_EQ(boxes.count(), before + 1);
            EXPECT_EQ(boxes.last().text, text("Lang_All_00210140_11").replace("%s", "12"));
            EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
        }
        settle();
        EXPECT_EQ(emulator.connectionCount(), connections);
    });
}

TEST_F(RfidDialog, WriteJobAndWhatEachAnswerShows) {
    const QString written = text("Lang_All_00210144_11");
    const QString failed = text("Lang_All_00210143_11");
    const QString handedOver = text("Lang_All_00210145_11");
    const struct {
        const char* what;
        std::string reply;
        const QString& shown;
    } cases[] = {
        {"ok NUL ok NUL", std::string("ok\0ok\0", 6), written},
        {"OK NUL OK NUL", std::string("OK\0OK\0", 6), written},
        {"ok NUL", std::string("ok\0", 3), written},
        {"OK: exact case only", "OK", handedOver},
        {"NG NUL NG NUL", std::string("NG\0NG\0", 6), failed},
        {"NG", "NG", failed},
        {"no answer", "", handedOver},
    };
    withDialog([&](QDialog& d) {
        type(d, "edtRfidW", QStringLiteral("a1b2c3"));
        EXPECT_EQ(textOf(d, "edtRfidW"), "A1B2C3") << "typed letters go upper case";
        EXPECT_EQ(control<QLabel>(d, "lblRfidIpnutLen")->text(),
                  text("Lang_All_00210146_11").replace("%s", "3"));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            rfid.queueTagAnswer(Bytes(c.reply));
            const std::size_t from = emulator.receivedCount();
            const std::size_t before = boxes.count();
            clock.clearSleeps();
            click(d, "btnRfidW");
            EXPECT_EQ(receivedSince(from), Join({JobStart(), Tag("w,h,2,1,A1B2C3")}));
            EXPECT_GT(waitedMs(), 3000);
            ASSERT_EQ(boxes.count(), before + 1);
            EXPECT_EQ(boxes.last().text, c.shown);
            EXPECT_EQ(boxes.last().icon,
                      &c.shown == &failed ? QMessageBox::Critical : QMessageBox::Information);
        }
    });
}

TEST_F(RfidDialog, WriteAndReadIsOneCommandAndComparesTheDataReadBack) {
    const struct {
        const char* what;
        std::string reply;
        const char* readBack;
        const char* shownKey;
    } cases[] = {
        {"the data back", "a1b2", "a1b2", "Lang_All_00210144_11"},
        {"other data", "FFFF", "FFFF", "Lang_All_00210145_11"},
        {"error", "error", "", "Lang_All_00210143_11"},
        {"no answer", "", "", "Lang_All_00210145_11"},
    };
    withDialog([&](QDialog& d) {
        control<QCheckBox>(d, "chkWR")->setChecked(true);
        type(d, "edtRfidW", QStringLiteral("A1B2"));
        type(d, "edtRfidRLen", QStringLiteral("2"));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            rfid.queueTagAnswer(Bytes(c.reply));
            const std::size_t from = emulator.receivedCount();
            clock.clearSleeps();
            click(d, "btnRfidW");
            EXPECT_EQ(receivedSince(from), Join({JobStart(), Tag("s,h,2,1,2,A1B2")}));
            EXPECT_GT(waitedMs(), 3000);
            EXPECT_EQ(textOf(d, "edtRfidR"), c.readBack);
            EXPECT_EQ(boxes.last().text, text(c.shownKey));
        }
    });
}

TEST_F(RfidDialog, TagDataThatIsNotWholeHexBytesIsRefusedOnEveryWritePath) {
    withDialog([&](QDialog& d) {
        const int connections = emulator.connectionCount();
        auto* data = control<QLineEdit>(d, "edtRfidW");
        QTest::keyClicks(data, "a1-g2 b");
        EXPECT_EQ(data->text(), "A12B") << "only hexadecimal digits can be typed";
        data->clear();
        QTest::keyClicks(data, "0123456789ABCDEF0123456789");
        EXPECT_EQ(data->text().size(), 24) << "no more than the largest tag";
        for (const bool readBack : {false, true}) {
            control<QCheckBox>(d, "chkWR")->setChecked(readBack);
            for (const char* value : {"ABC", "", "A1G2"}) {
                SCOPED_TRACE(std::string(value) + (readBack ? " with read-back" : ""));
                data->setText(QString::fromLatin1(value)); // as a program would, past the key filter
                const std::size_t before = boxes.count();
                click(d, "btnRfidW");
                ASSERT_EQ(boxes.count(), before + 1);
                EXPECT_EQ(boxes.last().text, text("FormRfidSet_TagDataRule").replace("%s", "24"));
                EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
            }
        }
        data->setText(QStringLiteral("ABC"));
        EXPECT_EQ(control<QLabel>(d, "lblRfidIpnutLen")->text(), "") << "an odd count shows no byte count";
        settle();
        EXPECT_EQ(emulator.connectionCount(), connections);
    });
}

TEST_F(RfidDialog, PowerAndRssiLevelWithinTheirLimits) {
    withDialog([&](QDialog& d) {
        const int connections = emulator.connectionCount();
        const struct {
            const char* edit;
            const char* button;
            const char* value;
            const char* rangeKey;
            const char* high;
        } refused[] = {
            {"edtTranPower", "btnWTranPower", "151", "Lang_All_00210150_11", "150"},
            {"edtTranPower", "btnWTranPower", "-1", "Lang_All_00210150_11", "150"},
            {"edtRssiStrength", "btnWRssiStrength", "256", "Lang_All_00210151_11", "255"},
            {"edtRssiStrength", "btnWRssiStrength", "1\"", "Lang_All_00210151_11", "255"},
        };
        for (const auto& c : refused) {
            SCOPED_TRACE(c.value);
            type(d, c.edit, QString::fromLatin1(c.value));
            click(d, c.button);
            EXPECT_EQ(boxes.last().text, Range(c.rangeKey, c.high));
            EXPECT_EQ(boxes.last().icon, QMessageBox::Warning);
        }
        settle();
        EXPECT_EQ(emulator.connectionCount(), connections);

        const std::size_t from = emulator.receivedCount();
        type(d, "edtTranPower", QStringLiteral(" 150 "));
        click(d, "btnWTranPower");
        EXPECT_EQ(receivedSince(from), SetVal("rfid_power_level", "150"));
        EXPECT_EQ(boxes.last().text, text("FormRfidSet_SettingAccepted")) << "a setting, not a tag";
        EXPECT_EQ(rfid.setting("\"rfid_power_level\""), "150");

        rfid.setSettingReply({}); // the printer takes it without a word
        type(d, "edtRssiStrength", QStringLiteral("0"));
        click(d, "btnWRssiStrength");
        EXPECT_EQ(boxes.last().text, text("Lang_All_00210148_11"));
        EXPECT_EQ(rfid.setting("\"rfid_rssi_level\""), "0");
        const auto& sleeps = clock.sleeps();
        EXPECT_NE(std::find(sleeps.begin(), sleeps.end(), 50), sleeps.end());
    });
}

TEST_F(RfidDialog, ReadsPowerAndRssiLevelButNoVersionForThisModel) {
    rfid.setSetting("\"rfid_power_level\"", "120");
    rfid.setSetting("\"rfid_rssi_level\"", "60");
    rfid.setSetting("\"rfid_version\"", "V1.02");
    withDialog([&](QDialog& d) {
        EXPECT_TRUE(control<QLineEdit>(d, "edtRfidVersion")->isReadOnly());
        click(d, "btnReadPara");
        EXPECT_EQ(textOf(d, "edtTranPower"), "120");
        EXPECT_EQ(textOf(d, "edtRssiStrength"), "60");
        EXPECT_EQ(textOf(d, "edtRfidVersion"), "");
    });
    EXPECT_EQ(rfid.lines(),
              (std::vector<std::string>{"getval \"rfid_power_level\"", "getval \"rfid_rssi_level\""}));
    EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(RfidDialog, CalibrationAndEachOperationReachesThePrinterAgain) {
    withDialog([&](QDialog& d) {
        const std::size_t from = emulator.receivedCount();
        const int connections = emulator.connectionCount();
        click(d, "btnRfidLearn");
        EXPECT_EQ(receivedSince(from), Do("rfid_calibrate"));
        EXPECT_EQ(boxes.last().text, text("Lang_All_00210149_11"));
        // Another layer's close released the printer object meanwhile.
        PrtPrinterDestroy();
        click(d, "btnRfidLearn");
        EXPECT_EQ(receivedSince(from), Join({Do("rfid_calibrate"), Do("rfid_calibrate")}));
        EXPECT_EQ(emulator.connectionCount(), connections + 2);
    });
    EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(RfidDialog, APrinterThatCannotBeReachedIsReportedOnce) {
    withDialog([&](QDialog& d) {
        emulator.stop();
        click(d, "btnRfidR");
    });
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, portFailureText("_Err_OpenPort", "PortReason_Refused", -4));
}

TEST_F(RfidDialog, LogLinesAreNumberedAndTheLogShowsOnDoubleClick) {
    rfid.queueTagAnswer(Bytes("A1"));
    rfid.queueTagAnswer(Bytes("B2"));
    withDialog([&](QDialog& d) {
        click(d, "btnRfidR");
        click(d, "btnRfidR");
        auto* log = control<QPlainTextEdit>(d, "mmoInfo");
        EXPECT_EQ(log->toPlainText(), "001:A1\n002:B2");
        QTest::mouseDClick(control<QWidget>(d, "pnlC"), Qt::LeftButton);
        EXPECT_TRUE(log->isVisible());
        QTest::mouseDClick(control<QWidget>(d, "pnlC"), Qt::LeftButton);
        EXPECT_FALSE(log->isVisible());
    });
}

TEST_F(RfidDialog, CaptionsComeFromTheLanguageFile) {
    withDialog([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), text("Lang_All_00210153_11"));
        EXPECT_EQ(control<QPushButton>(d, "btnRfidW")->text(), text("Lang_All_00210160_11"));
        EXPECT_EQ(control<QPushButton>(d, "btnRfidR")->text(), text("Lang_All_00210161_11"));
        EXPECT_EQ(control<QPushButton>(d, "btnRfidLearn")->text(), text("Lang_All_00210164_11"));
        EXPECT_EQ(control<QLabel>(d, "lblRssiStrength")->text(), text("Lang_All_00210359_11"));
        EXPECT_EQ(textOf(d, "edtRfidRLen"), "12");
        EXPECT_FALSE(control<QWidget>(d, "pagecA_2")->isVisible());
    });
}

} // namespace
