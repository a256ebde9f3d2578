/*
 * Turns model lists, machine code and permission values into one set of yes/no answers about the
 * selected printer, and formats MAC addresses for display. The answers are a snapshot: they do not
 * follow a later change of the selected printer, so ForSelectedPrinter has to be called again
 * then.
 */
#include "WifiFullFeatures.h"

#include "CapabilityFlags.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"

#include <QStringList>

bool WifiListApplies(QLatin1String list) {
    return IsFeatureModelListed(list) || IsInCommaList(gMachineCodeModel, list);
}

WifiFullSupport WifiFullSupport::ForSelectedPrinter() {
    WifiFullSupport s;
    s.swappedModes = WifiListApplies(FtnListWifiLayoutA) || IsInCommaList(gPrinterModel, WifiModeSwapModels);
    s.proModel = IsModelFollowedByComma(gPrinterModel, WifiProModels);
    s.portModel = IsModelFollowedByComma(gPrinterModel, WifiPortModels);
    // The same list is matched against gPrinterDefName here and gPrinterModel below, so one can be
    // true without the other.
    s.eapByCaption = IsModelFollowedByComma(gPrinterDefName, WifiEapModels);
    s.eapByModel = IsModelFollowedByComma(gPrinterModel, WifiEapModels);
    s.maskNetOrder = IsInCommaList(gPrinterModel, WifiMaskNetOrderModels);
    s.saveAgain = IsModelFollowedByComma(gPrinterModel, WifiSaveAgainModels);
    s.needed2 = IsInCommaList(gPrinterModel, WifiNeeded2Models);
    s.addrNetOrder = WifiListApplies(FtnListWifiAddrLayout);
    s.gatewayNetOrder = WifiListApplies(FtnListWifiIpLayout);

    s.dhcp = !WifiStaDhcpReadOnly;
    // This reads maskNetOrder, so it has to come after that assignment. The value 4 without
    // maskNetOrder gives false; 4 with it gives true.
    s.staIp = !(Perm_0103130002 == 4 && !s.maskNetOrder);
    s.subMask = WifiStaHasSubMask;
    s.gateway = WifiStaHasGateway;
    s.staAuth = Perm_0103160002 == 1;
    s.roam = IsInCommaList(gMachineCodeModel, WifiRoamModels);
    s.apAuth = Perm_0103250002 == 1;
    s.apPwdNeeded = Perm_0103230002 != 4;
    s.mac = WifiListApplies(FtnListWifi2OptionA);
    s.version = WifiListApplies(FtnListWifi2OptionB);
    return s;
}

namespace {

QString hexPair(int value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

int byteAt(const BArr& bytes, std::size_t index) {
    return index < bytes.size() ? bytes[index] : 0;
}

} // namespace

QString TopLineMacText(const BArr& bytes, int wifiMode) {
    QStringList parts;
    // The addition does not carry: with mode 2 and the last bytes 1A FF, the parts are 1A and 100.
    for (std::size_t i = 0; i < 6; ++i)
        parts << hexPair(byteAt(bytes, i) + (i == 5 && wifiMode == 2 ? 1 : 0));
    return parts.join(u':');
}

QString WifiModuleMacText(const BArr& bytes) {
    // Mode 0 keeps the sixth byte as it was read.
    return TopLineMacText(bytes, 0);
}
