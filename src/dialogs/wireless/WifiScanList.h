#pragma once
// The networks a Wi-Fi scan found, and the decoder of the printer's answer to
// do "wifi_scan": UTF-8 text, one network a line, lines ended by LF, each
// reading "[SSID]:" name " [AUTH]:" mode number " [RSSI]:" level. Plain C++
// over Qt Core, so the decoder can be fuzzed on its own.
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// One network: its name and its authentication mode number as text.
class TObj_Ult_WifiA {
public:
    QString Ssid;
    QString Auth;
};

// The networks of the last scan in answer order; a name that came twice is
// kept twice.
class TObj_Ult_WifiAManage {
public:
    std::vector<TObj_Ult_WifiA> Items;

    void Clear() { Items.clear(); }
    // The mode of the first network of that exact name that has a mode;
    // nullopt for an empty name or none.
    std::optional<QString> FindAuth(const QString& ssid) const;
};

// Answers of this many bytes or fewer carry no network.
inline constexpr int kWifiScanMinBytes = 5;

// The networks of an answer; nullopt when it leaves the list as it was (five
// bytes or fewer, or no line that is not empty). Lines without both a name
// and a mode, or with the tags out of order, are left out.
std::optional<std::vector<TObj_Ult_WifiA>> DecodeWifiScanReply(const QByteArray& answer);
