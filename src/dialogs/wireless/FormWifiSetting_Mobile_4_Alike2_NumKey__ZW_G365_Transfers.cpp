// What the dialog exchanges with the printer through the device object: the
// read, the write, the network scan, the Wi-Fi factory restore and the module
// version query. Each handler opens the port and closes it on every way out.
#include "FormWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365.h"
#include "SelectedDevice.h"

#include "AnsiText.h"
#include "AnswerRead.h"
#include "CapabilityFlags.h"
#include "ConstLang.h"
#include "DeviceKeyWrites.h"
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
#include <set>

namespace {

// Must equal the constant of the same name used by the input checks; if it were smaller here, a
// text could pass the check and not fit its field.
constexpr int kTextField = 32;
constexpr int kMacKeyLength = 8;
constexpr int kByteWaitMs = 50;
constexpr int kTextWaitMs = 100;
constexpr int kSavePauseMs = 500;
// A scan waits 3000 ms before its first look for an answer, then polls every 10 ms for up to 6000
// ms more, so a silent module is given up after about nine seconds.
constexpr int kScanFirstWaitMs = 3000;
constexpr int kScanMoreWaitMs = 6000;
constexpr int kScanStepMs = 10;
constexpr int kScanCapacity = 2048;
// The quotation marks are part of the text handed to the device, here and in the scan command.
const std::string kWifiVersion = "\"wifi_version\"";
const std::string kWifiScan = "\"wifi_scan\"";

// The module's version as the printer gives it; one that does not come is
// named among the faults.
std::optional<QString> ReadWifiVersion(TDevNewPrt& device, ReadFaults& faults, const QString& name) {
    QString version;
    // An empty text is the only sign of failure used here.
    device.GetVal(kWifiVersion, version);
    if (version.isEmpty()) {
        faults.noAnswer(name);
        return std::nullopt;
    }
    return version;
}

} // namespace

// The reads of the dialog through the shared key reader. A value that does
// not come is named among the read's faults and leaves its record as it was
// (nullopt); one that comes notes the control that shows it. A failure ends
// the read, after which nothing more is asked: a byte block or a text that
// did not come whole, a byte only when the port failed.
struct WifiNumKeyReads {
    DeviceKeyLink link;
    std::uint8_t zone;
    // A reference to the list owned by the surrounding read, so this object must not outlive that
    // read.
    ReadFaults& faults;
    // Holds controls by address, as marks only. ShowWifiSetting later looks up the same pointers,
    // so a value noted under the wrong control would never appear in its field.
    std::set<const QWidget*> came;
    bool ended = false;

    std::optional<BArr> get(std::uint16_t key, const ParamFormat& format, int waitMs, const QString& name,
                            const QWidget* shownIn) {
        // Returning before the reader is called also keeps the skipped values out of the fault
        // list: the box names what was asked for and did not come, not everything after it.
        if (ended)
            return std::nullopt;
        bool portError = false;
        // The port flag separates a silent printer from a broken port. If the mode byte gets no
        // answer on a working port, the station name is still asked for; if the MAC block gets
        // none, every later value is skipped.
        std::optional<BArr> bytes = ReadKeyValue(link, zone, key, format, waitMs, name, faults, &portError);
        if (bytes)
            came.insert(shownIn);
        else
            ended = WifiReadEndsOnNothing(format) || portError;
        return bytes;
    }
    // Taking element 0 relies on the reader never returning an empty block for the one-byte
    // format.
    std::optional<std::uint8_t> byte(std::uint16_t key, const QString& name, const QWidget* shownIn) {
        const auto value = get(key, kWifiByte, kByteWaitMs, name, shownIn);
        return value ? std::optional<std::uint8_t>((*value)[0]) : std::nullopt;
    }
    // The callers copy the whole result into fixed four-byte arrays, so the block must not be
    // longer than the n asked for.
    std::optional<BArr> bytes(std::uint16_t key, int n, const QString& name, const QWidget* shownIn) {
        return get(key, {ParamCodec::Hex, n}, kTextWaitMs, name, shownIn);
    }
    // One encoding serves both the request format and the decoding; the station name passes UTF-8,
    // the other texts ANSI.
    std::optional<QString> text(std::uint16_t key, TextBytes encoding, const QString& name,
                                const QWidget* shownIn) {
        const auto value = get(key, {ParamCodec::Text, kTextField, 1, encoding}, kTextWaitMs, name, shownIn);
        return value ? std::optional<QString>(DecodeFieldText(*value, encoding)) : std::nullopt;
    }
};

// ---- read ----------------------------------------------------------------------

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::btnReadClick() {
    // Reading and showing are handed over as two steps. Showing depends on the set of controls the
    // read leaves behind, so it must come second.
    RunWifiRead(
        this, portControls(), [this] { ReadWifiSetting(); }, [this] { ShowWifiSetting(); });
}

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::ReadWifiSetting() {
    // Cleared before the port is touched: if the device cannot be opened, the set stays empty and
    // ShowWifiSetting changes no value field.
    came_.clear();
    ReadOnSelectedDevice([this](TDevNewPrt& device, ReadFaults& faults) {
        WifiNumKeyReads keys{DeviceKeyLink(device), DeviceParamZone(), faults, {}, false};
        readValues(device, keys);
        // The reader lives only inside this callback, so its set is copied out here. This happens
        // after an early end as well, which is how a partial read still reaches the form.
        came_ = keys.came;
        return true;
    });
}

// The order of the requests matters, since a missing text or block cuts off everything below it.
// Most values are kept twice: as display text or number in the printer object, which
// ShowWifiSetting uses, and in raw form in the read record.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::readValues(TDevNewPrt& device, WifiNumKeyReads& keys) {
    TDevBasePrt& printer = Printer();
    TDevData& read = printer.DevDataRead;
    const bool addrFirstOctet = IsFeatureModelListed(FtnListWifiAddrLayout);
    const auto name = [](const QWidget* label) { return WifiItemText(label); };
    const auto station = [](const QWidget* label) { return WifiItemText(label, WifiPage::Station); };
    const auto accessPoint = [](const QWidget* label) { return WifiItemText(label, WifiPage::AccessPoint); };

    if (const auto mac = keys.bytes(printer.Key113, kMacKeyLength, name(lblWifiMac), txtWifiMac))
        printer.WifiMacText = WifiModuleMacText(*mac);
    // The version does not go through the key reader, so the end of the read is tested and the
    // control noted by hand. A missing version is named as a fault but does not end the read.
    if (VersionReadable && !keys.ended)
        if (const auto version = ReadWifiVersion(device, keys.faults, name(txtlbl_WifiProgramVer))) {
            printer.WifiVersionText = *version;
            keys.came.insert(txtWifiProgramVer);
        }
    if (const auto mode = keys.byte(printer.Key120, name(lblWifiState), cmbWifiState))
        KeepWifiMode(printer, *mode);
    if (const auto ssid =
            keys.text(printer.Key124, TextBytes::Utf8, station(lblWifiSTA_WifiName), cmbWifiSTA_WifiName))
        printer.StaSsidText = *ssid;
    // Only 1 counts as on; any other byte, 2 for instance, is kept as 0.
    if (DhcpReadable)
        if (const auto dhcp = keys.byte(printer.Key130, name(lblWifiSTA_DHCP), cmbWifiSTA_DHCP))
            printer.StaDhcpValue = read.StaDhcp = *dhcp == 1 ? 1 : 0;
    // The text is decoded in the model's byte order, while the record keeps the four bytes just as
    // they came.
    if (StaIpReadable)
        if (const auto ip = keys.bytes(printer.Key129, 4, station(lblWifiSTA_Ip), edtWifiSTA_Ip)) {
            printer.StaIpText = DecodeIpv4(*ip, !addrFirstOctet);
            std::copy(ip->begin(), ip->end(), read.StaIp.begin());
        }
    // The byte order comes from the gateway's own model list, matching what CollectWifiSetting
    // uses when writing.
    if (WifiStaHasGateway)
        if (const auto gateway =
                keys.bytes(printer.Key133, 4, name(txtTip1_WifiSTA_DefGateway), edtWifiSTA_DefGateway)) {
            printer.StaGatewayText = DecodeIpv4(*gateway, !IsFeatureModelListed(FtnListWifiIpLayout));
            std::copy(gateway->begin(), gateway->end(), read.StaGateway.begin());
        }
    if (StaAuthReadable)
        if (const auto auth = keys.byte(printer.Key121C, station(lblWifiStaWifiAuth), cmbWifiStaWifiAuth))
            read.StaAuth = *auth;
    if (const auto password =
            keys.text(printer.Key125, TextBytes::Ansi, station(lblWifiSTA_Pwd), edtWifiSTA_Pwd))
        printer.StaPasswordText = *password;
    if (const auto apName =
            keys.text(printer.Key122, TextBytes::Ansi, accessPoint(lblWifiAP_WifiName), txtWifiAP_WifiName)) {
        printer.ApSsidText = *apName;
        read.ApSsid = printer.ApSsidText;
    }
    // Asked for on every model, although ShowWifiSetting shows it only where the setting is marked
    // readable.
    if (const auto needed = keys.byte(printer.Key121A, name(lblWifiAP_PwdNeeded), cmbWifiAP_PwdNeeded))
        printer.ApPwdNeededValue = read.ApPwdNeeded = *needed == 1 ? 1 : 0;
    if (const auto ip = keys.bytes(printer.Key128, 4, accessPoint(lblWifiAP_Ip), edtWifiAP_Ip)) {
        printer.ApIpText = DecodeIpv4(*ip, !addrFirstOctet);
        std::copy(ip->begin(), ip->end(), read.ApIp.begin());
    }
    // The byte is reduced to two values: 0 stays 0 and everything else becomes 3. An answer of 4
    // is therefore looked up as "3" in the access-point list when it is shown.
    if (ApAuthReadable)
        if (const auto auth = keys.byte(printer.Key121B, accessPoint(lblWifiApWifiAuth), cmbWifiApWifiAuth))
            read.ApAuth = *auth == 0 ? 0 : 3;
    if (const auto password =
            keys.text(printer.Key123, TextBytes::Ansi, accessPoint(lblWifiAP_Pwd), edtWifiAP_Pwd)) {
        printer.ApPasswordText = *password;
        read.ApPassword = AnsiFromText(printer.ApPasswordText);
    }
}

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::ShowWifiSetting() {
    const TDevBasePrt& printer = Printer();
    const TDevData& read = printer.DevDataRead;
    const TZorvVar& state = *gZorvVar;
    // Only what came in the last read: the other fields keep what they showed.
    const auto came = [this](const QWidget* control) { return came_.count(control) > 0; };
    const auto showText = [&](QLineEdit* edit, const QString& text) {
        if (came(edit))
            edit->setText(text);
    };
    showText(txtWifiMac, printer.WifiMacText);
    showText(txtWifiProgramVer, printer.WifiVersionText);
    if (came(cmbWifiState))
        ShowWifiStateAndMode(printer, cmbWifiState, lblWifiMode, cmbWifiMode, PagecA);
    if (came(cmbWifiSTA_WifiName))
        cmbWifiSTA_WifiName->setEditText(printer.StaSsidText);
    if (came(cmbWifiSTA_DHCP)) {
        const auto& dhcp = state.WifiDhcpOptions;
        if (const QString text = OptionText(dhcp.Values, dhcp.Texts, printer.StaDhcpValue); !text.isEmpty())
            SelectQuietly(cmbWifiSTA_DHCP, text);
        // Called directly and outside the option test, so the dependent controls follow even when
        // the value has no option text and the selection stays as it was.
        cmbWifiSTA_DHCPChange();
    }
    showText(edtWifiSTA_Ip, printer.StaIpText);
    showText(edtWifiSTA_DefGateway, printer.StaGatewayText);
    if (came(cmbWifiStaWifiAuth)) {
        int found = 0;
        QString row;
        ListNameToValue(QString::number(read.StaAuth), &StaAuthList, found, row);
        // A mode without a row leaves both the combo and the password controls unchanged.
        if (found) {
            // The flag is up only around the selection, marking it as made by the program and not
            // by the user. The password controls are then updated by the explicit call, so that
            // call must stay.
            staAuthQuiet_ = true;
            SelectQuietly(cmbWifiStaWifiAuth, row);
            staAuthQuiet_ = false;
            ShowStaPasswordControls();
        }
    }
    showText(edtWifiSTA_Pwd, printer.StaPasswordText);
    showText(txtWifiAP_WifiName, printer.ApSsidText);
    // The byte may have come on a model where the setting is not readable, hence the second
    // condition.
    if (ApPwdNeededReadable && came(cmbWifiAP_PwdNeeded)) {
        const auto& needed = state.PasswordNeededOptions;
        if (const QString text = OptionText(needed.ValuesA, needed.Texts, printer.ApPwdNeededValue);
            !text.isEmpty())
            SelectQuietly(cmbWifiAP_PwdNeeded, text);
        cmbWifiAP_PwdNeededChange();
    }
    if (came(cmbWifiApWifiAuth)) {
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
    showText(edtWifiAP_Ip, printer.ApIpText);
    showText(edtWifiAP_Pwd, printer.ApPasswordText);
    // Read-back passwords stay masked.
    chkShowPwd->setChecked(false);
    chkShowPwdAPAbout->setChecked(false);
}

// ---- write ---------------------------------------------------------------------

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::btnWriteClick() {
    // The three steps depend on each other: CollectWifiSetting relies on checked fields, and
    // WriteWifiSetting sends only what was collected before it.
    RunWifiWrite(
        this, portControls(), [this] { return CheckInput(); }, [this] { CollectWifiSetting(); },
        [this] { WriteWifiSetting(); });
}

// Every early return leaves the printer without a restart, so the restart follows only a complete
// write and, where the model needs one, a confirmed save.
void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::WriteWifiSetting() {
    TDevNewPrt& device = SelectedDevice();
    PortSession port(device);
    if (!port.open())
        return;
    // sendKeys has already shown its own failure, so no second message is given here.
    if (!sendKeys(device))
        return;
    // A save the printer was to confirm and did not is no save: no restart.
    if (SaveZoneAfterSet && !SaveParams(device)) {
        ShowMessage(gMSG_Title_Error, gParaSet_Fail, QMessageBox::Critical);
        return;
    }
    // The printer needs a moment to store the values before it restarts.
    SleepMs(kSavePauseMs);
    device.ResetPrinter(false);
}

// The values come from the write record, but the branches read the combos again. These must still
// show what CollectWifiSetting saw, or keys of a part that was not filled would go out.
bool TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::sendKeys(TDevNewPrt& device) {
    const TDevBasePrt& printer = Printer();
    const TDevData& data = printer.DevDataWrite;
    WifiKeyWriter keys(device, DeviceParamZone(), ModelSetKeyAck());
    const auto ansi = [](const std::string& text) { return KeyValueText(text, kTextField); };
    const auto address = [](const std::array<std::uint8_t, 4>& bytes) { return WifiAddressBytes(bytes); };
    // The unlock is tried only in factory mode on models that need it. If it fails, the writer is
    // stopped before the first key.
    if (UnlockBeforeSet && gZorvVar->IsFactoryMode() && device.UnlockParams(false) != 0)
        keys.stop();
    // Sent in every case; with Wi-Fi off it is the only key of the write.
    keys.send(printer.Key120, {data.WifiMode});
    if (cmbWifiState->currentText() == gZorvVar->WifiStateOnText) {
        if (cmbWifiMode->currentText() == gZorvVar->WifiModeStaText) {
            keys.send(printer.Key124, KeyValueText(staSsidToWrite_.toUtf8(), kTextField));
            if (DhcpWritable)
                keys.send(printer.Key130, {data.StaDhcp});
            // With DHCP on, the address and gateway are not sent, whatever their fields hold. A
            // model that can neither read nor write the DHCP setting gets no address keys either.
            const bool fixed = cmbWifiSTA_DHCP->currentText() == gZorvVar->WifiDhcpOffText;
            if (fixed && (DhcpReadable || DhcpWritable)) {
                if (StaIpWritable)
                    keys.send(printer.Key129, address(data.StaIp));
                if (WifiStaHasGateway)
                    keys.send(printer.Key133, address(data.StaGateway));
            }
            // The same two conditions as in CollectWifiSetting. Without them a mode left in the
            // record from an earlier write could be sent.
            if (StaAuthWritable && GetStaAuthValue())
                keys.send(printer.Key121C, {data.StaAuth});
            keys.send(printer.Key125, ansi(data.StaPassword));
        } else {
            // The name is still Unicode in the record and is encoded here; the password was
            // already stored as ANSI bytes.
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
    // Asked once after all keys, so a single test covers the unlock and every send.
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
    // Declared after the busy scope and so destroyed before it: the port is closed by the time the
    // controls become usable again.
    PortSession port(device);
    if (!port.open())
        return;
    scanNetworks(device);
}

void TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365::scanNetworks(TDevNewPrt& device) {
    // Bytes left from an earlier exchange would otherwise be taken for the scan's answer.
    device.DrainInput();
    if (device.SendDoCmdEx(false, kWifiScan) != 0) {
        ShowPortFailure(PortStep::Send, device.LastWriteResult);
        return;
    }
    // Tested during every wait. Once the window is closed the scan returns at once, without
    // touching the controls or showing a message.
    const auto closed = [this] { return WindowClosed(this); };
    // The module takes a while to look round; the window stays responsive.
    if (!WaitTicksUnless(kScanFirstWaitMs, closed))
        return;
    TDevBasePrt& printer = Printer();
    // Adapts the printer's read to the form ReadAnswer expects. The count is the measure of
    // success, so it starts at zero in case the read leaves it untouched.
    const TimedReadFn read = [&printer](std::uint8_t* buffer, int size, int waitMs, int& count) {
        count = 0;
        return printer.ReadDataWithin(buffer, size, waitMs, count);
    };
    BArr answer = ReadAnswer(read, kScanCapacity, 0).bytes;
    const std::uint32_t start = GetTickCount32();
    // Only a completely empty answer is waited for again; the first bytes to arrive end the loop.
    // Running out of time is not reported here, and the empty answer goes on to the decoder.
    while (answer.empty() && TickDiff(start, GetTickCount32()) <= kScanMoreWaitMs) {
        if (!WaitTicksUnless(kScanStepMs, closed))
            return;
        answer = ReadAnswer(read, kScanCapacity, 0).bytes;
    }
    if (static_cast<int>(answer.size()) > kWifiScanMinBytes && gDebugMode)
        ShowInfoBox(QStringLiteral("Len____x:") + QString::number(answer.size()));
    const auto networks = DecodeWifiScanReply(
        QByteArray(reinterpret_cast<const char*>(answer.data()), static_cast<qsizetype>(answer.size())));
    // A reply that cannot be decoded leaves the name list and the stored scan as they were, so an
    // earlier scan stays usable.
    if (!networks)
        return;
    // The name shown stays; only the list is replaced.
    const QString shown = cmbWifiSTA_WifiName->currentText();
    {
        // Clearing and refilling an editable combo emits change signals, which would run handlers
        // while the list is half built.
        const QSignalBlocker quiet(cmbWifiSTA_WifiName);
        cmbWifiSTA_WifiName->clear();
        // The stored networks and the combo rows are replaced together, because FindScannedAuth
        // looks up a picked name in the stored ones.
        ScanList.Items = *networks;
        for (const TObj_Ult_WifiA& network : ScanList.Items)
            cmbWifiSTA_WifiName->addItem(network.Ssid);
        // Qt selects the first row added to an empty combo. Setting -1 undoes that but also clears
        // the edit text, so the old name has to be put back after it, not before.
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
    ReadFaults faults;
    std::optional<QString> version;
    {
        PortSession port(device);
        // A model without a readable version ends here without a message, and the field keeps its
        // text.
        if (!port.open() || !VersionReadable)
            return;
        version = ReadWifiVersion(device, faults, WifiItemText(txtlbl_WifiProgramVer));
    }
    // A version that did not come leaves the field as it was.
    if (version)
        txtWifiProgramVer->setText(*version);
    faults.show();
}
