#pragma once
// The Wi-Fi set-up by named values of the text commands, without windows:
// what a write sends for what the user set, the checks before it, the
// replies a read takes, and the completion poll after the printer was asked
// to read or apply its Wi-Fi values.
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the controls of a text-command Wi-Fi dialog hold.
struct WifiTextForm {
    int modeIndex = -1; // 0 station, 1 access point, -1 none chosen
    QString staName;
    QString staPassword;
    int dhcpIndex = -1; // 0 DHCP on, 1 fixed address, -1 none chosen
    QString staIp;
    QString apName;
    QString apPassword;
    QString apIp;
    QString apChannel;
};

inline constexpr int kWifiTextPasswordMin = 8;
inline constexpr int kWifiTextNameMax = 31;
inline constexpr int kWifiTextIpMax = 15;

// Typed names and passwords: the printable codes 33 to 126 without the
// double quote, which would end the command.
bool IsWifiTextChar(QChar ch);
// Typed addresses: digits and dots.
bool IsWifiAddressChar(QChar ch);

// One setval of a write; name without its quotes.
struct WifiSetVal {
    std::string name;
    QString value;
    bool lower = false;
    const char* control = ""; // the control the value comes from
};

// The setvals of a write, in order: the mode first, then the values of the
// chosen mode. A form without a mode gives none (CheckWifiTextForm refuses it).
std::vector<WifiSetVal> WifiTextWriteSteps(const WifiTextForm& form);

// The bytes a setval carries for a value: nullopt when the system code page
// lacks one of its characters or it holds a double quote or a control code.
std::optional<std::string> SetValBytes(const QString& value);

enum class WifiTextProblem { None, NoMode, NameEmpty, PasswordShort, InvalidIp, Unsendable };
struct WifiTextCheck {
    WifiTextProblem problem = WifiTextProblem::None;
    const char* control = ""; // the control at fault
};
// The first problem of a form before a write (texts are trimmed for the
// checks; addresses go through the strict parser).
WifiTextCheck CheckWifiTextForm(const WifiTextForm& form);

// The number of a reply to "wifi_mode" or "wifi_dhcp": decimal digits after
// an optional minus, blanks around; nullopt for anything else, an empty
// reply included.
std::optional<int> ParseDecimalReply(const QString& reply);

// The completion poll: each round waits (waitRound answers false when the
// window was closed meanwhile), then reads one reply; "OK" ends the poll
// with success and "NG" with failure, anything else goes on.
enum class PollOutcome { Ok, Ng, UsedUp, Stopped };
struct PollResult {
    PollOutcome outcome = PollOutcome::UsedUp;
    int rounds = 0;          // rounds begun
    bool strayReply = false; // a reply came that is no verdict
};
PollResult RunCompletionPoll(int rounds, const std::function<bool()>& waitRound,
                             const std::function<QString()>& readReply);

// The name with the double quotes the command layer expects.
std::string QuotedName(const std::string& name);
