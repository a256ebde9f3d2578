#include "ParaBlock.h"

#include "AnswerRead.h"
#include "Checksums.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PortFailureText.h"
#include "PrinterLibCpcl.h"
#include "PrinterLibEsc.h"
#include "PrinterLibTspl.h"
#include "Waits.h"

#include <algorithm>
#include <vector>

namespace {

// One port library as the block transfer uses it.
struct BlockLibrary {
    PortLibraryUnit& (*unit)();
    int (*open)(const QString& port);
    int (*close)();
    int (*write)(const std::uint8_t* bytes, std::int32_t length);
    int (*readRetry)(std::uint8_t* destination, std::int32_t size, std::int32_t& count, int tries,
                     int delayMs);
    bool acceptsOpen5;
    bool recordsResults; // stores open and write codes in gLastSdkResult
};

const BlockLibrary kEsc{EscUnit, EscPortOpen, EscPortClose, EscWriteData, EscReadDataRetry, false, true};
const BlockLibrary kCpcl{CpclUnit,          CpclPortOpen, CpclPortClose, CpclWriteData,
                         CpclReadDataRetry, false,        true};
const BlockLibrary kTspl{TsplUnit,          TsplPortOpen, TsplPortClose, TsplWriteData,
                         TsplReadDataRetry, true,         false};

struct Tries {
    int tries;
    int delayMs;
};

// How each fixed-size reader reads: the first read, the pause after it and
// the top-up reads for a block that came short.
struct FixedReadProfile {
    const BlockLibrary* library;
    Tries first;
    int pauseAfterMs;
    std::vector<Tries> topUps;
};

const FixedReadProfile kEscRead{&kEsc, {2, 100}, 150, {{2, 100}}};
const FixedReadProfile kCpclRead{&kCpcl, {5, 100}, 50, {{5, 100}, {2, 100}}};
const FixedReadProfile kTsplRead{&kTspl, {2, 100}, 50, {{2, 100}}};

const BArr kReadRequest = {0x12, 0x62};
const BArr kWriteRequest = {0x12, 0x63};
const BArr kTsplReadRequest = {'Z', 'Z', 'Z', 'C', 'R', 0x0A};
const BArr kTsplWriteRequest = {'Z', 'Z', 'Z', 'C', 'W', ' '};

constexpr int kAfterReadRequestMs = 200;
constexpr int kAfterWriteRequestMs = 20;

bool TsplForm() {
    return gPrinterProtocol == 1;
}

// The port of one transfer: opened on construction, closed when it ends.
class BlockPort {
public:
    explicit BlockPort(const BlockLibrary& library) : library_(library) {
        code_ = library_.open(gPortName);
        if (library_.recordsResults)
            gLastSdkResult = code_;
        open_ = code_ == 0 || (code_ == 5 && library_.acceptsOpen5);
    }
    ~BlockPort() {
        if (open_)
            library_.close();
    }
    BlockPort(const BlockPort&) = delete;
    BlockPort& operator=(const BlockPort&) = delete;

    bool isOpen() const { return open_; }
    int openCode() const { return code_; }

    bool write(const BArr& bytes) {
        writeCode_ = library_.write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
        if (library_.recordsResults)
            gLastSdkResult = writeCode_;
        return writeCode_ == 0;
    }
    int writeCode() const { return writeCode_; }

    // Reads with retries into block at offset, at most size bytes: the count.
    int readRetry(BArr& block, int offset, int size, Tries tries) {
        std::int32_t count = 0;
        library_.readRetry(block.data() + offset, size, count, tries.tries, tries.delayMs);
        return std::clamp(count, 0, size);
    }

    // A block of size bytes: waits up to waitMs for it to begin, then takes
    // the pieces that follow until it is whole.
    BArr readBlock(int size, int waitMs) {
        const TimedReadFn read = [this](std::uint8_t* buffer, int want, int waitMs, int& count) {
            std::int32_t got = 0;
            const int code = library_.unit().readWithin(buffer, want, waitMs, got);
            count = got;
            return code;
        };
        return ReadAnswer(read, size, waitMs, {size}).bytes;
    }

private:
    const BlockLibrary& library_;
    int code_ = 0;
    int writeCode_ = 0;
    bool open_ = false;
};

QString CheckText(ParaBlockCheck check) {
    switch (check) {
    case ParaBlockCheck::Ok:
        return QStringLiteral("OK");
    case ParaBlockCheck::BadMarker:
        return gErr_ReadData;
    case ParaBlockCheck::BadSum:
        return gErr_CheckSum;
    }
    return gErr_ReadData;
}

void ReadFixed(const FixedReadProfile& profile, const BArr& request, bool checkSum, BArr& destination,
               QString& result) {
    result = QStringLiteral("OK");
    BlockPort port(*profile.library);
    if (!port.isOpen()) {
        result = PortFailureText(PortStep::Open, port.openCode());
        return;
    }
    BArr block(kParaBlockSize, 0);
    if (!port.write(request)) {
        result = PortFailureText(PortStep::Send, port.writeCode());
        return;
    }
    SleepMs(kAfterReadRequestMs);
    int received = port.readRetry(block, 0, kParaBlockSize, profile.first);
    SleepMs(profile.pauseAfterMs);
    for (const Tries& topUp : profile.topUps) {
        // A block that came short still ends in two zero bytes: ask for the rest.
        if (block[kParaBlockSize - 2] != 0 || block[kParaBlockSize - 1] != 0 || received >= kParaBlockSize)
            break;
        received += port.readRetry(block, received, kParaBlockSize - received, topUp);
    }
    const ParaBlockCheck check = CheckParaBlock(block, kParaBlockSize, checkSum);
    result = CheckText(check);
    if (check == ParaBlockCheck::Ok)
        destination = block;
}

int WriteBlock(const BlockLibrary& library, const BArr& request, BArr block, int size) {
    if (size < 3 || size > static_cast<int>(block.size()) || block[0] != kParaBlockMarker)
        return 0;
    BlockPort port(library);
    if (!port.isOpen()) {
        ShowPortFailure(PortStep::Open, port.openCode());
        return 0;
    }
    SealParaBlock(block, size);
    block.resize(static_cast<std::size_t>(size));
    if (!port.write(request))
        return 0;
    SleepMs(kAfterWriteRequestMs);
    return port.write(block) ? -1 : 0;
}

} // namespace

void EscReadParaBlock(BArr& destination, QString& result) {
    ReadFixed(kEscRead, kReadRequest, true, destination, result);
}

void EscReadParaBlockEx(BArr& destination, const QString&, bool checkSum, QString& result) {
    ReadFixed(kEscRead, kReadRequest, checkSum, destination, result);
}

void CpclReadParaBlock(BArr& destination, QString& result) {
    ReadFixed(kCpclRead, kReadRequest, true, destination, result);
}

void TsplReadParaBlock(BArr& destination, QString& result) {
    ReadFixed(kTsplRead, TsplForm() ? kTsplReadRequest : kReadRequest, true, destination, result);
}

void EscReadParaBlockVar(BArr& destination, int& length, QString& result) {
    result = QStringLiteral("OK");
    BlockPort port(kEsc);
    if (!port.isOpen()) {
        result = PortFailureText(PortStep::Open, port.openCode());
        return;
    }
    // Never more than the large block, whatever the size setting holds.
    const int wanted = gParamBlockSize == kParaBlockLargeSize ? kParaBlockLargeSize : kParaBlockSize;
    BArr block(static_cast<std::size_t>(wanted), 0);
    if (!port.write(kReadRequest)) {
        result = PortFailureText(PortStep::Send, port.writeCode());
        return;
    }
    // The time the printer needs to send the block is the read's own wait.
    const BArr arrived = port.readBlock(wanted, kAfterReadRequestMs);
    std::copy(arrived.begin(), arrived.end(), block.begin());
    const int received = static_cast<int>(arrived.size());
    const int blockLength = received <= kParaBlockSize ? kParaBlockSize : kParaBlockLargeSize;
    const ParaBlockCheck check = CheckParaBlock(block, blockLength, true);
    result = CheckText(check);
    if (check == ParaBlockCheck::Ok) {
        destination.assign(block.begin(), block.begin() + blockLength);
        length = blockLength;
    }
}

int EscWriteParaBlock(BArr block) {
    return WriteBlock(kEsc, kWriteRequest, std::move(block), kParaBlockSize);
}

int EscWriteParaBlockN(BArr block, int size) {
    return WriteBlock(kEsc, kWriteRequest, std::move(block), size);
}

int CpclWriteParaBlock(BArr block) {
    return WriteBlock(kCpcl, kWriteRequest, std::move(block), kParaBlockSize);
}

int TsplWriteParaBlock(BArr block) {
    return WriteBlock(kTspl, TsplForm() ? kTsplWriteRequest : kWriteRequest, std::move(block),
                      kParaBlockSize);
}
