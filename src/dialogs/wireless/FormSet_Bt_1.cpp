/*
 * Reads the Bluetooth settings of the selected printer key by key, shows them in a dialog of fixed
 * size and writes them back on request. A read goes through readValues into the fields of
 * Printer(), and ShowBtSetting fills the controls from there. A write goes the other way:
 * CheckInput judges the controls, CollectBtSetting copies them to DevDataWrite, and WriteBtSetting
 * sends that as a list of keys. The state combo governs both the panel and the write: unless it
 * shows Bluetooth as enabled, the panel is hidden, its fields are not checked and the state key is
 * the one key written.
 */
#include "FormSet_Bt_1.h"

#include "AnsiText.h"
#include "CapabilityFlags.h"
#include "ConstLang.h"
#include "DevNewPrt.h"
#include "DeveloperMode.h"
#include "DeviceKeyWrites.h"
#include "DialogControls.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "MessageBoxes.h"
#include "NumberedKeys.h"
#include "OptionTables.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "PrinterCmd.h"
#include "ReadFaults.h"
#include "SecretEdit.h"
#include "SelectedDevice.h"
#include "SettingsFiles.h"
#include "TextField.h"
#include "TextHelpers.h"
#include "Waits.h"
#include "WifiItems.h"
#include "WifiPortUse.h"
#include "WifiRecord.h"
#include "WirelessMessages.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <functional>

namespace {

// Keys in the zone that DeviceParamZone returns. The same numbers serve reading and writing;
// kKeyMultiLink is used just for models that have that row.
constexpr std::uint16_t kKeyState = 138;
constexpr std::uint16_t kKeyName = 116;
constexpr std::uint16_t kKeyPin = 105;
constexpr std::uint16_t kKeyPairing = 106;
constexpr std::uint16_t kKeyApplet = 115;
constexpr std::uint16_t kKeyMultiLink = 118;

constexpr int kByteWaitMs = 50;
constexpr int kTextWaitMs = 100;
constexpr int kTextLength = 32;
constexpr int kNameField = 32;
// Counts characters typed, while kNameField counts bytes in the code page. Both are needed: 20
// characters of two bytes each fit the editor but take 40 bytes, more than the 32 the key holds.
constexpr int kNameLimit = 30;
constexpr int kPinLength = 4;
constexpr int kMacLimit = 12;
// Used twice: handed to WriteDeviceKeys for the restart after a write, and slept between the two
// commands of the factory reset.
constexpr int kResetPauseMs = 500;
constexpr int kButtonGap = 64;

constexpr int kLabelLeft = 16;
constexpr int kEditorLeft = 150;
constexpr int kEditorWidth = 190;
constexpr int kRowHeight = 24;
constexpr int kPanelWidth = 360;

const char* const kReadPlace = "ERRNO:20191015_085901";
const char* const kWritePlace = "ERRNO:20191015_164701";
const char* const kResetPlace = "ERRNO:20190929_090401";

// This and the two helpers below dereference gZorvVar, so they may be called just when it is set.
QString EnableValue() {
    QString value;
    gZorvVar->GetEnableValue(value);
    return value;
}

QString DisableValue() {
    QString value;
    gZorvVar->GetDisableValue(value);
    return value;
}

QString EnableText() {
    QString text;
    gZorvVar->GetEnableText(text);
    return text;
}

// The language text's one format placeholder takes the argument.
QString FormatOne(const QString& text, const QString& argument) {
    // The placeholders are tried in this order and one occurrence is replaced: with the argument
    // "4", a text holding "%d" gets "4" in its place. A text with none of them comes back
    // unchanged.
    for (const char* placeholder : {"%s", "%d", "%1"})
        if (text.contains(QLatin1String(placeholder)))
            return ReplaceFirst(text, QLatin1String(placeholder), argument);
    return text;
}

// One unsigned byte, shared by reading and writing; that is why readByte takes element 0 of what
// came.
const ParamFormat kByteFormat{ParamCodec::Unsigned, 1};

// The list names the models without this row, and a match of either the feature model or the
// machine code model is enough to leave it out.
bool HasMultiLinkRow() {
    return !IsInCommaList(gFeatureModel, FtnListBtOption) &&
           !IsInCommaList(gMachineCodeModel, FtnListBtOption);
}

} // namespace

// The order matters: the rows take their heights from finished controls, and the combos are filled
// before their signal is connected. Nothing is exchanged with the printer here; ReadOnShow leaves
// the first read to showEvent.
TfrmSet_Bt_1::TfrmSet_Bt_1(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmSet_Bt_1"));
    CreateControls();
    CreateObjects();
    BuildParaRows();
    InitLanguage();
    ConnectHandlers();
    ApplyFormFont(this);
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    ReadOnShow = true;
}

TfrmSet_Bt_1::~TfrmSet_Bt_1() = default;

// ---- building -------------------------------------------------------------------------

void TfrmSet_Bt_1::CreateControls() {
    // Returns the widget with its own type, so creating, naming and assigning fit in one
    // expression.
    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    pnlForm = named(new QWidget(this), "pnlForm");
    pnlT = named(new QWidget(pnlForm), "pnlT");
    pnlT->setGeometry(0, 0, kPanelWidth, 40);
    pnlBt = named(new QFrame(pnlForm), "pnlBt");
    pnlBt->setGeometry(0, 40, kPanelWidth, 220);
    pnlA = named(new QWidget(pnlForm), "pnlA");
    pnlA->setGeometry(10, 266, 340, 84);
    pagecA = named(new QTabWidget(this), "pagecA");

    lblBtState = named(new QLabel(pnlT), "lblBtState");
    lblBtState->setGeometry(kLabelLeft, 8, kEditorLeft - kLabelLeft - 4, kRowHeight);
    cmbBtState = named(new QComboBox(pnlT), "cmbBtState");
    cmbBtState->setGeometry(kEditorLeft, 8, kEditorWidth, kRowHeight);

    // The y of 0 is provisional, since ArrangeLayout stacks the rows later; x, width and height
    // are final. A label is 150 - 16 - 4 = 130 wide and ends 4 pixels before its editor.
    const auto label = [&](const char* name) {
        auto* made = named(new QLabel(pnlBt), name);
        made->setGeometry(kLabelLeft, 0, kEditorLeft - kLabelLeft - 4, kRowHeight);
        return made;
    };
    const auto editor = [&](auto* widget, const char* name) {
        named(widget, name)->setGeometry(kEditorLeft, 0, kEditorWidth, kRowHeight);
        return widget;
    };
    lblBtName = label("lblBtName");
    edtBtName = editor(new QLineEdit(pnlBt), "edtBtName");
    lblBtPwd = label("lblBtPwd");
    edtBtPwd = editor(new QLineEdit(pnlBt), "edtBtPwd");
    chkShowPwd = MakeSecretEdit(edtBtPwd, QStringLiteral("chkShowPwd"));
    chkShowPwd->setGeometry(kEditorLeft, 0, kEditorWidth, 20);
    lblBtSimplePairing = label("lblBtSimplePairing");
    cmbBtSimplePairing = editor(new QComboBox(pnlBt), "cmbBtSimplePairing");
    lblBtApplet = label("lblBtApplet");
    cmbBtApplet = editor(new QComboBox(pnlBt), "cmbBtApplet");
    lblBtMultiLink = label("lblBtMultiLink");
    cmbBtMultiLink = editor(new QComboBox(pnlBt), "cmbBtMultiLink");
    lblBtMac = label("lblBtMac");
    edtBtMac = editor(new QLineEdit(pnlBt), "edtBtMac");

    btnBtRestoreFactorySetting = named(new QPushButton(pnlA), "btnBtRestoreFactorySetting");
    btnBtRestoreFactorySetting->setGeometry(0, 0, 340, 32);
    btnGet = named(new QPushButton(pnlA), "btnGet");
    btnGet->setGeometry(48, 44, 100, 32);
    btnSet = named(new QPushButton(pnlA), "btnSet");
    btnSet->setGeometry(212, 44, 100, 32);

    // A longer value read back is shown whole; it can be shortened, not lengthened.
    SetTextField(edtBtName, kNameLimit, nullptr);
    // The limit is a maximum, so a shorter PIN can still be typed and CheckInput tests for the
    // full 4. The last argument restricts the keys: digits for the PIN, letters and digits for the
    // address, no such filter for the name.
    SetTextField(edtBtPwd, kPinLength, &TZorvVar::IsKeyDigit);
    SetTextField(edtBtMac, kMacLimit, &TZorvVar::IsKeyAlnum);
    for (QComboBox* combo : {cmbBtState, cmbBtSimplePairing, cmbBtApplet, cmbBtMultiLink})
        combo->setEditable(false);
}

void TfrmSet_Bt_1::CreateObjects() {
    // The cast holds because CreateControls made pnlBt as a QFrame, so this must run after it.
    static_cast<QFrame*>(pnlBt)->setFrameStyle(DevMarkerExists() ? QFrame::Panel | QFrame::Raised
                                                                 : QFrame::NoFrame);
}

void TfrmSet_Bt_1::BuildParaRows() {
    // Emptied first, so that building the rows again does not add them twice.
    ParaRows.ClearParas();
    // Both flags get the same answer here but act in different places: the first decides whether
    // the row is shown and its key read, the second whether the key is written. They must be set
    // before the table below uses them.
    MultiLinkReadable = MultiLinkWritable = HasMultiLinkRow();
    // The name points to a language text that is copied when the row is made, so a later change of
    // that text does not reach the row.
    struct RowSpec {
        std::vector<QWidget*> controls;
        const QString* name;
        QWidget* editor;
        bool visible;
    };
    // The rows are added to ParaRows in this order. The check box that shows the PIN is a row of
    // its own, 20 high where the editors are 24.
    const RowSpec rows[] = {
        {{lblBtName, edtBtName}, &gLang_All_00210129_12, edtBtName, true},
        {{lblBtPwd, edtBtPwd}, &gLang_All_00210129_23, edtBtPwd, true},
        {{chkShowPwd}, &gLang_All_00210189_11, chkShowPwd, true},
        {{lblBtSimplePairing, cmbBtSimplePairing}, &gLang_All_00210129_14, cmbBtSimplePairing, true},
        {{lblBtApplet, cmbBtApplet}, &gLang_All_00210129_17, cmbBtApplet, true},
        {{lblBtMultiLink, cmbBtMultiLink}, &gLang_All_00210129_15, cmbBtMultiLink, MultiLinkReadable},
        {{lblBtMac, edtBtMac}, &gLang_All_00210233_12, edtBtMac, MacRowShown},
    };
    for (const RowSpec& spec : rows) {
        TObj_Ult_PrtPara* row = ParaRows.AddPara();
        for (QWidget* control : spec.controls)
            row->AddControl(control);
        row->ParaName = *spec.name;
        row->TheHeight = spec.editor->height();
        row->Visible = spec.visible;
    }
    if (!gDebugMode)
        ArrangeLayout();
}

void TfrmSet_Bt_1::ArrangeLayout() {
    int bottom = 0;
    // The first row starts at the y of the state combo, 8, which gives the panel the same gap at
    // its top as the strip above it. The call returns the lower end of the rows in bottom, and
    // that becomes the panel's height.
    ParaRows.ArrangeParas(cmbBtState->y(), bottom);
    if (gDebugMode)
        return;
    // The button strip sets the width: 2 * 10 + 340 = 360, with equal margins on both sides.
    const int clientWidth = 2 * pnlA->x() + pnlA->width();
    pnlBt->resize(pnlBt->width(), bottom);
    // In Qt, bottom() of a rectangle is y + height - 1, hence the + 1. With the panel at y = 40
    // and 200 high, the strip moves to 240 plus SpaceOfHeight.
    pnlA->move(pnlA->x(), pnlBt->geometry().bottom() + 1 + SpaceOfHeight);
    pnlForm->setGeometry(0, 0, clientWidth, pnlA->geometry().bottom() + 1);
    // The empty page control stays outside the client area.
    pagecA->setGeometry(clientWidth + 8, 0, 100, 100);
    // Nothing changes this size when the state combo hides the panel; the space it took just stays
    // empty.
    setFixedSize(clientWidth, pnlForm->geometry().bottom() + 1);
}

void TfrmSet_Bt_1::InitLanguage() {
    const TConstLangV* texts = gConstLang.get();
    // Without language data the captions that come from it are empty, but the dialog is still
    // built.
    const auto lang = [texts](QString TConstLangV::*field) { return texts ? texts->*field : QString(); };
    const QString colon = lang(&TConstLangV::Lang_Word_Colon);
    setWindowTitle(lang(&TConstLangV::Lang_Word_SetBTFunction));
    lblBtState->setText(gLang_All_00210129_24 + gLang_All_00010002_11);
    lblBtName->setText(lang(&TConstLangV::Lang_Word_BtName) + colon);
    lblBtPwd->setText(lang(&TConstLangV::Lang_Word_Pwd) + colon);
    chkShowPwd->setText(lang(&TConstLangV::Lang_ShowPwd));
    lblBtSimplePairing->setText(gLang_All_00210129_13);
    lblBtApplet->setText(lang(&TConstLangV::Lang_Word_AppletFun) + colon);
    lblBtMultiLink->setText(gLang_All_00210001_11 + colon);
    lblBtMac->setText(lang(&TConstLangV::Lang_Word_MacAddr) + colon);
    btnBtRestoreFactorySetting->setText(lang(&TConstLangV::Lang_Word_RestoreFactorySet));
    btnGet->setText(lang(&TConstLangV::Lang_Word_Read));
    btnSet->setText(lang(&TConstLangV::Lang_Word_Set));
    // The option texts live in gZorvVar; without it the combos stay empty and BtEnabledShown gives
    // false.
    if (!gZorvVar)
        return;
    TZorvVar::FillCombo(cmbBtState, gZorvVar->BtStateOptions.Texts);
    TZorvVar::FillCombo(cmbBtSimplePairing, gZorvVar->EnableOptions.Texts);
    TZorvVar::FillCombo(cmbBtApplet, gZorvVar->OnOffOptions.Texts);
    const QStringList rows = MultiLinkRows();
    const QSignalBlocker quiet(cmbBtMultiLink);
    FillComboFromValues(cmbBtMultiLink, &rows);
    // No row is selected until a read supplies a value, so the combo does not show a setting the
    // printer never reported.
    cmbBtMultiLink->setCurrentIndex(-1);
}

void TfrmSet_Bt_1::ConnectHandlers() {
    // The combo has been filled by now, so filling it did not call this handler. ShowBtSetting
    // blocks the signal and calls the handler itself.
    connect(cmbBtState, &QComboBox::currentIndexChanged, this, [this] { cmbBtStateChange(); });
    ConnectGuarded(
        btnGet, this, [this] { ReadAndShow(); }, kReadPlace);
    ConnectGuarded(
        btnSet, this, [this] { btnSetClick(); }, kWritePlace);
    ConnectGuarded(
        btnBtRestoreFactorySetting, this, [this] { btnBtRestoreFactorySettingClick(); }, kResetPlace);
}

QStringList TfrmSet_Bt_1::MultiLinkRows() const {
    // Each row pairs the value the printer keeps, "0" or "1", as the name with the text shown as
    // the value. ListNameToValue therefore serves showing and ListValueToName collecting.
    QStringList rows;
    FillBtMultiLinkList(&rows);
    return rows;
}

void TfrmSet_Bt_1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events that opening_ does not accept end here, so they do not start another read over
    // what the user has typed.
    if (!opening_.opens(event))
        return;
    if (ReadOnShow)
        RunGuarded([this] { ReadAndShow(); }, kReadPlace);
}

void TfrmSet_Bt_1::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Centres the pair of buttons with a gap of 64. At a width of 360 and buttons 100 wide, the
    // left one lands at (360 - 200 - 64) / 2 = 48 and the right one at 48 + 100 + 64 = 212.
    btnGet->move((width() - 2 * btnGet->width() - kButtonGap) / 2, btnGet->y());
    btnSet->move(btnGet->geometry().right() + 1 + kButtonGap, btnSet->y());
}

// ---- reading --------------------------------------------------------------------------

void TfrmSet_Bt_1::ReadAndShow() {
    const BusyScope busy(this, {btnGet});
    // A read that ended early shows nothing: the fields keep what they showed.
    if (ReadBtSetting())
        ShowBtSetting();
}

bool TfrmSet_Bt_1::ReadBtSetting() {
    // The key sequence in readValues runs inside this call, which supplies the device and the list
    // that collects the faults. Its result decides whether anything is shown.
    return ReadOnSelectedDevice(
        [this](TDevNewPrt& device, ReadFaults& faults) { return readValues(device, faults); });
}

bool TfrmSet_Bt_1::readValues(TDevNewPrt& device, ReadFaults& faults) {
    // Each value is stored as soon as it has come. A read that stops half way leaves the earlier
    // ones in Printer(), while the controls stay untouched because ReadAndShow then skips showing
    // them.
    TDevBasePrt& printer = Printer();
    DeviceKeyLink keys(device);
    // Each false, the value named among the faults, when it did not come whole.
    const auto readByte = [&](std::uint16_t key, const QWidget* label, std::uint8_t& value) {
        const auto bytes =
            ReadKeyValue(keys, DeviceParamZone(), key, kByteFormat, kByteWaitMs, CaptionName(label), faults);
        if (bytes)
            value = (*bytes)[0];
        return bytes.has_value();
    };
    // Texts in the system code page, as they are written.
    const auto readText = [&](std::uint16_t key, const QWidget* label, QString& text) {
        const auto bytes = ReadKeyValue(keys, DeviceParamZone(), key, {ParamCodec::Text, kTextLength},
                                        kTextWaitMs, CaptionName(label), faults);
        if (bytes)
            text = DecodeFieldText(*bytes, TextBytes::Ansi);
        return bytes.has_value();
    };

    // In developer mode a silent state key does not end the read.
    if (std::uint8_t state = 0; readByte(kKeyState, lblBtState, state))
        printer.BtStateValue = state != 0 ? 1 : 0;
    else if (!gDebugMode)
        return false;
    // The first failure ends the read: if the name does not come, the PIN is not asked for.
    if (!readText(kKeyName, lblBtName, printer.BtNameText) ||
        !readText(kKeyPin, lblBtPwd, printer.BtPasswordText))
        return false;
    std::uint8_t pairing = 0;
    if (!readByte(kKeyPairing, lblBtSimplePairing, pairing))
        return false;
    // The byte is compared as decimal text because gZorvVar gives its values as text. Whatever
    // differs from the enable value counts as disabled: were that value "1", a 1 would be kept and
    // a 7 would become the disable value.
    const QString enable = EnableValue();
    printer.BtPairingValue = QString::number(pairing) == enable ? enable.toInt() : DisableValue().toInt();
    std::uint8_t applet = 0;
    if (!readByte(kKeyApplet, lblBtApplet, applet))
        return false;
    // Any byte other than zero counts as on, so a 5 is stored as 1.
    printer.BtAppletValue = applet != 0 ? 1 : 0;
    // For a model without the row the key is not requested, and BtMultiLinkText keeps what it
    // held.
    if (MultiLinkReadable) {
        std::uint8_t multiLink = 0;
        if (!readByte(kKeyMultiLink, lblBtMultiLink, multiLink))
            return false;
        printer.BtMultiLinkText = multiLink != 0 ? QStringLiteral("1") : QStringLiteral("0");
    }
    return true;
}

void TfrmSet_Bt_1::ShowBtSetting() {
    const TDevBasePrt& printer = Printer();
    // Element 0 is the text for enabled and element 1 for disabled; BtEnabledShown relies on the
    // same order.
    const auto& stateTexts = gZorvVar->BtStateOptions.Texts;
    {
        const QSignalBlocker quiet(cmbBtState);
        TZorvVar::SelectComboText(cmbBtState, printer.BtStateValue == 1 ? stateTexts[0] : stateTexts[1]);
    }
    // Called directly because the signal is blocked above, and because selecting the row already
    // shown would emit none; the panel has to match the state in both cases.
    cmbBtStateChange();
    edtBtName->setText(printer.BtNameText);
    edtBtPwd->setText(printer.BtPasswordText);
    QString pairingText;
    if (QString::number(printer.BtPairingValue) == EnableValue())
        pairingText = EnableText();
    else
        gZorvVar->GetDisableText(pairingText);
    const auto& onOff = gZorvVar->OnOffOptions.Texts;
    const QStringList rows = MultiLinkRows();
    int found = 0;
    QString multiLinkText;
    ListNameToValue(printer.BtMultiLinkText, &rows, found, multiLinkText);
    const QSignalBlocker quietPairing(cmbBtSimplePairing);
    const QSignalBlocker quietApplet(cmbBtApplet);
    const QSignalBlocker quietMultiLink(cmbBtMultiLink);
    TZorvVar::SelectComboText(cmbBtSimplePairing, pairingText);
    TZorvVar::SelectComboText(cmbBtApplet, printer.BtAppletValue == 1 ? onOff[0] : onOff[1]);
    // A stored value that no row names leaves the selection as it was.
    if (found != 0)
        TZorvVar::SelectComboText(cmbBtMultiLink, multiLinkText);
    // Shows the address Printer() already holds: readValues does not ask for it, and
    // CollectBtSetting does not take it back from the field.
    edtBtMac->setText(printer.BtMacText);
}

bool TfrmSet_Bt_1::BtEnabledShown() const {
    // No option data or no selection counts as not enabled. The panel, the checks and the list of
    // keys all ask this one method, so what is hidden is neither checked nor written.
    return gZorvVar && cmbBtState->currentIndex() >= 0 &&
           cmbBtState->currentText() == gZorvVar->BtStateOptions.Texts[0];
}

void TfrmSet_Bt_1::cmbBtStateChange() {
    pnlBt->setVisible(BtEnabledShown());
}

// ---- writing --------------------------------------------------------------------------

bool TfrmSet_Bt_1::CheckInput() {
    // Placed between the verb and the field's name in the messages, so that the language decides
    // how the two are joined.
    const QString word = gConstLang ? gConstLang->Lang_Word_Space : QString();
    const auto lang = [](QString TConstLangV::*field) {
        return gConstLang ? gConstLang.get()->*field : QString();
    };
    int found = 0;
    QString value;
    TZorvVar::TextToValue(cmbBtState->currentText(), gZorvVar->BtStateOptions.Values,
                          gZorvVar->BtStateOptions.Texts, found, value);
    // Both tests are needed to go on: a row must be selected, and its text must map to a value.
    if (cmbBtState->currentIndex() < 0 || found == 0) {
        ShowWarningBox(lang(&TConstLangV::Lang_PSelect) + word + gLang_All_00210129_24);
        return false;
    }
    // With Bluetooth off the remaining fields are hidden and will not be sent, so what they hold
    // must not stop the write.
    if (!BtEnabledShown())
        return true;
    // Trimmed as in CollectBtSetting, so the text judged here is the text that is sent.
    const QString name = edtBtName->text().trimmed();
    if (name.isEmpty()) {
        ShowWarningBox(lang(&TConstLangV::Lang_PInput) + word + lang(&TConstLangV::Lang_Word_BtName));
        return false;
    }
    // The printer keeps 32 bytes of the name in its code page: a longer one
    // would arrive cut, a character the page lacks as "?".
    if (!EncodeFieldText(name, kNameField, TextBytes::Ansi)) {
        ShowWarningBox(FieldTooLongMessage(lang(&TConstLangV::Lang_Word_BtName), kNameField));
        return false;
    }
    // Exactly 4 characters must remain after trimming: "123" is refused, "0000" passes.
    if (edtBtPwd->text().trimmed().size() != kPinLength) {
        ShowWarningBox(FormatOne(lang(&TConstLangV::Lang_BtPwdNums), QString::number(kPinLength)) +
                       lang(&TConstLangV::Lang_Word_Exclamation));
        return false;
    }
    // Pairing must be a known choice, because CollectBtSetting turns any text other than the
    // enable text into the disable value and would write that without a word.
    TZorvVar::TextToValue(cmbBtSimplePairing->currentText(), gZorvVar->EnableOptions.Values,
                          gZorvVar->EnableOptions.Texts, found, value);
    if (cmbBtSimplePairing->currentIndex() < 0 || found == 0) {
        ShowWarningBox(lang(&TConstLangV::Lang_PSelect) + word + lang(&TConstLangV::Lang_Word_SimplePairing));
        return false;
    }
    return true;
}

void TfrmSet_Bt_1::CollectBtSetting() {
    // The input goes to DevDataWrite, apart from the values read into Printer(), so a write that
    // fails does not alter those. Hidden fields are copied as well; WriteBtSetting decides which
    // of them are sent.
    TDevData& data = Printer().DevDataWrite;
    data.BtState = BtEnabledShown() ? 1 : 0;
    data.BtName = AnsiFromText(edtBtName->text().trimmed());
    data.BtPassword = AnsiFromText(edtBtPwd->text().trimmed());
    data.BtPairing = static_cast<std::uint8_t>(
        (cmbBtSimplePairing->currentText() == EnableText() ? EnableValue() : DisableValue()).toInt());
    // Without a selection the result is false and is stored as off.
    data.BtApplet =
        cmbBtApplet->currentIndex() >= 0 && cmbBtApplet->currentText() == gZorvVar->OnOffOptions.Texts[0];
    const QStringList rows = MultiLinkRows();
    int found = 0;
    QString row;
    ListValueToName(cmbBtMultiLink->currentText(), &rows, found, row);
    // BtMultiLink changes just when a row is selected and known; otherwise it keeps its earlier
    // content.
    if (found != 0 && cmbBtMultiLink->currentIndex() >= 0)
        data.BtMultiLink = row;
}

bool TfrmSet_Bt_1::WriteBtSetting() {
    // Sends what CollectBtSetting has stored, so that method must run first.
    const TDevData& data = Printer().DevDataWrite;
    const std::uint8_t zone = DeviceParamZone();
    // The models that acknowledge a setkey have it judged; the first key not
    // written and accepted ends the write: nothing is saved or restarted.
    const KeyAckRule ack = ModelSetKeyAck();
    // Each key with the row that names it in a failure.
    const auto byte = [&](std::uint16_t key, std::uint8_t value, const QWidget* label) {
        return DeviceKeyWrite{{zone, key, kByteFormat, {value}}, ack, CaptionName(label)};
    };
    const auto text = [&](std::uint16_t key, const std::string& value, int field, const QWidget* label) {
        return DeviceKeyWrite{
            {zone, key, {ParamCodec::Text, field}, KeyValueText(value, field)}, ack, CaptionName(label)};
    };
    // The state key comes first in the list and is the whole list when Bluetooth is not shown as
    // enabled.
    std::vector<DeviceKeyWrite> keys = {byte(kKeyState, data.BtState, lblBtState)};
    if (BtEnabledShown()) {
        keys.push_back(text(kKeyName, data.BtName, kNameField, lblBtName));
        // The PIN's field is as long as the PIN.
        keys.push_back(text(kKeyPin, data.BtPassword, static_cast<int>(data.BtPassword.size()), lblBtPwd));
        keys.push_back(byte(kKeyPairing, data.BtPairing, lblBtSimplePairing));
        keys.push_back(byte(kKeyApplet, data.BtApplet, lblBtApplet));
        // The stored text becomes a byte: "1" gives 1, and a text that is not a number gives 0.
        if (MultiLinkWritable)
            keys.push_back(
                byte(kKeyMultiLink, static_cast<std::uint8_t>(data.BtMultiLink.toInt()), lblBtMultiLink));
    }
    const std::optional<KeyWriteOutcome> outcome =
        WriteDeviceKeys(keys, kResetPauseMs, /*drainBeforeReset=*/false, /*drainBeforeKeys=*/true);
    // Without an outcome there is no key to judge, so the report below is skipped.
    if (!outcome)
        return false;
    // The keys go along with the outcome because each carries its row's caption, which lets a
    // failure name the field concerned.
    ShowDeviceWriteOutcome(keys, *outcome, {});
    return outcome->written();
}

void TfrmSet_Bt_1::btnSetClick() {
    // Refused input ends the click before DevDataWrite is touched or the button is marked busy.
    if (!CheckInput())
        return;
    const BusyScope busy(this, {btnSet});
    CollectBtSetting();
    // The result needs no handling here, since WriteBtSetting has already shown the outcome.
    WriteBtSetting();
}

void TfrmSet_Bt_1::btnBtRestoreFactorySettingClick() {
    // Resets the Bluetooth settings and then restarts the printer over the same open port. The
    // controls are not refreshed: they show the earlier values until the next read.
    TDevNewPrt& device = SelectedDevice();
    PortSession port(device);
    if (!port.open())
        return;
    // If this command cannot be sent the printer is not restarted.
    if (!device.ResetBluetooth(false)) {
        ShowPortFailure(PortStep::Send, device.LastWriteResult);
        return;
    }
    // Leaves the printer 500 ms for the Bluetooth reset before the restart command follows.
    SleepMs(kResetPauseMs);
    // The two calls report success differently: ResetBluetooth returns true, ResetPrinter returns
    // 0. A non-zero result here is therefore the failure.
    if (device.ResetPrinter(false) != 0)
        ShowPortFailure(PortStep::Send, device.LastWriteResult);
}
