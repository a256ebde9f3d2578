/*
 * Adds or edits one entry of the printer list and can test its connection. The caller sets the
 * mode and the entry's fields; each new show copies that entry and fills the controls from it. The
 * port kind decides which panel is visible and which controls form the port setting. OK checks the
 * input, writes one list line and reports through Saved, RowIndex and EntryGone, while the
 * connection test opens the port with its own printer object. PortKind follows the kind box, so
 * the copied entry is what identifies the old line when saving.
 */
#include "FormPrinterManage.h"

#include "CommandsDll.h"
#include "ConstLang.h"
#include "DeveloperMode.h"
#include "FormHelpers.h"
#include "FormNetFinder.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ModelNames.h"
#include "OemClass.h"
#include "PortFailureText.h"
#include "PrinterLib.h"
#include "PrinterLibCpcl.h"
#include "PrinterLibEsc.h"
#include "PrinterLibTspl.h"
#include "PrinterListFile.h"
#include "PrinterMapName.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shown for a network entry without an address (a typical printer default).
const QString kDefaultLanIp = QStringLiteral("192.168.1.100");

// Returns the widget with its own type, so creating, naming and assigning fit in one expression.
template <typename T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The box has no parent yet; the layout that later takes it in gives it one.
QComboBox* MakeCombo(const char* name, const QStringList& items) {
    auto* combo = Named(new QComboBox, name);
    combo->addItems(items);
    return combo;
}

// The names in the order the model box shows them.
QStringList SortedNames(QStringList names) {
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Clears and refills the box, which changes the selection and emits signals, so callers block
// them. Item texts are kept, but no other item data.
void SortItems(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    combo->clear();
    combo->addItems(SortedNames(items));
}

// No exception may leave a handler: it is shown the way the program reports
// a caught failure, with the place it was caught.
void ShowBreakDown(const std::exception& error, const char* place) {
    // The language table may not exist yet when an error is shown; the first word is then empty.
    const QString word = gConstLang ? gConstLang->Lang_Word_BreakDown : QString();
    ShowErrorBox(QStringLiteral("%1 %2 (ERRNO:%3)").arg(word, QString::fromLocal8Bit(error.what()), place));
}

// The port library's printer object made for the connection test alone, so
// the selected printer's object stays as it is. Freed on every path.
class TestPrinterObject {
public:
    // The protocol is read once here, so create, open, close and destroy all go to the same
    // library even if gPrinterProtocol changes meanwhile.
    explicit TestPrinterObject(const QString& model) : library_(UnitForProtocol().library()) {
        result_ = library_.PrinterCreator(&handle_, model);
    }
    ~TestPrinterObject() {
        // A failed creation that left no handle has nothing to destroy.
        if (handle_)
            library_.PrinterDestroy(&handle_);
    }
    // A copy would destroy the same handle twice.
    TestPrinterObject(const TestPrinterObject&) = delete;
    TestPrinterObject& operator=(const TestPrinterObject&) = delete;

    int createResult() const { return result_; }
    int open(const QString& setting) { return library_.PortOpen(handle_, setting); }
    void close() { library_.PortClose(handle_); }

private:
    static PortLibraryUnit& UnitForProtocol() {
        switch (gPrinterProtocol) {
        case 0:
            return EscUnit();
        case 3:
            return CpclUnit();
        // Protocols other than 0 and 3 are tested through the TSPL library.
        default:
            return TsplUnit();
        }
    }

    platform::PortLibraryApi& library_;
    platform::PrinterHandle handle_ = nullptr;
    int result_ = 0;
};

// Selects the port name with its colon (as listed), else as given. A port
// this machine does not list is added, so editing an entry whose adapter is
// unplugged keeps its port.
void SelectPortName(QComboBox* combo, const QString& name) {
    const QSignalBlocker blocker(combo);
    // "COM3" is found as "COM3:" on the first try. A name that already ends in a colon fails as
    // "COM3::" and is found on the second.
    for (const QString& candidate : {name + ":", name}) {
        const int index = combo->findText(candidate, Qt::MatchFixedString);
        if (index >= 0) {
            combo->setCurrentIndex(index);
            return;
        }
    }
    // An empty name adds nothing and leaves the selection as it was.
    if (!name.isEmpty()) {
        combo->addItem(name + ":");
        combo->setCurrentIndex(combo->count() - 1);
    }
}

// The address field: a pasted address loses its line end and blanks here,
// so the field holds exactly what is checked and saved.
class AddressValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Cleans the text in place and answers Acceptable or Invalid, never Intermediate.
    // IsAddressInput therefore has to accept half-typed addresses, and the strict check waits
    // until btnOKClick.
    State validate(QString& input, int& pos) const override {
        const QString cleaned = CleanAddressInput(input);
        if (cleaned != input) {
            // The cursor moves back by what was removed ahead of it: with one blank before "10.0"
            // and the cursor at 5, it lands at 4. It must be computed before input is overwritten.
            pos = static_cast<int>(CleanAddressInput(input.left(pos)).size());
            input = cleaned;
        }
        return IsAddressInput(input) ? Acceptable : Invalid;
    }
};

// Leaves no port selected and emits no change, so each caller chooses the port itself.
void FillPorts(QComboBox* combo, const QString& kind) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(EnumSystemPorts(kind));
    combo->setCurrentIndex(-1);
}

} // namespace

void TFilterComboBox::showPopup() {
    // Emitted before the base class opens the list, which lets cmbPrinterNameDropDown put the
    // filtered names in first.
    emit aboutToShowPopup();
    QComboBox::showPopup();
}

T_frmPrinterManage::T_frmPrinterManage(QWidget* parent) : QDialog(parent) {
    FormCreate();
}

// Builds the controls, then the layouts, and connects the handlers last, so that setting up the
// boxes does not run handlers on a half-built dialog.
void T_frmPrinterManage::FormCreate() {
    setObjectName(QStringLiteral("T_frmPrinterManage"));
    DefaultIp = kDefaultLanIp;

    lblPrinterName = Named(new QLabel, "lblPrinterName");
    cmbPrinterName = Named(new TFilterComboBox, "cmbPrinterName");
    cmbPrinterName->setEditable(true);
    // Removes the completer an editable combo has by default; the typed text serves as a filter
    // when the list drops down.
    cmbPrinterName->setCompleter(nullptr);
    // Pressing Enter must not add the typed text to the list, because btnOKClick accepts a name
    // only if it is listed.
    cmbPrinterName->setInsertPolicy(QComboBox::NoInsert);
    cmbPrinterName->setMinimumWidth(220);

    lblPortType = Named(new QLabel, "lblPortType");
    cmbPortType = MakeCombo("cmbPortType", PortKindNames());

    pnlUSB = Named(new QWidget, "pnlUSB");
    lblUSB = Named(new QLabel, "lblUSB");
    auto* usbLayout = new QVBoxLayout(pnlUSB);
    usbLayout->addWidget(lblUSB);

    pnlSerial = Named(new QWidget, "pnlSerial");
    lblSerial = Named(new QLabel, "lblSerial");
    cmbSerialList = MakeCombo("cmbSerialList", {});
    lblBaudrate = Named(new QLabel, "lblBaudrate");
    // The highest rate stays last: cmbPortTypeChange takes the last item as the default for a new
    // serial port.
    cmbBaudrate = MakeCombo("cmbBaudrate", {"4800", "9600", "19200", "38400", "57600", "115200"});
    lblDataBits = Named(new QLabel, "lblDataBits");
    cmbDataBits = MakeCombo("cmbDataBits", {"7", "8"});
    lblParity = Named(new QLabel, "lblParity");
    // JoinComSetting gets the index of this box, not its text, so the order of the items is part
    // of the setting.
    cmbParity = MakeCombo("cmbParity", {"None", "Odd", "Even"});
    lblStopBits = Named(new QLabel, "lblStopBits");
    cmbStopBits = MakeCombo("cmbStopBits", {"1", "2"});
    lblFlowControl = Named(new QLabel, "lblFlowControl");
    // Passed on by index as well. InitControls finds these texts again without regard to case.
    cmbFlowControl = MakeCombo("cmbFlowControl", {"None", "RTS/CTS", "Xon/Xoff"});
    auto* serialLayout = new QGridLayout(pnlSerial);
    const std::pair<QLabel*, QComboBox*> serialRows[] = {
        {lblSerial, cmbSerialList}, {lblBaudrate, cmbBaudrate}, {lblDataBits, cmbDataBits},
        {lblParity, cmbParity},     {lblStopBits, cmbStopBits}, {lblFlowControl, cmbFlowControl}};
    int row = 0;
    // The row number goes up after the second widget, so a label and its box share a row.
    for (const auto& [label, combo] : serialRows) {
        serialLayout->addWidget(label, row, 0);
        serialLayout->addWidget(combo, row++, 1);
    }

    pnlParallel = Named(new QWidget, "pnlParallel");
    lblParallelList = Named(new QLabel, "lblParallelList");
    cmbParallel = MakeCombo("cmbParallel", {});
    auto* parallelLayout = new QHBoxLayout(pnlParallel);
    parallelLayout->addWidget(lblParallelList);
    parallelLayout->addWidget(cmbParallel, 1);

    pnlTCPIP = Named(new QWidget, "pnlTCPIP");
    lblIPAddress = Named(new QLabel, "lblIPAddress");
    txtIPAddress = Named(new QLineEdit, "txtIPAddress");
    txtIPAddress->setValidator(new AddressValidator(txtIPAddress));
    lblPort = Named(new QLabel, "lblPort");
    Edit1 = Named(new QLineEdit, "Edit1");
    Edit1->setText(QStringLiteral("9100"));
    // Limits the length and the characters but not the range: 99999 can be typed and is left to
    // the check in btnOKClick.
    Edit1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), Edit1));
    btnIP = Named(new QPushButton, "btnIP");
    auto* netLayout = new QGridLayout(pnlTCPIP);
    netLayout->addWidget(lblIPAddress, 0, 0);
    netLayout->addWidget(txtIPAddress, 0, 1);
    netLayout->addWidget(btnIP, 0, 2);
    netLayout->addWidget(lblPort, 1, 0);
    netLayout->addWidget(Edit1, 1, 1);

    gpbPortInformation = Named(new QGroupBox, "gpbPortInformation");
    auto* portLayout = new QVBoxLayout(gpbPortInformation);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(lblPortType);
    kindRow->addWidget(cmbPortType, 1);
    portLayout->addLayout(kindRow);
    // All four panels sit in the same layout, and ShowPortPanel leaves one of them visible.
    for (QWidget* panel : {pnlUSB, pnlSerial, pnlParallel, pnlTCPIP})
        portLayout->addWidget(panel);

    lblNotes = Named(new QLabel, "lblNotes");
    edtNotes = Named(new QLineEdit, "edtNotes");
    // "|" and line breaks would split the list line.
    edtNotes->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^|\\r\\n]{0,%1}").arg(kMaxNotesLength)), edtNotes));

    btnConnectTest = Named(new QPushButton, "btnConnectTest");
    btnOK = Named(new QPushButton, "btnOK");
    btnClose = Named(new QPushButton, "btnClose");

    auto* main = new QVBoxLayout(this);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(lblPrinterName);
    nameRow->addWidget(cmbPrinterName, 1);
    main->addLayout(nameRow);
    main->addWidget(gpbPortInformation);
    auto* notesRow = new QHBoxLayout;
    notesRow->addWidget(lblNotes);
    notesRow->addWidget(edtNotes, 1);
    main->addLayout(notesRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnConnectTest);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    main->addLayout(buttons);
    ClearDefaultButtons(this);
    // Hides the other three panels before the first show.
    ShowPortPanel(QStringLiteral("USB"));

    // From here on a change of the kind box rewrites PortKind, which is why InitControls blocks
    // its signals while filling.
    connect(cmbPortType, &QComboBox::currentIndexChanged, this, [this] { cmbPortTypeChange(); });
    connect(cmbPrinterName, &QComboBox::currentTextChanged, this, [this] { cmbPrinterNameChange(); });
    connect(cmbPrinterName, &TFilterComboBox::aboutToShowPopup, this, [this] { cmbPrinterNameDropDown(); });
    connect(btnIP, &QPushButton::clicked, this, [this] { btnIPClick(); });
    connect(btnConnectTest, &QPushButton::clicked, this, [this] { btnConnectTestClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

void T_frmPrinterManage::showEvent(QShowEvent* event) {
    // FormShow is tied to a real opening, so a restored window keeps what the user has entered.
    if (opening_.opens(event))
        FormShow();
    QDialog::showEvent(event);
}

void T_frmPrinterManage::FormShow() {
    // Before the controls are filled: the kind box rewrites PortKind.
    editedEntry_ = {DisplayName, PortKind, PortSetting, Notes};
    try {
        InitLanguage();
        InitControls();
        ApplyFormFont(this);
    } catch (const std::exception& error) {
        // An error while filling is shown and the dialog still opens, with the result flags below
        // reset.
        ShowBreakDown(error, "20200515_101501");
    }
    // The dialog can be shown more than once, so the results of the previous run are cleared here.
    Saved = false;
    EntryGone = false;
    adjustSize();
}

void T_frmPrinterManage::InitLanguage() {
    setWindowTitle(LangText("FormPrinterManage_Caption"));
    NameTip = LangText("lblPrinterTip");
    const std::pair<QWidget*, const char*> texts[] = {
        {lblPrinterName, "FormPrinterManage_lblPrinterName"},
        {lblPortType, "FormPrinterManage_lblPortType"},
        {lblUSB, "FormPrinterManage_lblUSB"},
        {lblSerial, "FormPrinterManage_lblSerial"},
        {lblBaudrate, "FormPrinterManage_lblBaudrate"},
        {lblDataBits, "FormPrinterManage_lblDataBits"},
        {lblParity, "FormPrinterManage_lblParity"},
        {lblStopBits, "FormPrinterManage_lblStopBits"},
        {lblFlowControl, "FormPrinterManage_lblFlowControl"},
        {lblParallelList, "FormPrinterManage_lblParallelList"},
        {lblIPAddress, "FormPrinterManage_lblIPAddress"},
        {btnIP, LangKey("btnGetIp")},
        {btnConnectTest, "FormPrinterManage_btnConnectTest"},
        {btnOK, "FormPrinterManage_btnOK"},
    };
    // The cast finds out whether the widget is a label or a button. A widget of another kind added
    // to the table would be passed over without a message.
    for (const auto& [widget, key] : texts) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(LangText(key));
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(LangText(key));
    }
    gpbPortInformation->setTitle(LangText("FormPrinterManage_gpbPortInformation"));
    lblPort->setText(LangText("Lang_Port") + ":");
    lblNotes->setText(gLang_All_00210250_11 + gLang_All_00010002_11);
    btnClose->setText(gClose);
}

// Fills the name list, then sets the controls for the mode: "Add" starts with no name and the
// first port kind, "Modify" copies the entry's fields into them. Another mode stops after the
// common part.
void T_frmPrinterManage::InitControls() {
    {
        // The blockers end with this block, so the boxes can be filled without running the
        // handlers that would change PortKind.
        const QSignalBlocker nameBlocker(cmbPrinterName);
        const QSignalBlocker kindBlocker(cmbPortType);
        cmbPrinterName->clear();
        cmbPrinterName->addItems(gPrinterNameList);
        AddTestPrinterNames(cmbPrinterName);
        SortItems(cmbPrinterName);
        cmbPrinterName->setCurrentIndex(cmbPrinterName->count() > 0 ? 0 : -1);
        cmbPortType->setCurrentIndex(0);
    }
    if (Mode == QLatin1String("Add")) {
        // Called by hand because the blocked index change did not run it. It sets PortKind, shows
        // the panel and selects the default port.
        cmbPortTypeChange();
        const QSignalBlocker nameBlocker(cmbPrinterName);
        cmbPrinterName->setCurrentIndex(-1);
        // Index -1 alone is not relied on to empty an editable box, so the text is cleared too.
        cmbPrinterName->setEditText(QString());
        UpdateIpButton();
        return;
    }
    if (Mode != QLatin1String("Modify"))
        return;

    // These hold until the function ends. If cmbPortTypeChange ran in between, it would select
    // default ports over the entry's own.
    const QSignalBlocker nameBlocker(cmbPrinterName);
    const QSignalBlocker kindBlocker(cmbPortType);
    SelectComboTextOrFirst(cmbPrinterName, ModelName);
    SelectComboTextNoCase(cmbPortType, PortKind);
    const QString kind = cmbPortType->currentText();
    // The panel follows what the box really shows after the selection, not the stored kind.
    ShowPortPanel(kind);
    if (kind == QLatin1String("COM")) {
        // The ports must be listed before SelectPortName searches them; it adds the entry's port
        // if it is absent.
        FillPorts(cmbSerialList, QStringLiteral("COM"));
        const ComSettingFields com = SplitComSetting(PortSetting);
        SelectPortName(cmbSerialList, com.Port);
        SelectComboTextNoCase(cmbBaudrate, com.Baud);
        // The stored letter becomes an item text: "n" is None, "o" is Odd and anything else is
        // read as Even.
        const QString parity = com.Parity == "n" ? "none" : com.Parity == "o" ? "odd" : "even";
        SelectComboTextNoCase(cmbParity, parity);
        SelectComboTextNoCase(cmbDataBits, com.DataBits);
        SelectComboTextNoCase(cmbStopBits, com.StopBits);
        // "n" is None, "p" is RTS/CTS and anything else is read as Xon/Xoff.
        const QString flow = com.Flow == "n" ? "none" : com.Flow == "p" ? "rts/cts" : "xon/xoff";
        SelectComboTextNoCase(cmbFlowControl, flow);
    } else if (kind == QLatin1String("LPT")) {
        FillPorts(cmbParallel, QStringLiteral("LPT"));
        SelectPortName(cmbParallel, PortSetting);
    } else if (kind == QLatin1String("NET")) {
        QString text;
        // One string serves both reads, so the address has to be put in its field before the port
        // number overwrites it.
        GetNetIpAddress(text);
        txtIPAddress->setText(text);
        GetNetPortNumber(text);
        Edit1->setText(text);
    }
    edtNotes->setText(Notes);

    // DisplayName makes the final choice in the name box. If it is not listed the box is left
    // empty, and OK then asks for a name.
    const int shown = cmbPrinterName->findText(DisplayName, Qt::MatchFixedString);
    cmbPrinterName->setCurrentIndex(shown);
    if (shown < 0)
        cmbPrinterName->setEditText(QString());
    UpdateIpButton();
}

void T_frmPrinterManage::ShowPortPanel(const QString& kind) {
    const bool serial = kind == QLatin1String("COM");
    const bool parallel = kind == QLatin1String("LPT");
    const bool network = kind == QLatin1String("NET");
    pnlSerial->setVisible(serial);
    pnlParallel->setVisible(parallel);
    pnlTCPIP->setVisible(network);
    // A kind that matches none of the three falls back to the USB panel.
    pnlUSB->setVisible(!serial && !parallel && !network);
}

// Depends on both the port kind and the shown name, so it is called again after either changes. It
// reads the PortKind member, which must already be up to date.
void T_frmPrinterManage::UpdateIpButton() {
    btnIP->setVisible(PortKind == QLatin1String("NET") &&
                      InCommaList(cmbPrinterName->currentText(), FtnListIpSearch));
}

// PortKind is set first because GetNetIpAddress and UpdateIpButton read it.
void T_frmPrinterManage::cmbPortTypeChange() {
    PortKind = cmbPortType->currentText();
    ShowPortPanel(PortKind);
    if (PortKind == QLatin1String("COM")) {
        FillPorts(cmbSerialList, PortKind);
        // FillPorts leaves nothing selected, so the first port is chosen along with the highest
        // baud rate. With no port on the machine both boxes are left alone.
        if (cmbSerialList->count() > 0) {
            cmbSerialList->setCurrentIndex(0);
            cmbBaudrate->setCurrentIndex(cmbBaudrate->count() - 1);
        }
    } else if (PortKind == QLatin1String("LPT")) {
        FillPorts(cmbParallel, PortKind);
        if (cmbParallel->count() > 0)
            cmbParallel->setCurrentIndex(0);
    } else if (PortKind == QLatin1String("NET")) {
        QString text;
        GetNetIpAddress(text);
        txtIPAddress->setText(text);
    }
    UpdateIpButton();
}

void T_frmPrinterManage::cmbPrinterNameChange() {
    UpdateIpButton();
}

// Rebuilds the list from gPrinterNameList with the names that contain the typed text at any
// position, in either case. An empty box brings back the full list.
void T_frmPrinterManage::cmbPrinterNameDropDown() {
    const QString typed = cmbPrinterName->currentText();
    QStringList matching;
    for (const QString& name : gPrinterNameList)
        if (typed.isEmpty() || name.contains(typed, Qt::CaseInsensitive))
            matching.append(name);
    // Clearing an editable combo also wipes its text, so the typed text is saved above and put
    // back below with the handlers silent.
    const QSignalBlocker blocker(cmbPrinterName);
    cmbPrinterName->clear();
    cmbPrinterName->addItems(SortedNames(matching));
    cmbPrinterName->setCurrentIndex(-1);
    cmbPrinterName->setEditText(typed);
    // Typing can go on at the end of the restored text.
    cmbPrinterName->lineEdit()->setCursorPosition(typed.size());
}

void T_frmPrinterManage::GetNetIpAddress(QString& text) const {
    // A stored address is looked for only when the kind is NET; otherwise the default is offered.
    text = PortKind == QLatin1String("NET") ? NetSettingAddress(PortSetting, DefaultIp) : DefaultIp;
}

void T_frmPrinterManage::GetNetPortNumber(QString& text) const {
    text = NetSettingPort(PortSetting);
}

void T_frmPrinterManage::btnIPClick() {
    // Cleared first, so an address left from an earlier search cannot be taken as the result of
    // this one.
    gSelectedIp.clear();
    TForm21 finder(this);
    finder.exec();
    // Closing the finder without confirming, or confirming with no address, keeps the field as it
    // is.
    if (finder.Confirmed != 0 && !gSelectedIp.isEmpty())
        txtIPAddress->setText(gSelectedIp);
}

// Goes by the kind box and not by PortKind. A kind it does not know returns the caller's fallback:
// an empty string when saving, "Invalid" in the connection test.
QString T_frmPrinterManage::BuildSettingFromControls(const QString& other) const {
    const QString kind = cmbPortType->currentText();
    if (kind == QLatin1String("COM"))
        return JoinComSetting(cmbSerialList->currentText(), cmbBaudrate->currentText(),
                              cmbParity->currentIndex(), cmbDataBits->currentText(),
                              cmbStopBits->currentText(), cmbFlowControl->currentIndex());
    if (kind == QLatin1String("LPT")) {
        QString port = cmbParallel->currentText();
        // Ports are listed with a colon but stored without it: "LPT1:" is saved as "LPT1".
        // SelectPortName adds it again when the entry is edited.
        if (const int colon = port.indexOf(':'); colon >= 0)
            port.remove(colon, 1);
        return port;
    }
    if (kind == QLatin1String("USB"))
        return QStringLiteral("USB");
    if (kind == QLatin1String("NET")) // as checked: blanks around either field are not kept
        return "NET," + txtIPAddress->text().trimmed() + "," + Edit1->text().trimmed();
    return other;
}

// Each failed check shows its message and returns with the dialog open and the input kept. Nothing
// is written to the list until they have passed.
void T_frmPrinterManage::btnOKClick() {
    try {
        // This match ignores case, so a name typed in small letters finds its item. The index is
        // kept to fetch the listed spelling below.
        const int listed = cmbPrinterName->findText(cmbPrinterName->currentText(), Qt::MatchFixedString);
        if (cmbPrinterName->currentText().isEmpty() || listed < 0) {
            ShowWarningBox(NameTip);
            return;
        }
        const QString kind = cmbPortType->currentText();
        if (kind == QLatin1String("NET")) {
            // The field's validator also lets unfinished addresses through, so the complete form
            // is demanded here.
            if (!IsIpAddressStrict(txtIPAddress->text().trimmed())) {
                ShowWarningBox(LangText("FormWifiSetting_InvalidIP"));
                return;
            }
            if (!IsValidTcpPort(Edit1->text())) {
                ShowWarningBox(LangText("FormPrinterManage_InvalidPort"));
                return;
            }
        }
        // A separator or line break in the notes would damage the list line, so they are tested
        // again before the line is made.
        if (!IsValidNotes(edtNotes->text())) {
            ShowWarningBox(LangText("FormPrinterManage_InvalidNotes"));
            return;
        }
        // The listed spelling: model lists compare names exactly.
        const PrinterListEntry entry{cmbPrinterName->itemText(listed), kind,
                                     BuildSettingFromControls(QString()), edtNotes->text()};
        const PrinterListChange saved = SaveEntry(FormatPrinterListLine(entry));
        if (saved.outcome == PrinterListChange::Outcome::EntryGone) {
            // Nothing to save it over: the main window shows the list as it is now.
            ShowErrorBox(PrinterEntryGoneText(editedEntry_));
            // Tells the caller this rejection apart from a plain cancel; it has to be set before
            // reject closes the dialog.
            EntryGone = true;
            reject();
            return;
        }
        // Other failures leave the dialog open, so the user can try again with the same input.
        if (!saved.done()) {
            ShowErrorBox(saved.error);
            return;
        }
        // The row and the flag are set before accept, so they are ready when the caller resumes.
        RowIndex = saved.row;
        Saved = true;
        accept();
    } catch (const std::exception& error) {
        ShowBreakDown(error, "20200515_101502");
    }
}

// "Modify" replaces a line and another mode adds one. The path is tested first, so a list file
// that does not exist is reported and not created here.
PrinterListChange T_frmPrinterManage::SaveEntry(const QString& line) {
    const QString path = PrinterListPath();
    if (!QFile::exists(path))
        return {PrinterListChange::Outcome::Failed, -1,
                QStringLiteral("PrinterList.txt: ") + gErr_FileNotExist};
    // The old line is identified by the entry copied in FormShow together with its row, as
    // PortKind may have changed since. The callback ignores the line it is given and returns the
    // finished one.
    if (Mode == QLatin1String("Modify"))
        return ReplacePrinterListEntry(path, {editedEntry_, RowIndex}, [&](const QString&) { return line; });
    return AddPrinterListEntry(path, line);
}

// Tests the settings as they stand in the controls, without saving them and without the checks
// made by btnOKClick.
void T_frmPrinterManage::btnConnectTestClick() {
    try {
        const QString setting = BuildSettingFromControls(QStringLiteral("Invalid"));
        bool found = false;
        QString model;
        CmdsTransformPrtName(cmbPrinterName->currentText().trimmed(), found, model);
        // Stands in when no edition is set. It has to live until GetPrinterMapName returns, since
        // the call receives the object itself.
        const TOemClass plainEdition;
        const QString mapName = GetPrinterMapName(Edition ? *Edition : plainEdition, model, PrtName_GL158());

        TestPrinterObject printer(mapName);
        gLastSdkResult = printer.createResult();
        // A failed creation ends the test before the port is touched, and the destructor still
        // frees a handle if there is one.
        if (gLastSdkResult != 0) {
            ShowErrorBox(gErr_CreatePrinter + ":" + QString::number(gLastSdkResult));
            return;
        }
        gLastSdkResult = printer.open(setting);
        // Result 0 alone counts as connected; the failure text gets the code and the setting that
        // was tried.
        if (gLastSdkResult != 0)
            ShowErrorBox(PortFailureText(PortStep::Open, gLastSdkResult, setting));
        else
            ShowInfoBox(gConnectOK);
        // Also called after a failed open, and before the printer object is destroyed at the end
        // of the block.
        printer.close();
    } catch (const std::exception& error) {
        ShowBreakDown(error, "20200515_101503");
    }
}

void T_frmPrinterManage::btnCloseClick() {
    // Saved stays false, so the caller can tell that nothing was written.
    reject();
}

// Adds names for testing between two marker lines, in developer mode only. The markers are
// ordinary items and can be selected like a name.
void AddTestPrinterNames(QComboBox* combo) {
    if (!IsDebugMode())
        return;
    combo->addItems({QStringLiteral("----Test----begin----"), PrtName_Q68R(), PrtName_ZW_G655(),
                     QStringLiteral("----Test----end..----")});
}
