/*
 * Describes a parameter dialog whose values lie at fixed offsets in one block read from the
 * printer. The row table ties each control to its offset, coding and choices, and the base class
 * does the reading, splitting and checking. The overrides add what differs here: a PIN locked by
 * permission, a pairing query in debug mode, a drain before the block request, and a name field
 * that one byte of the block can lock. The pairing query uses a port session of its own, separate
 * from the one that reads the block.
 */
#include "FormParaSet_R655.h"

#include "AnswerRead.h"
#include "CapabilityFlags.h"
#include "CommandsDll.h"
#include "Conversions.h"
#include "DeveloperMode.h"
#include "FormHelpers.h"
#include "Global.h"
#include "LangTextTable.h"
#include "PortSession.h"
#include "SettingsFiles.h"
#include "SharedBlockRows.h"

#include <QLineEdit>

namespace {

// When this byte is not 1 the printer keeps its Bluetooth name: shown, not editable.
constexpr int kNameEditableOffset = 147;
// Scale of both feed fields: 10 mm is stored as 240.
constexpr int kFeedScale = 24; // millimetres x 24
// Hours are shown but minutes stored. The longest choice, 6 hours, is 360 minutes, too large for
// one byte, hence the word codes in the power-down row.
constexpr int kMinutesPerHour = 60;
constexpr int kPowerOffHours = 7; // 0 to 6
constexpr int kDrainBytes = 256;
// The manufacturer answer: a flag byte and a zero byte, after this wait.
constexpr int kManufacturerAnswerMs = 50;

// Each entry pairs the shown text with its stored code. The standby row takes both its codes and
// its item texts from this table, so they cannot get out of step.
const CodeItem kStandbyItems[] = {{"0", 0},   {"10", 10}, {"20", 20}, {"30", 30},
                                  {"40", 40}, {"50", 50}, {"60", 60}};

// The texts run in the same order as the scaled codes of the power-down row: the item at index 3
// reads "3" and stands for 180 minutes.
QStringList HourTexts() {
    QStringList texts;
    for (int hour = 0; hour < kPowerOffHours; ++hour)
        texts << QString::number(hour);
    return texts;
}

// Shared by the two feed rows, which differ only in names and offset. Each field takes two bytes,
// so offsets 138 and 140 sit side by side without overlapping. The hint text repeats the 0 to 10
// limits and must be changed along with them.
BlockRow FeedRow(const char* label, const char* labelKey, const char* control, int offset, const char* hint) {
    return {.group = "gpbOther",
            .label = label,
            .caption = LangText(labelKey),
            .control = control,
            .field = BlockNumber(offset, 2, 0, 10, kFeedScale),
            .hint = hint,
            .hintText = QStringLiteral("(0-10)mm")};
}

} // namespace

// Gives true or false only for a well-formed answer. An empty result means that nothing was
// learned, and the caller must keep that apart from false.
std::optional<bool> AskPairingByManufacturer() {
    // The query runs whether or not the port opened: a closed port refuses the write.
    PortSession port({.route = PortSession::Route::Tspl, .report = PortSession::Report::None});
    port.open();
    QString hex;
    std::int32_t length = 0;
    // The lookup reports success with 1, unlike the port write below, where 0 is success.
    if (CmdsGetCommandHexByKey(2, QStringLiteral("KN__manu_id"), hex, length) != 1)
        return std::nullopt;
    // One byte is reserved per hex token, so a text of three tokens becomes a command of three
    // bytes.
    BArr command(static_cast<std::size_t>(CountHexTokens(hex)), 0);
    if (!ParseHexTokens(hex, static_cast<int>(command.size()), command, 0))
        return std::nullopt; // not a command: nothing goes to the printer
    const TimedReadFn read = port.timedRead();
    // Bytes that arrived earlier are thrown away before the command goes out; otherwise two old
    // bytes could be taken for the answer.
    DiscardArrived(read);
    if (port.write(command) != 0)
        return std::nullopt;
    const PortRead answer = ReadAnswer(read, 2, kManufacturerAnswerMs, {.length = 2});
    // A failed read, a wrong length or a second byte other than 0 counts as no answer. The bytes
    // 0, 0 give true and 1, 0 give false, while 0, 1 give an empty result.
    if (answer.code != 0 || answer.bytes.size() != 2 || answer.bytes[1] != 0)
        return std::nullopt;
    return answer.bytes[0] == 0;
}

// buildForm is called here and not left to the base constructor, because virtual calls made while
// the base is being constructed would not reach this class's overrides.
T_frmParaSet_R655::T_frmParaSet_R655()
    : LabelParaBlockDialog(
          {"T_frmParaSet_R655", BlockRoute::Tspl, BtLanguageOtherGroups(), LanguageLayout::None}) {
    buildForm();
}

// The permission value 2 locks the PIN. The flag is then used in three places that must agree: the
// hint in layoutRows, the enabled state in InitLanguage and the test in checkPin.
void T_frmParaSet_R655::prepareShow() {
    LabelParaBlockDialog::prepareShow();
    pinLocked_ = Perm_0102020001 == 2;
}

// One entry per control, with its offset in the block as the first argument of the field
// description. The names matter beyond this table: InitLanguage looks up "txtBTPWD" and
// SplitSetting looks up "txtBTName".
std::vector<BlockRow> T_frmParaSet_R655::layoutRows() const {
    // In the choice rows, codes and item texts are matched by position, so both need the same
    // count and order. For density the codes are 2, 3 and 4, so the second text stands for 3.
    return {
        {.group = "gpbBT",
         .label = "lblBTName",
         .caption = LangText("_BTName"),
         .control = "txtBTName",
         .field = BlockText(10, 16, 16, 12, TextRule::Name),
         .hint = "txtSupport_BTName",
         .hintText = WithNote(LangText("FormParaSet_R655_lblBTNameLen"), gLang_All_00010026_32)},
        {.group = "gpbBT",
         .label = "lblBTPWD",
         .caption = LangText("_BTPWD"),
         .control = "txtBTPWD",
         .field = BlockPin(28, 6, 4, 4),
         .hint = "txtSupport_BTPWD",
         .hintText = WithNote(LangText("FormParaSet_R655_lblBTPWDLen"),
                              pinLocked_ ? gLang_Pos_00010004_12 : QString())},
        pairingRow(Perm_0102010001 == 1 ? gLang_All_00010026_32 : QString()),
        CodePageComboRow("FormParaSet_G655_lblCodepage", 45, "ZW-R_G655"),
        IntlCharSetRow("FormParaSet_G655_lblInternationalCharacter", 64),
        {.group = "gpbOther",
         .label = "lblStandBy",
         .caption = LangText("FormParaSet_R655_lblStandBy"),
         .control = "cmbStandBy",
         .field = BlockChoice(ByteCodes(34, kStandbyItems)),
         .items = CodeItemTexts(kStandbyItems),
         .hint = "lblStandByTip",
         .hintText = QStringLiteral("S")},
        {.group = "gpbOther",
         .label = "lblPowerDown",
         .caption = LangText("FormParaSet_WLG36_lblPowerDown"),
         .control = "ComboBox3",
         .field = BlockChoice(ScaledWordCodes(36, kPowerOffHours, kMinutesPerHour)),
         .items = HourTexts(),
         .hint = "lblPowerDownTip",
         .hintText = QStringLiteral("H")},
        {.group = "gpbOther",
         .label = "lblDensity",
         .caption = LangText("FormParaSet_R655_lblDensity"),
         .control = "cmbDensity",
         .field = BlockChoice(ByteCodes(42, std::vector<int>{2, 3, 4})),
         .items = {gDensityA, gDensityB, gDensityC}},
        {.group = "gpbOther",
         .label = "lblPaperType",
         .caption = LangText("FormParaSet_R655_lblPaperType"),
         .control = "cmbPaperType",
         .field = BlockChoice(IndexCodes(78, 6)),
         .items = LangTexts({"FormParaSet_R655_cmbPaperType_Item1", "FormParaSet_R655_cmbPaperType_Item2",
                             "FormParaSet_R655_cmbPaperType_Item3", "FormParaSet_R655_cmbPaperType_Item4",
                             "FormParaSet_R655_cmbPaperType_Item5", "FormParaSet_R655_cmbPaperType_Item6"})},
        FeedRow("lblFeedAfterLocation", "FormParaSet_R655_lblFeedAfterLocation", "txtFeedAfterLocation", 138,
                "lblFeedAfterLocationTip"),
        FeedRow("lblFirstPageFeed", "FormParaSet_R655_lblFirstPageFeed", "txtFirstPageFeed", 140,
                "lblFirstPageFeedTip"),
        {.group = "gpbOther",
         .label = "Label3",
         .caption = LangText("FormParaSet_R655_lblPhotoelectric"),
         .control = "ComboBox2",
         .field = BlockChoice(IndexCodes(161, 6)),
         .items = LangTexts(
             {"FormParaSet_R655_cmbPhotoelectric_Item1", "FormParaSet_R655_cmbPhotoelectric_Item2",
              "FormParaSet_R655_cmbPhotoelectric_Item3", "FormParaSet_R655_cmbPhotoelectric_Item4",
              "FormParaSet_R655_cmbPhotoelectric_Item5", "FormParaSet_R655_cmbPhotoelectric_Item6"})},
        {.group = "gpbOther",
         .label = "Label2",
         .caption = LangText("FormParaSet_R655_lblFeedType"),
         .control = "ComboBox1",
         .field = BlockChoice(IndexCodes(238, 2)),
         .items = LangTexts({"_Disable", "_Enable"})},
    };
}

void T_frmParaSet_R655::InitLanguage() {
    LabelParaBlockDialog::InitLanguage();
    // Set after the base step and in both directions, so the field is usable again when the
    // permission no longer locks it.
    named<QLineEdit>("txtBTPWD")->setEnabled(!pinLocked_);
}

// Developers see whether the printer itself wants simple pairing offered.
void T_frmParaSet_R655::beforePortOpen() {
    // Outside debug mode no query is sent and the pairing setting stays as the base class has it.
    if (!IsDebugMode())
        return;
    // Without a usable answer the setting is left alone; an explicit false is passed on and
    // differs from no answer.
    if (const std::optional<bool> allowed = AskPairingByManufacturer())
        setPairingAllowed(*allowed);
}

// Whatever the printer still had to send is taken before the block request.
void T_frmParaSet_R655::whilePortOpen(PortSession& port) {
    // The bytes are read only to be dropped, so neither the result nor the count is looked at.
    // Finding nothing waiting is a normal case.
    BArr scratch(kDrainBytes, 0);
    std::int32_t count = 0;
    port.read(scratch.data(), kDrainBytes, count);
}

void T_frmParaSet_R655::SplitSetting() {
    LabelParaBlockDialog::SplitSetting();
    // Reads the block image directly, which must therefore hold at least 148 bytes by the time
    // this runs.
    const int editable = image()[kNameEditableOffset];
    // Only the exact value 1 leaves the name editable; 0 and 2 lock it alike.
    if (editable != 1)
        SetEditReadOnly(named<QLineEdit>("txtBTName"));
    // In debug mode the raw byte is shown as well; a value of 1 reads "Test - Express:1(Default)".
    if (IsDebugMode())
        ShowInfoBox(QStringLiteral("Test - Express:") + QString::number(editable) +
                    (editable == 1 ? QStringLiteral("(Default)") : QString()));
}

// A locked PIN passes without the base check, because the user could not correct a rejected value
// in a disabled field.
bool T_frmParaSet_R655::checkPin() {
    return pinLocked_ || LabelParaBlockDialog::checkPin();
}
