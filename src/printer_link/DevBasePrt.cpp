/*
 * Gives the device classes their common ground: the fixed command texts, the starting values and
 * port operations that reach no printer. In the base class an open answers NoHandleResult, while
 * reads, writes and closes answer 0, so the subclasses override them to reach a library. The
 * command builders wrap the utility names held in the object, and DevHelper adds small helpers
 * that keep no state.
 */
#include "DevBasePrt.h"

#include "ConstVar.h"
#include "PrinterCmd.h"
#include "Waits.h"

TDevBasePrt::TDevBasePrt()
    : V1Prefix(kV1Prefix), CrLf(kCrLf), VerbGetKey("getkey"), VerbSetKey("setkey"),
      WifiNameCmd("\"wifi_name\""), DoResetPrinter("\"reset_printer\""), DoResetWifi("\"reset_wifi\""),
      DoResetBt("\"bt_para_reset\""), DoResetBtOld("\"reset_bt\""), DoSaveParamZone("\"save_param_zone\""),
      DoUnlockPara("\"unlock_para\""), UtilSelfPrint(kUtilSelfPrint), UtilResetWifi(kUtilResetWifi),
      UtilResetBt(kUtilResetBt) {
    WifiModeValue = kConstVarValues.WifiModeNone;
    StaDhcpValue = kConstVarValues.DhcpOff;
    // TDevBaseEscPrt starts with this CPCL value too. The ESC/POS branches in TDevNewPrt therefore
    // apply only once CmdProtocol has been set to 1.
    CmdProtocol = kConstVarValues.CmdProtocolCpcl;
}

void TDevBasePrt::SetPrinterHandle(void*) {}
int TDevBasePrt::PortClose() {
    return 0;
}
int TDevBasePrt::PortOpen(const QString&) {
    return NoHandleResult;
}
int TDevBasePrt::WriteData(const std::uint8_t*, int) {
    return 0;
}

int TDevBasePrt::ReadData(std::uint8_t*, int, int& count) {
    // Zeroed so that a caller looking only at count does not take old buffer content for an
    // answer.
    count = 0;
    return 0;
}

int TDevBasePrt::ReadDataEOF(std::uint8_t*, int, int, int, std::uint8_t, int& count) {
    count = 0;
    return 0;
}

int TDevBasePrt::ReadDataWithin(std::uint8_t*, int, int, int& count) {
    count = 0;
    return 0;
}

void* TDevBasePrt::PrinterHandle() const {
    return nullptr;
}

std::string TDevBasePrt::BuildUtilityCmd(const std::string& name) const {
    return BuildUtilityJob(name);
}
std::string TDevBasePrt::GetResetBtCmd() const {
    return BuildUtilityCmd(UtilResetBt);
}
std::string TDevBasePrt::GetResetWifiCmd() const {
    return BuildUtilityCmd(UtilResetWifi);
}
QString TDevBasePrt::GetSelfTestCmd() const {
    return QString::fromStdString(BuildUtilityCmd(UtilSelfPrint));
}
QString TDevBasePrt::GetSelfTestHex() const {
    return QString::fromStdString(kSelfTestHex);
}

std::uint16_t DevHelper::ReadWord(const std::uint8_t* bytes, int size, int offset) {
    // With size 4, offset 2 is the last one accepted and offset 3 gives 0. A stored word of 0
    // looks the same to the caller.
    if (offset < 0 || offset + 2 > size)
        return 0;
    return static_cast<std::uint16_t>(ReadLittleEndian(bytes + offset, 2));
}

int DevHelper::CountTokens(const std::string& text) {
    return CountHexTokens(text);
}

bool DevHelper::ParseHexBytes(const std::string& text, BArr& out) {
    return ParseHexTokens(text, out);
}

std::uint32_t DevHelper::TickDiff(std::uint32_t first, std::uint32_t second) {
    // Across a wrap the counter loses one tick, as the system's tick arithmetic did.
    return second >= first ? second - first : second - first - 1u;
}

void DevHelper::Sleep(int ms) {
    SleepMs(ms);
}
