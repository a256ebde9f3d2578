/*
 * Builds the window shared by the integer-key dialogs and runs its two transactions, reading and
 * writing. The first show hands over to the derived FormShow; a read opens a port, lets Items
 * fetch its values, closes the port, lays out the rows again and then names what did not come. A
 * write first turns the same Items into a plan and checks it with no port open. Unlock, keys, save
 * and the derived finishWrite then run in that order on one port, sharing one KeyWriteOutcome, so
 * a failure skips the steps after it.
 */
#include "KeyParamFrame.h"

#include "CapabilityFlags.h"
#include "CmdKey.h"
#include "DialogControls.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ParaMessages.h"
#include "PrinterLibTspl.h"
#include "ReadFaults.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "Waits.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kReadDelayMs = 10;
constexpr int kStatusClearMs = 5000;
constexpr int kCloseDelayMs = 100;

// The timer is returned stopped, fires once per start() and is deleted with its owner.
QTimer* MakeTimer(QObject* owner, int intervalMs) {
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    timer->setInterval(intervalMs);
    return timer;
}

// The position in this table is the number the printer stores: the first text stands for 0, the
// seventh for 6. Reordering the entries changes the meaning of values already stored.
const char* const kSensorModeTexts[] = {
    "FormParaSet_R655S_cmbPhotoelectric_Item1", "FormParaSet_R655S_cmbPhotoelectric_Item2",
    "FormParaSet_R655S_cmbPhotoelectric_Item3", "FormParaSet_R655S_cmbPhotoelectric_Item4",
    "FormParaSet_R655S_cmbPhotoelectric_Item5", "FormParaSet_R655S_cmbPhotoelectric_Item6",
    "FormParaSet_R655S_cmbPhotoelectric_Item7",
};

} // namespace

// The port of the key layer must already be open. The index in the outcome is later looked up in
// plan.names, so the names have to stay in step with the writes.
KeyWriteOutcome SendKeyWrites(const KeyWritePlan& plan) {
    DispatchKeyLink link;
    KeyWriter writer(link, KeyAckRule::afterFrame());
    writer.sendAll(plan.writes);
    return writer.outcome();
}

// Called before the port opens, so a refused plan leaves the printer untouched and the dialog
// open. One box is shown at most: the PIN comes first, then the value that does not fit, then the
// empty plan.
bool CheckKeyWritePlan(const KeyWritePlan& plan) {
    if (plan.pinRefused) {
        ShowErrorBox(gErr_BTPWD_Len);
        return false;
    }
    if (!plan.badValue.isEmpty()) {
        ShowBadValues({plan.badValue});
        return false;
    }
    if (plan.writes.empty()) {
        ShowNothingToSet(plan.notWritten);
        return false;
    }
    return true;
}

void SetSensorModeChoices(QComboBox* combo) {
    QStringList values;
    QStringList texts;
    for (const char* key : kSensorModeTexts) {
        // The size is taken before the append, which gives the codes 0, 1, 2 and so on up to 6.
        values << QString::number(values.size());
        texts << LangText(key);
    }
    SetChoices(combo, values, texts);
}

// The two texts are copied from the language globals at this moment, so a change of language needs
// another call.
void SetOffOnChoices(QComboBox* combo) {
    SetChoices(combo, {QStringLiteral("0"), QStringLiteral("1")}, {gDisable, gEnable});
}

// The struct holds plain pointers and owns nothing. The page is made without a parent and gets one
// from addTab, which then covers the panel and the controls on it.
CodePagePage CodePagePage::Make(QTabWidget* pages, const char* captionName, const char* listName) {
    CodePagePage made;
    made.page = MakeNamed<QWidget>(nullptr, "tabsUserParaB");
    made.panel = MakeNamed<QWidget>(made.page, "pnlUserParaB");
    made.caption = MakeCaptionEdit(made.panel, captionName);
    made.list = MakeNamed<QComboBox>(made.panel, listName);
    made.note = MakeNamed<QLabel>(made.panel, "txtSupport_Codepage");
    made.note->setWordWrap(true);
    made.get = MakeNamed<QPushButton>(made.panel, "btnGetCodepage");
    made.set = MakeNamed<QPushButton>(made.panel, "btnSetCodepage");
    auto* grid = new QGridLayout(made.panel);
    grid->addWidget(made.caption, 0, 0);
    grid->addWidget(made.list, 0, 1, 1, 2);
    grid->addWidget(made.note, 1, 0, 1, 3);
    grid->addWidget(made.get, 2, 1);
    grid->addWidget(made.set, 2, 2);
    (new QVBoxLayout(made.page))->addWidget(made.panel);
    pages->addTab(made.page, QString());
    return made;
}

// The list is passed in because the value may be held by a list other than the one on this page.
// The note depends on Perm_0142020002 alone, not on readable or settable.
void CodePagePage::apply(QComboBox* valueList, bool readable, bool settable) const {
    caption->setText(gLang_All_00210218_11 + gLang_All_00010002_11);
    get->setText(gRead);
    set->setText(gSet);
    valueList->setEnabled(settable);
    set->setEnabled(settable);
    get->setEnabled(readable);
    note->setText(Perm_0142020002 == 1 ? gLang_Pos_00010004_11 : gLang_Pos_00010003_11);
}

PortSession::Rule KeyPortRule() {
    return PortSession::kOperation;
}

// Without the read button btnGet stays null, and the busy scopes of RunRead and writeAll receive
// that null. The tabs and buttons get no texts here.
KeyParamFrame::KeyParamFrame(const char* className, bool withReadButton) {
    setObjectName(QString::fromLatin1(className));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    pagecA = new QTabWidget(this);
    pagecA->setObjectName(QStringLiteral("pagecA"));
    tabsUserParaA = new QWidget;
    tabsUserParaA->setObjectName(QStringLiteral("tabsUserParaA"));
    pnlUserParaA = new QFrame(tabsUserParaA);
    pnlUserParaA->setObjectName(QStringLiteral("pnlUserParaA"));
    auto* page = new QVBoxLayout(tabsUserParaA);
    page->addWidget(pnlUserParaA);
    page->addStretch();
    pagecA->addTab(tabsUserParaA, QString());

    pnlTool = new QFrame(this);
    pnlTool->setObjectName(QStringLiteral("pnlTool"));
    btnSet = new QPushButton(pnlTool);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    btnClose = new QPushButton(pnlTool);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto* tools = new QHBoxLayout(pnlTool);
    tools->addStretch();
    tools->addWidget(btnSet);
    tools->addWidget(btnClose);

    pnlSide_ = new QWidget(this);
    pnlSide_->setObjectName(QStringLiteral("pnlSide"));
    // This layout must exist before the first addSideWidget, which adds through
    // pnlSide_->layout().
    new QVBoxLayout(pnlSide_);
    if (withReadButton) {
        btnGet = new QPushButton(pnlSide_);
        btnGet->setObjectName(QStringLiteral("btnGet"));
        addSideWidget(btnGet);
        ConnectGuarded(
            btnGet, this, [this] { btnGetClick(); }, "btnGetClick");
    }

    StatusBarA = new QStatusBar(this);
    StatusBarA->setObjectName(QStringLiteral("StatusBarA"));
    StatusBarA->setSizeGripEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(pagecA, 0, 0);
    layout->addWidget(pnlTool, 1, 0);
    layout->addWidget(pnlSide_, 0, 1, 2, 1, Qt::AlignTop);
    layout->addWidget(StatusBarA, 2, 0, 1, 2);
    // The window is held at its size hint, so it follows when LayOutRows gives the row panel a new
    // fixed size or the side panel is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ReadTimer = MakeTimer(this, kReadDelayMs);
    StatusTimer = MakeTimer(this, kStatusClearMs);
    tmCloseForm = MakeTimer(this, kCloseDelayMs);
    connect(ReadTimer, &QTimer::timeout, this, &KeyParamFrame::ReadTimerTick);
    connect(StatusTimer, &QTimer::timeout, this, &KeyParamFrame::StatusTimerTick);
    connect(tmCloseForm, &QTimer::timeout, this, &KeyParamFrame::tmCloseFormTimer);
    ConnectGuarded(
        btnSet, this, [this] { btnSetClick(); }, "btnSetClick");
    ConnectGuarded(
        btnClose, this, [this] { btnCloseClick(); }, "btnCloseClick");
}

KeyParamFrame::~KeyParamFrame() = default;

void KeyParamFrame::addSideWidget(QWidget* widget) {
    widget->setParent(pnlSide_);
    pnlSide_->layout()->addWidget(widget);
}

// Qt sends a show event each time the window appears; opening_ lets through the one that counts as
// the opening, so FormShow does not run again on later ones.
void KeyParamFrame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!opening_.opens(event))
        return;
    RunGuarded([this] { FormShow(); }, "FormShow");
}

void KeyParamFrame::ShowStatus(const QString& text) {
    StatusBarA->showMessage(text);
    // The read blocks the event loop, so a normal update would wait until it ends. Painting at
    // once makes each name visible while its value is being read.
    StatusBarA->repaint();
}

// Only the visibility of the side panel changes here; the shrinking itself comes from the
// fixed-size layout of the window.
void KeyParamFrame::ShrinkToToolPanel() {
    pnlSide_->setVisible(gDebugMode);
}

void KeyParamFrame::LayOutRows() {
    LayOutKeyRows(ParaRows, pnlUserParaA);
    adjustSize();
}

bool KeyParamFrame::ProbePrinter() {
    if (!MakeSdkPrinter(TsplPrinterCreator(gSdkPrinterModel)))
        return false;
    // The probe closes before the read: a network printer serves one
    // connection at a time, and the read opens the port through the dispatch.
    PortSession probe({.route = PortSession::Route::Tspl, .opening = PortSession::Opening::Fresh});
    return probe.open();
}

// The result tells whether the port opened, not whether the read was complete: a read that stopped
// halfway also returns true. When it is false, faults is left as it was passed in.
bool KeyParamFrame::ReadAllParams(ReadFaults& faults) {
    const QDateTime started = NowDateTime();
    ShowStatus(QString());
    PortSession port(readPortRule());
    if (!port.open())
        return false;
    bool drained = false;
    // Bytes left from an earlier exchange could otherwise be taken for the answer to the first
    // key.
    KeyClearInput(kKeyCallDo, drained, false);
    // The status line names the value being read; a repeated read of it adds " (2)".
    const KeyItemSet::ReadReport report = Items.readAll([this](const QString& name, bool repeated) {
        ShowStatus(ReplaceFirst(gLang_All_00210207_16, QStringLiteral("{0}"), name) +
                   (repeated ? QStringLiteral(" (2)") : QString()));
    });
    // Closed by hand, so that the port is already free when the debug box below waits for the
    // user.
    port.close();
    faults = report.faults;
    if (!report.stopped) {
        ShowStatus(gLang_All_00210099_53);
        StatusTimer->start();
    } else {
        // The value the printer did not give stays named until the user acts.
        ShowStatus(
            ReplaceFirst(LangText("FormParaSetKey_ReadStopped"), QStringLiteral("{0}"), report.stoppedAt));
    }
    if (gDebugMode)
        ShowInfoBox(QStringLiteral("Test - Dt____x:") +
                    QString::number(SecondsBetweenDates(started, NowDateTime())) + QStringLiteral("s") +
                    QStringLiteral(",ReadAllCount1____x:") + QString::number(report.count));
    return true;
}

// The inner block gives the buttons back before the layout and any fault box. Since opened starts
// as false, a read that ends in an exception shows no faults.
void KeyParamFrame::RunRead() {
    bool opened = false;
    ReadFaults faults;
    {
        SetBusyCursor(btnClose);
        // btnClose is not locked here, whereas writeAll locks it too.
        const BusyScope busy(this, {btnSet, btnGet});
        RunGuarded([&] { opened = ReadAllParams(faults); }, "ReadAllParams");
        SetDefaultCursor(btnClose);
    }
    LayOutRows(); // the read may have shown or hidden rows
    if (opened)
        faults.show(); // a value that did not come is named even when the read went on
}

void KeyParamFrame::ReadTimerTick() {
    // The timer fires once anyway; stopping it matters when this is called directly, as a pending
    // shot would start a second read.
    ReadTimer->stop();
    RunRead();
}

void KeyParamFrame::StatusTimerTick() {
    StatusTimer->stop();
    ShowStatus(QString());
}

void KeyParamFrame::tmCloseFormTimer() {
    tmCloseForm->stop();
    reject();
}

void KeyParamFrame::btnSetClick() {
    writeAll();
}

void KeyParamFrame::writeAll() {
    // The plan is a snapshot of the controls, taken and checked before anything is sent.
    const KeyWritePlan plan = Items.plan();
    if (!CheckKeyWritePlan(plan))
        return;
    // A fresh outcome has to count as written, because each step below runs only while written()
    // holds.
    KeyWriteOutcome outcome;
    {
        const BusyScope busy(this, {btnSet, btnGet, btnClose});
        // The session lives in this block, so it ends before the result boxes appear. If it does
        // not open, the dialog stays up with the values entered.
        PortSession port(KeyPortRule());
        if (!port.open())
            return;
        bool done = false;
        // The unlock goes out only in factory mode and only where UnlockBeforeSet asks for it.
        // KeyDoCmd reports success as 0; anything else keeps the keys from being sent.
        if (UnlockBeforeSet && IsFactoryMode() && KeyDoCmd(kKeyCallDo, done, false, "\"unlock_para\"") != 0)
            outcome.kind = KeyWriteOutcome::Kind::NotSent;
        if (outcome.written())
            outcome = SendKeyWrites(plan);
        if (outcome.written() && SaveZoneAfterSet) {
            // Cleared again so that a late byte from the key writes cannot pass for the answer to
            // the save.
            KeyClearInput(kKeyCallDo, done, false);
            // Filled only when SaveAckMode is 2; in the other modes the save counts as done once
            // KeyDoCmd returns 0.
            std::uint8_t answer = 0;
            // A printer that acknowledges the save and stays silent did not save.
            if (KeyDoCmd(kKeyCallDo, done, false, "\"save_param_zone\"") != 0)
                outcome.kind = KeyWriteOutcome::Kind::NotSent;
            else if (SaveAckMode == 2 && !KeyReadAckByte(kKeyCallDo, done, false, answer))
                outcome.kind = KeyWriteOutcome::Kind::Unanswered;
        }
        // Needs the port still open and the buttons still locked, hence its place inside the
        // block.
        if (outcome.written())
            finishWrite(port);
    }
    if (!outcome.written()) {
        // value() yields an empty name for an index outside the list. The dialog is not accepted,
        // so the user can try again.
        ShowKeyWriteFailure(outcome, plan.names.value(outcome.index));
        return;
    }
    ShowSetDone(plan.notWritten);
    accept();
}
