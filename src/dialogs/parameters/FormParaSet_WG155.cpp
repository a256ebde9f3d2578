#include "FormParaSet_WG155.h"

#include "DialogControls.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "KeyParamFrame.h"
#include "ParaMessages.h"
#include "SecretEdit.h"
#include "SettingsFiles.h"
#include "TextField.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int kNameLength = 15;
constexpr int kPendingReadSize = 128;

KeyItem CustomerItem(const QString& name, std::uint16_t key, ParamFormat format, QWidget* control) {
    return MakeItem(name, key, format, control, KeyZone::Customer, KeyZone::Customer);
}

} // namespace

T_frmParaSet_WG155::T_frmParaSet_WG155() : port_(KeyPortRule()) {
    setObjectName(QStringLiteral("T_frmParaSet_WG155"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    pnlRows_ = MakeNamed<QWidget>(this, "pnlRows");
    lblBTName = MakeNamed<QLabel>(pnlRows_, "lblBTName");
    txtBTName = MakeNamed<QLineEdit>(pnlRows_, "txtBTName");
    SetTextField(txtBTName, kNameLength, IsNameChar);
    lblBTNameLen = MakeNamed<QLabel>(pnlRows_, "lblBTNameLen");
    lblBTPWD = MakeNamed<QLabel>(pnlRows_, "lblBTPWD");
    txtBTPWD = MakeNamed<QLineEdit>(pnlRows_, "txtBTPWD");
    SetTextField(txtBTPWD, 4, IsDigitChar);
    QCheckBox* showPin = MakeSecretEdit(txtBTPWD);
    lblBTPWDLen = MakeNamed<QLabel>(pnlRows_, "lblBTPWDLen");
    chkImportPassword = MakeNamed<QCheckBox>(pnlRows_, "chkImportPassword");
    lblPowerDown = MakeNamed<QLabel>(pnlRows_, "lblPowerDown");
    txtPowerDown = MakeNamed<QLineEdit>(pnlRows_, "txtPowerDown");
    InstallNumberEdit(txtPowerDown, 5, 360, false); // its key filter lets no minus sign through
    txtPowerDown->setText(QStringLiteral("10"));
    Label16 = MakeNamed<QLabel>(pnlRows_, "Label16");
    lblDensity = MakeNamed<QLabel>(pnlRows_, "lblDensity");
    cmbDensity = MakeNamed<QComboBox>(pnlRows_, "cmbDensity");
    SetChoices(cmbDensity, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
               {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});

    AddKeyRow(rows_, QStringLiteral("BTName"), {lblBTName, txtBTName, lblBTNameLen});
    AddKeyRow(rows_, QStringLiteral("BTPWD"), {lblBTPWD, txtBTPWD, lblBTPWDLen, showPin});
    AddKeyRow(rows_, QStringLiteral("ImportPassword"), {nullptr, chkImportPassword});
    AddKeyRow(rows_, QStringLiteral("PowerDown"), {lblPowerDown, txtPowerDown, Label16});
    AddKeyRow(rows_, QStringLiteral("Density"), {lblDensity, cmbDensity});

    btnSet = MakeNamed<QPushButton>(this, "btnSet");
    btnClose = MakeNamed<QPushButton>(this, "btnClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSet);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlRows_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ConnectGuarded(
        btnSet, this, [this] { btnSetClick(); }, "btnSetClick");
    ConnectGuarded(
        btnClose, this, [this] { btnCloseClick(); }, "btnCloseClick");
}

T_frmParaSet_WG155::~T_frmParaSet_WG155() = default;

bool T_frmParaSet_WG155::pinLess() const {
    return ModelListed(ModelTest::Model, FtnListParaWG155PinLess);
}

void T_frmParaSet_WG155::InitLanguage() {
    setWindowTitle(gParaSet);
    lblBTName->setText(gBTName);
    lblBTPWD->setText(gBTPWD);
    btnSet->setText(gSet);
    btnClose->setText(gClose);
    lblBTNameLen->setText(LangText("FormParaSet_WG155_lblBTNameLen"));
    lblBTPWDLen->setText(LangText("FormParaSet_WLG1_lblBTPWDLen"));
    chkImportPassword->setText(LangText("FormParaSet_WLG1_chkImportPassword"));
    lblDensity->setText(LangText("FormParaSet_WLG1_lblDensity"));
    lblPowerDown->setText(LangText("FormParaSet_WLG1_lblPowerDown"));
    Label16->setText(LangText("FormParaSet_WG155_lblPowerDownInfo"));
    RetitleSecretEdits(this);
}

void T_frmParaSet_WG155::InitComponents() {
    const bool withPin = !pinLess();
    rows_.Paras[1]->Visible = withPin;
    rows_.Paras[2]->Visible = withPin;
    rows_.Paras[3]->Visible = withPin;
    LayOutKeyRows(rows_, pnlRows_);
    adjustSize();
}

void T_frmParaSet_WG155::buildItems() {
    items_.clear();
    const ModelCondition withPin = OthersThan(ModelTest::Model, FtnListParaWG155PinLess);
    KeyItem& name = items_.add(CustomerItem(gBTName, keys::BtName, TextFormat(32), txtBTName));
    name.stopsRead = false;
    name.writeRank = 2;
    // The PIN is asked as 5 bytes and stored as 4.
    KeyItem& pin = items_.add(CustomerItem(gBTPWD, keys::BtPin, TextFormat(5), txtBTPWD));
    pin.write.format = TextFormat(4);
    pin.when = withPin;
    pin.pin = true;
    pin.stopsRead = false;
    pin.writeRank = 1;
    // Where the printer says it asks for no PIN ("Enter the PIN" off), a PIN
    // left as read is neither checked nor written.
    pin.writtenWhen = [this] { return !items_.wasRead(chkImportPassword) || chkImportPassword->isChecked(); };
    // Read and written for every model, also where its box is hidden.
    items_.add(CustomerItem(chkImportPassword->text(), keys::SimplePairing, ByteFormat(), chkImportPassword))
        .writeRank = 3;
    KeyItem& powerDown =
        items_.add(CustomerItem(lblPowerDown->text(), keys::PowerDown, DWordFormat(), txtPowerDown));
    powerDown.when = withPin;
    powerDown.writeRank = 4;
    // Read as one byte, stored as four.
    KeyItem& density = items_.add(CustomerItem(lblDensity->text(), keys::Density, ByteFormat(), cmbDensity));
    density.write.format = DWordFormat();
    density.writeRank = 5;
}

void T_frmParaSet_WG155::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!opening_.opens(event))
        return;
    RunGuarded([this] { FormShow(); }, "FormShow");
}

void T_frmParaSet_WG155::FormShow() {
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    InitLanguage();
    ApplyFormFont(this);
    InitComponents();
    buildItems();
    if (!port_.open())
        return;
    // The name and the PIN go on to the next value when they do not come;
    // any other value ends the read. One box names all that did not come.
    const KeyItemSet::ReadReport report = items_.readAll();
    if (report.stopped)
        port_.close();
    report.faults.show();
}

void T_frmParaSet_WG155::btnSetClick() {
    const KeyWritePlan plan = items_.plan();
    if (!CheckKeyWritePlan(plan) || !port_.open())
        return;
    KeyWriteOutcome outcome;
    {
        const BusyScope busy(this, {btnSet, btnClose});
        outcome = SendKeyWrites(plan);
        if (outcome.written() && !(gZorvVar && gZorvVar->Device->SaveParamArea(false) == 0))
            outcome.kind = KeyWriteOutcome::Kind::NotSent;
    }
    if (!outcome.written()) {
        port_.close();
        ShowKeyWriteFailure(outcome, plan.names.value(outcome.index));
        return;
    }
    QString message =
        gParaSet_OK + QStringLiteral("\r\n") + LangText(pinLess() ? "msgSRP" : "_Msg_RestarPrinter");
    if (const QString note = NotWrittenNote(plan.notWritten); !note.isEmpty())
        message += QStringLiteral("\r\n") + note;
    ShowInfoBox(message);
    // The save's answer, if any, is taken off the line before the port closes.
    std::array<std::uint8_t, 2 * kPendingReadSize> pending{};
    std::int32_t count = 0;
    port_.readEOF(pending.data(), kPendingReadSize, 0, count);
    port_.close();
    accept();
}

void T_frmParaSet_WG155::done(int result) {
    port_.close();
    QDialog::done(result);
}
