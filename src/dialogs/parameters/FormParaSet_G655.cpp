/*
 * Supplies the base block dialog with what is particular to one printer family: the table of rows,
 * the PIN rule and the number of density levels. The model picks the PIN rule once, during
 * construction, and that rule then shapes the PIN row in layoutRows() as well as the length test
 * in checkPin(). The fifth density level is decided later, in prepareShow(), so the row table
 * depends on when it is asked for.
 */
#include "FormParaSet_G655.h"

#include "CodePageTables.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "SettingsFiles.h"
#include "SharedBlockRows.h"
#include "TextHelpers.h"
#include "ZorvVar.h"

#include <QLineEdit>

namespace {

// The pairs are applied in order, each to the result of the one before, so an inserted value that
// itself holds a later placeholder would be filled in too.
QString Replaced(QString text, std::initializer_list<std::pair<const char*, QString>> values) {
    for (const auto& [placeholder, value] : values)
        text = ReplaceFirst(text, QString::fromLatin1(placeholder), value);
    return text;
}

// The length of this list also sets how many codes the density row accepts, four or five, so a
// text added here adds a level.
QStringList DensityTexts(bool fifth) {
    QStringList texts = LangTexts({"_Density1", "_Density2", "_Density3", "_Density4"});
    if (fifth)
        texts << QStringLiteral("指定");
    return texts;
}

// The shaping modes as the printer numbers them, with their texts.
BlockRow ArabicRow() {
    // Codes and texts grow in step, so item i of the list stands for code i. Without the state
    // object both stay empty and the row has no items.
    std::vector<int> codes;
    QStringList texts;
    if (gZorvVar) {
        const OptionList& options = gZorvVar->ArabicModeOptions;
        // The count comes from Values, and Texts is read with the same index, so Texts must be at
        // least as long.
        for (std::size_t i = 0; i < options.Values.size(); ++i) {
            codes.push_back(options.Values[i].toInt());
            texts << options.Texts[i];
        }
    }
    return {.group = "gpbLanguage",
            .label = "lblArabicDeformation",
            .caption = gLang_All_00210117_11 + gLang_All_00010002_11,
            .control = "cbbArabicDeformation",
            .field = BlockChoice(ByteCodes(246, std::move(codes))),
            .items = texts};
}

} // namespace

// The first list that holds the model decides, so a model in both gets the first rule. That rule
// accepts 4 to 6 characters, reads 6 and sets no edit limit, which leaves a longer PIN to be
// stopped by checkPin(). A model in neither list needs exactly 4.
G655PinRule G655PinRuleFor(const QString& model) {
    if (IsInCommaList(model, FtnListBtPwdEdit))
        return {4, 6, 6, 0};
    if (IsInCommaList(model, FtnListBtPwd6))
        return {6, 6, 6, 6};
    return {4, 4, 4, 4};
}

T_frmParaSet_G655::T_frmParaSet_G655()
    : LabelParaBlockDialog(
          {"T_frmParaSet_G655", BlockRoute::Cpcl, BtLanguageOtherGroups(), LanguageLayout::Shrink}) {
    // The PIN rule must be set before any rows are laid out, since layoutRows() takes the hint,
    // the read width and the edit limit from it; until then all four numbers are 0.
    FormCreate();
    buildForm();
}

void T_frmParaSet_G655::FormCreate() {
    pinRule_ = G655PinRuleFor(gPrinterModel);
}

void T_frmParaSet_G655::prepareShow() {
    LabelParaBlockDialog::prepareShow();
    // The flag starts as false, so rows laid out before this point have four densities. The fifth
    // appears in a table built after it is set.
    fifthDensity_ = ModelInParameterList("IPS4");
}

std::vector<BlockRow> T_frmParaSet_G655::layoutRows() const {
    // A rule of 4 to 6 takes the hint with two numbers; a rule of 4 to 4 takes the one with a
    // single number, whose placeholder is {0} instead of {1} and {2}.
    const bool ranged = pinRule_.minimum != pinRule_.maximum;
    const QString pinHint =
        ranged ? Replaced(gLang_All_00210063_53, {{"{1}", QString::number(pinRule_.minimum)},
                                                  {"{2}", QString::number(pinRule_.maximum)}})
               : Replaced(gLang_All_00210063_12, {{"{0}", QString::number(pinRule_.maximum)}});
    // Kept in one list so that the items and the code count below agree: five texts give five
    // codes.
    const QStringList densities = DensityTexts(fifthDensity_);
    return {
        BtNameRow(BlockText(10, 16, 16, 16, TextRule::Name), "FormParaSet_G655_lblBTNameLen"),
        {.group = "gpbBT",
         .label = "lblBTPWD",
         .caption = LangText("_BTPWD"),
         .control = "txtBTPWD",
         .field = BlockPin(28, 6, pinRule_.readWidth, pinRule_.editLimit),
         .hint = "lblBTPWDLen",
         .hintText = pinHint},
        pairingRow(),
        CodePageComboRow("FormParaSet_G655_lblCodepage", 45, "ZW-G655", CodePageTableB),
        IntlCharSetRow("FormParaSet_G655_lblInternationalCharacter", 64),
        ArabicRow(),
        {.group = "gpbOther",
         .label = "lblStandBy",
         .caption = LangText("FormParaSet_G655_lblStandBy"),
         .control = "txtStandBy",
         .field = BlockNumber(34, 2, 10, 9999),
         .hint = "Label10",
         .hintText = LangText("FormParaSet_K355_lblSleep")},
        {.group = "gpbOther",
         .label = "lblPowerDown",
         .caption = LangText("FormParaSet_G655_lblPowerDown"),
         .control = "txtPowerDown",
         .field = BlockNumber(36, 2, 0, 9999),
         .hint = "Label16",
         .hintText = LangText("FormParaSet_K355_lblPowerOff")},
        {.group = "gpbOther",
         .label = "lblDensity",
         .caption = LangText("FormParaSet_G655_lblDensity"),
         .control = "cmbDensity",
         .field = BlockChoice(IndexCodes(42, static_cast<int>(densities.size()))),
         .items = densities},
        {.group = "gpbOther",
         .label = "lblPaperType",
         .caption = gLang_All_00210093_11,
         .control = "cmbPaperType",
         .field = BlockChoice(IndexCodes(78, 6)),
         .items = LangTexts({"FormParaSet_G655_cmbPaperType_Item1", "FormParaSet_G655_cmbPaperType_Item2",
                             "FormParaSet_G655_cmbPaperType_Item3", "FormParaSet_G655_cmbPaperType_Item4",
                             "FormParaSet_G655_cmbPaperType_Item5", "FormParaSet_G655_cmbPaperType_Item6"})},
        // Shown as the printer holds it; the printer's own setting.
        {.group = "gpbOther",
         .label = "lblLabelPWM",
         .caption = LangText("FormParaSet_G655_lblLabelPWM"),
         .control = "txtLabelPWM",
         .field = BlockNumber(212, 1, 0, 100),
         .hint = "lblLabelPWMTip",
         .hintText = QStringLiteral("(0-100)")},
        // A row the form carries but never shows, reads or writes.
        {.group = "gpbOther",
         .label = "lblFeedAfterLocation",
         .caption = LangText("FormParaSet_G655_lblFeedAfterLocation"),
         .control = "txtFeedAfterLocation",
         .field = UnmappedNumber(0, 8191),
         .shown = false},
    };
}

void T_frmParaSet_G655::InitLanguage() {
    LabelParaBlockDialog::InitLanguage();
    // The control is looked up by the name given in layoutRows(), so a rename has to be made in
    // both places.
    named<QLineEdit>("txtLabelPWM")->setEnabled(false);
}

bool T_frmParaSet_G655::checkPin() {
    // Spaces at either end do not count: "1234" typed with a space on each side has length 4. Only
    // the length is judged here, against the limits the hint shows.
    const int length = static_cast<int>(named<QLineEdit>("txtBTPWD")->text().trimmed().size());
    if (length >= pinRule_.minimum && length <= pinRule_.maximum)
        return true;
    const QString pin = gLang_All_00210129_23;
    const QString message =
        pinRule_.minimum != pinRule_.maximum
            ? Replaced(gLang_All_00210063_52, {{"{0}", pin},
                                               {"{1}", QString::number(pinRule_.minimum)},
                                               {"{2}", QString::number(pinRule_.maximum)}})
            : Replaced(gLang_All_00210063_16, {{"{0}", pin}, {"{1}", QString::number(pinRule_.maximum)}});
    ShowErrorBox(message);
    return false;
}
