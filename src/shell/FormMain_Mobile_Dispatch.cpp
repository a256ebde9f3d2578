// The main window's buttons that open a dialog, the printed-length message and
// the developer menu. Which dialog opens is chosen by DialogChoice; the dialog
// is created, shown modally and freed by the dialog factory.
#include "FormMain_Mobile.h"

#include "CapabilityFlags.h"
#include "CmdText.h"
#include "CommandsDll.h"
#include "DialogChoice.h"
#include "DialogFactory.h"
#include "FormDevTest.h"
#include "FormHelpers.h"
#include "Global.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "PrinterLanguage.h"
#include "PrinterMileage.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "ZorvVar.h"

#include <QAction>
#include <QMenu>

#include <map>

namespace {

// The Ini_ lists of the main window by [ParameterSet] key; the other keys are
// read from the printer-type file at the click.
ModelListLookup MainWindowLists() {
    return [](const QString& key) {
        // Built once, at the first lookup, but it holds addresses and not texts. When a change of
        // language reads the lists again, the next lookup sees the new contents without the map
        // being rebuilt.
        static const std::map<QString, const QString*> lists = {
            {"K355_ParameterSetting", &Ini_K355_ParameterSetting},
            {"K655_ParameterSetting", &Ini_K655_ParameterSetting},
            {"WXL3_ParameterSetting", &Ini_WXL3_ParameterSetting},
            {"WLJ3_ParameterSetting", &Ini_WLJ3_ParameterSetting},
            {"WLG36_ParameterSetting", &Ini_WLG36_ParameterSetting},
            {"WLG3BT4_ParameterSetting", &Ini_WLG3BT4_ParameterSetting},
            {"WLG3LV_ParameterSetting", &Ini_WLG3LV_ParameterSetting},
            {"WLG1_ParameterSetting", &Ini_WLG1_ParameterSetting},
            {"G655_ParameterSetting", &Ini_G655_ParameterSetting},
            {"R655_ParameterSetting", &Ini_R655_ParameterSetting},
            {"R655S_ParameterSetting", &Ini_R655S_ParameterSetting},
            {"G655PRO_ParameterSetting", &Ini_G655PRO_ParameterSetting},
        };
        const auto found = lists.find(key);
        if (found != lists.end())
            return *found->second;
        return ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"), key);
    };
}

void ShowDialog(const QString& dialogClass, bool toTop, const DialogFactory::Prepare& prepare = {}) {
    DialogFactory::ShowOptions options;
    options.toTop = toTop;
    options.prepare = prepare;
    DialogFactory::instance().showModal(dialogClass, options);
}

// A debugKind of 0 marks a choice that has no message to show.
void ShowChoiceDebugMessage(const DialogChoice& choice) {
    if (choice.debugKind != 0)
        ShowDebugPrinterMessage(choice.debugList, choice.debugKind);
}

// The printer's command set (key 312). False, after its error box, when the
// port does not open or the printer gives no answer byte: a silent printer
// must not pass for one that answered 0.
bool ReadCommandSet(std::uint8_t& commandSet) {
    commandSet = 0;
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return false;
    // Clears the input before asking, so that bytes left over from an earlier exchange are not
    // taken for the answer.
    CmdClearInput();
    const bool answered = CmdGetKeyByte(1, 312, commandSet) >= 1;
    // Closed before the box below, so the port is not held while the user reads the message.
    port.close();
    if (!answered)
        T_frmMain_Mobile::ShowCommandSetUnanswered();
    return answered;
}

// Re-enables the window when the handler leaves.
struct DisabledWhileRunning {
    // The window is enabled again on every way out, early returns included. The destructor enables
    // it without looking at the earlier state, so two of these must not be nested on one window.
    explicit DisabledWhileRunning(QWidget* window) : window_(window) { window_->setEnabled(false); }
    ~DisabledWhileRunning() { window_->setEnabled(true); }
    QWidget* window_;
};

} // namespace

void T_frmMain_Mobile::btnParameterSettingClick() {
    // Created before the check, so the window cannot be clicked while the printer is being asked.
    // It needs a name: an unnamed temporary would enable the window again at the end of this line.
    DisabledWhileRunning disabled(this);
    // The dialogs expect a checked printer.
    bool ok = false;
    EnsurePrinterReady(ok);
    if (!ok)
        return;
    // Chosen after the check, because EnsurePrinterReady may call RefreshModelState for some
    // models.
    const DialogChoice choice = ChooseParaSetDialog({gPrinterModel, gFeatureModel, MainWindowLists()});
    // The debug message is shown once, either before or after the extra debug dialog: before it
    // for the special rules, after it for the rest. The two tests are exact opposites and have to
    // stay so.
    if (IsParaSetSpecialRule(choice.value))
        ShowChoiceDebugMessage(choice);
    // In debug mode this dialog comes in addition to the chosen one, which opens after it has been
    // closed.
    if (gDebugMode)
        DialogFactory::instance().showModal(QStringLiteral("TfrmParaSetDynamicA"));
    if (!IsParaSetSpecialRule(choice.value))
        ShowChoiceDebugMessage(choice);
    DebugInputText(QStringLiteral("Title:Test - SetParaSetType"), QStringLiteral("SetParaSetType:"),
                   QString::number(choice.value));
    ShowDialog(choice.dialogClass, choice.toTop);
}

void T_frmMain_Mobile::btnWifiClick() {
    bool ok = false;
    EnsurePrinterReady(ok);
    if (!ok)
        return;
    // Hands the feature test to the chooser together with the list that belongs to the feature.
    // Without gZorvVar each feature counts as unsupported and the list is left as the chooser
    // passed it.
    const FeatureTest feature = [](const QString& key, QString& list) {
        return gZorvVar && gZorvVar->IsFtnSupported(key, list);
    };
    const DialogChoice choice =
        ChooseWifiDialog({gPrinterModel, MainWindowLists(), feature, Perm_0103510004});
    ShowChoiceDebugMessage(choice);
    DebugInputText(QStringLiteral("Title:Test - WifiSetType"), QStringLiteral("WifiSetType:"),
                   QString::number(choice.value));
    ShowDialog(choice.dialogClass, choice.toTop);
}

void T_frmMain_Mobile::btnPrintTextClick() {
    bool ok = false;
    EnsurePrinterReady(ok);
    if (!ok)
        return;
    // ByProtocol decides from gPrinterProtocol alone and opens no port. Any other rule asks the
    // printer first; when that fails, ReadCommandSet has already shown its box, so the handler
    // leaves without another one.
    const TestTextRule rule = TestTextRuleFor(gPrinterModel);
    std::uint8_t commandSet = 0;
    if (rule != TestTextRule::ByProtocol && !ReadCommandSet(commandSet))
        return;
    // Under ByProtocol commandSet is still the 0 from above and not something the printer said. An
    // empty name means that no dialog fits, and nothing opens.
    const QString dialog = ChooseTestTextDialog(rule, commandSet, gPrinterProtocol);
    if (dialog.isEmpty())
        return;
    // The lambda refers to the local dialog name. That holds because the dialog is shown modally,
    // so this handler is still inside the call when the lambda runs. The paper width is passed on
    // to one dialog class only.
    ShowDialog(dialog, false, [&dialog](QDialog& created) {
        if (dialog == QLatin1String("T_frmPrintTextMobile"))
            created.setProperty(kPropMaxWidthText, GetPaperWidthText());
    });
}

void T_frmMain_Mobile::btnDownloadFontClick() {
    bool ok = false;
    EnsurePrinterReady(ok);
    if (!ok)
        return;
    const DialogChoice choice = ChooseFontDialog(gPrinterModel, MainWindowLists());
    ShowDialog(choice.dialogClass, choice.toTop);
}

void T_frmMain_Mobile::btnDownloadImagesClick() {
    bool ok = false;
    EnsurePrinterReady(ok);
    if (!ok)
        return;
    const DialogChoice choice = ChooseImageDialog(gPrinterModel);
    ShowDialog(choice.dialogClass, choice.toTop);
}

// Goes by the feature model, not the printer model, and opens without a printer check.
void T_frmMain_Mobile::btnRfidSetClick() {
    const DialogChoice choice = ChooseRfidDialog(gFeatureModel);
    ShowDialog(choice.dialogClass, choice.toTop);
}

// ---- the buttons with one dialog ----

void T_frmMain_Mobile::OpenSingleDialog(const char* dialogClass, bool checkFirst, bool toTop) {
    // Starts as true so that without checkFirst the dialog opens straight away. With it, a refused
    // printer has had its message from EnsurePrinterReady, and nothing further is shown.
    bool ok = true;
    if (checkFirst)
        EnsurePrinterReady(ok);
    if (ok)
        ShowDialog(QString::fromLatin1(dialogClass), toTop);
}

void T_frmMain_Mobile::btnPrinterInformationClick() {
    OpenSingleDialog("TForm14", false, true);
}
void T_frmMain_Mobile::btnPrinterStatusClick() {
    OpenSingleDialog("TForm15", false, true);
}
void T_frmMain_Mobile::btnAdvancedSettingsClick() {
    OpenSingleDialog("TfrmMobileAdvancedSettings", true, false);
}
void T_frmMain_Mobile::btnCommandTestClick() {
    OpenSingleDialog("T_frm_Mobile_CommandTest", true, false);
}
void T_frmMain_Mobile::btnSetBTFunction2Click() {
    OpenSingleDialog("TfrmSet_Bt_1", true, false);
}
void T_frmMain_Mobile::btnSetCodepageClick() {
    OpenSingleDialog("T_frmSetCodepage", true, false);
}
void T_frmMain_Mobile::btnTempletManageClick() {
    OpenSingleDialog("T_frmTempletManage", true, false);
}
void T_frmMain_Mobile::Button3Click() {
    OpenSingleDialog("T_frmSetArabic", true, false);
}
void T_frmMain_Mobile::btnDownloadUserFontClick() {
    OpenSingleDialog("TfrmDLF", true, true);
}
void T_frmMain_Mobile::btnWifiSecretClick() {
    OpenSingleDialog("TForm20", false, false);
}

// Opens the same dialog class as btnDFUClick does for its listed models. The kPropWifiModuleOta
// property is what sets this use apart, so it has to be set while the dialog is being prepared.
// The printer is not checked first.
void T_frmMain_Mobile::btnWifiFirewareClick() {
    ShowDialog(QStringLiteral("TfrmDFU_R655S"), true,
               [](QDialog& dialog) { dialog.setProperty(kPropWifiModuleOta, true); });
}

void T_frmMain_Mobile::Button1Click() {
    bool ok = false;
    EnsurePrinterReady(ok);
    if (!ok)
        return;
    QString value, errorText;
    // Three outcomes: a value goes into the {1} of the message, a failure with a text is shown as
    // an error, and a failure with an empty text ends here without a box.
    if (GetPrinterMileage(true, value, errorText)) {
        const QString text = LangText("FormMain_Mobile_Button1MSG");
        ShowInfoBox(ReplaceFirst(text, QStringLiteral("{1}"), value));
    } else if (!errorText.isEmpty()) {
        ShowErrorBox(errorText);
    }
}

// ---- developer menu ----

void T_frmMain_Mobile::ConnectDeveloperMenu() {
    // To be called once per window: Qt keeps repeated connections, so a second call would make one
    // click run its handler twice.
    connect(mitemFrmTestMain, &QAction::triggered, this, &T_frmMain_Mobile::mitemFrmTestMainClick);
    connect(mitemGetPrtBasName, &QAction::triggered, this, &T_frmMain_Mobile::mitemGetPrtBasNameClick);
    connect(mitemUltPrtParaDynamicA, &QAction::triggered, this,
            &T_frmMain_Mobile::mitemUltPrtParaDynamicAClick);
    connect(mitemTest__Cmds_PrtExecuteCmdByNo, &QAction::triggered, this,
            &T_frmMain_Mobile::RunTestDllCommand);
    connect(mitemTest__Test01, &QAction::triggered, this, &T_frmMain_Mobile::mitemTest__Test01Click);
}

void T_frmMain_Mobile::mitemFrmTestMainClick() {
    bool ok = false;
    EnsurePrinterReady(ok);
    if (!ok)
        return;
    CreateFrmTestMain();
    ShowFrmTestMain();
}

void T_frmMain_Mobile::mitemGetPrtBasNameClick() {
    // Outside debug mode the menu entry does nothing.
    if (!gDebugMode)
        return;
    QString displayName, modelName;
    GetSelectedPrinterNames(displayName, modelName);
    ShowInfoBox("Test - PrtDefName:" + displayName + ",PrtBasName:" + modelName);
}

void T_frmMain_Mobile::mitemUltPrtParaDynamicAClick() {
    CmdsShowForm(QStringLiteral("UltPrtParaDynamicA"));
}

void T_frmMain_Mobile::RunTestDllCommand() {
    // The call needs somewhere to put its outputs; they are dropped here.
    CmdsExecuteOutputs outputs;
    CmdsExecuteCmdByNo(QStringLiteral("CMD9999040101"), false, {}, outputs);
}

void T_frmMain_Mobile::mitemTest__Test01Click() {
    ShowInfoBox("Height____x:" + QString::number(height()));
}
