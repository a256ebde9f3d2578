// Program start to the main window shown (offscreen): the singletons, the
// windows, the first show with the settings files, the language, the printer
// list and the selection of the saved printer. The aim is below 300 ms.
#include "BenchProgramFolder.h"
#include "FormMain_Mobile.h"
#include "ProgramMain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// Argument 1: the files were installed a day ago; 0: just now, as at the
// first start after an install (the settings files are then recent, read
// again at every use but parsed once).
void BM_StartToMainWindowShown(benchmark::State& state) {
    // A program folder of its own: the start writes its list and selection files.
    const BenchProgramFolder folder;
    const QDateTime installed = QDateTime::currentDateTime().addDays(-1);
    for (const QString& name : QDir(folder.filesDir()).entryList(QDir::Files)) {
        QFile copy(folder.filesDir() + name);
        if (state.range(0) == 1 && copy.open(QIODevice::ReadWrite))
            copy.setFileTime(installed, QFileDevice::FileModificationTime);
    }
    for (auto _ : state) {
        std::unique_ptr<ProgramWindows> windows = StartProgram();
        windows->Main->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(windows->Main->isVisible());
        state.PauseTiming();
        windows.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToMainWindowShown)
    ->ArgName("installed_a_day_ago")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

} // namespace
