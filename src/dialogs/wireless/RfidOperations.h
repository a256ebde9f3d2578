#pragma once
// The tag and module operations of the two RFID windows, with the messages
// that report them, and what they need: the windows' message texts, the
// numbered log and the checks of what the user typed (each with its message).
#include "RfidJobs.h"
#include "RfidReplies.h"

#include <QString>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
struct RfidTagExchange;

// The texts of the windows' messages, copied when a window is made.
struct RfidTexts {
    QString readLengthRule; // "%s": the largest read length
    QString readFailed;
    QString readDone;
    QString writeFailed;
    QString written;
    QString writeHandedOver;
    QString inputLength; // "%s": the byte count
    QString sendFailed;
    QString commandSent;
    QString calibrationSent;
    QString powerRange;      // "%s~%s"
    QString rssiRange;       // "%s~%s"
    QString tagDataRule;     // "%s": the most hexadecimal digits
    QString settingAccepted; // a module setting the printer answered "ok"

    static RfidTexts Load();
};

// The window's log: numbered lines, started anew after kRfidLogMaxLines.
class RfidLog {
public:
    explicit RfidLog(QPlainTextEdit* memo) : memo_(memo) {}
    void add(const QString& text);

private:
    QPlainTextEdit* memo_;
};

// The byte count of a data edit in its label.
void ShowRfidByteCount(const QLineEdit* edit, QLabel* label, const RfidTexts& texts);

// Hexadecimal digits only, turned to upper case, at most the largest tag,
// for typed and pasted text alike.
void SetRfidTagDataField(QLineEdit* edit);

class RfidOperations {
public:
    RfidOperations(const RfidTexts& texts, RfidLog log) : texts_(texts), log_(log) {}

    // Each check shows its own message and answers whether the input may be used.
    std::optional<int> checkReadLength(const QString& text) const;
    bool checkTagData(const QString& data) const;
    std::optional<int> checkPower(const QString& text) const;
    std::optional<int> checkRssi(const QString& text) const;

    // The tag data read, shown in the log; nullopt after a failure (reported).
    std::optional<QString> readTag(const RfidTagPlace& place, int length);
    // How the write ended (reported); nullopt when it did not go out.
    std::optional<RfidWriteState> writeTag(const RfidTagPlace& place, const QString& data);
    // The data read back when any came; the outcome is reported.
    std::optional<QString> writeAndRead(const RfidTagPlace& place, int length, const QString& data);
    void calibrate();
    // One module setting checked, then written on a port of its own; reported.
    void writePowerAlone(const QString& text);
    void writeRssiAlone(const QString& text);

    const RfidTexts& texts() const { return texts_; }

private:
    void writeSettingAlone(const std::string& name, int value);
    // Whether a write job went out; when it did not, the failure has been told.
    bool writeJobSent(const RfidTagExchange& exchange) const;
    void showWriteState(RfidWriteState state) const;

    RfidTexts texts_;
    RfidLog log_;
};
