/*
 * Decodes the printer's scan answer into networks and looks up a network's authentication mode by
 * name. DecodeWifiScanReply splits the text into lines and cuts name and mode out from between the
 * tags; FindAuth searches the list kept from such an answer.
 */
#include "WifiScanList.h"

#include <QStringList>

namespace {

const QString kSsidTag = QStringLiteral("[SSID]:");
const QString kAuthTag = QStringLiteral(" [AUTH]:");
const QString kRssiTag = QStringLiteral(" [RSSI]:");

// The text between the first occurrences of two tags, when both occur and
// the first stands before the second; "" otherwise.
QString Between(const QString& line, const QString& open, const QString& close) {
    const qsizetype start = line.indexOf(open);
    const qsizetype end = line.indexOf(close);
    if (start < 0 || end < 0 || start > end)
        return {};
    // In "[SSID]:Lab [AUTH]:3 [RSSI]:-40" the name runs from 7 to 10, giving "Lab".
    const qsizetype from = start + open.size();
    return from <= end ? line.mid(from, end - from) : QString();
}

} // namespace

std::optional<QString> TObj_Ult_WifiAManage::FindAuth(const QString& ssid) const {
    if (ssid.isEmpty())
        return std::nullopt;
    for (const TObj_Ult_WifiA& item : Items)
        if (item.Ssid == ssid && !item.Auth.isEmpty())
            return item.Auth;
    return std::nullopt;
}

std::optional<std::vector<TObj_Ult_WifiA>> DecodeWifiScanReply(const QByteArray& answer) {
    // Counted in bytes before the UTF-8 decoding, so 5 bytes are refused and 6 go on.
    if (answer.size() <= kWifiScanMinBytes)
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(answer).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return std::nullopt;
    std::vector<TObj_Ult_WifiA> found;
    for (const QString& line : lines) {
        TObj_Ult_WifiA network{Between(line, kSsidTag, kAuthTag), Between(line, kAuthTag, kRssiTag)};
        if (!network.Ssid.isEmpty() && !network.Auth.isEmpty())
            found.push_back(std::move(network));
    }
    // Lines that all lack a name or a mode give an empty list, which is not the nullopt of an
    // answer without lines.
    return found;
}
