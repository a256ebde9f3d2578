// The port library over loopback TCP against the printer emulator: write
// throughput (aim: 100 MB/s or more) and the round trip of a short request and
// its reply (aim: the reply is taken within 1 ms of its arrival).
#include "PortLibrary.h"
#include "PrinterEmulator.h"

#include <benchmark/benchmark.h>

namespace {

struct OpenPort {
    explicit OpenPort(Responder* responder) {
        emulator.setResponder(responder);
        const int port = emulator.startTcp();
        library.PrinterCreator(&handle, "BENCH");
        ok = port != 0 && library.PortOpen(handle, QString("NET,127.0.0.1,%1").arg(port)) == 0 &&
             emulator.waitForConnections(1);
    }
    ~OpenPort() { library.PrinterDestroy(&handle); }

    PrinterEmulator emulator;
    platform::PortLibrary library;
    platform::PrinterHandle handle = nullptr;
    bool ok = false;
};

void BM_WriteThroughput(benchmark::State& state) {
    OpenPort port(nullptr);
    if (!port.ok) {
        state.SkipWithError("the emulator did not start");
        return;
    }
    const BArr block(static_cast<std::size_t>(state.range(0)), 0x55);
    for (auto _ : state) {
        if (port.library.WriteData(port.handle, block.data(), static_cast<std::int32_t>(block.size())) != 0) {
            state.SkipWithError("write failed");
            break;
        }
        // Until the printer side has it all, so the figure is what arrived.
        port.emulator.waitForBytes(block.size(), 10000);
        port.emulator.clearReceived();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_WriteThroughput)->Arg(64 << 10)->Arg(1 << 20)->Arg(8 << 20)->UseRealTime();

void BM_ReplyRoundTrip(benchmark::State& state) {
    FunctionResponder responder([](const BArr&, const PrinterEmulator&) {
        return std::vector<BArr>{BArr{1, 2, 3, 4, 5, 6, 7, 8}};
    });
    OpenPort port(&responder);
    if (!port.ok) {
        state.SkipWithError("the emulator did not start");
        return;
    }
    port.library.SetReadTimeout(port.handle, 1000);
    const std::uint8_t request = 0x10;
    std::uint8_t reply[8];
    for (auto _ : state) {
        std::int32_t count = 0;
        port.library.WriteData(port.handle, &request, 1);
        // The read ends as soon as the 8 bytes asked for are in.
        if (port.library.ReadData(port.handle, reply, 8, &count) != 0 || count != 8) {
            state.SkipWithError("no reply");
            break;
        }
        port.emulator.clearReceived();
    }
}
BENCHMARK(BM_ReplyRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
