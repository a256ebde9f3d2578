/*
 * Carries out a settings write on the selected device in a fixed order: open the port, unlock if
 * required, send the keys, save, restart. A KeyWriter collects the result, and the save and
 * restart follow only while it is still ok. The display functions then turn that outcome into a
 * success or failure box.
 */
#include "DeviceKeyWrites.h"

#include "CapabilityFlags.h"
#include "DevNewPrt.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "Global.h"
#include "PortSession.h"
#include "SelectedDevice.h"
#include "SettingsFiles.h"
#include "Waits.h"
#include "ZorvVar.h"

bool SaveParams(TDevNewPrt& device) {
    // Bytes left from earlier traffic would otherwise be taken for the answer to this save.
    device.DrainInput();
    if (device.SaveParamArea(false) != 0)
        return false;
    std::uint8_t answer = 0;
    // Only mode 2 waits for an answer byte; in the other modes a save that was sent counts as
    // done. The byte's arrival decides, its value is not compared.
    return SaveAckMode != 2 || device.ReadAckByte(answer);
}

bool SaveAndRestart(TDevNewPrt& device, int waitMs, bool drainBeforeReset) {
    if (!SaveParams(device))
        return false;
    if (waitMs > 0)
        SleepMs(waitMs);
    if (drainBeforeReset)
        device.DrainInput();
    return device.ResetPrinter(false) == 0;
}

std::optional<KeyWriteOutcome> WriteDeviceKeys(const std::vector<DeviceKeyWrite>& writes, int waitMs,
                                               bool drainBeforeReset, bool drainBeforeKeys) {
    TDevNewPrt& device = SelectedDevice();
    // Declared before link and writer, so both are destroyed before the port session.
    PortSession port(device);
    if (!port.open())
        return std::nullopt;
    DeviceKeyLink link(device);
    KeyWriter writer(link, KeyAckRule::none());
    // The tests run left to right, so the unlock is sent only when the model asks for it and
    // factory mode is on.
    if (UnlockBeforeSet && gZorvVar->IsFactoryMode() && device.UnlockParams(false) != 0)
        writer.stop();
    if (drainBeforeKeys)
        device.DrainInput();
    for (const DeviceKeyWrite& each : writes)
        writer.send(each.write, each.ack);
    // After a failed key neither save nor restart is sent; a failure in either of them ends up in
    // the same outcome as a stopped write.
    if (writer.ok() && !SaveAndRestart(device, waitMs, drainBeforeReset))
        writer.stop();
    return writer.outcome();
}

QString NotWrittenNote(const QStringList& names) {
    if (names.isEmpty())
        return {};
    return LangText("FormParaSetKey_NotWritten") + QLatin1Char(' ') + names.join(QStringLiteral(", "));
}

void ShowSetDone(const QStringList& notWritten) {
    const QString note = NotWrittenNote(notWritten);
    ShowInfoBox(note.isEmpty() ? gParaSet_OK : gParaSet_OK + QStringLiteral("\r\n") + note);
}

void ShowDeviceWriteOutcome(const std::vector<DeviceKeyWrite>& writes, const KeyWriteOutcome& outcome,
                            const QStringList& notWritten) {
    if (outcome.written()) {
        ShowSetDone(notWritten);
        return;
    }
    // The failure box leaves the name out itself when no key ended the write.
    const bool named = outcome.index >= 0 && outcome.index < static_cast<int>(writes.size());
    ShowKeyWriteFailure(outcome, named ? writes[static_cast<std::size_t>(outcome.index)].name : QString());
}
