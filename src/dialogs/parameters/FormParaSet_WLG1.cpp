#include "FormParaSet_WLG1.h"

#include "BlockCodecs.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "NumberField.h"
#include "SettingsFiles.h"
#include "SharedBlockRows.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

const CodeItem kDensities[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}};
const CodeItem kMenuLanguages[] = {{"English", 0}, {"Chinese", 1}};
const CodeItem kPaperTypes[] = {{"Fax", 0}, {"A4", 1}};

constexpr int kMaxPrintWidth = 108;

} // namespace

T_frmParaSet_WLG1::T_frmParaSet_WLG1()
    : ParaBlockDialog(
          {"T_frmParaSet_WLG1", BlockRoute::Esc, BtLanguageOtherGroups(), LanguageLayout::Shrink}) {
    buildForm();
}

std::vector<BlockRow> T_frmParaSet_WLG1::layoutRows() const {
    return {
        BtNameRow(BlockText(44, 16, 15, 15, TextRule::Name), "FormParaSet_WLG1_lblBTNameLen"),
        BtPinRow(BlockPin(66, 6, 4, 4), "FormParaSet_WLG1_lblBTPWDLen"),
        // Stored inverted: 0 when the PIN must be entered.
        {.group = "gpbBT",
         .caption = LangText("FormParaSet_WLG1_chkImportPassword"),
         .control = "chkImportPassword",
         .field = BlockFlag(75, 0, 1, FlagRead::Equals)},
        CodePageComboRow("FormParaSet_WLG1_lblCodepage", 38, ""),
        // One byte: the byte after it is not the standby time's.
        {.group = "gpbOther",
         .label = "lblStandBy",
         .caption = LangText("FormParaSet_WLG1_lblStandBy"),
         .control = "txtStandBy",
         .field = BlockNumber(4, 1, 1, 99),
         .hint = "lblStandByTip",
         .hintText = QStringLiteral("(1-99)Minutes")},
        {.group = "gpbOther",
         .label = "lblPowerDown",
         .caption = LangText("FormParaSet_WLG1_lblPowerDown"),
         .control = "txtPowerDown",
         .field = BlockNumber(6, 2, 10, 1000),
         .hint = "lblPowerDownTip",
         .hintText = QStringLiteral("(10-1000)Minutes")},
        CodeRow("gpbOther", "lblDensity", "FormParaSet_WLG1_lblDensity", "cmbDensity", 10, kDensities),
        CodeRow("gpbOther", "lblMenuLanguage", "FormParaSet_WLG1_lblMenuLanguage", "cmbMenuLanguage", 12,
                kMenuLanguages),
        CodeRow("gpbOther", "lblPaperType", "FormParaSet_WLG1_lblPaperType", "cmbPaperType", 14, kPaperTypes),
        {.group = "gpbOther",
         .label = "lblIP",
         .caption = LangText("FormParaSet_WLG1_lblIP"),
         .control = "txtIP",
         .field = BlockAddressDigits(77)},
        {.group = "gpbOther",
         .label = "lblZPrintWidth",
         .caption = LangText("FormPrintTextLabel_lblPaperWidth"),
         .control = "txtZPrintWidth",
         .field = UnmappedNumber(0, kMaxPrintWidth),
         .hint = "lblZPrintWidthTip",
         .hintText = QStringLiteral("mm"),
         .shown = IsModelFollowedByComma(gPrinterModel, FtnListWlg1PrintWidth)},
    };
}

void T_frmParaSet_WLG1::bindEdit(QLineEdit* edit, const BlockRow& row) {
    if (row.field.kind == FieldKind::Address)
        CheckIPNumber(edit);
    else
        ParaBlockDialog::bindEdit(edit, row);
}

void T_frmParaSet_WLG1::CheckIPNumber(QLineEdit* edit) {
    SetNumberField(edit, 0, 255);
    edit->setProperty("addressPart", true);
    edit->installEventFilter(this);
}

bool T_frmParaSet_WLG1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->property("addressPart").toBool() &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String(".")) {
        focusNextChild();
        return true;
    }
    return ParaBlockDialog::eventFilter(watched, event);
}

// What was written is what the printer now holds: the next Set compares with it.
void T_frmParaSet_WLG1::afterWrite(bool written) {
    if (written)
        SplitSetting();
    else
        ParaBlockDialog::afterWrite(written);
}
