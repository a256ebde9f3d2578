// The general test-text print: the fixed model groups, the job type by command
// language and paper mode, the job and what is sent around it.
#include "CapabilityFlags.h"
#include "CmdText.h"
#include "Conversions.h"
#include "DeveloperMode.h"
#include "FormHelpers.h"
#include "FormPrintText.h"
#include "FormPrintTextLanguage.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ModelNames.h"
#include "PortIoCallbacks.h"
#include "PortSession.h"
#include "PrintTextJobs.h"
#include "PrintTextSending.h"
#include "PrinterCmd.h"
#include "PrinterLib.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "Waits.h"
#include "ZorvVar.h"

#include <QTextEdit>

namespace {

// Both the one-byte reads in ReadCommandSetByte and the hex request in ReadCommandSet ask for this
// key.
constexpr std::uint16_t kKeyCommandSet = 312;
// ESC followed by the letter S, written raw ahead of the job by sendEscSwitches.
const BArr kEscSwitch = {0x1B, 0x53};

// The lists come from the [ParameterSet] section, so models can join or leave a group through the
// file without a change to the code.
QString ParameterSetList(const char* key) {
    return ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"), QString::fromLatin1(key));
}

// The printer's answer to getval "ppl" is "esc" when it runs the ESC/POS set.
bool PrinterSpeaksEsc() {
    // Blanks and line ends around the answer are dropped before the compare. An answer that stays
    // empty compares unequal, so a silent printer counts as not speaking ESC.
    QString answer;
    CmdGetVal("\"ppl\"", answer);
    return answer.trimmed() == QLatin1String("esc");
}

// The test-text state values a print may change are put back when it ends.
class SavedPrintTextState {
public:
    SavedPrintTextState() : a_(PrintTextStateA), b_(PrintTextStateB), c_(PrintTextStateC) {}
    // Runs on each return path of printGeneral, so what paperQueryJobType sets lasts until
    // sendTrailer has read it and no longer.
    ~SavedPrintTextState() {
        PrintTextStateA = a_;
        PrintTextStateB = b_;
        PrintTextStateC = c_;
    }
    // A copy would write the old values back a second time, at a moment of its own.
    SavedPrintTextState(const SavedPrintTextState&) = delete;
    SavedPrintTextState& operator=(const SavedPrintTextState&) = delete;

private:
    int a_;
    bool b_;
    bool c_;
};

// The area in gZorvVar wins when that object exists; gParamArea is the fallback.
std::uint8_t ParameterArea() {
    return static_cast<std::uint8_t>(gZorvVar ? gZorvVar->ParameterArea : gParamArea);
}

// The printer's command set (key 312). Only an answer with its byte counts:
// a printer that stays silent gets the read error box and no job.
bool ReadCommandSetByte(int (*read)(std::uint8_t, std::uint16_t, std::uint8_t&), std::uint8_t zone,
                        std::uint8_t& commandSet) {
    // The caller passes the read function, so one test serves both CmdGetKeyByte and
    // CmdGetKeyByteQuiet. A count of 0 or below is a failure, and commandSet must not be used
    // then.
    if (read(zone, kKeyCommandSet, commandSet) >= 1)
        return true;
    ShowErrorBox(gErr_ReadData);
    return false;
}

// The command language whose fields a job type puts the lines into.
std::optional<JobLanguage> LanguageOfJobType(int type) {
    switch (type) {
    case kJobZplLargeFont:
    case kJobZpl:
        return JobLanguage::Zpl;
    case kJobEpl:
        return JobLanguage::Epl;
    case kJobCpcl:
        return JobLanguage::Cpcl;
    // Plain and prepared jobs have no language here, so printGeneral skips the field check for
    // them.
    default:
        return std::nullopt;
    }
}

} // namespace

// Works in stages: open the port, collect the text and code page in run, let a fixed model group
// finish the print, and otherwise choose a job type, build the job and send it with its switches
// and trailer. Each early return ends the print with nothing further sent.
void T_frmPrintText::printGeneral() {
    // Declared first and therefore destroyed last, after the port session.
    const SavedPrintTextState saved;
    QString model = gSdkPrinterModel;
    if (IsDebugMode())
        model = InputText(QStringLiteral("set PrinterModel"), QStringLiteral("PrinterModel"), model);
    gLastSdkResult =
        PrtPrinterCreator(IsInCommaList(model, FtnListPrintTextZk855) ? PrtName_ZK855() : PrtName_GL158());
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return;
    Run run;
    run.text = WithCrLfLineEnds(txtPrintText->toPlainText());
    // Developer mode lets an empty text through; otherwise blanks and line breaks alone count as
    // empty.
    if (!IsDebugMode() && run.text.trimmed().isEmpty()) {
        ShowWarningBox(LangText("FormPrintText_MSGTextEmpty"));
        return;
    }
    CmdClearInput();
    // The group tests below use gPrinterModel, not the SDK model name that chose the printer
    // object above.
    run.model = gPrinterModel;
    run.codePage = language_->chosenCodePage();
    // Must be set before runFixedGroup, because runCommandSetGroup reads this global. Without a
    // chosen code page the compare is false, which also clears a value left by an earlier print.
    UseCp866 = run.codePage == 866;
    run.utf8 = run.codePage == 65001;

    QString job;
    // Done means the group has sent its job or refused it. Continue leaves job holding prepared
    // lines or nothing, and the job type then decides whether they are used.
    if (runFixedGroup(run, port, job) == GroupResult::Done)
        return;
    const int type = chooseJobType(run);
    // The check waits for the job type because the rules depend on the command language; a text
    // that does not fit ends the print before any switch or job is written.
    if (const std::optional<JobLanguage> language = LanguageOfJobType(type);
        language && !TextFitsCommandFields(run.text, *language))
        return;
    // The old content goes in as the prepared job and comes back unchanged for kJobPrepared.
    job = buildJobOfType(type, run, job);
    // The switches go out after the job is built, since building may itself ask the printer for
    // its language, and before the job they prepare for.
    sendEscSwitches(run, port);
    if (sendJob(run, port, job))
        sendTrailer(port);
}

// The lists are tested in order and the first one holding the model decides, so a model in two
// lists follows the earlier branch.
T_frmPrintText::GroupResult T_frmPrintText::runFixedGroup(const Run& run, PortSession& port, QString& job) {
    if (IsInCommaList(run.model, FtnListPrintTextCpcl)) {
        if (TextFitsCommandFields(run.text, JobLanguage::Cpcl))
            sendJob(run, port, WithFeedLines(BuildCpclJob(run.text), 3));
        // Done is returned even when the text was refused; Continue would send the model on to a
        // job type and print after all.
        return GroupResult::Done;
    }
    if (IsInCommaList(run.model, FtnListPrintTextByCommandSet)) {
        std::uint8_t commandSet = 0;
        if (!ReadCommandSetByte(CmdGetKeyByte, kParamAreaCustomer, commandSet))
            return GroupResult::Done;
        if (commandSet == 0 && !TextFitsCommandFields(run.text, JobLanguage::Cpcl))
            return GroupResult::Done;
        // In this group 0 stands for a CPCL job and 1 for the plain lines, each with three feed
        // lines. runCommandSetGroup reads the same key but maps the numbers differently.
        if (commandSet == 0)
            job = WithFeedLines(BuildCpclJob(run.text), 3);
        else if (commandSet == 1)
            job = WithFeedLines(run.text, 3);
        sendJob(run, port, job);
        return GroupResult::Done;
    }
    if (IsInCommaList(run.model, FtnListPrintTextTextFirst)) {
        // These lines reach the printer only if the job type ends as kJobPrepared, for example
        // with protocol 3 while PrintTextFlagD is off. Another type builds its own job from
        // run.text.
        job = WithFeedLines(run.text, 3);
        return GroupResult::Continue;
    }
    if (IsInCommaList(run.model, FtnListPrintTextPortableZpl))
        return runCommandSetGroup(run, port, job);
    // For a model in none of the lists, kJobPrepared then means an empty job.
    job.clear();
    return GroupResult::Continue;
}

// Maps the answer to a job: 2 gives plain lines, 0 gives ZPL and another value gives CPCL. It
// returns Done on each path, so no job type is chosen for these models.
T_frmPrintText::GroupResult T_frmPrintText::runCommandSetGroup(const Run& run, PortSession& port,
                                                               QString& job) {
    std::uint8_t commandSet = 0;
    if (!ReadCommandSetByte(CmdGetKeyByteQuiet, ParameterArea(), commandSet))
        return GroupResult::Done;
    // Tested just for the answers that lead to the CPCL branch below.
    if (commandSet != 0 && commandSet != 2 && !TextFitsCommandFields(run.text, JobLanguage::Cpcl))
        return GroupResult::Done;
    if (commandSet == 2) {
        job = WithFeedLines(run.text, 3);
    } else if (commandSet == 0) {
        // This job is encoded as 65001 although the chosen code page is 866. It bypasses sendJob,
        // which would encode it with run.codePage.
        if (UseCp866) {
            WritePrintJob(port, CodePageJobBytes(BuildZplCp866Job(run.text), 65001));
            return GroupResult::Done;
        }
        job = BuildZplPortableJob(run.text, run.codePage.has_value());
    } else {
        job = WithFeedLines(BuildCpclJob(run.text), 3);
    }
    sendJob(run, port, job);
    return GroupResult::Done;
}

// The model list outranks the protocol. Protocol 3 may ask the printer, 4 and 5 map straight to
// ZPL and EPL, and the rest stay plain.
int T_frmPrintText::chooseJobType(const Run& run) {
    int type = kJobPlain;
    if (IsInCommaList(run.model, ParameterSetList("G655PRO_PrintText")))
        type = kJobZplLargeFont;
    else if (gPrinterProtocol == 3)
        type = paperQueryJobType();
    else if (gPrinterProtocol == 4)
        type = kJobZpl;
    else if (gPrinterProtocol == 5)
        type = kJobEpl;
    if (IsDebugMode()) {
        const QString typed = InputText(QStringLiteral("PrintTextType:"),
                                        QStringLiteral("Title:Test - PrintTextType"), QString::number(type));
        // Input that is no decimal number keeps the type found above. A number without a case in
        // buildJobOfType selects the prepared job.
        type = ParseDecimal(typed).value_or(type);
    }
    return type;
}

// Besides returning a type, this sets the state values that sendTrailer reads, so it has to run
// before the trailer.
int T_frmPrintText::paperQueryJobType() {
    if (!PrintTextFlagD)
        return kJobPrepared;
    if (!QueryPaperMode()) {
        ShowErrorBox(
            ReplaceFirst(gLang_All_00010011_11, QStringLiteral("{0}"), LangText("Lang_Word_ProtocolType")));
        // The print goes on after the error box, with the prepared job.
        return kJobPrepared;
    }
    switch (PrintTextPaperMode) {
    case 3:
        PrintTextStateC = true;
        // A count of 0 makes sendTrailer return at once, so this CPCL job gets no trailer.
        PrintTextStateA = 0;
        return kJobCpcl;
    case 4:
        return kJobZpl;
    case 0:
        // The trailer becomes blank lines, and their number stays as it was: with PrintTextStateA
        // at 2, two CR LF writes follow the job.
        PrintTextStateB = true;
        return kJobPrepared;
    default:
        return kJobPrepared;
    }
}

QString T_frmPrintText::buildJobOfType(int type, const Run& run, const QString& prepared) {
    switch (type) {
    case kJobZplLargeFont:
        return BuildZplLargeFontJob(run.text);
    case kJobZpl:
        // The UTF-8 case is tested first, so a model in both lists gets the UTF-8 job when 65001
        // is chosen.
        if (run.utf8 && IsInCommaList(run.model, ParameterSetList("ZK655_PrintText")))
            return BuildZplUtf8Job(run.text);
        // These models get lines with seven feeds when the printer answers "esc"; another answer
        // leaves the job empty.
        if (IsModelFollowedByComma(run.model, FtnListPrintTextPpl))
            return PrinterSpeaksEsc() ? WithFeedLines(run.text, 7) : QString();
        return BuildZplJob(run.text);
    case kJobEpl:
        return BuildEplJob(run.text);
    case kJobPlain:
        return BuildPlainJob(run.text);
    case kJobCpcl:
        return BuildCpclJob(run.text);
    default:
        return prepared;
    }
}

// The two tests are independent, so a model that meets both gets the switch twice.
void T_frmPrintText::sendEscSwitches(const Run& run, PortSession& port) {
    if (IsModelFollowedByComma(run.model, ParameterSetList("Send1B53First") + FtnListPrintTextEscSwitch))
        WritePrintJob(port, kEscSwitch);
    // The list test comes first, so other models are not asked for their language.
    if (IsModelFollowedByComma(run.model, FtnListPrintTextPpl) && PrinterSpeaksEsc())
        WritePrintJob(port, kEscSwitch);
}

bool T_frmPrintText::sendJob(const Run& run, PortSession& port, const QString& job) {
    // Without a chosen code page the text is sent as ANSI bytes.
    return WritePrintJobOrReport(port,
                                 run.codePage ? CodePageJobBytes(job, *run.codePage) : AnsiJobBytes(job));
}

void T_frmPrintText::sendTrailer(PortSession& port) {
    if (PrintTextStateA <= 0)
        return;
    for (int i = 0; i < PrintTextStateA; ++i) {
        // Blank lines win when both flags are set; with neither set the loop writes nothing.
        if (PrintTextStateB)
            WritePrintJob(port, AnsiJobBytes(QStringLiteral("\r\n")));
        else if (PrintTextStateC)
            WritePrintJob(port, AnsiJobBytes(BuildCpclEmptyJob()));
    }
}

// Returns false without touching the port unless the query kind is 2 and the query is switched on.
// PrintTextPaperMode changes only after an answer has been read.
bool T_frmPrintText::QueryPaperMode() {
    if (PrintTextPaperQuery != 2 || PrintTextPaperQueryOn == 0)
        return false;
    QString answer;
    if (!ReadCommandSet(answer))
        return false;
    PrintTextPaperQueried = 1;
    // Kind 1 turns "1" into mode 3 (CPCL) and other answers into 4 (ZPL). Kind 2 turns "0" into 3
    // and others into 0 (prepared job). Another kind leaves the mode as it was.
    if (PrintTextPaperReplyKind == 1)
        PrintTextPaperMode = answer == QLatin1String("1") ? 3 : 4;
    else if (PrintTextPaperReplyKind == 2)
        PrintTextPaperMode = answer == QLatin1String("0") ? 3 : 0;
    return true;
}

bool T_frmPrintText::ReadCommandSet(QString& answer) {
    const BArr request =
        HexTextToBytes(BuildGetKeyHex(static_cast<std::uint8_t>(gParamArea), kKeyCommandSet));
    gLastSdkResult = PrtWriteData(request.data(), static_cast<std::int32_t>(request.size()));
    if (gLastSdkResult != 0)
        return false;
    // Gives the printer time to answer, as the read below is made once and not repeated.
    SleepMs(50);
    std::uint8_t value = 0;
    std::int32_t count = 0;
    gLastSdkResult = PrtReadData(&value, 1, count);
    // A result of 0 with no byte read is a failure too.
    if (gLastSdkResult != 0 || count < 1)
        return false;
    // The byte's value is written in decimal: byte 0x01 gives "1", while the character '1' (0x31)
    // would give "49".
    answer = QString::number(value);
    return true;
}
