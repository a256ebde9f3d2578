#pragma once
// The device classes beneath the device object: TDevBasePrt reaches one port
// library through six virtual operations and holds the protocol pieces, the
// key numbers of the device parameters and the Wi-Fi and Bluetooth values the
// dialogs read back; one subclass per port library.
#include "Bytes.h"
#include "DevData.h"

#include <QString>

#include <cstdint>
#include <string>

class TDevBasePrt {
public:
    TDevBasePrt();
    virtual ~TDevBasePrt() = default;
    TDevBasePrt(const TDevBasePrt&) = delete;
    TDevBasePrt& operator=(const TDevBasePrt&) = delete;

    // ---- port operations (slot order) ----
    // The handle is always asked of the library instance when needed, so this
    // only exists for the selection step's call; nothing is stored.
    virtual void SetPrinterHandle(void* handle);
    virtual int PortClose();
    // NoHandleResult without a printer object; else the library's code.
    virtual int PortOpen(const QString& portSetting);
    virtual int WriteData(const std::uint8_t* buffer, int length);
    virtual int ReadData(std::uint8_t* buffer, int size, int& count);
    virtual int ReadDataEOF(std::uint8_t* buffer, int zero1, int capacity, int zero2, std::uint8_t endByte,
                            int& count);
    // One read that waits up to waitMs for its first byte (0: only what has
    // arrived; platform::kWaitReadTimeout: as ReadData).
    virtual int ReadDataWithin(std::uint8_t* buffer, int capacity, int waitMs, int& count);
    // The library's current printer object, nullptr when there is none.
    virtual void* PrinterHandle() const;

    // ---- builders ----
    std::string BuildUtilityCmd(const std::string& name) const;
    std::string GetResetBtCmd() const;
    std::string GetResetWifiCmd() const;
    QString GetSelfTestCmd() const;
    QString GetSelfTestHex() const;

    QString ModelName;
    QString BaseName;
    int LanguageCode = 0; // 0 ESC/POS, 1 TSPL, 3 CPCL

    const std::string V1Prefix;
    const std::string CrLf;
    const std::string VerbGetKey;
    const std::string VerbSetKey;

    // Key numbers of the device parameters; the three fields holding 121 are
    // separate entries on purpose.
    const std::uint16_t Key104 = 104, Key105 = 105, Key106 = 106, Key107 = 107, Key115 = 115, Key116 = 116;
    const std::uint16_t Key118 = 118, Key119 = 119, Key120 = 120;
    const std::uint16_t Key121A = 121, Key121B = 121, Key121C = 121;
    const std::uint16_t Key122 = 122, Key123 = 123, Key124 = 124;
    const std::string WifiNameCmd;
    const std::uint16_t Key125 = 125, Key128 = 128, Key129 = 129, Key130 = 130, Key133 = 133, Key113 = 113;
    const std::uint16_t Key134 = 134, Key136 = 136, Key138 = 138, Key151 = 151, Key158 = 158, Key159 = 159;
    const std::uint16_t Key202 = 202, Key206 = 206, Key203 = 203, Key204 = 204, Key207 = 207, Key208 = 208;
    const std::uint16_t Key215 = 215, Key230 = 230, Key234 = 234, Key301 = 301, Key312 = 312;
    const std::uint16_t Key400 = 400, Key401 = 401, Key403 = 403, Key404 = 404;

    const std::string DoResetPrinter;
    const std::string DoResetWifi;
    const std::string DoResetBt;
    const std::string DoResetBtOld;
    const std::string DoSaveParamZone;
    const std::string DoUnlockPara;
    const std::string UtilSelfPrint;
    const std::string UtilResetWifi;
    const std::string UtilResetBt;

    TDevData DevDataRead;
    TDevData DevDataWrite;

    // Values the Wi-Fi and Bluetooth dialogs read back from the printer.
    int WifiStateValue = 0;
    int WifiModeValue = 0;
    QString WifiMacText;
    QString WifiVersionText;
    QString StaSsidText;
    int StaDhcpValue = 0;
    QString StaIpText;
    QString StaMaskText;
    QString StaGatewayText;
    QString StaPasswordText;
    std::int8_t StaRoamTriggerValue = 0;
    QString ApSsidText;
    int ApPwdNeededValue = 0;
    QString ApIpText;
    QString ApPasswordText;
    int BtStateValue = 0;
    QString BtNameText;
    QString BtPasswordText;
    int BtPairingValue = 0;
    int BtAppletValue = 0;
    QString BtMultiLinkText;
    QString BtMacText;

    int CmdProtocol = 0; // DevCmdProtocol
    int NoHandleResult = -6;
};

class PortLibraryUnit;

// The port operations over one library instance, asking its unit for the
// current printer object at every call (never a stored copy).
class TDevBaseUnitPrt : public TDevBasePrt {
public:
    using UnitFn = PortLibraryUnit& (*)();
    TDevBaseUnitPrt(UnitFn unit, int languageCode);
    int PortClose() override;
    int PortOpen(const QString& portSetting) override;
    int WriteData(const std::uint8_t* buffer, int length) override;
    int ReadData(std::uint8_t* buffer, int size, int& count) override;
    int ReadDataEOF(std::uint8_t* buffer, int zero1, int capacity, int zero2, std::uint8_t endByte,
                    int& count) override;
    int ReadDataWithin(std::uint8_t* buffer, int capacity, int waitMs, int& count) override;
    void* PrinterHandle() const override;

private:
    UnitFn unit_;
};

class TDevBaseEscPrt : public TDevBaseUnitPrt {
public:
    TDevBaseEscPrt();
};

class TDevBaseCpclPrt : public TDevBaseUnitPrt {
public:
    TDevBaseCpclPrt();
};

// Also serves ZPL and every other language. An open answered 5 is closed and
// tried once more.
class TDevBaseTsplTscPrt : public TDevBaseUnitPrt {
public:
    TDevBaseTsplTscPrt();
    int PortOpen(const QString& portSetting) override;
};

// Stateless helpers of the device object.
struct DevHelper {
    static std::uint16_t ReadWord(const std::uint8_t* bytes, int size, int offset);
    static int CountTokens(const std::string& text);
    static bool ParseHexBytes(const std::string& text, BArr& out);
    // Difference of two tick counts, across a wrap of the 32-bit counter.
    static std::uint32_t TickDiff(std::uint32_t first, std::uint32_t second);
    static void Sleep(int ms);
    static void Nop() {}
};
