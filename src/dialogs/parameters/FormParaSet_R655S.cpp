/*
 * Fits one parameter dialog to a model family: it makes the controls, shows or drops rows by model
 * lists, and describes each value as an item of the inherited frame. The constructor only makes
 * controls; FormShow does the rest, clearing the lists, filling texts, choices and items through
 * SetLanguageTexts, laying out the rows and probing the printer. A successful probe starts the
 * read timer. The Readable and Settable flags are the shared state: they decide the visible rows,
 * the support note and which items are enabled, so they have to be set before any of these is
 * built.
 */
#include "FormParaSet_R655S.h"

#include "CapabilityFlags.h"
#include "DialogControls.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ParaMessages.h"
#include "SecretEdit.h"
#include "SettingsFiles.h"
#include "TextField.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Limit for typing a Bluetooth name, one below the 32 that buildItems gives TextFormat for the
// same value; change the two together.
constexpr int kBtNameLength = 31;

// Millimetres as the model counts them: x 12 for the models of the unit list, else x 8.
int FeedScale(QLatin1String unit12List) {
    // An entry of 3 mm becomes 36 on a listed model and 24 on any other. The first-page feed and
    // the feed after the mark pass different lists, so one model may count them differently.
    return IsFeatureModelListed(unit12List) ? 12 : 8;
}

// The largest feed the model takes: 5 mm for the models of the range list, else 10.
int FeedMaximum(QLatin1String rangeList) {
    // Serves both the number edits and the hint labels beside them, so the range on screen cannot
    // drift from the range enforced.
    return IsFeatureModelListed(rangeList) ? 5 : 10;
}

} // namespace

// Leaves captions, choices and items empty; they depend on language and model and are filled when
// the form shows.
T_frmParaSet_R655S::T_frmParaSet_R655S() : KeyParamFrame("T_frmParaSet_R655S", false) {
    buildControls();
}

// The row controls get pnlUserParaA as parent but no position here; LayOutRows places them once
// SetLanguageTexts has grouped them into rows.
void T_frmParaSet_R655S::buildControls() {
    QWidget* rows = pnlUserParaA;
    lblBtName = MakeNamed<QLabel>(rows, "lblBtName");
    edtBtName = MakeNamed<QLineEdit>(rows, "edtBtName");
    SetTextField(edtBtName, kBtNameLength, nullptr);
    lblBTPWD = MakeNamed<QLabel>(rows, "lblBTPWD");
    txtBTPWD = MakeNamed<QLineEdit>(rows, "txtBTPWD");
    // Four digits at most, matching the TextFormat(4) of the PIN item in buildItems.
    SetTextField(txtBTPWD, 4, IsDigitChar);
    // Has to run before SetLanguageTexts, which asks SecretEditShowBox for the extra box belonging
    // to this edit and puts it in the PIN row.
    MakeSecretEdit(txtBTPWD);
    lblBTPWDLen = MakeNamed<QLabel>(rows, "lblBTPWDLen");
    chkSimplePairing = MakeNamed<QCheckBox>(rows, "chkSimplePairing");
    lblDensity = MakeNamed<QLabel>(rows, "lblDensity");
    cmbPrintDensity = MakeNamed<QComboBox>(rows, "cmbPrintDensity");
    lblPaperType = MakeNamed<QLabel>(rows, "lblPaperType");
    cmbPaperType = MakeNamed<QComboBox>(rows, "cmbPaperType");
    Label3 = MakeNamed<QLabel>(rows, "Label3");
    ComboBox2 = MakeNamed<QComboBox>(rows, "ComboBox2");
    Label2 = MakeNamed<QLabel>(rows, "Label2");
    ComboBox1 = MakeNamed<QComboBox>(rows, "ComboBox1");
    lblSleepStandBy = MakeNamed<QLabel>(rows, "lblSleepStandBy");
    cmbSleepStandBy = MakeNamed<QComboBox>(rows, "cmbSleepStandBy");
    Label10 = MakeNamed<QLabel>(rows, "Label10");
    lblShutdownTime = MakeNamed<QLabel>(rows, "lblShutdownTime");
    cmbShutdownTime = MakeNamed<QComboBox>(rows, "cmbShutdownTime");
    Label16 = MakeNamed<QLabel>(rows, "Label16");
    lblFirstPageFeed = MakeNamed<QLabel>(rows, "lblFirstPageFeed");
    txtFirstPageFeed = MakeNamed<QLineEdit>(rows, "txtFirstPageFeed");
    Label1 = MakeNamed<QLabel>(rows, "Label1");
    lblFeedAfterLocation = MakeNamed<QLabel>(rows, "lblFeedAfterLocation");
    txtFeedAfterLocation = MakeNamed<QLineEdit>(rows, "txtFeedAfterLocation");
    Label18 = MakeNamed<QLabel>(rows, "Label18");

    // Made without a parent because addTab takes the page over. The page is then hidden through
    // indexOf, so the code does not depend on its position among the tabs.
    tabsUserParaB = MakeNamed<QWidget>(nullptr, "tabsUserParaB");
    pagecA->addTab(tabsUserParaB, QString());
    pagecA->setTabVisible(pagecA->indexOf(tabsUserParaB), false);

    // The Bluetooth name note gets a tab widget of its own, which addSideWidget puts beside the
    // rows instead of among them.
    pagecA____2 = MakeNamed<QTabWidget>(nullptr, "pagecA____2");
    tabsUserParaB____2 = MakeNamed<QWidget>(nullptr, "tabsUserParaB____2");
    txtSupport_BtName = MakeNamed<QLabel>(tabsUserParaB____2, "txtSupport_BtName");
    txtSupport_BtName->setWordWrap(true);
    (new QVBoxLayout(tabsUserParaB____2))->addWidget(txtSupport_BtName);
    pagecA____2->addTab(tabsUserParaB____2, QString());
    addSideWidget(pagecA____2);
}

// The order matters: ParaRows is filled only inside SetLanguageTexts, so LayOutRows must come
// after it, and the read may start only once the items exist.
void T_frmParaSet_R655S::FormShow() {
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    CreateRowsAndLists();
    ShrinkToToolPanel();
    SetLanguageTexts();
    ApplyFormFont(this);
    LayOutRows();
    // Without a successful probe the timer is not started here, and the form stays open with its
    // rows unread.
    if (ProbePrinter())
        ReadTimer->start();
}

// Lets every show begin from empty rows and lists, so a form opened twice does not carry over the
// choices of the first time.
void T_frmParaSet_R655S::CreateRowsAndLists() {
    ParaRows.ClearParas();
    for (KeyTextList* list : {&DensityList, &PaperTypeList, &StandbyList, &ShutdownList})
        list->clear();
}

// Sets the model flags first, then rows, texts, choices and items, because each later step reads
// the flags. The text naming a row here also names its item in buildItems, so a row and its item
// should change together.
void T_frmParaSet_R655S::SetLanguageTexts() {
    setWindowTitle(gParaSet);
    pagecA->setTabText(pagecA->indexOf(tabsUserParaA), gParaSet);
    pagecA->setTabText(pagecA->indexOf(tabsUserParaB), gParaSet);

    // Cleared again although FormShow has just done so, which lets this method be called alone
    // without doubling the rows.
    ParaRows.ClearParas();
    // Mind the opposite sense of the lists: being listed shows the Bluetooth name, whereas being
    // listed hides the photoelectric and feed type rows.
    BtNameReadable = BtNameSettable = IsFeatureModelListed(FtnListBtNameShown);
    PhotoelectricReadable = PhotoelectricSettable = !IsFeatureModelListed(FtnListParaHideCombo2);
    FeedTypeReadable = FeedTypeSettable = !IsFeatureModelListed(FtnListParaHideCombo1);
    AddKeyRow(ParaRows, gLang_All_00210129_12, {lblBtName, edtBtName})->Visible = BtNameReadable;
    AddKeyRow(ParaRows, gLang_All_00210129_22,
              {lblBTPWD, txtBTPWD, lblBTPWDLen, SecretEditShowBox(txtBTPWD)});
    // The check box carries its own caption, so the label place of this row is passed as null.
    AddKeyRow(ParaRows, gLang_All_00210129_14, {nullptr, chkSimplePairing});
    AddKeyRow(ParaRows, gLang_All_00210095_11, {lblDensity, cmbPrintDensity});
    AddKeyRow(ParaRows, gLang_All_00210093_11, {lblPaperType, cmbPaperType});
    AddKeyRow(ParaRows, gLang_All_00210088_12, {Label3, ComboBox2})->Visible = PhotoelectricReadable;
    AddKeyRow(ParaRows, gLang_All_00210137_11, {Label2, ComboBox1})->Visible = FeedTypeReadable;
    AddKeyRow(ParaRows, gLang_All_00210132_11, {lblSleepStandBy, cmbSleepStandBy, Label10});
    AddKeyRow(ParaRows, gLang_All_00210119_12, {lblShutdownTime, cmbShutdownTime, Label16});
    AddKeyRow(ParaRows, gLang_All_00210184_11, {lblFirstPageFeed, txtFirstPageFeed, Label1});
    AddKeyRow(ParaRows, gLang_All_00210185_11, {lblFeedAfterLocation, txtFeedAfterLocation, Label18});

    setRowTexts();

    // Only the value 3 selects the special paper list; any other value gets the default one.
    if (Perm_0121000002 == 3)
        FillPaperTypeList3(&PaperTypeList);
    else
        FillPaperTypeListDefault(&PaperTypeList);
    FillPrintDensityList(&DensityList);
    FillStandbyTimeList(&StandbyList);
    FillShutdownTimeList(&ShutdownList);
    SetKeyTextChoices(cmbPaperType, PaperTypeList);
    SetKeyTextChoices(cmbPrintDensity, DensityList);
    SetKeyTextChoices(cmbSleepStandBy, StandbyList);
    // Hours shown, minutes stored, unless the model counts in minutes.
    SetKeyTextChoices(cmbShutdownTime, ShutdownList, Perm_0128000050 == 2 ? 1 : 60);
    SetSensorModeChoices(ComboBox2);
    SetOffOnChoices(ComboBox1);

    // The upper limits are 5 or 10 by model, from the same calls that build the hints on Label1
    // and Label18.
    InstallNumberEdit(txtFirstPageFeed, 0, FeedMaximum(FtnListFirstFeedRange));
    InstallNumberEdit(txtFeedAfterLocation, 0, FeedMaximum(FtnListAfterFeedRange));
    // Comes after the choices are in place, so each item is tied to a control that is already
    // filled.
    buildItems();
}

void T_frmParaSet_R655S::setRowTexts() {
    lblBtName->setText(gLang_All_00210129_12 + gLang_All_00010002_11);
    // The note has two parts: the value's name, in debug mode only, and a sentence chosen from the
    // readable and settable flags. With both flags set it ends in gLang_All_00010024_11, with
    // neither in gLang_All_00010023_11.
    QString support = gDebugMode ? gLang_All_00210129_12 + QStringLiteral(":") : QString();
    if (BtNameReadable && BtNameSettable)
        support += gLang_All_00010024_11;
    else if (BtNameReadable)
        support += gLang_All_00010026_11;
    else if (BtNameSettable)
        support += gLang_All_00010026_13;
    else
        support += gLang_All_00010023_11;
    txtSupport_BtName->setText(support);

    lblBTPWD->setText(gBTPWD);
    lblBTPWDLen->setText(LangText("FormParaSet_R655S_lblBTPWDLen"));
    lblPaperType->setText(gLang_All_00210093_11);
    lblDensity->setText(LangText("FormParaSet_R655S_lblDensity"));
    lblSleepStandBy->setText(LangText("FormParaSet_R655S_lblStandBy"));
    lblFeedAfterLocation->setText(LangText("FormParaSet_R655S_lblFeedAfterLocation"));
    lblFirstPageFeed->setText(LangText("FormParaSet_R655S_lblFirstPageFeed"));
    btnSet->setText(gSet);
    btnClose->setText(gClose);
    Label3->setText(LangText("FormParaSet_R655S_lblPhotoelectric"));
    lblShutdownTime->setText(LangText("FormParaSet_WLG36_lblPowerDown"));
    Label2->setText(LangText("FormParaSet_R655_lblFeedType"));
    chkSimplePairing->setText(gLang_All_00210129_14);
    RetitleSecretEdits(this);

    Label10->setText(gLang_All_00210120_13);
    // The unit text follows a model list, while the factor for the same row follows
    // Perm_0128000050; when a model is added, look at both so that text and factor agree.
    Label16->setText(IsFeatureModelListed(FtnListParaLabel16) ? gLang_All_00210120_13
                                                              : gLang_All_00210120_14);
    // Gives "(0-5)" for a model of the range list and "(0-10)" otherwise, followed by the unit
    // text.
    Label1->setText(QStringLiteral("(0-%1)").arg(FeedMaximum(FtnListFirstFeedRange)) + gLang_All_00210105_11);
    Label18->setText(QStringLiteral("(0-%1)").arg(FeedMaximum(FtnListAfterFeedRange)) +
                     gLang_All_00210105_11);
}

// Clears first, so a repeated call does not add items twice. Each reference returned by add is
// finished with before the next add, which keeps it valid even if the container moves its elements
// as it grows.
void T_frmParaSet_R655S::buildItems() {
    Items.clear();
    KeyItem& name = Items.add(MakeItem(gLang_All_00210129_12, keys::BtName, TextFormat(32), edtBtName));
    // Holds the address of the flag, not a copy, so the item follows the member for as long as the
    // dialog lives.
    name.enabledBy = &BtNameReadable;
    // Read first and quietly: the sequence goes on without it.
    name.showsStatus = false;
    name.counted = false;
    name.stopsRead = false;
    KeyItem& pin = Items.add(MakeItem(gLang_All_00210129_22, keys::BtPin, TextFormat(4), txtBTPWD));
    pin.pin = true;
    // A PIN that cannot be read does not end the read; the values after it are still asked for.
    pin.stopsRead = false;
    pin.retryZone = KeyZone::Customer;
    // Where the printer says it pairs simply it asks for no PIN: one left as
    // read is neither checked nor written.
    pin.writtenWhen = [this] { return !Items.wasRead(chkSimplePairing) || !chkSimplePairing->isChecked(); };
    // The PIN's condition finds this item by its check box. It runs later, so adding this item
    // after the PIN is fine. Pairing unread or unticked lets the PIN be written; read and ticked
    // holds it back.
    Items.add(MakeItem(gLang_All_00210129_14, keys::SimplePairing, ByteFormat(), chkSimplePairing));
    Items.add(MakeItem(gLang_All_00210093_11, keys::PaperType, ByteFormat(), cmbPaperType));
    Items.add(MakeItem(gLang_All_00210095_11, keys::Density, ByteFormat(), cmbPrintDensity));
    Items.add(MakeItem(gLang_All_00210132_11, keys::Standby, DWordFormat(), cmbSleepStandBy));
    KeyItem& powerDown =
        Items.add(MakeItem(gLang_All_00210119_12, keys::PowerDown, DWordFormat(), cmbShutdownTime));
    // Must equal the factor given to SetKeyTextChoices for this combo box. With 60 a step of 2
    // hours stands for 120; with 1 the number stays as it is.
    powerDown.choice.unit = Perm_0128000050 == 2 ? 1 : 60;
    // An entry of 5 mm travels as 60 at scale 12 and as 40 at scale 8. Range and scale come from
    // separate lists, so the largest possible value is 10 x 12 = 120.
    Items.add(MakeItem(gLang_All_00210185_11, keys::FeedAfterMark,
                       WordFormat(FeedScale(FtnListAfterFeedUnit12)), txtFeedAfterLocation));
    Items.add(MakeItem(gLang_All_00210184_11, keys::FirstPageFeed,
                       WordFormat(FeedScale(FtnListFirstFeedUnit12)), txtFirstPageFeed));
    // The flag that hides the row also disables its item, so a model without the sensor is not
    // asked for it.
    Items.add(MakeItem(gLang_All_00210088_12, keys::Photoelectric, ByteFormat(), ComboBox2)).enabledBy =
        &PhotoelectricReadable;
    Items.add(MakeItem(gLang_All_00210137_11, keys::FeedType, ByteFormat(), ComboBox1)).enabledBy =
        &FeedTypeReadable;
}

// Closing the port is all that is done here after the values are written; no further command is
// sent.
void T_frmParaSet_R655S::finishWrite(PortSession& port) {
    port.close();
}
