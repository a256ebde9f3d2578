#pragma once
// What the Wi-Fi set-up dialogs (full, simple and NumKey) share: their
// language texts and option tables, the state and mode shown and followed,
// the runs of a read and a write, what a read reply leaves in the device
// record, the factory restore, the input rules of names, passwords and
// addresses, and the messages of their input checks.
#include "OptionTables.h"
#include "WirelessKit.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QTabWidget;
class QWidget;
class TDevNewPrt;
struct WifiItem;
struct WifiReply;

class TConstLangV;

// A common text of the current language ("" before the texts are loaded).
QString WifiConstText(QString TConstLangV::*field);

// The printer is reached over the network ("NET," in the port setting).
bool WifiOnNetworkPort();

// Whether a printer was selected (the device object has its device class);
// otherwise the port's open error is shown and false returned.
bool WifiPrinterReady();

// The read and the show of a dialog, the controls that use the port disabled
// meanwhile; the record is shown also after a read that broke off.
void RunWifiRead(QWidget* form, const std::vector<QWidget*>& portControls, const std::function<void()>& read,
                 const std::function<void()>& show);
// The input check and, when it passes, the collect and the write, likewise.
void RunWifiWrite(QWidget* form, const std::vector<QWidget*>& portControls,
                  const std::function<bool()>& check, const std::function<void()>& collect,
                  const std::function<void()>& write);
// The address an edit holds, in the item's byte order; an address that does
// not parse leaves the record as it was.
void CollectAddress(const WifiItem& item, const QLineEdit* edit, std::array<std::uint8_t, 4>& address);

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
// Selects the item with this text without firing change signals.
void SelectQuietly(QComboBox* combo, const QString& text);
// The text an option table gives a value, "" when it has none.
QString OptionText(std::span<const QString> values, std::span<const QString> texts, int value);
// The key of the key=text row whose text the combo shows.
std::optional<int> ListKeyShown(const QComboBox* combo, const KeyTextList& list);

// The printer's mode byte in the device record: 0 is Wi-Fi off, 1 and 2 the
// two modes in the dialog's numbering (another value: on, no mode).
void KeepWifiMode(TDevBasePrt& record, std::uint8_t mode);
// The record's state and mode shown in their combos, the controls following.
void ShowWifiStateAndMode(const TDevBasePrt& record, QComboBox* state, QWidget* modeLabel, QComboBox* mode,
                          QTabWidget* pages);

// ---- what a reply of the read leaves in the device record -------------------------
// A value that did not come leaves the record as it was.

using WifiApply = std::function<void(const WifiReply&)>;
// The text, in the record's field.
WifiApply KeepWifiText(QString TDevBasePrt::*field);
// The address as text and, where the record keeps them (bytes not null), as
// the bytes read; shown in the edit, when one is given.
WifiApply KeepWifiAddress(QString TDevBasePrt::*text, std::array<std::uint8_t, 4> TDevData::*bytes,
                          QLineEdit* edit = nullptr);
// The access point's name and password, also kept as what was read of them.
void KeepApName(const WifiReply& reply);
void KeepApPassword(const WifiReply& reply);

// The Wi-Fi factory restore, without a question: refused with the language's
// note for the printers that restore their functions another way; otherwise
// the module's reset (the write error box when it cannot be sent), 500 ms,
// the printer restart.
void RestoreWifiFactorySettings(const std::function<bool(TDevNewPrt&)>& resetModule);
// The same with the module reset by a do command (quoted name).
void RestoreWifiFactorySettings(const std::string& doName);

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

// ---- messages of the input checks ------------------------------------------------

// A refused input: the focus goes to the control (when the user can act
// there) and the message is shown; false.
bool RefuseInput(QWidget* focus, const QString& message);
// A password is there (blanks around it aside) and has minimum to maximum
// characters; otherwise the message says what is missing, and false.
bool CheckPasswordLength(QLineEdit* edit, int minimum, int maximum);
// The combo shows one of the two texts.
bool ShowsOneOf(const QComboBox* combo, const QString& first, const QString& second);

QString SelectMessage(const QString& what); // "Please select" + what
QString InputMessage(const QString& what);  // "Please enter" + what
QString InvalidIpMessage();
// "Invalid input. Please check the <what>."
QString InvalidInputMessage(const QString& what);
// "The <what> must be <min> to <max> characters long."
QString LengthMessage(const QString& what, int minimum, int maximum);
// "Please select a valid <what>."
QString ValidChoiceMessage(const QString& what);
