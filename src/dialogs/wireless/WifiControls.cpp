/*
 * Fills the option tables kept in gZorvVar and connects the Wi-Fi combos with them by displayed
 * text: a selection is set, recognised and translated by comparing what the combo shows with the
 * table texts. The tables therefore have to be filled before a combo is shown or followed.
 * ShowWifiStateAndMode selects with signals blocked and so calls the follow functions itself to
 * set labels and pages. Names and passwords pass one character rule both while typing and at the
 * check.
 */
#include "WifiControls.h"

#include "ConstVar.h"
#include "FormHelpers.h"
#include "Global.h"
#include "ParamCodecs.h"
#include "SettingsFiles.h"
#include "TextField.h"
#include "TextHelpers.h"
#include "WifiTextCommands.h"
#include "WirelessMessages.h"
#include "ZorvVar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

constexpr int kTextFieldBytes = 32;

} // namespace

void FillWifiOptionTables(int staModeValue, int apModeValue) {
    TZorvVar& z = *gZorvVar;
    // With gConstVar null the numbers come from kConstVarValues, so the tables can be filled
    // either way.
    const TConstVar& c = gConstVar ? *gConstVar : kConstVarValues;
    // "Wi-Fi state: On" reads as the state it is.
    z.WifiStateOnText = gOn;
    z.WifiStateOffText = gOff;
    z.WifiStateOptions = {{QString::number(c.WifiStateOn), QString::number(c.WifiStateOff)},
                          {z.WifiStateOnText, z.WifiStateOffText}};
    z.WifiModeStaText = LangText("Lang_WifiModeCaptionSTA");
    z.WifiModeApText = LangText("Lang_WifiModeCaptionAP");
    // Value and text lists are parallel: with station 2 and access point 1, the value 1 finds the
    // second entry and so the access point text.
    z.WifiModeOptions = {{QString::number(staModeValue), QString::number(apModeValue)},
                         {z.WifiModeStaText, z.WifiModeApText}};
    z.WifiDhcpOnText = gEnable;
    z.WifiDhcpOffText = gDisable;
    z.WifiDhcpOptions = {{QString::number(c.DhcpOn), QString::number(c.DhcpOff)},
                         {z.WifiDhcpOnText, z.WifiDhcpOffText}};
}

void FillWifiStatusTable(const QString& onlineText, const QString& offlineText) {
    const TConstVar& c = gConstVar ? *gConstVar : kConstVarValues;
    gZorvVar->WifiStaStatusOptions = {{QString::number(c.OnValue), QString::number(c.OffValue)},
                                      {onlineText, offlineText}};
}

// An empty text matches nothing, so a kept text that has not been filled yet cannot match an empty
// item.
bool ShowsText(const QComboBox* combo, const QString& text) {
    return combo->currentIndex() >= 0 && !text.isEmpty() && combo->currentText() == text;
}

void SelectQuietly(QComboBox* combo, const QString& text) {
    const QSignalBlocker quiet(combo);
    TZorvVar::SelectComboText(combo, text);
}

QString OptionText(std::span<const QString> values, std::span<const QString> texts, int value) {
    int found = 0;
    QString text;
    TZorvVar::ValueToText(QString::number(value), values, texts, found, text);
    return found == 1 ? text : QString();
}

std::optional<int> ListKeyShown(const QComboBox* combo, const KeyTextList& list) {
    int found = 0;
    QString key;
    ListValueToName(combo->currentText(), &list, found, key);
    if (combo->currentIndex() < 0 || found != 1)
        return std::nullopt;
    // A key that is not a number comes back as 0, since toInt gives 0 when it cannot convert;
    // nullopt is kept for no selection or no row found.
    return key.toInt();
}

void ShowWifiStateAndMode(const TDevBasePrt& record, QComboBox* state, QWidget* modeLabel, QComboBox* mode,
                          QTabWidget* pages) {
    const TZorvVar& z = *gZorvVar;
    SelectQuietly(state, record.WifiStateValue == 1 ? z.WifiStateOnText : z.WifiStateOffText);
    FollowWifiState(state, modeLabel, mode, pages);
    // A mode value without a table row leaves the mode combo and its tabs as they were.
    if (const QString text =
            OptionText(z.WifiModeOptions.Values, z.WifiModeOptions.Texts, record.WifiModeValue);
        !text.isEmpty()) {
        SelectQuietly(mode, text);
        FollowWifiMode(mode, pages);
    }
}

void FollowWifiState(const QComboBox* state, QWidget* modeLabel, QComboBox* mode, QTabWidget* pages) {
    const bool on = ShowsText(state, gZorvVar->WifiStateOnText);
    modeLabel->setVisible(on);
    mode->setVisible(on);
    pages->setVisible(on && mode->currentIndex() >= 0);
}

void FollowWifiMode(const QComboBox* mode, QTabWidget* pages) {
    const TZorvVar& z = *gZorvVar;
    const bool station = ShowsText(mode, z.WifiModeStaText);
    // A text that is neither mode, as with no selection, leaves tabs and visibility untouched.
    if (!station && !ShowsText(mode, z.WifiModeApText))
        return;
    pages->setTabVisible(0, station);
    pages->setTabVisible(1, !station);
    pages->setCurrentIndex(station ? 0 : 1);
    pages->setVisible(true);
}

bool IsWifiNameChar(QChar ch) {
    return ch.unicode() >= 32 && ch.unicode() <= 126 && ch != u',';
}

bool WifiTextFits(const QString& text, int maxChars) {
    // An empty text passes, so a required entry needs its own check.
    if (text.size() > maxChars)
        return false;
    for (const QChar ch : text)
        if (!IsWifiNameChar(ch))
            return false;
    return true;
}

bool WifiFieldFits(const QString& text, int maxChars) {
    // A maxChars above 32 does not widen the field: the encoded text still has to fit its bytes.
    return WifiTextFits(text, maxChars) &&
           EncodeFieldText(text, kTextFieldBytes, TextBytes::Ansi).has_value();
}

bool HoldsAddress(const QLineEdit* edit) {
    return ParseIpv4(edit->text().trimmed()).has_value();
}

void SetWifiTextField(QLineEdit* edit, int maxChars) {
    SetTextField(edit, maxChars, &IsWifiNameChar);
}

void SetWifiAddressField(QLineEdit* edit) {
    SetTextField(edit, kWifiTextIpMax, &IsWifiAddressChar);
}

bool ShowsOneOf(const QComboBox* combo, const QString& first, const QString& second) {
    return ShowsText(combo, first) || ShowsText(combo, second);
}
