#include "PortIo.h"

#include "Global.h"
#include "PrinterLib.h"

#include <algorithm>

namespace {

PortRead Finish(int code, BArr buffer, int count) {
    buffer.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(buffer.size()))));
    return {code, std::move(buffer)};
}

} // namespace

int DispatchWrite(const std::string& bytes) {
    return PrtWriteData(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                        static_cast<std::int32_t>(bytes.size()));
}

int DispatchWrite(const BArr& bytes) {
    return PrtWriteData(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

int SendFrame(const std::string& frame) {
    const int code = DispatchWrite(frame);
    gLastSdkResult = code;
    return code == 0 ? 0 : -1;
}

PortRead DispatchRead(int size) {
    BArr buffer(static_cast<std::size_t>(std::max(size, 0)));
    std::int32_t count = 0;
    const int code = PrtReadData(buffer.data(), static_cast<std::int32_t>(buffer.size()), count);
    return Finish(code, std::move(buffer), count);
}

PortRead DispatchReadEOF(int capacity, std::uint8_t endByte) {
    BArr buffer(static_cast<std::size_t>(std::max(capacity, 0)));
    std::int32_t count = 0;
    const int code =
        PrtReadDataEOF(buffer.data(), 0, static_cast<std::int32_t>(buffer.size()), 0, endByte, count);
    return Finish(code, std::move(buffer), count);
}

PortReadFn DispatchReadFn() {
    return [](std::uint8_t* buffer, int size, int& count) {
        std::int32_t got = 0;
        const int code = PrtReadData(buffer, size, got);
        count = got;
        return code;
    };
}
