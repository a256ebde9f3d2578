#pragma once
// The printer's Wi-Fi over text commands, added to an EmulatedPrinter: setval
// stores a named value that getval hands back; after do "wifi_read_params"
// or "wifi_update_params" the printer gives its verdict ("OK", "NG") in a
// chosen round of the program's poll, or never; do "wifi_scan" is answered
// with the networks in reach. Other text commands pass on to the printer.
//
// The poll sends nothing, so the printer cannot count its rounds: the test
// tells it when the program's wait for a round is over (endOfPollRound) and
// sends the verdict it hands out.
#include "EmulatedPrinter.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

class WifiTextProtocol : public EmulatedProtocol {
public:
    // Names without their quotes.
    void setValue(const std::string& name, const std::string& value);
    std::optional<std::string> value(const std::string& name) const;
    // The values of a working printer: module V1.2 (AA:BB:CC:DD:EE:FF), a
    // station on "office" with password "secret12", DHCP at 192.168.1.20,
    // channel 6 for its access point.
    void holdStationValues();

    // The verdict on every read or apply command, given in this poll round
    // (1: the first); an empty verdict is never given.
    void setVerdict(std::string verdict, int round = 1);
    // Called when a round's wait is over: waits (real time, at most 2 s) for
    // the command the poll follows, then hands out the verdict when its round
    // has come.
    std::optional<BArr> endOfPollRound();

    void setScanAnswer(BArr answer);
    int scans() const;

    Take take(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers) override;

private:
    struct Line {
        std::string verb;
        std::string name;  // without quotes
        std::string value; // setval: without quotes
    };
    static std::optional<Line> ParseLine(const std::string& text);
    bool answer(const Line& line, std::vector<BArr>& answers);

    mutable std::mutex mutex_;
    std::condition_variable polling_;
    std::map<std::string, std::string> values_;
    std::string verdict_;
    int verdictRound_ = 1;
    bool awaitingVerdict_ = false;
    int round_ = 0;
    BArr scanAnswer_;
    int scans_ = 0;
};
