#pragma once
// The application-state object: one instance, gZorvVar, from the program
// entry to shut-down. It owns the device object through which the windows
// talk to the selected printer, the edition object and the feature-list
// object; it holds the option tables that fill the settings dialogs' combo
// boxes (values exchanged with the printer beside the texts shown), copies of
// the language and font, the button grid of the advanced-settings launcher,
// and small services: key filters, combo fill and select, lookups, the
// feature test, the port-open error text and the per-user settings file.
// Window thread only.
#include "DevNewPrt.h"
#include "FtnVar.h"
#include "OemClass.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <span>
#include <vector>

class QComboBox;
class QLineEdit;
class QWidget;

// N printer values followed by N display texts, parallel by index.
template <std::size_t N> struct OptionPair {
    std::array<QString, N> Values;
    std::array<QString, N> Texts;
};

// The same with a length that the builders decide.
struct OptionList {
    std::vector<QString> Values;
    std::vector<QString> Texts;
    void Clear() {
        Values.clear();
        Texts.clear();
    }
    void Add(const QString& value, const QString& text) {
        Values.push_back(value);
        Texts.push_back(text);
    }
};

// Value sets A ("1","0"), B ("2","0") and C ("3","0") of the password
// question, each printer family using one, and their two texts.
struct PasswordNeededTable {
    std::array<QString, 2> ValuesA;
    std::array<QString, 2> ValuesB;
    std::array<QString, 2> ValuesC;
    std::array<QString, 2> Texts;
};

class TZorvVar {
public:
    using KeyTest = bool (*)(QChar ch);

    TZorvVar();
    ~TZorvVar();
    TZorvVar(const TZorvVar&) = delete;
    TZorvVar& operator=(const TZorvVar&) = delete;

    // ---- life cycle ----
    void InitOptionIniPath();
    // Makes the edition object for the pair and the per-user settings file
    // beside its user data. False, with the reason in *error, when that file
    // could not be made; the edition object is in place all the same.
    bool CreateOemObject(const QString& toolType, const QString& oemCo, QString* error = nullptr);

    // ---- key filters: true when the character may be typed ----
    static bool IsKeyAlnum(QChar ch);
    static bool IsKeyDigit(QChar ch);
    static bool IsKeyPrintable(QChar ch);
    static bool IsKeyHex(QChar ch);
    static bool IsKeyDecimal(QChar ch);
    static bool IsKeyNoComma(QChar ch);
    static bool IsKeyNoComma2(QChar ch);
    // A validator that refuses any text holding a character the test refuses,
    // so typed and pasted text pass the same rule; navigation keys stay free.
    static void InstallKeyFilter(QLineEdit* edit, KeyTest test);

    // ---- option tables (exact, case-sensitive; the first match wins) ----
    static void TextToValue(const QString& text, std::span<const QString> values,
                            std::span<const QString> texts, int& found, QString& value);
    static void ValueToText(const QString& value, std::span<const QString> values,
                            std::span<const QString> texts, int& found, QString& text);
    // name=value lines. A null list leaves the out text unchanged.
    static void ValueToName(const QString& value, const QStringList* list, QString& name);
    static void NameToValue(const QString& name, const QStringList* list, QString& value);
    // Items in order, nothing selected, no change signal.
    static void FillCombo(QComboBox* combo, std::span<const QString> items);
    // The first item equal to text; false, keeping the selection, when none is.
    static bool SelectComboText(QComboBox* combo, const QString& text);
    static bool ListContains(const QString& text, const QStringList& list);
    int PaperTypeIndexToValue(int index, bool& found) const;
    int PaperTypeValueToIndex(int value, bool& found) const;
    void GetEnableValue(QString& value) const;
    void GetDisableValue(QString& value) const;
    void GetEnableText(QString& text) const;
    void GetDisableText(QString& text) const;

    void ClearPaperTypes();
    void ClearDensityOptions() { DensityOptions.Clear(); }
    void ClearStandbyOptions() { StandbyOptions.Clear(); }
    void ClearPowerOffOptions() { PowerOffOptions.Clear(); }
    void ClearEnableOptions() { EnableOptions.Clear(); }
    void ClearProtocolOptions() { ProtocolOptions.Clear(); }
    void ClearArabicModeOptions() { ArabicModeOptions.Clear(); }
    void BuildPaperTypes();
    void BuildDensityOptions();
    void BuildStandbyOptions();
    void BuildPowerOffOptions();
    void BuildEnableOptions();
    void BuildProtocolOptions();
    void BuildArabicModeOptions();
    // The fixed and language tables (at creation and after a change of language).
    void InitValueTables();
    // Every model-dependent table (after each printer selection).
    void RebuildValueTables();

    // ---- other services ----
    // The current device model framed by commas occurs in the key's list;
    // false for any other key, modelList then unchanged.
    bool IsFtnSupported(const QString& featureKey, QString& modelList) const;
    bool IsFtnSupported(const QString& featureKey) const;
    bool IsFactoryMode() const { return ParameterArea == 0; }
    void GetPortOpenErrorText(int code, QString& text) const;
    QString GetPortOpenErrorText(int code) const;
    // The text of the key in the current language (LangText).
    void GetLangText(const QString& key, QString& text) const;
    // FontName/FontSize/FontCharset on the form and its controls; a size or
    // character set that is no number keeps the current font.
    void ApplyFormFont(QWidget* form) const;
    // icons/icon.ico of the program folder; any failure keeps the form's icon.
    void LoadFormIcon(QWidget* form) const;
    // A box with the platform's message-box flags (buttons 0 OK, 1 OK/Cancel,
    // 3 Yes/No/Cancel, 4 Yes/No; icons 0x10, 0x20, 0x30, 0x40); returns the
    // platform's button identifier (1 OK, 2 Cancel, 6 Yes, 7 No).
    int MessageBox(const QString& text, const QString& caption, int flags) const;

    void ResetButtonGrid();
    void PlaceGridButton(QWidget* button);

    void EnsureSysPmIni(QString* error = nullptr) const;
    bool WriteSysPmValue(const QString& section, const QString& key, const QString& value,
                         QString* error = nullptr) const;
    void ReadSysPmValue(const QString& section, const QString& key, QString& value) const;
    bool InitToolLang(QString* error = nullptr) const;

    // ---- fields ----
    QString OptionIniPath;
    QString SysPmIniPath;
    std::unique_ptr<TDevNewPrt> Device;
    std::unique_ptr<TOemClass> Oem;
    std::vector<int> PaperTypeValues;
    std::vector<int> PaperTypeIndexes;
    std::vector<QString> PaperTypeTexts;
    OptionPair<2> SimplePairingOptions;
    OptionPair<2> MultiLinkOptions;
    OptionPair<2> AppletOptions;
    OptionPair<2> OnOffOptions;
    QString EnableText;
    QString DisableText;
    OptionPair<2> BlackMarkPositionOptions;
    OptionPair<3> PaperType3Options;
    QStringList* PaperTypeMap = nullptr; // made, filled and freed by the dialog that uses it
    OptionList DensityOptions;
    OptionPair<2> FeedAfterCoverOptions;
    OptionPair<2> FeedAfterPowerOnOptions;
    OptionList StandbyOptions;
    OptionList PowerOffOptions;
    OptionPair<2> WifiStateOptions;
    QString WifiStateOnText, WifiStateOffText;
    OptionPair<2> WifiModeOptions;
    QString WifiModeStaText, WifiModeApText;
    OptionPair<2> WifiDhcpOptions;
    QString WifiDhcpOnText, WifiDhcpOffText;
    OptionPair<2> WifiStaStatusOptions;
    PasswordNeededTable PasswordNeededOptions;
    OptionPair<2> BtStateOptions;
    QString BtStateOnText, BtStateOffText;
    OptionList EnableOptions;
    OptionList ProtocolOptions;
    QString ProtocolCpclText, ProtocolEscText;
    OptionList ArabicModeOptions;
    int ParameterArea = 1;
    std::unique_ptr<TFTNVar> FtnVar;
    QString LangFileName;
    QString LangId;
    QString FontName;
    QString FontSize;
    QString FontCharset;
    int GridCount = 0;
    int GridColumns = 3;
    int GridMargin = 6;
    int GridTopMargin = 6;
    int GridColumnGap = 6;
    int GridRowGap = 6;
    int GridLastRowColumns = 0;
    int GridRows = 0;

private:
    QString currentModel() const;
};

extern std::unique_ptr<TZorvVar> gZorvVar;

// Creates gZorvVar when there is none (after gConstVar, gConstLang and
// gGlobalVar exist: the tables read their constants and texts).
void CreateZorvVar();
// gZorvVar becomes null first, then the former instance is destroyed.
void FreeZorvVar();
