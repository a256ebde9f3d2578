/*
 * Sends requests and reads answers over the port dispatch. Both SendRequest overloads end in
 * Write, and SendFrame adds the record in gLastSdkResult.
 */
#include "PortIo.h"

#include "Global.h"
#include "PortResult.h"
#include "PrinterLib.h"

namespace {

int Write(const std::uint8_t* bytes, std::size_t size) {
    // Must come before the write: leftover bytes of an earlier answer would otherwise be read as
    // the start of the next one.
    DiscardArrived(DispatchTimedRead());
    return PrtWriteData(bytes, static_cast<std::int32_t>(size));
}

} // namespace

int SendRequest(const std::string& bytes) {
    return Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

int SendRequest(const BArr& bytes) {
    return Write(bytes.data(), bytes.size());
}

int RefuseFrame() {
    gLastSdkResult = platform::kPortBadArgument;
    return platform::kPortBadArgument;
}

int SendFrame(const std::string& frame) {
    if (frame.empty())
        return RefuseFrame();
    const int code = SendRequest(frame);
    // The library's own code is kept here, because the caller sees any failure just as -1.
    gLastSdkResult = code;
    return code == 0 ? 0 : -1;
}

PortRead DispatchAnswer(int capacity, int firstWaitMs, AnswerEnd end) {
    return ReadAnswer(DispatchTimedRead(), capacity, firstWaitMs, end);
}

TimedReadFn DispatchTimedRead() {
    return [](std::uint8_t* buffer, int size, int waitMs, int& count) {
        std::int32_t got = 0;
        const int code = PrtReadDataWithin(buffer, size, waitMs, got);
        count = got;
        return code;
    };
}
