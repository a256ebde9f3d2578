// The G655PRO dialog's traffic: the read of every row, the checks before a
// write, the acknowledged write chain with its save and restart, the code
// page on its own and the Bluetooth reset.
#include "FormParaSet_G655PRO.h"

#include "CapabilityFlags.h"
#include "CodedCombo.h"
#include "ConstLang.h"
#include "DevNewPrt.h"
#include "DeveloperMode.h"
#include "DialogControls.h"
#include "FormHelpers.h"
#include "FormParaSet_G655PRO_Rows.h"
#include "Global.h"
#include "KeyParamFrame.h"
#include "LangTextTable.h"
#include "ParaMessages.h"
#include "PortSession.h"
#include "TextHelpers.h"
#include "Waits.h"
#include "ZorvVar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kSaveToResetMs = 1000;
constexpr int kBtResetToRestartMs = 500;
const char* const kCheckPlace = "ERRNO:20190918_130901";
const char* const kCodePagePlace = "ERRNO:20210127_171600";

// The rows read one after the other once the Bluetooth rows are through.
constexpr G655ProRow kSettingRows[] = {
    G655ProRow::Density,           G655ProRow::FeedAfterCover, G655ProRow::FeedAfterPowerOn,
    G655ProRow::FeedAfterLocation, G655ProRow::PrintWidth,     G655ProRow::FirstPageFeed,
    G655ProRow::PrintSpeed,        G655ProRow::StandbyTime,    G655ProRow::PowerDownTime,
    G655ProRow::CommandSet,
};

// How the dialog's printers acknowledge a setkey: with the frame's own
// answer, and the models that acknowledge every setkey twice with a further
// one, read after each so that none is left to be taken as the answer to the
// next. Every acknowledgement must accept the key.
KeyAckRule G655ProAck() {
    return KeyAckRule::withFrame(SetKeyAckMode == 2);
}

} // namespace

std::vector<QWidget*> TfrmParaSet_G655PRO::portControls() const {
    return {btnRead, btnWrite, btnGetCodepage, btnSetCodepage, btnBTRestoreFactorySetting};
}

// ---- read ------------------------------------------------------------------------------

void TfrmParaSet_G655PRO::btnReadClick() {
    ReadParams();
}

void TfrmParaSet_G655PRO::ReadParams() {
    QString error;
    {
        const BusyScope busy(this, portControls());
        PortSession port(SelectedDevice());
        if (!port.open())
            return;
        error = readRows();
    }
    if (!error.isEmpty())
        ShowErrorBox(error);
    else
        rows_.readFaults().show();
}

QString TfrmParaSet_G655PRO::readRows() {
    TDevNewPrt& device = SelectedDevice();
    rows_.forgetReads();
    buzzerSwitch_.reset();
    device.DrainInput();

    // Any state but 0 is on. A state that did not come leaves the list and
    // the Bluetooth fields as they were, with nothing to write back; rows
    // not shown as on stay locked.
    const int state = index(G655ProRow::BtState);
    rows_.read(device, zone_, state);
    if (rows_.hasValue(state) || !btOn())
        btStateRule(false);
    if (btOn()) {
        rows_.read(device, zone_, index(G655ProRow::BtName));
        rows_.read(device, zone_, index(G655ProRow::SvcMask));
        if (!rows_.read(device, zone_, index(G655ProRow::PinNeeded)).portError &&
            rows_.hasValue(index(G655ProRow::PinNeeded)))
            pinRule(false);
        if (pinNeeded())
            rows_.read(device, zone_, index(G655ProRow::Pin));
        rows_.read(device, zone_, index(G655ProRow::MultiLink));
        rows_.read(device, zone_, index(G655ProRow::Applet));
    }
    if (proCaption_ && !readBuzzer())
        return gErr_ReadData;
    rows_.read(device, zone_, index(G655ProRow::BlackMark));
    if (!readPaperType())
        return {};
    paperTypeRule();
    for (const G655ProRow row : kSettingRows)
        rows_.read(device, zone_, index(row));
    FillCodePages();
    if (proCaption_)
        rows_.read(device, zone_, index(G655ProRow::CodePage));
    return {};
}

// Key 403 says whether the buzzer sounds, key 404 at which level; false when
// the level could not be read.
bool TfrmParaSet_G655PRO::readBuzzer() {
    TDevNewPrt& device = SelectedDevice();
    const KeyRead sounds = DeviceKeyLink(device).getKey(zone_, keys::BuzzerSwitch, ByteFormat(), 50);
    if (!sounds.ok()) {
        rows_.noteFault(index(G655ProRow::Buzzer), sounds);
        return true;
    }
    buzzerSwitch_ = sounds.bytes[0];
    if (sounds.bytes[0] == 0) {
        rows_.showRead(index(G655ProRow::Buzzer), ParamValue(ByteFormat(), {0}));
        return true;
    }
    return !rows_.read(device, zone_, index(G655ProRow::Buzzer)).portError;
}

// Key 206 (with key 230 for black-mark paper on ProModelList models); the
// read ends at a paper type such a model does not have. False: the read ends
// here.
bool TfrmParaSet_G655PRO::readPaperType() {
    const int row = index(G655ProRow::PaperType);
    rows_.read(SelectedDevice(), zone_, row);
    const std::optional<std::int64_t> type = rows_.readNumber(row);
    if (!type || !proModel_)
        return true;
    for (const G655ProOption& option : G655ProOptions(G655ProTable::PaperType))
        if (QString::number(*type) == QLatin1String(option.value))
            return true;
    return false;
}

// ---- checks and write ------------------------------------------------------------------

void TfrmParaSet_G655PRO::btnWriteClick() {
    if (CheckInputs())
        WriteParams();
}

// An unexpected error fails the check, after its box.
bool TfrmParaSet_G655PRO::CheckInputs() {
    bool passed = false;
    RunGuarded([&] { passed = checkRows(); }, kCheckPlace);
    return passed;
}

bool TfrmParaSet_G655PRO::checkRows() {
    if (btOn()) {
        if (rows_.hasValue(index(G655ProRow::BtName)) && txtBTName->text().trimmed().isEmpty()) {
            const QString input = gConstLang ? gConstLang->Lang_PInput : QString();
            const QString name = gConstLang ? gConstLang->Lang_Word_BtName : QString();
            ShowWarningBox(input + QStringLiteral("[") + name + QStringLiteral("]"));
            return false;
        }
        for (const G655ProRowSpec& spec : G655ProRows()) {
            auto* list = findChild<QComboBox*>(QString::fromLatin1(spec.control));
            CodedCombo* coded = list ? CodedCombo::of(list) : nullptr;
            if (spec.defaultIndex >= 0 && coded && !coded->hasValue() &&
                spec.defaultIndex < coded->values().size()) {
                coded->show(coded->values()[spec.defaultIndex]);
                rows_.setHasValue(index(spec.row), true);
            }
        }
        if (pinNeeded() && rows_.hasValue(index(G655ProRow::Pin)) &&
            txtBTPWD->text().size() != kG655ProPinLength) {
            ShowWarningBox(gErr_BTPWD_Len);
            return false;
        }
    }
    const G655ProRowSpec& location = G655ProRowOf(G655ProRow::FeedAfterLocation);
    const G655ProRowSpec& firstPage = G655ProRowOf(G655ProRow::FirstPageFeed);
    if (!CheckRanges(
            rows_,
            {{index(location.row), "Lang_FeedAfterLocation_Range", location.minimum, location.maximum},
             {index(firstPage.row), "Lang_FirstPageFeed_Range", firstPage.minimum, firstPage.maximum}}))
        return false;
    // A mask the user gave goes out with four digits.
    const int mask = index(G655ProRow::SvcMask);
    if (writes(G655ProRow::SvcMask) && rows_.hasValue(mask) && rows_.edited(mask))
        SetControlText(edtSvcmask,
                       edtSvcmask->text().trimmed().rightJustified(kG655ProSvcMaskLength, QLatin1Char('0')));
    return planWrites();
}

bool TfrmParaSet_G655PRO::writes(G655ProRow row) const {
    const G655ProRowSpec& spec = G655ProRowOf(row);
    if (spec.key == 0)
        return false;
    if (spec.factoryWrite) {
        const bool permitted = row == G655ProRow::MultiLink ? multiLinkWritable_
                               : row == G655ProRow::Applet  ? appletWritable_
                                                            : svcMaskWritable_;
        if (!permitted)
            return false;
    }
    switch (spec.when) {
    case G655ProWhen::Always:
        return true;
    case G655ProWhen::BtOn:
        return btOn();
    case G655ProWhen::BtOnPinNeeded:
        return btOn() && pinNeeded();
    case G655ProWhen::BlackMarkShown:
        return blackMarkShown();
    case G655ProWhen::ProCaption:
        return proCaption_;
    case G655ProWhen::Never:
        return false;
    }
    return false;
}

bool TfrmParaSet_G655PRO::planWrites() {
    plan_.clear();
    notWritten_.clear();
    refused_.clear();
    for (const G655ProRowSpec& spec : G655ProRows()) {
        if (!writes(spec.row))
            continue;
        if (!rows_.hasValue(index(spec.row)))
            notWritten_ << rows_[index(spec.row)].name;
        else
            planRow(spec.row);
    }
    if (!refused_.isEmpty()) {
        ShowBadValues(refused_);
        return false;
    }
    if (plan_.empty()) {
        ShowNothingToSet(notWritten_);
        return false;
    }
    return true;
}

// The setkeys of one row with a value; a value the printer cannot take is
// listed as refused.
void TfrmParaSet_G655PRO::planRow(G655ProRow row) {
    const int at = index(row);
    const QString& name = rows_[at].name;
    const auto add = [&](std::uint16_t key, std::optional<BArr> bytes) {
        if (bytes)
            plan_.push_back({KeyWrite{zone_, key, ByteFormat(), std::move(*bytes)}, G655ProAck(), name});
        else if (!refused_.contains(name))
            refused_ << name;
    };
    const G655ProRowSpec& spec = G655ProRowOf(row);
    if (row == G655ProRow::Buzzer) {
        // Level 0 silences the buzzer; any other sounds it at that level.
        const std::optional<BArr> level = rows_.bytes(at);
        if (!level) {
            add(keys::BuzzerSwitch, std::nullopt);
        } else if ((*level)[0] == 0) {
            add(keys::BuzzerSwitch, BArr{0});
        } else {
            add(keys::BuzzerSwitch, BArr{buzzerSwitch_.value_or(0) != 0 ? *buzzerSwitch_ : std::uint8_t{1}});
            add(spec.key, level);
        }
        return;
    }
    std::vector<KeyWrite> writes = rows_.plan(at, zone_);
    if (writes.empty())
        add(spec.key, std::nullopt);
    for (KeyWrite& write : writes)
        plan_.push_back({std::move(write), G655ProAck(), name});
}

void TfrmParaSet_G655PRO::WriteParams() {
    std::optional<KeyWriteOutcome> outcome;
    {
        const BusyScope busy(this, portControls());
        outcome = WriteDeviceKeys(plan_, kSaveToResetMs, true);
    }
    if (outcome)
        ShowDeviceWriteOutcome(plan_, *outcome, notWritten_);
}

// ---- code page on its own --------------------------------------------------------------

void TfrmParaSet_G655PRO::btnGetCodepageClick() {
    ReadCodePage();
}

void TfrmParaSet_G655PRO::ReadCodePage() {
    const BusyScope busy(this, portControls());
    PortSession port(SelectedDevice());
    if (!port.open())
        return;
    if (IsDebugMode())
        if (CodedCombo* coded = CodedCombo::of(cmbCodepage))
            coded->show(QStringLiteral("2"));
    rows_.read(SelectedDevice(), zone_, index(G655ProRow::CodePage));
}

bool TfrmParaSet_G655PRO::CheckCodePage(QString& message) {
    message.clear();
    bool passed = false;
    RunGuarded(
        [&] {
            passed = cmbCodepage->currentIndex() >= 0 && !CodePageRows.isEmpty();
            if (!passed)
                message = ReplaceFirst(gLang_All_00010014_11, QStringLiteral("{0}"), gLang_All_00210218_11);
        },
        kCodePagePlace);
    return passed;
}

void TfrmParaSet_G655PRO::btnSetCodepageClick() {
    QString message;
    if (!CheckCodePage(message)) {
        if (!message.isEmpty())
            ShowWarningBox(message);
        return;
    }
    WriteCodePage();
}

void TfrmParaSet_G655PRO::WriteCodePage() {
    const int row = index(G655ProRow::CodePage);
    rows_.setHasValue(row, true);
    const std::vector<KeyWrite> write = rows_.plan(row, zone_);
    if (write.empty())
        return;
    const std::vector<DeviceKeyWrite> plan{{write.front(), G655ProAck(), rows_[row].name}};
    std::optional<KeyWriteOutcome> outcome;
    {
        const BusyScope busy(this, portControls());
        // No wait between the save and the restart here.
        outcome = WriteDeviceKeys(plan, 0, true);
    }
    if (outcome)
        ShowDeviceWriteOutcome(plan, *outcome, {});
}

// ---- Bluetooth factory settings --------------------------------------------------------

void TfrmParaSet_G655PRO::btnBTRestoreFactorySettingClick() {
    const BusyScope busy(this, portControls());
    // The reset and the restart go through the port the device object holds.
    TDevNewPrt& device = SelectedDevice();
    PortSession port(device);
    if (!port.open())
        return;
    device.SendDoCmd("\"bt_para_reset\"");
    SleepMs(kBtResetToRestartMs);
    device.ResetPrinter(false);
}
