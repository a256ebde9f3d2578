#pragma once
// The controls of the Wi-Fi set-up dialogs (full, simple and NumKey): the
// state, mode and DHCP option tables, the controls that follow the state and
// the mode, the combos shown and read by text, and the edits of names,
// passwords and addresses with their input rules.
#include "DevNewPrt.h"
#include "OptionTables.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <span>

class QComboBox;
class QLineEdit;
class QTabWidget;

// Fills the state, mode and DHCP tables of gZorvVar (and their kept texts):
// the mode values in the given numbering. The full dialog adds the station
// status table with the online and offline texts.
void FillWifiOptionTables(int staModeValue, int apModeValue);
void FillWifiStatusTable(const QString& onlineText, const QString& offlineText);

// The controls that follow the state and the mode. While Wi-Fi is off the
// mode and the pages are hidden; the pages show once a mode is chosen, with
// only its tab (station 0, access point 1).
void FollowWifiState(const QComboBox* state, QWidget* modeLabel, QComboBox* mode, QTabWidget* pages);
void FollowWifiMode(const QComboBox* mode, QTabWidget* pages);
// The combo shows an item with this text.
bool ShowsText(const QComboBox* combo, const QString& text);
// The combo shows one of the two texts.
bool ShowsOneOf(const QComboBox* combo, const QString& first, const QString& second);
// Selects the item with this text without firing change signals.
void SelectQuietly(QComboBox* combo, const QString& text);
// The text an option table gives a value, "" when it has none.
QString OptionText(std::span<const QString> values, std::span<const QString> texts, int value);
// The key of the key=text row whose text the combo shows.
std::optional<int> ListKeyShown(const QComboBox* combo, const KeyTextList& list);

// The record's state and mode shown in their combos, the controls following.
void ShowWifiStateAndMode(const TDevBasePrt& record, QComboBox* state, QWidget* modeLabel, QComboBox* mode,
                          QTabWidget* pages);

// The window is gone for the user: closed, or never shown.
inline bool WindowClosed(const QWidget* window) {
    return !window->isVisible();
}

// ---- input rules ---------------------------------------------------------------

// Network names and passwords: printable ASCII (32 to 126) without ",".
bool IsWifiNameChar(QChar ch);
bool WifiTextFits(const QString& text, int maxChars);
// The same for a text that goes into a 32-byte field of the printer.
bool WifiFieldFits(const QString& text, int maxChars);
// The edit holds a strict IPv4 address (blanks around it aside).
bool HoldsAddress(const QLineEdit* edit);
// Typed and pasted text keep to the rule and the limit (the shared text
// field); a longer value shown by the program stays whole and can be shortened.
void SetWifiTextField(QLineEdit* edit, int maxChars);
// Addresses: digits and dots, at most 15 characters; the strict IPv4 parser
// decides at the check.
void SetWifiAddressField(QLineEdit* edit);
