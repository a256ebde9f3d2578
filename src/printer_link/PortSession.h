#pragma once
// One use of the selected printer's port: opened on gPortName through the
// chosen port library with a named rule for an answer of "already open" (5),
// the result kept in gLastSdkResult, a failed open reported once (unless the
// caller reports it), and the port closed on every way out (the printer object
// stays). A session keeps the library it opened, so a later change of
// gPrinterProtocol does not send its close elsewhere.
#include "AnswerRead.h"
#include "Bytes.h"
#include "PrinterLib.h"

#include <cstdint>

class PortSession {
public:
    enum class Route { Dispatch, Esc, Cpcl, Tspl };
    enum class Report {
        None, // the caller reports
        Box,  // the error box of the failed open, with its reason
    };
    struct Rule {
        Route route = Route::Dispatch;
        bool alreadyOpenIsOpen = true; // whether 5 counts as open
        Report report = Report::Box;
    };

    PortSession() : PortSession(Rule{}) {}
    explicit PortSession(Rule rule) : rule_(rule) {}
    ~PortSession() { close(); }
    PortSession(const PortSession&) = delete;
    PortSession& operator=(const PortSession&) = delete;

    // Opens once; true when open. A failure is reported the first time only.
    bool open();
    bool isOpen() const { return open_; }
    // The library's answer to the last open (0 before any).
    int openResult() const { return openResult_; }

    // Traffic on the opened library; each result also goes to gLastSdkResult.
    // Without an open port they answer -8 and touch nothing.
    int write(const std::uint8_t* bytes, std::int32_t length);
    int write(const BArr& bytes) { return write(bytes.data(), static_cast<std::int32_t>(bytes.size())); }
    int read(std::uint8_t* buffer, std::int32_t size, std::int32_t& count);
    int readEOF(std::uint8_t* buffer, std::int32_t capacity, std::uint8_t endByte, std::int32_t& count);
    // One read that waits up to waitMs for its first byte (0: only what has
    // arrived; kPortWait: the port's usual time).
    int readWithin(std::uint8_t* buffer, std::int32_t capacity, int waitMs, std::int32_t& count);
    // readWithin in the form the answer readers take; it reads through this
    // session, so it must not outlive it.
    TimedReadFn timedRead();

    // Closes the port when this session opened it; later calls do nothing.
    void close();

private:
    const PortLibraryEntries& entries() const;

    Rule rule_;
    const PortLibraryEntries* opened_ = nullptr;
    bool open_ = false;
    bool reported_ = false;
    int openResult_ = 0;
};
