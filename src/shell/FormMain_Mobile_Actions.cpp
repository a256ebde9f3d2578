// The main window's printer check and the buttons that talk to the printer
// themselves: connection test, configuration page, paper learning, factory
// reset, label auto-learn, module test and the firmware-update entry. Every
// port opened here is closed before the handler returns.
#include "FormMain_Mobile.h"

#include "CmdText.h"
#include "CommandsDll.h"
#include "ConstLang.h"
#include "ConstVar.h"
#include "DebugLog.h"
#include "DevNewPrt.h"
#include "DialogFactory.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "GlobalVar.h"
#include "IniFile.h"
#include "LangTextTable.h"
#include "MessageBoxes.h"
#include "ModelNames.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "PrinterLib.h"
#include "ReadFaults.h"
#include "SettingsFiles.h"
#include "StartUp.h"
#include "TextHelpers.h"
#include "Waits.h"
#include "ZorvVar.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

#include <cstring>
#include <exception>

namespace {

const BArr kSelfTestEsc{0x1D, 0x28, 0x41, 0x02, 0x00, 0x00, 0x02};
const BArr kSelfTestTspl{'S', 'E', 'L', 'F', 'T', 'E', 'S', 'T', '\r', '\n'};
const BArr kFirmwareUpdateEntry{0x1D, 0x75, 0x55, 0xAA};
// Key number for the printer's command set. It is read through the command library with
// CmdGetKeyByte and through the device object with GetKeyByte; in both cases a result below 1
// means that no answer byte came.
constexpr std::uint16_t kKeyCommandSet = 312;

// Copies the text without its terminating zero, so the printer receives the visible characters and
// line ends and nothing after them. The pointer must not be null.
BArr Ansi(const char* text) {
    return BArr(text, text + std::strlen(text));
}

QString ParameterSetList(const char* key) {
    return ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"), QString::fromLatin1(key));
}

// Writes to the port the caller has open; there is no port argument, so a PortSession must be
// alive around the call. The result stays in gLastSdkResult, where ShowWriteFailed picks it up for
// its message.
bool WriteBytes(const BArr& bytes) {
    gLastSdkResult = PrtWriteData(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    return gLastSdkResult == 0;
}

// Takes the error code from gLastSdkResult, not from an argument, so call it right after the
// failed write, before another SDK call replaces the code.
void ShowWriteFailed() {
    ShowPortFailure(PortStep::Send, gLastSdkResult);
}

// A direct action's job went out: the user is told what was sent.
void ShowJobSent(const char* key) {
    ShowInfoBox(LangText(key));
}

// The do commands in order; a failed write is reported and ends the
// sequence, and when all went out the action's confirmation is shown.
void SendDoCommands(std::initializer_list<const char*> names, const char* sentKey) {
    for (const char* name : names) {
        // The command library gets the name inside double quotes: paper_learn is passed as
        // "paper_learn" with the quotes as part of the string. Any result other than 0 counts as a
        // failed write.
        if (CmdDo(std::string("\"") + name + "\"") != 0) {
            ShowWriteFailed();
            return;
        }
    }
    ShowJobSent(sentKey);
}

// The configuration page bytes the main window chooses itself (after the
// command library did not print it); empty when nothing is to be written.
BArr ChooseSelfTestBytes() {
    // The first rule that matches wins, so the order of the tests is part of the behaviour:
    // protocol 1 decides before any model list is looked at, and a model named in two lists gets
    // the bytes of the earlier one. A model in none of the lists gets kSelfTestEsc.
    const QString& model = gPrinterModel;
    if (gPrinterProtocol == 1)
        return kSelfTestTspl;
    // This list is tested with IsModelFollowedByComma, while the Ftn lists below use
    // IsInCommaList. The two match differently, so one cannot simply be swapped for the other.
    if (IsModelFollowedByComma(model, ParameterSetList("WLGPrintSelf")))
        return {0x12, 0x57};
    if (IsInCommaList(model, FtnListSelfTestUtility))
        return Ansi("! UTILITIES\r\nR-SELFPRINT\r\nPRINT\r\n");
    if (IsInCommaList(model, FtnListSelfTestDoubleEsc))
        return {0x1B, 0x1B, 0x00};
    // For these models the printer itself is asked, so the port must be open. Answer 0 gives the
    // UTILITIES text, 2 gives the TSPL job, and 1 or any other value gives the ESC job. No answer
    // gives an empty array, which the caller reports as an unanswered question instead of printing
    // with a guessed command set.
    if (IsInCommaList(model, FtnListSelfTestByCommandSet)) {
        std::uint8_t commandSet = 0;
        if (CmdGetKeyByte(1, kKeyCommandSet, commandSet) < 1)
            return {};
        if (commandSet == 0)
            return Ansi("! UTILITIES\r\nR-SELFPRINT\r\nPRINT\r\n");
        return commandSet == 2 ? kSelfTestTspl : kSelfTestEsc;
    }
    return kSelfTestEsc;
}

// Sets the device's command set from a key-312 answer (0 CPCL, 1 ESC/POS; others leave it).
void ApplyCommandSet(TDevNewPrt& device, std::uint8_t answer) {
    // An answer such as 2 returns here and leaves CmdProtocol as it was. For 0 and 1 gConstVar
    // must already exist, because the protocol values are taken from it.
    if (!device.Prt || answer > 1)
        return;
    device.Prt->CmdProtocol = answer == 0 ? gConstVar->CmdProtocolCpcl : gConstVar->CmdProtocolEsc;
}

// The record is a diagnostic trace beside the check: a write that fails is
// logged and never stops the check.
void WriteMachineCodeRecord(const QString& key, const QString& value) {
    QString error;
    if (!platform::IniWriteString(gMachineCodeResIni, gMachineCodeResSection, key, value, &error))
        DebugLog(QStringLiteral("MachineCode record: ") + error);
}

// Reads and records the machine code of the feature model (port open).
void ReadMachineCode(TDevNewPrt& device) {
    // Acceptance is withdrawn before the question and given back only when IsR955MachineCode
    // recognises the answer. A model outside FtnListMachineCodeCheck therefore ends with its code
    // read but not accepted.
    gMachineCodeAccepted = false;
    const QString model = gFeatureModel;
    // Must be set before the first record, since WriteMachineCodeRecord writes into the file named
    // here.
    gMachineCodeResIni = GetMachineCodeResIni(model);
    WriteMachineCodeRecord(gMachineCodeResKeyTime,
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss-zzz")));
    WriteMachineCodeRecord(gMachineCodeResKeyPrtName, model);
    if (model == PrtName_ZW_R955()) {
        WriteMachineCodeRecord(gMachineCodeResKeyMachineCode1, R955MachineCodeA());
        WriteMachineCodeRecord(gMachineCodeResKeyMachineCode2, R955MachineCodeB());
    }
    bool read = false;
    QString code;
    device.GetMachineCode(read, 0, code);
    // On this path gMachineCodeRead keeps the false that EnsurePrinterReady gave it, and
    // ReadPrinterBasicInfo turns that into IdentityFault::NoAnswer.
    if (!read) {
        WriteMachineCodeRecord(gMachineCodeResKeyStr, QStringLiteral("ERROR:Get Prt MachineCode Failed! "));
        WriteMachineCodeRecord(gMachineCodeResKeyNo, QStringLiteral("0"));
        return;
    }
    code = code.trimmed();
    WriteMachineCodeRecord(gMachineCodeResKeyStr, code);
    WriteMachineCodeRecord(gMachineCodeResKeyNo, QStringLiteral("1"));
    // Set before the code is compared, so a printer that answered with an unknown code counts as
    // heard. It is then refused with the plain error box, not with the no-answer message.
    gMachineCodeRead = true;
    if (IsInCommaList(model, FtnListMachineCodeCheck)) {
        if (IsR955MachineCode(code))
            gMachineCodeAccepted = true;
        // Codes B and C select the MachineCode2 model name; every other code, accepted or not,
        // selects PrtName_ZW_R955. An empty code is never taken for the variant.
        const bool variant = !code.isEmpty() && (code == R955MachineCodeB() || code == R955MachineCodeC());
        gMachineCodeModel = variant ? PrtName_ZW_R955_MachineCode2() : PrtName_ZW_R955();
    }
}

// The firmware updater beside the program.
QString UpdaterPath() {
#ifdef Q_OS_WIN
    // The folder is joined without a separator, so gExeDir has to end with one.
    return gExeDir + QStringLiteral("FWUpdate/Korrin Updater.exe");
#else
    return gExeDir + QStringLiteral("FWUpdate/Korrin Updater");
#endif
}

} // namespace

// Shared by the configuration page here and by ReadCommandSet in the dialog code, so a silent key
// 312 gives the same box in both places.
void T_frmMain_Mobile::ShowCommandSetUnanswered() {
    ReadFaults faults;
    faults.noAnswer(LangText("Lang_Word_ProtocolType"));
    faults.show();
}

// ---- printer check ----------------------------------------------------------------

void T_frmMain_Mobile::EnsurePrinterReady(bool& ok) {
    // The result stays true unless a model of FtnListMachineCodeA fails to identify itself. In
    // debug mode the user may cancel the question, which skips both the reading and the refusal;
    // outside debug mode the question is not asked and the check runs.
    ok = true;
    if (!gDebugMode || AskOkCancel(QStringLiteral("Test - ToDoReadPrtBasicInfo ?"))) {
        // Starting values for one check: nothing read yet, nothing rejected yet. If no machine
        // code is read at all, gMachineCodeRead stays false and the printer counts as not
        // identified.
        gMachineCodeRead = false;
        gMachineCodeAccepted = true;
        ReadBasicInfoIfSupported();
        // A printer of this family must have identified itself: an unread
        // identity (port not opened, command set unread) is refused too.
        const bool identified = gMachineCodeRead && gMachineCodeAccepted;
        // The outcome is already held in identified, so the shared flags go back to their resting
        // values here, before a box or an early return can leave the outcome of this check in
        // them.
        gMachineCodeRead = false;
        gMachineCodeAccepted = true;
        // Models outside this list pass even when the port did not open or the printer stayed
        // silent; for them the reading has no say in the result.
        if (IsFeatureModelListed(FtnListMachineCodeA)) {
            if (!identified) {
                ok = false;
                ShowIdentityFault();
                return;
            }
            if (gDebugMode)
                ShowInfoBox(gLang_All_00210272_12 + "()");
        }
    }
    // Not reached after a refusal, but reached when the debug question was cancelled.
    if (IsFeatureModelListed(FtnListMachineCodeB))
        RefreshModelState();
}

// Picks the message from identityFault_, which the last ReadBasicInfoIfSupported set, so it
// belongs directly after a failed check.
void T_frmMain_Mobile::ShowIdentityFault() const {
    switch (identityFault_) {
    case IdentityFault::PortFailed:
        // The open was made with Report::None, so the user has not yet been told about it. The
        // device kept the result, and PortFailed is set only after gZorvVar and its device were
        // found to exist.
        ShowPortFailure(PortStep::Open, gZorvVar->Device->LastOpenResult);
        return;
    case IdentityFault::NoAnswer: {
        // A printer that stays silent has not been refused: it was not heard.
        ReadFaults faults;
        faults.noAnswer(gLang_All_00210273_11);
        faults.show();
        return;
    }
    // No port or answer fault was noted: the code was read but not accepted, or the reading did
    // not run or was broken off. These cases share the general error box below.
    case IdentityFault::None:
        break;
    }
    ShowErrorBox(gLang_All_00210272_13 + "(PUEN:2001)");
}

void T_frmMain_Mobile::ReadBasicInfoIfSupported() {
    // Cleared first, so that a fault from an earlier click is not reported for this one, even when
    // the feature is not supported and nothing is read.
    identityFault_ = IdentityFault::None;
    if (gZorvVar && gZorvVar->IsFtnSupported(QStringLiteral("FTNNo_ReadPrtBasicInfo_0"))) {
        QString errorText;
        ReadPrinterBasicInfo(false, errorText);
    }
}

void T_frmMain_Mobile::ReadPrinterBasicInfo(bool showError, QString& errorText) {
    errorText.clear();
    if (!gZorvVar || !gZorvVar->Device)
        return;
    TDevNewPrt& device = *gZorvVar->Device;
    // The session is told to stay quiet on a failed open. The failure is noted in identityFault_
    // and shown later only if the model is one that must identify itself.
    PortSession port(device, PortSession::Report::None);
    if (!port.open()) {
        identityFault_ = IdentityFault::PortFailed;
        return;
    }
    try {
        // Starts as true so that a printer without the command-set feature still goes on to the
        // machine code. With the feature, a missing answer byte makes it false and the machine
        // code is not asked for.
        bool commandSetRead = true;
        if (gZorvVar->IsFtnSupported(QStringLiteral("FTNNo_ProtocolTypeGet_0"))) {
            std::uint8_t answer = 0;
            const auto area = static_cast<std::uint8_t>(gZorvVar->ParameterArea);
            commandSetRead = device.GetKeyByte(area, kKeyCommandSet, answer, 50) >= 1;
            if (commandSetRead)
                ApplyCommandSet(device, answer);
        }
        if (commandSetRead && IsFeatureModelListed(FtnListMachineCode))
            ReadMachineCode(device);
        // One missed answer is enough for NoAnswer. The machine code counts only for models in
        // FtnListMachineCode; for others a read command set, or none being asked for, is a clean
        // result.
        if (!commandSetRead || (IsFeatureModelListed(FtnListMachineCode) && !gMachineCodeRead))
            identityFault_ = IdentityFault::NoAnswer;
    } catch (const std::exception& error) {
        const QString breakDown = gConstLang ? gConstLang->Lang_Word_BreakDown : QString();
        errorText = breakDown + " " + QString::fromLocal8Bit(error.what()) + " (ERRNO:20191016_144201)";
        if (showError)
            ShowErrorBox(errorText);
    }
    // Reached after the catch block as well, so an exception during the reading does not leave the
    // port open.
    port.close();
}

// ---- direct printer actions ----------------------------------------------------------

void T_frmMain_Mobile::btnConnectTestClick() {
    // With no current row, the one remembered in SelectedIndex is selected again before the port
    // is opened.
    if (CurrentRow() < 0)
        SelectRow(SelectedIndex);
    // Opening the port is the whole test; nothing is written to the printer. The port is still
    // open while the box is up and is released when the session goes out of scope.
    PortSession port(PortSession::kFreshOpen);
    if (port.open())
        ShowInfoBox(gConnectOK);
}

// Tries the ways to print the page in turn. The command library goes first. If it did not print
// and the model is in FtnListSelfTestByDevice, the device object takes over and the handler ends
// there. Other models get a do command, a plain confirmation or the bytes from
// ChooseSelfTestBytes.
void T_frmMain_Mobile::btnPrintConfigInfoClick() {
    bool ok = false;
    EnsurePrinterReady(ok);
    if (!ok)
        return;
    bool printed = false;
    CmdsPrintConfigInfo(printed);

    if (!printed && IsInCommaList(gPrinterModel, FtnListSelfTestByDevice)) {
        if (!gZorvVar->IsFtnSupported(QStringLiteral("FTNNo_ProtocolTypeGet_0")))
            return;
        TDevNewPrt& device = *gZorvVar->Device;
        PortSession port(device);
        if (!port.open())
            return;
        const auto area = static_cast<std::uint8_t>(gZorvVar->ParameterArea);
        std::uint8_t answer = 0;
        bool read = false;
        // Up to four questions, with a pause of 100 ms after the first three but not after the
        // last, so the pauses add at most 300 ms before the missing answer is reported.
        for (int attempt = 0; attempt < 4 && !read; ++attempt) {
            read = device.GetKeyByte(area, kKeyCommandSet, answer, 50) >= 1;
            if (!read && attempt < 3)
                SleepMs(100);
        }
        // Closed before PrintSelfTest, which opens the port on its own; its open result is looked
        // at separately below.
        port.close();
        if (!read) {
            ShowCommandSetUnanswered();
            return;
        }
        // Has to come before PrintSelfTest, so that the device holds the command set the printer
        // has just named. An answer above 1 leaves the device's earlier setting.
        ApplyCommandSet(device, answer);
        if (device.PrintSelfTest(true))
            ShowJobSent(LangKey("FormMain_Mobile_ConfigPageSent"));
        else if (device.LastOpenResult == 0) // a port that did not open has had its box
            ShowPortFailure(PortStep::Send, device.LastWriteResult);
        return;
    }

    PortSession port(PortSession::kFreshOpen);
    if (!port.open())
        return;
    // Tested before printed, so for these models the do command is sent whatever the command
    // library reported.
    if (IsInCommaList(gPrinterModel, FtnListSelfTestSpecial)) {
        SendDoCommands({"configguration_page"}, LangKey("FormMain_Mobile_ConfigPageSent"));
        return;
    }
    if (printed) {
        ShowJobSent(LangKey("FormMain_Mobile_ConfigPageSent"));
        return;
    }
    // Needs the open port, because for some models the choice asks the printer. An empty result
    // means that this question got no answer, and nothing is written.
    const BArr bytes = ChooseSelfTestBytes();
    if (bytes.empty())
        ShowCommandSetUnanswered();
    else if (WriteBytes(bytes))
        ShowJobSent(LangKey("FormMain_Mobile_ConfigPageSent"));
    else
        ShowWriteFailed();
}

// One handler serves three buttons and tells them apart by sender(). The port is opened before any
// question is asked, so the user is not asked to confirm something that cannot be sent, and it
// stays open while the question is up. A call from elsewhere than a button's signal matches no
// branch and sends nothing.
void T_frmMain_Mobile::btnLearnClick() {
    QObject* button = sender();
    PortSession port(PortSession::kFreshOpen);
    if (!port.open())
        return;
    if (button == btnContinueLearn) {
        if (AskOkCancel(ReplaceFirst(ContinueLearnTip, QStringLiteral("{0}"), QStringLiteral("\r\n"))))
            SendDoCommands({"paper_learn"}, LangKey("FormMain_Mobile_PaperLearnSent"));
    } else if (button == btnFactorySetting) {
        BoxRequest question;
        question.title = gMSG_Title_Warn;
        question.text = RestorePrompt;
        question.icon = QMessageBox::Question;
        question.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        // Cancel is the default button, so pressing Enter without reading does not reset the
        // printer.
        question.defaultButton = QMessageBox::Cancel;
        question.topmost = true;
        // The order of the two commands matters: if factory_default cannot be written,
        // SendDoCommands stops and reset_printer is not sent.
        if (ShowBox(question).button == QMessageBox::Ok)
            SendDoCommands({"factory_default", "reset_printer"}, LangKey("FormMain_Mobile_FactoryResetSent"));
    } else if (button == btnLabelLearn) {
        SendDoCommands({"paper_learn"}, LangKey("FormMain_Mobile_PaperLearnSent"));
    }
}

// Sends the same command as btnLabelLearn does in btnLearnClick, also without a question.
void T_frmMain_Mobile::btnLabelAutoLearnClick() {
    PortSession port(PortSession::kFreshOpen);
    if (!port.open())
        return;
    SendDoCommands({"paper_learn"}, LangKey("FormMain_Mobile_PaperLearnSent"));
}

void T_frmMain_Mobile::btnModuleTestingClick() {
    PortSession port(PortSession::kFreshOpen);
    if (!port.open())
        return;
    SendDoCommands({"do_block2"}, LangKey("FormMain_Mobile_ModuleTestSent"));
}

// Models in the F93P_DFU list are updated in a dialog of this program. For the others the printer
// is first switched to update mode over the port, and then the separate updater is started.
void T_frmMain_Mobile::btnDFUClick() {
    bool ok = false;
    EnsurePrinterReady(ok);
    if (!ok)
        return;
    if (IsInCommaList(gPrinterModel, ParameterSetList("F93P_DFU"))) {
        DialogFactory::ShowOptions options;
        options.toTop = true;
        DialogFactory::instance().showModal(QStringLiteral("TfrmDFU_R655S"), options);
        return;
    }
    // The printer is switched to its update mode only when the updater can
    // take over; otherwise it would wait for an update that never comes.
    const QString updater = UpdaterPath();
    const QFileInfo info(updater);
    if (!info.isFile() || !info.isExecutable()) {
        ShowErrorBox(LangText("FormMain_Mobile_UpdaterMissing") + "\r\n" + updater);
        return;
    }
    {
        // The inner block ends the session, and with it the open port, before the updater is
        // started. Otherwise the updater could find the port still held by this program.
        PortSession port(PortSession::kFreshOpen);
        if (!port.open())
            return;
        if (!WriteBytes(kFirmwareUpdateEntry)) {
            ShowWriteFailed();
            return;
        }
    }
    // The updater runs on its own and outlives this program; its working folder is the one it lies
    // in. When the start fails, the printer has already received the update command, so the user
    // is told which program to look for.
    if (!QProcess::startDetached(updater, {}, info.absolutePath()))
        ShowErrorBox(LangText("FormMain_Mobile_UpdaterNotStarted") + "\r\n" + updater);
}
