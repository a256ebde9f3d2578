#include "ParaBlock.h"

#include "AnswerRead.h"
#include "Checksums.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "Waits.h"

#include <algorithm>
#include <vector>

namespace {

// The port of a block transfer, on the family's library whatever language is
// selected: the ESC/POS and CPCL transfers take only a fresh open and keep the
// results of their open and writes; the TSPL ones take "already open" too and
// keep none. The transfers word a failed open themselves.
constexpr PortSession::Rule kEscBlock{.route = PortSession::Route::Esc,
                                      .opening = PortSession::Opening::Fresh,
                                      .report = PortSession::Report::None,
                                      .results = PortSession::Results::OpenAndWrites};
constexpr PortSession::Rule kCpclBlock{.route = PortSession::Route::Cpcl,
                                       .opening = PortSession::Opening::Fresh,
                                       .report = PortSession::Report::None,
                                       .results = PortSession::Results::OpenAndWrites};
constexpr PortSession::Rule kTsplBlock{.route = PortSession::Route::Tspl,
                                       .opening = PortSession::Opening::TakesAlreadyOpen,
                                       .report = PortSession::Report::None,
                                       .results = PortSession::Results::None};

struct Tries {
    int tries;
    int delayMs;
};

// How each fixed-size reader reads: the first read, the pause after it and
// the top-up reads for a block that came short.
struct FixedReadProfile {
    PortSession::Rule port;
    Tries first;
    int pauseAfterMs;
    std::vector<Tries> topUps;
};

const FixedReadProfile kEscRead{kEscBlock, {2, 100}, 150, {{2, 100}}};
const FixedReadProfile kCpclRead{kCpclBlock, {5, 100}, 50, {{5, 100}, {2, 100}}};
const FixedReadProfile kTsplRead{kTsplBlock, {2, 100}, 50, {{2, 100}}};

const BArr kReadRequest = {0x12, 0x62};
const BArr kWriteRequest = {0x12, 0x63};
const BArr kTsplReadRequest = {'Z', 'Z', 'Z', 'C', 'R', 0x0A};
const BArr kTsplWriteRequest = {'Z', 'Z', 'Z', 'C', 'W', ' '};

constexpr int kAfterReadRequestMs = 200;
constexpr int kAfterWriteRequestMs = 20;

bool TsplForm() {
    return gPrinterProtocol == 1;
}

// Reads with retries into block at offset, at most size bytes: the count.
int ReadInto(PortSession& port, BArr& block, int offset, int size, Tries tries) {
    std::int32_t count = 0;
    port.readRetry(block.data() + offset, size, count, tries.tries, tries.delayMs);
    return std::clamp(count, 0, size);
}

// What the read tells of a block: a printer that sent nothing did not answer;
// one that sent something without the block's marker did not answer as a
// block; a block whose sum fails arrived damaged.
QString CheckText(ParaBlockCheck check, int received) {
    if (received == 0)
        return gErr_ReadData;
    switch (check) {
    case ParaBlockCheck::Ok:
        return QStringLiteral("OK");
    case ParaBlockCheck::BadMarker:
        return gErr_Receive;
    case ParaBlockCheck::BadSum:
        return gErr_CheckSum;
    }
    return gErr_Receive;
}

void ReadFixed(const FixedReadProfile& profile, const BArr& request, bool checkSum, BArr& destination,
               QString& result) {
    result = QStringLiteral("OK");
    PortSession port(profile.port);
    if (!port.open()) {
        result = PortFailureText(PortStep::Open, port.openResult());
        return;
    }
    BArr block(kParaBlockSize, 0);
    if (const int written = port.write(request); written != 0) {
        result = PortFailureText(PortStep::Send, written);
        return;
    }
    SleepMs(kAfterReadRequestMs);
    int received = ReadInto(port, block, 0, kParaBlockSize, profile.first);
    SleepMs(profile.pauseAfterMs);
    for (const Tries& topUp : profile.topUps) {
        // A block that came short still ends in two zero bytes: ask for the rest.
        if (block[kParaBlockSize - 2] != 0 || block[kParaBlockSize - 1] != 0 || received >= kParaBlockSize)
            break;
        received += ReadInto(port, block, received, kParaBlockSize - received, topUp);
    }
    const ParaBlockCheck check = CheckParaBlock(block, kParaBlockSize, checkSum);
    result = CheckText(check, received);
    if (check == ParaBlockCheck::Ok)
        destination = block;
}

int WriteBlock(const PortSession::Rule& rule, const BArr& request, BArr block, int size) {
    if (size < 3 || size > static_cast<int>(block.size()) || block[0] != kParaBlockMarker)
        return 0;
    PortSession port(rule);
    if (!port.open()) {
        ShowPortFailure(PortStep::Open, port.openResult());
        return 0;
    }
    SealParaBlock(block, size);
    block.resize(static_cast<std::size_t>(size));
    if (port.write(request) != 0)
        return 0;
    SleepMs(kAfterWriteRequestMs);
    return port.write(block) == 0 ? -1 : 0;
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
    PortSession port(kEscBlock);
    if (!port.open()) {
        result = PortFailureText(PortStep::Open, port.openResult());
        return;
    }
    // Never more than the large block, whatever the size setting holds.
    const int wanted = gParamBlockSize == kParaBlockLargeSize ? kParaBlockLargeSize : kParaBlockSize;
    BArr block(static_cast<std::size_t>(wanted), 0);
    if (const int written = port.write(kReadRequest); written != 0) {
        result = PortFailureText(PortStep::Send, written);
        return;
    }
    // The time the printer needs to send the block is the read's own wait.
    const BArr arrived = ReadAnswer(port.timedRead(), wanted, kAfterReadRequestMs, {wanted}).bytes;
    std::copy(arrived.begin(), arrived.end(), block.begin());
    const int received = static_cast<int>(arrived.size());
    const int blockLength = received <= kParaBlockSize ? kParaBlockSize : kParaBlockLargeSize;
    const ParaBlockCheck check = CheckParaBlock(block, blockLength, true);
    result = CheckText(check, received);
    if (check == ParaBlockCheck::Ok) {
        destination.assign(block.begin(), block.begin() + blockLength);
        length = blockLength;
    }
}

int EscWriteParaBlock(BArr block) {
    return WriteBlock(kEscBlock, kWriteRequest, std::move(block), kParaBlockSize);
}

int EscWriteParaBlockN(BArr block, int size) {
    return WriteBlock(kEscBlock, kWriteRequest, std::move(block), size);
}

int CpclWriteParaBlock(BArr block) {
    return WriteBlock(kCpclBlock, kWriteRequest, std::move(block), kParaBlockSize);
}

int TsplWriteParaBlock(BArr block) {
    return WriteBlock(kTsplBlock, TsplForm() ? kTsplWriteRequest : kWriteRequest, std::move(block),
                      kParaBlockSize);
}
