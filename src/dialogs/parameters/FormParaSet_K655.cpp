/*
 * Describes the parameter block that the K355 and K655 dialogs share and turns it into form rows.
 * A derived class passes its texts and code-page family as a Variant; prepareShow picks the byte
 * offset and paper order for the current model, and layoutRows builds the rows from both. Rows
 * built before prepareShow carry the defaults.
 */
#include "FormParaSet_K655.h"

#include "BlockCodecs.h"
#include "CodePageTables.h"
#include "SettingsFiles.h"
#include "SharedBlockRows.h"

namespace {

// The third language byte moved for the models of K655_Sercal.
constexpr int kLanguageByteC = 219;
constexpr int kLanguageByteCSercal = 227;

// Byte 78 is the index in one of two paper-type orders: the same type has
// different codes in the two.
const std::initializer_list<const char*> kPaperOrderSercal = {
    "_PaperType_Receipt",      "_PaperType_BlackMark_LB", "_PaperType_BlackMark_LF",
    "_PaperType_BlackMark_RB", "_PaperType_BlackMark_RF", "_PaperType_Label"};
// Code 1 is label paper here but a black mark in the order above, where label paper is 5. The
// middle mark exists only here, so this order has seven codes and the other six.
const std::initializer_list<const char*> kPaperOrder = {"_PaperType_Receipt",       "_PaperType_Label",
                                                        "_PaperType_BlackMark_RB",  "_PaperType_BlackMark_LB",
                                                        "_PaperType_BlackMark_Mid", "_PaperType_BlackMark_LF",
                                                        "_PaperType_BlackMark_RF"};
// The density row states its count of 4 by hand, so a text added here needs a change there too.
const std::initializer_list<const char*> kDensities = {"_Density1", "_Density2", "_Density3", "_Density4"};

} // namespace

// The base class is built before variant_, so the class name must come from the parameter. Variant
// is copied as bare pointers: the strings passed in must outlive the dialog, as literals do.
KParaBlockDialog::KParaBlockDialog(const Variant& variant)
    : ParaBlockDialog({variant.className,
                       BlockRoute::EscVariable,
                       {{"gpbBT", LangText("_BTSet")},
                        {"gpbOther", LangText("_Other")},
                        {"gpbLanguage", LangText("_LanguageSet")}},
                       LanguageLayout::Shrink}),
      variant_(variant), languageOffsetC_(kLanguageByteC) {}

// The two lists are looked up independently, so a model may be in both, one or neither. Both
// members are set anew on a call, so nothing remains from an earlier model.
void KParaBlockDialog::prepareShow() {
    languageOffsetC_ = ModelInParameterList("K655_Sercal") ? kLanguageByteCSercal : kLanguageByteC;
    sercalPaperOrder_ = ModelInParameterList("K355_Sercal");
}

std::vector<BlockRow> KParaBlockDialog::layoutRows() const {
    // The number of codes for byte 78 is taken from this list, so codes and texts stay in step: 0
    // to 5 in the one order, 0 to 6 in the other.
    const QStringList paperTypes = LangTexts(sercalPaperOrder_ ? kPaperOrderSercal : kPaperOrder);
    const QStringList languages = {LangText("FormParaSet_K355_cmbLanguageMode1"),
                                   LangText(variant_.languageItem2Key),
                                   LangText("FormParaSet_K355_cmbLanguageMode3")};
    // A hidden language mode keeps its row and only has shown set to false. Its three bytes are
    // 81, 133 and 219, or 227 for the listed models.
    return {
        BtNameRow(BlockText(10, 16, 16, 10, TextRule::Name), "FormParaSet_K355_lblBTNameLen"),
        BtPinRow(BlockPin(28, 4, 4, 4), "FormParaSet_K355_lblBTPWDLen"),
        {.group = "gpbBT",
         .caption = LangText("FormParaSet_K355_chkSimplePairing"),
         .control = "chkSimplePairing",
         .field = BlockFlag(88, 1, 0, FlagRead::NonZero)},
        {.group = "gpbOther",
         .label = "lblDensity",
         .caption = LangText("FormParaSet_K355_lblDensity"),
         .control = "cmbDensity",
         .field = BlockChoice(IndexCodes(42, 4)),
         .items = LangTexts(kDensities)},
        {.group = "gpbOther",
         .label = "lblPaperType",
         .caption = LangText("FormParaSet_K355_lblPaperType"),
         .control = "cmbPaperType",
         .field = BlockChoice(IndexCodes(78, static_cast<int>(paperTypes.size()))),
         .items = paperTypes},
        {.group = "gpbOther",
         .label = "lblStandBy",
         .caption = LangText("FormParaSet_K355_lblStandBy"),
         .control = "txtStandBy",
         .field = BlockNumber(34, 2, 10, 9999),
         .hint = "Label19",
         .hintText = LangText("FormParaSet_K355_lblSleep")},
        {.group = "gpbOther",
         .label = "lblPowerDown",
         .caption = LangText("FormParaSet_K355_lblPowerDown"),
         .control = "txtPowerDown",
         .field = BlockNumber(36, 2, 0, 9999),
         .hint = "Label20",
         .hintText = LangText("FormParaSet_K355_lblPowerOff")},
        {.group = "gpbLanguage",
         .label = "lblLanguageMode",
         .caption = LangText("FormParaSet_K355_lblLanguageMode"),
         .control = "cmbLanguageMode",
         .field = BlockChoice(LanguageModeCodes(81, 133, languageOffsetC_)),
         .items = languages,
         .shown = !hidesLanguageMode()},
        CodePageComboRow("FormParaSet_K355_lblCodepage", 45, variant_.codePageFamily),
    };
}

// buildForm is called here and not in the base constructor, where virtual calls would not yet
// reach a derived class's overrides.
T_frmParaSet_K655::T_frmParaSet_K655() : KParaBlockDialog({"T_frmParaSet_K655", "Lang_Word_Jtzw", "ZORV"}) {
    buildForm();
}
