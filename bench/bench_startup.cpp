// Program start to the main window shown (offscreen): the singletons, the
// windows, the first show with the settings files, the language, the printer
// list and the selection of the saved printer. The aim is below 300 ms.
#include "FormMain_Mobile.h"
#include "ProgramContext.h"
#include "ProgramMain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Argument 1: the files were installed a day ago; 0: just now, as at the
// first start after an install (the settings files are then recent, read
// again at every use but parsed once).
void BM_StartToMainWindowShown(benchmark::State& state) {
    // A program folder of its own: the start writes its list and selection files.
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/files");
    const QDir shipped(QStringLiteral(ZORV_FILES_DIR));
    const QDateTime installed = QDateTime::currentDateTime().addDays(-1);
    for (const QString& name : shipped.entryList(QDir::Files)) {
        QFile copy(root.path() + "/files/" + name);
        QFile::copy(shipped.filePath(name), copy.fileName());
        copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        if (state.range(0) == 1 && copy.open(QIODevice::ReadWrite))
            copy.setFileTime(installed, QFileDevice::FileModificationTime);
    }
    qputenv("XDG_DATA_HOME", (root.path() + "/xdg").toUtf8());
    SetProgramFolder(root.path());
    SetProgramArguments({QStringLiteral("ZorvUtility")});
    for (auto _ : state) {
        std::unique_ptr<ProgramWindows> windows = StartProgram();
        windows->Main->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(windows->Main->isVisible());
        state.PauseTiming();
        windows.reset();
        state.ResumeTiming();
    }
    SetProgramFolder(QString());
}
BENCHMARK(BM_StartToMainWindowShown)
    ->ArgName("installed_a_day_ago")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

} // namespace
