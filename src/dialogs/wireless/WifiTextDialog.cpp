/*
 * Runs the Wi-Fi dialogs that talk to the printer by text commands. Every exchange goes through
 * runExchange, which disables the port controls, opens the port, runs one work function and shows
 * the notice it returned after the port is closed. A read first asks the printer to gather its
 * values, polls for the verdict and only after "OK" fetches them one by one into the fields. A
 * write checks a snapshot of the form, sends its setvals, then asks the printer to apply them and
 * polls again. The variant given to the constructor sets the button names, the number of poll
 * rounds and the read method.
 */
#include "WifiTextDialog.h"

#include "CmdText.h"
#include "ConstLang.h"
#include "DialogControls.h"
#include "FormHelpers.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "ReadFaults.h"
#include "SecretEdit.h"
#include "SettingsFiles.h"
#include "TextField.h"
#include "TextHelpers.h"
#include "Waits.h"
#include "WifiControls.h"
#include "WirelessMessages.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Waited at the start of each poll round, before the reply is read, so a variant's pollRounds is
// also roughly the number of seconds a silent printer is given.
constexpr int kPollRoundWaitMs = 1000;
constexpr int kEofReadWaitMs = 50;

// The quotes are part of the text because CmdDo gets these as they stand; value names get theirs
// from QuotedName.
const std::string kReadParams = "\"wifi_read_params\"";
const std::string kUpdateParams = "\"wifi_update_params\"";

using Notice = WifiTextNotice;

// Takes gLastSdkResult as it is at the time of the call, so build this notice right after the
// command that failed, before anything else is sent.
Notice WriteFailed() {
    return {gMSG_Title_Error, PortFailureText(PortStep::Send, gLastSdkResult), QMessageBox::Critical};
}

Notice Failure(const QString& text) {
    return {gMSG_Title_Error, text, QMessageBox::Critical};
}

// A poll that brought no verdict: the printer stayed silent, or answered
// with something that is no verdict.
QString NoVerdictText(const PollResult& poll, const QString& silentText) {
    return poll.strayReply ? gErr_Receive : silentText;
}

// A write the printer did not confirm: not saved, and why.
Notice WriteNotDone(const QString& reason) {
    return Failure(gParaSet_Fail + QStringLiteral("\r\n") + reason);
}

Notice SetDone(const QString& text) {
    return {gMSG_Title_Message, text, QMessageBox::Information};
}

QString CheckText(WifiTextProblem problem) {
    // There is no default case, so a compiler can warn when a new WifiTextProblem has no text
    // here. None leaves the switch and gives an empty text.
    switch (problem) {
    case WifiTextProblem::None:
        break;
    case WifiTextProblem::NoMode:
        return gConstLang->Lang_PSelect + gConstLang->Lang_Word_Space + gConstLang->Lang_WifiMode;
    case WifiTextProblem::NameEmpty:
        return LangText("FormWifiSetting_WIFINameEmpty");
    case WifiTextProblem::PasswordShort:
        return ReplaceFirst(LangText("FormWifiSetting_PWDLenErr"), QStringLiteral("{0}"),
                            QString::number(kWifiTextPasswordMin));
    case WifiTextProblem::InvalidIp:
        return LangText("FormWifiSetting_InvalidIP");
    case WifiTextProblem::Unsendable:
        return LangText("FormWifiSetting_ValueUnsendable");
    }
    return {};
}

// Returns 0 when the command went through; writeValues takes anything else as a failure. The empty
// fallback is not reached from WriteClick, whose check has already put each of these values
// through SetValBytes.
int SetValOf(const WifiSetVal& step) {
    const std::string value = SetValBytes(step.value).value_or(std::string());
    return step.lower ? CmdSetValLowerAck(QuotedName(step.name), 0, value)
                      : CmdSetValAck(QuotedName(step.name), 0, value, 0);
}

} // namespace

WifiTextDialog::WifiTextDialog(const WifiTextVariant& variant) : variant_(variant) {
    setObjectName(QString::fromLatin1(variant.className));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    buildControls();
}

WifiTextDialog::~WifiTextDialog() = default;

void WifiTextDialog::buildControls() {
    Label1 = MakeNamed<QLabel>(this, "Label1");
    Edit2 = MakeNamed<QLineEdit>(this, "Edit2");
    Label2 = MakeNamed<QLabel>(this, "Label2");
    Edit1 = MakeNamed<QLineEdit>(this, "Edit1");
    // MAC address and version are for display only: a read fills them and no write sends them.
    Edit1->setEnabled(false);
    Edit2->setEnabled(false);
    lblInternationalCharacter = MakeNamed<QLabel>(this, "lblInternationalCharacter");
    cmbInternationalCharacter = MakeNamed<QComboBox>(this, "cmbInternationalCharacter");
    cmbInternationalCharacter->addItems({QStringLiteral("STA"), QStringLiteral("AP")});
    // No mode is chosen until the user or a read sets one; CheckWifiTextForm reports -1 as NoMode.
    // The change handler is connected further down because it uses groups_, which does not exist
    // yet at this point.
    cmbInternationalCharacter->setCurrentIndex(-1);
    auto* top = new QFormLayout;
    top->addRow(Label1, Edit2);
    top->addRow(Label2, Edit1);
    top->addRow(lblInternationalCharacter, cmbInternationalCharacter);

    buildStationGroup();
    buildAccessPointGroup();
    // The two groups lie on top of each other; the mode brings one to the front.
    groups_ = new QStackedLayout;
    // A stacked layout makes its first widget the current one, so the station box is in front at
    // the start, while no mode is chosen.
    groups_->addWidget(gpbBT);
    groups_->addWidget(GroupBox1);

    ReadButton = MakeNamed<QPushButton>(this, variant_.readButton);
    WriteButton = MakeNamed<QPushButton>(this, variant_.writeButton);
    Button1 = MakeNamed<QPushButton>(this, "Button1");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ReadButton);
    buttons->addWidget(WriteButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(groups_);
    layout->addLayout(buttons);
    layout->addWidget(Button1);
    // In a variant without these buttons both pointers stay null, so code that uses them has to
    // test for that, as setCaptions does through the variant.
    if (variant_.wifiPortButtons) {
        btnOpenWifi = MakeNamed<QPushButton>(this, "btnOpenWifi");
        btnCloseWifi = MakeNamed<QPushButton>(this, "btnCloseWifi");
        layout->addWidget(btnOpenWifi);
        layout->addWidget(btnCloseWifi);
        ConnectGuarded(
            btnOpenWifi, this, [this] { WifiPortClick(true); }, "btnOpenWifiClick");
        ConnectGuarded(
            btnCloseWifi, this, [this] { WifiPortClick(false); }, "btnCloseWifiClick");
    }
    // Ties the window to the layout's size hint, so it still fits when setCaptions and
    // ApplyFormFont change texts and font at the first show.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // currentIndexChanged also fires when code moves the index, not just the user. Code that sets
    // ComboBox1 or the mode from a reply therefore blocks the signal and calls the handler itself
    // at the right moment.
    connect(cmbInternationalCharacter, &QComboBox::currentIndexChanged, this, [this] {
        RunGuarded([this] { cmbInternationalCharacterChange(); }, "cmbInternationalCharacterChange");
    });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { RunGuarded([this] { ComboBox1Change(); }, "ComboBox1Change"); });
    ConnectGuarded(
        ReadButton, this, [this] { ReadClick(); }, "ReadClick");
    ConnectGuarded(
        WriteButton, this, [this] { WriteClick(); }, "WriteClick");
    ConnectGuarded(
        Button1, this, [this] { Button1Click(); }, "Button1Click");
}

void WifiTextDialog::buildStationGroup() {
    gpbBT = MakeNamed<QGroupBox>(this, "gpbBT");
    lblBTName = MakeNamed<QLabel>(gpbBT, "lblBTName");
    Edit7 = MakeNamed<QLineEdit>(gpbBT, "Edit7");
    Label3 = MakeNamed<QLabel>(gpbBT, "Label3");
    // Stays empty here: its two items are language texts, which setCaptions adds when the dialog
    // is shown.
    ComboBox1 = MakeNamed<QComboBox>(gpbBT, "ComboBox1");
    Label4 = MakeNamed<QLabel>(gpbBT, "Label4");
    Edit3 = MakeNamed<QLineEdit>(gpbBT, "Edit3");
    Edit3->setEnabled(false);
    lblBTPWD = MakeNamed<QLabel>(gpbBT, "lblBTPWD");
    txtBTPWD = MakeNamed<QLineEdit>(gpbBT, "txtBTPWD");
    CheckBox1 = MakeSecretEdit(txtBTPWD, QStringLiteral("CheckBox1"));
    SetTextField(Edit7, kWifiTextNameMax, IsWifiTextChar);
    // The password shares the name's limit of 31 characters. Its minimum of 8 is not enforced
    // while typing but by CheckWifiTextForm when writing.
    SetTextField(txtBTPWD, kWifiTextNameMax, IsWifiTextChar);
    SetTextField(Edit3, kWifiTextIpMax, IsWifiAddressChar);
    auto* rows = new QFormLayout(gpbBT);
    rows->addRow(lblBTName, Edit7);
    rows->addRow(Label3, ComboBox1);
    rows->addRow(Label4, Edit3);
    rows->addRow(lblBTPWD, txtBTPWD);
    rows->addRow(nullptr, CheckBox1);
}

void WifiTextDialog::buildAccessPointGroup() {
    GroupBox1 = MakeNamed<QGroupBox>(this, "GroupBox1");
    Label6 = MakeNamed<QLabel>(GroupBox1, "Label6");
    Edit4 = MakeNamed<QLineEdit>(GroupBox1, "Edit4");
    Label9 = MakeNamed<QLabel>(GroupBox1, "Label9");
    Edit6 = MakeNamed<QLineEdit>(GroupBox1, "Edit6");
    Label10 = MakeNamed<QLabel>(GroupBox1, "Label10");
    ComboBox4 = MakeNamed<QComboBox>(GroupBox1, "ComboBox4");
    // The item text is the value itself: Form takes the text and not the index, and a read selects
    // the item by the text of the reply.
    for (int channel = 1; channel <= 11; ++channel)
        ComboBox4->addItem(QString::number(channel));
    ComboBox4->setCurrentIndex(-1);
    Label7 = MakeNamed<QLabel>(GroupBox1, "Label7");
    Edit5 = MakeNamed<QLineEdit>(GroupBox1, "Edit5");
    CheckBox2 = MakeSecretEdit(Edit5, QStringLiteral("CheckBox2"));
    SetTextField(Edit4, kWifiTextNameMax, IsWifiTextChar);
    SetTextField(Edit5, kWifiTextNameMax, IsWifiTextChar);
    SetTextField(Edit6, kWifiTextIpMax, IsWifiAddressChar);
    auto* rows = new QFormLayout(GroupBox1);
    rows->addRow(Label6, Edit4);
    rows->addRow(Label9, Edit6);
    rows->addRow(Label10, ComboBox4);
    rows->addRow(Label7, Edit5);
    rows->addRow(nullptr, CheckBox2);
}

void WifiTextDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Icon, captions and font are set only for a show that opening_ takes as an opening; other
    // show events end here.
    if (!opening_.opens(event))
        return;
    RunGuarded(
        [this] {
            if (gZorvVar)
                gZorvVar->LoadFormIcon(this);
            setCaptions();
            ApplyFormFont(this);
        },
        "FormShow");
}

void WifiTextDialog::setCaptions() {
    setWindowTitle(LangText("FormWifiSetting_Caption"));
    Label1->setText(LangText("FormWifiSetting_lblMAC"));
    Label2->setText(LangText("FormWifiSetting_lblVersion"));
    lblInternationalCharacter->setText(LangText("FormWifiSetting_lblModel"));
    lblBTName->setText(LangText("FormWifiSetting_lblSSID"));
    Label6->setText(LangText("FormWifiSetting_lblSSID"));
    lblBTPWD->setText(LangText("FormWifiSetting_lblPWD"));
    Label7->setText(LangText("FormWifiSetting_lblPWD"));
    Label3->setText(LangText("FormWifiSetting_lblDHCP"));
    Label4->setText(LangText("FormWifiSetting_lblIP"));
    Label9->setText(LangText("FormWifiSetting_lblIP"));
    Label10->setText(LangText("FormWifiSetting_lblChannel"));
    CheckBox1->setText(LangText("FormWifiSetting_chkShowPWD"));
    CheckBox2->setText(LangText("FormWifiSetting_chkShowPWD"));
    ReadButton->setText(LangText("_Read"));
    WriteButton->setText(gSet);
    Button1->setText(LangText("FormWifiSetting_lblRestore"));
    // The port buttons exist only in variants that ask for them, and their texts come from
    // gZorvVar; without it they stay blank.
    if (variant_.wifiPortButtons && gZorvVar) {
        QString text;
        gZorvVar->GetLangText(QStringLiteral("Lang_OpenWifi"), text);
        btnOpenWifi->setText(text);
        gZorvVar->GetLangText(QStringLiteral("Lang_CloseWifi1"), text);
        btnCloseWifi->setText(text);
    }
    // Refilling moves the index: clear sets it to -1 and adding to the empty combo selects item 0.
    // The blocker keeps ComboBox1Change from acting on these passing states, and the saved index
    // is put back at the end: 1 goes to -1, 0 and again 1. On the first show the saved index is
    // -1, so no choice is made for the user.
    const QSignalBlocker quiet(ComboBox1);
    const int dhcp = ComboBox1->currentIndex();
    ComboBox1->clear();
    ComboBox1->addItems({gEnable, gDisable});
    ComboBox1->setCurrentIndex(dhcp);
}

// In a variant without port buttons the last two entries are null, so whoever walks this list has
// to expect that.
std::vector<QWidget*> WifiTextDialog::portControls() const {
    return {cmbInternationalCharacter,
            Edit4,
            txtBTPWD,
            ComboBox1,
            Edit3,
            ReadButton,
            WriteButton,
            Button1,
            btnOpenWifi,
            btnCloseWifi};
}

void WifiTextDialog::cmbInternationalCharacterChange() {
    // Only index 0 shows the station box; index 1 and -1, a mode reply out of range, both show the
    // access point box.
    groups_->setCurrentWidget(cmbInternationalCharacter->currentIndex() == 0 ? gpbBT : GroupBox1);
}

void WifiTextDialog::ComboBox1Change() {
    Edit3->setEnabled(ComboBox1->currentIndex() == 1);
}

WifiTextForm WifiTextDialog::Form() const {
    WifiTextForm form;
    form.modeIndex = cmbInternationalCharacter->currentIndex();
    form.staName = Edit7->text();
    form.staPassword = txtBTPWD->text();
    form.dhcpIndex = ComboBox1->currentIndex();
    form.staIp = Edit3->text();
    form.apName = Edit4->text();
    form.apPassword = Edit5->text();
    form.apIp = Edit6->text();
    form.apChannel = ComboBox4->currentText();
    return form;
}

void WifiTextDialog::runExchange(const Work& work) {
    std::optional<Notice> notice;
    {
        // The order of these two matters: locals are destroyed in reverse, so the port is closed
        // first and the controls are released after it. The inner block ends both before a message
        // box can appear.
        const BusyScope busy(this, portControls());
        PortSession port(PortSession::kOnceOpened);
        // When the port does not open, the work is skipped and notice stays empty, so no box is
        // shown from here.
        if (port.open())
            notice = work();
    }
    // Edit3 is among the port controls BusyScope handled, so whether it is enabled has to be
    // derived from the DHCP choice once more.
    ComboBox1Change();
    if (notice && !WindowClosed(this))
        ShowMessage(notice->title, notice->text, notice->icon);
}

std::optional<PollResult> WifiTextDialog::doAndPoll(const std::string& command, bool eofPoll) {
    if (CmdDo(command) != 0)
        return std::nullopt;
    // Messages are handled during the wait, so the user can close the window in the middle of a
    // poll. The wait then ends early and RunCompletionPoll reports Stopped.
    const auto wait = [this] {
        return WaitWithMessagesUnless(kPollRoundWaitMs, [this] { return WindowClosed(this); });
    };
    // The verdict is read without asking again: it comes when the printer is done.
    const auto read = [eofPoll] {
        // Only the text counts, not what the read call returns: a reply left empty is a silent
        // round and the poll goes on.
        QString reply;
        if (eofPoll)
            CmdGetValEOF(std::string(), kEofReadWaitMs, reply);
        else
            CmdGetVal(std::string(), reply);
        return reply;
    };
    return RunCompletionPoll(variant_.pollRounds, wait, read);
}

std::optional<QString> WifiTextDialog::getVal(const char* name, bool eof) const {
    return eof ? CmdGetValEOFReply(QuotedName(name), kEofReadWaitMs) : CmdGetValReply(QuotedName(name));
}

void WifiTextDialog::showTextReply(const char* name, bool eof, QLineEdit* edit, const QLabel* caption,
                                   ReadFaults& faults) {
    // An answer that is empty still counts as an answer and clears the field. The caption names
    // the value in the fault text, so the user sees the same word as in the dialog.
    if (const std::optional<QString> reply = getVal(name, eof))
        edit->setText(*reply);
    else
        faults.noAnswer(caption->text());
}

void WifiTextDialog::showDecimalReply(const char* name, QComboBox* combo, int first, bool emptyKept,
                                      const QLabel* caption, ReadFaults& faults) {
    const std::optional<QString> reply = getVal(name, false);
    // A model that leaves the value out answers nothing or nothing but blanks.
    if (emptyKept && reply.value_or(QString()).trimmed().isEmpty())
        return;
    // A missing reply and one that is no number both end without a value but are kept apart, as
    // they are noted as different faults.
    const std::optional<int> number = reply ? ParseDecimalReply(*reply) : std::nullopt;
    if (!number) {
        if (reply)
            faults.unusable(caption->text());
        else
            faults.noAnswer(caption->text());
        return;
    }
    // first is the printer's number for item 0. A mode reply of 2 with first 1 gives index 1,
    // access point; a DHCP reply of 0 with first 0 gives index 0. A number outside the list, such
    // as mode 5 with index 4, clears the choice and is not noted as a fault.
    const int index = *number - first;
    // The change handler does not run from here; readValues calls it after each combo is set.
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void WifiTextDialog::ReadClick() {
    runExchange([this] { return readValues(); });
}

std::optional<WifiTextNotice> WifiTextDialog::readValues() {
    const std::optional<PollResult> poll = doAndPoll(kReadParams, variant_.eofReads);
    if (!poll)
        return WriteFailed();
    // Unless the printer gathered its values none is read: every field keeps
    // what it showed.
    switch (poll->outcome) {
    case PollOutcome::Stopped:
        // Here nullopt means there is nothing to show: the user has closed the window.
        return std::nullopt;
    case PollOutcome::Ng:
        return Failure(LangText("FormWifiText_ReadRefused"));
    case PollOutcome::UsedUp:
        return Failure(NoVerdictText(*poll, gErr_ReadData));
    case PollOutcome::Ok:
        break;
    }

    // Faults are gathered instead of ending the read, so one missing value does not cost the
    // others, and a single box names them all at the end.
    ReadFaults faults;
    showTextReply("wifi_version", variant_.eofReads, Edit1, Label2, faults);
    showTextReply("wifi_mac", false, Edit2, Label1, faults);
    // The mode is a number: 1 station, 2 access point.
    showDecimalReply("wifi_mode", cmbInternationalCharacter, 1, variant_.emptyModeKept,
                     lblInternationalCharacter, faults);
    // Needed even when the mode did not change: the signal was blocked, and this brings the box of
    // the current mode to the front.
    cmbInternationalCharacterChange();
    showTextReply("wifi_name", false, Edit7, lblBTName, faults);
    showTextReply("wifi_password", false, txtBTPWD, lblBTPWD, faults);
    // Unlike the mode, an empty answer is a fault here in every variant, as emptyKept is false.
    showDecimalReply("wifi_dhcp", ComboBox1, 0, false, Label3, faults);
    ComboBox1Change();
    showTextReply("wifi_ip", false, Edit3, Label4, faults);
    // One value serves both modes.
    Edit4->setText(Edit7->text());
    // The copies are taken from the station fields, not from the replies. If a value did not come,
    // the access point field gets what the station field still shows.
    Edit5->setText(txtBTPWD->text());
    Edit6->setText(Edit3->text());
    if (const std::optional<QString> channel = getVal("wifi_ap_channel", false))
        SelectComboTextNoCase(ComboBox4, *channel);
    else
        faults.noAnswer(Label10->text());
    if (faults.empty())
        return std::nullopt;
    return Failure(faults.text());
}

void WifiTextDialog::WriteClick() {
    // One snapshot serves both check and write.
    const WifiTextForm form = Form();
    const WifiTextCheck check = CheckWifiTextForm(form);
    if (check.problem != WifiTextProblem::None) {
        // The check gives the control as an object name, since it knows no widgets. These names
        // must match those given to MakeNamed in the group builders; renaming a control on one
        // side only would lose the focus step without an error.
        if (auto* control = findChild<QWidget*>(QString::fromLatin1(check.control)))
            control->setFocus();
        ShowMessage(gMSG_Title_Error, CheckText(check.problem), QMessageBox::Critical);
        return;
    }
    // The form is captured by copy, so what is sent is exactly what was checked, whatever the
    // fields hold by then.
    runExchange([this, form] { return writeValues(form); });
}

std::optional<WifiTextNotice> WifiTextDialog::writeValues(const WifiTextForm& form) {
    // The first setval that fails ends the write. Those before it have already been sent, but the
    // printer is not asked to apply them, as kUpdateParams follows only after the last one.
    for (const WifiSetVal& step : WifiTextWriteSteps(form))
        if (SetValOf(step) != 0)
            return WriteFailed();
    // This poll uses the plain read in every variant; eofReads concerns reading only.
    const std::optional<PollResult> poll = doAndPoll(kUpdateParams, false);
    if (!poll)
        return WriteFailed();
    switch (poll->outcome) {
    case PollOutcome::Ok:
        return SetDone(WifiSetDoneText());
    case PollOutcome::Stopped:
        return std::nullopt;
    case PollOutcome::Ng:
        return WriteNotDone(LangText("FormWifiText_WriteRefused"));
    // The values and the request went out but no verdict came in the given rounds. The text below
    // then depends on whether the printer was silent or sent something else.
    case PollOutcome::UsedUp:
        break;
    }
    return WriteNotDone(NoVerdictText(*poll, LangText("FormWifiText_WriteUnconfirmed")));
}

void WifiTextDialog::Button1Click() {
    if (!AskOkCancel(LangText("FormWifiSetting_MSGRestore")))
        return;
    runExchange([]() -> std::optional<Notice> {
        // No verdict is polled for: the restore is reported as done once the command has been
        // sent.
        if (CmdDo("\"wifi_default\"") != 0)
            return WriteFailed();
        return SetDone(WifiSetDoneText());
    });
}

void WifiTextDialog::WifiPortClick(bool enable) {
    // The two commands are joined by ||, so kUpdateParams is sent only when the port setting
    // itself went through, and either failure gives the same notice.
    runExchange([enable]() -> std::optional<Notice> {
        // The printer applies the port setting when it restarts: no poll.
        if (CmdSetValLowerAck("\"wifi_port\"", 0, enable ? "enable" : "disable") != 0 ||
            CmdDo(kUpdateParams) != 0)
            return WriteFailed();
        return SetDone(gParaSet_OK + QStringLiteral("\r\n") + LangText("_Msg_RestarPrinter"));
    });
}
