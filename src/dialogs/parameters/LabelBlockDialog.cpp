/*
 * Adds the simple-pairing row and the opening of the printer connection to the block dialogs for
 * labels. prepareShow takes the pairing state from SimplePairingMode, setPairingAllowed may change
 * it later, and the check box and the row's field follow it. readyToRead prepares printer object
 * and port for the chosen route.
 */
#include "LabelBlockDialog.h"

#include "CapabilityFlags.h"
#include "Global.h"
#include "LangTextTable.h"
#include "MessageBoxes.h"
#include "ParaMessages.h"
#include "PortSession.h"
#include "PrinterLibCpcl.h"
#include "PrinterLibTspl.h"
#include "SettingsFiles.h"

#include <QCheckBox>

namespace {

constexpr int kPairingOffset = 88;

int MakePrinterObject(BlockRoute route) {
    return route == BlockRoute::Cpcl ? CpclPrinterCreator(gSdkPrinterModel)
                                     : TsplPrinterCreator(gSdkPrinterModel);
}

PortSession::Route SessionRoute(BlockRoute route) {
    return route == BlockRoute::Cpcl ? PortSession::Route::Cpcl : PortSession::Route::Tspl;
}

} // namespace

QString WithNote(const QString& text, const QString& note) {
    return note.isEmpty() ? text : text + QStringLiteral(" (") + note + QLatin1Char(')');
}

LabelParaBlockDialog::LabelParaBlockDialog(Frame frame) : ParaBlockDialog(std::move(frame)) {}

void LabelParaBlockDialog::prepareShow() {
    // Both flags start equal, but only pairingAllowed_ changes later; modeAllowsPairing_ keeps the
    // mode's answer for the hint.
    modeAllowsPairing_ = pairingAllowed_ = SimplePairingMode == 2;
}

void LabelParaBlockDialog::InitLanguage() {
    // The base goes first, so the pairing state has the last word on the check box.
    ParaBlockDialog::InitLanguage();
    named<QCheckBox>("chkSimplePairing")->setEnabled(pairingAllowed_);
}

void LabelParaBlockDialog::setPairingAllowed(bool allowed) {
    pairingAllowed_ = allowed;
    // Run again to carry the new state to the check box.
    InitLanguage();
}

// The offset, 88 or -1, is fixed when the row is built; a later setPairingAllowed does not alter a
// row already returned.
BlockRow LabelParaBlockDialog::pairingRow(const QString& note) const {
    const QString& hint = modeAllowsPairing_ ? gLang_Pos_00010004_11 : gLang_Pos_00010003_11;
    return {.group = "gpbBT",
            .caption = LangText("FormParaSet_WLJ3_chkSimplePairing"),
            .control = "chkSimplePairing",
            .field = BlockFlag(pairingAllowed_ ? kPairingOffset : -1, 1, 0, FlagRead::Equals),
            .hint = "txtSupport_SimplePairing",
            .hintText = WithNote(hint, note)};
}

bool LabelParaBlockDialog::readyToRead() {
    if (!MakeSdkPrinter(MakePrinterObject(route())))
        return false;
    // This hook runs with the printer object made and no port opened here yet; whilePortOpen runs
    // only after a successful open.
    beforePortOpen();
    // Only a port this dialog opened counts: the block reader opens it again.
    PortSession port({.route = SessionRoute(route()), .opening = PortSession::Opening::Fresh});
    if (!port.open())
        return false;
    whilePortOpen(port);
    return true;
}
