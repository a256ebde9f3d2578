// The Wi-Fi dialogs' rules without a printer: which rows and byte orders a
// model gets, how values become bytes, the MAC forms, and the field rules of
// names and passwords.
#include "CapabilityFlags.h"
#include "Global.h"
#include "ModelNames.h"
#include "WifiControls.h"
#include "WifiFullFeatures.h"
#include "WifiItems.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The selected printer's names for the length of a case.
class SelectedPrinter {
public:
    // The old names are saved in the initialiser list, before the body overwrites them. The flags
    // are updated last because they follow from the names. Without a machine code name of its own,
    // the printer gets the model's name there too.
    SelectedPrinter(const QString& model, const QString& caption, const QString& machineCodeModel = {})
        : saved_{gPrinterModel, gFeatureModel, gPrinterDefName, gMachineCodeModel} {
        gPrinterModel = gFeatureModel = model;
        gPrinterDefName = caption;
        gMachineCodeModel = machineCodeModel.isEmpty() ? model : machineCodeModel;
        UpdateModelFtnFlags();
    }
    // Puts the names back in the order in which they were saved and then sets up the flags again,
    // so the next case does not inherit those of this model. It also runs when a failed ASSERT
    // leaves the test early.
    ~SelectedPrinter() {
        gPrinterModel = saved_[0];
        gFeatureModel = saved_[1];
        gPrinterDefName = saved_[2];
        gMachineCodeModel = saved_[3];
        InitCapabilityFlags();
    }
    // A copy would restore the globals a second time, possibly in the middle of another case.
    SelectedPrinter(const SelectedPrinter&) = delete;
    SelectedPrinter& operator=(const SelectedPrinter&) = delete;

private:
    // Model, feature model, caption and machine code model, in this order. The constructor and the
    // destructor both rely on it.
    QString saved_[4];
};

// Tests what the names alone decide. ForSelectedPrinter takes no argument and works from the
// global names, so a SelectedPrinter has to exist while it runs. The UG155 and SG8 rows differ
// only in needed2, which shows that this flag has a list of its own.
TEST(WifiSupport, ModelListsChooseRowsNumberingAndByteOrders) {
    // Each permission answers 0, so differences between the rows come from the names.
    SetPermissionProvider([](const QString&) { return 0; });
    struct Case {
        const char* model;
        const char* caption;
        bool swapped, pro, port, eapByCaption, eapByModel, maskNetOrder, addrNetOrder, saveAgain, needed2;
    } const cases[] = {
        {"ZW-G6 PRO", "ZW-G6 PRO", false, true, true, false, false, true, false, false, false},
        {"KOBRE", "KOBRE", false, true, true, true, true, true, false, false, false},
        // The caption alone names an EAP printer: the EAP type is read and
        // written, the DNS server is not.
        {"ZW-G6 PRO", "KOBRE", false, true, true, true, false, true, false, false, false},
        {"UG155", "UG155", true, false, false, false, false, true, true, true, false},
        {"SG8", "SG8", true, false, false, false, false, true, true, true, true},
        // A name that merely ends like a listed one is "followed by a comma";
        // the framed lists know only whole names.
        {"PRO", "PRO", false, true, true, true, true, false, false, false, false},
        {"6 PRO", "6 PRO", false, true, true, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " / " + c.caption);
        const SelectedPrinter selected(c.model, c.caption);
        const WifiFullSupport s = WifiFullSupport::ForSelectedPrinter();
        EXPECT_EQ(s.swappedModes, c.swapped);
        // The two modes trade their numbers on a swapped model, where the station is 2 instead of
        // 1.
        EXPECT_EQ(s.staModeValue(), c.swapped ? 2 : 1);
        EXPECT_EQ(s.proModel, c.pro);
        EXPECT_EQ(s.portModel, c.port);
        EXPECT_EQ(s.eapByCaption, c.eapByCaption);
        EXPECT_EQ(s.eapByModel, c.eapByModel);
        EXPECT_EQ(s.maskNetOrder, c.maskNetOrder);
        EXPECT_EQ(s.addrNetOrder, c.addrNetOrder);
        EXPECT_EQ(s.saveAgain, c.saveAgain);
        EXPECT_EQ(s.needed2, c.needed2);
    }
    // The provider is global and would otherwise answer in the tests that follow.
    SetPermissionProvider(nullptr);
}

// Covers how permissions and names combine. A 4 for the station address removes that row on the
// ZW-K355 but not on the ZW-G6 PRO. The station authentication needs a 1 on the ZW-G6 PRO, while
// the ZW-R955 has it with 0. The two ZW-R955 rows differ only in the machine code name, and only
// roam follows it.
TEST(WifiSupport, PermissionsAndTheMachineCodeDecideTheOptionalRows) {
    struct Case {
        const char* model;
        bool machineCodeVariant; // the ZW-R955 variant its machine code names
        int staIpPerm, apNeededPerm, staAuthPerm;
        bool staIp, apPwdNeeded, staAuth, roam;
    } const cases[] = {
        {"ZW-G6 PRO", false, 0, 0, 0, true, true, false, false},
        {"ZW-G6 PRO", false, 4, 4, 1, true, false, true, false}, // its mask is in network order: address kept
        {"ZW-K355", false, 4, 0, 0, false, true, false, false},
        {"ZW-R955", false, 0, 0, 0, true, true, true, false},
        {"ZW-R955", true, 0, 0, 0, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // Captures the loop's row by reference, so each round installs a new provider and the last
        // one is removed after the loop.
        SetPermissionProvider([&](const QString& number) {
            if (number == "0103130002")
                return c.staIpPerm;
            if (number == "0103230002")
                return c.apNeededPerm;
            if (number == "0103160002")
                return c.staAuthPerm;
            return 0;
        });
        const SelectedPrinter selected(c.model, c.model,
                                       c.machineCodeVariant ? PrtName_ZW_R955_MachineCode2() : QString());
        const WifiFullSupport s = WifiFullSupport::ForSelectedPrinter();
        EXPECT_EQ(s.staIp, c.staIp);
        EXPECT_EQ(s.apPwdNeeded, c.apPwdNeeded);
        EXPECT_EQ(s.staAuth, c.staAuth);
        EXPECT_EQ(s.roam, c.roam);
    }
    SetPermissionProvider(nullptr);
}

// An empty optional means the value is refused. Numbers are range-checked and not cut: -129 is
// below the -128 of one signed byte and 70000 is above the 65535 of two bytes. 40000 is 0x9C40 and
// goes out low byte first as 40 9C, and -45 becomes 256 - 45 = 211, which is D3. A text may fill
// its field to the last byte without a closing zero.
TEST(WifiItems, ValuesBecomeTheirFieldsOrAreRefused) {
    // Sets only the codec and the width. The other members keep their defaults, as these
    // conversions are tested without them.
    const auto item = [](ParamCodec codec, int width) {
        WifiItem wifi;
        wifi.format = {codec, width};
        return wifi;
    };
    struct Case {
        WifiItem item;
        const char* text;
        std::optional<BArr> bytes;
    } const cases[] = {
        {item(ParamCodec::Ipv4Reversed, 4), "192.168.1.20", BArr{20, 1, 168, 192}},
        {item(ParamCodec::Ipv4, 4), "192.168.1.20", BArr{192, 168, 1, 20}},
        {item(ParamCodec::Ipv4, 4), "010.0.0.1", std::nullopt},
        {item(ParamCodec::Ipv4, 4), "1.2.3", std::nullopt},
        {item(ParamCodec::Ipv4, 4), "1.2.3.4.5", std::nullopt},
        {item(ParamCodec::Signed, 1), "-45", BArr{0xD3}},
        {item(ParamCodec::Signed, 1), "-129", std::nullopt},
        {item(ParamCodec::Unsigned, 2), "40000", BArr{0x40, 0x9C}},
        {item(ParamCodec::Unsigned, 2), "70000", std::nullopt},
        {item(ParamCodec::Text, 4), "abcd", BArr{'a', 'b', 'c', 'd'}},
        {item(ParamCodec::Text, 4), "ab", BArr{'a', 'b', 0, 0}},
        {item(ParamCodec::Text, 4), "abcde", std::nullopt},
        {item(ParamCodec::Text, 32), "\u4E2D", std::nullopt}, // no character of the ANSI code page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Compares the optionals themselves, so a refused value and an empty array would not count
        // as equal.
        EXPECT_EQ(WifiItemBytes(c.item, QString::fromUtf8(c.text)), c.bytes);
    }
}

// Mode 2 adds one to the last byte, 55 becoming 56. There is no carry into the byte before: FF
// turns into 100 and is shown with three digits. Missing bytes count as zero, so an empty array in
// mode 2 ends in 01. The module's form takes the first six of its eight bytes.
TEST(WifiValues, MacForms) {
    struct Case {
        BArr bytes;
        int mode;
        const char* top;
    } const cases[] = {
        {{0x00, 0x11, 0xA2, 0x33, 0x44, 0x55}, 1, "00:11:A2:33:44:55"},
        {{0x00, 0x11, 0xA2, 0x33, 0x44, 0x55}, 2, "00:11:A2:33:44:56"},
        {{0x00, 0x11, 0xA2, 0x33, 0x44, 0xFF}, 2, "00:11:A2:33:44:100"},
        {{}, 2, "00:00:00:00:00:01"},
        {{0xAB}, 0, "AB:00:00:00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopLineMacText(c.bytes, c.mode), c.top);
    EXPECT_EQ(WifiModuleMacText({1, 2, 3, 4, 5, 6, 7, 8}), "01:02:03:04:05:06");
}

// Checks both sides of the limits: 31 characters fit a limit of 31 and 32 do not. The tab and
// character 127 lie just outside the printable range, while the blank is allowed.
TEST(WifiFields, NamesAndPasswordsArePrintableAsciiWithoutComma) {
    EXPECT_TRUE(WifiTextFits("Office 2 (~)", 31));
    EXPECT_FALSE(WifiTextFits("Shop,1", 31));
    EXPECT_FALSE(WifiTextFits(QString(32, u'x'), 31));
    EXPECT_FALSE(WifiTextFits(QString("tab\there"), 31));
    EXPECT_FALSE(WifiTextFits(QString(QChar(127)), 31));
    EXPECT_TRUE(WifiFieldFits(QString(31, u'x'), 31));
    // The caller's limit of 40 does not raise the limit of the field.
    EXPECT_FALSE(WifiFieldFits(QString(33, u'x'), 40)) << "the printer's field holds 32 bytes";
}

// The limit of 5 must hold back typing without touching a text set by the program. QLineEdit's own
// maximum length would cut the eight characters at once. Shortening from 8 to 7 is allowed
// although 7 is still too long, and the next typed character is refused.
TEST(WifiFields, ALongerValueShownByTheProgramStaysWholeAndCanBeShortened) {
    QLineEdit edit;
    SetWifiTextField(&edit, 5);
    edit.setText("abcdefgh");
    EXPECT_EQ(edit.text(), "abcdefgh");
    edit.setFocus();
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "abcdefg");
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(edit.text(), "abcdefg") << "a longer text does not grow";
    edit.setText("a,b");
    edit.end(false);
    // Puts the cursor between the comma and the b, so that Backspace removes the comma.
    edit.cursorBackward(false, 1);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "ab") << "a comma read from the printer can be taken out";
    QTest::keyClicks(&edit, ",");
    EXPECT_EQ(edit.text(), "ab");
}

} // namespace
