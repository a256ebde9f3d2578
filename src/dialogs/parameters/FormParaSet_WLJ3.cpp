/*
 * Describes one printer family's parameter block as a table of rows. The constructor gives
 * ParaBlockDialog the dialog's name, route, two group boxes and language layout and then builds
 * the form; layoutRows() ties each control to its position in the block. Nothing is read or sent
 * here, so a change to the block's layout is made in the table alone.
 */
#include "FormParaSet_WLJ3.h"

#include "SettingsFiles.h"
#include "SharedBlockRows.h"

namespace {

// 65535 is the largest number two bytes hold, and the two times that show this hint sit two
// positions apart, at 26 and 28.
const QString kTimeHint = QStringLiteral("(S:0-65535)");

} // namespace

T_frmParaSet_WLJ3::T_frmParaSet_WLJ3()
    : ParaBlockDialog({"T_frmParaSet_WLJ3",
                       BlockRoute::Esc,
                       {{"gpbBT", LangText("_BTSet")}, {"gpbOther", LangText("_Other")}},
                       LanguageLayout::None}) {
    // Virtual calls made while the base constructor runs would not reach this class's
    // layoutRows(), so the form is built from here.
    buildForm();
}

std::vector<BlockRow> T_frmParaSet_WLJ3::layoutRows() const {
    // The host name counts only while auto connect is on; otherwise it is
    // kept as the printer holds it.
    BlockField hostName = BlockText(39, 15, 15, 15, TextRule::Any);
    // Position 79 and the value 0xFF are also those of the chkAutoConnect row below, so the two
    // must change together.
    hostName.readIf = ByteCondition{79, 0xFF};
    return {
        BtNameRow(BlockText(10, 10, 10, 9, TextRule::Name), "FormParaSet_WLJ3_lblBTNameLen"),
        BtPinRow(BlockPin(20, 4, 4, 4), "FormParaSet_WLJ3_lblBTPWDLen"),
        {.group = "gpbBT",
         .caption = LangText("FormParaSet_WLJ3_chkSimplePairing"),
         .control = "chkSimplePairing",
         .field = BlockFlag(105, 0xFF, 0x00, FlagRead::Equals)},
        {.group = "gpbBT",
         .caption = LangText("FormParaSet_WLJ3_chkAutoConnect"),
         .control = "chkAutoConnect",
         .field = BlockFlag(79, 0xFF, 0x00, FlagRead::Equals)},
        {.group = "gpbBT",
         .label = "lblHostName",
         .caption = LangText("FormParaSet_WLJ3_lblHostName"),
         .control = "txtHostName",
         .field = hostName,
         .hint = "lblHostNameLen",
         .hintText = LangText("FormParaSet_WLJ3_lblHostNameLen")},
        CodeRow("gpbOther", "lblBaudrate", "FormParaSet_WLJ3_lblBaudRate", "cmbBaudrate", 4, kBaudCodes),
        SecondsRow("lblStandBy", "FormParaSet_WLJ3_lblStandBy", "txtStandBy", 26, "lblStandByTip", kTimeHint),
        SecondsRow("lblPowerDown", "FormParaSet_WLJ3_lblPowerDown", "txtPowerDown", 28, "lblPowerDownTip",
                   kTimeHint),
    };
}
