/*
 * Builds the ZW-R655Q dialog and tells its base class which printer values belong to which
 * controls. The constructor only creates the controls; when the window shows, FormShow checks the
 * model, fills texts and lists, registers the values in Items and, if the printer answers the
 * probe, starts the timer for the read. Items is therefore the link between the controls here and
 * the reading and writing in KeyParamFrame. After a write, finishWrite closes the port and resets
 * the printer for the models that need it.
 */
#include "FormParaSet_M_IK__Special_ZW_R655Q.h"

#include "CapabilityFlags.h"
#include "CmdKey.h"
#include "DialogControls.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ModelNames.h"
#include "ParaMessages.h"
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

// The pause between closing the port and sending the reset.
constexpr int kResetDelayMs = 200;

} // namespace

// The controls come first, because the later steps work on a finished form. Translated texts and
// most list entries are missing until FormShow.
TfrmParaSet_M_IK__Special_ZW_R655Q::TfrmParaSet_M_IK__Special_ZW_R655Q()
    : KeyParamFrame("TfrmParaSet_M_IK__Special_ZW_R655Q", true) {
    buildControls();
    CreateOptionLists();
    ShrinkToToolPanel();
}

// Creates the controls once. What depends on language, permissions or debug mode is left to
// SetLanguageTexts, which runs when the window shows.
void TfrmParaSet_M_IK__Special_ZW_R655Q::buildControls() {
    QWidget* rows = pnlUserParaA;
    lblBTPWD = MakeNamed<QLabel>(rows, "lblBTPWD");
    txtBTPWD = MakeNamed<QLineEdit>(rows, "txtBTPWD");
    // The limit of 4 digits matches the TextFormat(4) under which buildItems registers the PIN;
    // change both together.
    SetTextField(txtBTPWD, 4, IsDigitChar);
    // The returned check box must exist before the PIN row is put together below, since it is
    // placed in that row.
    QCheckBox* showPin = MakeSecretEdit(txtBTPWD);
    lblBTPWDLen = MakeNamed<QLabel>(rows, "lblBTPWDLen");
    chkSimplePairing = MakeNamed<QCheckBox>(rows, "chkSimplePairing");
    lblDensity = MakeNamed<QLabel>(rows, "lblDensity");
    cmbDensity = MakeNamed<QComboBox>(rows, "cmbDensity");
    lblPaperType = MakeNamed<QLabel>(rows, "lblPaperType");
    cmbPaperType = MakeNamed<QComboBox>(rows, "cmbPaperType");
    Label2 = MakeNamed<QLabel>(rows, "Label2");
    ComboBox1 = MakeNamed<QComboBox>(rows, "ComboBox1");
    lblStandBy = MakeNamed<QLabel>(rows, "lblStandBy");
    cmbStandBy = MakeNamed<QComboBox>(rows, "cmbStandBy");
    SetStepChoices(cmbStandBy, 0, 60, 10);
    Label10 = MakeNamed<QLabel>(rows, "Label10");
    Label10->setText(QStringLiteral("S"));
    lblPowerDown = MakeNamed<QLabel>(rows, "lblPowerDown");
    ComboBox3 = MakeNamed<QComboBox>(rows, "ComboBox3");
    SetStepChoices(ComboBox3, 0, 6, 1, 60); // hours shown, minutes stored
    Label16 = MakeNamed<QLabel>(rows, "Label16");
    Label16->setText(QStringLiteral("H"));
    lblFirstPageFeed = MakeNamed<QLabel>(rows, "lblFirstPageFeed");
    txtFirstPageFeed = MakeNamed<QLineEdit>(rows, "txtFirstPageFeed");
    // The range is repeated as fixed text in Label1, so a new limit must be changed in both
    // places.
    InstallNumberEdit(txtFirstPageFeed, 0, 10);
    Label1 = MakeNamed<QLabel>(rows, "Label1");
    Label1->setText(QStringLiteral("(0-10)mm"));
    lblFeedAfterLocation = MakeNamed<QLabel>(rows, "lblFeedAfterLocation");
    txtFeedAfterLocation = MakeNamed<QLineEdit>(rows, "txtFeedAfterLocation");
    InstallNumberEdit(txtFeedAfterLocation, 0, 10);
    Label18 = MakeNamed<QLabel>(rows, "Label18");
    Label18->setText(QStringLiteral("(0-10)mm"));

    AddKeyRow(ParaRows, QStringLiteral("PIN"), {lblBTPWD, txtBTPWD, lblBTPWDLen, showPin});
    // The empty first place stands where other rows have their label; the check box carries its
    // own text.
    AddKeyRow(ParaRows, QStringLiteral("SimplePairing"), {nullptr, chkSimplePairing});
    AddKeyRow(ParaRows, QStringLiteral("Density"), {lblDensity, cmbDensity});
    AddKeyRow(ParaRows, QStringLiteral("PaperType"), {lblPaperType, cmbPaperType});
    AddKeyRow(ParaRows, QStringLiteral("FeedType"), {Label2, ComboBox1});
    AddKeyRow(ParaRows, QStringLiteral("StandBy"), {lblStandBy, cmbStandBy, Label10});
    AddKeyRow(ParaRows, QStringLiteral("PowerDown"), {lblPowerDown, ComboBox3, Label16});
    AddKeyRow(ParaRows, QStringLiteral("FirstPageFeed"), {lblFirstPageFeed, txtFirstPageFeed, Label1});
    AddKeyRow(ParaRows, QStringLiteral("FeedAfterLocation"),
              {lblFeedAfterLocation, txtFeedAfterLocation, Label18});

    // The page makes its own widgets, and the members below are only second pointers to them.
    // codePage_ is kept because SetLanguageTexts later applies the permissions through it.
    codePage_ = CodePagePage::Make(pagecA, "edtlbl_Codepage", "cmbCodepage");
    tabsUserParaB = codePage_.page;
    pnlUserParaB = codePage_.panel;
    edtlbl_Codepage = codePage_.caption;
    cmbCodepage = codePage_.list;
    txtSupport_Codepage = codePage_.note;
    btnGetCodepage = codePage_.get;
    btnSetCodepage = codePage_.set;

    // Created without a parent, because addTab hands the page over to the tab widget.
    tabsFactoryParaA = MakeNamed<QWidget>(nullptr, "tabsFactoryParaA");
    pnlFactoryParaA = MakeNamed<QWidget>(tabsFactoryParaA, "pnlFactoryParaA");
    pagecA->addTab(tabsFactoryParaA, QString());

    tabpFactoryHideA = MakeNamed<QWidget>(nullptr, "tabpFactoryHideA");
    pnlFactoryHideA = MakeNamed<QWidget>(tabpFactoryHideA, "pnlFactoryHideA");
    Label3 = MakeNamed<QLabel>(pnlFactoryHideA, "Label3");
    ComboBox2 = MakeNamed<QComboBox>(pnlFactoryHideA, "ComboBox2");
    auto* hidden = new QGridLayout(pnlFactoryHideA);
    hidden->addWidget(Label3, 0, 0);
    hidden->addWidget(ComboBox2, 0, 1);
    (new QVBoxLayout(tabpFactoryHideA))->addWidget(pnlFactoryHideA);
    // This title is final: SetLanguageTexts retitles the other pages but leaves this one out and
    // only switches its visibility.
    pagecA->addTab(tabpFactoryHideA, QStringLiteral("hide"));
}

void TfrmParaSet_M_IK__Special_ZW_R655Q::CreateOptionLists() {
    CodePageList.clear();
}

// Order matters here: SetLanguageTexts also builds Items, so it must run before the read is
// started.
void TfrmParaSet_M_IK__Special_ZW_R655Q::FormShow() {
    // For another model it leaves before any probe or read, so that printer is not addressed from
    // here. Closing is left to tmCloseForm.
    if (gFeatureModel != PrtName_ZW_R655Q()) {
        ShowWarningBox(ReplaceFirst(gLang_All_00210257_11, QStringLiteral("{0}"), PrtName_ZW_R655Q()));
        tmCloseForm->start();
        return;
    }
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    SetLanguageTexts();
    ApplyFormFont(this);
    LayOutRows();
    btnClose->setFocus();
    // Without an answer to the probe no read is started, but the window stays open.
    if (ProbePrinter())
        ReadTimer->start();
}

// Does more than set texts: it also chooses the visible pages, fills the lists, applies the
// code-page permission and rebuilds Items. The lists are filled before buildItems so that the
// registered controls already have their entries.
void TfrmParaSet_M_IK__Special_ZW_R655Q::SetLanguageTexts() {
    setWindowTitle(gParaSet);
    for (QWidget* page : {tabsUserParaA, tabsUserParaB, tabsFactoryParaA})
        pagecA->setTabText(pagecA->indexOf(page), gParaSet);
    // Brings the user page to the front again before the two factory pages may be hidden.
    pagecA->setCurrentWidget(tabsUserParaA);
    pagecA->setTabVisible(pagecA->indexOf(tabsFactoryParaA), gDebugMode);
    pagecA->setTabVisible(pagecA->indexOf(tabpFactoryHideA), gDebugMode);

    lblBTPWDLen->setText(LangText("FormParaSet_R655S_lblBTPWDLen"));
    lblDensity->setText(LangText("FormParaSet_R655S_lblDensity"));
    lblStandBy->setText(LangText("FormParaSet_R655S_lblStandBy"));
    lblFeedAfterLocation->setText(LangText("FormParaSet_R655S_lblFeedAfterLocation"));
    lblFirstPageFeed->setText(LangText("FormParaSet_R655S_lblFirstPageFeed"));
    Label3->setText(LangText("FormParaSet_R655S_lblPhotoelectric"));
    lblPowerDown->setText(LangText("FormParaSet_WLG36_lblPowerDown"));
    Label2->setText(LangText("FormParaSet_R655_lblFeedType"));
    lblBTPWD->setText(gBTPWD);
    lblPaperType->setText(gLang_All_00210093_11);
    btnGet->setText(gLang_All_00210102_11);
    btnSet->setText(gSet);
    btnClose->setText(gClose);
    chkSimplePairing->setText(gLang_All_00210129_14);
    RetitleSecretEdits(this);

    // Only the codes 0 and 2 have an entry. A printer that reports 1 gets the entry at index 1,
    // value 2, through the otherIndex set in buildItems.
    SetChoices(
        cmbPaperType, {QStringLiteral("0"), QStringLiteral("2")},
        {LangText("FormParaSet_R655S_cmbPaperType_Item1"), LangText("FormParaSet_R655S_cmbPaperType_Item2")});
    SetChoices(cmbDensity, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")},
               {gDensityA, gDensityB, gDensityC});
    SetSensorModeChoices(ComboBox2);
    SetOffOnChoices(ComboBox1);

    // Both flags follow the one permission: the value 1 allows reading and setting the code page,
    // any other value allows neither.
    CodePageReadable = CodePageSettable = Perm_0142020002 == 1;
    FillCodePageList(&CodePageList);
    SetKeyTextChoices(cmbCodepage, CodePageList);
    codePage_.apply(cmbCodepage, CodePageReadable, CodePageSettable);

    buildItems();
}

// Clears the list first because it runs again whenever the texts are set; otherwise the values
// would be registered twice. The references returned by add are used up before the next add, an
// order worth keeping when items are inserted.
void TfrmParaSet_M_IK__Special_ZW_R655Q::buildItems() {
    Items.clear();
    // The condition set below is evaluated later, with the box as it then stands. Read and ticked,
    // it holds the PIN back; read and not ticked, or not read at all, it lets the PIN be written.
    KeyItem& pin = Items.add(CustomerReadItem(gLang_All_00210129_22, keys::BtPin, TextFormat(4), txtBTPWD));
    pin.pin = true;
    pin.stopsRead = false;
    pin.retryZone = KeyZone::Customer;
    // Where the printer says it pairs simply it asks for no PIN: one left as
    // read is neither checked nor written.
    pin.writtenWhen = [this] { return !Items.wasRead(chkSimplePairing) || !chkSimplePairing->isChecked(); };
    // Despite its name, PaperTypeListKind selects the pairing codes here. For its other values the
    // item keeps its default codes.
    KeyItem& pairing = Items.add(
        CustomerReadItem(gLang_All_00210129_14, keys::SimplePairing, ByteFormat(), chkSimplePairing));
    // With this pairing variant the printer's 1 means "no simple pairing".
    if (PaperTypeListKind == 1)
        pairing.checkCodes = {0, 1, true};
    // Every paper type but receipt paper shows as label paper.
    Items.add(CustomerReadItem(gLang_All_00210093_11, keys::PaperType, ByteFormat(), cmbPaperType))
        .choice.otherIndex = 1;
    Items.add(CustomerReadItem(gLang_All_00210095_11, keys::Density, ByteFormat(), cmbDensity));
    Items.add(CustomerReadItem(gLang_All_00210132_11, keys::Standby, DWordFormat(), cmbStandBy));
    // The unit of 60 must agree with the one given to SetStepChoices for this list: 2 hours on the
    // form are 120 for the printer.
    Items.add(CustomerReadItem(gLang_All_00210119_12, keys::PowerDown, DWordFormat(), ComboBox3))
        .choice.unit = 60;
    // Both feed distances are shown in millimetres but travel as eighths: 10 mm is sent as 80.
    Items.add(
        CustomerReadItem(gLang_All_00210185_11, keys::FeedAfterMark, WordFormat(8), txtFeedAfterLocation));
    Items.add(CustomerReadItem(gLang_All_00210184_11, keys::FirstPageFeed, WordFormat(8), txtFirstPageFeed));
    // Its list lies on the developer's page: the status line keeps its text.
    Items.add(CustomerReadItem(gLang_All_00210088_12, keys::Photoelectric, ByteFormat(), ComboBox2))
        .showsStatus = false;
    Items.add(CustomerReadItem(gLang_All_00210137_11, keys::FeedType, ByteFormat(), ComboBox1));
    Items.add(CustomerReadItem(gLang_All_00210218_11, keys::CodePage, ByteFormat(), cmbCodepage));
}

// The port is closed in any case, and before the reset, which is sent by a separate command call
// that does not use this session. Only models in FtnListR655QSave are reset; for others the write
// ends with the close.
void TfrmParaSet_M_IK__Special_ZW_R655Q::finishWrite(PortSession& port) {
    port.close();
    if (IsFeatureModelListed(FtnListR655QSave)) {
        SleepMs(kResetDelayMs);
        bool sent = false;
        KeyDoCmd(kKeyCallDo, sent, true, "\"reset_printer\"");
    }
}
