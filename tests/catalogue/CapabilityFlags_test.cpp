/*
 * Checks which capability flags a model selection sets and which permission numbers it asks for.
 * The flags and model names are globals, so the fixture initialises the flags before each test and
 * resets both afterwards. Its provider logs each number and answers 7; Select empties that log,
 * then runs the update, so the log holds one selection's questions. A permission at 7 was
 * therefore answered by the provider, and one at 1 was set without it.
 */
#include "CapabilityFlags.h"
#include "Global.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Selects a model as the printer selection does and records the permission
// numbers asked for.
class CapabilityFlagsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitCapabilityFlags();
        SetPermissionProvider([this](const QString& number) {
            asked << number;
            return answer;
        });
    }
    // The provider captures this fixture, which is destroyed after the test, so it must be
    // unregistered here.
    void TearDown() override {
        SetPermissionProvider(nullptr);
        gPrinterModel.clear();
        gFeatureModel.clear();
        gMachineCodeModel.clear();
        InitCapabilityFlags();
    }
    void Select(const QString& model, const QString& machineCodeModel = QString()) {
        gPrinterModel = gFeatureModel = model;
        gMachineCodeModel = machineCodeModel;
        asked.clear();
        UpdateModelFtnFlags();
    }

    QStringList asked;
    int answer = 7;
};

// In the order of the calls, not sorted: 0102090001 follows 0142031006. QStringList equality
// compares the order too.
const QStringList kAllNumbers = {"0102010001", "0102020001", "0121000002", "0121000050", "0121000052",
                                 "0122000050", "0127000051", "0127000053", "0128000050", "0128000051",
                                 "0142020002", "0142031002", "0142031006", "0102090001", "0103130002",
                                 "0103160002", "0103230002", "0103250002", "0103510001", "0103510004"};

} // namespace

// Runs without Select. ParaSetWlg3LvFlag starts true here but is expected false once Q98 is
// selected, so a selection overwrites it.
TEST_F(CapabilityFlagsTest, DefaultsBeforeAnySelection) {
    EXPECT_TRUE(ParaSetWlg3LvFlag);
    EXPECT_EQ(PrintTextPaperMode, 99);
    EXPECT_EQ(WifiStaNameLenValue, 31);
    EXPECT_EQ(WifiApNameLenValue, 31);
    EXPECT_EQ(Perm_0142020002, 0);
    EXPECT_FALSE(UnlockBeforeSet);
}

TEST_F(CapabilityFlagsTest, FlagsPerModel) {
    struct Case {
        const char* model;
        int replyKind, saveAck, setKeyAck, paperTypeKind, pairing, stateA;
        bool unlock, subMask, gateway, staName26, wlg3Lv, resetByDo;
    };
    // ZW-R655Q and ZW-R655 expect different values although one name contains the other, so a
    // match on part of a name would fail. Q98 and the empty name expect every flag off.
    const Case cases[] = {
        {"ZW-G655PRO", 1, 2, 0, 0, 0, 0, true, true, true, true, false, true},
        {"ZW-R955", 2, 2, 2, 0, 0, 3, true, true, true, false, false, false},
        {"ZW-G365", 3, 2, 2, 0, 0, 3, true, true, true, false, false, false},
        {"ZW-R655Q", 0, 2, 0, 1, 0, 0, true, false, false, false, false, false},
        {"ZW-R655", 0, 0, 0, 0, 2, 0, false, false, false, false, false, false},
        {"SJ308", 0, 0, 0, 0, 0, 0, false, true, true, false, false, false},
        {"PZ-WL305", 0, 0, 0, 0, 0, 0, false, false, false, false, true, false},
        {"Q98", 0, 0, 0, 0, 0, 0, false, false, false, false, false, false},
        {"", 0, 0, 0, 0, 0, 0, false, false, false, false, false, false},
    };
    // One fixture serves all rows without a new InitCapabilityFlags, so values left by the
    // previous model fail too: reply kind 3 of ZW-G365 must return to 0 for ZW-R655Q.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Select(QString::fromUtf8(c.model));
        EXPECT_EQ(PrintTextPaperReplyKind, c.replyKind);
        EXPECT_EQ(SaveAckMode, c.saveAck);
        EXPECT_EQ(SetKeyAckMode, c.setKeyAck);
        EXPECT_EQ(PaperTypeListKind, c.paperTypeKind);
        EXPECT_EQ(SimplePairingMode, c.pairing);
        EXPECT_EQ(PrintTextStateA, c.stateA);
        EXPECT_EQ(UnlockBeforeSet, c.unlock);
        EXPECT_EQ(SaveZoneAfterSet, c.unlock);
        EXPECT_EQ(WifiStaHasSubMask, c.subMask);
        EXPECT_EQ(WifiStaHasGateway, c.gateway);
        EXPECT_EQ(WifiStaName26, c.staName26);
        EXPECT_EQ(WifiApName26, c.staName26);
        EXPECT_EQ(ParaSetWlg3LvFlag, c.wlg3Lv);
        EXPECT_EQ(WifiResetByDo, c.resetByDo);
        EXPECT_EQ(PrintTextPaperQuery, c.replyKind ? 2 : 0);
        EXPECT_EQ(PrintTextPaperQueryOn, c.replyKind ? 1 : 0);
    }
}

// The values set differ from the defaults, 20 against 31 and 3 against 99, so a re-initialisation
// during the selection would be noticed.
TEST_F(CapabilityFlagsTest, SelectionResetsTheCustomSwitchesOnly) {
    WifiStaNameLenCustom = 1;
    WifiStaNameLenValue = 20;
    WifiApNameLenCustom = 1;
    PrintTextPaperMode = 3;
    PrintTextStateB = true;
    Select(QStringLiteral("Q98"));
    EXPECT_EQ(WifiStaNameLenCustom, 0);
    EXPECT_EQ(WifiApNameLenCustom, 0);
    EXPECT_EQ(WifiStaNameLenValue, 20);
    EXPECT_EQ(PrintTextPaperMode, 3);
    EXPECT_TRUE(PrintTextStateB);
}

TEST_F(CapabilityFlagsTest, PermissionsAskedInOrderWithTenDigitNumbers) {
    Select(QStringLiteral("Q98"));
    EXPECT_EQ(asked, kAllNumbers);
    EXPECT_EQ(Perm_0102010001, 7);
    EXPECT_EQ(Perm_0103510004, 7);
}

TEST_F(CapabilityFlagsTest, ListedModelsForceValuesWithoutAsking) {
    struct Case {
        const char* model;
        const char* machineCodeModel;
        QStringList notAsked;
    };
    // TWRC90 as machine-code model forces 0103160002, which the printer model Q98 alone does not;
    // ZW-G365 is the row with nothing forced.
    const Case cases[] = {
        {"Q68BT", "", {"0142020002"}},
        {"ZW-R955", "", {"0142020002", "0103160002"}},
        {"Q98", "TWRC90", {"0103160002"}},
        {"ZW-G365", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Select(QString::fromUtf8(c.model), QString::fromUtf8(c.machineCodeModel));
        // Removal keeps the order of the rest: ZW-R955 leaves 18 of the 20 numbers.
        QStringList expected = kAllNumbers;
        for (const QString& number : c.notAsked)
            expected.removeAll(number);
        EXPECT_EQ(asked, expected);
        EXPECT_EQ(Perm_0142020002, c.notAsked.contains("0142020002") ? 1 : 7);
        EXPECT_EQ(Perm_0103160002, c.notAsked.contains("0103160002") ? 1 : 7);
        EXPECT_EQ(Perm_0103250002, 7);
    }
}
