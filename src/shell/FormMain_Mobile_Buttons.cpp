// Which function buttons the selected model offers, as one table of rules in
// display order, and the two-column grid they are placed in.
#include "FormMain_Mobile.h"

#include "CapabilityFlags.h"
#include "DeveloperMode.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "ZorvVar.h"

#include <QPushButton>

namespace {

// M followed by a comma anywhere in the list.
bool T(const QString& list) {
    // Used for the lists read from the printer-type file and for several Ftn lists. It does not
    // match in the same way as C, so a rule must keep the helper that fits its list.
    return IsModelFollowedByComma(gPrinterModel, list);
}

// M framed by commas.
bool C(const QString& list) {
    return IsInCommaList(gPrinterModel, list);
}

// The feature model framed by commas.
bool CF(const QString& list) {
    return IsInCommaList(gFeatureModel, list);
}

// A [ParameterSet] list of the printer-type file, read at the moment of the test.
QString readNow(const char* key) {
    return ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"), QLatin1String(key));
}

// False while gZorvVar does not exist. A rule that negates it, such as the one for btnPrintText,
// is then not held back by it.
bool supports(const char* featureKey) {
    return gZorvVar && gZorvVar->IsFtnSupported(QLatin1String(featureKey));
}

// Pairs a button with its test. The button is a pointer to member, so the table can exist before
// any window does, and the test takes no arguments because it reads the global model state afresh
// at each call.
struct ButtonRule {
    QPushButton* T_frmMain_Mobile::*button;
    bool (*shown)();
};

// Moving a line moves the button in the grid. The NIsbtn lists name the models that lack a button,
// hence the negated tests; the Isbtn lists name those that have it.
const ButtonRule kButtonRules[] = {
    {&T_frmMain_Mobile::btnPrintText,
     [] { return !IsFeatureModelListed(FtnListPrintTextHidden) && !supports("FTNNo_btnPrintText_0"); }},
    {&T_frmMain_Mobile::btnPrinterInformation, [] { return T(FtnListButtonPrinterInformation); }},
    {&T_frmMain_Mobile::btnSetCodepage, [] { return !T(Ini_NIsbtnSetCodepage); }},
    {&T_frmMain_Mobile::btnPrintConfigInfo, [] { return !T(Ini_NIsbtnPrintConfigInfo); }},
    {&T_frmMain_Mobile::btnDownloadFont, [] { return !T(Ini_NIsbtnDownloadFont); }},
    {&T_frmMain_Mobile::btnTempletManage, [] { return T(Ini_IsbtnTempletManage); }},
    {&T_frmMain_Mobile::btnParameterSetting, [] { return true; }},
    {&T_frmMain_Mobile::Button1, [] { return T(Ini_IsbtnHeadFeed); }},
    {&T_frmMain_Mobile::btnCommandTest, [] { return true; }},
    {&T_frmMain_Mobile::btnDownloadImages,
     [] { return T(Ini_IsbtnDownloadImages) || T(FtnListButtonDownloadImages); }},
    {&T_frmMain_Mobile::btnModuleTesting, [] { return T(FtnListButtonModuleTesting); }},
    {&T_frmMain_Mobile::btnWifi, [] { return supports("FTNNo_WifiSet_0") || Perm_0103510001 == 1; }},
    {&T_frmMain_Mobile::Button3, [] { return T(readNow("IsbtnSetArabic")); }},
    {&T_frmMain_Mobile::btnSetBTFunction2, [] { return supports("FTNNo_Bluetooth_0_SetBTFun2"); }},
    {&T_frmMain_Mobile::btnDownloadUserFont, [] { return C(readNow("IsbtnDownloadUserFont")); }},
    {&T_frmMain_Mobile::btnRfidSet, [] { return C(FtnListRfidSet); }},
    {&T_frmMain_Mobile::btnLabelAutoLearn, [] { return C(FtnListLabelAutoLearn); }},
    {&T_frmMain_Mobile::btnAdvancedSettings, [] { return supports("FTNNo_AdvancedSettings_0"); }},
    {&T_frmMain_Mobile::btnPrinterStatus, [] { return T(FtnListButtonPrinterStatus); }},
    {&T_frmMain_Mobile::btnReadIp,
     [] { return CF(FtnListButtonReadIp) && gPortName.contains(QLatin1String("NET")); }},
    {&T_frmMain_Mobile::btnWifiFireware, [] { return CF(FtnListButtonWifiFirmware); }},
    {&T_frmMain_Mobile::btnFactorySetting, [] { return CF(FtnListButtonFactorySetting); }},
    {&T_frmMain_Mobile::btnLabelLearn, [] { return T(FtnListButtonLearn); }},
    {&T_frmMain_Mobile::btnContinueLearn, [] { return T(FtnListButtonLearn); }},
};

} // namespace

// The rules read gPrinterModel, gFeatureModel and gPortName, so this must run again after one of
// them changes. The three fields below are reset first because SetBtnPosi counts on from them.
void T_frmMain_Mobile::UpdateFunctionButtons() {
    ButtonCount = 0;
    ButtonTop = 27;
    ButtonLeft = 33;
    for (const ButtonRule& rule : kButtonRules) {
        QPushButton* button = this->*rule.button;
        const bool shown = rule.shown();
        button->setVisible(shown);
        if (shown)
            SetBtnPosi(button);
    }
    // Not placed by SetBtnPosi, so it takes no cell in the grid and does not count towards the
    // rows.
    btnMore->setVisible(IsDebugMode());
    // Rounds up, so a last row with one button still counts: 7 buttons give 3 + 1 = 4 rows, and 8
    // also give 4.
    ButtonRows = ButtonCount / 2 + (ButtonCount % 2 ? 1 : 0);
    // The window keeps its height; a grid taller than the box scrolls.
    sBoxAContents->setMinimumHeight(ButtonTop + ButtonRows * (FunctionButtonHeight + FunctionButtonGap));
}

void T_frmMain_Mobile::SetBtnPosi(QPushButton* button) {
    // ButtonCount is the index of the next free cell, filled left to right. With 3 buttons placed,
    // the fourth goes to row 3 / 2 = 1 and the right column: for a width of 100, left is 2 * 33 +
    // 100 = 166. The row step uses the button's own height, while the scroll height uses
    // FunctionButtonHeight, so the two should agree.
    const int top = (ButtonCount / 2) * (button->height() + FunctionButtonGap) + ButtonTop;
    const int left = ButtonCount % 2 == 0 ? ButtonLeft : 2 * ButtonLeft + button->width();
    button->move(left, top);
    ++ButtonCount;
}
