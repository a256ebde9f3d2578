/*
 * Lays out one window of printer parameters whose rows depend on model lists. The constructor
 * creates the controls, binds each group to a keyed row and fills the choices that hang on the
 * model name. Showing the window then sets texts and row flags, builds the read and write items
 * from them, lays out the rows and starts the timed read. The steps share the row flags, the
 * option lists and two remembered item texts, so their order matters: texts and lists must be
 * ready before the items are built. Density choices are refilled whenever the photoelectric choice
 * changes.
 */
#include "FormParaSet_M_IK__Special_ZW_R655S.h"

#include "CapabilityFlags.h"
#include "CmdKey.h"
#include "DialogControls.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "MessageBoxes.h"
#include "ParaMessages.h"
#include "PrinterLib.h"
#include "SecretEdit.h"
#include "SettingsFiles.h"
#include "TextField.h"
#include "TextHelpers.h"
#include "Waits.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kBtNameLength = 16;
// This wait passes after a write on every model, because finishWrite sleeps before it asks whether
// the model is to be reset.
constexpr int kResetDelayMs = 2000;

// Offsets in eighths of a millimetre fit a signed word.
constexpr int kOffsetMinimum = -4096;
// The limits come from the factor of 8 used when the offset is stored: 4095 x 8 = 32760 and -4096
// x 8 = -32768, while 4096 x 8 = 32768 would no longer fit.
constexpr int kOffsetMaximum = 4095;

bool Listed(ModelTest test, QLatin1String list) {
    return ModelListed(test, list);
}

// Takes the limits as text so that the label shows the same strings from which the input limits
// are parsed; "0" and "5" give "(0 - 5)mm".
QString RangeLabel(const QString& minimum, const QString& maximum) {
    return QStringLiteral("(") + minimum + QStringLiteral(" - ") + maximum + QStringLiteral(")mm");
}

} // namespace

// Controls must exist before buildRows stores their pointers, and the lists are emptied before
// they are filled below. Only choices that depend on the model name are settled here; whatever
// depends on the feature lists or the row captions waits for SetLanguageTexts.
TfrmParaSet_M_IK__Special_ZW_R655S::TfrmParaSet_M_IK__Special_ZW_R655S()
    : KeyParamFrame("TfrmParaSet_M_IK__Special_ZW_R655S", true) {
    buildControls();
    buildRows();
    CreateOptionLists();
    ShrinkToToolPanel();

    lblArabicDeformation->setText(gLang_All_00210117_11 + gLang_All_00010002_11);
    // Without gZorvVar the Arabic list simply stays without choices; the rest of the window is
    // still built.
    if (gZorvVar) {
        const OptionList& arabic = gZorvVar->ArabicModeOptions;
        SetChoices(cbbArabicDeformation, QStringList(arabic.Values.begin(), arabic.Values.end()),
                   QStringList(arabic.Texts.begin(), arabic.Texts.end()));
    }

    // Models on this list get the narrower feeds: 0 to 5 mm for the first page and 0 to 10 mm
    // after it. The others get -10 to 10 mm for both. The items store these values times 8, so 5
    // mm becomes 40.
    const bool single = Listed(ModelTest::Name, FtnListParaR655SSingle);
    FirstFeedMin = single ? QStringLiteral("0") : QStringLiteral("-10");
    FirstFeedMax = single ? QStringLiteral("5") : QStringLiteral("10");
    AfterFeedMin = single ? QStringLiteral("0") : QStringLiteral("-10");
    AfterFeedMax = QStringLiteral("10");
    Label1->setText(RangeLabel(FirstFeedMin, FirstFeedMax));
    Label18->setText(RangeLabel(AfterFeedMin, AfterFeedMax));
    // The limits are parsed from the strings shown in the labels, so changing a range above
    // changes the hint and the accepted input together.
    InstallNumberEdit(txtFirstPageFeed, FirstFeedMin.toInt(), FirstFeedMax.toInt());
    InstallNumberEdit(txtFeedAfterLocation, AfterFeedMin.toInt(), AfterFeedMax.toInt());

    FillTwoOptionList(&FeedTypeList);
    SetKeyTextChoices(ComboBox1, FeedTypeList);
    FillPhotoelectricList(&PhotoelectricList);
    SetKeyTextChoices(ComboBox2, PhotoelectricList);

    // Both language lists come from the same filler but are kept apart, since each belongs to its
    // own key. On other models they stay empty, which is harmless to the user because the two rows
    // are hidden just below; buildItems puts the same list condition on the matching items.
    if (single) {
        FillMenuLanguageList(&MenuLanguageList);
        FillMenuLanguageList(&LanguageList);
        SetKeyTextChoices(cmbMenuLanague, MenuLanguageList);
        SetKeyTextChoices(cmbLanague, LanguageList);
    }
    setRowShown(cmbMenuLanague, single);
    setRowShown(cmbLanague, single);
    const bool vietnamese = Listed(ModelTest::Name, FtnListParaR655SVietnamese);
    if (vietnamese) {
        FillYNLanguageList(&YNLanguageList);
        SetKeyTextChoices(cmbYNLanguage, YNLanguageList);
    }
    setRowShown(cmbYNLanguage, vietnamese);
    // The list is tested by name both here and in buildItems, so the row and its item appear for
    // the same models. Change both places together.
    const bool calibration = Listed(ModelTest::Name, FtnListParaR655SCalibration);
    if (calibration)
        SetChoices(cmbAutomaticCalibration, {QStringLiteral("0"), QStringLiteral("1")},
                   {LangText("Lang_Word_Close"), LangText("Lang_Word_Open")});
    setRowShown(cmbAutomaticCalibration, calibration);
    setRowShown(txtHorizontalOffset, Listed(ModelTest::Name, FtnListParaR655SOffset));

    // Connected last on purpose: filling ComboBox2 above can change its index, and the handler
    // compares against CustomerItemText, which is loaded only in setRowTexts.
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
}

// Creates the widgets on the first page and gives them the choices and limits that are the same
// for every model at this stage. Standby and power-down start in seconds and hours here;
// adjustToModel replaces their choices and unit labels for the U models.
void TfrmParaSet_M_IK__Special_ZW_R655S::buildControls() {
    QWidget* rows = pnlUserParaA;
    lblBTName = MakeNamed<QLabel>(rows, "lblBTName");
    txtBTName = MakeNamed<QLineEdit>(rows, "txtBTName");
    SetTextField(txtBTName, kBtNameLength, nullptr);
    lblBTNameLen = MakeNamed<QLabel>(rows, "lblBTNameLen");
    lblBTPWD = MakeNamed<QLabel>(rows, "lblBTPWD");
    txtBTPWD = MakeNamed<QLineEdit>(rows, "txtBTPWD");
    // The length of 4 goes with the TextFormat(4) that buildItems sets for writing the PIN; change
    // both together.
    SetTextField(txtBTPWD, 4, IsDigitChar);
    // Has to come before buildRows, which asks SecretEditShowBox for the box belonging to this
    // field.
    MakeSecretEdit(txtBTPWD);
    lblBTPWDLen = MakeNamed<QLabel>(rows, "lblBTPWDLen");
    lblSimplePairing = MakeNamed<QLabel>(rows, "lblSimplePairing");
    chkSimplePairing = MakeNamed<QCheckBox>(rows, "chkSimplePairing");
    lblDensity = MakeNamed<QLabel>(rows, "lblDensity");
    cmbDensity = MakeNamed<QComboBox>(rows, "cmbDensity");
    lblPaperType = MakeNamed<QLabel>(rows, "lblPaperType");
    cmbPaperType = MakeNamed<QComboBox>(rows, "cmbPaperType");
    Label3 = MakeNamed<QLabel>(rows, "Label3");
    ComboBox2 = MakeNamed<QComboBox>(rows, "ComboBox2");
    Label2 = MakeNamed<QLabel>(rows, "Label2");
    ComboBox1 = MakeNamed<QComboBox>(rows, "ComboBox1");
    lblStandBy = MakeNamed<QLabel>(rows, "lblStandBy");
    cmbStandBy = MakeNamed<QComboBox>(rows, "cmbStandBy");
    SetStepChoices(cmbStandBy, 0, 60, 5);
    Label10 = MakeNamed<QLabel>(rows, "Label10");
    Label10->setText(QStringLiteral("S"));
    lblPowerDown = MakeNamed<QLabel>(rows, "lblPowerDown");
    ComboBox3 = MakeNamed<QComboBox>(rows, "ComboBox3");
    // The last argument is the factor between shown and stored value: choosing 3 hours stores 180
    // minutes.
    SetStepChoices(ComboBox3, 0, 6, 1, 60); // hours shown, minutes stored
    Label16 = MakeNamed<QLabel>(rows, "Label16");
    Label16->setText(QStringLiteral("H"));
    lblFirstPageFeed = MakeNamed<QLabel>(rows, "lblFirstPageFeed");
    txtFirstPageFeed = MakeNamed<QLineEdit>(rows, "txtFirstPageFeed");
    Label1 = MakeNamed<QLabel>(rows, "Label1");
    lblFeedAfterLocation = MakeNamed<QLabel>(rows, "lblFeedAfterLocation");
    txtFeedAfterLocation = MakeNamed<QLineEdit>(rows, "txtFeedAfterLocation");
    Label18 = MakeNamed<QLabel>(rows, "Label18");
    lblArabicDeformation = MakeNamed<QLabel>(rows, "lblArabicDeformation");
    cbbArabicDeformation = MakeNamed<QComboBox>(rows, "cbbArabicDeformation");
    edtlbl_Codepage = MakeCaptionEdit(rows, "edtlbl_Codepage");
    cmbCodepage = MakeNamed<QComboBox>(rows, "cmbCodepage");
    lblHorizontalOffset = MakeNamed<QLabel>(rows, "lblHorizontalOffset");
    txtHorizontalOffset = MakeNamed<QLineEdit>(rows, "txtHorizontalOffset");
    InstallNumberEdit(txtHorizontalOffset, kOffsetMinimum, kOffsetMaximum);
    Label5 = MakeNamed<QLabel>(rows, "Label5");
    Label5->setText(QStringLiteral("mm"));
    lblSpeed = MakeCaptionEdit(rows, "lblSpeed");
    cmdSpeed = MakeNamed<QComboBox>(rows, "cmdSpeed");
    SetStepChoices(cmdSpeed, 50, 100, 1);
    lblAutomaticCalibration = MakeCaptionEdit(rows, "lblAutomaticCalibration");
    cmbAutomaticCalibration = MakeNamed<QComboBox>(rows, "cmbAutomaticCalibration");
    lblScreenLanguage = MakeCaptionEdit(rows, "lblScreenLanguage");
    cmbMenuLanague = MakeNamed<QComboBox>(rows, "cmbMenuLanague");
    lblLanguage = MakeCaptionEdit(rows, "lblLanguage");
    cmbLanague = MakeNamed<QComboBox>(rows, "cmbLanague");
    lblYNLanguage = MakeCaptionEdit(rows, "lblYNLanguage");
    cmbYNLanguage = MakeNamed<QComboBox>(rows, "cmbYNLanguage");

    // The second page has its own code page list and buttons, held by codePage_. The members below
    // are plain copies of its pointers, so they must be taken again if codePage_ is ever rebuilt.
    // adjustToModel fills both code page lists with the same choices.
    codePage_ = CodePagePage::Make(pagecA, "edtlbl_Codepage1", "cmbCodepage1");
    tabsUserParaB = codePage_.page;
    pnlUserParaB = codePage_.panel;
    edtlbl_Codepage1 = codePage_.caption;
    cmbCodepage1 = codePage_.list;
    txtSupport_Codepage = codePage_.note;
    btnGetCodepage = codePage_.get;
    btnSetCodepage = codePage_.set;
}

// The offset lies under the code page; calibration and the Vietnamese mode
// follow the (hidden) speed row.
void TfrmParaSet_M_IK__Special_ZW_R655S::buildRows() {
    // In each row the caption comes first and the value control second. setRowShown finds a row by
    // the control at index 1, so putting anything else there would make showing or hiding that row
    // silently do nothing.
    AddKeyRow(ParaRows, QStringLiteral("BTName"), {lblBTName, txtBTName, lblBTNameLen});
    AddKeyRow(ParaRows, QStringLiteral("BTPWD"),
              {lblBTPWD, txtBTPWD, lblBTPWDLen, SecretEditShowBox(txtBTPWD)});
    AddKeyRow(ParaRows, QStringLiteral("SimplePairing"), {lblSimplePairing, chkSimplePairing});
    AddKeyRow(ParaRows, QStringLiteral("Density"), {lblDensity, cmbDensity});
    AddKeyRow(ParaRows, QStringLiteral("PaperType"), {lblPaperType, cmbPaperType});
    AddKeyRow(ParaRows, QStringLiteral("Photoelectric"), {Label3, ComboBox2});
    AddKeyRow(ParaRows, QStringLiteral("FeedType"), {Label2, ComboBox1});
    AddKeyRow(ParaRows, QStringLiteral("StandBy"), {lblStandBy, cmbStandBy, Label10});
    AddKeyRow(ParaRows, QStringLiteral("PowerDown"), {lblPowerDown, ComboBox3, Label16});
    AddKeyRow(ParaRows, QStringLiteral("FirstPageFeed"), {lblFirstPageFeed, txtFirstPageFeed, Label1});
    AddKeyRow(ParaRows, QStringLiteral("FeedAfterLocation"),
              {lblFeedAfterLocation, txtFeedAfterLocation, Label18});
    AddKeyRow(ParaRows, QStringLiteral("ArabicDeformation"), {lblArabicDeformation, cbbArabicDeformation});
    AddKeyRow(ParaRows, QStringLiteral("Codepage"), {edtlbl_Codepage, cmbCodepage});
    AddKeyRow(ParaRows, QStringLiteral("HorizontalOffset"),
              {lblHorizontalOffset, txtHorizontalOffset, Label5});
    AddKeyRow(ParaRows, QStringLiteral("Speed"), {lblSpeed, cmdSpeed});
    AddKeyRow(ParaRows, QStringLiteral("AutomaticCalibration"),
              {lblAutomaticCalibration, cmbAutomaticCalibration});
    AddKeyRow(ParaRows, QStringLiteral("ScreenLanguage"), {lblScreenLanguage, cmbMenuLanague});
    AddKeyRow(ParaRows, QStringLiteral("Language"), {lblLanguage, cmbLanague});
    AddKeyRow(ParaRows, QStringLiteral("YNLanguage"), {lblYNLanguage, cmbYNLanguage});
}

// Finds the row by its value control and changes only its Visible flag, which covers the caption
// and the unit or hint as well. The window itself changes when the rows are next laid out, as
// FormShow does after SetLanguageTexts.
void TfrmParaSet_M_IK__Special_ZW_R655S::setRowShown(QWidget* value, bool shown) {
    // The size test protects the access to index 1. A control that is in no row, or is not second
    // in its row, leaves all flags as they were.
    for (const auto& row : ParaRows.Paras)
        if (row->Controls.size() > 1 && row->Controls[1] == value)
            row->Visible = shown;
}

// Belongs before the fills in the constructor; run after them, it would wipe the lists they have
// just built.
void TfrmParaSet_M_IK__Special_ZW_R655S::CreateOptionLists() {
    for (KeyTextList* list : {&PaperTypeList, &PaperTypeExtList, &CodePageList, &PhotoelectricList,
                              &MenuLanguageList, &YNLanguageList, &LanguageList, &FeedTypeList, &DensityList})
        list->clear();
}

void TfrmParaSet_M_IK__Special_ZW_R655S::FormShow() {
    // A model outside the list gets a warning with the supported models put in place of "{0}". The
    // window then closes through its timer, and the early return keeps the printer from being
    // read.
    if (!IsFeatureModelListed(FtnListParaSetR655S)) {
        ShowWarningBox(ReplaceFirst(gLang_All_00210257_11, QStringLiteral("{0}"), FtnListParaSetR655S));
        tmCloseForm->start();
        return;
    }
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    // Row flags are decided in here, so this has to run before LayOutRows.
    SetLanguageTexts();
    ApplyFormFont(this);
    LayOutRows();
    // Only a port name containing "USB" needs the SDK printer object; for other ports the second
    // test is not even evaluated. If the object cannot be made, the window stays open but the read
    // is never started.
    if (gPortName.contains(QLatin1String("USB")) && !MakeSdkPrinter(PrtPrinterCreator(gSdkPrinterModel)))
        return;
    ReadTimer->start();
}

// The order is fixed by what later steps use. setRowTexts loads CustomerItemText for the density
// choice and the captions that buildItems copies into its items, and fillPaperTypes decides
// whether the paper item gets a second key. buildItems therefore comes last.
void TfrmParaSet_M_IK__Special_ZW_R655S::SetLanguageTexts() {
    setWindowTitle(gParaSet);
    pagecA->setTabText(pagecA->indexOf(tabsUserParaA), gParaSet);
    pagecA->setTabText(pagecA->indexOf(tabsUserParaB), gParaSet);
    pagecA->setCurrentWidget(tabsUserParaA);
    pagecA->setTabVisible(pagecA->indexOf(tabsUserParaB), gDebugMode);
    setRowTexts();
    fillPaperTypes();

    // The Arabic row needs a code page row and a model outside the U list, so a U model with code
    // pages shows the code page alone. The result is kept in arabicShown_ because the Arabic item
    // is enabled through a pointer to it.
    const bool codePageShown = !Listed(ModelTest::Feature, FtnListParaR655SNoCodePage);
    arabicShown_ = codePageShown && !Listed(ModelTest::Feature, FtnListParaR655SU);
    setRowShown(cmbCodepage, codePageShown);
    setRowShown(cbbArabicDeformation, arabicShown_);
    setRowShown(cmdSpeed, Listed(ModelTest::Feature, FtnListParaR655SSpeed));

    // Reading and setting share one condition: either the permission value is 1 or the model is on
    // the permitted list.
    CodePageReadable = CodePageSettable =
        Perm_0142020002 == 1 || Listed(ModelTest::Feature, FtnListParaR655SCodePagePermitted);
    codePage_.apply(cmbCodepage, CodePageReadable, CodePageSettable);
    FillDensityByPhotoelectric();
    buildItems();
}

void TfrmParaSet_M_IK__Special_ZW_R655S::setRowTexts() {
    lblSpeed->setText(LangText("FormPrintSpeed"));
    lblFirstPageFeed->setText(LangText("lblPrintStartingPosition"));
    lblScreenLanguage->setText(LangText("lblScreenlanguage"));
    lblLanguage->setText(LangText("lbllanguage"));
    lblAutomaticCalibration->setText(LangText("lblAutomaticCalibration"));
    lblHorizontalOffset->setText(LangText("lblHorizontalOffset"));
    lblYNLanguage->setText(LangText("lblYNLanguage"));
    lblFeedAfterLocation->setText(LangText("lblPrintStopPosition"));
    lblBTNameLen->setText(LangText("FormParaSet_W395_lblBTNameLen"));
    lblBTName->setText(LangText("_BTName"));
    lblBTPWDLen->setText(LangText("FormParaSet_R655S_lblBTPWDLen"));
    lblDensity->setText(LangText("FormParaSet_R655S_lblDensity"));
    lblStandBy->setText(LangText("FormParaSet_R655S_lblStandBy"));
    Label3->setText(LangText("FormParaSet_R655S_lblPhotoelectric"));
    lblPowerDown->setText(LangText("FormParaSet_WLG36_lblPowerDown"));
    Label2->setText(LangText("FormParaSet_R655_lblFeedType"));
    // These two texts are compared with what ComboBox2 displays, so they must equal the item texts
    // in its list. CustomerItemText selects the density list; PhotoelectricLockText makes the
    // sensor list read-only once it is shown.
    CustomerItemText = LangText("csutomerItem");
    PhotoelectricLockText = LangText("FormParaSet_R655S_cmbPhotoelectric_Item8");

    lblBTPWD->setText(gBTPWD);
    lblPaperType->setText(gLang_All_00210093_11);
    btnGet->setText(gLang_All_00210102_11);
    btnSet->setText(gSet);
    btnClose->setText(gClose);
    lblSimplePairing->setText(gLang_All_00210129_14);
    edtlbl_Codepage->setText(gLang_All_00210218_11 + gLang_All_00010002_11);
    RetitleSecretEdits(this);
}

// There are three cases: the E family gets the extended list alone, the ES models get it plus the
// second-key types, and the rest get list 02. The E family is tested first, so a model on both
// lists gets no second-key types.
void TfrmParaSet_M_IK__Special_ZW_R655S::fillPaperTypes() {
    const bool eFamily = Listed(ModelTest::Feature, FtnListParaR655SEFamily);
    const bool es = !eFamily && Listed(ModelTest::Feature, FtnListParaR655SES);
    // Cleared on each call because buildItems turns the second key on by this list not being
    // empty; leftovers would enable it for the wrong model.
    PaperTypeExtList.clear();
    if (eFamily || es)
        FillPaperTypeListExt(&PaperTypeList);
    else
        FillPaperTypeList02(&PaperTypeList);
    if (es)
        FillPaperTypeListExt2(&PaperTypeExtList);
    // The extended paper types of these models travel as paper type 1 plus
    // the type in a second key; their items stand for that pair.
    KeyTextList rows;
    // Rows have the form code=text and are matched by code alone. If the extra list holds code 5,
    // a row "5=Label" is offered as "1/5=Label", while a row whose code is not in it passes
    // unchanged. PaperTypeList keeps the plain codes.
    for (const QString& row : PaperTypeList) {
        const QString code = row.section(QLatin1Char('='), 0, 0);
        const bool extended =
            std::any_of(PaperTypeExtList.begin(), PaperTypeExtList.end(),
                        [&](const QString& ext) { return ext.section(QLatin1Char('='), 0, 0) == code; });
        rows << (extended ? QStringLiteral("1/") + row : row);
    }
    SetKeyTextChoices(cmbPaperType, rows);
}

// Works from the text shown in ComboBox2, so that list must already have its selection. The sensor
// item also calls this as its afterPass step, one place before density in the reading order.
void TfrmParaSet_M_IK__Special_ZW_R655S::FillDensityByPhotoelectric() {
    if (ComboBox2->currentText() != CustomerItemText)
        FillDensityList2(&DensityList);
    else
        FillDensityList(&DensityList);
    SetKeyTextChoices(cmbDensity, DensityList);
}

// Refilling the density list loses the selection, so the text is remembered first and looked up
// again afterwards. The text is used rather than the index because the two density lists need not
// have the same level at the same place.
void TfrmParaSet_M_IK__Special_ZW_R655S::ComboBox2Change() {
    const QString density = cmbDensity->currentText();
    FillDensityByPhotoelectric();
    const QSignalBlocker quiet(cmbDensity);
    // If the new list lacks the old level, findText returns -1 and the box is left with no
    // selection, so a level the mode does not offer is not kept.
    cmbDensity->setCurrentIndex(cmbDensity->findText(density));
}

PortSession::Rule TfrmParaSet_M_IK__Special_ZW_R655S::readPortRule() const {
    // This read takes only a port it opened itself.
    return PortSession::kFreshOpen;
}

// The wait comes first, then the reset for listed models, then the close. The outcome of the reset
// is not used: the port is closed either way.
void TfrmParaSet_M_IK__Special_ZW_R655S::finishWrite(PortSession& port) {
    SleepMs(kResetDelayMs);
    if (Listed(ModelTest::Feature, FtnListParaR655SReset)) {
        bool sent = false;
        KeyDoCmd(kKeyCallDo, sent, false, "\"reset_printer\"");
    }
    port.close();
}
