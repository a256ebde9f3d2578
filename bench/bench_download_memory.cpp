// Peak memory of the downloads and of the picture check, against the size of
// the file: the TSPL file window sending a file at its limit over loopback
// TCP to a printer that takes every byte, the same window given a 1 GB file,
// and a 3 GB file that is no picture given to the picture conversion. The
// files are sparse: they take no disk, and they are removed afterwards.
//
// The figure to read is "peak_MB", the growth of the resident memory at its
// highest during one run, beside "file_MB": it stays near the packet size and
// the program's own working memory (a few MB) whatever the file's size, and
// below the picture bound for a picture. Run by hand:
//   build/bench/bench_download_memory --benchmark_counters_tabular=true
#include "DownloadFiles.h"
#include "FormDownloadFile_TSPL.h"
#include "Global.h"
#include "ImageConvert.h"
#include "MessageBoxes.h"
#include "PrinterLibTspl.h"

#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <fstream>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr qint64 kMB = 1 << 20;

// A resident-memory figure of this process from /proc/self/status, in bytes.
qint64 StatusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stoll(line.substr(field.size() + 1)) * 1024;
    return -1;
}

// The growth of the resident memory at its highest while `run` runs: the
// kernel's high-water mark is reset to the present first.
qint64 PeakGrowth(const std::function<void()>& run) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const qint64 before = StatusBytes("VmRSS");
    run();
    return StatusBytes("VmHWM") - before;
}

// A printer on loopback TCP that takes every byte and keeps none.
class DiscardingPrinter {
public:
    DiscardingPrinter() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            for (;;) {
                const int connection = ::accept(listener_, nullptr, nullptr);
                if (connection < 0)
                    return;
                char buffer[65536];
                for (ssize_t got; (got = ::read(connection, buffer, sizeof buffer)) > 0;)
                    received_ += got;
                ::close(connection);
            }
        });
    }
    ~DiscardingPrinter() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        if (thread_.joinable())
            thread_.join();
    }
    int port() const { return port_; }
    qint64 received() const { return received_; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<qint64> received_{0};
};

QString SparseFile(const QTemporaryDir& dir, const QString& name, qint64 size) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.write("\"LABEL.PRN\",0,") || !file.resize(size))
        return {};
    return path;
}

// The TSPL file window sends the file as the user starts it: listed, then Download.
void BM_TsplFileWindow(benchmark::State& state) {
    const qint64 size = state.range(0) * kMB;
    QTemporaryDir dir;
    const QString path = SparseFile(dir, QStringLiteral("label.prn"), size);
    DiscardingPrinter printer;
    if (path.isEmpty() || printer.port() == 0) {
        state.SkipWithError("no file or no printer");
        return;
    }
    BoxTestHook boxes;
    TsplPrinterCreator(QStringLiteral("BENCH"));
    gPortName = QStringLiteral("NET,127.0.0.1,%1").arg(printer.port());
    qint64 peak = 0;
    for (auto _ : state) {
        T_frmDownloadFile_TSPL window;
        window.lstTempletsList->addItem(path);
        peak = PeakGrowth([&] { window.btnDownload->click(); });
        TsplPortClose();
    }
    TsplPrinterDestroy();
    QFile::remove(path);
    // The printer reads on after the port closed: let it take the last bytes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    state.counters["file_MB"] = static_cast<double>(size) / kMB;
    state.counters["peak_MB"] = static_cast<double>(peak) / kMB;
    state.counters["sent_MB"] = static_cast<double>(printer.received()) / kMB / state.iterations();
    state.counters["limit_MB"] = static_cast<double>(kMaxStoredFileBytes) / kMB;
}
// At the window's limit, the file goes out; at 1 GB it is refused before the first byte.
BENCHMARK(BM_TsplFileWindow)
    ->Arg(kMaxStoredFileBytes / kMB)
    ->Arg(1024)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A 3 GB file named as a picture that is none: refused by its header.
void BM_PictureCheckOfANonPicture(benchmark::State& state) {
    const qint64 size = state.range(0) * kMB;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("holiday.png"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) {
        state.SkipWithError("no file");
        return;
    }
    file.close();
    BoxTestHook boxes;
    qint64 peak = 0;
    for (auto _ : state)
        peak = PeakGrowth([&] {
            if (ConvertImageToMonoBmp(path, dir.filePath(QStringLiteral("out.bmp")), 1.0f))
                state.SkipWithError("converted a file that is no picture");
        });
    QFile::remove(path);
    state.counters["file_MB"] = static_cast<double>(size) / kMB;
    state.counters["peak_MB"] = static_cast<double>(peak) / kMB;
    state.counters["bound_MB"] = static_cast<double>(kMaxPictureDecodedBytes) / kMB;
}
BENCHMARK(BM_PictureCheckOfANonPicture)->Arg(3072)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
