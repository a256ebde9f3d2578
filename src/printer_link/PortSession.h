#pragma once
// The one holder of the selected printer's port. A session opens the port by
// a rule, does its traffic and closes the port on every way out; the printer
// object stays. Its rule says
// - through which library: the dispatch (the language selected when the
//   session first needs a library) or one family's library, whatever is
//   selected; a session made on the device object uses that object's own;
// - how it opens: for itself, taking "already open" (5) as open or not; or
//   the once-opened port marked in gPortOpened, which it joins while another
//   holds it;
// - which results go to gLastSdkResult;
// - whether a failed open is reported in the error box, once, or left to the
//   caller.
// A session closes only a port it opened: a refused "already open" and a
// joined once-opened port are left as they were, for whoever opened them.
// It keeps the library and port setting of its first open, so a later change
// of gPrinterProtocol or gPortName moves neither its close nor a reopen, and
// a worker thread that reopens it reads no global. One thread at a time.
#include "AnswerRead.h"
#include "Bytes.h"
#include "PrinterLib.h"

#include <QString>

#include <cstdint>
#include <optional>

class TDevNewPrt;

class PortSession {
public:
    enum class Route { Dispatch, Esc, Cpcl, Tspl };
    enum class Opening {
        TakesAlreadyOpen, // 0 and 5 count as open
        Fresh,            // only 0 counts as open
        // The text layer's once-opened port (gPortOpened): joined while it is
        // marked open, else opened (only 0 counts) and marked; the session
        // that marked it closes it and clears the mark.
        OnceOpened,
    };
    enum class Results {
        Traffic,         // the open, every write and every read
        TrafficAndClose, // the same and the close
        OpenAndWrites,   // the open and the writes
        None,
    };
    enum class Report {
        Box,  // the error box of the failed open, with its reason, once
        None, // the caller reports
    };
    struct Rule {
        Route route = Route::Dispatch;
        Opening opening = Opening::TakesAlreadyOpen;
        Report report = Report::Box;
        Results results = Results::Traffic;
    };

    // The rules most callers name (defined below the class).
    // One operation of a dialog through the dispatch: the default.
    static const Rule kOperation;
    // A request that wants the port fresh: "already open" is a failure.
    static const Rule kFreshOpen;
    // The once-opened port shared through gPortOpened.
    static const Rule kOnceOpened;

    explicit PortSession(Rule rule);
    PortSession();
    // The device object's port, opened by the object with its own rule (only
    // 0 counts) and its own error box when report is Box; the open's result
    // stays in the object (LastOpenResult). Writes and reads go straight to
    // the object's port and keep no result anywhere.
    explicit PortSession(TDevNewPrt& device, Report report = Report::Box);
    ~PortSession() { close(); }
    PortSession(const PortSession&) = delete;
    PortSession& operator=(const PortSession&) = delete;

    // Opens once; true when open. A failure is reported the first time only.
    bool open();
    bool isOpen() const { return open_; }
    // The library's answer to the last open (0 before any, and for a joined
    // once-opened port).
    int openResult() const { return openResult_; }
    // The port this session holds, asked for again, or opened when it holds
    // none: the device object tells whether another window's close took it;
    // a library answers "already open" while the port is still open and
    // opens it anew when it was closed meanwhile. A failure is reported as a
    // failed open; the port stays this session's to close.
    bool ensureOpen();
    // A fresh connection on the same library and setting: closes the port
    // when this session holds it, then opens it again.
    bool reopen();
    // Closes the port when this session opened it; the library's answer, 0
    // when there was nothing to close (nothing is kept then). Later calls do
    // nothing.
    int close();

    // Traffic on the opened port; the results go to gLastSdkResult as the
    // rule says. Without an open port they answer -8 and touch nothing.
    int write(const std::uint8_t* bytes, std::int32_t length);
    int write(const BArr& bytes) { return write(bytes.data(), static_cast<std::int32_t>(bytes.size())); }
    int read(std::uint8_t* buffer, std::int32_t size, std::int32_t& count);
    int readEOF(std::uint8_t* buffer, std::int32_t capacity, std::uint8_t endByte, std::int32_t& count);
    // One read that waits up to waitMs for its first byte (0: only what has
    // arrived; kPortWait: the port's usual time).
    int readWithin(std::uint8_t* buffer, std::int32_t capacity, int waitMs, std::int32_t& count);
    // Up to tries reads, each asking for the bytes still missing and
    // appending them, each waiting up to waitMs for its first byte; count
    // gets the total, the result is the last read's.
    int readRetry(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries, int waitMs);
    // readWithin in the form the answer readers take; it reads through this
    // session, so it must not outlive it.
    TimedReadFn timedRead();
    // Discards what the printer sent unasked (bounded).
    void drain();

    // The library's printer object, for the sessions whose dialog makes it
    // itself: made for model (the answer goes to gLastSdkResult as an open's
    // does), or closed and released (the next open makes it again for the
    // selected model). A device session has no library of its own: -6.
    int makePrinter(const QString& model);
    void releasePrinter();

private:
    const PortLibraryEntries& library();
    int openPort();
    void reportFailedOpen();
    // The kinds of call whose results a rule may keep.
    enum class Call { Open, Write, Read, Close };
    int keep(int code, Call call);

    Rule rule_;
    TDevNewPrt* device_ = nullptr;
    const PortLibraryEntries* library_ = nullptr; // chosen when first needed
    std::optional<QString> setting_;              // of the first open
    bool open_ = false;
    bool owner_ = false; // this session opened the port and closes it, open or not
    bool reported_ = false;
    int openResult_ = 0;
};

inline const PortSession::Rule PortSession::kOperation{};
inline const PortSession::Rule PortSession::kFreshOpen{.opening = Opening::Fresh};
inline const PortSession::Rule PortSession::kOnceOpened{.opening = Opening::OnceOpened};
