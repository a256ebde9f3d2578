/*
 * Maps model names, list contents and permission values to the dialog class a button opens. Each
 * chooser tests its rules from top to bottom and returns at the first hit, so the order of the
 * tests is part of the result. Lists come from fixed constants or from the lookup callbacks in the
 * inputs; nothing is stored between calls. The DialogChoice also carries the list that matched,
 * where a developer message is wanted.
 */
#include "DialogChoice.h"

#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "ModelNames.h"

#include <array>

namespace {

// The parameter dialogs chosen by the model followed by a comma in a list:
// a [ParameterSet] key, or a fixed list when key is empty.
struct ParaSetRule {
    int value;
    // Null switches the rule to fixedList, which must then be set because it is dereferenced
    // without a test.
    const char* key;
    const QLatin1String* fixedList;
    const char* dialog;
};

// Row order is precedence: a model found in the lists of both row 1 and row 14 gets value 1. Row
// 13 is the one that uses a fixed list.
constexpr std::array<ParaSetRule, 14> kParaSetRules{{
    {1, "K355_ParameterSetting", nullptr, "T_frmParaSet_K355"},
    {2, "K655_ParameterSetting", nullptr, "T_frmParaSet_K655"},
    {3, "WXL3_ParameterSetting", nullptr, "T_frmParaSet_WXL3"},
    {4, "WLJ3_ParameterSetting", nullptr, "T_frmParaSet_WLJ3"},
    {5, "WLG36_ParameterSetting", nullptr, "T_frmParaSet_WLG36"},
    {6, "WLG3BT4_ParameterSetting", nullptr, "T_frmParaSet_WLG3BT4"},
    {7, "WLG3LV_ParameterSetting", nullptr, "T_frmParaSet_WLG3LV"},
    {8, "WLG1_ParameterSetting", nullptr, "T_frmParaSet_WLG1"},
    {9, "WG155_ParameterSetting", nullptr, "T_frmParaSet_WG155"},
    {10, "G655_ParameterSetting", nullptr, "T_frmParaSet_G655"},
    {11, "R655_ParameterSetting", nullptr, "T_frmParaSet_R655"},
    {12, "R655S_ParameterSetting", nullptr, "T_frmParaSet_R655S"},
    {13, nullptr, &FtnListParaSetR955, "TfrmParaSet_R955_2"},
    {14, "G655PRO_ParameterSetting", nullptr, "TfrmParaSet_G655PRO"},
}};

// Calling an empty std::function throws, so a missing lookup is answered with an empty list, in
// which no model is found.
QString ListOf(const ModelListLookup& lists, const char* key) {
    return lists ? lists(QString::fromLatin1(key)) : QString();
}

} // namespace

DialogChoice ChooseParaSetDialog(const ParaSetInputs& in) {
    if (IsInCommaList(in.featureModel, FtnListParaSetR655S))
        return {16, "TfrmParaSet_M_IK__Special_ZW_R655S", true, FtnListMainParaDebug, 1};
    // Two empty strings compare equal, so without the isEmpty() test a blank feature model could
    // match a blank product name.
    if (!in.featureModel.isEmpty() && in.featureModel == PrtName_ZW_R655Q())
        return {17, "TfrmParaSet_M_IK__Special_ZW_R655Q", true, {}, 0};
    for (const ParaSetRule& rule : kParaSetRules) {
        // Lists are fetched one row at a time, so the lookup is not called for rows after the
        // match.
        const QString list = rule.key ? ListOf(in.lists, rule.key) : QString(*rule.fixedList);
        // Looser than the framed test, because the start of the name is not checked: "B2" is also
        // found in "AB2,".
        if (IsModelFollowedByComma(in.model, list))
            return {rule.value, rule.dialog, true, list, 1};
    }
    // Same dialog class as rule 5; only the value, 15 against 5, tells the default from a listed
    // model.
    return {15, "T_frmParaSet_WLG36", true, {}, 2};
}

bool IsParaSetSpecialRule(int value) {
    return value == 16 || value == 17;
}

DialogChoice ChooseWifiDialog(const WifiInputs& in) {
    const QString resetList = ListOf(in.lists, "G655PRO_WifiReset");
    if (IsInCommaList(in.model, resetList))
        return {1, "TfrmWifiSetting_Mobile_3", true, resetList, 1};
    // Shared by the feature tests below: each supported() call may fill it, and the return after a
    // hit passes on what that call left. Without a featureSupported callback these rules simply do
    // not hold.
    QString featureList;
    const auto supported = [&](const char* key) {
        return in.featureSupported && in.featureSupported(QString::fromLatin1(key), featureList);
    };
    if (supported("FTNNo_WifiSet_0_Type1"))
        return {2, "TfrmWifiSetting_Mobile_2", true, featureList, 1};
    if (IsInCommaList(in.model, FtnListWifiType2))
        return {2, "TfrmWifiSetting_Mobile_2", true, FtnListWifiType2, 1};
    if (in.permWifiKind == 1)
        return {2, "TfrmWifiSetting_Mobile_2", true, {}, 2};
    // Tested before the K655 feature, so a model in that feature's list with permWifiKind 2 gets 5
    // and not 3.
    if (in.permWifiKind == 2)
        return {5, "TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365", false, {}, 2};
    if (supported("FTNNo_WifiSet_0_Type2_ZW_K655"))
        return {3, "TfrmWifiSetting_Mobile_ZW_K655", false, featureList, 1};
    return {4, "T_frmWifiSetting_Mobile", true, {}, 2};
}

TestTextRule TestTextRuleFor(const QString& model) {
    if (IsInCommaList(model, FtnListTestTextSetTwo))
        return TestTextRule::CommandSetTwo;
    if (IsInCommaList(model, FtnListTestTextSetFourFiveSeven))
        return TestTextRule::CommandSetFourFiveSeven;
    return TestTextRule::ByProtocol;
}

QString ChooseTestTextDialog(TestTextRule rule, int commandSet, int printerProtocol) {
    switch (rule) {
    case TestTextRule::CommandSetTwo:
        // An unread command set arrives as 0 and so gets T_frmPrintText.
        return commandSet == 2 ? "T_frmPrintTextMobile" : "T_frmPrintText";
    case TestTextRule::CommandSetFourFiveSeven:
        switch (commandSet) {
        case 4:
            return "T_frmPrintTextMobile";
        case 5:
            return "T_frmPrintText";
        case 7:
            return "TfrmPrinterText_ESC";
        default:
            // Any other answer, such as 0 for unread, opens no dialog; the printer protocol is not
            // used as a fallback here.
            return {};
        }
    case TestTextRule::ByProtocol:
        break;
    }
    // Reached by ByProtocol alone among the named rules, since the other two return inside the
    // switch; commandSet plays no part.
    return printerProtocol == 1 ? "T_frmPrintTextMobile" : "T_frmPrintText";
}

DialogChoice ChooseFontDialog(const QString& model, const ModelListLookup& lists) {
    // Either list is enough: the configured one is asked first, then the fixed one.
    if (IsModelFollowedByComma(model, ListOf(lists, "DownloadFont_R655S")) ||
        IsModelFollowedByComma(model, FtnListFontR655SFixed))
        return {0, "T_frmDownloadFont_R655S", true, {}, 0};
    return {0, "T_frmDownloadFont", true, {}, 0};
}

DialogChoice ChooseImageDialog(const QString& model) {
    // A model present in both image lists gets TForm10, because this test comes first.
    if (IsModelFollowedByComma(model, FtnListImageForm10))
        return {0, "TForm10", true, {}, 0};
    if (IsModelFollowedByComma(model, FtnListImageForm29))
        return {0, "TForm29", true, {}, 0};
    return {0, "T_frmDownloadImages", true, {}, 0};
}

DialogChoice ChooseRfidDialog(const QString& featureModel) {
    // Decided by the feature model, unlike the font and image choices. Both RFID results leave
    // toTop false.
    if (IsInCommaList(featureModel, FtnListRfidSetG365))
        return {0, "TfrmRfidSet_M_SK__Special_ZW_G365", false, {}, 0};
    return {0, "TfrmRfidSet", false, {}, 0};
}
