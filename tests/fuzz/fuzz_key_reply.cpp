// Key replies: the getkey readers of the integer-key layer, the text-command
// layer, the device object and the numbered-key reader over either, fed with
// answers in pieces.
#include "CmdKey.h"
#include "CmdText.h"
#include "NumberedKeys.h"
#include "PrinterAnswers.h"
#include "PrinterCmd.h"

#include <algorithm>

namespace {

// One set of fuzzed arguments, shared by all readers; each uses the members its calls need.
struct Request {
    std::uint8_t zone;
    std::uint16_t key;
    int n; // the value's length in bytes asked for
    int waitMs;
};

// A number is never wider than the bytes that came.
void checkCount(int count, int width) {
    // Only the upper bound is checked, so zero, a short count or a negative result passes.
    if (count > width)
        std::abort();
}

// The reader every settings dialog uses: a value that came fills its field,
// a number too short for its field is unusable, never a value.
void readKeys(KeyLink& link, const Request& r) {
    // The raw length may be -1 or 0, which is no usable field width; both become 1 here, and large
    // ones are cut to the maximum.
    const int n = std::clamp(r.n, 1, kMaxKeyValueLength);
    const ParamFormat formats[] = {{ParamCodec::Unsigned, 1},
                                   {ParamCodec::Unsigned, 2},
                                   {ParamCodec::Signed, 4},
                                   {ParamCodec::Text, n},
                                   {ParamCodec::Hex, n}};
    for (const ParamFormat& format : formats) {
        const KeyRead read = link.getKey(r.zone, r.key, format, r.waitMs);
        const auto got = static_cast<int>(read.bytes.size());
        const bool number = format.codec == ParamCodec::Unsigned || format.codec == ParamCodec::Signed;
        // A number must have exactly its width, while text and hex may be longer: a good two-byte
        // number with one byte fails, and so does a good ten-byte text with nine.
        if (read.ok() && (number ? got != format.width : got < format.width))
            std::abort();
        // The reverse rule: a number with enough bytes must not be called unusable. Text and hex
        // are not held to this.
        if (read.outcome == KeyReadOutcome::Unusable && number && got >= format.width)
            std::abort();
    }
}

using Reader = void (*)(const Request& r);
// Each entry opens the port its own way, through the dispatch or through a device object, so it
// can run alone on a fresh set of answers.
const Reader kReaders[] = {
    [](const Request& r) {
        OpenDispatchPort();
        std::uint8_t value = 0;
        // The calls draw on one queue of pieces, so a later call reads what the earlier ones left.
        checkCount(KeyGetByte(r.zone, r.key, value), 1);
        checkCount(CmdGetKeyByte(r.zone, r.key, value), 1);
        checkCount(CmdGetKeyByteQuiet(r.zone, r.key, value), 1);
    },
    [](const Request& r) {
        OpenDispatchPort();
        std::uint16_t word = 0;
        std::uint32_t dword = 0;
        checkCount(KeyGetWord(r.zone, r.key, word), 2);
        checkCount(KeyGetDWord(r.zone, r.key, dword, 0), 4);
    },
    [](const Request& r) {
        OpenDispatchPort();
        QString text;
        // The length goes in unclamped, so -1, 0 and lengths up to 300 reach the reader.
        KeyGetStr(r.zone, r.key, r.n, text);
    },
    [](const Request& r) {
        OpenDispatchPort();
        bool got = false;
        QString text;
        KeyGetStrByKind(kKeyCallText, got, 0, r.zone, r.key, r.n, text);
    },
    [](const Request& r) {
        OpenDispatchPort();
        KeyGetStrExResult result;
        KeyGetStrEx(r.zone, r.key, r.n, true, true, r.waitMs, r.n, result);
        // Whatever padding the answer carried, the text must hold no zero character.
        if (result.text.contains(QChar(0)))
            std::abort();
    },
    [](const Request& r) {
        OpenDispatchPort();
        QString text;
        CmdGetKeyText(r.zone, r.key, r.n, text);
    },
    [](const Request& r) {
        TDevNewPrt device;
        // The language comes from the global that the answers object set, so that object must
        // exist before any reader runs.
        OpenDevice(device, gPrinterProtocol);
        std::uint8_t byte = 0;
        std::uint16_t word = 0;
        std::uint32_t dword = 0;
        checkCount(device.GetKeyByte(r.zone, r.key, byte, r.waitMs), 1);
        checkCount(device.GetKeyWord(r.zone, r.key, word), 2);
        checkCount(device.GetKeyWordNoErr(r.zone, r.key, word), 2);
        checkCount(device.GetKeyDWord(r.zone, r.key, dword, 0), 4);
    },
    [](const Request& r) {
        TDevNewPrt device;
        OpenDevice(device, gPrinterProtocol);
        BArr buffer;
        int status = 0;
        device.GetKeyBytes(r.zone, r.key, buffer, r.n, status, r.waitMs);
        // Status 1 promises exactly the length asked for; with -1 it can never be right, as a
        // buffer size is not negative.
        if (status == 1 && static_cast<int>(buffer.size()) != r.n)
            std::abort();
        QString text;
        device.GetKeyString(r.zone, r.key, r.n, status, r.waitMs, text);
        device.GetKeyStringUtf8(r.zone, r.key, r.n, status, text);
    },
    [](const Request& r) {
        OpenDispatchPort();
        DispatchKeyLink link;
        readKeys(link, r);
    },
    [](const Request& r) {
        TDevNewPrt device;
        OpenDevice(device, gPrinterProtocol);
        // The link is declared after the device it works on, so it is destroyed first.
        DeviceKeyLink link(device);
        readKeys(link, r);
    },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    // The reader and its arguments are taken before the answers are built, because that
    // constructor consumes all remaining bytes.
    const auto reader = data.PickValueInArray(kReaders);
    Request request;
    request.zone = data.ConsumeIntegral<std::uint8_t>();
    request.key = data.ConsumeIntegral<std::uint16_t>();
    request.n = data.ConsumeIntegralInRange<int>(-1, 300);
    request.waitMs = data.ConsumeIntegralInRange<int>(0, 500);
    PrinterAnswers answers(data, data.PickValueInArray({0, 1, 3}));
    // The answers object stays alive through this call; its destructor then detaches the emulated
    // library, so the next input starts with a new one.
    reader(request);
    return 0;
}
