// The advanced-settings launcher through the main window's button: which
// buttons a model gets and where they sit, the printed-length query against
// the emulated printer, and the two dialogs it opens through the factory.
#include "ConstLang.h"
#include "LangTextTable.h"
#include "WirelessFixture.h"

namespace {

class AdvancedSettings : public WirelessFixture {
protected:
    // The launcher's buttons as the user sees them, in grid order.
    static QStringList visibleButtons(QDialog& d) {
        QStringList names;
        for (const char* name : {"btnSetBTFunction", "btnHeadLength", "btnWifiFwUpdate"})
            if (control<QPushButton>(d, name)->isVisibleTo(&d))
                names << name;
        return names;
    }

    void checkLengths(std::initializer_list<std::pair<const char*, const char*>> cases) {
        for (const auto& [mileage, shown] : cases) {
            SCOPED_TRACE(mileage);
            pressLength(mileage);
            EXPECT_EQ(boxes.last().text, QString::fromLatin1(shown) + gLang_All_00210105_12);
            EXPECT_EQ(boxes.last().icon, QMessageBox::Information);
            EXPECT_EQ(gPortOpened, 0);
            const auto commands = printer.textCommands();
            ASSERT_FALSE(commands.empty());
            EXPECT_EQ(commands.back().verb, "getval");
            EXPECT_EQ(commands.back().name, "\"mileage\"");
        }
    }

    void pressLength(const std::string& mileage) {
        printer.setMileage(mileage);
        dialogs.expect("TfrmMobileAdvancedSettings",
                       [](QDialog& d) { control<QPushButton>(d, "btnHeadLength")->click(); });
        press("btnAdvancedSettings");
    }
};

TEST_F(AdvancedSettings, ButtonsOfTheModelFillTheGridRowByRow) {
    startWithPrinter(QStringLiteral("ZW-G365"));
    dialogs.expect("TfrmMobileAdvancedSettings", [](QDialog& d) {
        EXPECT_EQ(visibleButtons(d), (QStringList{"btnHeadLength", "btnWifiFwUpdate"}));
        EXPECT_EQ(control<QPushButton>(d, "btnHeadLength")->geometry(), QRect(6, 6, 192, 41));
        EXPECT_EQ(control<QPushButton>(d, "btnWifiFwUpdate")->geometry(), QRect(204, 6, 192, 41));
        EXPECT_EQ(d.size(), QSize(600, 53));
        EXPECT_EQ(d.windowTitle(), gConstLang->Lang_Word_AdvancedS1);
    });
    press("btnAdvancedSettings");

    // An edition whose list names the model for the Bluetooth functions.
    gZorvVar->FtnVar->SetBtFunModels = QStringLiteral(",ZW-G365,");
    dialogs.expect("TfrmMobileAdvancedSettings", [](QDialog& d) {
        EXPECT_EQ(visibleButtons(d), (QStringList{"btnSetBTFunction", "btnHeadLength", "btnWifiFwUpdate"}));
        EXPECT_EQ(control<QPushButton>(d, "btnWifiFwUpdate")->geometry(), QRect(402, 6, 192, 41));
        EXPECT_EQ(d.size(), QSize(600, 53));
    });
    press("btnAdvancedSettings");
}

// The main window hides its button for such a model; the window made for it
// anyway offers nothing to press and leaves the printer alone.
TEST_F(AdvancedSettings, AModelWithoutTheFunctionsGetsAnEmptyWindow) {
    startWithPrinter(QStringLiteral("ZW-K655"));
    const int connections = emulator.connectionCount();
    const auto launcher = DialogFactory::instance().create("TfrmMobileAdvancedSettings");
    ASSERT_NE(launcher, nullptr);
    launcher->show();
    EXPECT_EQ(launcher->windowTitle(), gConstLang->Lang_Word_AdvancedS1);
    for (const QWidget* child : launcher->findChildren<QWidget*>())
        EXPECT_FALSE(child->isVisibleTo(launcher.get())) << child->objectName().toStdString();
    // No row of buttons: the window is its margins alone.
    EXPECT_EQ(launcher->size(), QSize(600, 6));
    QTest::qWait(20);
    EXPECT_EQ(emulator.connectionCount(), connections);
    EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(AdvancedSettings, PrintedLengthWithTwoFixedDecimalsForTheModuleModels) {
    startWithPrinter(QStringLiteral("ZW-G365"));
    checkLengths({{"1000", "25.40"}, {" 1234567\r\n", "31358.00"}});
}

TEST_F(AdvancedSettings, PrintedLengthInTheShortestFormForTheOthers) {
    startWithPrinter(QStringLiteral("ZW-R655Q"));
    checkLengths({{"1000", "25.4"}, {"1200", "30.48"}, {"0", "0"}});
}

TEST_F(AdvancedSettings, AMileageThatIsNoWholeNumberIsAReadError) {
    startWithPrinter(QStringLiteral("ZW-G365"));
    // An answer that is no whole number is not usable; no answer is told as such.
    const QString length = text("Lang_All_00210169_11");
    for (const auto& [mileage, answered] :
         std::vector<std::pair<const char*, bool>>{{"12.5", true}, {"abc", true}, {"", false}}) {
        SCOPED_TRACE(mileage);
        pressLength(mileage);
        EXPECT_EQ(boxes.last().text.toStdString(), readFaultText(answered, length).toStdString());
        EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
        EXPECT_EQ(gPortOpened, 0);
    }
}

TEST_F(AdvancedSettings, OpensTheBluetoothAndFirmwareDialogsByClassName) {
    startWithPrinter(QStringLiteral("ZW-G365"));
    // The firmware dialog comes from another folder: until it is built the
    // button opens nothing and says nothing.
    DialogFactory::instance().unregisterDialog("TfrmDFU_R655S");
    dialogs.expect("TfrmMobileAdvancedSettings",
                   [](QDialog& d) { control<QPushButton>(d, "btnWifiFwUpdate")->click(); });
    press("btnAdvancedSettings");
    EXPECT_EQ(boxes.count(), 0u);

    DialogFactory::instance().registerDialog("TfrmDFU_R655S", [] {
        auto standIn = std::make_unique<QDialog>();
        standIn->setObjectName("TfrmDFU_R655S");
        return standIn;
    });
    QVariant moduleMode;
    dialogs.expect("TfrmMobileAdvancedSettings",
                   [](QDialog& d) { control<QPushButton>(d, "btnWifiFwUpdate")->click(); });
    dialogs.expect("TfrmDFU_R655S", [&](QDialog& d) { moduleMode = d.property(kPropWifiModuleOta); });
    press("btnAdvancedSettings");
    EXPECT_EQ(moduleMode, QVariant(true));
    DialogFactory::instance().unregisterDialog("TfrmDFU_R655S");

    for (const std::uint16_t key : {138, 115, 118, 106})
        printer.setKey(zone(), key, {0});
    printer.setKey(zone(), 116, Field("ZW-G365", 32));
    printer.setKey(zone(), 105, Field("0000", 32));
    gZorvVar->FtnVar->SetBtFunModels = QStringLiteral(",ZW-G365,");
    dialogs.expect("TfrmMobileAdvancedSettings",
                   [](QDialog& d) { control<QPushButton>(d, "btnSetBTFunction")->click(); });
    dialogs.expect("TfrmSet_Bt_1",
                   [](QDialog& d) { EXPECT_EQ(control<QLineEdit>(d, "edtBtName")->text(), "ZW-G365"); });
    press("btnAdvancedSettings");
    EXPECT_EQ(boxes.count(), 0u);
}

} // namespace
