#include "FormParaSet_WLG3LV.h"

#include "CapabilityFlags.h"
#include "DeveloperMode.h"
#include "FormHelpers.h"
#include "SettingsFiles.h"
#include "SharedBlockRows.h"

Wlg3ParaBlockDialog::Wlg3ParaBlockDialog(const Variant& variant)
    : ParaBlockDialog({variant.className,
                       BlockRoute::Esc,
                       {{"gpbBT", LangText("_BTSet")},
                        {"gpbCOM", LangText("FormParaSet_WLG3BT4_gpbCOM")},
                        {"gpbLanguage", LangText("_LanguageSet")},
                        {"gpbOther", LangText("_Other")}},
                       LanguageLayout::Shrink}),
      variant_(variant) {}

std::vector<BlockRow> Wlg3ParaBlockDialog::layoutRows() const {
    std::vector<BlockRow> rows = {
        BtNameRow(BlockText(10, 18, 16, 16, TextRule::Name), "FormParaSet_WLG3BT4_lblBTNameLen"),
        BtPinRow(BlockPin(28, 6, 4, 4), "FormParaSet_WLG3BT4_lblBTPWDLen"),
        {.group = "gpbBT",
         .caption = LangText("FormParaSet_WLG3BT4_chkSimplePairing"),
         .control = "chkSimplePairing",
         .field = BlockFlag(variant_.pairingOffset, 1, 0, FlagRead::Equals)},
        CodePageComboRow("FormParaSet_WLG3BT4_lblCodepage", 45, "ZORV_WLG"),
        SecondsRow("lblStandBy", "FormParaSet_WLG3BT4_lblStandBy", "txtStandBy", 34, "lblStandByTip"),
        SecondsRow("lblPowerDown", "FormParaSet_WLG3BT4_lblPowerDown", "txtPowerDown", 36, "lblPowerDownTip"),
        CodeRow("gpbOther", "lblDensity", "FormParaSet_WLG3BT4_lblDensity", "cmbDensity", 42, kDensityLevels),
        {.group = "gpbOther",
         .label = "lblEnglishFontMode",
         .caption = LangText("FormParaSet_WLG3BT4_lblEnglishFontMode"),
         .control = "cmbEnglishFontMode",
         .field = BlockChoice(FontCodes(65, fonts(), variant_.fontHeightOffset)),
         .items = FontItemTexts(fonts())},
    };
    const std::vector<BlockRow> serial =
        SerialLineRows({"FormParaSet_WLG3BT4_lblBaudRate", "FormParaSet_WLG3BT4_lblFlowControl",
                        "FormParaSet_WLG3BT4_lblDataBits", "FormParaSet_WLG3BT4_lblParity",
                        "FormParaSet_WLG3BT4_lblStopBits"},
                       {4, 5, 66, 67, 68}, kBaudCodes);
    rows.insert(rows.end(), serial.begin(), serial.end());
    if (variant_.languageMode)
        rows.push_back({.group = "gpbLanguage",
                        .label = "Label1",
                        .caption = LangText("FormParaSet_WLG3BT4_lblLanguageMode"),
                        .control = "ComboBox1",
                        .field = BlockChoice(IndexCodes(9, 2)),
                        .items = {LangText("FormParaSet_WLG3BT4_cmbLanguageMode1"),
                                  LangText("FormParaSet_WLG3BT4_cmbLanguageMode2")}});
    return rows;
}

T_frmParaSet_WLG3LV::T_frmParaSet_WLG3LV() : Wlg3ParaBlockDialog({"T_frmParaSet_WLG3LV", 83, -1, false}) {
    buildForm();
}

// Some of these printers send a block without a valid sum.
bool T_frmParaSet_WLG3LV::checkSum() const {
    return !ParaSetWlg3LvFlag;
}

void T_frmParaSet_WLG3LV::afterRead(const QString&) {
    if (IsDebugMode())
        ShowInfoBox(
            QStringLiteral("Test:之前 机型 PZ-WL305(WLGII-LV) 的代码会检验验证码,后来因固件不支持去掉校验"));
}
