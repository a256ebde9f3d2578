/*
 * Runs a small launcher window whose buttons depend on the printer model. The constructor makes
 * the buttons and connects their clicks, then FormCreate captions them, shows those the model
 * supports and fits the window to the grid. Two buttons open other dialogs through the factory;
 * the third asks the printer for its mileage and shows it as a length. The grid lives in the
 * global state object, which other code can reach as well, so it is reset before use.
 */
#include "FormMobileAdvancedSettings.h"

#include "CmdText.h"
#include "ConstLang.h"
#include "DialogControls.h"
#include "DialogFactory.h"
#include "DialogMessages.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "MessageBoxes.h"
#include "PortSession.h"
#include "PrinterStateReplies.h"
#include "ReadFaults.h"
#include "ZorvVar.h"

#include <QPushButton>

namespace {

constexpr int kButtonWidth = 192;
constexpr int kButtonHeight = 41;

bool Listed(QLatin1String list) {
    return IsInCommaList(gPrinterModel, list);
}

} // namespace

TfrmMobileAdvancedSettings::TfrmMobileAdvancedSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmMobileAdvancedSettings"));
    for (auto [button, name] :
         {std::pair{&btnSetBTFunction, "btnSetBTFunction"}, std::pair{&btnHeadLength, "btnHeadLength"},
          std::pair{&btnWifiFwUpdate, "btnWifiFwUpdate"}}) {
        *button = new QPushButton(this);
        (*button)->setObjectName(QString::fromLatin1(name));
        (*button)->resize(kButtonWidth, kButtonHeight);
    }
    ConnectGuarded(btnSetBTFunction, this, [this] { btnSetBTFunctionClick(); });
    ConnectGuarded(btnHeadLength, this, [this] { btnHeadLengthClick(); });
    ConnectGuarded(btnWifiFwUpdate, this, [this] { btnWifiFwUpdateClick(); });
    // Has to follow the loop above, since it uses all three button pointers without testing them.
    FormCreate();
    ApplyFormFont(this);
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
}

TfrmMobileAdvancedSettings::~TfrmMobileAdvancedSettings() = default;

void TfrmMobileAdvancedSettings::FormCreate() {
    if (gConstLang) {
        setWindowTitle(gConstLang->Lang_Word_AdvancedS1);
        btnSetBTFunction->setText(gConstLang->Lang_Word_SetBTFunction);
    }
    btnHeadLength->setText(gLang_All_00210169_11);
    btnWifiFwUpdate->setText(gLang_All_00210030_12);
    // The function test and the grid both belong to the state object, so without it only the texts
    // are set.
    if (!gZorvVar)
        return;
    TZorvVar& grid = *gZorvVar;
    // Clears what an earlier user of the shared grid left, before the first button is placed.
    grid.ResetButtonGrid();
    grid.GridColumns = 3;
    const std::pair<QPushButton*, bool> buttons[] = {
        {btnSetBTFunction, grid.IsFtnSupported(QStringLiteral("FTNNo_Bluetooth_0_SetBTFun"))},
        {btnHeadLength, Listed(FtnListHeadLength)},
        {btnWifiFwUpdate, Listed(FtnListWifiFwUpdate)},
    };
    for (const auto& [button, shown] : buttons) {
        // A hidden button is not placed and so takes no cell; the shown ones move up and leave no
        // hole.
        button->setVisible(shown);
        if (shown)
            grid.PlaceGridButton(button);
    }
    const int columns = grid.GridColumns;
    const int rows = grid.GridRows;
    // Gaps lie only between cells, hence the minus one: three columns take 3 * 192 = 576 pixels
    // for the buttons, plus two gaps and the margin on both sides.
    setFixedSize(kButtonWidth * columns + 2 * grid.GridMargin + grid.GridColumnGap * (columns - 1),
                 kButtonHeight * rows + 2 * grid.GridTopMargin + grid.GridRowGap * (rows - 1));
}

void TfrmMobileAdvancedSettings::btnSetBTFunctionClick() {
    DialogFactory::instance().showModal(QStringLiteral("TfrmSet_Bt_1"));
}

void TfrmMobileAdvancedSettings::btnHeadLengthClick() {
    // The port has to be open before the question goes out; if it cannot be opened, nothing is
    // asked.
    PortSession port(PortSession::kOnceOpened);
    if (!port.open())
        return;
    const std::optional<QString> reply = CmdGetValReply("\"mileage\"");
    // The count can be missing for two reasons, no reply at all or a reply that holds no count.
    // The two are kept apart so that the message can tell which one happened.
    const auto count = reply ? ParseMileageCount(*reply) : std::nullopt;
    if (!count) {
        // The length is named as its button names it.
        ReadFaults faults;
        if (reply)
            faults.unusable(CaptionName(btnHeadLength));
        else
            faults.noAnswer(CaptionName(btnHeadLength));
        faults.show();
        return;
    }
    // The flag beside the count comes from the same model list that btnWifiFwUpdateClick tests, so
    // changing that list affects both this text and the firmware dialog.
    ShowInfoBox(MileageMetersText(*count, Listed(FtnListWifiFwDfuMode)) + gLang_All_00210105_12);
}

void TfrmMobileAdvancedSettings::btnWifiFwUpdateClick() {
    const bool moduleMode = Listed(FtnListWifiFwDfuMode);
    DialogFactory::ShowOptions options;
    // The callback receives the dialog the factory made, so the mode can be set on it as a
    // property without knowing its class. The flag is captured by value and does not depend on
    // this method's locals.
    options.prepare = [moduleMode](QDialog& dialog) { dialog.setProperty(kPropWifiModuleOta, moduleMode); };
    DialogFactory::instance().showModal(QStringLiteral("TfrmDFU_R655S"), options);
}
