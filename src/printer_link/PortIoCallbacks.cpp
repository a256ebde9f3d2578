/*
 * Adapts the port calls to the signatures the command library expects. The open, close, write and
 * read callbacks pass their result through keepResult, which records it and turns 0 into true;
 * open and close also report a state.
 */
#include "PortIoCallbacks.h"

#include "Conversions.h"
#include "Global.h"
#include "PrinterCmd.h"
#include "PrinterLib.h"

namespace {

constexpr std::int32_t kStateDone = 1;
constexpr std::int32_t kStateFailed = 2;

cmds_abi::CBool keepResult(int result) {
    gLastSdkResult = result;
    return result == 0 ? 1 : 0;
}

cmds_abi::CBool reportState(int result, std::int32_t* state) {
    // The state pointer may be null; the result is recorded either way.
    if (state)
        *state = result == 0 ? kStateDone : kStateFailed;
    return keepResult(result);
}

} // namespace

cmds_abi::CBool IoIsPortOpenCallback() {
    return 1;
}

cmds_abi::CBool IoOpenPortCallback(std::int32_t* state) {
    return reportState(PrtPortOpen(gPortName), state);
}

cmds_abi::CBool IoClosePortCallback(std::int32_t* state) {
    return reportState(PrtPortClose(), state);
}

// A negative length, or a length without bytes behind it, is refused before
// it reaches the port.
cmds_abi::CBool IoWriteDataCallback(const std::uint8_t* data, std::int32_t length) {
    // A refusal here leaves gLastSdkResult as it was.
    if (length < 0 || (!data && length > 0))
        return 0;
    return keepResult(PrtWriteData(data, length));
}

cmds_abi::CBool IoReadDataCallback(std::uint8_t* buffer, std::int32_t size, std::int32_t* count) {
    std::int32_t received = 0;
    cmds_abi::CBool ok = 0;
    // A null buffer passes only with size 0. A refused read reports a count of 0 and leaves
    // gLastSdkResult alone.
    if (size >= 0 && (buffer || size == 0))
        ok = keepResult(PrtReadData(buffer, size, received));
    if (count)
        *count = received;
    return ok;
}

void LangReadIniCallback(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

QString BuildGetKeyHex(std::uint8_t zone, std::uint16_t key) {
    const BArr frame = BuildGetKeyFrame(zone, key, 1);
    return BytesRangeToHex(frame, 0, static_cast<int>(frame.size()));
}
