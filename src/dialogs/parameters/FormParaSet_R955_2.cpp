/*
 * Reads a set of printer parameters into combo boxes and edits and writes the changed ones back,
 * with rows_ as the store between screen and device. The constructor fixes the model flags, makes
 * the controls, fills their choices and then ties each row to its key. Opening the window or
 * pressing the read button runs ReadParams and then ShowReadValues. Writing goes through
 * CheckInputs, PrepareWrite, which fills plan_ and notWritten_, and WriteParams. Screen rows and
 * key rows share the Row numbering, so their order must stay the same everywhere.
 */
#include "FormParaSet_R955_2.h"

#include "CapabilityFlags.h"
#include "CodedCombo.h"
#include "ConstLang.h"
#include "DevNewPrt.h"
#include "DeveloperMode.h"
#include "DialogControls.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "KeyItems.h"
#include "KeyParamFrame.h"
#include "KeyRows.h"
#include "LangTextTable.h"
#include "MessageBoxes.h"
#include "NumberField.h"
#include "OptionTables.h"
#include "ParaMessages.h"
#include "PortSession.h"
#include "SettingsFiles.h"
#include "ZorvVar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The feed limits in millimetres, used by the number fields, the key rows and the check before a
// write. The "(0-5)mm" tips in buildControls are plain text and have to be changed by hand with
// them.
constexpr int kFeedMinimum = 0;
constexpr int kFeedMaximum = 5;
// Handed to WriteDeviceKeys along with the plan; the dialog itself does not wait.
constexpr int kSaveToResetMs = 200;
constexpr int kSecondsPerMinute = 60;
// The one place mark given to every guarded call of this dialog.
const char* const kPlace = "ERRNO:20190918_130901";

// Takes a pointer to member so that the null test stands in one place: without the constant texts
// each caption is empty rather than a crash.
QString ConstText(QString TConstLangV::*field) {
    return gConstLang ? (*gConstLang).*field : QString();
}

// Copies any table with begin and end whose elements convert to QString, so SetChoices can be
// given lists whatever container the options use.
template <typename Table> QStringList Strings(const Table& table) {
    return QStringList(table.begin(), table.end());
}

// The key-packet trace, on in debug mode while the dialog talks to the
// printer, off again on every way out.
class PacketTrace {
public:
    // Remembers the mode at construction, so the destructor switches off only what this object
    // switched on, even if debug mode changes in between. Two of them must not be nested: the
    // inner one would end the trace of the outer.
    PacketTrace() : on_(IsDebugMode()) {
        if (on_)
            KeyPacketTraceOn = true;
    }
    ~PacketTrace() {
        if (on_)
            KeyPacketTraceOn = false;
    }
    // A copy would switch the trace off a second time, possibly while the original is still in
    // use.
    PacketTrace(const PacketTrace&) = delete;
    PacketTrace& operator=(const PacketTrace&) = delete;

private:
    bool on_;
};

} // namespace

// The model flags come first because InitLanguage and BuildRows read them. InitLanguage needs the
// controls, and BuildRows ties those controls, already filled, to their keys.
TfrmParaSet_R955_2::TfrmParaSet_R955_2() {
    setObjectName(QStringLiteral("TfrmParaSet_R955_2"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    codePagePermitted_ = Perm_0142020002 == 1;
    arabicShown_ = ModelListed(ModelTest::Name, FtnListParaR955Arabic);
    machineCodeShown_ = IsFeatureModelListed(FtnListMachineCodeRow);
    // Only the value 1 means that standby is kept in minutes; every other value makes the list and
    // the key row work in seconds.
    standbyInSeconds_ = Perm_0127000051 != 1;
    buildControls();
    // In debug mode the notes page stays visible beside the rows.
    if (!IsDebugMode())
        FitLayout();
    InitLanguage();
    BuildRows();
    // Taken once and used for all key reads and for the plan, so values go back to the area they
    // were read from.
    zone_ = DeviceParamZone();
    ConnectGuarded(
        btnRead, this, [this] { btnReadClick(); }, kPlace);
    ConnectGuarded(
        btnWrite, this, [this] { btnWriteClick(); }, kPlace);
    ApplyFormFont(this);
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    // Comes last because adjustSize works from size hints, which change with the font, the
    // captions and the rows in sight.
    arrange();
}

TfrmParaSet_R955_2::~TfrmParaSet_R955_2() = default;

// Only makes and places controls; captions and choices follow in InitLanguage. The row controls
// are children of pnlUserParaA but in no layout, since arrange places them row by row.
void TfrmParaSet_R955_2::buildControls() {
    pagecA = MakeNamed<QTabWidget>(this, "pagecA");
    tabsUserParaA = MakeNamed<QWidget>(nullptr, "tabsUserParaA");
    tabsUserParaB = MakeNamed<QWidget>(nullptr, "tabsUserParaB");
    tabsUserParaBt = MakeNamed<QWidget>(nullptr, "tabsUserParaBt");
    pagecA->addTab(tabsUserParaA, QString());
    pagecA->addTab(tabsUserParaB, QString());
    pagecA->addTab(tabsUserParaBt, QString());
    // The second and third pages are kept but not shown; the calls go by position, so the order of
    // the addTab calls above matters.
    pagecA->setTabVisible(1, false);
    pagecA->setTabVisible(2, false);
    pnlUserParaA = MakeNamed<QWidget>(tabsUserParaA, "pnlUserParaA");
    auto* page = new QVBoxLayout(tabsUserParaA);
    page->addWidget(pnlUserParaA);
    // The stretch takes up spare height and so keeps the panel at the top of the page.
    page->addStretch();

    QWidget* rows = pnlUserParaA;
    lblPaperType = MakeNamed<QLabel>(rows, "lblPaperType");
    cmbPaperType = MakeNamed<QComboBox>(rows, "cmbPaperType");
    lblDensity = MakeNamed<QLabel>(rows, "lblDensity");
    cmbDensity = MakeNamed<QComboBox>(rows, "cmbDensity");
    lblFeed_after_cover_in = MakeNamed<QLabel>(rows, "lblFeed_after_cover_in");
    cmbFeed_after_cover_in = MakeNamed<QComboBox>(rows, "cmbFeed_after_cover_in");
    lblSuspend_time = MakeNamed<QLabel>(rows, "lblSuspend_time");
    cmbSuspend_time = MakeNamed<QComboBox>(rows, "cmbSuspend_time");
    lblPower_off_time = MakeNamed<QLabel>(rows, "lblPower_off_time");
    cmbPower_off_time = MakeNamed<QComboBox>(rows, "cmbPower_off_time");
    lblFeedAfterLocation = MakeNamed<QLabel>(rows, "lblFeedAfterLocation");
    txtFeedAfterLocation = MakeNamed<QLineEdit>(rows, "txtFeedAfterLocation");
    lblFeedAfterLocationTip = MakeNamed<QLabel>(rows, "lblFeedAfterLocationTip", "(0-5)mm");
    lblFirstPageFeed = MakeNamed<QLabel>(rows, "lblFirstPageFeed");
    txtFirstPageFeed = MakeNamed<QLineEdit>(rows, "txtFirstPageFeed");
    lblFirstPageFeedTip = MakeNamed<QLabel>(rows, "lblFirstPageFeedTip", "(0-5)mm");
    lblProtocolType = MakeNamed<QLabel>(rows, "lblProtocolType");
    cmbProtocolType = MakeNamed<QComboBox>(rows, "cmbProtocolType");
    edtlbl_Codepage = MakeCaptionEdit(rows, "edtlbl_Codepage");
    cmbCodepage = MakeNamed<QComboBox>(rows, "cmbCodepage");
    lblArabicDeformation = MakeNamed<QLabel>(rows, "lblArabicDeformation");
    cbbArabicDeformation = MakeNamed<QComboBox>(rows, "cbbArabicDeformation");
    edtlbl_PrtMachineCode = MakeCaptionEdit(rows, "edtlbl_PrtMachineCode");
    txtPrtMachineCode = MakeNamed<QLineEdit>(rows, "txtPrtMachineCode");
    // The machine code is for display only: it has no key row and so never enters the write plan.
    SetEditReadOnly(txtPrtMachineCode);
    for (QLineEdit* feed : {txtFeedAfterLocation, txtFirstPageFeed})
        SetNumberField(feed, kFeedMinimum, kFeedMaximum);

    pnlTool = MakeNamed<QWidget>(this, "pnlTool");
    btnRead = MakeNamed<QPushButton>(pnlTool, "btnRead");
    btnWrite = MakeNamed<QPushButton>(pnlTool, "btnWrite");
    auto* tools = new QHBoxLayout(pnlTool);
    tools->addStretch();
    tools->addWidget(btnRead);
    tools->addWidget(btnWrite);
    StatusBarA = MakeNamed<QStatusBar>(this, "StatusBarA");
    StatusBarA->setSizeGripEnabled(false);

    // The code page and machine-code notes: a developer's page beside the rows.
    pagecA_2 = MakeNamed<QTabWidget>(this, "pagecA_2");
    // Made without a parent; addTab takes it over on the next line.
    auto* notes = new QWidget;
    pagecA_2->addTab(notes, QString());
    btnGetCodepage = MakeNamed<QPushButton>(notes, "btnGetCodepage", "↺");
    btnSetCodepage = MakeNamed<QPushButton>(notes, "btnSetCodepage", "√");
    txtSupport_Codepage = MakeNamed<QLabel>(notes, "txtSupport_Codepage");
    txtSupport_PrtMachineCode = MakeNamed<QLabel>(notes, "txtSupport_PrtMachineCode");
    auto* grid = new QGridLayout(notes);
    grid->addWidget(txtSupport_Codepage, 0, 0, 1, 2);
    grid->addWidget(btnGetCodepage, 1, 0);
    grid->addWidget(btnSetCodepage, 1, 1);
    grid->addWidget(txtSupport_PrtMachineCode, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(pagecA, 0, 0);
    layout->addWidget(pagecA_2, 0, 1);
    layout->addWidget(pnlTool, 1, 0);
    layout->addWidget(StatusBarA, 2, 0, 1, 2);
    // The window is held at its size hint, so hiding a row or the notes page makes it smaller and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The window shows the rows and the tool panel; the developer's page stays
// out of sight.
void TfrmParaSet_R955_2::FitLayout() {
    // A hidden widget takes no room in the grid, so the window narrows to the first column.
    pagecA_2->hide();
}

// Besides the captions this fills every choice list, so it must run before a value is read into a
// combo box. The choices that come from the program state need gZorvVar; the code page list does
// not.
void TfrmParaSet_R955_2::InitLanguage() {
    const QString sep = gLang_All_00010002_11;
    setWindowTitle(gLang_All_00210091_11);
    pagecA->setTabText(0, gLang_All_00210091_11);
    pagecA->setTabText(1, gLang_All_00210091_11);
    lblPaperType->setText(gLang_All_00210093_11);
    lblDensity->setText(LangText("FormParaSet_R655S_lblDensity"));
    lblFeed_after_cover_in->setText(LangText("FormParaSet_R655_lblFeedType"));
    lblSuspend_time->setText(LangText("FormParaSet_R655S_lblStandBy"));
    lblPower_off_time->setText(LangText("FormParaSet_WLG36_lblPowerDown"));
    lblFeedAfterLocation->setText(LangText("FormParaSet_R655S_lblFeedAfterLocation"));
    lblFirstPageFeed->setText(LangText("FormParaSet_R655S_lblFirstPageFeed"));
    lblProtocolType->setText(ConstText(&TConstLangV::Lang_Word_ProtocolType) +
                             ConstText(&TConstLangV::Lang_Word_Colon));
    edtlbl_Codepage->setText(gLang_All_00210218_11 + sep);
    edtlbl_PrtMachineCode->setText(gLang_All_00210273_11 + sep);
    lblArabicDeformation->setText(gLang_All_00210117_11 + sep);
    // Developers see the name of the value in front of each note; other users see only the
    // sentence saying which case applies.
    const bool developer = gDebugMode || gRoleProgrammer;
    txtSupport_Codepage->setText((developer ? gLang_All_00210218_11 + sep : QString()) +
                                 (codePagePermitted_ ? gLang_Pos_00010004_11 : gLang_Pos_00010003_11));
    txtSupport_PrtMachineCode->setText((developer ? gLang_All_00210273_11 + sep : QString()) +
                                       (machineCodeShown_ ? gLang_Pos_00010004_11 : gLang_Pos_00010003_11));
    btnRead->setText(ConstText(&TConstLangV::Lang_Word_Read));
    btnWrite->setText(ConstText(&TConstLangV::Lang_Word_Set));

    if (gZorvVar) {
        TZorvVar& state = *gZorvVar;
        QStringList paperValues;
        // A paper type without a value still adds an empty string, which keeps both lists equally
        // long. If the second of three texts has none, its value is empty and the third text still
        // meets its own value.
        for (int index = 0; index < static_cast<int>(state.PaperTypeTexts.size()); ++index) {
            bool found = false;
            const int value = state.PaperTypeIndexToValue(index, found);
            paperValues << (found ? QString::number(value) : QString());
        }
        SetChoices(cmbPaperType, paperValues, Strings(state.PaperTypeTexts));
        SetChoices(cmbDensity, Strings(state.DensityOptions.Values), Strings(state.DensityOptions.Texts));
        // Overwrites the options in the shared program state, with 0 for disabled and 1 for
        // enabled, so that their texts follow the current language.
        state.FeedAfterCoverOptions = {{QStringLiteral("0"), QStringLiteral("1")}, {gDisable, gEnable}};
        SetChoices(cmbFeed_after_cover_in, Strings(state.FeedAfterCoverOptions.Values),
                   Strings(state.FeedAfterCoverOptions.Texts));
        // Minutes shown; seconds in the printer unless the model keeps minutes.
        const int factor = standbyInSeconds_ ? kSecondsPerMinute : 1;
        // The scaled values go into a local list; the shared options stay in minutes and a second
        // call does not multiply them again. A step of 5 minutes becomes 300, or stays 5 where the
        // model keeps minutes.
        QStringList standby;
        for (const QString& minutes : state.StandbyOptions.Values)
            standby << QString::number(minutes.toLongLong() * factor);
        SetChoices(cmbSuspend_time, standby, Strings(state.StandbyOptions.Texts));
        // Unlike standby, the power-off values are passed on unscaled, so the options have to hold
        // them in the unit the key carries.
        SetChoices(cmbPower_off_time, Strings(state.PowerOffOptions.Values),
                   Strings(state.PowerOffOptions.Texts));
        SetChoices(cmbProtocolType, Strings(state.ProtocolOptions.Values),
                   Strings(state.ProtocolOptions.Texts));
        SetChoices(cbbArabicDeformation, Strings(state.ArabicModeOptions.Values),
                   Strings(state.ArabicModeOptions.Texts));
    }
    FillCodePageList(&CodePageRows);
    SetKeyTextChoices(cmbCodepage, CodePageRows);
    // In debug mode the code page row is visible even without permission; disabling the box and
    // both buttons keeps it from being changed.
    cmbCodepage->setEnabled(codePagePermitted_);
    btnSetCodepage->setEnabled(codePagePermitted_);
    btnGetCodepage->setEnabled(codePagePermitted_);
}

// The order of the add calls is the numbering: addKeyRows looks names up in Paras by Row value,
// and the visibility below uses fixed positions. A row inserted in the middle moves every number
// after it.
void TfrmParaSet_R955_2::BuildRows() {
    const auto add = [this](const QString& name, std::initializer_list<QWidget*> controls) {
        AddKeyRow(paraRows_, name, controls);
    };
    add(gLang_All_00210093_11, {lblPaperType, cmbPaperType});
    add(gLang_All_00210095_11, {lblDensity, cmbDensity});
    add(gLang_All_00210137_11, {lblFeed_after_cover_in, cmbFeed_after_cover_in});
    add(gLang_All_00210132_11, {lblSuspend_time, cmbSuspend_time});
    add(gLang_All_00210119_12, {lblPower_off_time, cmbPower_off_time});
    add(gLang_All_00210185_11, {lblFeedAfterLocation, txtFeedAfterLocation, lblFeedAfterLocationTip});
    add(gLang_All_00210184_11, {lblFirstPageFeed, txtFirstPageFeed, lblFirstPageFeedTip});
    add(ConstText(&TConstLangV::Lang_Word_ProtocolType), {lblProtocolType, cmbProtocolType});
    add(gLang_All_00210218_11, {edtlbl_Codepage, cmbCodepage});
    add(gLang_All_00210117_11, {lblArabicDeformation, cbbArabicDeformation});
    add(gLang_All_00210273_11, {edtlbl_PrtMachineCode, txtPrtMachineCode});
    // In debug mode every row stays in sight.
    const bool all = IsDebugMode();
    // Positions 8, 9 and 10 are the code page, Arabic shaping and machine code rows added above.
    // Debug mode affects only what is seen here; rowShown still leaves an unsupported row out of
    // checks and writes.
    paraRows_.Paras[8]->Visible = all || codePagePermitted_;
    paraRows_.Paras[9]->Visible = all || arabicShown_;
    paraRows_.Paras[10]->Visible = all || machineCodeShown_;
    // Must follow the screen rows, whose names it copies.
    addKeyRows();
}

// The values, each a row of the key engine named as its screen row.
void TfrmParaSet_R955_2::addKeyRows() {
    // One line of the table below; ranged marks the two feed fields, which alone get limits in
    // their key row.
    struct Spec {
        Row row;
        std::uint16_t key;
        ParamFormat format;
        QWidget* control;
        bool ranged;
    };
    // The scale of 8 turns 5 mm into 40 on the wire, and 40 read from the printer back into 5.
    const Spec specs[] = {
        // Millimetres travel as eighths in a signed word; times in seconds.
        {PaperType, keys::PaperType, ByteFormat(), cmbPaperType, false},
        {Density, keys::Density, ByteFormat(), cmbDensity, false},
        {FeedAfterCover, keys::FeedType, ByteFormat(), cmbFeed_after_cover_in, false},
        {StandbyTime, keys::Standby, UnsignedDWordFormat(), cmbSuspend_time, false},
        {PowerOffTime, keys::PowerDown, UnsignedDWordFormat(), cmbPower_off_time, false},
        {FeedAfterLocation, keys::FeedAfterMark, WordFormat(8), txtFeedAfterLocation, true},
        {FirstPageFeed, keys::FirstPageFeed, WordFormat(8), txtFirstPageFeed, true},
        {CommandSet, keys::CommandSet, ByteFormat(), cmbProtocolType, false},
        {CodePage, keys::CodePage, ByteFormat(), cmbCodepage, false},
        {Arabic, keys::ArabicShaping, ByteFormat(), cbbArabicDeformation, false},
    };
    for (const Spec& spec : specs) {
        DeviceKeyRow row;
        // The name is that of the screen row, so a message about a value uses the same words as
        // the dialog's row list.
        row.name = paraRows_.Paras[static_cast<std::size_t>(spec.row)]->ParaName;
        row.key = spec.key;
        row.format = spec.format;
        row.control = spec.control;
        // Rows that are not ranged keep the limits a new DeviceKeyRow starts with.
        if (spec.ranged) {
            row.minimum = kFeedMinimum;
            row.maximum = kFeedMaximum;
        }
        // A time between two steps shows the lower step and stays as read.
        if (spec.row == StandbyTime && standbyInSeconds_)
            row.choice.unit = kSecondsPerMinute;
        rows_.add(std::move(row));
    }
}

// Lays the rows out first, so that the new window size reflects the rows actually in sight.
void TfrmParaSet_R955_2::arrange() {
    LayOutKeyRows(paraRows_, pnlUserParaA);
    adjustSize();
}

// Decides whether a value takes part in the check and the write. Debug mode is left out on purpose
// of the rule: a row visible only because of it, on a model without the value, is still skipped.
bool TfrmParaSet_R955_2::rowShown(Row row) const {
    switch (row) {
    case CodePage:
        return codePagePermitted_;
    case Arabic:
        return arabicShown_;
    default:
        return true;
    }
}

// ---- read ------------------------------------------------------------------------------

void TfrmParaSet_R955_2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // opening_ tells the show events that open the window from the others, so that only the former
    // start a read.
    if (!opening_.opens(event))
        return;
    // This call does not come through a guarded button, so it needs its own guard to catch errors
    // from the read.
    RunGuarded([this] { btnReadClick(); }, kPlace);
}

// The inner block ends the trace and the busy state before the values are shown. ShowReadValues
// runs even if the port did not open, so the fallback for the command set is applied then too.
void TfrmParaSet_R955_2::btnReadClick() {
    {
        const PacketTrace trace;
        const BusyScope busy(this, {btnRead, btnWrite});
        ReadParams();
    }
    ShowReadValues();
}

void TfrmParaSet_R955_2::ReadParams() {
    // Declared outside the block so that it outlives the port session: the message box opens after
    // the session is gone and does not hold the port while the user reads it.
    ReadFaults faults;
    {
        TDevNewPrt& device = SelectedDevice();
        PortSession port(device);
        // Returns before forgetReads, so a port that fails to open leaves the values of an earlier
        // read in place.
        if (!port.open())
            return;
        rows_.forgetReads();
        // A read the port fails ends the read; a value that does not come is
        // named, and the read goes on.
        bool ended = false;
        // Once a read reports a port error, ended makes all later calls do nothing. If Density
        // fails that way, FeedAfterCover and everything after it is not asked for, whereas a
        // missing answer leaves ended false.
        const auto read = [&](Row row) {
            if (!ended)
                ended = rows_.read(device, zone_, row).portError;
        };
        for (const Row row : {PaperType, Density, FeedAfterCover, StandbyTime, PowerOffTime,
                              FeedAfterLocation, FirstPageFeed, CommandSet})
            read(row);
        // The command set the printer reports is the one the device object follows.
        if (const auto set = rows_.readNumber(CommandSet); set && (*set == 0 || *set == 1) && device.Prt)
            device.Prt->CmdProtocol = static_cast<int>(*set);
        if (codePagePermitted_)
            read(CodePage);
        // Kept apart from ended, which may also be set by an earlier port error; only a machine
        // code that was asked for and did not come is reported.
        bool machineCodeMissing = false;
        if (!ended && machineCodeShown_) {
            bool found = false;
            QString code;
            device.GetMachineCode(found, 0, code);
            // Without an answer machineCode_ keeps what an earlier read found.
            if (found)
                machineCode_ = code.trimmed();
            // A missing machine code counts as the end of the read, so Arabic shaping is then no
            // longer asked for.
            ended = machineCodeMissing = !found;
        }
        if (arabicShown_)
            read(Arabic);
        // Collected after the last key read so that every row is covered; the machine code is
        // added separately because rows_ does not know it.
        faults = rows_.readFaults();
        if (machineCodeMissing)
            faults.noAnswer(CaptionName(edtlbl_PrtMachineCode));
    }
    faults.show();
}

void TfrmParaSet_R955_2::ShowReadValues() {
    // Not read this time: the command set the device object knows, shown only.
    const TDevNewPrt* device = gZorvVar ? gZorvVar->Device.get() : nullptr;
    // The command set is put into the box only and not into rows_, so it does not count as read.
    // CodedCombo::of may return null, in which case the box is left alone.
    if (!rows_.hasValue(CommandSet) && device && device->Prt)
        if (CodedCombo* coded = CodedCombo::of(cmbProtocolType))
            coded->show(QString::number(device->Prt->CmdProtocol));
    if (machineCodeShown_)
        txtPrtMachineCode->setText(machineCode_);
}

// ---- write -----------------------------------------------------------------------------

// An unexpected error fails the check, after its box.
bool TfrmParaSet_R955_2::CheckInputs() {
    bool passed = false;
    RunGuarded([&] { passed = checkRows(); }, kPlace);
    return passed;
}

// Stops at the first kind of problem, so the user gets one box at a time: first the feed ranges,
// then a missing command set, then all remaining refused values together.
bool TfrmParaSet_R955_2::checkRows() {
    // Both feeds must lie between 0 and 5, so 6 is turned down with the text of its own field.
    if (!CheckRanges(rows_, {{FeedAfterLocation, "Lang_FeedAfterLocation_Range", kFeedMinimum, kFeedMaximum},
                             {FirstPageFeed, "Lang_FirstPageFeed_Range", kFeedMinimum, kFeedMaximum}}))
        return false;
    // Tested apart from the other rows because it has its own prompt to choose a protocol; a
    // refused command set therefore never reaches the list below.
    if (rows_.refused(CommandSet)) {
        ShowWarningBox(ConstText(&TConstLangV::Lang_PSelect) + ConstText(&TConstLangV::Lang_Word_Space) +
                       ConstText(&TConstLangV::Lang_Word_ProtocolType));
        return false;
    }
    QStringList refused;
    // Runs over Row as consecutive numbers from PaperType to Arabic, so a new value has to lie
    // between them to be checked. Rows the model lacks are skipped, as they must not block a
    // write.
    for (int row = PaperType; row <= Arabic; ++row)
        if (rowShown(static_cast<Row>(row)) && rows_.refused(row))
            refused << rows_[row].name;
    if (!refused.isEmpty()) {
        ShowBadValues(refused);
        return false;
    }
    return true;
}

// Turns the rows into a list of key writes without touching the printer. Both lists are emptied
// first, otherwise a second press would send the first plan again.
void TfrmParaSet_R955_2::PrepareWrite() {
    plan_.clear();
    notWritten_.clear();
    for (int row = PaperType; row <= Arabic; ++row) {
        if (!rowShown(static_cast<Row>(row)))
            continue;
        // One value may need several writes, and all of them then carry its name for the messages.
        // An empty result means there is nothing to send for the row, and its name goes to
        // notWritten_ so that the user is told.
        const std::vector<KeyWrite> writes = rows_.plan(row, zone_);
        if (writes.empty()) {
            notWritten_ << rows_[row].name;
            continue;
        }
        // The dialog's models acknowledge every setkey; a key refused or
        // left unconfirmed ends the write.
        for (const KeyWrite& write : writes)
            plan_.push_back({write, KeyAckRule::afterFrame(), rows_[row].name});
    }
}

// Returns true only if the outcome says the plan was written. The trace and the busy state last
// until the outcome box is closed, since both objects live to the end of the method.
bool TfrmParaSet_R955_2::WriteParams() {
    const PacketTrace trace;
    const BusyScope busy(this, {btnRead, btnWrite});
    // An empty optional means that nothing was sent because the port did not open; a failure
    // during the write still gives an outcome, which is shown with the plan.
    const std::optional<KeyWriteOutcome> outcome = WriteDeviceKeys(plan_, kSaveToResetMs, false);
    if (!outcome)
        return false; // the port did not open: its box said so
    ShowDeviceWriteOutcome(plan_, *outcome, notWritten_);
    return outcome->written();
}

// Each step relies on the one before: the plan is built only from checked input, and the device
// object is updated only after a completed write.
void TfrmParaSet_R955_2::btnWriteClick() {
    if (!CheckInputs())
        return;
    PrepareWrite();
    // With nothing planned the port is not opened at all; the box names the rows left out.
    if (plan_.empty()) {
        ShowNothingToSet(notWritten_);
        return;
    }
    if (!WriteParams())
        return;
    // The device object follows the command set the printer now has.
    const std::optional<BArr> set = rows_.bytes(CommandSet);
    // Follows the rule of ReadParams: only 0 and 1 are taken over as a command set. Without a
    // value, a device or its Prt object, the current CmdProtocol stays as it is.
    if (set && (*set)[0] <= 1 && gZorvVar && gZorvVar->Device && gZorvVar->Device->Prt)
        gZorvVar->Device->Prt->CmdProtocol = (*set)[0];
}
