// Converting a 4000 x 3000 photograph to a 1-bit bitmap and a PCX, beside
// ImageMagick doing the same resize and threshold. Run by hand:
//   build/bench/bench_image_convert
#include "ImageConvert.h"
#include "MessageBoxes.h"
#include "Pcx.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Both sides scale by this one value, so their times stay comparable: 0.2 goes to our converter as
// it is and to ImageMagick as "20%".
constexpr float kFactor = 0.2f; // 4000 x 3000 to 800 x 600, about a print head's width

// A picture with gradients, shapes and grain, saved as a JPEG of camera quality.
const QString& photograph(const QTemporaryDir& dir) {
    // Built on the first call only: later calls return the same path whatever dir they pass, so
    // that first directory must outlive every benchmark.
    static const QString path = [&dir] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        QLinearGradient sky(0, 0, 4000, 3000);
        sky.setColorAt(0, QColor(30, 60, 140));
        sky.setColorAt(1, QColor(240, 200, 120));
        QPainter painter(&image);
        painter.fillRect(image.rect(), sky);
        // The fixed seed makes the shapes and grain repeat from run to run, which keeps timings
        // comparable.
        QRandomGenerator random(42);
        for (int i = 0; i < 400; ++i) {
            painter.setBrush(QColor::fromRgb(random.generate()));
            painter.drawEllipse(random.bounded(4000), random.bounded(3000), random.bounded(600),
                                random.bounded(600));
        }
        painter.end();
        // Grain on every third row and seventh column: 1000 rows of 572 pixels, written directly
        // once the painter has let go of the image.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 7)
                image.setPixel(x, y, random.generate());
        const QString file = dir.filePath("photo.jpg");
        image.save(file, "JPEG", 90);
        return file;
    }();
    return path;
}

// Shared by all the benchmarks and removed with its contents when the program exits.
QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

void BM_OursToBmp(benchmark::State& state) {
    // Fetched before the loop, so drawing and saving the photograph is never timed.
    const QString in = photograph(scratch());
    BoxTestHook noBoxes;
    for (auto _ : state)
        if (!ConvertImageToMonoBmp(in, scratch().filePath("ours.bmp"), kFactor))
            state.SkipWithError("conversion failed");
}
BENCHMARK(BM_OursToBmp)->Unit(benchmark::kMillisecond)->UseRealTime();

// The PCX is made from the bitmap just written, so the time covers both steps; a failed bitmap
// skips the second.
void BM_OursToBmpAndPcx(benchmark::State& state) {
    const QString in = photograph(scratch());
    BoxTestHook noBoxes;
    for (auto _ : state)
        if (!ConvertImageToMonoBmp(in, scratch().filePath("ours.bmp"), kFactor) ||
            !BmpToPcx(scratch().filePath("ours.bmp"), scratch().filePath("ours.pcx")))
            state.SkipWithError("conversion failed");
}
BENCHMARK(BM_OursToBmpAndPcx)->Unit(benchmark::kMillisecond)->UseRealTime();

// The extension of out selects the format ImageMagick writes. Each iteration starts a new process,
// so its launch counts in the time.
void runImageMagick(benchmark::State& state, const QString& out) {
    const QString convert = QStandardPaths::findExecutable("convert");
    if (convert.isEmpty()) {
        state.SkipWithError("ImageMagick's convert is not installed");
        return;
    }
    const QString in = photograph(scratch());
    const QString percent = QString::number(kFactor * 100) + "%";
    for (auto _ : state) {
        QProcess process;
        process.start(convert, {in, "-resize", percent, "-threshold", "50%", "-monochrome", out});
        // The wait is also false when the process cannot start or runs past two minutes.
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            state.SkipWithError("convert failed");
    }
}

void BM_ImageMagickToBmp(benchmark::State& state) {
    runImageMagick(state, scratch().filePath("magick.bmp"));
}
// Wall-clock time is needed here because the work happens in a child process, outside this one's
// CPU time.
BENCHMARK(BM_ImageMagickToBmp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImageMagickToPcx(benchmark::State& state) {
    runImageMagick(state, scratch().filePath("magick.pcx"));
}
BENCHMARK(BM_ImageMagickToPcx)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
