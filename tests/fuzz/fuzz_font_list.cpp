// The printer's font listing and capacity answers: the parsers on raw text,
// and the listing read through the text-command layer from answers in pieces.
// Every row has a name without blanks around it; a capacity is a byte count.
#include "CmdText.h"
#include "FontList.h"
#include "PrinterAnswers.h"

#include <cstdlib>

namespace {

void checkList(const QString& answer) {
    for (const FontEntry& entry : ParseFontList(answer))
        if (entry.name.isEmpty() || entry.name != entry.name.trimmed() || entry.name.contains(u','))
            std::abort();
}

void checkCapacity(const QString& answer) {
    const auto value = ParseCapacity(answer);
    if (value && (*value < 0 || answer.trimmed().isEmpty()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray raw(reinterpret_cast<const char*>(bytes),
                         static_cast<qsizetype>(std::min<std::size_t>(size, 4096)));
    for (const QString& text : {QString::fromLatin1(raw), QString::fromUtf8(raw)}) {
        checkList(text);
        checkCapacity(text);
    }
    FuzzedDataProvider data(bytes, size);
    PrinterAnswers answers(data, data.PickValueInArray({0, 1, 3}));
    OpenDispatchPort();
    QString text;
    CmdGetVal("\"fonts\"", text);
    checkList(text);
    CmdGetVal("\"remain_capacity\"", text);
    checkCapacity(text);
    return 0;
}
