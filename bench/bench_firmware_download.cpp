// A 1 MB firmware sent as CRC packets over loopback TCP to the printer
// emulator, which checks and reassembles every packet, against the floor that
// the transfer's own waits impose: one pause of 50 ms after each 4096-byte
// packet. The figure to read is "vs_floor", the time taken over that floor
// (aim: 1.05 or less: the packets, their answers and the port cost at most a
// twentieth on top of the waits the printer is given).
#include "CrcPack.h"
#include "CrcPackProtocol.h"
#include "EmulatedPrinter.h"
#include "Global.h"
#include "PrinterEmulator.h"
#include "PrinterLibEsc.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr std::size_t kFirmwareBytes = 1 << 20;
constexpr int kPackSize = kCrcPackDefaultSize;
constexpr int kPauseMs = 50;

BArr Firmware() {
    BArr bytes(kFirmwareBytes);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 31 + i / 4093);
    return bytes;
}

void BM_FirmwareOverLoopback(benchmark::State& state) {
    EmulatedPrinter printer;
    CrcPackProtocol crc(printer);
    PrinterEmulator emulator;
    emulator.setResponder(&printer);
    const int port = emulator.startTcp();
    gPrinterProtocol = 0;
    gSdkPrinterModel = QStringLiteral("BENCH");
    EscPrinterCreator(gSdkPrinterModel);
    const BArr firmware = Firmware();
    const int packets = PacketCount(static_cast<std::int64_t>(firmware.size()), kPackSize);
    const double floorSeconds = packets * kPauseMs / 1000.0;
    double seconds = 0;
    for (auto _ : state) {
        gPortName = QStringLiteral("NET,127.0.0.1,%1").arg(port);
        PortSession link(kEscPackPort);
        if (port == 0 || !link.open()) {
            state.SkipWithError("the emulator did not start");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        CrcPackTransfer transfer(link, {"ota", firmware, kPackSize, kPauseMs, false});
        PackTransfer::State step = PackTransfer::State::Running;
        while (step == PackTransfer::State::Running)
            step = transfer.step();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        link.close();
        if (step != PackTransfer::State::Succeeded || crc.file("ota") != firmware) {
            state.SkipWithError("the printer did not get the firmware");
            break;
        }
        state.SetIterationTime(seconds);
    }
    EscPrinterDestroy();
    state.counters["packets"] = packets;
    state.counters["floor_s"] = floorSeconds;
    state.counters["vs_floor"] = seconds / floorSeconds;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * firmware.size()));
}
BENCHMARK(BM_FirmwareOverLoopback)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

} // namespace
