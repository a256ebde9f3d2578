// The Bluetooth function dialog through the main window's Bluetooth button on
// a ZW-G365, against the emulated printer: what it reads and shows, the
// frames of a write byte for byte, its input checks and its failures.
#include "CapabilityFlags.h"
#include "ConstLang.h"
#include "DialogMessages.h"
#include "LangTextTable.h"
#include "WirelessFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {

constexpr std::uint16_t kState = 138, kName = 116, kPin = 105, kPairing = 106, kApplet = 115,
                        kMultiLink = 118;

class BluetoothDialog : public WirelessFixture {
protected:
    void SetUp() override {
        WirelessFixture::SetUp();
        startWithPrinter(QStringLiteral("ZW-G365"));
        if (SetKeyAckMode == 2)
            printer.setAckMode(EmulatedPrinter::AckMode::Accepted);
        if (SaveAckMode == 2)
            printer.setSaveAck(0x01);
        QString value;
        gZorvVar->GetEnableValue(value);
        enableValue = static_cast<std::uint8_t>(value.toInt());
        gZorvVar->GetDisableValue(value);
        disableValue = static_cast<std::uint8_t>(value.toInt());
        gZorvVar->GetEnableText(enableText);
        gZorvVar->GetDisableText(disableText);
        storeKeys(1, "ZW-G365_01", "1234");
    }

    void storeKeys(std::uint8_t state, const std::string& name, const std::string& pin) {
        printer.setKey(zone(), kState, {state});
        printer.setKey(zone(), kName, Field(name, 32));
        printer.setKey(zone(), kPin, Field(pin, 32));
        printer.setKey(zone(), kPairing, {enableValue});
        printer.setKey(zone(), kApplet, {1});
        printer.setKey(zone(), kMultiLink, {0});
    }

    // The bytes since the step began, from the first frame on.
    BArr receivedSince(std::size_t from) {
        settle();
        const BArr all = emulator.receivedBytes();
        return from >= all.size() ? BArr{} : BArr(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    }

    // Opens the dialog with the Bluetooth button and runs the step on it.
    void withDialog(const std::function<void(QDialog&)>& step) {
        dialogs.expect("TfrmSet_Bt_1", step);
        press("btnSetBTFunction2");
    }

    std::uint8_t enableValue = 0, disableValue = 1;
    QString enableText, disableText;
};

TEST_F(BluetoothDialog, ReadsEachKeyInOrderAndShowsTheValues) {
    withDialog([&](QDialog& d) {
        settle();
        const BArr all = emulator.receivedBytes();
        const BArr reads = Join({GetKey(kState, 1), GetKey(kName, 32), GetKey(kPin, 32), GetKey(kPairing, 1),
                                 GetKey(kApplet, 1), GetKey(kMultiLink, 1)});
        ASSERT_GE(all.size(), reads.size());
        // The dialog's read is the last traffic of the press.
        EXPECT_EQ(BArr(all.end() - static_cast<std::ptrdiff_t>(reads.size()), all.end()), reads);
        EXPECT_EQ(control<QComboBox>(d, "cmbBtState")->currentText(), gZorvVar->BtStateOptions.Texts[0]);
        EXPECT_EQ(control<QLineEdit>(d, "edtBtName")->text(), "ZW-G365_01");
        auto* pin = control<QLineEdit>(d, "edtBtPwd");
        EXPECT_EQ(pin->text(), "1234");
        EXPECT_EQ(pin->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(control<QCheckBox>(d, "chkShowPwd")->isChecked());
        EXPECT_EQ(control<QComboBox>(d, "cmbBtSimplePairing")->currentText(), enableText);
        EXPECT_EQ(control<QComboBox>(d, "cmbBtApplet")->currentText(), gZorvVar->OnOffOptions.Texts[0]);
        EXPECT_EQ(control<QComboBox>(d, "cmbBtMultiLink")->currentText(), gLang_All_00010005_11);
        EXPECT_TRUE(control<QWidget>(d, "pnlBt")->isVisible());
        EXPECT_FALSE(control<QWidget>(d, "edtBtMac")->isVisible());
        EXPECT_EQ(gZorvVar->Device->Prt->BtNameText, "ZW-G365_01");
    });
    EXPECT_EQ(boxes.count(), 0u);
    EXPECT_FALSE(gZorvVar->Device->IsOpen());
}

TEST_F(BluetoothDialog, WritesTheFramesInOrderThenSavesAndRestarts) {
    withDialog([&](QDialog& d) {
        settle();
        const std::size_t from = emulator.receivedCount();
        control<QLineEdit>(d, "edtBtName")->setText("  Shop printer  ");
        control<QLineEdit>(d, "edtBtPwd")->setText("5678");
        choose(control<QComboBox>(d, "cmbBtSimplePairing"), disableText);
        choose(control<QComboBox>(d, "cmbBtApplet"), gZorvVar->OnOffOptions.Texts[1]);
        choose(control<QComboBox>(d, "cmbBtMultiLink"), gLang_All_00010004_11);
        control<QPushButton>(d, "btnSet")->click();
        const BArr expected =
            Join({SetKey(kState, {1}), SetKey(kName, Field("Shop printer", 32)), SetKey(kPin, Bytes("5678")),
                  SetKey(kPairing, {disableValue}), SetKey(kApplet, {0}), SetKey(kMultiLink, {1}),
                  Do("save_param_zone"), Do("reset_printer")});
        EXPECT_EQ(receivedSince(from), expected);
    });
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, gParaSet_OK);
    EXPECT_EQ(printer.key(zone(), kName), Field("Shop printer", 32));
}

TEST_F(BluetoothDialog, SwitchedOffSendsTheStateAlone) {
    withDialog([&](QDialog& d) {
        settle();
        const std::size_t from = emulator.receivedCount();
        choose(control<QComboBox>(d, "cmbBtState"), gZorvVar->BtStateOptions.Texts[1]);
        EXPECT_FALSE(control<QWidget>(d, "pnlBt")->isVisible());
        control<QLineEdit>(d, "edtBtPwd")->setText("1"); // not checked while off
        control<QPushButton>(d, "btnSet")->click();
        EXPECT_EQ(receivedSince(from),
                  Join({SetKey(kState, {0}), Do("save_param_zone"), Do("reset_printer")}));
    });
}

TEST_F(BluetoothDialog, RefusedInputSendsNothing) {
    const QString pinMessage = gConstLang->Lang_BtPwdNums;
    const QString pinStart = pinMessage.left(pinMessage.indexOf('%'));
    const QString enterName = gConstLang->Lang_PInput;
    // The message the Wi-Fi dialogs give a text the printer cannot store.
    const QString nameTooLong =
        text("FormWifiNumKey_FieldTooLong").replace("{0}", gConstLang->Lang_Word_BtName).replace("{1}", "32");
    const struct {
        const char* name;
        const char* pin;
        const QString& message; // the start of the box text
    } cases[] = {
        {"Shop", "123", pinStart},       {"Shop", "12345", pinStart},
        {"   ", "1234", enterName},      {"A name of thirty-three bytes long", "1234", nameTooLong},
        {"打印机", "1234", nameTooLong}, // no character of the printer's code page
    };
    withDialog([&](QDialog& d) {
        settle();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name + std::string("/") + c.pin);
            const std::size_t from = emulator.receivedCount();
            const std::size_t boxesBefore = boxes.count();
            control<QLineEdit>(d, "edtBtName")->setText(c.name);
            control<QLineEdit>(d, "edtBtPwd")->setText(c.pin);
            control<QPushButton>(d, "btnSet")->click();
            ASSERT_EQ(boxes.count(), boxesBefore + 1);
            EXPECT_FALSE(c.message.isEmpty());
            EXPECT_TRUE(boxes.last().text.startsWith(c.message)) << boxes.last().text.toStdString();
            EXPECT_TRUE(receivedSince(from).empty());
        }
    });
    EXPECT_TRUE(boxes.shown()[0].request.text.contains("4")); // the PIN length the message names
}

TEST_F(BluetoothDialog, PinTakesDigitsAndALongerReadBackStaysWhole) {
    storeKeys(1, "ZW-G365_01", "123456");
    withDialog([&](QDialog& d) {
        auto* pin = control<QLineEdit>(d, "edtBtPwd");
        EXPECT_EQ(pin->text(), "123456");
        EXPECT_EQ(pin->echoMode(), QLineEdit::Password);
        control<QCheckBox>(d, "chkShowPwd")->setChecked(true);
        EXPECT_EQ(pin->echoMode(), QLineEdit::Normal);
        pin->end(false);
        QTest::keyClick(pin, Qt::Key_Backspace);
        EXPECT_EQ(pin->text(), "12345") << "the user shortens a longer value read back";
        QTest::keyClicks(pin, "9");
        EXPECT_EQ(pin->text(), "12345") << "but never lengthens it";
        pin->clear();
        QTest::keyClicks(pin, "1a2-3 45");
        EXPECT_EQ(pin->text(), "1234");
        pin->clear();
        pin->insert("98x7"); // pasted text passes the same check
        EXPECT_EQ(pin->text(), "");
        pin->insert("987");
        EXPECT_EQ(pin->text(), "987");
    });
}

TEST_F(BluetoothDialog, AFailedReadIsReportedAndThePortClosed) {
    printer.setKey(zone(), kName, {}); // the name key answers nothing
    withDialog([&](QDialog&) {});
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.last().text.toStdString(), readFaultText(false, text("Lang_Word_BtName")).toStdString());
    EXPECT_FALSE(gZorvVar->Device->IsOpen());
}

TEST_F(BluetoothDialog, AFrameThatCannotBeWrittenIsReported) {
    withDialog([&](QDialog& d) {
        settle();
        EmulatorFaults faults;
        faults.closeAfterBytes = static_cast<long long>(emulator.receivedCount()) + 10;
        emulator.setFaults(faults);
        control<QPushButton>(d, "btnSet")->click();
    });
    ASSERT_GE(boxes.count(), 1u);
    EXPECT_TRUE(boxes.last().text.startsWith(gParaSet_Fail + "\r\n")) << boxes.last().text.toStdString();
    EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
}

TEST_F(BluetoothDialog, ARefusedAcknowledgementEndsTheWriteWithNoSaveAndNoRestart) {
    SetKeyAckMode = 2; // as the models that acknowledge each setkey
    printer.setAckMode(EmulatedPrinter::AckMode::Accepted);
    printer.setAckModeFor(kName, EmulatedPrinter::AckMode::Refused);
    QString nameRow;
    withDialog([&](QDialog& d) {
        settle();
        nameRow = CaptionName(control<QLabel>(d, "lblBtName"));
        mark();
        control<QLineEdit>(d, "edtBtName")->setText("Other name");
        control<QPushButton>(d, "btnSet")->click();
        settle();
    });
    const std::vector<std::string> sent = traffic();
    EXPECT_EQ(Lines(sent, "setkey").size(), 2u) << "the state, then the refused name";
    EXPECT_TRUE(Lines(sent, "do").empty()) << "no save, no restart";
    EXPECT_EQ(printer.key(zone(), kPin), Field("1234", 32)) << "no key after the refused one";
    EXPECT_EQ(boxes.last().text,
              gParaSet_Fail + "\r\n" + text("FormParaSetKey_RefusedItem").replace("{0}", nameRow));
}

TEST_F(BluetoothDialog, FactoryResetThenRestart) {
    withDialog([&](QDialog& d) {
        settle();
        const std::size_t from = emulator.receivedCount();
        control<QPushButton>(d, "btnBtRestoreFactorySetting")->click();
        const BArr sent = receivedSince(from);
        const BArr reset = Do("reset_printer");
        ASSERT_GT(sent.size(), reset.size());
        EXPECT_EQ(BArr(sent.end() - static_cast<std::ptrdiff_t>(reset.size()), sent.end()), reset);
        const BArr bluetooth(sent.begin(), sent.end() - static_cast<std::ptrdiff_t>(reset.size()));
        EXPECT_TRUE(bluetooth == Do("bt_para_reset") ||
                    bluetooth == Bytes("! UTILITIES\r\nR-REST_BT\r\nPRINT\r\n"));
    });
    EXPECT_EQ(boxes.count(), 0u);
}

} // namespace
