// The decoder of the printer's answer to a Wi-Fi scan, and the scan list's
// lookup of a network's authentication.
#include "WifiScanList.h"

#include <gtest/gtest.h>

namespace {

using Networks = std::vector<std::pair<QString, QString>>;

// Turns the decoded networks into pairs that can be compared and printed on failure. A missing
// result stays missing and does not become an empty list, because the cases treat the two
// differently.
std::optional<Networks> Decode(const QByteArray& answer) {
    const auto decoded = DecodeWifiScanReply(answer);
    if (!decoded)
        return std::nullopt;
    Networks networks;
    for (const TObj_Ult_WifiA& network : *decoded)
        networks.emplace_back(network.Ssid, network.Auth);
    return networks;
}

// A missing result means the list stays as it was, an empty one means it is emptied. A line counts
// only with a name, then a mode, then a level, so a line that ends after the mode gives nothing.
// Seven line ends are longer than the five-byte limit but still hold no line, and so change
// nothing.
TEST(DecodeWifiScanReply, TakesTheLinesWithANameAndAModeInTagOrder) {
    struct Case {
        const char* name;
        QByteArray answer;
        std::optional<Networks> expected;
    };
    const Case cases[] = {
        {"a network, a line without name, a line without tags",
         "[SSID]:A [AUTH]:3 [RSSI]:-40\n[SSID]: [AUTH]:2 [RSSI]:-60\nno tags\n", Networks{{"A", "3"}}},
        {"the mode's tag before the name's", " [AUTH]:4 [SSID]:B [RSSI]:-70\n", Networks{}},
        {"a name twice is listed twice", "[SSID]:A [AUTH]:3 [RSSI]:-1\n[SSID]:A [AUTH]:5 [RSSI]:-2\n",
         Networks{{"A", "3"}, {"A", "5"}}},
        {"blanks and UTF-8 in names", "[SSID]:Caf\xc3\xa9 Ost [AUTH]:1 [RSSI]:-50",
         Networks{{QString::fromUtf8("Caf\xc3\xa9 Ost"), "1"}}},
        {"line ends CR LF", "[SSID]:A [AUTH]:3 [RSSI]:-40\r\n[SSID]:B [AUTH]:0 [RSSI]:-41\r\n",
         Networks{{"A", "3"}, {"B", "0"}}},
        {"no level: no mode", "[SSID]:A [AUTH]:3\n", Networks{}},
        {"empty lines are skipped", "\n\n[SSID]:A [AUTH]:3 [RSSI]:-40\n\n", Networks{{"A", "3"}}},
        {"five bytes or fewer change nothing", "[SS\n", std::nullopt},
        {"only line ends change nothing", "\n\n\n\n\n\n\n", std::nullopt},
        {"lines without networks empty the list", "garbage line\n", Networks{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decode(c.answer), c.expected) << c.name;
}

// The first A has no mode and is passed over for the second, which gives 3. Upper and lower case
// are different names. The mode "0" is a real answer and must not be taken for a missing one. An
// unknown or empty name and a cleared list give no result.
TEST(TObj_Ult_WifiAManage, FindsTheFirstNetworkOfExactlyThatNameWithAMode) {
    TObj_Ult_WifiAManage list;
    list.Items = {{"A", ""}, {"A", "3"}, {"a", "4"}, {"B", "0"}};
    EXPECT_EQ(list.FindAuth("A"), "3");
    EXPECT_EQ(list.FindAuth("a"), "4");
    EXPECT_EQ(list.FindAuth("B"), "0");
    EXPECT_EQ(list.FindAuth("C"), std::nullopt);
    EXPECT_EQ(list.FindAuth(""), std::nullopt);
    list.Clear();
    EXPECT_EQ(list.FindAuth("A"), std::nullopt);
}

} // namespace
