// The text-command Wi-Fi set-up without windows: the setvals of a write, the
// checks before it, the numbers a read takes and the completion poll.
#include "WifiTextCommands.h"

#include <gtest/gtest.h>

namespace {

// The tests check the text-command functions with plain values, without a window or a printer.
// Station and AccessPoint build forms that pass every check, and the tables then vary them: a DHCP
// index of 0 means enabled, 1 a fixed address and -1 no choice made. The write steps are flattened
// to text lines for comparison. The completion poll runs on two callbacks that count their calls,
// so its rounds can be followed without waiting.
WifiTextForm Station(int dhcpIndex) {
    WifiTextForm form;
    form.modeIndex = 0;
    form.staName = "lab";
    form.staPassword = "Password";
    form.dhcpIndex = dhcpIndex;
    form.staIp = "10.0.0.7";
    form.apName = "ap";
    form.apPassword = "ApPass12";
    form.apIp = "192.168.4.1";
    form.apChannel = "6";
    return form;
}

// Built on the station form, so both halves are filled in and modeIndex alone decides which half
// is used.
WifiTextForm AccessPoint() {
    WifiTextForm form = Station(1);
    form.modeIndex = 1;
    return form;
}

std::vector<std::string> Lines(const std::vector<WifiSetVal>& steps) {
    std::vector<std::string> lines;
    for (const WifiSetVal& step : steps)
        lines.push_back(step.name + "=" + step.value.toStdString() + (step.lower ? " (lower)" : ""));
    return lines;
}

TEST(WifiTextWriteSteps, TheModeFirstThenTheValuesOfTheChosenMode) {
    struct Case {
        const char* name;
        WifiTextForm form;
        std::vector<std::string> expected;
    };
    // The mode goes out as its index plus one: 0 gives wifi_mode=1 and 1 gives wifi_mode=2. An
    // index of -1 for DHCP sends "disable" like 1 does, but leaves the address out.
    const Case cases[] = {
        {"station, fixed address",
         Station(1),
         {"wifi_mode=1 (lower)", "wifi_password=Password", "wifi_name=lab", "wifi_dhcp=disable (lower)",
          "wifi_ip=10.0.0.7 (lower)"}},
        {"station, DHCP",
         Station(0),
         {"wifi_mode=1 (lower)", "wifi_password=Password", "wifi_name=lab", "wifi_dhcp=enable (lower)"}},
        {"station, no DHCP choice: disabled, no address",
         Station(-1),
         {"wifi_mode=1 (lower)", "wifi_password=Password", "wifi_name=lab", "wifi_dhcp=disable (lower)"}},
        {"access point",
         AccessPoint(),
         {"wifi_mode=2 (lower)", "wifi_password=ApPass12", "wifi_name=ap", "wifi_ap_channel=6 (lower)",
          "wifi_ip=192.168.4.1 (lower)"}},
        {"no mode: nothing",
         [] {
             // The lambda is called on the spot, so a changed copy of the form can stand inside
             // the table.
             WifiTextForm form = AccessPoint();
             form.modeIndex = -1;
             return form;
         }(),
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(WifiTextWriteSteps(c.form)), c.expected) << c.name;
}

TEST(CheckWifiTextForm, TheFirstFaultAndItsControl) {
    struct Case {
        const char* name;
        // Changes a form that is valid as it stands, so the fault expected is the one made here.
        std::function<void(WifiTextForm&)> change;
        WifiTextProblem problem;
        std::string control;
    };
    using P = WifiTextProblem;
    // Cases with two faults fix the order of the checks: the station's address comes before its
    // password, the access point's password before its address. The control is the one that holds
    // the reported fault, and it is empty when the form passes.
    const Case cases[] = {
        {"station passes", [](WifiTextForm&) {}, P::None, ""},
        {"no mode", [](WifiTextForm& f) { f.modeIndex = -1; }, P::NoMode, "cmbInternationalCharacter"},
        {"blank name", [](WifiTextForm& f) { f.staName = "   "; }, P::NameEmpty, "Edit7"},
        {"address before password",
         [](WifiTextForm& f) {
             // Three numbers are no address, and the password is too short as well; the address
             // must be the fault reported.
             f.staIp = "10.0.0";
             f.staPassword = "x";
         },
         P::InvalidIp, "Edit3"},
        {"leading zero", [](WifiTextForm& f) { f.staIp = "10.0.0.07"; }, P::InvalidIp, "Edit3"},
        {"DHCP: the address is not checked",
         [](WifiTextForm& f) {
             // With DHCP on, the address is not sent, so even "x" must not stop the write.
             f.dhcpIndex = 0;
             f.staIp = "x";
         },
         P::None, ""},
        {"seven characters after trimming", [](WifiTextForm& f) { f.staPassword = " Passwor "; },
         P::PasswordShort, "txtBTPWD"},
        {"a quote in a read-back name", [](WifiTextForm& f) { f.staName = "a\"b"; }, P::Unsendable, "Edit7"},
        {"a line end in a read-back password", [](WifiTextForm& f) { f.staPassword = "Pass\r\nword"; },
         P::Unsendable, "txtBTPWD"},
        {"a character no code page of the printer has",
         [](WifiTextForm& f) { f.staName = QString::fromUtf8("\xf0\x9f\x93\xb6"); }, P::Unsendable, "Edit7"},
        {"a blank in a read-back name is sent as it stands", [](WifiTextForm& f) { f.staName = "my net"; },
         P::None, ""},
        {"access point: password before address",
         [](WifiTextForm& f) {
             // "short" has five characters and the empty address is a fault too; here the password
             // is reported first.
             f.modeIndex = 1;
             f.apPassword = "short";
             f.apIp = "";
         },
         P::PasswordShort, "Edit5"},
        {"access point: address",
         [](WifiTextForm& f) {
             f.modeIndex = 1;
             // 256 is one above the largest value a part of an address can have.
             f.apIp = "192.168.4.256";
         },
         P::InvalidIp, "Edit6"},
        {"access point: station values are not checked",
         [](WifiTextForm& f) {
             // Leaves faults in the half of the form that this mode does not send.
             f.modeIndex = 1;
             f.staName = "";
             f.staIp = "x";
         },
         P::None, ""},
    };
    for (const Case& c : cases) {
        // A fresh form for each case, so a change from one case cannot reach the next.
        WifiTextForm form = Station(1);
        c.change(form);
        const WifiTextCheck check = CheckWifiTextForm(form);
        EXPECT_EQ(check.problem, c.problem) << c.name;
        EXPECT_EQ(check.control, c.control) << c.name;
    }
}

TEST(ParseDecimalReply, OnlyWholeDecimalNumbers) {
    // Blanks and line ends around the number are dropped, but one inside, as in "1 2", spoils it.
    // A minus sign is accepted and a plus sign is not. 99999999999 does not fit an int and gives
    // no value instead of a cut-off one.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 1},
        {" 2\r\n", 2},
        {"-1", -1},
        {"0", 0},
        {"", std::nullopt},
        {"enable", std::nullopt},
        {"1a", std::nullopt},
        {"+1", std::nullopt},
        {"0x1", std::nullopt},
        {"1 2", std::nullopt},
        {"99999999999", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& [reply, expected] : cases)
        EXPECT_EQ(ParseDecimalReply(QString::fromLatin1(reply)), expected) << reply;
}

TEST(RunCompletionPoll, TheVerdictEndsThePollAndAClosedWindowStopsIt) {
    struct Case {
        const char* name;
        int rounds;
        std::vector<QString> replies; // one per round; missing ones are empty
        // The wait of this round reports that the window has closed.
        int stopBeforeRound;          // 0: never
        PollOutcome outcome;
        int roundsBegun;
        bool strayReply = false; // something came that is no verdict
    };
    // A verdict counts only as the whole reply in capitals, apart from the line end: "OKAY" and
    // "ng" are stray replies. "busy" leaves the stray mark set even though OK follows, while
    // blanks alone do not set it. In "no verdict in two" the OK lies in a third round that is not
    // begun.
    const Case cases[] = {
        {"OK at once", 6, {"OK"}, 0, PollOutcome::Ok, 1},
        {"OK with its line end, third round", 6, {"", "busy", "OK\r\n"}, 0, PollOutcome::Ok, 3, true},
        {"NG", 6, {"", "NG"}, 0, PollOutcome::Ng, 2},
        {"no verdict", 6, {}, 0, PollOutcome::UsedUp, 6},
        {"no verdict in two", 2, {"", "", "OK"}, 0, PollOutcome::UsedUp, 2},
        {"not an exact verdict", 2, {"OKAY", "ng"}, 0, PollOutcome::UsedUp, 2, true},
        {"blanks are no reply", 2, {" \r\n"}, 0, PollOutcome::UsedUp, 2},
        {"closed during the second wait", 6, {}, 2, PollOutcome::Stopped, 2},
    };
    for (const Case& c : cases) {
        int waited = 0;
        int read = 0;
        const PollResult result = RunCompletionPoll(
            c.rounds, [&] { return ++waited != c.stopBeforeRound; },
            [&] {
                // Past the end of the list the reply is empty, but read still goes up, so it
                // counts the calls and not just the replies given.
                return read < static_cast<int>(c.replies.size()) ? c.replies[read++] : (++read, QString());
            });
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.rounds, c.roundsBegun) << c.name;
        EXPECT_EQ(result.strayReply, c.strayReply) << c.name;
        // A stopped round reads nothing.
        EXPECT_EQ(read, c.outcome == PollOutcome::Stopped ? c.roundsBegun - 1 : c.roundsBegun) << c.name;
    }
}

} // namespace
