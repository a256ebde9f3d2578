/*
 * Holds the program state that dialogs share: the device object, the feature lists, the OEM
 * profile, the option tables that pair stored values with shown texts, and the per-user settings
 * file. The constructor makes the device and the tables that need no later input; CreateOemObject
 * then sets the settings path, and RebuildValueTables refreshes the tables that depend on the
 * model or the permission values. Table texts come from the language objects and values from the
 * constants, so those are created before this object. The remaining methods are helpers for key
 * filters, combo boxes, message boxes and button grids.
 */
#include "ZorvVar.h"

#include "CapabilityFlags.h"
#include "ConstLang.h"
#include "ConstVar.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "GlobalVar.h"
#include "IniFile.h"
#include "MessageBoxes.h"
#include "OemEditions.h"
#include "PortFailureText.h"
#include "ProgramContext.h"
#include "ProgramState.h"
#include "SettingsFiles.h"
#include "StartUp.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

std::unique_ptr<TZorvVar> gZorvVar;

namespace {

// Falls back to the built-in values while no constants object exists, so callers need no null
// test.
const TConstVar& constVar() {
    return gConstVar ? *gConstVar : kConstVarValues;
}

QString num(int value) {
    return QString::number(value);
}

// Takes a member pointer so that the test for a missing language object sits in one place; without
// the object the text is empty.
QString constLang(QString TConstLangV::*field) {
    return gConstLang ? (*gConstLang).*field : QString();
}

// Tests the model in gPrinterModel, whereas IsFtnSupported tests the model held by the device
// object.
bool modelListed(QLatin1String list) {
    return IsInCommaList(gPrinterModel, QString(list));
}

// The feature keys with their model lists: fixed texts as written (empty
// entries included) or lists of the feature-list object.
struct FeatureKeyRow {
    const char* key;
    const QLatin1String* fixedList; // null when the list comes from FtnVar
    // A row with a null fixedList must set this member, because IsFtnSupported then applies it
    // without a further test.
    QString TFTNVar::*ftnVarList = nullptr;
};

const FeatureKeyRow kFeatureKeys[] = {
    {"FTNNo_WifiSet_0", &FtnListFeatureWifiSet},
    {"FTNNo_WifiSet_0_Type1", &FtnListFeatureWifiSetType1},
    {"FTNNo_WifiSet_0_Type2_ZW_K655", &FtnListFeatureWifiSetType2},
    {"FTNNo_WifiReset_0", &FtnListFeatureWifiReset},
    {"FTNNo_AdvancedSettings_0", &FtnListFeatureAdvancedSettings},
    {"FTNNo_Bluetooth_0_SetBTFun", nullptr, &TFTNVar::SetBtFunModels},
    {"FTNNo_Bluetooth_0_SetBTFun2", &FtnListFeatureSetBtFun2},
    {"FTNNo_ProtocolTypeGet_0", &FtnListFeatureProtocolTypeGet},
    {"FTNNo_ReadPrtBasicInfo_0", &FtnListFeatureReadPrtBasicInfo},
    {"FTNNo_WifiSet_0_RestoreFEsc", nullptr, &TFTNVar::RestoreFEscModels},
    {"FTNNo_btnPrintText_0", nullptr, &TFTNVar::PrintTextModels},
};

bool keyInRange(QChar ch, char16_t low, char16_t high) {
    return ch.unicode() >= low && ch.unicode() <= high;
}

// Each key test lets this code through, so a filter never blocks deleting.
constexpr char16_t kBackspace = 8;

// Refuses a text holding any character the key test refuses.
class KeyTestValidator : public QValidator {
public:
    KeyTestValidator(TZorvVar::KeyTest test, QObject* parent) : QValidator(parent), test_(test) {}
    // The answer is Invalid or Acceptable, never Intermediate: one refused character rejects the
    // whole edit, pasted text included, and an empty text is accepted.
    State validate(QString& input, int&) const override {
        for (const QChar ch : input)
            if (!test_(ch))
                return Invalid;
        return Acceptable;
    }

private:
    TZorvVar::KeyTest test_;
};

} // namespace

// The standby, power-off and density tables stay empty here; RebuildValueTables fills them.
TZorvVar::TZorvVar() {
    InitOptionIniPath();
    Device = std::make_unique<TDevNewPrt>();
    FtnVar = std::make_unique<TFTNVar>();
    BuildPaperTypes();
    ParameterArea = gParamArea;
    InitValueTables();
}

TZorvVar::~TZorvVar() {
    // Each owned object leaves its field before it goes, as readers may look.
    auto device = std::move(Device);
    auto ftnVar = std::move(FtnVar);
    // Locals are destroyed in reverse order, so the OEM profile goes first and the device object
    // last.
    auto oem = std::move(Oem);
}

void TZorvVar::InitOptionIniPath() {
    // A path that is already set is kept.
    if (OptionIniPath.isEmpty())
        OptionIniPath = ProgramFolder() + QStringLiteral("files/Option.ini");
}

// Runs in a fixed order: profile, identity, data folder, settings file, language key. Each step
// uses what the one before it left. On failure the new profile stays in Oem, and error, when
// given, holds the reason.
bool TZorvVar::CreateOemObject(const QString& toolType, const QString& oemCo, QString* error) {
    Oem = MakeOemProfile(toolType, oemCo);
    Oem->ToolType = toolType;
    Oem->OemCo = oemCo;
    Oem->InitIdentity();
    // Tested only after InitIdentity, so a folder the profile has set itself takes precedence over
    // the default one.
    if (Oem->UserDataDir.trimmed().isEmpty()) {
        const QString base = GetLocalAppData();
        if (base.isEmpty()) {
            if (error)
                *error = QStringLiteral("there is no home folder");
            return false;
        }
        Oem->UserDataDir = base + QStringLiteral("/ZorvUtility/");
        QDir().mkpath(Oem->UserDataDir); // a failure shows when the file is made
    }
    // The file name is appended without a separator, so UserDataDir must end in a slash, as the
    // default folder does.
    SysPmIniPath = Oem->UserDataDir + QStringLiteral("PrtConfig_SysPm.ini");
    QString failure;
    EnsureSysPmIni(&failure);
    if (!failure.isEmpty()) {
        if (error)
            *error = failure;
        return false;
    }
    return InitToolLang(error);
}

// ---- key filters ----

bool TZorvVar::IsKeyAlnum(QChar ch) {
    return ch.unicode() == kBackspace || keyInRange(ch, '0', '9') || keyInRange(ch, 'A', 'Z') ||
           keyInRange(ch, 'a', 'z');
}

bool TZorvVar::IsKeyDigit(QChar ch) {
    return ch.unicode() == kBackspace || keyInRange(ch, '0', '9');
}

// Both ends of the range count, so a space passes and letters outside ASCII do not.
bool TZorvVar::IsKeyPrintable(QChar ch) {
    return ch.unicode() == kBackspace || keyInRange(ch, 32, 127);
}

bool TZorvVar::IsKeyHex(QChar ch) {
    return ch.unicode() == kBackspace || keyInRange(ch, '0', '9') || keyInRange(ch, 'A', 'F') ||
           keyInRange(ch, 'a', 'f');
}

bool TZorvVar::IsKeyDecimal(QChar ch) {
    return ch.unicode() == kBackspace || ch == QLatin1Char('.') || keyInRange(ch, '0', '9');
}

bool TZorvVar::IsKeyNoComma(QChar ch) {
    return ch.unicode() == kBackspace || (keyInRange(ch, 32, 127) && ch != QLatin1Char(','));
}

bool TZorvVar::IsKeyNoComma2(QChar ch) {
    return IsKeyNoComma(ch);
}

void TZorvVar::InstallKeyFilter(QLineEdit* edit, KeyTest test) {
    // The edit owns the validator, which is freed along with it.
    if (edit && test)
        edit->setValidator(new KeyTestValidator(test, edit));
}

// ---- option tables ----

void TZorvVar::TextToValue(const QString& text, std::span<const QString> values,
                           std::span<const QString> texts, int& found, QString& value) {
    // Clearing first makes a miss return an empty value with found 0. It also means that text and
    // value must not be the same string, or the search would compare against nothing.
    value.clear();
    found = 0;
    // Lists of unequal length are searched only as far as both reach, so a surplus entry can't be
    // matched. With duplicate texts the first one wins.
    const std::size_t n = std::min(values.size(), texts.size());
    for (std::size_t i = 0; i < n; ++i)
        if (texts[i] == text) {
            value = values[i];
            found = 1;
            return;
        }
}

void TZorvVar::ValueToText(const QString& value, std::span<const QString> values,
                           std::span<const QString> texts, int& found, QString& text) {
    // The same search with the two lists exchanged, so the rules for misses, duplicates and
    // separate strings hold here too.
    TextToValue(value, texts, values, found, text);
}

void TZorvVar::ValueToName(const QString& value, const QStringList* list, QString& name) {
    // Without a list the caller's name is left as it was, while a failed search in a real list
    // empties it.
    if (!list)
        return;
    int found = 0;
    ListValueToName(value, list, found, name);
    if (!found)
        name.clear();
}

void TZorvVar::NameToValue(const QString& name, const QStringList* list, QString& value) {
    if (!list)
        return;
    int found = 0;
    ListNameToValue(name, list, found, value);
    if (!found)
        value.clear();
}

void TZorvVar::FillCombo(QComboBox* combo, std::span<const QString> items) {
    if (!combo)
        return;
    // Handlers for a changed selection must not run while the list is being rebuilt.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const QString& item : items)
        combo->addItem(item);
    // Qt selects the first item added to an empty combo box; this leaves nothing selected until
    // the caller chooses.
    combo->setCurrentIndex(-1);
}

bool TZorvVar::SelectComboText(QComboBox* combo, const QString& text) {
    return combo && SelectComboItem(combo, text);
}

bool TZorvVar::ListContains(const QString& text, const QStringList& list) {
    return list.contains(text);
}

// Callers have to look at found: the 0 returned for a miss is also a real paper type value. In the
// full table index 3 gives 4, because there is no type 3.
int TZorvVar::PaperTypeIndexToValue(int index, bool& found) const {
    for (std::size_t i = 0; i < PaperTypeIndexes.size() && i < PaperTypeValues.size(); ++i)
        if (PaperTypeIndexes[i] == index) {
            found = true;
            return PaperTypeValues[i];
        }
    found = false;
    return 0;
}

// The reverse lookup: value 4 gives index 3 in the full table, and value 3 gives -1 with found
// false. The same value can have another index in the short table, where 2 sits at 0.
int TZorvVar::PaperTypeValueToIndex(int value, bool& found) const {
    for (std::size_t i = 0; i < PaperTypeValues.size() && i < PaperTypeIndexes.size(); ++i)
        if (PaperTypeValues[i] == value) {
            found = true;
            return PaperTypeIndexes[i];
        }
    found = false;
    return -1;
}

void TZorvVar::GetEnableValue(QString& value) const {
    // List kind 2 uses plain 1 and 0 in place of the constants, and GetDisableValue must follow
    // the same test so that the pair stays matched.
    value = PaperTypeListKind == 2 ? QStringLiteral("1") : num(constVar().EnableValue);
}

void TZorvVar::GetDisableValue(QString& value) const {
    value = PaperTypeListKind == 2 ? QStringLiteral("0") : num(constVar().DisableValue);
}

void TZorvVar::GetEnableText(QString& text) const {
    // For the models in the swap list only the texts change places: the enable value is then shown
    // with the Disable text and the other way round.
    text = constLang(modelListed(FtnListEnableSwap) ? &TConstLangV::Disable : &TConstLangV::Enable);
}

void TZorvVar::GetDisableText(QString& text) const {
    text = constLang(modelListed(FtnListEnableSwap) ? &TConstLangV::Enable : &TConstLangV::Disable);
}

void TZorvVar::ClearPaperTypes() {
    PaperTypeValues.clear();
    PaperTypeIndexes.clear();
    PaperTypeTexts.clear();
}

void TZorvVar::BuildPaperTypes() {
    struct PaperType {
        int value;
        const char* key;
    };
    static const PaperType kSix[] = {
        {0, "FormParaSet_R655S_cmbPaperType_Item1"}, {1, "FormParaSet_R655_cmbPaperType_Item3"},
        {2, "FormParaSet_R655S_cmbPaperType_Item2"}, {4, "FormParaSet_R655S_cmbPaperType_Item3"},
        {5, "FormParaSet_R655S_cmbPaperType_Item4"}, {6, "FormParaSet_R655S_cmbPaperType_Item5"},
    };
    ClearPaperTypes();
    auto add = [this](const PaperType& row) {
        // Taken before the value is added, so the index equals the row's position in all three
        // lists, which must grow together.
        PaperTypeIndexes.push_back(static_cast<int>(PaperTypeValues.size()));
        PaperTypeValues.push_back(row.value);
        PaperTypeTexts.push_back(LangText(row.key));
    };
    // This permission cuts the table down to type 2 alone at index 0, or to an empty table when
    // the second permission is not 1.
    if (Perm_0121000050 == 1) {
        if (Perm_0121000052 == 1)
            add(kSix[2]);
        return;
    }
    for (const PaperType& row : kSix)
        add(row);
}

void TZorvVar::BuildDensityOptions() {
    ClearDensityOptions();
    const int last = modelListed(FtnListCountTo9) ? 9 : 3;
    // The shift changes the shown number, not the stored one: with it, values 0 to 3 appear as 1
    // to 4.
    const int shift = modelListed(FtnListCountShift) ? 1 : 0;
    for (int value = 0; value <= last; ++value)
        DensityOptions.Add(num(value), num(value + shift));
}

namespace {

// The step must be above 0 or the loop would not end. The bound is included: step 60 with bound
// 360 gives the seven rows 0, 60 and so on up to 360.
void buildMinutes(OptionList& table, int step, int bound) {
    table.Clear();
    const QString minutes = constLang(&TConstLangV::Lang_Word_Minutes);
    for (int value = 0; value <= bound; value += step)
        table.Add(num(value), num(value) + minutes);
}

} // namespace

void TZorvVar::BuildStandbyOptions() {
    // Gives 61 rows, 0 to 60 minutes, or 91 rows up to 90.
    buildMinutes(StandbyOptions, 1, Perm_0127000053 == 1 ? 60 : 90);
}

void TZorvVar::BuildPowerOffOptions() {
    // Gives 37 rows in steps of ten minutes, or 7 rows in steps of an hour.
    buildMinutes(PowerOffOptions, Perm_0128000051 == 2 ? 10 : 60, 360);
}

void TZorvVar::BuildEnableOptions() {
    ClearEnableOptions();
    QString value, text;
    GetEnableValue(value);
    GetEnableText(text);
    // Value and text are fetched separately, since the list kind decides the value and the model
    // decides the text. The enable row comes first.
    EnableOptions.Add(value, text);
    GetDisableValue(value);
    GetDisableText(text);
    EnableOptions.Add(value, text);
}

// Shows the two stored protocol texts, so InitValueTables must set them before the first call; a
// rebuild uses them as they are.
void TZorvVar::BuildProtocolOptions() {
    ClearProtocolOptions();
    ProtocolOptions.Add(num(constVar().CmdProtocolCpcl), ProtocolCpclText);
    if (PrintTextPaperReplyKind != 3)
        ProtocolOptions.Add(num(constVar().CmdProtocolEsc), ProtocolEscText);
}

void TZorvVar::BuildArabicModeOptions() {
    static const char* const kKeys[] = {"FormSetArabic_rdoTrans1", "FormSetArabic_rdoTrans2",
                                        "FormSetArabic_rdoTrans3", "FormSetArabic_rdoTrans4"};
    ClearArabicModeOptions();
    // The stored value is the position in the key list, 0 to 3, so reordering the keys would
    // change what a saved value means.
    for (int i = 0; i < 4; ++i)
        ArabicModeOptions.Add(num(i), LangText(kKeys[i]));
}

// Runs once, from the constructor. Values and texts are paired by position, so the yes or on entry
// has to come first in both lists.
void TZorvVar::InitValueTables() {
    const TConstVar& c = constVar();
    PasswordNeededOptions.ValuesB = {QStringLiteral("2"), QStringLiteral("0")};
    PasswordNeededOptions.ValuesC = {QStringLiteral("3"), QStringLiteral("0")};
    PasswordNeededOptions.ValuesA = {num(c.PwdNeededYes), num(c.PwdNeededNo)};
    PasswordNeededOptions.Texts = {constLang(&TConstLangV::Lang_NeededY),
                                   constLang(&TConstLangV::Lang_NeededN)};

    BtStateOnText = constLang(&TConstLangV::Enable);
    BtStateOffText = constLang(&TConstLangV::Disable);
    BtStateOptions = {{num(c.BtStateOn), num(c.BtStateOff)}, {BtStateOnText, BtStateOffText}};

    BuildEnableOptions();

    EnableText = constLang(&TConstLangV::Enable);
    DisableText = constLang(&TConstLangV::Disable);
    OnOffOptions = {{num(c.OnValue), num(c.OffValue)}, {EnableText, DisableText}};

    ProtocolCpclText = constLang(&TConstLangV::Lang_Word_ProtocolT_CPCL);
    ProtocolEscText = constLang(&TConstLangV::Lang_Word_ProtocolT_ESC);
    BuildProtocolOptions();

    BuildArabicModeOptions();
}

// To be called after the model or a permission value has changed, as the builders read those
// globals only when they run. The password, Bluetooth state and on/off tables are not touched
// here.
void TZorvVar::RebuildValueTables() {
    BuildStandbyOptions();
    BuildProtocolOptions();
    BuildEnableOptions();
    BuildPaperTypes();
    BuildDensityOptions();
    BuildPowerOffOptions();
    BuildArabicModeOptions();
}

// ---- other services ----

QString TZorvVar::currentModel() const {
    return Device && Device->Prt ? Device->Prt->ModelName : QString();
}

// An unknown key gives false and leaves modelList as it was; a known key fills modelList even when
// the model is not in it.
bool TZorvVar::IsFtnSupported(const QString& featureKey, QString& modelList) const {
    for (const FeatureKeyRow& row : kFeatureKeys) {
        if (featureKey != QLatin1String(row.key))
            continue;
        if (row.fixedList)
            modelList = *row.fixedList;
        else
            modelList = FtnVar ? (*FtnVar).*row.ftnVarList : QString();
        // Some lists hold an empty entry (",,"); an empty model still matches none.
        return IsInCommaList(currentModel(), modelList);
    }
    return false;
}

bool TZorvVar::IsFtnSupported(const QString& featureKey) const {
    QString unused;
    return IsFtnSupported(featureKey, unused);
}

void TZorvVar::GetPortOpenErrorText(int code, QString& text) const {
    text = PortFailureText(PortStep::Open, code);
}

QString TZorvVar::GetPortOpenErrorText(int code) const {
    QString text;
    GetPortOpenErrorText(code, text);
    return text;
}

void TZorvVar::GetLangText(const QString& key, QString& text) const {
    text = LangText(key);
}

void TZorvVar::ApplyFormFont(QWidget* form) const {
    // The form helper applies the language font held in the globals; this
    // object's copies are put there for the call and the globals restored.
    const QString name = gFontName, size = gFontSize, charset = gFontCharset;
    gFontName = FontName;
    gFontSize = FontSize;
    gFontCharset = FontCharset;
    ::ApplyFormFont(form);
    gFontName = name;
    gFontSize = size;
    gFontCharset = charset;
}

void TZorvVar::LoadFormIcon(QWidget* form) const {
    const QString path = ProgramFolder() + QStringLiteral("icons/icon.ico");
    if (!form || !QFileInfo(path).isFile())
        return;
    const QIcon icon(path);
    // An icon made from a file name is not null even if the file can't be decoded, so the list of
    // sizes shows whether there is an image to use.
    if (!icon.isNull() && !icon.availableSizes().isEmpty())
        form->setWindowIcon(icon);
}

// Takes and returns numbers in the manner of the Windows message box. The low four bits choose the
// buttons and the next four the icon: 0x24 is a question with Yes and No, answered by 6 or 7. Bits
// that match no row leave the request's own default.
int TZorvVar::MessageBox(const QString& text, const QString& caption, int flags) const {
    struct ButtonSet {
        int flag;
        QMessageBox::StandardButtons buttons;
    };
    static const ButtonSet kButtons[] = {
        {0, QMessageBox::Ok},
        {1, QMessageBox::Ok | QMessageBox::Cancel},
        {3, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {4, QMessageBox::Yes | QMessageBox::No},
    };
    struct IconFlag {
        int flag;
        QMessageBox::Icon icon;
    };
    static const IconFlag kIcons[] = {{0x10, QMessageBox::Critical},
                                      {0x20, QMessageBox::Question},
                                      {0x30, QMessageBox::Warning},
                                      {0x40, QMessageBox::Information}};
    BoxRequest request;
    request.title = caption;
    request.text = text;
    for (const ButtonSet& row : kButtons)
        if (row.flag == (flags & 0x0F))
            request.buttons = row.buttons;
    for (const IconFlag& row : kIcons)
        if (row.flag == (flags & 0xF0))
            request.icon = row.icon;
    switch (ShowBox(request).button) {
    case QMessageBox::Ok:
        return 1;
    case QMessageBox::Yes:
        return 6;
    case QMessageBox::No:
        return 7;
    default:
        // Cancel, and any result not named above, counts as 2.
        return 2;
    }
}

// To be called before the first button of a new grid, since PlaceGridButton continues from the
// running count.
void TZorvVar::ResetButtonGrid() {
    GridCount = 0;
    GridColumns = 3;
    GridMargin = 6;
    GridTopMargin = 6;
    GridColumnGap = 6;
    GridRowGap = 6;
    GridLastRowColumns = 0;
    GridRows = 0;
}

void TZorvVar::PlaceGridButton(QWidget* button) {
    if (!button || GridColumns <= 0)
        return;
    // The button's own size sets the spacing, so the buttons of one grid should be equally large.
    // With the reset values, the fifth button at 100 by 30 has GridCount 4: row 1 gives top 36 + 6
    // = 42, and column 1 gives left 100 + 12 = 112.
    const int top = (GridCount / GridColumns) * (button->height() + GridRowGap) + GridTopMargin;
    const int c = GridCount % GridColumns;
    const int left = c == 0 ? GridMargin : c * button->width() + (c + 1) * GridMargin;
    button->move(left, top);
    ++GridCount;
    // Five buttons in three columns make 2 rows with 2 in the last; after six there are still 2
    // rows, and GridLastRowColumns is 0, which stands for a full row.
    GridRows = GridCount / GridColumns + (GridCount % GridColumns ? 1 : 0);
    GridLastRowColumns = GridCount % GridColumns;
}

// ---- the per-user settings file ----

void TZorvVar::EnsureSysPmIni(QString* error) const {
    // An empty path is passed over without an error, so a caller that needs the file must test the
    // path as well.
    if (!SysPmIniPath.isEmpty())
        CreateEmptyFile(SysPmIniPath, error);
}

bool TZorvVar::WriteSysPmValue(const QString& section, const QString& key, const QString& value,
                               QString* error) const {
    QString failure;
    EnsureSysPmIni(&failure);
    // Both cases end the write: the file could not be made, or CreateOemObject has not set a path
    // yet.
    if (!failure.isEmpty() || SysPmIniPath.isEmpty()) {
        if (error)
            *error = failure.isEmpty() ? QStringLiteral("No settings file") : failure;
        return false;
    }
    return platform::IniWriteString(SysPmIniPath, section, key, value, error);
}

void TZorvVar::ReadSysPmValue(const QString& section, const QString& key, QString& value) const {
    // Reading may create the file too. A failure to do so is not reported here.
    EnsureSysPmIni();
    value = SysPmIniPath.isEmpty() ? QString() : platform::IniReadString(SysPmIniPath, section, key);
}

bool TZorvVar::InitToolLang(QString* error) const {
    const QString section = QStringLiteral("SysPm"), key = QStringLiteral("ToolLang");
    // An existing key is left alone, so a language stored earlier survives the next start; only a
    // missing key is written, with an empty value.
    if (QFileInfo(SysPmIniPath).isFile() && platform::IniKeyExistsExact(SysPmIniPath, section, key))
        return true;
    return WriteSysPmValue(section, key, QString(), error);
}

void CreateZorvVar() {
    // A second call keeps the existing object and its state.
    if (!gZorvVar)
        gZorvVar = std::make_unique<TZorvVar>();
}

void FreeZorvVar() {
    // The global is emptied before the object dies, so code run by the destructors that tests
    // gZorvVar finds none, as DeviceParamZone does when it returns 1.
    std::unique_ptr<TZorvVar> former = std::move(gZorvVar);
    former.reset();
}

namespace {
// A state reset leaves no object behind, so CreateZorvVar has to run again before one is used.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Shell, &FreeZorvVar);
} // namespace
