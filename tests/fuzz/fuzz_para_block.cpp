// The parameter block: the readers of each printer family fed with answers
// in pieces, and the pure check on the same bytes. A block is handed to the
// caller only when it passed the check.
#include "ParaBlock.h"
#include "PrinterAnswers.h"

namespace {

void checkPureCheck(const BArr& block, int length, bool checkSum) {
    const ParaBlockCheck result = CheckParaBlock(block, length, checkSum);
    if (result == ParaBlockCheck::Ok && (block.empty() || block[0] != kParaBlockMarker))
        std::abort();
}

// The destination is filled only on success, and then holds a sound block.
void checkRead(const BArr& destination, const QString& result, int size, bool checkSum) {
    if (result != QLatin1String("OK")) {
        if (!destination.empty())
            std::abort();
        return;
    }
    if (static_cast<int>(destination.size()) < size ||
        CheckParaBlock(destination, size, checkSum) != ParaBlockCheck::Ok)
        std::abort();
}

using Reader = void (*)(bool checkSum);
const Reader kReaders[] = {
    [](bool) {
        BArr block;
        QString result;
        EscReadParaBlock(block, result);
        checkRead(block, result, kParaBlockSize, true);
    },
    [](bool checkSum) {
        BArr block;
        QString result;
        EscReadParaBlockEx(block, QString(), checkSum, result);
        checkRead(block, result, kParaBlockSize, checkSum);
    },
    [](bool) {
        BArr block;
        QString result;
        int length = 0;
        EscReadParaBlockVar(block, length, result);
        checkRead(block, result, length, true);
    },
    [](bool) {
        BArr block;
        QString result;
        CpclReadParaBlock(block, result);
        checkRead(block, result, kParaBlockSize, true);
    },
    [](bool) {
        BArr block;
        QString result;
        TsplReadParaBlock(block, result);
        checkRead(block, result, kParaBlockSize, true);
    },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const auto reader = data.PickValueInArray(kReaders);
    const bool checkSum = data.ConsumeBool();
    const int blockSize = data.PickValueInArray({kParaBlockSize, kParaBlockLargeSize});
    const int length = data.ConsumeIntegralInRange<int>(-1, 600);
    const BArr whole(bytes, bytes + size);
    checkPureCheck(whole, length, checkSum);
    PrinterAnswers answers(data, 0);
    gParamBlockSize = blockSize;
    reader(checkSum);
    return 0;
}
