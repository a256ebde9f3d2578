// Which dialog each main-window button opens for a model and its lists.
#include "DialogChoice.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// Each [ParameterSet] key's list names one model: the key's own test model.
ModelListLookup ListsOf(const QMap<QString, QString>& lists) {
    // The map is captured by value, so the lookup may outlive a temporary passed in. A key without
    // a list answers an empty string.
    return [lists](const QString& key) { return lists.value(key); };
}

// A model's number is the value its list leads to: M7 stands in the WLG3LV list and expects 7.
// There is no M13, because value 13 is reached by the model W95, which stands in none of these
// lists.
const QMap<QString, QString> kParaLists = {
    {"K355_ParameterSetting", ",M1,BOTH,"}, {"K655_ParameterSetting", ",M2,"},
    {"WXL3_ParameterSetting", ",M3,"},      {"WLJ3_ParameterSetting", ",M4,"},
    {"WLG36_ParameterSetting", ",M5,"},     {"WLG3BT4_ParameterSetting", ",M6,"},
    {"WLG3LV_ParameterSetting", ",M7,"},    {"WLG1_ParameterSetting", ",M8,"},
    {"WG155_ParameterSetting", ",M9,"},     {"G655_ParameterSetting", ",M10,"},
    {"R655_ParameterSetting", ",M11,"},     {"R655S_ParameterSetting", ",M12,"},
    {"G655PRO_ParameterSetting", ",M14,"},
};

// Values 16 and 17 come from the special rules, and 15 is the answer when nothing matches. The
// model "1" shows the order among the lists: "1," occurs in ",M1,BOTH," and also in ",M11,", and
// the earlier rule gives 1. The empty model expects 15 although a bare comma occurs in every list,
// so an empty name must not count as listed.
TEST(ParaSetChoice, FirstMatchingRuleWins) {
    struct Case {
        QString model;
        int value;
        const char* dialog;
    } cases[] = {
        {"ZW-R655S", 16, "TfrmParaSet_M_IK__Special_ZW_R655S"},
        {"ZW-R655Q", 17, "TfrmParaSet_M_IK__Special_ZW_R655Q"},
        {"M1", 1, "T_frmParaSet_K355"},
        {"M2", 2, "T_frmParaSet_K655"},
        {"M3", 3, "T_frmParaSet_WXL3"},
        {"M4", 4, "T_frmParaSet_WLJ3"},
        {"M5", 5, "T_frmParaSet_WLG36"},
        {"M6", 6, "T_frmParaSet_WLG3BT4"},
        {"M7", 7, "T_frmParaSet_WLG3LV"},
        {"M8", 8, "T_frmParaSet_WLG1"},
        {"M9", 9, "T_frmParaSet_WG155"},
        {"M10", 10, "T_frmParaSet_G655"},
        {"M11", 11, "T_frmParaSet_R655"},
        {"M12", 12, "T_frmParaSet_R655S"},
        {"W95", 13, "TfrmParaSet_R955_2"},
        {"M14", 14, "TfrmParaSet_G655PRO"},
        {"NOWHERE", 15, "T_frmParaSet_WLG36"},
        {"", 15, "T_frmParaSet_WLG36"},
        // "followed by a comma": a name that ends another list entry matches too.
        {"1", 1, "T_frmParaSet_K355"},
    };
    for (const Case& c : cases) {
        // Printer model and feature model are the same here, so these rows cannot show which of
        // the two a rule asks; the next test separates them.
        const DialogChoice choice = ChooseParaSetDialog({c.model, c.model, ListsOf(kParaLists)});
        EXPECT_EQ(choice.value, c.value) << c.model.toStdString();
        EXPECT_EQ(choice.dialogClass, c.dialog) << c.model.toStdString();
        EXPECT_TRUE(choice.toTop);
    }
}

// Works on a copy of the lists in which ZW-R655S is also a K355 model, so that two rules compete.
// With the feature model "OTHER" rule 16 drops out and the printer model's list decides.
TEST(ParaSetChoice, SpecialRulesTestTheFeatureModelFramed) {
    auto lists = kParaLists;
    lists["K355_ParameterSetting"] = ",ZW-R655S,";
    // Listed for 16 and for 1: 16 wins.
    EXPECT_EQ(ChooseParaSetDialog({"ZW-R655S", "ZW-R655S", ListsOf(lists)}).value, 16);
    // Rule 16 asks the feature model, not the printer model.
    EXPECT_EQ(ChooseParaSetDialog({"ZW-R655S", "OTHER", ListsOf(lists)}).value, 1);
    // M1 is listed for 1, yet the feature model alone is enough for 17: the special rules come
    // before the lists even when the two names differ.
    EXPECT_EQ(ChooseParaSetDialog({"M1", "ZW-R655Q", ListsOf(kParaLists)}).value, 17);
}

// The two special rules differ: 16 reports kind 1 and 17 reports kind 0. A list match also reports
// 1, and the fallback reports 2 with no list text.
TEST(ParaSetChoice, DeveloperMessageOfEachRule) {
    const DialogChoice special = ChooseParaSetDialog({"ZW-R655S", "ZW-R655S", ListsOf(kParaLists)});
    EXPECT_EQ(special.debugKind, 1);
    EXPECT_EQ(ChooseParaSetDialog({"ZW-R655Q", "ZW-R655Q", ListsOf(kParaLists)}).debugKind, 0);
    const DialogChoice listed = ChooseParaSetDialog({"M7", "M7", ListsOf(kParaLists)});
    EXPECT_EQ(listed.debugKind, 1);
    // The message carries the matching list as it was read, commas included, not the model's name.
    EXPECT_EQ(listed.debugList, ",M7,");
    const DialogChoice fallback = ChooseParaSetDialog({"X", "X", ListsOf(kParaLists)});
    EXPECT_EQ(fallback.debugKind, 2);
    EXPECT_TRUE(fallback.debugList.isEmpty());
}

// The rows are built so that rules overlap. RESET has the Type1 feature and perm 1, either of
// which gives 2 for model M, so its result 1 proves that the reset list is asked first. The K655
// feature gives 5 with perm 2 but 3 with perm 0, and perm 3 without a feature falls through to 4.
TEST(WifiChoice, FirstMatchingRuleWins) {
    const QMap<QString, QString> lists = {{"G655PRO_WifiReset", ",RESET,"}};
    struct Case {
        QString model;
        QString supportedFeature; // the one feature the model has
        int perm;
        int value;
        const char* dialog;
        bool toTop;
    } cases[] = {
        {"RESET", "FTNNo_WifiSet_0_Type1", 1, 1, "TfrmWifiSetting_Mobile_3", true},
        {"M", "FTNNo_WifiSet_0_Type1", 0, 2, "TfrmWifiSetting_Mobile_2", true},
        {"SG8L", "", 0, 2, "TfrmWifiSetting_Mobile_2", true},
        {"M", "", 1, 2, "TfrmWifiSetting_Mobile_2", true},
        {"M", "FTNNo_WifiSet_0_Type2_ZW_K655", 2, 5, "TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365",
         false},
        {"M", "FTNNo_WifiSet_0_Type2_ZW_K655", 0, 3, "TfrmWifiSetting_Mobile_ZW_K655", false},
        {"M", "", 0, 4, "T_frmWifiSetting_Mobile", true},
        {"M", "", 3, 4, "T_frmWifiSetting_Mobile", true},
        // Framed test: a name that only ends a list entry does not match.
        {"G8L", "", 0, 4, "T_frmWifiSetting_Mobile", true},
    };
    for (const Case& c : cases) {
        // The list is filled for every key, also when the answer is false, so a choice that looked
        // at the list instead of the return value would fail here.
        const FeatureTest feature = [&c](const QString& key, QString& list) {
            list = ",FEATURE,";
            return key == c.supportedFeature;
        };
        const DialogChoice choice = ChooseWifiDialog({c.model, ListsOf(lists), feature, c.perm});
        EXPECT_EQ(choice.value, c.value) << c.model.toStdString() << " " << c.perm;
        EXPECT_EQ(choice.dialogClass, c.dialog) << c.model.toStdString();
        EXPECT_EQ(choice.toTop, c.toTop) << c.model.toStdString();
    }
}

// The model picks the rule, and the rule decides which number counts. K6PLUS with command set 0
// and protocol 1 gets T_frmPrintText, although protocol 1 would open the mobile dialog under
// ByProtocol; OTHER with command set 2 and protocol 0 is the reverse check. Command set 6 fits no
// dialog of its rule and gives an empty name.
TEST(TestTextChoice, RuleByModelThenDialogByCommandSet) {
    struct Case {
        QString model;
        int commandSet;
        int protocol;
        TestTextRule rule;
        QString dialog;
    } cases[] = {
        {"K6PLUS", 2, 0, TestTextRule::CommandSetTwo, "T_frmPrintTextMobile"},
        {"K6PLUS", 0, 1, TestTextRule::CommandSetTwo, "T_frmPrintText"},
        {"TWRK60", 4, 0, TestTextRule::CommandSetFourFiveSeven, "T_frmPrintTextMobile"},
        {"TWRK60", 5, 0, TestTextRule::CommandSetFourFiveSeven, "T_frmPrintText"},
        {"ZW-R655ES", 7, 0, TestTextRule::CommandSetFourFiveSeven, "TfrmPrinterText_ESC"},
        {"ZW-R655ES", 6, 1, TestTextRule::CommandSetFourFiveSeven, ""},
        {"OTHER", 0, 1, TestTextRule::ByProtocol, "T_frmPrintTextMobile"},
        {"OTHER", 2, 0, TestTextRule::ByProtocol, "T_frmPrintText"},
        {"", 0, 3, TestTextRule::ByProtocol, "T_frmPrintText"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TestTextRuleFor(c.model), c.rule) << c.model.toStdString();
        // Takes the rule from the table, not from TestTextRuleFor, so a wrong rule does not also
        // upset the dialog check.
        EXPECT_EQ(ChooseTestTextDialog(c.rule, c.commandSet, c.protocol), c.dialog) << c.model.toStdString();
    }
}

TEST(DownloadAndRfidChoice, ListsChooseTheDialog) {
    const ModelListLookup lists = ListsOf({{"DownloadFont_R655S", ",FONTMODEL,"}});
    // The choices are made while the table is being built, so the lists must exist before it. Q8
    // gets the R655S font dialog without being listed, and ZW-G36 gets the plain RFID dialog
    // although ZW-G365 begins with the same text.
    struct Case {
        DialogChoice choice;
        const char* dialog;
        bool toTop;
    } cases[] = {
        {ChooseFontDialog("FONTMODEL", lists), "T_frmDownloadFont_R655S", true},
        {ChooseFontDialog("Q8", lists), "T_frmDownloadFont_R655S", true},
        {ChooseFontDialog("ZW-R655", lists), "T_frmDownloadFont", true},
        {ChooseImageDialog("KOBRE"), "TForm10", true},
        {ChooseImageDialog("TWRC90"), "TForm29", true},
        {ChooseImageDialog("ZW-R655"), "T_frmDownloadImages", true},
        {ChooseRfidDialog("ZW-G365"), "TfrmRfidSet_M_SK__Special_ZW_G365", false},
        {ChooseRfidDialog("ZW-G36"), "TfrmRfidSet", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.choice.dialogClass, c.dialog);
        EXPECT_EQ(c.choice.toTop, c.toTop) << c.dialog;
    }
}

} // namespace
