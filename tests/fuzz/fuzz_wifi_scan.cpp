// The printer's answer to a Wi-Fi scan: the decoder on any bytes, and the
// scan list's lookup on every network it found.
#include "WifiScanList.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray answer(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const auto networks = DecodeWifiScanReply(answer);
    if (!networks)
        return 0;
    // An answer this short never replaces the list.
    if (size <= static_cast<std::size_t>(kWifiScanMinBytes))
        std::abort();
    if (networks->size() > static_cast<std::size_t>(answer.count('\n')) + 1)
        std::abort();
    TObj_Ult_WifiAManage list;
    list.Items = *networks;
    for (const TObj_Ult_WifiA& network : list.Items) {
        if (network.Ssid.isEmpty() || network.Auth.isEmpty() || network.Ssid.contains(u'\n') ||
            network.Auth.contains(u'\n'))
            std::abort();
        if (!list.FindAuth(network.Ssid))
            std::abort();
    }
    return 0;
}
