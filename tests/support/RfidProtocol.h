#pragma once
// The printer's side of the RFID jobs and module settings. It takes do
// "rfid_print" and do "rfid_calibrate", the label-language lines "CLS",
// "PRINT" and "! 0 200 200 240 1", and every setval and getval of an "rfid_"
// name, and records each line in the order it came. Each setval "rfid_wr" is
// answered with the next tag answer queued (nothing when none is queued, or
// the one queued is empty); getval of a module setting answers the setting's
// text; setval of the transmit power or RSSI level keeps the value and
// answers the setting reply ("ok" unless a test chose another, empty: none).
#include "EmulatedPrinter.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class RfidProtocol : public EmulatedProtocol {
public:
    // The answer to the next setval "rfid_wr".
    void queueTagAnswer(BArr answer);
    std::size_t pendingTagAnswers() const;
    // What getval of the quoted name answers; a setval of power or RSSI level replaces it.
    void setSetting(const std::string& quotedName, const std::string& text);
    std::optional<std::string> setting(const std::string& quotedName) const;
    void setSettingReply(BArr reply);

    // The lines taken, without their line ends; V1 lines from the verb on
    // ("setval \"rfid_wr\" \"r,h,2,1,12\"").
    std::vector<std::string> lines() const;

    Take take(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers) override;

private:
    Take takeV1Line(const std::string& text, std::size_t& consumed, std::vector<BArr>& answers);
    Take takeLabelLine(const std::string& text, std::size_t& consumed);
    void answer(const std::string& line, std::vector<BArr>& answers);

    mutable std::mutex mutex_;
    std::deque<BArr> tagAnswers_;
    std::map<std::string, std::string> settings_;
    BArr settingReply_{'o', 'k'};
    std::vector<std::string> lines_;
};
