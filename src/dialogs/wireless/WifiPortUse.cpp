/*
 * Wraps the port work of the wireless dialogs in the steps they share: check that a printer is
 * selected, hold the controls, open the port, do the work and tell the faults. The dialogs pass in
 * the reads, checks and writes as functions, and ReadWifiItems joins a table read by
 * WifiReadEngine to ReadOnSelectedDevice. Faults gathered during a read are shown after the port
 * session has ended.
 */
#include "WifiPortUse.h"

#include "ConstLang.h"
#include "ConstVar.h"
#include "DevNewPrt.h"
#include "DialogControls.h"
#include "Global.h"
#include "GlobalVar.h"
#include "MessageBoxes.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "SelectedDevice.h"
#include "Waits.h"
#include "WifiItems.h"
#include "WirelessMessages.h"
#include "ZorvVar.h"

namespace {

constexpr int kRestoreSettleMs = 500;

} // namespace

bool WifiOnNetworkPort() {
    return gPortName.contains(QLatin1String("NET,"));
}

// False also after OpenPortShowError has run, so the user must start the action again. Without
// gZorvVar or its device the result is false with no message.
bool WifiPrinterReady() {
    TDevNewPrt* device = gZorvVar ? gZorvVar->Device.get() : nullptr;
    if (device && device->Prt)
        return true;
    if (device)
        device->OpenPortShowError();
    return false;
}

void RunWifiRead(QWidget* form, const std::vector<QWidget*>& portControls, const std::function<void()>& read,
                 const std::function<void()>& show) {
    if (!WifiPrinterReady())
        return;
    // Lives to the end of the function, so the controls stay held during show as well.
    const BusyScope busy(form, portControls);
    try {
        read();
    } catch (...) {
        // Shows what arrived before the exception, then passes it on to the caller's guard.
        show();
        throw;
    }
    show();
}

bool ReadOnSelectedDevice(const std::function<bool(TDevNewPrt&, ReadFaults&)>& read) {
    ReadFaults faults;
    // The inner block ends the port session before the faults box waits for the user. A port that
    // does not open returns from inside it, without that box.
    bool whole = false;
    {
        TDevNewPrt& device = SelectedDevice();
        PortSession port(device);
        if (!port.open())
            return false;
        whole = read(device, faults);
    }
    faults.show();
    return whole;
}

std::vector<bool> ReadWifiItems(const std::vector<WifiItem>& items, QWidget* form,
                                const std::function<void()>& onOpen) {
    // Filled in advance, so a port that does not open still gives one false for each item.
    std::vector<bool> came(items.size(), false);
    ReadOnSelectedDevice([&](TDevNewPrt& device, ReadFaults& faults) {
        if (onOpen)
            onOpen();
        WifiReadReport report =
            WifiReadEngine(device, DeviceParamZone(), WifiOnNetworkPort(), form).run(items);
        faults = report.faults;
        came = std::move(report.came);
        // True even when the engine stopped early; the result is not used here, and came tells
        // what arrived.
        return true;
    });
    return came;
}

void RunWifiWrite(QWidget* form, const std::vector<QWidget*>& portControls,
                  const std::function<bool()>& check, const std::function<void()>& collect,
                  const std::function<void()>& write) {
    // The check comes before collect, so refused input starts neither collect nor write.
    if (!WifiPrinterReady() || !check())
        return;
    const BusyScope busy(form, portControls);
    collect();
    write();
}

void RestoreWifiFactorySettings(const std::function<bool(TDevNewPrt&)>& resetModule) {
    if (!WifiPrinterReady())
        return;
    TDevNewPrt& device = SelectedDevice();
    // Decided before the port is opened: an ESC printer with this function gets the note and no
    // command.
    if (device.Prt && device.Prt->CmdProtocol == kConstVarValues.CmdProtocolEsc &&
        gZorvVar->IsFtnSupported(QStringLiteral("FTNNo_WifiSet_0_RestoreFEsc"))) {
        gGlobalVar->ShowInfo(WifiConstText(&TConstLangV::Lang_RestoreFNEsc));
        return;
    }
    PortSession port(device);
    if (!port.open())
        return;
    // A reset that was not sent returns here, so the printer is not restarted.
    if (!resetModule(device)) {
        ShowPortFailure(PortStep::Send, device.LastWriteResult);
        return;
    }
    // The module takes its defaults before the printer restarts.
    SleepMs(kRestoreSettleMs);
    device.ResetPrinter(false);
}

void RestoreWifiFactorySettings(const std::string& doName) {
    // A result of 0 counts as sent. Holding doName by reference works because the function is
    // called before this overload returns.
    RestoreWifiFactorySettings(
        [&doName](TDevNewPrt& device) { return device.SendDoCmdEx(false, doName) == 0; });
}
