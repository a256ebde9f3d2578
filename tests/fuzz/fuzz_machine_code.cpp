// The machine-code answer: the device object's query and the pure decoder.
// A code counts only when all 8 bytes came, and its text stops at 00 or FF.
#include "PrinterAnswers.h"
#include "PrinterCmd.h"

namespace {

void checkDecoder(const BArr& bytes) {
    QString text;
    const bool ok = DecodeMachineCode(bytes.data(), static_cast<int>(bytes.size()), text);
    if (ok != (bytes.size() == kMachineCodeAnswerSize) || text.size() > kMachineCodeAnswerSize ||
        (!ok && !text.isEmpty()))
        std::abort();
    for (QChar c : text)
        if (c.unicode() == 0x00 || c.unicode() == 0xFF)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    checkDecoder(BArr(bytes, bytes + std::min<std::size_t>(size, 16)));
    FuzzedDataProvider data(bytes, size);
    PrinterAnswers answers(data, data.PickValueInArray({0, 1, 3}));
    TDevNewPrt device;
    OpenDevice(device, gPrinterProtocol);
    bool ok = false;
    QString text;
    device.GetMachineCode(ok, 0, text);
    if (text.size() > kMachineCodeAnswerSize || (!ok && !text.isEmpty()))
        std::abort();
    device.ClosePort();
    return 0;
}
