/*
 * Lets the user see and change one printer setting that takes a number from 0 to 3. Showing the
 * dialog runs FormShow(), which fills in the texts, asks the printer and passes the decoded answer
 * to selectMode(); Set sends the id of the checked radio button back under the same key. The
 * button group carries the state between the two, since button ids are the mode numbers. Set stays
 * disabled until a mode is known or clicked.
 */
#include "FormSetArabic.h"

#include "CmdText.h"
#include "DialogControls.h"
#include "FormHelpers.h"
#include "Global.h"
#include "ParaMessages.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "SettingsFiles.h"
#include "ZorvVar.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <string>

namespace {

const QSize kFormSize(321, 173);
const char kArabicMode[] = "\"arabic_mode\"";
constexpr int kAnswerBytes = 2;

// The place in this array is the mode number sent to the printer, so reordering the names changes
// what each button sets.
constexpr std::array<const char*, T_frmSetArabic::kModes> kModeButtons = {"rdoTrans1", "rdoTrans2",
                                                                          "rdoTrans3", "rdoTrans4"};

} // namespace

// The two forms cannot be confused, as the digits start at 48: a byte 2 gives 2, the character '2'
// (50) gives 50 - 48 = 2, and '4' (52) gives nullopt. Only the first byte is looked at.
std::optional<int> ArabicModeFromAnswer(const BArr& answer) {
    if (answer.empty())
        return std::nullopt;
    const int first = answer[0];
    if (first < T_frmSetArabic::kModes)
        return first;
    if (first >= '0' && first < '0' + T_frmSetArabic::kModes)
        return first - '0';
    return std::nullopt;
}

T_frmSetArabic::T_frmSetArabic() {
    setObjectName(QStringLiteral("T_frmSetArabic"));
    RadioGroup1 = MakeNamed<QGroupBox>(this, "RadioGroup1");
    modes_ = new QButtonGroup(this);
    auto* column = new QVBoxLayout(RadioGroup1);
    for (int mode = 0; mode < kModes; ++mode) {
        auto* button = MakeNamed<QRadioButton>(RadioGroup1, kModeButtons[static_cast<std::size_t>(mode)]);
        // With the mode as its id, button(mode) finds the button and checkedId() returns the mode,
        // or -1 while none is checked.
        modes_->addButton(button, mode);
        column->addWidget(button);
    }
    btnSet = MakeNamed<QPushButton>(this, "btnSet");
    btnClose = MakeNamed<QPushButton>(this, "btnClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSet);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioGroup1);
    layout->addLayout(buttons);
    // Nothing is set before the printer's mode is known or the user picks one.
    btnSet->setEnabled(false);
    connect(modes_, &QButtonGroup::idClicked, this, [this] { btnSet->setEnabled(true); });
    ConnectGuarded(
        btnSet, this, [this] { btnSetClick(); }, "btnSetClick");
    ConnectGuarded(
        btnClose, this, [this] { btnCloseClick(); }, "btnCloseClick");
}

void T_frmSetArabic::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show event that opening_ does not take as an opening stops here, so the printer is not
    // asked again.
    if (!opening_.opens(event))
        return;
    RunGuarded([this] { FormShow(); }, "FormShow");
}

void T_frmSetArabic::FormShow() {
    InitLanguage();
    ApplyFormFont(this);
    // The size comes after the texts and the font because sizeHint() depends on both; longer
    // translations can make the dialog larger than kFormSize.
    setFixedSize(kFormSize.expandedTo(sizeHint()));
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return;
    BArr answer(kAnswerBytes, 0);
    const int count = CmdGetValBytes(kArabicMode, answer.data(), kAnswerBytes);
    port.releasePrinter();
    // A negative count becomes an empty answer, which selects no mode. Without the cut, the zeros
    // the buffer was filled with would read as mode 0.
    answer.resize(static_cast<std::size_t>(std::max(count, 0)));
    selectMode(ArabicModeFromAnswer(answer));
}

void T_frmSetArabic::InitLanguage() {
    setWindowTitle(LangText("FormSetArabic_Caption"));
    btnSet->setText(gSet);
    btnClose->setText(gClose);
    RadioGroup1->setTitle(LangText("FormSetArabic_gpbArabic"));
    const QStringList texts = LangTexts({"FormSetArabic_rdoTrans1", "FormSetArabic_rdoTrans2",
                                         "FormSetArabic_rdoTrans3", "FormSetArabic_rdoTrans4"});
    for (int mode = 0; mode < kModes; ++mode)
        modes_->button(mode)->setText(texts[mode]);
}

// An answer that names no mode selects none: Set waits for the user's choice.
void T_frmSetArabic::selectMode(std::optional<int> mode) {
    if (!mode)
        return;
    modes_->button(*mode)->setChecked(true);
    // setChecked() does not raise idClicked, so the connection made in the constructor does not
    // enable Set here.
    btnSet->setEnabled(true);
}

int T_frmSetArabic::selectedMode() const {
    return modes_->checkedId();
}

void T_frmSetArabic::btnSetClick() {
    const int mode = selectedMode();
    if (mode < 0)
        return;
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return;
    int result = 0;
    {
        // The inner block ends the busy state before either message box appears.
        const BusyScope busy(this, {btnSet, btnClose});
        result = CmdSetValLower(kArabicMode, std::to_string(mode));
        port.releasePrinter();
    }
    if (result == 0)
        ShowInfoBox(gParaSet_OK + QStringLiteral("\r\n") + LangText("_Msg_RestarPrinter"));
    else // the command answers -1 for every failure; the library's own code is kept
        ShowPortFailure(PortStep::Send, gLastSdkResult);
}

void T_frmSetArabic::btnCloseClick() {
    reject();
}
