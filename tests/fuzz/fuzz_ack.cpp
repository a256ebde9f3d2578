// Acknowledgements: the setkey and save acknowledgements read by the
// integer-key layer, the device object and the numbered-key writer over
// either, and the pure decoder on the same bytes. An acknowledgement counts
// as accepted only when it echoes the key.
#include "CmdKey.h"
#include "NumberedKeys.h"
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

// The writer every settings dialog uses: a refusal names the key that ended
// the write and a status the printer does not accept.
void writeKeys(KeyLink& link, std::uint16_t key, KeyAckRule rule) {
    KeyWriter writer(link, rule);
    const ParamFormat byte{ParamCodec::Unsigned, 1};
    const ParamFormat text{ParamCodec::Text, 16};
    writer.send({1, key, byte, {7}});
    writer.send({1, static_cast<std::uint16_t>(key + 1), text, BArr(16, 'a')});
    const KeyWriteOutcome& outcome = writer.outcome();
    if (!outcome.written() && (outcome.index < 0 || outcome.index > 1 ||
                               outcome.key != static_cast<std::uint16_t>(key + outcome.index)))
        std::abort();
    if (outcome.kind == KeyWriteOutcome::Kind::Refused && KeyAckStatusOk(outcome.status))
        std::abort();
}

// flag: the reader's own choice (open and close around the read, or the rule).
using Reader = void (*)(std::uint16_t key, bool flag);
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
    [](std::uint16_t key, bool withFrame) {
        OpenDispatchPort();
        DispatchKeyLink link;
        writeKeys(link, key, withFrame ? KeyAckRule::withFrame() : KeyAckRule::afterFrame());
    },
    [](std::uint16_t key, bool further) {
        TDevNewPrt device;
        OpenDevice(device, gPrinterProtocol);
        DeviceKeyLink link(device);
        writeKeys(link, key, KeyAckRule::withFrame(further));
    },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const auto reader = data.PickValueInArray(kReaders);
    const auto key = data.ConsumeIntegral<std::uint16_t>();
    const bool flag = data.ConsumeBool();
    {
        const std::string raw = data.ConsumeBytesAsString(data.ConsumeIntegralInRange<std::size_t>(0, 4));
        checkDecoder(reinterpret_cast<const std::uint8_t*>(raw.data()), static_cast<int>(raw.size()), key);
    }
    PrinterAnswers answers(data, data.PickValueInArray({0, 1, 3}));
    reader(key, flag);
    return 0;
}
