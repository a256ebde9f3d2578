#include "FormParaSet_WLG36.h"

#include "SettingsFiles.h"
#include "SharedBlockRows.h"

namespace {

const CodeItem kIrProtocols[] = {{"RAW IR", 0}, {"VeyeeIR", 1}, {"SW40 compatible", 2}, {"IRComm", 3}};

} // namespace

T_frmParaSet_WLG36::T_frmParaSet_WLG36()
    : ParaBlockDialog({"T_frmParaSet_WLG36",
                       BlockRoute::Esc,
                       {{"gpbBT", LangText("_BTSet")},
                        {"gpbLanguage", LangText("_LanguageSet")},
                        {"gpbOther", LangText("_Other")},
                        {"gpbCOM", LangText("FormParaSet_WLG36_gpbCOM"), 1},
                        {"gpbIR", LangText("FormParaSet_WLG36_gpbIR"), 1}},
                       LanguageLayout::KeepHeight}) {
    buildForm();
}

std::vector<BlockRow> T_frmParaSet_WLG36::layoutRows() const {
    // The device class name counts only while auto connect is on.
    BlockField deviceName = BlockText(39, 15, 15, 15, TextRule::Any);
    deviceName.readIf = ByteCondition{38, 0x55};
    std::vector<BlockRow> rows = {
        BtNameRow(BlockText(10, 10, 9, 9, TextRule::Name), "FormParaSet_WLG36_lblBTNameLen"),
        BtPinRow(BlockPin(20, 4, 4, 4), "FormParaSet_WLG36_lblBTPWDLen"),
        // The two flags use 0x55 and 0xAA in opposite senses.
        {.group = "gpbBT",
         .caption = LangText("FormParaSet_WLG36_chkAutoConnect"),
         .control = "chkAutoConnect",
         .field = BlockFlag(38, 0x55, 0xAA, FlagRead::Equals)},
        {.group = "gpbBT",
         .label = "lblDeviceName",
         .caption = LangText("FormParaSet_WLG36_lblDeviceName"),
         .control = "txtDeviceName",
         .field = deviceName,
         .hint = "lblDeviceNameLen",
         .hintText = LangText("FormParaSet_WLG36_lblDeviceNameLen")},
        {.group = "gpbBT",
         .caption = LangText("FormParaSet_WLG36_chkAlwaysVisible"),
         .control = "chkAlwaysVisible",
         .field = BlockFlag(55, 0xAA, 0x55, FlagRead::Equals)},
        IntlCharSetRow("FormParaSet_WLG36_lblInternationalCharacter", 56),
        CodePageComboRow("FormParaSet_WLG36_lblCodepage", 37, "ZORV_WLG"),
        SecondsRow("lblStandBy", "FormParaSet_WLG36_lblStandBy", "txtStandBy", 26, "lblStandByTip"),
        SecondsRow("lblPowerDown", "FormParaSet_WLG36_lblPowerDown", "txtPowerDown", 28, "lblPowerDownTip"),
        CodeRow("gpbOther", "lblDensity", "FormParaSet_WLG36_lblDensity", "cmbDensity", 34, kDensityLevels),
        {.group = "gpbOther",
         .label = "lblEnglishFontMode",
         .caption = LangText("FormParaSet_WLG36_lblEnglishFontMode"),
         .control = "cmbEnglishFontMode",
         .field = BlockChoice(FontCodes(57, kEnglishFonts, -1)),
         .items = FontItemTexts(kEnglishFonts)},
        CodeRow("gpbIR", "lblProtocol", "FormParaSet_WLG36_lblProtocol", "cmbProtocol", 6, kIrProtocols),
        CodeRow("gpbIR", "lblIRBaudrate", "FormParaSet_WLG36_lblIRBaudRate", "cmbIRBaudrate", 7,
                kBaudCodesWith4800),
    };
    const std::vector<BlockRow> serial = SerialLineRows(
        {"FormParaSet_WLG36_lblBaudRate", "FormParaSet_WLG36_lblFlowControl", "FormParaSet_WLG36_lblDataBits",
         "FormParaSet_WLG36_lblParity", "FormParaSet_WLG36_lblStopBits"},
        {4, 5, 58, 59, 60}, kBaudCodesWith4800);
    rows.insert(rows.end(), serial.begin(), serial.end());
    return rows;
}
