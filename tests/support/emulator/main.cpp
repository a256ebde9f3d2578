// Runs the printer emulator by hand: serves TCP on loopback or a
// pseudo-terminal, prints what it receives as hex, and answers each received
// chunk with the fixed reply given on the command line.
//
//   printer_emulator [--tcp PORT | --pty] [--reply HEX] [--delay MS]
//                    [--split N] [--gap MS] [--silent] [--corrupt]
//                    [--close-after N]
#include "PrinterEmulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// The language lets a signal handler write a variable of this type; the handler does no more than
// that, and the loop in main looks at it.
volatile std::sig_atomic_t gStop = 0;

void onSignal(int) {
    gStop = 1;
}

// Drops spaces, colons and dashes before it pairs the digits, so "1B:40" and "1b 40" both give the
// bytes 1B 40. The bytes are appended, so a second --reply lengthens the first. On failure out may
// already hold the pairs before the bad one; main then ends with the usage text.
bool parseHex(const char* text, BArr& out) {
    std::string digits;
    for (const char* c = text; *c; ++c)
        if (!std::strchr(" :-", *c))
            digits += *c;
    if (digits.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = digits.substr(i, 2);
        const long value = std::strtol(pair.c_str(), &end, 16);
        // strtol stops at the first character that is no hex digit: for "1G" end points at the G,
        // and the text is refused.
        if (*end != '\0')
            return false;
        out.push_back(static_cast<std::uint8_t>(value));
    }
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: printer_emulator [--tcp PORT | --pty] [--reply HEX] [--delay MS] [--split N] "
                 "[--gap MS] [--silent] [--corrupt] [--close-after N]\n");
    // The exit status for a bad command line; a port or terminal that cannot be opened gives 1.
    return 2;
}

void printHex(const BArr& bytes) {
    for (const auto byte : bytes)
        std::printf("%02X ", byte);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    int port = 9100;
    bool pty = false;
    BArr reply;
    EmulatorFaults faults;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options without a value are matched before this is looked at, so they may come last. Any
        // other option in last place leads to the usage text instead of a read past the arguments.
        const bool hasValue = i + 1 < argc;
        if (arg == "--pty")
            pty = true;
        else if (arg == "--silent")
            faults.silent = true;
        else if (arg == "--corrupt")
            faults.corrupt = true;
        else if (!hasValue)
            return usage();
        else if (arg == "--tcp")
            port = std::atoi(argv[++i]);
        else if (arg == "--reply") {
            if (!parseHex(argv[++i], reply))
                return usage();
        } else if (arg == "--delay")
            faults.replyDelayMs = std::atoi(argv[++i]);
        else if (arg == "--split")
            faults.splitChunk = std::atoi(argv[++i]);
        else if (arg == "--gap")
            faults.splitGapMs = std::atoi(argv[++i]);
        else if (arg == "--close-after")
            faults.closeAfterBytes = std::atoll(argv[++i]);
        else
            return usage();
    }

    // Runs for each received chunk and refers to the local reply. It is declared before the
    // emulator, so it is destroyed after it. Without --reply it returns an empty list, not a list
    // with one empty answer.
    FunctionResponder responder([&](const BArr& chunk, const PrinterEmulator&) {
        printHex(chunk);
        return reply.empty() ? std::vector<BArr>{} : std::vector<BArr>{reply};
    });
    PrinterEmulator emulator;
    emulator.setResponder(&responder);
    emulator.setFaults(faults);
    if (pty) {
        const std::string path = emulator.startPty();
        if (path.empty())
            return std::fprintf(stderr, "cannot open a pseudo-terminal\n"), 1;
        std::printf("serial line at %s\n", path.c_str());
    } else {
        if (emulator.startTcp(port) == 0)
            return std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port), 1;
        std::printf("listening on 127.0.0.1:%d\n", emulator.tcpPort());
    }
    // Output to a pipe is buffered, so without the flush the address could stay unseen while the
    // loop below waits.
    std::fflush(stdout);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // A signal only sets the flag, so it is noticed within about 100 ms, and main then returns
    // normally and destroys the emulator.
    while (!gStop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
