// Text replies of the printer: the getval readers of the text-command layer,
// the dispatch's getval helper and the device object, fed with answers in
// pieces, and the pure reply decoders on the same bytes.
#include "CmdText.h"
#include "PrinterAnswers.h"
#include "PrinterCmd.h"

#include <cstdlib>

namespace {

// The double quotes are part of the name handed to the readers.
const std::string kName = "\"printer_message\"";

void checkDecoders(const BArr& bytes) {
    const int count = static_cast<int>(bytes.size());
    // With the bytes 41 00 42 this text is "AB" and toZero is "A", so toZero has to be a prefix of
    // it. Without zero bytes both hold the same text.
    const QString all = ReplyText(bytes);
    const QString toZero = ReplyTextToZero(bytes.data(), count);
    // The result is not checked: UTF-8 decoding can merge several bytes into one character, so the
    // size and prefix rules below do not carry over. The call only has to get through any bytes.
    ReplyTextUtf8ToZero(bytes.data(), count);
    // Zero bytes are dropped or end the text; nothing else is lost or added.
    if (all.contains(QChar(0)) || toZero.contains(QChar(0)) || all.size() > count || !all.startsWith(toZero))
        std::abort();
}

using Reader = void (*)(int waitMs);
// Lambdas without captures convert to plain function pointers, which lets one array hold them all.
// The input picks an entry by its index, so inserting or reordering entries changes which reader a
// saved input runs. Apart from the last, which opens its own device, each entry opens the dispatch
// port before its command.
const Reader kReaders[] = {
    [](int) {
        OpenDispatchPort();
        QString text;
        CmdGetVal(kName, text);
    },
    [](int waitMs) {
        OpenDispatchPort();
        QString text;
        CmdGetValEOF(kName, waitMs, text);
    },
    [](int waitMs) {
        OpenDispatchPort();
        QString text;
        CmdGetValText(kName, waitMs, text);
    },
    [](int waitMs) {
        OpenDispatchPort();
        QString text;
        CmdGetValTextRetry(kName, waitMs, text);
    },
    [](int waitMs) {
        OpenDispatchPort();
        std::uint8_t buffer[512];
        CmdGetValRaw(kName, buffer, sizeof buffer, waitMs);
    },
    [](int) {
        OpenDispatchPort();
        std::uint8_t buffer[256];
        // Both calls write to the same buffer, one after the other, on the same open port.
        CmdGetValBytes(kName, buffer, sizeof buffer);
        CmdGetValBytes2(kName, buffer, sizeof buffer);
    },
    [](int) {
        OpenDispatchPort();
        int count = 0;
        QString text;
        CmdGetValTrace(kName, count, text);
    },
    [](int) {
        OpenDispatchPort();
        QString reply;
        // The two acknowledgement readers run in turn with the same reply string, so the second
        // starts with whatever the first left in it.
        CmdSetValLowerAck(kName, 0, "1", &reply);
        CmdSetValAck(kName, 0, "1", 0, &reply);
    },
    [](int) {
        OpenDispatchPort();
        std::uint8_t buffer[64];
        CmdSetValRead(kName, "1", buffer, sizeof buffer);
    },
    [](int waitMs) {
        OpenDispatchPort();
        QString text;
        CmdSendLineReadText("! U1 getvar \"device.languages\"", waitMs, text);
    },
    [](int) {
        OpenDispatchPort();
        QString text;
        CmdSendLineReadAnsi("~!T", 0, text);
    },
    [](int) {
        OpenDispatchPort();
        QString text;
        CmdSendLineReadShort("~!T", text);
    },
    [](int) {
        OpenDispatchPort();
        int count = 0;
        QString text;
        PrtGetVal(kName, count, text);
    },
    [](int) {
        TDevNewPrt device;
        OpenDevice(device, gPrinterProtocol);
        QString text;
        device.GetVal(kName, text);
        device.DrainInput();
    },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The pure decoders see the whole input, including the bytes that the provider below uses up
    // for its choices.
    checkDecoders(BArr(bytes, bytes + size));
    FuzzedDataProvider data(bytes, size);
    // The order of the draws from the provider decides what each input means. Moving one changes
    // the reader, wait time and answers a saved input stands for.
    const auto reader = data.PickValueInArray(kReaders);
    const int waitMs = data.ConsumeIntegralInRange<int>(0, 500);
    // Built before the reader runs and kept until it returns, because the reader opens its port
    // and asks for answers inside the call.
    PrinterAnswers answers(data, data.PickValueInArray({0, 1, 3}));
    reader(waitMs);
    return 0;
}
