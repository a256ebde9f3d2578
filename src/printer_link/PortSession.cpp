/*
 * A session made on a device object forwards to that object; the others call through one entry
 * table, and the results of their opens, traffic and closes pass through keep() on the way back.
 * open_ says whether traffic may flow, owner_ whether close() has something to close; they are
 * separate because a joined port is usable without being this session's. The traffic methods use
 * library_ directly, so no path may set open_ without a device before library() has run.
 */
#include "PortSession.h"

#include "DevNewPrt.h"
#include "Global.h"
#include "PortFailureText.h"
#include "PortLibraryUnit.h"
#include "PortResult.h"

PortSession::PortSession(Rule rule) : rule_(rule) {}

PortSession::PortSession() : PortSession(kOperation) {}

PortSession::PortSession(TDevNewPrt& device, Report report)
    : rule_{.report = report, .results = Results::None}, device_(&device) {}

const PortLibraryEntries& PortSession::library() {
    if (library_)
        return *library_;
    switch (rule_.route) {
    case Route::Esc:
        library_ = &EscEntries();
        break;
    case Route::Cpcl:
        library_ = &CpclEntries();
        break;
    case Route::Tspl:
        library_ = &TsplEntries();
        break;
    case Route::Dispatch:
        // The address stored is that of the table valid right now. With gPrinterProtocol at 3 the
        // session stays on the CPCL table, even if the global becomes 0 before the close.
        library_ = &DispatchEntries();
        break;
    }
    return *library_;
}

// Hands the code back unchanged, so a library call can be wrapped in the return statement. Under
// Traffic a failed write followed by a good close leaves the write's code in gLastSdkResult.
int PortSession::keep(int code, Call call) {
    bool kept = false;
    switch (rule_.results) {
    case Results::TrafficAndClose:
        kept = true;
        break;
    case Results::Traffic:
        kept = call != Call::Close;
        break;
    case Results::OpenAndWrites:
        kept = call == Call::Open || call == Call::Write;
        break;
    case Results::None:
        break;
    }
    if (kept)
        gLastSdkResult = code;
    return code;
}

int PortSession::openPort() {
    // The optional tells "not taken yet" from a port name that is empty, so an empty name is not
    // read again either.
    if (!setting_)
        setting_ = gPortName;
    return keep(library().open(*setting_), Call::Open);
}

bool PortSession::open() {
    if (open_)
        return true;
    if (device_) {
        // Sampled before OpenPort, because afterwards an open port no longer shows who opened it.
        // A port the object already held gives result 0 and no ownership, so close() leaves it
        // open.
        const bool held = device_->IsOpen() != 0;
        const bool report = rule_.report == Report::Box && !reported_;
        QString errorText;
        open_ = device_->OpenPort(report, errorText);
        openResult_ = held ? 0 : device_->LastOpenResult;
        owner_ = open_ && !held;
        reported_ = reported_ || (report && !open_);
        return open_;
    }
    if (rule_.opening == Opening::OnceOpened && gPortOpened != 0) {
        // Called only to fill library_, which the reads and writes dereference. owner_ stays
        // false, so this session's close leaves both port and mark alone.
        library();
        open_ = true;
        return true;
    }
    openResult_ = openPort();
    const bool takesAlreadyOpen = rule_.opening == Opening::TakesAlreadyOpen;
    open_ =
        openResult_ == platform::kPortOk || (takesAlreadyOpen && openResult_ == platform::kPortAlreadyOpen);
    if (!open_) {
        reportFailedOpen();
        return false;
    }
    // An "already open" accepted under TakesAlreadyOpen gets here too, so close() will close that
    // port as well.
    owner_ = true;
    if (rule_.opening == Opening::OnceOpened)
        gPortOpened = -1;
    return true;
}

// Expects openResult_ to be set already, since the box takes its reason from it. Nothing resets
// reported_, so repeated attempts of one session show one box.
void PortSession::reportFailedOpen() {
    if (rule_.report != Report::Box || reported_)
        return;
    reported_ = true;
    ShowPortFailure(PortStep::Open, openResult_);
}

bool PortSession::ensureOpen() {
    if (!open_)
        return open();
    if (device_) {
        if (device_->IsOpen() != 0)
            return true;
        // The object's flag may still be set on a port another window closed.
        device_->ClosePort();
        // Both flags must fall before open(), which returns at once while open_ is set.
        open_ = owner_ = false;
        return open();
    }
    openResult_ = openPort();
    // 5 counts as open here under every rule, even Fresh, because this session has the port open
    // already. It leaves owner_ as it was, so a session that joined stays a guest.
    open_ = openResult_ == platform::kPortOk || openResult_ == platform::kPortAlreadyOpen;
    if (!open_) {
        reportFailedOpen();
        return false;
    }
    // Opened anew (whoever held it closed it meanwhile): the port is this
    // session's to close, and the once-opened port is marked again.
    if (openResult_ == platform::kPortOk) {
        owner_ = true;
        if (rule_.opening == Opening::OnceOpened)
            gPortOpened = -1;
    }
    return true;
}

bool PortSession::reopen() {
    // For a guest close() only clears open_, and open() then applies the rule from the start: it
    // joins again while the mark stands, or opens the port itself.
    close();
    return open();
}

int PortSession::close() {
    open_ = false;
    // Ownership decides, not open_: after a failed ensureOpen() the session may be not open and
    // still owe the library a close. Clearing the flag before the call makes a second close, such
    // as the destructor's, return 0.
    if (!owner_)
        return 0;
    owner_ = false;
    if (device_) {
        device_->ClosePort();
        return 0;
    }
    // Someone else's close of the once-opened port has closed it already.
    if (rule_.opening == Opening::OnceOpened) {
        if (gPortOpened == 0)
            return 0;
        gPortOpened = 0;
    }
    return keep(library_->close(), Call::Close);
}

int PortSession::write(const std::uint8_t* bytes, std::int32_t length) {
    if (!open_)
        return platform::kPortNotOpen;
    if (device_)
        return device_->Prt ? device_->Prt->WriteData(bytes, length) : platform::kPortNoPrinter;
    return keep(library_->write(bytes, length), Call::Write);
}

int PortSession::read(std::uint8_t* buffer, std::int32_t size, std::int32_t& count) {
    // Zeroed before any early return, so a refused read never leaves an old count with the caller.
    count = 0;
    if (!open_)
        return platform::kPortNotOpen;
    if (device_)
        return device_->Prt ? device_->Prt->ReadData(buffer, size, count) : platform::kPortNoPrinter;
    return keep(library_->read(buffer, size, count), Call::Read);
}

int PortSession::readEOF(std::uint8_t* buffer, std::int32_t capacity, std::uint8_t endByte,
                         std::int32_t& count) {
    count = 0;
    if (!open_)
        return platform::kPortNotOpen;
    if (device_)
        return device_->Prt ? device_->Prt->ReadDataEOF(buffer, 0, capacity, 0, endByte, count)
                            : platform::kPortNoPrinter;
    return keep(library_->readEOF(buffer, 0, capacity, 0, endByte, count), Call::Read);
}

int PortSession::readWithin(std::uint8_t* buffer, std::int32_t capacity, int waitMs, std::int32_t& count) {
    count = 0;
    if (!open_)
        return platform::kPortNotOpen;
    if (device_)
        return device_->Prt ? device_->Prt->ReadDataWithin(buffer, capacity, waitMs, count)
                            : platform::kPortNoPrinter;
    return keep(library_->unit().readWithin(buffer, capacity, waitMs, count), Call::Read);
}

int PortSession::readRetry(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries,
                           int waitMs) {
    // Each try runs through readWithin, so it is checked and kept like a single read.
    return ReadWithRetries([this](std::uint8_t* buffer, std::int32_t want, int wait,
                                  std::int32_t& got) { return readWithin(buffer, want, wait, got); },
                           destination, size, count, tries, waitMs);
}

TimedReadFn PortSession::timedRead() {
    return [this](std::uint8_t* buffer, int size, int waitMs, int& count) {
        // readWithin needs a reference to std::int32_t, which an int need not be on every
        // platform, so the count passes through a local.
        std::int32_t got = 0;
        const int code = readWithin(buffer, size, waitMs, got);
        count = got;
        return code;
    };
}

void PortSession::drain() {
    if (open_)
        DrainPendingInput(timedRead());
}

int PortSession::makePrinter(const QString& model) {
    if (device_)
        return platform::kPortNoPrinter;
    return keep(library().creator(model), Call::Open);
}

void PortSession::releasePrinter() {
    // The port is closed before the printer object goes. library() is used below because a session
    // that never opened has no library_ yet.
    close();
    if (!device_)
        library().destroy();
}
