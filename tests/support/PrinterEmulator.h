#pragma once
// A stand-in printer at the far end of a real transport: it serves one
// connection at a time over TCP on loopback or over a pseudo-terminal, records
// every byte it receives with a time stamp, and answers what a plugged-in
// responder asks it to, bent by fault switches (late, split, silent, corrupt,
// closing after N bytes, refusing connections, no longer reading).
//
// The emulator knows no protocol. A Responder sees each chunk of bytes as it
// arrives and returns the reply pieces; the protocol of a printer family lives
// in its own responder.
#include "Bytes.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PrinterEmulator;

// One read of the emulator: the bytes that came together and when.
struct ReceivedChunk {
    std::chrono::steady_clock::time_point at;
    BArr bytes;
};

// The protocol side. Called on the emulator's thread, one chunk at a time, in
// the order the bytes arrived; never called for two chunks at once. The
// emulator passed in may be queried (record, counters) but its switches are
// best set by the test before the traffic starts.
class Responder {
public:
    virtual ~Responder() = default;
    // Returns the reply pieces to send now, in order; each piece goes out as
    // one write unless the split switch cuts it further.
    virtual std::vector<BArr> onReceive(const BArr& chunk, const PrinterEmulator& emulator) = 0;
    // A new peer connected (TCP) or the terminal was opened (first bytes).
    virtual void onConnect() {}
};

// A responder made of one function, for small tests.
class FunctionResponder : public Responder {
public:
    using Fn = std::function<std::vector<BArr>(const BArr& chunk, const PrinterEmulator& emulator)>;
    explicit FunctionResponder(Fn fn) : fn_(std::move(fn)) {}
    std::vector<BArr> onReceive(const BArr& chunk, const PrinterEmulator& emulator) override {
        return fn_(chunk, emulator);
    }

private:
    Fn fn_;
};

// Scripted replies: each rule fires once, in order, when the bytes received
// since the previous rule fired contain its trigger (an empty trigger: any
// byte). Bytes before a trigger are consumed with it.
class ScriptedResponder : public Responder {
public:
    void addReply(BArr trigger, BArr reply);
    std::vector<BArr> onReceive(const BArr& chunk, const PrinterEmulator& emulator) override;
    // Rules not fired yet.
    std::size_t pending() const;

private:
    struct Rule {
        BArr trigger;
        BArr reply;
    };
    mutable std::mutex mutex_;
    std::deque<Rule> rules_;
    BArr seen_;
};

// How replies are bent on their way out. All off by default.
struct EmulatorFaults {
    int replyDelayMs = 0;           // each reply waits this long before its first byte
    int splitChunk = 0;             // > 0: replies go out in pieces of this many bytes
    int splitFirst = 0;             // > 0: the first piece of a reply has this many bytes
    int splitGapMs = 0;             // pause between two pieces of a split reply
    bool silent = false;            // replies are dropped (bytes are still recorded)
    bool corrupt = false;           // every reply byte is inverted (XOR 0xFF)
    long long closeAfterBytes = -1; // >= 0: the connection closes once this many bytes came (TCP)
    bool refuseConnections = false; // new TCP peers are accepted and closed at once
    bool stopReading = false;       // the peer's bytes are left unread, so its writes stall
};

class PrinterEmulator {
public:
    PrinterEmulator();
    ~PrinterEmulator();
    PrinterEmulator(const PrinterEmulator&) = delete;
    PrinterEmulator& operator=(const PrinterEmulator&) = delete;

    // The responder used for every chunk; nullptr (the default) answers nothing.
    // Set it before starting; the emulator does not own it.
    void setResponder(Responder* responder);
    void setFaults(const EmulatorFaults& faults);
    EmulatorFaults faults() const;

    // Listens on 127.0.0.1 (port 0: any free port); returns the port, or 0
    // when the socket could not be set up.
    int startTcp(int port = 0);
    // Opens a pseudo-terminal in raw mode; returns the path of its terminal
    // side (for example /dev/pts/4), or "" on failure.
    std::string startPty();
    // Ends the connection and the service; also done by the destructor.
    void stop();

    int tcpPort() const { return tcpPort_; }
    const std::string& ptyPath() const { return ptyPath_; }

    // Sends bytes to the peer now, outside any reply (the faults apply). Before
    // a TCP peer has connected, the bytes wait for it.
    void send(const BArr& bytes);
    // Closes the current TCP connection (the listener stays).
    void closeConnection();

    // ---- what the printer saw ----
    std::vector<ReceivedChunk> received() const;
    BArr receivedBytes() const;
    std::size_t receivedCount() const;
    void clearReceived();
    int connectionCount() const;
    // Waits (real time, at most timeoutMs) until count peers have connected.
    bool waitForConnections(int count, int timeoutMs = 5000) const;
    bool connected() const;
    // Waits (real time, at most timeoutMs) until the peer has closed and the
    // printer has noticed: a close reaches the printer's side a little later.
    bool waitUntilDisconnected(int timeoutMs = 5000) const;
    // Waits (real time, at most timeoutMs) until at least count bytes came.
    bool waitForBytes(std::size_t count, int timeoutMs = 5000) const;
    // Waits until every reply queued so far has gone out.
    bool waitForSent(int timeoutMs = 5000) const;
    // Waits (real time, at most timeoutMs) until the printer has read every
    // byte that reached it, made its replies and sent them: a program that
    // waits on a fake clock lets the printer answer before it reads.
    bool waitUntilAnswered(int timeoutMs = 5000) const;

private:
    struct Outgoing {
        std::chrono::steady_clock::time_point due;
        BArr bytes;
    };

    void run();
    void wake();
    int pollTimeoutMs() const;
    void acceptPeer();
    void readPeer(int fd);
    void flushDue();
    bool answered() const; // with mutex_ held
    void queueReply(BArr bytes);
    void dropConnection();
    void writeAll(const BArr& bytes);
    void closeFds();

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Responder* responder_ = nullptr;
    EmulatorFaults faults_;
    std::vector<ReceivedChunk> received_;
    std::size_t receivedCount_ = 0;
    std::deque<Outgoing> outgoing_; // the front one stays until it is written
    bool reading_ = false;          // a chunk is being read and answered
    int connections_ = 0;

    int listenFd_ = -1;
    int connFd_ = -1;
    int ptyMaster_ = -1;
    int ptySlave_ = -1; // kept open so the terminal never hangs up between peers
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    int tcpPort_ = 0;
    std::string ptyPath_;
    bool stopping_ = false;
    bool closeRequested_ = false;
    std::thread thread_;
};
