/*
 * Lays out a parameter-block dialog from a table: the constructor picks the groups and the
 * language layout that ParaBlockDialog works with and builds the form, and layoutRows() gives each
 * control its position in the block and its kind of field. The class holds no state of its own and
 * does no printer traffic in this code.
 */
#include "FormParaSet_WXL3.h"

#include "SettingsFiles.h"
#include "SharedBlockRows.h"

namespace {

// The bound is what an unsigned 16-bit number can hold; the two times that show it are at 34 and
// 36.
const QString kTimeHint = QStringLiteral("(S:0-65535)");

} // namespace

T_frmParaSet_WXL3::T_frmParaSet_WXL3()
    : ParaBlockDialog(
          {"T_frmParaSet_WXL3", BlockRoute::Esc, BtLanguageOtherGroups(), LanguageLayout::Shrink}) {
    // The form is built once the base is complete, because only then do virtual calls reach the
    // layoutRows() below.
    buildForm();
}

std::vector<BlockRow> T_frmParaSet_WXL3::layoutRows() const {
    // The device class is four hexadecimal digits in four bytes.
    BlockField deviceClass = BlockText(88, 4, 4, 4, TextRule::Hex);
    // The minimum equals the field's length, so the digits fill all four bytes.
    deviceClass.minChars = 4;
    // Each row carries its own position, so the order here need not follow the block: the baud
    // rate at 4 comes after the code page at 45. The paper type has two codes and two captions,
    // and these must stay equal in number and order.
    return {
        BtNameRow(BlockText(10, 18, 16, 16, TextRule::Name), "FormParaSet_WXL3_lblBTNameLen"),
        BtPinRow(BlockPin(28, 4, 4, 4), "FormParaSet_WXL3_lblBTPWDLen"),
        {.group = "gpbBT",
         .label = "lblDeviceName",
         .caption = LangText("FormParaSet_WXL3_lblDeviceName"),
         .control = "txtDeviceName",
         .field = deviceClass,
         .hint = "lblDeviceNameLen",
         .hintText = LangText("FormParaSet_WXL3_lblDeviceNameLen")},
        {.group = "gpbBT",
         .caption = LangText("FormParaSet_WXL3_chkAlwaysVisible"),
         .control = "chkAlwaysVisible",
         .field = BlockFlag(63, 0xAA, 0x55, FlagRead::Equals)},
        CodePageComboRow("FormParaSet_WXL3_lblCodepage", 45, ""),
        CodeRow("gpbOther", "lblBaudrate", "FormParaSet_WXL3_lblBaudRate", "cmbBaudrate", 4, kBaudCodes),
        SecondsRow("lblStandBy", "FormParaSet_WXL3_lblStandBy", "txtStandBy", 34, "lblStandByTip", kTimeHint),
        SecondsRow("lblPowerDown", "FormParaSet_WXL3_lblPowerDown", "txtPowerDown", 36, "lblPowerDownTip",
                   kTimeHint),
        CodeRow("gpbOther", "lblDensity", "FormParaSet_WXL3_lblDensity", "cmbDensity", 42, kDensityLevels),
        {.group = "gpbOther",
         .label = "lblPaperType",
         .caption = LangText("FormParaSet_WXL3_lblPaperType"),
         .control = "cmbPaperType",
         .field = BlockChoice(IndexCodes(66, 2)),
         .items = LangTexts({"_PaperType_Label", "_PaperType_Receipt"})},
    };
}
