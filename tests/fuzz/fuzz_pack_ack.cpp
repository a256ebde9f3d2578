// The answers to the download packets: the decoders of the CRC and sum
// packets' answers on raw bytes, and both transfers fed with answers in
// pieces. A decoder accepts only a well-formed answer; a transfer ends within
// its bounds and succeeds only when every packet went out and was accepted.
#include "CrcPack.h"
#include "PrinterAnswers.h"
#include "SumPack.h"

#include <cstdlib>

namespace {

void checkDecoders(const BArr& raw, const BArr& packet) {
    if (DecodeCrcPackAck(raw) == CrcPackAnswer::Accepted &&
        (raw.size() < kCrcPackAckSize || raw[0] != 0x1B || raw[1] != 0x1C || raw[2] != 0x26 || raw[7] != 0))
        std::abort();
    if (DecodeSumPackAck(packet, raw) == SumPackAnswer::Accepted &&
        (raw.size() < kSumPackAckSize || !std::equal(packet.begin(), packet.begin() + 8, raw.begin()) ||
         raw[8] != 0 || raw[9] != 0))
        std::abort();
}

BArr File(int size) {
    BArr file(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = static_cast<std::uint8_t>(i * 13 + 5);
    return file;
}

template <typename Transfer> void run(Transfer& transfer, long maxSteps) {
    PackTransfer::State state = PackTransfer::State::Running;
    long steps = 0;
    while (state == PackTransfer::State::Running) {
        if (++steps > maxSteps)
            std::abort(); // a transfer that never ends
        state = transfer.step();
    }
    const TransferProgress progress = transfer.progress();
    if (progress.value < 0 || progress.value > progress.maximum)
        std::abort();
    if (state == PackTransfer::State::Succeeded && transfer.packetsSent() != transfer.packetCount())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const bool sumPackets = data.ConsumeBool();
    const int fileSize = data.ConsumeIntegralInRange<int>(0, 300);
    const int packSize = data.ConsumeIntegralInRange<int>(1, 128);
    const bool recovery = data.ConsumeBool();
    const BArr raw = data.ConsumeBytes<std::uint8_t>(data.ConsumeIntegralInRange<std::size_t>(0, 16));
    const BArr file = File(fileSize);
    checkDecoders(raw, BuildSumPack(0, std::span(file).first(std::min<std::size_t>(packSize, file.size())),
                                    packSize, 0x00));

    PrinterAnswers answers(data, 0);
    PortSession port(kEscPackPort);
    if (!port.open())
        std::abort();
    const long packets = PacketCount(fileSize, packSize);
    if (sumPackets) {
        SumPackTransfer transfer(port, {file, packSize, 0x00, 50, 50});
        run(transfer, packets * (3 + 4 * (SumPackTransfer::kMaxResends + 1)));
    } else {
        CrcPackTransfer transfer(port, {"ota", file, packSize, 50, recovery});
        run(transfer, packets * 2 * (CrcPackTransfer::kReadPasses + CrcPackTransfer::kRecoveryAttempts + 2));
    }
    port.close();
    return 0;
}
