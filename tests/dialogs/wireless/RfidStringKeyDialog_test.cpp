// The RFID window of the models whose jobs name a tag address and area, on a
// ZW-G365 through the main window's RFID button, against the emulated
// printer: the CPCL-labelled jobs byte for byte, the address and area, tag
// numbering after a write, the tester's write-and-read page, and the module
// settings with the detect offset as one transaction.
#include "CapabilityFlags.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "RfidFixture.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

// Drives one RFID dialog through its named controls and compares the bytes the emulated printer
// receives with expected jobs built from Do, Tag, SetVal, SetKey and JobEnd. Nearly every step has
// the same shape: put text in the fields, note receivedCount(), click, then check receivedSince(),
// the fields and the last message box. Tag answers, stored keys and reply modes sit in the
// fixture's emulator, so they have to be in place before the click that uses them. Tests of
// refused input count connections or commands instead, to show that the printer was left alone.
constexpr std::uint16_t kDetectOffset = 438;

class RfidStringKeyDialog : public RfidFixture {
protected:
    // The two ack modes are looked at only after the printer has been chosen. Where a mode is 2
    // the emulator is told to answer, setkeys with Accepted and the save with 0x01, so a write
    // meets a printer that replies as the mode expects.
    void SetUp() override {
        RfidFixture::SetUp();
        startWithPrinter(QStringLiteral("ZW-G365"));
        offerRfidButtonFor(QStringLiteral("ZW-G365"));
        if (SetKeyAckMode == 2)
            printer.setAckMode(EmulatedPrinter::AckMode::Accepted);
        if (SaveAckMode == 2)
            printer.setSaveAck(0x01);
    }
    void withDialog(const std::function<void(QDialog&)>& step) {
        RfidFixture::withDialog("TfrmRfidSet_M_SK__Special_ZW_G365", step);
    }

    // Closes the expected job after its tag lines. A write followed by a read shares one such
    // ending, so it is joined once per job and not once per tag command.
    static BArr JobEnd() { return Join({Line("! 0 200 200 240 1"), Line("PRINT")}); }
    // Only the low byte of gParamArea names the zone: 0x0102 would give 0x02. Keys are stored and
    // looked up in the emulator under this byte.
    static std::uint8_t paramZone() { return static_cast<std::uint8_t>(gParamArea & 0xFF); }
};

TEST_F(RfidStringKeyDialog, ReadsAtTheChosenAddressAndAreaAsALabelJob) {
    rfid.queueTagAnswer(Bytes("E2801160"));
    withDialog([&](QDialog& d) {
        EXPECT_FALSE(control<QWidget>(d, "edtRfidRAddr")->isVisible()) << "the address row is for developers";
        EXPECT_TRUE(control<QWidget>(d, "cmbRfidRArea")->isVisible());
        auto* area = control<QComboBox>(d, "cmbRfidRArea");
        EXPECT_EQ(area->count(), 4);
        EXPECT_EQ(area->currentText(), gLang_All_00210266_12);
        // The blanks around the 7 have to be trimmed, as the job below carries a bare 7. The row
        // is hidden here, yet its value still goes into the job.
        type(d, "edtRfidRAddr", QStringLiteral(" 7 "));
        choose(area, gLang_All_00210266_13);
        type(d, "edtRfidRLen", QStringLiteral("4"));
        const std::size_t from = emulator.receivedCount();
        click(d, "btnRfidR");
        // After "r,h" come address 7, area 2 for the second caption chosen, and length 4. The
        // queued answer has eight hex characters, which is four bytes.
        EXPECT_EQ(receivedSince(from), Join({Do("rfid_print"), Tag("r,h,7,2,4"), JobEnd()}));
        EXPECT_EQ(textOf(d, "edtRfidR"), "E2801160");
        EXPECT_EQ(control<QLabel>(d, "lblW_RfidIpnutLen")->text(),
                  text("Lang_All_00210146_11").replace("%s", "4"));
        EXPECT_EQ(control<QPlainTextEdit>(d, "mmoInfo")->toPlainText(), "001:E2801160");
    });
    EXPECT_EQ(boxes.last().text, text("Lang_All_00210142_11"));
}

TEST_F(RfidStringKeyDialog, AnUnusableAddressOrAreaFallsBackAndTheJobRuns) {
    rfid.queueTagAnswer(Bytes("A1"));
    withDialog([&](QDialog& d) {
        type(d, "edtRfidRAddr", QStringLiteral("  "));
        auto* area = control<QComboBox>(d, "cmbRfidRArea");
        // This text matches none of the four areas, and the address above is only blanks, so both
        // values have to be replaced before the job is built.
        area->setEditText(QStringLiteral("Somewhere"));
        const std::size_t from = emulator.receivedCount();
        click(d, "btnRfidR");
        // Address 2 and area 1 are the fallbacks, and 12 is the length the dialog holds when
        // nobody has touched it. The next two checks show that the fallbacks are also put back
        // into the fields, so the user sees what was sent.
        EXPECT_EQ(receivedSince(from), Join({Do("rfid_print"), Tag("r,h,2,1,12"), JobEnd()}));
        EXPECT_EQ(textOf(d, "edtRfidRAddr"), "2");
        EXPECT_EQ(area->currentText(), gLang_All_00210266_12);
    });
}

TEST_F(RfidStringKeyDialog, AWrittenTagMovesTheNumberOn) {
    // The step is added to the decimal digits at the end, and their width is kept: B007 with step
    // 5 becomes B012, the B untouched. A9 with step 1 would need two digits where there is one, so
    // it stays A9. All rows run in one dialog, and the last must stay last because its message is
    // checked after the loop.
    const struct {
        const char* what;
        const char* data;
        const char* step;
        // The length is passed along with the literal because the answer contains NUL bytes, at
        // which a plain C string would end. An empty reply stands for a printer that says nothing,
        // and the number then stays as it is.
        std::string reply;
        const char* next;
    } cases[] = {
        {"ok NUL", "0009", "1", std::string("ok\0", 3), "0010"},
        {"ok NUL ok NUL, hex letters stay", "B007", "5", std::string("ok\0ok\0", 6), "B012"},
        {"step 0", "0009", "0", std::string("ok\0", 3), "0009"},
        {"not written", "0009", "1", "NG", "0009"},
        {"handed over", "0009", "1", "", "0009"},
        {"no next number within its digits: kept, and said", "A9", "1", std::string("ok\0", 3), "A9"},
    };
    withDialog([&](QDialog& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            type(d, "edtRfidR", QString::fromLatin1(c.data));
            type(d, "edtRfidRAutoNum", QString::fromLatin1(c.step));
            // The caption has to follow the step as soon as it is typed, before any write.
            EXPECT_EQ(control<QLabel>(d, "lblRfidRAutoNum")->text(),
                      QString(gLang_All_00210264_11).replace("[{0}]", c.step));
            rfid.queueTagAnswer(Bytes(c.reply));
            const std::size_t from = emulator.receivedCount();
            click(d, "btnRfidW");
            EXPECT_EQ(receivedSince(from),
                      Join({Do("rfid_print"), Tag("w,h,2,1," + std::string(c.data)), JobEnd()}));
            EXPECT_EQ(textOf(d, "edtRfidR"), c.next);
        }
        EXPECT_EQ(boxes.last().text, text("FormRfidSet_NumberFull").replace("{0}", "1"));
        // Data that is no whole number of bytes is refused unsent.
        const int connections = emulator.connectionCount();
        // Three hex digits make one and a half bytes. "Error" below fails twice over, with an odd
        // length and letters that are not hex.
        type(d, "edtRfidR", QStringLiteral("A10"));
        click(d, "btnRfidW");
        EXPECT_EQ(boxes.last().text, text("FormRfidSet_TagDataRule").replace("%s", "24"));
        type(d, "edtRfidR", QStringLiteral("Error")); // data read from a tag is not always hex
        click(d, "btnRfidW");
        EXPECT_EQ(boxes.last().text, text("FormRfidSet_TagDataRule").replace("%s", "24"));
        // Gives a late connection time to show up before the count is compared; without it a job
        // sent after the click could go unnoticed.
        settle();
        EXPECT_EQ(emulator.connectionCount(), connections);
    });
}

TEST_F(RfidStringKeyDialog, WriteAndReadOnTheTestersPageSendsAWriteThenARead) {
    // The marker has to be there before the dialog opens, since the page's visibility is checked
    // as soon as it is up.
    placeRealDeviceMarker();
    rfid.queueTagAnswer({}); // the write is not answered on its own
    // Second in the queue, so it belongs to the read: the empty entry before it is used up by the
    // write. The lower case is kept, as the field must show the answer unchanged.
    rfid.queueTagAnswer(Bytes("a1b2"));
    withDialog([&](QDialog& d) {
        auto* pages = control<QTabWidget>(d, "pagecA");
        const int page = pages->indexOf(control<QWidget>(d, "tabsUserParaB"));
        ASSERT_TRUE(pages->isTabVisible(page));
        EXPECT_TRUE(pages->tabText(page).endsWith(text("Lang_All_00210153_11")));
        type(d, "edtRfidW", QStringLiteral("A1B2"));
        type(d, "edtRW_RfidRLen", QStringLiteral("2"));
        const std::size_t from = emulator.receivedCount();
        // Forgets earlier waits, so that the time checked below comes from this click alone.
        clock.clearSleeps();
        click(d, "btnRW_RfidW");
        EXPECT_EQ(receivedSince(from),
                  Join({Do("rfid_print"), Tag("w,h,2,1,A1B2"), Tag("r,h,2,1,2"), JobEnd()}));
        EXPECT_GT(waitedMs(), 3000);
        EXPECT_EQ(textOf(d, "edtRW_RfidR"), "a1b2");

        // A length of 5 is refused although it is below the 12 named in the message.
        type(d, "edtRW_RfidRLen", QStringLiteral("5"));
        click(d, "btnRW_RfidW");
        EXPECT_EQ(boxes.last().text, text("Lang_All_00210140_11").replace("%s", "12"));
        // The length goes back to a value that passed above, so the next refusal can only come
        // from the three-digit data.
        type(d, "edtRW_RfidRLen", QStringLiteral("2"));
        type(d, "edtRfidW", QStringLiteral("A1B"));
        click(d, "btnRW_RfidW");
        EXPECT_EQ(boxes.last().text, text("FormRfidSet_TagDataRule").replace("%s", "24"));
    });
    // One box for the job that ran and one for each of the two refusals. The first is checked here
    // because the later ones have replaced it as the last.
    ASSERT_EQ(boxes.count(), 3u);
    EXPECT_EQ(boxes.shown()[0].request.text, text("Lang_All_00210144_11"));
}

TEST_F(RfidStringKeyDialog, TheWriteAndReadPageIsHiddenWithoutTheTestersMarker) {
    withDialog([&](QDialog& d) {
        auto* pages = control<QTabWidget>(d, "pagecA");
        EXPECT_FALSE(pages->isTabVisible(pages->indexOf(control<QWidget>(d, "tabsUserParaB"))));
        EXPECT_EQ(d.windowTitle(), text("Lang_All_00210153_11"));
        EXPECT_EQ(control<QGroupBox>(d, "grpRfidPara")->title(), text("Lang_All_00210091_18"));
        EXPECT_EQ(control<QLabel>(d, "lblRfidRArea")->text(),
                  text("Lang_All_00210265_12") + text("Lang_All_00010002_11"));
        EXPECT_FALSE(control<QWidget>(d, "pagecA_2")->isVisible());
    });
}

TEST_F(RfidStringKeyDialog, ReadsTheSettingsTheDetectOffsetAndTheVersion) {
    // The quotes are part of the name in the emulator, just as they are part of the getval command
    // the dialog sends.
    rfid.setSetting("\"rfid_power_level\"", "120");
    rfid.setSetting("\"rfid_rssi_level\"", "60");
    rfid.setSetting("\"rfid_version\"", "V1.02");
    // The offset is stored low byte first: 10 27 00 00 is 0x2710, shown as 10000. Two bytes are
    // not read as a shorter number; the field keeps its text and the user is told.
    const struct {
        const char* what;
        BArr stored;
        const char* shown;
        bool told; // the offset named as an answer that cannot be used
    } cases[] = {
        {"four bytes", {0x10, 0x27, 0x00, 0x00}, "10000", false},
        {"two bytes are no value", {0x10, 0x27}, "keep", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        printer.setKey(paramZone(), kDetectOffset, c.stored);
        const std::size_t boxesBefore = boxes.count();
        withDialog([&](QDialog& d) {
            // A text the printer could not have supplied, so a field left alone can be told from
            // one that was filled.
            type(d, "edtDetectOffset", QStringLiteral("keep"));
            const std::size_t from = emulator.receivedCount();
            click(d, "btnReadPara");
            const BArr sent = receivedSince(from);
            // The offset is asked for between the settings and the version, as four bytes. The
            // version is still requested and shown when the offset's answer cannot be used.
            EXPECT_EQ(sent,
                      Join({Bytes("\x1b\x1c& V1 getval \"rfid_power_level\"\r\n"),
                            Bytes("\x1b\x1c& V1 getval \"rfid_rssi_level\"\r\n"), GetKey(kDetectOffset, 4),
                            Bytes("\x1b\x1c& V1 getval \"rfid_version\"\r\n")}));
            EXPECT_EQ(textOf(d, "edtTranPower"), "120");
            EXPECT_EQ(textOf(d, "edtRssiStrength"), "60");
            EXPECT_EQ(textOf(d, "edtDetectOffset"), c.shown);
            EXPECT_EQ(textOf(d, "edtRfidVersion"), "V1.02");
            EXPECT_TRUE(control<QLineEdit>(d, "edtRfidVersion")->isReadOnly());
            ASSERT_EQ(boxes.count(), boxesBefore + (c.told ? 1 : 0));
            if (c.told) {
                EXPECT_EQ(boxes.last().text,
                          readFaultText(true, CaptionName(control<QLabel>(d, "lblDetectOffset")->text())));
            }
        });
    }
}

TEST_F(RfidStringKeyDialog, WritesTheSettingsAndTheOffsetAsOneTransaction) {
    // The expected setkey and the stored key looked up at the end must speak of the same zone, or
    // the comparisons would mean nothing.
    ASSERT_EQ(paramZone(), zone());
    withDialog([&](QDialog& d) {
        type(d, "edtTranPower", QStringLiteral("0"));
        type(d, "edtRssiStrength", QStringLiteral("255"));
        type(d, "edtDetectOffset", QStringLiteral("0"));
        const std::size_t from = emulator.receivedCount();
        clock.clearSleeps();
        click(d, "btnWritePara");
        // The unlock is expected only when both conditions hold. A part that does not apply is an
        // empty array, which adds nothing to the joined bytes.
        const bool unlock = UnlockBeforeSet && IsFactoryMode();
        EXPECT_EQ(receivedSince(from),
                  Join({unlock ? Do("unlock_para") : BArr{}, SetVal("rfid_power_level", "0"),
                        SetVal("rfid_rssi_level", "255"), SetKey(kDetectOffset, {0, 0, 0, 0}),
                        SaveZoneAfterSet ? Do("save_param_zone") : BArr{}, Do("reset_printer")}));
        const auto& sleeps = clock.sleeps();
        ASSERT_FALSE(sleeps.empty());
        EXPECT_EQ(sleeps.back(), 200) << "the restart follows 200 ms after the save";
        EXPECT_EQ(boxes.last().text, text("FormRfidSet_SettingAccepted"));

        // From here the two settings get no reply. The offset 12 is still stored, as the check
        // after the dialog shows, so silence on the settings does not hold back the setkey.
        rfid.setSettingReply({});
        type(d, "edtDetectOffset", QStringLiteral("12"));
        click(d, "btnWritePara");
        EXPECT_EQ(boxes.last().text, text("Lang_All_00210148_11")) << "neither setting was answered";
    });
    EXPECT_EQ(printer.key(paramZone(), kDetectOffset), (BArr{12, 0, 0, 0}));
    EXPECT_EQ(rfid.setting("\"rfid_rssi_level\""), "255");
}

TEST_F(RfidStringKeyDialog, ARefusedOffsetIsNeitherSavedNorRestartedOn) {
    ASSERT_EQ(SetKeyAckMode, 2) << "the model acknowledges its setkeys";
    // Only this key is refused, so the outcome hangs on the offset and not on the power or signal
    // settings.
    printer.setAckModeFor(kDetectOffset, EmulatedPrinter::AckMode::Refused);
    withDialog([&](QDialog& d) {
        type(d, "edtTranPower", QStringLiteral("100"));
        type(d, "edtRssiStrength", QStringLiteral("50"));
        type(d, "edtDetectOffset", QStringLiteral("7"));
        mark();
        click(d, "btnWritePara");
        // 7 goes out as four bytes, low byte first, hence 07000000.
        EXPECT_EQ(Lines(traffic(), "setkey"),
                  std::vector<std::string>{"setkey " + std::to_string(zone()) + " 438 07000000"});
        const std::vector<std::string> dos = Lines(traffic(), "do");
        // An unlock comes before the setkey and so may already have been sent; any other command
        // would mean the dialog carried on after the refusal.
        EXPECT_TRUE(dos.empty() || dos == std::vector<std::string>{"do \"unlock_para\""})
            << "no save, no restart";
        EXPECT_EQ(boxes.last().text,
                  gParaSet_Fail + "\r\n" +
                      text("FormParaSetKey_RefusedItem")
                          .replace("{0}", CaptionName(control<QLabel>(d, "lblDetectOffset")->text())));
    });
}

TEST_F(RfidStringKeyDialog, SettingsOutsideTheirLimitsSendNothing) {
    withDialog([&](QDialog& d) {
        const int connections = emulator.connectionCount();
        // Each row breaks one limit and keeps the other fields at 0, so the message shows which
        // check fired. 256 is one above the 255 that the write test sends. An empty offset is
        // treated like a negative one.
        const struct {
            const char* power;
            const char* rssi;
            const char* offset;
            QString message;
        } cases[] = {
            {"151", "0", "0", text("Lang_All_00210150_11")},
            {"0", "256", "0", text("Lang_All_00210151_11")},
            {"0", "0", "-1", text("Lang_All_00010022_12").replace("{0}", text("Lang_All_00210216_21"))},
            {"0", "0", "", text("Lang_All_00010022_12").replace("{0}", text("Lang_All_00210216_21"))},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message.toStdString());
            type(d, "edtTranPower", QString::fromLatin1(c.power));
            type(d, "edtRssiStrength", QString::fromLatin1(c.rssi));
            type(d, "edtDetectOffset", QString::fromLatin1(c.offset));
            const std::size_t before = boxes.count();
            click(d, "btnWritePara");
            ASSERT_EQ(boxes.count(), before + 1);
            // The limits filled in at %s are not compared, only the text before it. Without a %s,
            // indexOf gives -1 and left(-1) returns the whole string, so such a message is
            // compared to its end.
            const QString prefix = c.message.left(c.message.indexOf("%s"));
            EXPECT_TRUE(boxes.last().text.startsWith(prefix)) << boxes.last().text.toStdString();
            EXPECT_EQ(boxes.last().icon, QMessageBox::Warning);
        }
        settle();
        EXPECT_EQ(emulator.connectionCount(), connections);
    });
}

} // namespace
