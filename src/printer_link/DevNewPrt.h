#pragma once
// The device object: talks to the selected printer through its own device
// class (one port library instance), with getkey/setkey by value width, with
// and without acknowledgement, getval, do commands, resets, the self-test and
// the machine-code query. It never opens implicitly: every operation without
// an open-close flag expects the caller to have opened the port.
//
// Every frame goes out after the unread input has been discarded; a pause
// before a read is the read's own wait for the answer (a caller's wait of 0
// leaves the port's usual one), and an answer that has begun is read whole
// (AnswerRead.h). A do name that would end the command early is refused:
// nothing is sent and the result is platform::kPortBadArgument.
#include "AnswerRead.h"
#include "Bytes.h"
#include "DevBasePrt.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Trace of the last byte getkey/setkey, shown to the developer in debug mode
// while a dialog sets the flag.
extern bool KeyPacketTraceOn;
extern QString KeyPacketTraceFrame;
extern QString KeyPacketTraceKey;
extern QString KeyPacketTraceValue;

// Per-model switches that the catalogue computes; it installs these at
// start-up. Until then both read as "not set".
struct DeviceFeatureHooks {
    std::function<bool()> WifiResetByDo;
    std::function<int()> Perm_0102090001;
};
extern DeviceFeatureHooks gDeviceFeatureHooks;

class TDevNewPrt {
public:
    TDevNewPrt();
    ~TDevNewPrt();
    TDevNewPrt(const TDevNewPrt&) = delete;
    TDevNewPrt& operator=(const TDevNewPrt&) = delete;

    std::unique_ptr<TDevBasePrt> Prt;
    int PortType = 1;
    QString PortKind;
    QString PortSetting = QStringLiteral("USB");
    int LastOpenResult = 0;
    int LastWriteResult = 0; // of the last Write, for the words of a failed one

    // -1 while this object holds the port open and its library still has it
    // open (another layer may have closed it meanwhile), else 0.
    int IsOpen() const;

    // ---- life cycle and port ----
    // Replaces Prt by the class of the language (0 ESC/POS, 3 CPCL, else TSPL);
    // a new printer starts closed.
    void SetPrtLanguage(int language);
    // Installs a device class of the caller's making (tests, emulators).
    void SetPrt(std::unique_ptr<TDevBasePrt> prt);
    static int GetPortType(const QString& portKind);
    bool OpenPort(bool showError, QString& errorText);
    bool OpenPortShowError();
    void ClosePort();
    void DrainInput();
    void DrainInput2() { DrainInput(); }
    void DrainInput3() { DrainInput(); }

    // ---- getkey (numeric readers: the byte count, or -1 on a read error) ----
    int GetKeyByte(std::uint8_t zone, std::uint16_t key, std::uint8_t& value, int waitMs);
    int GetKeyWord(std::uint8_t zone, std::uint16_t key, std::uint16_t& value);
    int GetKeyWordNoErr(std::uint8_t zone, std::uint16_t key, std::uint16_t& value);
    int GetKeyDWord(std::uint8_t zone, std::uint16_t key, std::uint32_t& value, int unused);
    // status 1 when exactly n bytes came, else -1; buffer holds what came.
    void GetKeyBytes(std::uint8_t zone, std::uint16_t key, BArr& buffer, int n, int& status, int waitMs);
    // status 0 nothing came, 1 text read (up to the first zero byte), -1 failure.
    void GetKeyString(std::uint8_t zone, std::uint16_t key, int n, int& status, int waitMs, QString& text);
    void GetKeyStringUtf8(std::uint8_t zone, std::uint16_t key, int n, int& status, QString& text);
    // The bytes of a text key's answer as they came, zero bytes included:
    // 1 when bytes came, 0 when none, -1 when the write or the read failed.
    int GetKeyStringBytes(std::uint8_t zone, std::uint16_t key, int n, int waitMs, BArr& bytes);

    // ---- setkey ----
    int SetKeyByte(std::uint8_t zone, std::uint16_t key, std::uint8_t value);
    int SetKeyWord(std::uint8_t zone, std::uint16_t key, std::uint16_t value);
    int SetKeyDWord(std::uint8_t zone, std::uint16_t key, std::uint32_t value);
    bool SetKeyByteAck(std::uint8_t zone, std::uint16_t key, std::uint8_t value);
    bool SetKeyWordAck(std::uint8_t zone, std::uint16_t key, std::uint16_t value);
    bool SetKeyDWordAck(std::uint8_t zone, std::uint16_t key, std::uint32_t value);
    bool SetKeyString(std::uint8_t zone, std::uint16_t key, const std::string& text, bool lower, int n);
    bool SetKeyStringUtf8(std::uint8_t zone, std::uint16_t key, const QString& text, bool lower, int n);
    bool SetKeyStringAck(std::uint8_t zone, std::uint16_t key, const std::string& text, bool lower, int n);
    bool SetKeyBytes(std::uint8_t zone, std::uint16_t key, const BArr& bytes);
    bool SetKeyBytesAck(std::uint8_t zone, std::uint16_t key, const BArr& bytes);

    // ---- acknowledgements (at most 6 reads, 50 ms apart) ----
    bool ReadKeyAck(std::uint16_t key, std::uint8_t unused, int& status);
    bool ReadAckByte(std::uint8_t& value);

    // ---- getval and do ----
    void GetVal(const std::string& name, QString& text);
    int SendDoCmd(const std::string& name);
    // With the flag: open first (nothing is sent when that fails) and close
    // after. 0 when written, -1 when not, the bad-argument code for a refused
    // name (nothing opened).
    int SendDoCmdEx(bool openClose, const std::string& name);
    int SendDoCmdW(const QString& name, bool openClose);
    int ResetPrinter(bool openClose);
    int UnlockParams(bool openClose);
    int SaveParamArea(bool openClose);
    bool ResetWifiV1(bool openClose);
    bool ResetWifi(bool openClose);
    bool ResetBluetooth(bool openClose);
    bool PrintSelfTest(bool openClose);
    void GetMachineCode(bool& ok, int unused, QString& text);

    // ---- builders ----
    std::string BuildDoFrame(const std::string& name) const;
    std::string BuildGetKeyText() const;
    std::string BuildSetKeyText() const;
    // Zero-fills 19 bytes of the buffer, copies the header, then sets zone,
    // key (low byte first) and n.
    static void BuildKeyHeader(const std::string& header, std::uint8_t* buffer, int n, std::uint16_t key,
                               std::uint8_t zone);

    // Reads on this object's port (no printer: kPortNoPrinter).
    TimedReadFn TimedRead();

private:
    int Write(const BArr& bytes);
    int Write(const std::string& bytes);
    PortRead Answer(int capacity, int firstWaitMs, AnswerEnd end = {});
    int GetKeyNumber(std::uint8_t zone, std::uint16_t key, int width, std::uint32_t& value, bool ignoreError);
    bool WriteWithInlineAck(std::uint16_t key, const BArr& frame);
    bool SendFrameWithOpenClose(bool openClose, const std::string& frame, bool drainAfter);
    void FillByteTrace(const BArr& frame, std::uint16_t key, const QString& value);

    bool openFlag_ = false;
    const void* openedHandle_ = nullptr; // identity only, never used to call the library
};
