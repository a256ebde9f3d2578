#pragma once
// The RFID exchanges with the selected printer. Each operation holds the port
// as a PortSession of one operation (through the port dispatch, "already
// open" counting as open, a failed open reported as the open error and its
// code), drains what is waiting, does its traffic and closes the port on
// every way out; the next operation opens it anew and so reaches the selected
// printer again. Every pause goes through the program's clock.
#include "Bytes.h"
#include "NumberedKeys.h"
#include "PortSession.h"
#include "RfidJobs.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RfidTagExchange {
    enum class Result {
        NotOpened, // the open failed and was reported
        NotSent,   // a line of the job could not be sent (or built)
        Done,      // the job went out; reply holds what came back
    };
    Result result = Result::NotOpened;
    BArr reply;
};

// One tag job from open to close: the lines of the model's group, the job's
// pause, the reply (read: polled for 5 s after more than 1 s; write: one read
// of up to 6 bytes after more than 3 s; write-and-read: the closing lines
// after more than 3 s, then polled for 6 s).
RfidTagExchange RunRfidTagJob(const RfidModelGroup& group, const RfidJob& job);

// do "rfid_calibrate": nothing is read back.
enum class RfidSendResult { NotOpened, NotSent, Sent };
RfidSendResult SendRfidCalibrate();

// A module setting on an open port: setval with the value, 50 ms, then one
// read of its answer.
struct RfidSettingWrite {
    bool sent = false;
    bool accepted = false; // the printer answered "ok"
};
RfidSettingWrite WriteRfidSetting(PortSession& port, const std::string& name, const QString& value);

// The module settings as the printer shows them (getval, 200 ms), and the
// detect offset (key 438) when asked for it; a setting the printer did not
// give stays empty, the offset's read tells how it ended (only its four
// bytes are a value).
struct RfidSettingsRead {
    bool opened = false;
    QString power;
    QString rssi;
    QString version;
    KeyRead detectOffset;
};
RfidSettingsRead ReadRfidSettings(bool withVersion, bool withDetectOffset);

inline constexpr std::uint16_t kRfidDetectOffsetKey = 438;
inline constexpr ParamFormat kRfidDetectOffsetFormat{ParamCodec::Signed, 4};

// The module settings written as one transaction: unlock where the model
// asks for it in the factory area, power and RSSI level (each answered),
// the detect offset as key 438 in gParamArea (acknowledged where the model
// acknowledges setkeys; when not written and accepted nothing follows it),
// the save where the model asks for it, and the restart 200 ms later.
struct RfidParametersWrite {
    bool opened = false;
    RfidSettingWrite power;
    RfidSettingWrite rssi;
    KeyWriteOutcome offset;
    bool restSent = false; // unlock, save and restart all went out
};
RfidParametersWrite WriteRfidParameters(int power, int rssi, std::int32_t detectOffset);
