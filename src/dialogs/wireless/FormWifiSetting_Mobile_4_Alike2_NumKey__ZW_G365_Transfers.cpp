// What the dialog exchanges with the printer through the device object: the
// read, the write, the network scan, the Wi-Fi factory restore and the module
// version query. Each handler opens the port and closes it on every way out.
#include "FormWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365.h"
#include "SelectedDevice.h"

#include "AnsiText.h"
#include "AnswerRead.h"
#include "CapabilityFlags.h"
#include "ConstLang.h"
#include "DialogControls.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "ParamCodecs.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "PrinterCmd.h"
#include "Waits.h"
#include "WifiControls.h"
#include "WifiFullFeatures.h"
#include "WifiItems.h"
#include "WifiPortUse.h"
#include "WifiRecord.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <functional>

namespace {

constexpr int kTextField = 32;
constexpr int kMacKeyLength = 8;
constexpr int kByteWaitMs = 50;
constexpr int kTextWaitMs = 100;
constexpr int kSavePauseMs = 500;
constexpr int kScanFirstWaitMs = 3000;
constexpr int kScanMoreWaitMs = 6000;
constexpr int kScanStepMs = 10;
constexpr int kScanCapacity = 2048;
const std::string kWifiVersion = "\"wifi_version\"";
const std::string kWifiScan = "\"wifi_scan\"";

// The reads of the dialog through the shared key reader: each false when
// the port failed; a byte that did not come counts as 0.
struct KeyReader {
    DeviceKeyLink link;
    std::uint8_t zone;

    bool byte(std::uint16_t key, std::uint8_t& value) {
        const KeyRead read = link.getKey(zone, key, kWifiByte, kByteWaitMs);
        value = read.ok() ? read.bytes[0] : 0;
        return !read.portError;
    }
    bool bytes(std::uint16_t key, int n, BArr& value) {
        const KeyRead read = link.getKey(zone, key, {ParamCodec::Hex, n}, kTextWaitMs);
        value = read.bytes;
        return read.ok();
    }
    bool text(std::uint16_t key, TextBytes encoding, QString& value) {
        const KeyRead read = link.getKey(zone, key, {ParamCodec::Text, kTextField, 1, encoding}, kTextWaitMs);
        value = DecodeFieldText(read.bytes, encoding);
        return read.ok();
    }
};

} // namespace

// ---- read ----------------------------------------------------------------------

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::btnReadClick() {
    RunWifiRead(
        this, portControls(), [this] { ReadWifiSetting(); }, [this] { ShowWifiSetting(); });
}

bool TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::ReadWifiSetting() {
    TDevNewPrt& device = SelectedDevice();
    PortSession port(device);
    if (!port.open())
        return false;
    TDevBasePrt& printer = Printer();
    TDevData& read = printer.DevDataRead;
    KeyReader keys{DeviceKeyLink(device), DeviceParamZone()};
    const bool addrFirstOctet = IsFeatureModelListed(FtnListWifiAddrLayout);
    const auto failed = [&port] {
        port.close();
        ShowMessage(gMSG_Title_Error, gErr_ReadData, QMessageBox::Critical);
        return false;
    };

    BArr bytes;
    if (!keys.bytes(printer.Key113, kMacKeyLength, bytes))
        return failed();
    printer.WifiMacText = WifiModuleMacText(bytes);
    if (VersionReadable)
        device.GetVal(kWifiVersion, printer.WifiVersionText);

    std::uint8_t value = 0;
    const bool modeRead = keys.byte(printer.Key120, value);
    read.WifiMode = value;
    if (!modeRead)
        return failed();
    KeepWifiMode(printer, value);

    if (!keys.text(printer.Key124, TextBytes::Utf8, printer.StaSsidText))
        return failed();
    if (DhcpReadable) {
        if (!keys.byte(printer.Key130, value))
            return failed();
        printer.StaDhcpValue = read.StaDhcp = value == 1 ? 1 : 0;
    }
    if (StaIpReadable) {
        if (!keys.bytes(printer.Key129, 4, bytes))
            return failed();
        printer.StaIpText = DecodeIpv4(bytes, !addrFirstOctet);
        std::copy(bytes.begin(), bytes.end(), read.StaIp.begin());
    }
    if (WifiStaHasGateway) {
        if (!keys.bytes(printer.Key133, 4, bytes))
            return failed();
        printer.StaGatewayText = DecodeIpv4(bytes, !IsFeatureModelListed(FtnListWifiIpLayout));
        std::copy(bytes.begin(), bytes.end(), read.StaGateway.begin());
    }
    if (StaAuthReadable) {
        if (!keys.byte(printer.Key121C, value))
            return failed();
        read.StaAuth = value;
    }
    if (!keys.text(printer.Key125, TextBytes::Ansi, printer.StaPasswordText) ||
        !keys.text(printer.Key122, TextBytes::Ansi, printer.ApSsidText))
        return failed();
    read.ApSsid = printer.ApSsidText;
    if (!keys.byte(printer.Key121A, value))
        return failed();
    printer.ApPwdNeededValue = read.ApPwdNeeded = value == 1 ? 1 : 0;
    if (!keys.bytes(printer.Key128, 4, bytes))
        return failed();
    printer.ApIpText = DecodeIpv4(bytes, !addrFirstOctet);
    std::copy(bytes.begin(), bytes.end(), read.ApIp.begin());
    if (ApAuthReadable) {
        if (!keys.byte(printer.Key121B, value))
            return failed();
        read.ApAuth = value == 0 ? 0 : 3;
    }
    if (!keys.text(printer.Key123, TextBytes::Ansi, printer.ApPasswordText))
        return failed();
    read.ApPassword = AnsiFromText(printer.ApPasswordText);
    return true;
}

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::ShowWifiSetting() {
    const TDevBasePrt& printer = Printer();
    const TDevData& read = printer.DevDataRead;
    const TZorvVar& state = *gZorvVar;
    txtWifiMac->setText(printer.WifiMacText);
    if (VersionReadable)
        txtWifiProgramVer->setText(printer.WifiVersionText);
    ShowWifiStateAndMode(printer, cmbWifiState, lblWifiMode, cmbWifiMode, PagecA);
    cmbWifiSTA_WifiName->setEditText(printer.StaSsidText);
    if (DhcpReadable) {
        const auto& dhcp = state.WifiDhcpOptions;
        if (const QString text = OptionText(dhcp.Values, dhcp.Texts, printer.StaDhcpValue); !text.isEmpty())
            SelectQuietly(cmbWifiSTA_DHCP, text);
        cmbWifiSTA_DHCPChange();
    }
    if (StaIpReadable)
        edtWifiSTA_Ip->setText(printer.StaIpText);
    if (WifiStaHasGateway)
        edtWifiSTA_DefGateway->setText(printer.StaGatewayText);
    if (StaAuthReadable) {
        int found = 0;
        QString row;
        ListNameToValue(QString::number(read.StaAuth), &StaAuthList, found, row);
        if (found) {
            staAuthQuiet_ = true;
            SelectQuietly(cmbWifiStaWifiAuth, row);
            staAuthQuiet_ = false;
            ShowStaPasswordControls();
        }
    }
    edtWifiSTA_Pwd->setText(printer.StaPasswordText);
    txtWifiAP_WifiName->setText(printer.ApSsidText);
    if (ApPwdNeededReadable) {
        const auto& needed = state.PasswordNeededOptions;
        if (const QString text = OptionText(needed.ValuesA, needed.Texts, printer.ApPwdNeededValue);
            !text.isEmpty())
            SelectQuietly(cmbWifiAP_PwdNeeded, text);
        cmbWifiAP_PwdNeededChange();
    }
    if (ApAuthReadable) {
        int found = 0;
        QString row;
        ListNameToValue(QString::number(read.ApAuth), &ApAuthList, found, row);
        if (found) {
            apAuthQuiet_ = true;
            SelectQuietly(cmbWifiApWifiAuth, row);
            apAuthQuiet_ = false;
            UpdateApPasswordVisible();
        }
    }
    edtWifiAP_Ip->setText(printer.ApIpText);
    edtWifiAP_Pwd->setText(printer.ApPasswordText);
    // Read-back passwords stay masked.
    chkShowPwd->setChecked(false);
    chkShowPwdAPAbout->setChecked(false);
}

// ---- write ---------------------------------------------------------------------

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::btnWriteClick() {
    RunWifiWrite(
        this, portControls(), [this] { return CheckInput(); }, [this] { CollectWifiSetting(); },
        [this] { WriteWifiSetting(); });
}

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::WriteWifiSetting() {
    TDevNewPrt& device = SelectedDevice();
    PortSession port(device);
    if (!port.open())
        return;
    if (!sendKeys(device))
        return;
    if (SaveZoneAfterSet) {
        device.DrainInput();
        std::uint8_t answer = 0;
        // A save the printer was to confirm and did not is no save: no restart.
        if (device.SaveParamArea(false) != 0 || (SaveAckMode == 2 && !device.ReadAckByte(answer))) {
            ShowMessage(gMSG_Title_Error, gParaSet_Fail, QMessageBox::Critical);
            return;
        }
    }
    // The printer needs a moment to store the values before it restarts.
    SleepMs(kSavePauseMs);
    device.ResetPrinter(false);
}

bool TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::sendKeys(TDevNewPrt& device) {
    const TDevBasePrt& printer = Printer();
    const TDevData& data = printer.DevDataWrite;
    WifiKeyWriter keys(device, DeviceParamZone(), WifiModelAck());
    const auto ansi = [](const std::string& text) { return KeyValueText(text, kTextField); };
    const auto address = [](const std::array<std::uint8_t, 4>& bytes) { return WifiAddressBytes(bytes); };
    if (UnlockBeforeSet && gZorvVar->IsFactoryMode() && device.UnlockParams(false) != 0)
        keys.stop();
    keys.send(printer.Key120, {data.WifiMode});
    if (cmbWifiState->currentText() == gZorvVar->WifiStateOnText) {
        if (cmbWifiMode->currentText() == gZorvVar->WifiModeStaText) {
            keys.send(printer.Key124, KeyValueText(staSsidToWrite_.toUtf8(), kTextField));
            if (DhcpWritable)
                keys.send(printer.Key130, {data.StaDhcp});
            const bool fixed = cmbWifiSTA_DHCP->currentText() == gZorvVar->WifiDhcpOffText;
            if (fixed && (DhcpReadable || DhcpWritable)) {
                if (StaIpWritable)
                    keys.send(printer.Key129, address(data.StaIp));
                if (WifiStaHasGateway)
                    keys.send(printer.Key133, address(data.StaGateway));
            }
            if (StaAuthWritable && GetStaAuthValue())
                keys.send(printer.Key121C, {data.StaAuth});
            keys.send(printer.Key125, ansi(data.StaPassword));
        } else {
            keys.send(printer.Key122, ansi(AnsiFromText(data.ApSsid)));
            keys.send(printer.Key121A, {data.ApPwdNeeded});
            keys.send(printer.Key128, address(data.ApIp));
            if (ApAuthWritable && GetApAuthValue())
                keys.send(printer.Key121B, {data.ApAuth});
            // The password the check asked for is the one sent.
            if (ApPasswordWanted())
                keys.send(printer.Key123, ansi(data.ApPassword));
        }
    }
    if (keys.ok())
        return true;
    ShowKeyWriteFailure(keys.outcome());
    return false;
}

// ---- scan ----------------------------------------------------------------------

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::btnWifiSTA_WifiName_ScanClick() {
    // Busy before the open: a network open may itself wait.
    const BusyScope busy(this, portControls());
    TDevNewPrt& device = SelectedDevice();
    PortSession port(device);
    if (!port.open())
        return;
    scanNetworks(device);
}

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::scanNetworks(TDevNewPrt& device) {
    device.DrainInput();
    if (device.SendDoCmdEx(false, kWifiScan) != 0) {
        ShowPortFailure(PortStep::Send, device.LastWriteResult);
        return;
    }
    const auto closed = [this] { return WindowClosed(this); };
    // The module takes a while to look round; the window stays responsive.
    if (!WaitTicksUnless(kScanFirstWaitMs, closed))
        return;
    TDevBasePrt& printer = Printer();
    const TimedReadFn read = [&printer](std::uint8_t* buffer, int size, int waitMs, int& count) {
        count = 0;
        return printer.ReadDataWithin(buffer, size, waitMs, count);
    };
    BArr answer = ReadAnswer(read, kScanCapacity, 0).bytes;
    const std::uint32_t start = GetTickCount32();
    while (answer.empty() && TickDiff(start, GetTickCount32()) <= kScanMoreWaitMs) {
        if (!WaitTicksUnless(kScanStepMs, closed))
            return;
        answer = ReadAnswer(read, kScanCapacity, 0).bytes;
    }
    if (static_cast<int>(answer.size()) > kWifiScanMinBytes && gDebugMode)
        ShowInfoBox(QStringLiteral("Len____x:") + QString::number(answer.size()));
    const auto networks = DecodeWifiScanReply(
        QByteArray(reinterpret_cast<const char*>(answer.data()), static_cast<qsizetype>(answer.size())));
    if (!networks)
        return;
    // The name shown stays; only the list is replaced.
    const QString shown = cmbWifiSTA_WifiName->currentText();
    {
        const QSignalBlocker quiet(cmbWifiSTA_WifiName);
        cmbWifiSTA_WifiName->clear();
        ScanList.Items = *networks;
        for (const TObj_Ult_WifiA& network : ScanList.Items)
            cmbWifiSTA_WifiName->addItem(network.Ssid);
        cmbWifiSTA_WifiName->setCurrentIndex(-1);
        cmbWifiSTA_WifiName->setEditText(shown);
    }
}

// ---- restore and version -------------------------------------------------------

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::btnWifiRestoreFactorySettingClick() {
    const BusyScope busy(this, portControls());
    // The printer's command set chooses the reset's form.
    RestoreWifiFactorySettings([](TDevNewPrt& device) { return device.ResetWifi(false); });
}

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::btnGetWifiProgramVerClick() {
    const BusyScope busy(this, portControls());
    TDevNewPrt& device = SelectedDevice();
    PortSession port(device);
    if (!port.open())
        return;
    if (!VersionReadable)
        return;
    QString version;
    device.GetVal(kWifiVersion, version);
    txtWifiProgramVer->setText(version);
}
