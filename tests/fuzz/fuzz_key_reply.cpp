// Key replies: the getkey readers of the integer-key layer, the text-command
// layer and the device object, fed with answers in pieces.
#include "CmdKey.h"
#include "CmdText.h"
#include "PrinterAnswers.h"
#include "PrinterCmd.h"

namespace {

struct Request {
    std::uint8_t zone;
    std::uint16_t key;
    int n; // the value's length in bytes asked for
    int waitMs;
};

// A number is never wider than the bytes that came.
void checkCount(int count, int width) {
    if (count > width)
        std::abort();
}

using Reader = void (*)(const Request& r);
const Reader kReaders[] = {
    [](const Request& r) {
        OpenDispatchPort();
        std::uint8_t value = 0;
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
        if (status == 1 && static_cast<int>(buffer.size()) != r.n)
            std::abort();
        QString text;
        device.GetKeyString(r.zone, r.key, r.n, status, r.waitMs, text);
        device.GetKeyStringUtf8(r.zone, r.key, r.n, status, text);
    },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const auto reader = data.PickValueInArray(kReaders);
    Request request;
    request.zone = data.ConsumeIntegral<std::uint8_t>();
    request.key = data.ConsumeIntegral<std::uint16_t>();
    request.n = data.ConsumeIntegralInRange<int>(-1, 300);
    request.waitMs = data.ConsumeIntegralInRange<int>(0, 500);
    PrinterAnswers answers(data, data.PickValueInArray({0, 1, 3}));
    reader(request);
    return 0;
}
