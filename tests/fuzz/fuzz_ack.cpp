// Acknowledgements: the setkey and save acknowledgements read by the
// integer-key layer and the device object, and the pure decoder on the same
// bytes. An acknowledgement counts as accepted only when it echoes the key.
#include "CmdKey.h"
#include "PrinterAnswers.h"
#include "PrinterCmd.h"

namespace {

void checkDecoder(const std::uint8_t* bytes, int count, std::uint16_t key) {
    const KeyAckDecoded ack = DecodeKeyAck(bytes, count, key);
    const bool echoes = count == kKeyAckSize && bytes[0] == (key & 0xFF) && bytes[1] == (key >> 8);
    if (ack.echoMatches != echoes || (ack.accepted && !echoes) ||
        (ack.accepted && !KeyAckStatusOk(ack.status)))
        std::abort();
}

using Reader = void (*)(std::uint16_t key, bool openClose);
const Reader kReaders[] = {
    [](std::uint16_t key, bool openClose) {
        OpenDispatchPort();
        bool done = false;
        int status = 0;
        KeyReadSetAck(kKeyCallDo, done, openClose, key, 0, status);
    },
    [](std::uint16_t, bool openClose) {
        OpenDispatchPort();
        bool done = false;
        std::uint8_t value = 0;
        KeyReadAckByte(kKeyCallDo, done, openClose, value);
    },
    [](std::uint16_t key, bool) {
        TDevNewPrt device;
        OpenDevice(device, gPrinterProtocol);
        int status = 0;
        std::uint8_t value = 0;
        device.ReadKeyAck(key, 0, status);
        device.ReadAckByte(value);
    },
    [](std::uint16_t key, bool) {
        TDevNewPrt device;
        OpenDevice(device, gPrinterProtocol);
        device.SetKeyByteAck(1, key, 7);
        device.SetKeyWordAck(1, key, 0x1234);
        device.SetKeyStringAck(1, key, "name", false, 16);
        device.SetKeyBytesAck(1, key, {1, 2, 3});
    },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const auto reader = data.PickValueInArray(kReaders);
    const auto key = data.ConsumeIntegral<std::uint16_t>();
    const bool openClose = data.ConsumeBool();
    {
        const std::string raw = data.ConsumeBytesAsString(data.ConsumeIntegralInRange<std::size_t>(0, 4));
        checkDecoder(reinterpret_cast<const std::uint8_t*>(raw.data()), static_cast<int>(raw.size()), key);
    }
    PrinterAnswers answers(data, data.PickValueInArray({0, 1, 3}));
    reader(key, openClose);
    return 0;
}
