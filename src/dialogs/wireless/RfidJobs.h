#pragma once
// The printer's RFID jobs as bytes, without a port: the "rfid_wr" values, the
// lines a job consists of for each group of models, and what the groups
// differ in. A tag job is do "rfid_print", a start line of the label
// language, the "rfid_wr" command(s) and, for some models, a CPCL label header
// and "PRINT" that make the printer run it.
#include <QString>

#include <optional>
#include <string>
#include <vector>

// Where on the tag a job reads or writes: the address and the area ("1" the
// EPC area), both decimal texts.
struct RfidTagPlace {
    QString address = QStringLiteral("2");
    QString area = QStringLiteral("1");
};

// "r,h,<address>,<area>,<length>", "w,h,<address>,<area>,<data>",
// "s,h,<address>,<area>,<length>,<data>".
std::string RfidReadValue(const RfidTagPlace& place, int length);
std::string RfidWriteValue(const RfidTagPlace& place, const QString& data);
std::string RfidWriteReadValue(const RfidTagPlace& place, int length, const QString& data);

enum class RfidStartLine {
    None,  // the job goes on with the "rfid_wr" command at once
    Print, // "PRINT" CR LF
    Cls,   // "CLS" CR LF
};

// What the RFID jobs of a model look like.
struct RfidModelGroup {
    RfidStartLine start = RfidStartLine::Cls;
    bool cpclHeader = false;    // "! 0 200 200 240 1" CR LF after the command(s)
    bool printTrailer = false;  // then "PRINT" CR LF
    bool writeThenRead = false; // write-and-read as a "w" then an "r" command
    bool readsVersion = false;  // the module version can be read
};

// The group of a model by the catalogue's RFID model lists.
RfidModelGroup RfidModelGroupOf(const QString& model);

enum class RfidJobKind { Read, Write, WriteAndRead };

struct RfidJob {
    RfidJobKind kind = RfidJobKind::Read;
    RfidTagPlace place;
    int readLength = 12; // Read, WriteAndRead
    QString data;        // Write, WriteAndRead
};

// The bytes of a job in the three parts the job sends with pauses between:
// the opening (do "rfid_print" and the start line), the command(s), and the
// closing lines. Each element is one write.
struct RfidJobLines {
    std::vector<std::string> opening;
    std::vector<std::string> commands;
    std::vector<std::string> closing;
};

// The job's lines; nullopt when a value cannot travel inside a command (a
// double quote or a control byte), so nothing of the job may be sent.
std::optional<RfidJobLines> BuildRfidJobLines(const RfidModelGroup& group, const RfidJob& job);

// The module settings the printer answers to getval and takes by setval.
inline const std::string kRfidPowerName = "\"rfid_power_level\"";
inline const std::string kRfidRssiName = "\"rfid_rssi_level\"";
inline const std::string kRfidVersionName = "\"rfid_version\"";
inline const std::string kRfidCalibrateName = "\"rfid_calibrate\"";
