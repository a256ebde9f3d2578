#include "PortSession.h"

#include "Global.h"
#include "PortFailureText.h"
#include "PortLibraryUnit.h"
#include "PortResult.h"

const PortLibraryEntries& PortSession::entries() const {
    switch (rule_.route) {
    case Route::Esc:
        return EscEntries();
    case Route::Cpcl:
        return CpclEntries();
    case Route::Tspl:
        return TsplEntries();
    case Route::Dispatch:
        break;
    }
    return DispatchEntries();
}

bool PortSession::open() {
    if (open_)
        return true;
    const PortLibraryEntries& library = entries();
    openResult_ = library.open(gPortName);
    gLastSdkResult = openResult_;
    const bool opened = openResult_ == platform::kPortOk ||
                        (rule_.alreadyOpenIsOpen && openResult_ == platform::kPortAlreadyOpen);
    if (opened) {
        opened_ = &library;
        open_ = true;
        return true;
    }
    // A refused "already open" leaves the port open: it is ours to close.
    if (openResult_ == platform::kPortAlreadyOpen)
        library.close();
    if (!reported_ && rule_.report != Report::None) {
        reported_ = true;
        ShowPortFailure(PortStep::Open, openResult_);
    }
    return false;
}

int PortSession::write(const std::uint8_t* bytes, std::int32_t length) {
    if (!open_)
        return platform::kPortNotOpen;
    gLastSdkResult = opened_->write(bytes, length);
    return gLastSdkResult;
}

int PortSession::read(std::uint8_t* buffer, std::int32_t size, std::int32_t& count) {
    count = 0;
    if (!open_)
        return platform::kPortNotOpen;
    gLastSdkResult = opened_->read(buffer, size, count);
    return gLastSdkResult;
}

int PortSession::readEOF(std::uint8_t* buffer, std::int32_t capacity, std::uint8_t endByte,
                         std::int32_t& count) {
    count = 0;
    if (!open_)
        return platform::kPortNotOpen;
    gLastSdkResult = opened_->readEOF(buffer, 0, capacity, 0, endByte, count);
    return gLastSdkResult;
}

int PortSession::readWithin(std::uint8_t* buffer, std::int32_t capacity, int waitMs, std::int32_t& count) {
    count = 0;
    if (!open_)
        return platform::kPortNotOpen;
    gLastSdkResult = opened_->unit().readWithin(buffer, capacity, waitMs, count);
    return gLastSdkResult;
}

TimedReadFn PortSession::timedRead() {
    return [this](std::uint8_t* buffer, int size, int waitMs, int& count) {
        std::int32_t got = 0;
        const int code = readWithin(buffer, size, waitMs, got);
        count = got;
        return code;
    };
}

void PortSession::close() {
    if (!open_)
        return;
    open_ = false;
    opened_->close();
    opened_ = nullptr;
}
